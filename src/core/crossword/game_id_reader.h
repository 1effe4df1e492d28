#pragma once
// Game IDs: "WxH:" then the column lines and the row lines, '/' between
// lines, '.' between blocks.
#include "core/crossword/puzzle.h"

#include <QString>

namespace importers {

bool parseGameId(const QString& id, Puzzle* puzzle, QString* reason);

} // namespace importers
