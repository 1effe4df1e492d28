#pragma once
// Clues to and from database records.
#include "core/crossword/database.h"
#include "core/crossword/solver.h"

#include <QStringList>

#include <array>

namespace importers {

// The 700 clue values: each line's blocks stand next to the board, the last
// at place 9.
std::array<int, 700> clueValues(const solver::Clues& clues);
database::CrosswordRecord recordFromClues(const solver::Clues& clues, const QString& date,
                                          const QString& note);
// The clues of a record's used lines; false with the reasons when the record
// does not hold a well-formed crossword.
bool cluesFromRecord(const database::CrosswordRecord& record, solver::Clues* clues,
                     QStringList* problems = nullptr);

} // namespace importers
