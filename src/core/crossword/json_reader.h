#pragma once
// Simple JSON puzzles: {"columns": [[1, 2], [3], []], "rows": [...]} (or the
// same under "cols", "column_clues", "row_clues" and the like, at the top or
// under "clues"), with an optional "title" and "author"; an array of such
// objects is a set.
#include "core/crossword/puzzle.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace importers {

bool parseJsonAll(const QByteArray& json, QList<Puzzle>* puzzles, QString* reason);

} // namespace importers
