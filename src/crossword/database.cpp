/*
 * Counts, reads and appends crossword records kept one to a line in a text file. Reading walks the
 * line ends from the start up to the wanted line, so its cost grows with the record number, then
 * splits that line into date, note and code. Appending writes the same three fields, quoted, in
 * the order the reader takes them. Nothing is kept between calls: each count or read opens the
 * file again.
 */
#include "crossword/database.h"

#include "platform/DataFiles.h"
#include "platform/Fields.h"
#include "platform/Random.h"

#include <QFile>
#include <cstring>
#include <cmath>

namespace subs {

namespace {
// The database mapped into memory (or read, where mapping fails); lines end
// at LF, a CR before it belongs to the line end.
struct Mapped {
    QFile file;
    QByteArray copy;
    const char* data = nullptr;
    qint64 size = 0;
    bool open(const QString& name)
    {
        const QString path = platform::resolve(name);
        if (path.isEmpty())
            return false;
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        size = file.size();
        // An empty file counts as opened but leaves data null, so callers test size before they
        // touch data.
        if (size == 0)
            return true;
        if (uchar* m = file.map(0, size)) {
            data = reinterpret_cast<const char*>(m);
        } else {
            copy = file.readAll();
            data = copy.constData();
            size = copy.size();
        }
        return true;
    }
};
} // namespace

int countRecords(const QString& file)
{
    Mapped m;
    if (!m.open(file) || m.size == 0)
        return 0;
    int lines = 0;
    const char* p = m.data;
    const char* end = m.data + m.size;
    while (const void* hit = memchr(p, '\n', size_t(end - p))) {
        ++lines;
        p = static_cast<const char*>(hit) + 1;
    }
    if (p < end)
        ++lines; // text after the last line end is a last line
    return lines;
}

int CountCrosswords()
{
    return countRecords(DatabaseFile);
}

double RandomNumber(int max)
{
    // Draws from a power of ten and repeats until the draw is no larger than max: for 42 the range
    // is 100, and a draw of 57.3 is thrown away. The result keeps its fraction.
    double range = 100000;
    if (max < 10000)
        range = 10000;
    if (max < 1000)
        range = 1000;
    if (max < 100)
        range = 100;
    for (;;) {
        platform::stirRandom();
        const double r = platform::random() * range;
        if (r <= max)
            return r;
    }
}

CrosswordRecord readRecordFrom(const QString& file, double n)
{
    CrosswordRecord record;
    // Written as a negation so that NaN is turned away too; the upper bound keeps the conversion
    // below in range.
    if (!(n > 0) || n > 2e9)
        return record;
    const qint64 wanted = qint64(std::ceil(n));
    Mapped m;
    if (!m.open(file) || m.size == 0)
        return record;
    const char* p = m.data;
    const char* end = m.data + m.size;
    for (qint64 line = 1; line < wanted; ++line) {
        const void* hit = memchr(p, '\n', size_t(end - p));
        if (!hit)
            return record;
        p = static_cast<const char*>(hit) + 1;
    }
    // A line end as the last byte starts no further record, which agrees with countRecords.
    if (p >= end)
        return record;
    const void* hit = memchr(p, '\n', size_t(end - p));
    const char* stop = hit ? static_cast<const char*>(hit) : end;
    if (stop > p && stop[-1] == '\r' && hit)
        --stop;
    platform::FieldReader reader(platform::decode(QByteArray(p, stop - p)));
    reader.next(&record.date);
    reader.next(&record.note);
    reader.next(&record.code);
    return record;
}

CrosswordRecord readRecord(double n)
{
    return readRecordFrom(DatabaseFile, n);
}

QString recordText(const CrosswordRecord& record)
{
    return platform::recordLine({platform::quoted(record.date), platform::quoted(record.note),
                                 platform::quoted(record.code)});
}

bool appendRecordTo(const QString& file, const CrosswordRecord& record)
{
    return platform::appendFile(file, platform::encode(recordText(record)));
}

bool appendRecord(const CrosswordRecord& record)
{
    return appendRecordTo(DatabaseFile, record);
}

QString todayText()
{
    return platform::today().toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace subs
