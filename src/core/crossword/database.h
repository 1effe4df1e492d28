#pragma once
// The crossword database "Settings\gddb1.gdc": one record a line, three
// quoted fields (date, author note, clue code), only ever appended to.
#include <QString>

namespace database {

inline const QString DatabaseFile = QStringLiteral("Settings\\gddb1.gdc");

// No record comes near this length (a record is some 720 bytes): a longer
// line is a damaged record, and no reader keeps more of it than this.
constexpr qsizetype MaxRecordLine = qsizetype(16) << 20;

struct CrosswordRecord {
    QString date;  // month-day-year, "11-27-2002"
    QString note;
    QString code;  // 700 characters
};

// Lines of the database (each line is a record); 0 when it is missing.
int countCrosswords();
int countRecords(const QString& file);

// A real r, 0 <= r <= max (max at least 1 and below 100000), drawn so that
// record ceil(r) is uniform over 1..max.
double randomNumber(int max);

// Record ceil(n): line ceil(n) of the file, its fields in order (missing ones
// empty, extra ones ignored). n <= 0 or beyond the end gives empty fields.
CrosswordRecord readRecord(double n);
CrosswordRecord readRecordFrom(const QString& file, double n);

// The line of one record as the database holds it (CR LF included).
QString recordText(const CrosswordRecord& record);
// Appends one whole line; false (and the file as it was) on failure.
bool appendRecord(const CrosswordRecord& record);
bool appendRecordTo(const QString& file, const CrosswordRecord& record);

// Today's date as the database writes it: month-day-year.
QString todayText();

} // namespace database
