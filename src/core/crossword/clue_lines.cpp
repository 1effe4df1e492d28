/*
 * Reads the stored clue values as solver lines. boardClues first finds the last used column and
 * row, then fills the lines up to there, using lineUsed to decide which ones count.
 */
#include "core/crossword/clue_lines.h"

namespace cluelines {

solver::Line lineBlocks(const grid::Values& values, int line)
{
    solver::Line blocks;
    for (int k = 0; k < grid::Places; ++k) {
        const int v = values[grid::Places * line + k];
        if (v != 0)
            blocks.push_back(v);
    }
    return blocks;
}

bool lineUsed(const grid::Values& values, int line)
{
    return values[grid::Places * line + grid::Places - 1] != 0;
}

solver::Clues boardClues(const grid::Values& values)
{
    solver::Clues clues;
    // The last used column sets the width, so gaps stay in. With only columns 0 and 4 used the
    // width is 5, and columns 1 to 3 are empty lines that keep the later ones in position.
    for (int c = 0; c < grid::Size; ++c)
        if (lineUsed(values, c))
            clues.width = c + 1;
    for (int r = 0; r < grid::Size; ++r)
        if (lineUsed(values, grid::Size + r))
            clues.height = r + 1;
    if (clues.width == 0 || clues.height == 0)
        return solver::Clues{};
    auto blocksIfUsed = [&](int line) { return lineUsed(values, line) ? lineBlocks(values, line) : solver::Line{}; };
    for (int c = 0; c < clues.width; ++c)
        clues.columns.push_back(blocksIfUsed(c));
    for (int r = 0; r < clues.height; ++r)
        clues.rows.push_back(blocksIfUsed(grid::Size + r));
    return clues;
}

} // namespace cluelines
