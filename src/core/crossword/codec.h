#pragma once
// The clue code: one character per clue cell, 700 in all.
#include "core/crossword/grid.h"

#include <QString>
#include <array>

namespace codec {

constexpr int ClueCount = grid::ClueCells;

// The characters of the values 0 to 35, in order.
inline constexpr char Table[] = " 123456789)!@#$%^&*(abcdefghijklmnop";

// Values that have no character (negative, fractional, above 35) are written
// as a blank, so the code always has exactly 700 characters.
QString CluesToCode(const std::array<double, ClueCount>& values);

// The value of character p (from 1); 0 for a character not in the table or a
// position beyond the end of the code.
int CodeToClue(const QString& code, int p);

// All 700 values of a code.
std::array<int, ClueCount> decodeAll(const QString& code);

} // namespace codec
