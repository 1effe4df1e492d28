/*
 * Keeps the record table in one file and decides what a solve is worth. AddRecord is the full
 * path: it reads the table, computes the score, finds the place, inserts a named record if there
 * is one, and writes the table back either way. readRecords and recordsText share the field order
 * name, score, time, so they must change together.
 */
#include "windows/RecordTable.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"
#include "core/platform/Numbers.h"
#include "widgets/Dialogs.h"

#include <cmath>

namespace subs {

QString namePrompt()
{
    return QStringLiteral("Запиши свое имя. Пусть потомки тебя помнят!");
}

static std::optional<double> numberField(const QString& field)
{
    if (field.trimmed().isEmpty())
        return std::nullopt;
    return platform::leadingNumber(field);
}

RecordTable readRecords()
{
    RecordTable table;
    QByteArray bytes;
    if (!platform::readFile(RecordFile, &bytes))
        return table;
    platform::FieldReader reader(platform::decode(bytes));
    for (Record& record : table) {
        QString name, score, time;
        // A file that ends early keeps what was read: after a last score, that name and score stay
        // and the rest is left as in a new table.
        if (!reader.next(&name))
            break;
        record.name = name;
        if (!reader.next(&score))
            break;
        record.score = numberField(score);
        if (!reader.next(&time))
            break;
        record.time = numberField(time);
    }
    return table;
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

double multiplier(double cells)
{
    struct Band { double from; double multiplier; };
    static const Band bands[] = {
        {1050, 3000}, {900, 2700}, {750, 2400}, {625, 2100}, {500, 1800},
        {400, 1500},  {300, 1200}, {225, 1100}, {100, 1000},
    };
    // The bands run from high to low, so the first match is the highest: 450 cells miss 500 and
    // take 1500, while fewer than 100 cells get 900.
    for (const Band& b : bands)
        if (cells >= b.from)
            return b.multiplier;
    return 900;
}

double score(double time, double cells)
{
    // The clock starts at 0, so a board solved at the first check may bring 0.
    const double seconds = time > 0 ? time : 1;
    // For 100 cells the multiplier is 1000: 120 seconds give 833.33, cut to 833 by the
    // four-character rule at the end, and 70 seconds give 1428.57, floored to 1428.
    const double raw = cells / seconds * multiplier(cells);
    const QString text = platform::shortNumber(raw);
    const qsizetype point = text.indexOf('.');
    const qsizetype whole = point < 0 ? text.size() : point;
    if (whole >= 4) // from 1000 on the whole part stays, so the ranking keeps its order
        return std::floor(platform::leadingNumber(text));
    // The blank of the sign place and the next three characters.
    return platform::leadingNumber((' ' + text).left(4));
}

int placeFor(const RecordTable& table, double value)
{
    // A missing score counts as 0, and the comparison is strict, so a solve that equals a stored
    // score goes below the older one.
    auto below = [&](int place) { return value > table[place].score.value_or(0); };
    if (!below(RecordPlaces - 1))
        return -1;
    int place = RecordPlaces - 1;
    while (place > 0 && below(place - 1))
        --place;
    return place;
}

void insertAt(RecordTable& table, int place, const Record& record)
{
    // Runs from the bottom up, so each record is copied down before its place is overwritten; the
    // last record drops out.
    for (int p = RecordPlaces - 1; p > place; --p)
        table[p] = table[p - 1];
    table[place] = record;
}

int AddRecord(double time, double cells)
{
    RecordTable table = readRecords();
    const double value = score(time, cells);
    const int place = placeFor(table, value);
    if (place >= 0) {
        const QString name = ui::prompt(namePrompt(), QString(), QString());
        insertAt(table, place, Record{name, value, time});
    }
    writeRecords(table);
    return 1;
}

} // namespace subs
