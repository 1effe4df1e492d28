#pragma once
// A crossword database on a path as the author typed it, for the crosswords
// tool: read in one pass, line by line, in flat memory; appended whole.
#include "core/crossword/database.h"
#include "core/platform/FileAccess.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace recordfile {

// The lines of a database one after another. Only a regular file opens: a
// FIFO or a device would never end.
class LineReader {
public:
    LineReader();
    ~LineReader();
    bool open(const QString& path);
    enum LineEnd { NoEnd, Lf, CrLf };
    // The next line without its line end (LF, or CR LF), and which end it
    // had. False at the end of the file or on a read error. A line longer
    // than database::MaxRecordLine gives only that much (see cut()).
    bool next(QByteArray* line, LineEnd* end = nullptr);
    bool failed() const { return failed_; }
    // Whether the line next() gave last was longer than it gave.
    bool cut() const { return cut_; }

private:
    bool fill();
    std::unique_ptr<platform::ReadableFile> file_;
    std::unique_ptr<char[]> buffer_;
    qsizetype begin_ = 0, end_ = 0;
    bool atEnd_ = false, failed_ = false, cut_ = false;
};

// The three fields of one line, as the game reads them.
database::CrosswordRecord recordOfLine(const QByteArray& line);

// The number of records; -1 when the file is not a regular file that reads.
int countRecords(const QString& path);
// Record n (from 1); false when the file cannot be read or has no record n,
// or (with *tooLong set) when its line is longer than any record.
bool readRecord(const QString& path, int n, database::CrosswordRecord* record, bool* tooLong = nullptr);
// Appends one record as a whole line (a last line without its line end is
// ended first); false, with the file as it was, on failure.
bool appendRecord(const QString& path, const database::CrosswordRecord& record);
// Appends the records in one write, as appendRecord does one. *firstNumber
// learns the number the first of them gets, counted while no other writer
// can append.
bool appendRecords(const QString& path, const QList<database::CrosswordRecord>& records, int* firstNumber);

} // namespace recordfile
