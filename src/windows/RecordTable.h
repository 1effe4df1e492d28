#pragma once
// The ten-place record table in "Settings\gd.rec": scoring a solve, asking
// the holder's name and rewriting the table.
#include <QString>
#include <array>
#include <optional>

namespace subs {

inline const QString RecordFile = QStringLiteral("Settings\\gd.rec");
constexpr int RecordPlaces = 10;

struct Record {
    QString name;
    std::optional<double> score; // absent when the field is empty
    std::optional<double> time;
};
using RecordTable = std::array<Record, RecordPlaces>;

// The fixed prompt for a record holder's name (not a catalogue text).
QString namePrompt();

// Place 1 first. A missing file or missing records read as empty names with
// absent score and time.
RecordTable readRecords();
// Ten lines "name",score,time; false (and the old file) when it cannot be written.
QByteArray recordsText(const RecordTable& table);
bool writeRecords(const RecordTable& table);

// The multiplier of the band a board's cell count falls in.
double multiplier(double cells);
// The score of a solve: cells per second times the multiplier, cut to its
// first three characters below 1000 and to its whole part from 1000 on.
// A solve in 0 seconds counts as 1 second.
double score(double time, double cells);
// The place (0 for place 1) a score earns in the table, or -1: it goes below
// every equal score.
int placeFor(const RecordTable& table, double score);
// Puts the record at a place; the records below move down one and the last leaves.
void insertAt(RecordTable& table, int place, const Record& record);

// Scores the solve, asks for a name when it earns a place, and rewrites the
// table in every case. Returns 1.
int AddRecord(double time, double cells);

} // namespace subs
