// The record table over a fuzzed "Settings\gd.rec": reading it, writing it
// back, and entering a solve at its place (the name taken from the input).
#include "FuzzSupport.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Numbers.h"
#include "core/play/RecordTable.h"

#include <cmath>

using namespace fuzz;

namespace {

QString throughCopy(QString name)
{
    name.replace('"', '\'');
    name.replace('\r', ' ');
    name.replace('\n', ' ');
    return platform::decode(platform::encode(name));
}

bool sameNumber(const std::optional<double>& a, const std::optional<double>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::fabs(*a - *b) <= 1e-14 * std::fabs(*a);
}

// A table once written and read back: names as the file can hold them.
bool sameRecord(const play::Record& written, const play::Record& read)
{
    return read.name == throughCopy(written.name) && sameNumber(written.score, read.score)
           && sameNumber(written.time, read.time);
}

// Ten lines "name",score,time with CR LF.
bool wellFormed(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() != play::RecordPlaces + 1 || !lines.last().isEmpty())
        return false;
    for (int i = 0; i < play::RecordPlaces; ++i) {
        const QByteArray& line = lines[i];
        if (!line.startsWith('"') || !line.endsWith('\r'))
            return false;
        const qsizetype close = line.indexOf('"', 1);
        if (close < 0)
            return false;
        const QList<QByteArray> numbers = line.mid(close + 1).chopped(1).split(',');
        if (numbers.size() != 3 || !numbers[0].isEmpty())
            return false;
        for (const QByteArray& n : {numbers[1], numbers[2]})
            for (char c : n)
                if (!(c >= '0' && c <= '9') && c != '.' && c != '-')
                    return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first bytes choose the solve; the rest is the file.
    if (size < 4)
        return 0;
    const double time = data[0] * 256 + data[1];
    const int columns = data[2] % 35 + 1;
    const int rows = data[3] % 35 + 1;
    const QByteArray bytes = asBytes(data + 4, size - 4);
    const QString name = platform::decode(bytes.left(24));

    writeBytes(QStringLiteral("Settings/gd.rec"), bytes);
    const play::RecordTable table = play::readRecords();
    // One line a place: a record never holds more than its line.
    const QStringList lines = platform::decode(bytes).split('\n');
    for (int p = 0; p < play::RecordPlaces; ++p) {
        const play::Record& r = table[p];
        FUZZ_CHECK(!r.name.contains('\n'));
        FUZZ_CHECK(!r.score || std::isfinite(*r.score));
        FUZZ_CHECK(!r.time || std::isfinite(*r.time));
        if (p >= lines.size())
            FUZZ_CHECK(r.name.isEmpty() && !r.score && !r.time);
        else
            FUZZ_CHECK(lines[p].contains(r.name));
    }
    FUZZ_CHECK(readBytes(QStringLiteral("Settings/gd.rec")) == bytes);

    // What is written is what is read back.
    FUZZ_CHECK(play::writeRecords(table));
    FUZZ_CHECK(wellFormed(readBytes(QStringLiteral("Settings/gd.rec"))));
    const play::RecordTable again = play::readRecords();
    for (int p = 0; p < play::RecordPlaces; ++p)
        FUZZ_CHECK(sameRecord(table[p], again[p]));

    // A solve: at most three characters of score below 1000, a place exactly
    // when it beats place 10, and the table otherwise as it was.
    const double cells = double(columns) * rows;
    const double value = play::score(time, cells);
    FUZZ_CHECK(std::isfinite(value) && value >= 0);
    if (value < 1000)
        FUZZ_CHECK(platform::shortNumber(value).size() <= 3);
    const int place = play::placeFor(again, value);
    const bool earns = value > again[play::RecordPlaces - 1].score.value_or(0);
    FUZZ_CHECK((place >= 0) == earns);
    play::RecordTable entered = again;
    if (place >= 0)
        play::insertAt(entered, place, play::Record{name, value, time});
    FUZZ_CHECK(play::writeRecords(entered));
    const QByteArray after = readBytes(QStringLiteral("Settings/gd.rec"));
    FUZZ_CHECK(wellFormed(after));
    const play::RecordTable now = play::readRecords();
    for (int p = 0; p < play::RecordPlaces; ++p) {
        if (!earns || p < place)
            FUZZ_CHECK(sameRecord(again[p], now[p]));
        else if (p == place)
            FUZZ_CHECK(sameRecord(play::Record{name, value, time}, now[p]));
        else
            FUZZ_CHECK(sameRecord(again[p - 1], now[p]));
    }
    return 0;
}
