#pragma once
// Choosing a crossword of the database: by the number the player types (the
// game and the editor ask alike) or by a random draw.
#include "core/play/SolvedCrosswords.h"

#include <QString>
#include <QStringList>

namespace play {

struct CrosswordChoice {
    enum class Kind {
        None,       // not a number above 0, or cancelled: nothing happens
        Record,     // record is the one to open
        OutOfRange, // above the number of crosswords: say so
    };
    Kind kind = Kind::None;
    int record = 0;
};

// The typed answer read by its leading number; a fraction opens the record
// it falls in (2.5 opens record 3) when that is not beyond count.
CrosswordChoice chooseCrossword(const QString& answer, int count);

// The texts of the question and of the out-of-range message, from the
// catalogue, with the number of crosswords after them.
QString crosswordNumberPrompt(int count);
QString crosswordNumberTitle();
QString badCrosswordNumberText(int count);
QString openingErrorTitle();

// A record drawn uniformly from 1..count (count at least 1).
int drawCrossword(int count);

// The clue codes of the database's records 1..count, read in one pass; a
// record the file does not hold has an empty code.
QStringList crosswordCodes(int count);

// New Game among the unsolved: a record drawn uniformly from those of
// 1..count whose code (codes[n - 1]) the list does not hold; from all of
// 1..count when every one is solved. With none solved it draws the very
// record drawCrossword(count) would.
int drawUnsolvedCrossword(int count, const QStringList& codes, const SolvedList& solved);

} // namespace play
