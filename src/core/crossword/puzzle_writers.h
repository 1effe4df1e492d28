#pragma once
// Puzzles written out in the formats the readers take.
#include "core/crossword/puzzle.h"

#include <QString>

namespace importers {

// The text format, as parseNon reads it.
QString toNon(const Puzzle& puzzle);
// A puzzle set of one puzzle, as parseXml reads it.
QString toXml(const Puzzle& puzzle);
// WxH:columns/rows, blocks joined by '.', lines by '/'.
QString toGameId(const solver::Clues& clues);
// A picture as text: '#' black, '.' white, '?' unknown.
QString pictureText(int width, const solver::Picture& cells);

} // namespace importers
