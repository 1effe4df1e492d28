#pragma once
// The editor's whole-grid check: which lines cannot fit their 35 board
// cells, which fill them, and whether the crossword may be saved.
#include "core/crossword/grid.h"

#include <array>

namespace authoring {

// The numbers the 700 clue cells' texts begin with, as typed: fractions and
// negatives too. Not clue values (grid::Values): those are what a crossword
// stores.
using TypedNumbers = std::array<double, grid::ClueCells>;

enum class LineLook { Normal, Full, TooLong };

// Above 35 cells a line is too long; 34 or 35 fill it.
LineLook lookOf(double need);

struct GridCheck {
    std::array<LineLook, grid::Lines> lines{};
    double columnSum = 0;
    double rowSum = 0;
    bool tooLong = false;    // some line needs more than 35 cells
    bool sumsDiffer = false; // column and row clues add up differently
    bool allowed() const { return !tooLong && !sumsDiffer; }
};

// Numbers are compared as they come, fractions included.
GridCheck check(const TypedNumbers& numbers);
// The same rule on the clues of a crossword.
GridCheck check(const grid::Values& values);

} // namespace authoring
