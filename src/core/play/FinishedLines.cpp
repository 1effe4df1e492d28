/*
 * Compares the runs of filled cells in a line with its clues, both held as a solver line so that
 * one equality test settles it; finishedLines does this for all 70 lines.
 */
#include "core/play/FinishedLines.h"

#include "core/crossword/clue_lines.h"

namespace play {

bool lineFinished(const Cells& board, const grid::Values& values, int line)
{
    const solver::Line clues = cluelines::lineBlocks(values, line);
    if (clues.empty())
        return false;
    signed char cells[grid::Size];
    // A mark splits a run just as an empty cell does: filled, marked, filled reads as 1, 1 and not
    // 3.
    for (int k = 0; k < grid::Size; ++k)
        cells[k] = board[cluelines::lineCell(line, k)] == CellState::Filled ? solver::Black : solver::White;
    return solver::lineClues(cells, grid::Size, 1) == clues;
}

std::array<bool, grid::Lines> finishedLines(const Cells& board, const grid::Values& values)
{
    std::array<bool, grid::Lines> finished{};
    for (int line = 0; line < grid::Lines; ++line)
        finished[line] = lineFinished(board, values, line);
    return finished;
}

} // namespace play
