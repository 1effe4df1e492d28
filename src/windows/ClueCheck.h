#pragma once
// The editor's whole-grid check: which lines cannot fit their 35 board
// cells, which fill them, and whether the crossword may be saved.
#include "core/crossword/grid.h"

#include <QColor>
#include <QString>
#include <array>

namespace cluecheck {

using Values = std::array<double, grid::ClueCells>;

enum class LineLook { Normal, Full, TooLong };

inline const QColor NormalBack(192, 192, 255);
inline const QColor FullBack(0, 255, 0);
inline const QColor TooLongBack(255, 128, 128);
QColor backOf(LineLook look);

// The value of a clue cell's text: the number it begins with, 0 for none.
double cellValue(const QString& text);

// Board cells the ten clues of a line take up (places 0..9): their sum plus
// one gap after each non-zero clue except the one next to the board.
double lineNeed(const double* places);
LineLook lookOf(double need);

struct GridCheck {
    std::array<LineLook, grid::Lines> lines{};
    double columnSum = 0;
    double rowSum = 0;
    bool tooLong = false;     // some line needs more than 35 cells
    bool sumsDiffer = false;  // column and row clues add up differently
    bool allowed() const { return !tooLong && !sumsDiffer; }
};

// Numbers are compared as they come, fractions included.
GridCheck check(const Values& values);

} // namespace cluecheck
