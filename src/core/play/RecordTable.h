#pragma once
// The ten-place record table in "Settings\gd.rec": scoring a solve, finding
// its place and rewriting the table. Nothing here shows anything; the name
// is asked through the caller.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace play {

inline const QString RecordFile = QStringLiteral("Settings\\gd.rec");
constexpr int RecordPlaces = 10;

struct Record {
    QString name;
    std::optional<double> score; // absent when the field is empty
    std::optional<double> time;
};
using RecordTable = std::array<Record, RecordPlaces>;

// Place 1 first, one line a place: "name",score,time. A quoted field ends at
// its line's end, so a damaged line costs only its own record. Missing lines
// or fields read as empty names with absent score and time.
RecordTable parseRecords(const QString& text);
RecordTable readRecords();

// Ten lines "name",score,time, each ended by CR LF.
QByteArray recordsText(const RecordTable& table);
// False (and the old file) when it cannot be written.
bool writeRecords(const RecordTable& table);

// The multiplier of the band a board's cell count falls in.
double multiplier(double cells);
// The score of a solve: cells per second times the multiplier, cut to its
// first three characters below 1000 and to its whole part from 1000 on.
// A solve in 0 seconds counts as 1 second.
double score(double seconds, double cells);
// The place (0 for place 1) a score earns in the table, or -1: it goes below
// every equal score.
int placeFor(const RecordTable& table, double score);
// Puts the record at a place; the records below move down one and the last leaves.
void insertAt(RecordTable& table, int place, const Record& record);

// The whole entry of a won game. `askName` is called (holding nothing) only
// when the solve earns a place in the table as it reads now; then the table
// is read again, the result placed and the table written as one step under
// the folder's lock, so that a win another copy entered meanwhile stands
// too. The table is rewritten in every case (a table edited by hand comes
// back in its written form). False when it cannot be written.
bool enterSolve(double seconds, double cells, const std::function<QString()>& askName);

} // namespace play
