#pragma once
// A finished line: its filled runs are exactly its clues, in order. Marked
// and blocked cells count as not filled; a line without clues is never
// finished, so there is nothing to grey in it.
#include "core/play/Board.h"

#include <array>

namespace play {

// Line 0..69 (columns first, as the clue cells number them).
bool lineFinished(const Cells& board, const grid::Values& values, int line);
std::array<bool, grid::Lines> finishedLines(const Cells& board, const grid::Values& values);

// The lines through one board cell, to look at again after it changed.
inline int columnLineOf(int cell) { return grid::boardColumn(cell); }
inline int rowLineOf(int cell) { return grid::Size + grid::boardRow(cell); }

} // namespace play
