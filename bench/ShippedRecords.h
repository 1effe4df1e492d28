#pragma once
// The records of the shipped database, read as the game reads them.
#include "core/crossword/database.h"
#include "core/crossword/importers.h"

#include <QDir>
#include <QString>

#include <filesystem>
#include <vector>

namespace shipped {

inline std::vector<database::CrosswordRecord> records()
{
    // Climbs from this header's own path: bench, then its parent, then data.
    const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(data.string()));
    std::vector<database::CrosswordRecord> all;
    const int count = database::countRecords(database::DatabaseFile);
    // Record numbers start at 1, so the last one equals count.
    for (int n = 1; n <= count; ++n)
        all.push_back(database::readRecordFrom(database::DatabaseFile, n));
    QDir::setCurrent(previous);
    return all;
}

// The clues of every shipped record that holds a well-formed crossword.
inline std::vector<solver::Clues> crosswords()
{
    std::vector<solver::Clues> all;
    for (const database::CrosswordRecord& record : records()) {
        solver::Clues clues;
        if (importers::cluesFromRecord(record, &clues))
            all.push_back(clues);
    }
    return all;
}

} // namespace shipped
