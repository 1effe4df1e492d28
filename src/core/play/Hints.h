#pragma once
// The hint: one board cell that line logic proves from the clues alone and
// that the player has wrong or still to fill. Wrong is a filled cell that is
// proven white, or a marked cell that is proven black (a mark says "white");
// still to fill is an empty cell proven black. An empty cell proven white is
// no hint: empty already counts as white for the solve check.
#include "core/play/Board.h"

#include <cstdint>
#include <vector>

namespace play {

constexpr int HintPenaltySeconds = 30; // added to the clock for each hint
constexpr int HintFlashMs = 1000;      // how long the hinted cell flashes

struct Hint {
    int cell = -1;                       // -1: nothing to hint
    CellState state = CellState::Empty;  // Filled, or Marked for a proven white
    bool found() const { return cell >= 0; }
};

// Every cell a hint could pick, wrong ones first, each group in board order.
std::vector<Hint> hintCandidates(const Cells& board, const grid::Values& values);

// One of the candidates: a wrong cell while there is one, else a cell still
// to fill; `seed` picks among them (the same seed, the same cell). Nothing
// to hint when there is no candidate or the clues contradict themselves.
Hint chooseHint(const Cells& board, const grid::Values& values, std::uint32_t seed);

} // namespace play
