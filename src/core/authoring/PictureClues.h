#pragma once
// The clues of the editor's drawn picture. Each line's runs stand next to
// the board, the last in place 9. A line of more than ten runs keeps the ten
// nearest the board (as the importers place them) and is reported, since its
// clues no longer describe what was drawn.
#include "core/crossword/grid.h"

#include <array>
#include <vector>

namespace authoring {

// The drawn picture, board cell by board cell: true is filled.
using Drawing = std::array<bool, grid::BoardCells>;

struct PictureClues {
    grid::Values values{};
    std::vector<int> overfullLines; // lines 0..69 with more than ten runs
};

PictureClues cluesFromPicture(const Drawing& picture);

// The ten clue values of one line 0..69, place 0 first; *overfull (when
// given) tells whether runs were left out.
std::array<int, grid::Places> lineCluesFromPicture(const Drawing& picture, int line, bool* overfull = nullptr);

// Rewrites the clues of the column and the row through `cell` after it was
// drawn; the other lines keep theirs.
void redrawLines(const Drawing& picture, int cell, grid::Values* values);

} // namespace authoring
