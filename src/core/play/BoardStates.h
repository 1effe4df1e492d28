#pragma once
// Board cells as the extras see them: the game's four states, one byte each.
#include "core/crossword/grid.h"

#include <array>

namespace extras {

enum class CellState : unsigned char { Empty, Filled, Marked, Blocked };

using BoardStates = std::array<CellState, grid::BoardCells>;

} // namespace extras
