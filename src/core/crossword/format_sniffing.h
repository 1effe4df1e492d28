#pragma once
// A puzzle file in whichever format its content shows.
#include "core/crossword/puzzle.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace importers {

// Every puzzle of a file, its format chosen by the content (game IDs one a
// line); an empty, binary or foreign file is refused saying what it is not.
// A puzzle of a set that cannot be read comes with its refusal.
bool parseAll(const QByteArray& bytes, QList<Puzzle>* puzzles, QString* reason);
// A file of one puzzle.
bool parseAny(const QByteArray& bytes, Puzzle* puzzle, QString* reason);

} // namespace importers
