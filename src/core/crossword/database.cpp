#include "core/crossword/database.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"
#include "core/platform/Random.h"

#include <QFile>
#include <cstring>
#include <cmath>
#include <memory>

namespace subs {

namespace {
// The database read through in chunks: a small buffer that stays in cache
// beats mapping the file (fewer page faults). Lines end at LF; a CR before
// it belongs to the line end.
class Chunks {
public:
    bool open(const QString& name)
    {
        const QString path = platform::resolve(name);
        if (path.isEmpty())
            return false;
        file_.setFileName(path);
        return file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // The next chunk; false at the end of the file or on a read error.
    bool next(const char** begin, const char** end)
    {
        const qint64 got = file_.read(buffer_, sizeof buffer_);
        if (got <= 0)
            return false;
        *begin = buffer_;
        *end = buffer_ + got;
        return true;
    }

private:
    QFile file_;
    char buffer_[128 * 1024];
};
} // namespace

int countRecords(const QString& file)
{
    auto chunks = std::make_unique<Chunks>();
    if (!chunks->open(file))
        return 0;
    int lines = 0;
    char last = '\n';
    const char* p;
    const char* end;
    while (chunks->next(&p, &end)) {
        last = end[-1];
        while (const void* hit = memchr(p, '\n', size_t(end - p))) {
            ++lines;
            p = static_cast<const char*>(hit) + 1;
        }
    }
    if (last != '\n')
        ++lines; // text after the last line end is a last line
    return lines;
}

int CountCrosswords()
{
    return countRecords(DatabaseFile);
}

double RandomNumber(int max)
{
    // No record to pick: drawing would never end.
    if (max < 1)
        return 0;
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
    if (!(n > 0) || n > 2e9)
        return record;
    const qint64 wanted = qint64(std::ceil(n));
    auto chunks = std::make_unique<Chunks>();
    if (!chunks->open(file))
        return record;
    // Line `wanted` alone: a damaged line never shifts the records after it.
    qint64 line = 1;
    QByteArray bytes;
    bool ended = false;
    const char* p;
    const char* end;
    while (!ended && chunks->next(&p, &end)) {
        while (line < wanted) {
            const void* hit = memchr(p, '\n', size_t(end - p));
            if (!hit)
                break;
            ++line;
            p = static_cast<const char*>(hit) + 1;
        }
        if (line < wanted)
            continue;
        const void* hit = memchr(p, '\n', size_t(end - p));
        const char* stop = hit ? static_cast<const char*>(hit) : end;
        bytes.append(p, stop - p);
        ended = hit != nullptr;
    }
    if (line < wanted)
        return record;
    if (ended && bytes.endsWith('\r'))
        bytes.chop(1);
    platform::FieldReader reader(platform::decode(bytes));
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
    QByteArray bytes = platform::encode(recordText(record));
    // A last line without its line end (a hand-edited file) would swallow
    // the new record: end that line first.
    QFile existing(platform::resolve(file));
    if (existing.size() > 0 && existing.open(QIODevice::ReadOnly) && existing.seek(existing.size() - 1)) {
        char last = '\n';
        existing.getChar(&last);
        if (last == '\r')
            bytes.prepend('\n');
        else if (last != '\n')
            bytes.prepend("\r\n");
    }
    existing.close();
    return platform::appendFile(file, bytes);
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
