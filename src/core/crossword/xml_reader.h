#pragma once
// XML puzzle sets: <clues type="columns|rows"> of <line><count>n</count></line>,
// and a solution image that must give the clues.
#include "core/crossword/puzzle.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace importers {

// parseXml takes a file of one puzzle, parseXmlAll every puzzle of a set:
// a puzzle of a set that cannot be read (a colour puzzle, another kind of
// grid, a goal against its clues) comes with its refusal, the others read.
bool parseXml(const QByteArray& xml, Puzzle* puzzle, QString* reason);
bool parseXmlAll(const QByteArray& xml, QList<Puzzle>* puzzles, QString* reason);

} // namespace importers
