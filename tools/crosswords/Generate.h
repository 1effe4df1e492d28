#pragma once
// The tool's commands of new crosswords and of grades: generate, grade, and
// the grade lines that verify and show print.
#include "Inputs.h"

#include "core/crossword/grade.h"

#include <QString>
#include <QStringList>

namespace generate {

// db.path is empty when no database was named: the crosswords then go to
// standard output or -o FILE.
int generate(const commands::Database& db, const QStringList& args);
int grade(commands::Database db, const QStringList& args);

// "grade 3: line logic, 7 rounds", or why there is none.
QString gradeText(const grade::Grading& grading);

// "record N: grade G: ..." for a record with these clues; empty when they
// do not give one picture (verify reports that). Safe on many threads.
QString gradeLine(const solver::Clues& clues, int number);

} // namespace generate
