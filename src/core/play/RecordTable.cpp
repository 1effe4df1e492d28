/*
 * Turns a won game into a score and keeps the ten best in a text file. Reading goes from bytes to
 * text to a fixed table, one line a record, and writing takes the same path back. A win enters
 * through enterSolve, which scores it, looks for a place, asks for the name and then works out the
 * place again inside the locked update. The ranking relies on the table standing in falling order
 * of score.
 */
#include "core/play/RecordTable.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"
#include "core/platform/Numbers.h"

#include <cmath>

namespace play {

namespace {

// A blank field stays absent instead of becoming 0, so an unused place is written back with empty
// fields.
std::optional<double> numberField(const QString& field)
{
    if (field.trimmed().isEmpty())
        return std::nullopt;
    return platform::leadingNumber(field);
}

} // namespace

RecordTable parseRecords(const QString& text)
{
    RecordTable table;
    platform::FieldReader lines(text);
    QString line;
    for (Record& record : table) {
        if (!lines.nextLine(&line))
            break;
        // The fields of this line only: a missing closing quote or comma
        // never pulls the next line's fields into this record.
        platform::FieldReader fields(line);
        QString field;
        if (fields.next(&field))
            record.name = field;
        if (fields.next(&field))
            record.score = numberField(field);
        if (fields.next(&field))
            record.time = numberField(field);
    }
    return table;
}

RecordTable readRecords()
{
    QByteArray bytes;
    if (!platform::readFile(RecordFile, &bytes))
        return {};
    return parseRecords(platform::decode(bytes));
}

QByteArray recordsText(const RecordTable& table)
{
    QString text;
    auto number = [](const std::optional<double>& v) {
        return v ? platform::plainNumber(*v) : QString();
    };
    for (const Record& record : table)
        text += platform::recordLine({platform::quoted(record.name), number(record.score), number(record.time)});
    return platform::encode(text);
}

bool writeRecords(const RecordTable& table)
{
    return platform::rewriteFile(RecordFile, recordsText(table));
}

// The bands stand in falling order and the first one reached wins: 400 cells give 1500, 399 fall
// through to 1200, and below 100 the result is 900.
double multiplier(double cells)
{
    struct Band { double from; double multiplier; };
    static const Band bands[] = {
        {1050, 3000}, {900, 2700}, {750, 2400}, {625, 2100}, {500, 1800},
        {400, 1500},  {300, 1200}, {225, 1100}, {100, 1000},
    };
    for (const Band& b : bands)
        if (cells >= b.from)
            return b.multiplier;
    return 900;
}

double score(double seconds, double cells)
{
    // The clock starts at 0, so a board solved at the first check may bring 0.
    const double counted = seconds > 0 ? seconds : 1;
    const double raw = cells / counted * multiplier(cells);
    const QString text = platform::shortNumber(raw);
    const qsizetype point = text.indexOf('.');
    // Without a point the whole text is the whole part. 225 cells in 80 seconds give 3093.75, four
    // digits, so 3093; 100 cells in 300 seconds give 333.33..., cut to " 333", so 333.
    const qsizetype whole = point < 0 ? text.size() : point;
    if (whole >= 4) // from 1000 on the whole part stays, so the ranking keeps its order
        return std::floor(platform::leadingNumber(text));
    // The blank of the sign place and the next three characters.
    return platform::leadingNumber((' ' + text).left(4));
}

// Climbs from the last place while the record above is beaten too. With scores 900, 700, 500 and
// the rest absent, 700 gets place 2. An absent score counts as 0, so a score of 0 earns nothing
// even in an empty table.
int placeFor(const RecordTable& table, double value)
{
    auto beats = [&](int place) { return value > table[place].score.value_or(0); };
    if (!beats(RecordPlaces - 1))
        return -1;
    int place = RecordPlaces - 1;
    while (place > 0 && beats(place - 1))
        --place;
    return place;
}

// Copies from the bottom up so that each record is read before it is overwritten. The place must
// be 0 to 9; callers rule out -1 first.
void insertAt(RecordTable& table, int place, const Record& record)
{
    for (int p = RecordPlaces - 1; p > place; --p)
        table[p] = table[p - 1];
    table[place] = record;
}

bool enterSolve(double seconds, double cells, const std::function<QString()>& askName)
{
    const double value = score(seconds, cells);
    const bool earns = placeFor(readRecords(), value) >= 0;
    const QString name = earns ? askName() : QString();
    return platform::updateFile(RecordFile, [&](const QByteArray* old, QByteArray* bytes) {
        RecordTable table = old ? parseRecords(platform::decode(*old)) : RecordTable{};
        // The place is worked out afresh because the table may have changed while the name was
        // being typed; the win may now land lower or nowhere.
        const int place = placeFor(table, value);
        if (earns && place >= 0)
            insertAt(table, place, Record{name, value, seconds});
        *bytes = recordsText(table);
        return true;
    });
}

} // namespace play
