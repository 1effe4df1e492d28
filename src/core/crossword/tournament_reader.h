#pragma once
// The text format of the computer nonogram tournaments: many puzzles in one
// file, each a "$N" line, then its column lines and its row lines (25 and 25
// for the tournaments' boards), blocks separated by tabs.
#include "core/crossword/puzzle.h"

#include <QList>
#include <QString>

namespace importers {

// Every puzzle of the file; one whose lines do not read comes with its
// refusal. False when the file holds no "$N" puzzle at all.
bool parseTournamentAll(const QString& text, QList<Puzzle>* puzzles, QString* reason);

} // namespace importers
