#pragma once
// The clue values of the game's 70 lines read as nonogram lines.
#include "core/crossword/grid.h"
#include "core/crossword/solver.h"

namespace cluelines {

// Line 0..69 (columns first): its non-zero clues from place 0 to place 9,
// empty places skipped.
solver::Line lineBlocks(const grid::Values& values, int line);

// Board cell k (0..34, from the top or the left) of line 0..69.
constexpr int lineCell(int line, int k)
{
    return line < grid::Size ? grid::boardIndex(line, k) : grid::boardIndex(k, line - grid::Size);
}

// A line the game plays: its place-9 clue is set. Other lines are blocked
// and stay white whatever their other places hold.
bool lineUsed(const grid::Values& values, int line);

// The board up to its last used column and row, with blocked lines empty,
// so cell (c, r) of the picture is board cell (c, r). Empty sides when no
// line is used.
solver::Clues boardClues(const grid::Values& values);

} // namespace cluelines
