#pragma once
// A puzzle as a file gives it, and what an import makes of it: the board
// trimmed to the picture, the author note, the game's rule for a crossword.
#include "core/crossword/solver.h"
#include "core/crossword/verdict.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace importers {

// Limits of the board and its clue cells.
constexpr int MaxSide = 35;
constexpr int MaxClues = 10;

struct Puzzle {
    solver::Clues clues;
    QString title;
    QString author;
    QString copyright;
    solver::Picture goal; // the picture the file gives as its solution; empty when none
    QString where;        // "puzzle 2", "line 3" when the file holds several
    QString refusal;      // why this puzzle of a set cannot be read; empty when it can
    QStringList warnings; // what of the file was read otherwise than it stands (a dropped character)
    // The file's line of each column's and row's clues, as the file numbers
    // them (before any edge is trimmed); empty when the file has no lines.
    std::vector<int> columnLines, rowLines;
};

// Puzzle files are UTF-8, with or without a byte-order mark, or code page
// 1251 when their bytes are not UTF-8.
QString decodeText(const QByteArray& bytes);

// A reason that names a clue line ("column 3 needs ...") with the file's
// line of that clue line put first ("line 9: column 3 needs ...").
QString withFileLine(const Puzzle& puzzle, const QString& reason);

// The one puzzle of a file's list: false with the reason when a puzzle of
// it cannot be read ("puzzle 2: ..."), or when it holds several.
bool onePuzzle(const QList<Puzzle>& puzzles, Puzzle* puzzle, QString* reason);

// Outer lines without blocks are dropped (the board shrinks to the picture);
// true when some were. *naming learns how many lines went before the kept ones.
bool trimEmptyBorder(solver::Clues* clues, verdict::Naming* naming = nullptr);

// Whether the clues make a crossword of the game by the rule verify applies
// (verdict::judge); the reason says why not.
bool accept(const solver::Clues& clues, const verdict::Allowance& rules, QString* reason,
            solver::Result* result = nullptr);

// The author note an imported puzzle gets: its author's name alone (never the
// title, no e-mail or web address); empty when the file names none.
QString noteOf(const Puzzle& puzzle);

} // namespace importers
