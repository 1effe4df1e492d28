#pragma once
// The .non text format.
#include "core/crossword/puzzle.h"

#include <QString>

namespace importers {

// "width", "height", then "rows" and "columns" sections of one line of
// comma-separated blocks per line ("0" for an empty line). A "goal" line of
// 0 and 1 must give the clues; the reason names the first line of the file
// that disagrees.
bool parseNon(const QString& text, Puzzle* puzzle, QString* reason);

} // namespace importers
