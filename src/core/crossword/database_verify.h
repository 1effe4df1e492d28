#pragma once
// The checks every record of a database must pass, run over a whole file on
// a pool of threads.
#include "core/crossword/database.h"
#include "core/crossword/solver.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace importers {

// Everything that can be wrong with record number `number`, one line each;
// empty for a sound crossword.
QStringList verifyRecord(const database::CrosswordRecord& record, int number);
// Every record of a database file (named as data files are, below the
// working directory). Sets *records to the number of records read.
QStringList verifyDatabase(const QString& file, int* records = nullptr);
// The same on a path as typed, in one pass and flat memory: each problem goes
// to `report` as it is found. False when the file is not a regular file that
// reads.
// `lead`, when given, is called on the pool with the clues of each record
// that holds them; a text it gives goes to `report` before that record's
// problems (verify's grade line). It must be safe to call from many threads.
using RecordLead = std::function<QString(const solver::Clues& clues, int number)>;
bool verifyPath(const QString& path, const std::function<void(const QString&)>& report,
                int* records = nullptr, const RecordLead& lead = {});

} // namespace importers
