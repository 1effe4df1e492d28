#pragma once
// Pieces the puzzle readers and writers share: refusals, line names, clue
// lines as text, and the check that a goal picture gives the clues.
#include "core/crossword/puzzle.h"

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace importers::text {

// Sets *reason (when asked for) and gives false, for `return fail(...)`.
bool fail(QString* reason, const QString& text);
QString lineName(bool column, int index);
// The text without surrounding blanks and one pair of double quotes.
QString unquote(QString text);
// A line's blocks joined by `separator`; "0" for an empty line.
QString blocksText(const solver::Line& line, QChar separator);
// Blocks of one line: numbers separated by `separators`; "0" alone (or
// nothing) is an empty line.
bool parseBlocks(const QString& text, const QRegularExpression& separators, solver::Line* line,
                 QString* reason);
// Lines ended by LF, CR LF or CR.
QStringList textLines(const QString& text);
// The first line of the clues (by the file's own line numbers, when given)
// that the goal picture does not give; empty when all agree.
QString goalDisagreement(const Puzzle& p, const std::vector<int>& columnLines, const std::vector<int>& rowLines);

} // namespace importers::text
