/*
 * Reads a record file line by line through one fixed buffer and appends records to it.
 * LineReader::next scans the bytes between begin_ and end_ for a line end and calls fill when it
 * finds none. Counting and lookup both walk the file from its start, as a record's number is
 * simply its line's position. Appending builds the lines beforehand and settles the joint with the
 * old text inside the append callback.
 */
#include "core/crossword/recordfile.h"

#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"
#include "core/platform/Fields.h"

#include <algorithm>
#include <cstring>

namespace recordfile {

namespace {
constexpr qsizetype BufferSize = 256 * 1024;
}

LineReader::LineReader() : buffer_(new char[BufferSize]) {}
LineReader::~LineReader() = default;

bool LineReader::open(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Regular files only, and an open that never waits (a FIFO would).
    file_ = std::make_unique<platform::ReadableFile>(path);
    return file_->isOpen();
}

bool LineReader::fill()
{
    if (atEnd_)
        return false;
    if (begin_ > 0) {
        // The unread tail moves to the front to make room behind it. Source and target may
        // overlap, which memmove allows and memcpy does not.
        std::memmove(buffer_.get(), buffer_.get() + begin_, size_t(end_ - begin_));
        end_ -= begin_;
        begin_ = 0;
    }
    // The size asked for must not be 0, since a read of 0 bytes is taken as the end of the file.
    // next() sees to that by emptying a full buffer before it calls here.
    const qint64 got = file_ ? file_->read(buffer_.get() + end_, BufferSize - end_) : -1;
    if (got < 0)
        failed_ = true;
    if (got <= 0) {
        atEnd_ = true;
        return false;
    }
    end_ += got;
    return true;
}

bool LineReader::next(QByteArray* line, LineEnd* end)
{
    line->clear();
    cut_ = false;
    // Keeps at most MaxRecordLine bytes; the rest of a longer line is
    // passed over, only its last byte noted (a CR of its line end).
    char last = 0;
    auto keep = [&](const char* from, qsizetype size) {
        if (size <= 0)
            return;
        // Noted before the size is cut down, or the CR of an overlong line would be lost and its
        // end reported as a bare LF.
        last = from[size - 1];
        const qsizetype room = database::MaxRecordLine + 1 - line->size(); // and a CR
        if (size > room) {
            cut_ = true;
            size = room;
        }
        line->append(from, size);
    };
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const void* hit = std::memchr(start, '\n', size_t(end_ - begin_));
        if (hit) {
            const char* stop = static_cast<const char*>(hit);
            keep(start, stop - start);
            begin_ = stop - buffer_.get() + 1;
            const bool crlf = last == '\r';
            // After a cut the CR was not stored, so there is nothing to chop.
            if (crlf && !cut_)
                line->chop(1);
            // The one spare byte was meant for a CR. If it holds something else, the line is one
            // byte too long and counts as cut.
            if (line->size() > database::MaxRecordLine) {
                cut_ = true;
                line->truncate(database::MaxRecordLine);
            }
            if (end)
                *end = crlf ? CrLf : Lf;
            return true;
        }
        // A line longer than the buffer is gathered piece by piece.
        if (begin_ == 0 && end_ == BufferSize) {
            keep(start, end_);
            begin_ = end_ = 0;
        }
        if (!fill()) {
            // What is left has no LF, so a CR at its very end stays part of the line.
            keep(buffer_.get() + begin_, end_ - begin_);
            begin_ = end_ = 0;
            if (line->size() > database::MaxRecordLine) {
                cut_ = true;
                line->truncate(database::MaxRecordLine);
            }
            // Nothing after the last LF is no line: "a\nb\n" gives two lines, and so does "a\nb".
            // An empty line in the middle does count.
            if (line->isEmpty())
                return false;
            if (end)
                *end = NoEnd;
            return true;
        }
    }
}

database::CrosswordRecord recordOfLine(const QByteArray& line)
{
    database::CrosswordRecord record;
    // The fields come out in the order of the calls below, so these must stay date, note, code.
    platform::FieldReader reader(platform::decode(line));
    reader.next(&record.date);
    reader.next(&record.note);
    reader.next(&record.code);
    return record;
}

int countRecords(const QString& path)
{
    LineReader reader;
    if (!reader.open(path))
        return -1;
    int count = 0;
    QByteArray line;
    while (reader.next(&line))
        ++count;
    // next() gives false both at the end and on a read error; only failed() tells them apart, and
    // a partial count is not passed on.
    return reader.failed() ? -1 : count;
}

bool readRecord(const QString& path, int n, database::CrosswordRecord* record, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    LineReader reader;
    if (n < 1 || !reader.open(path))
        return false;
    QByteArray line;
    for (int k = 1; reader.next(&line); ++k) {
        if (k == n) {
            // Only the wanted line is refused for its length; longer lines before it just count as
            // records.
            if (reader.cut()) {
                if (tooLong)
                    *tooLong = true;
                return false;
            }
            *record = recordOfLine(line);
            return true;
        }
    }
    return false;
}

bool appendRecord(const QString& path, const database::CrosswordRecord& record)
{
    int first = 0;
    // appendRecords writes through the pointer unconditionally, so it needs a target even though
    // the number is not used here.
    return appendRecords(path, {record}, &first);
}

bool appendRecords(const QString& path, const QList<database::CrosswordRecord>& records, int* firstNumber)
{
    QByteArray lines;
    for (const database::CrosswordRecord& record : records)
        lines += platform::encode(database::recordText(record));
    // A last line without its CR LF gets one first, so the new record never
    // runs on from it.
    return platform::appendToFile(path, [&](int last) {
        // Under the folder's lock: no other writer moves the count now.
        *firstNumber = (last < 0 ? 0 : std::max(0, countRecords(path))) + 1;
        // The file stops in the middle of a CR LF, so only the LF is added. An unfinished last
        // line is already in the count: after three records, the third unended, the new one is
        // number 4.
        if (last == '\r')
            return '\n' + lines;
        if (last >= 0 && last != '\n')
            return "\r\n" + lines;
        return lines;
    });
}

} // namespace recordfile
