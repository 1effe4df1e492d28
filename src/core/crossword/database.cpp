#include "core/crossword/database.h"

#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"
#include "core/platform/Fields.h"
#include "core/platform/Random.h"

#include <cstring>
#include <cmath>
#include <memory>
#include <optional>

namespace database {

namespace {
// The database read through in chunks: a small buffer that stays in cache
// beats mapping the file (fewer page faults). Lines end at LF; a CR before
// it belongs to the line end.
class Chunks {
public:
    // A FIFO or a device is no database: it reads as a missing file
    // instead of being read for ever.
    bool open(const QString& name)
    {
        file_.emplace(platform::resolve(name));
        return file_->isOpen();
    }
    // The next chunk; false at the end of the file or on a read error.
    bool next(const char** begin, const char** end)
    {
        const qint64 got = file_->read(buffer_, sizeof buffer_);
        if (got <= 0)
            return false;
        *begin = buffer_;
        *end = buffer_ + got;
        return true;
    }

private:
    std::optional<platform::ReadableFile> file_;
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

int countCrosswords()
{
    return countRecords(DatabaseFile);
}

double randomNumber(int max)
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
        if (bytes.size() + (stop - p) > MaxRecordLine + 1) // and a CR
            return record; // damaged: read as a record of empty fields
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
    return platform::appendLines(file, platform::encode(recordText(record)));
}

bool appendRecord(const CrosswordRecord& record)
{
    return appendRecordTo(DatabaseFile, record);
}

QString todayText()
{
    return platform::today().toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace database
