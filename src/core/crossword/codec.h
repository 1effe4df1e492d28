#pragma once
// The clue code: one character per clue cell, 700 in all.
#include "core/crossword/grid.h"

#include <QString>
#include <array>

namespace codec {

constexpr int ClueCount = grid::ClueCells;

// The characters of the values 0 to 35, in order.
inline constexpr char Table[] = " 123456789)!@#$%^&*(abcdefghijklmnop";

// The value a clue cell keeps in the code: a number that has no character
// (negative, fractional, above 35) is kept as an empty cell.
constexpr int storedClue(double value)
{
    // NaN fails every comparison; infinities fail the bounds.
    return value >= 0 && value <= 35 && value == double(int(value)) ? int(value) : 0;
}

// Values that have no character are written as a blank (the character of
// an empty cell), so the code always has exactly 700 characters.
QString cluesToCode(const std::array<double, ClueCount>& values);
QString cluesToCode(const grid::Values& values);

// The value of character p (from 1); 0 for a character not in the table or a
// position beyond the end of the code.
int codeToClue(const QString& code, int p);

// All 700 values of a code.
grid::Values decodeAll(const QString& code);

} // namespace codec
