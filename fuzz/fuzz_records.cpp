// The record table over a fuzzed "Settings\gd.rec": reading it, writing it
// back, and entering a solve with AddRecord (the name prompt answered from
// the input).
#include "FuzzSupport.h"

#include "windows/RecordTable.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Numbers.h"
#include "widgets/Dialogs.h"

#include <cmath>

using namespace fuzz;

namespace {

class Answering : public ui::Dialogs {
public:
    QString name;
    int prompts = 0;
    ui::Answer message(const QString&, const QString&, ui::Buttons) override { return ui::Answer::Ok; }
    QString prompt(const QString&, const QString&, const QString&) override
    {
        ++prompts;
        return name;
    }
};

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
bool sameRecord(const subs::Record& written, const subs::Record& read)
{
    return read.name == throughCopy(written.name) && sameNumber(written.score, read.score)
           && sameNumber(written.time, read.time);
}

// Ten lines "name",score,time with CR LF.
bool wellFormed(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() != subs::RecordPlaces + 1 || !lines.last().isEmpty())
        return false;
    for (int i = 0; i < subs::RecordPlaces; ++i) {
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
    static Answering answering;
    ui::setDialogs(&answering);

    // The first bytes choose the solve; the rest is the file.
    if (size < 4)
        return 0;
    const double time = data[0] * 256 + data[1];
    const int columns = data[2] % 35 + 1;
    const int rows = data[3] % 35 + 1;
    const QByteArray bytes = asBytes(data + 4, size - 4);
    answering.name = platform::decode(bytes.left(24));
    answering.prompts = 0;

    writeBytes(QStringLiteral("Settings/gd.rec"), bytes);
    const subs::RecordTable table = subs::readRecords();
    for (const subs::Record& r : table) {
        FUZZ_CHECK(!r.name.contains('\n'));
        FUZZ_CHECK(!r.score || std::isfinite(*r.score));
        FUZZ_CHECK(!r.time || std::isfinite(*r.time));
    }
    FUZZ_CHECK(readBytes(QStringLiteral("Settings/gd.rec")) == bytes);

    // What is written is what is read back.
    FUZZ_CHECK(subs::writeRecords(table));
    FUZZ_CHECK(wellFormed(readBytes(QStringLiteral("Settings/gd.rec"))));
    const subs::RecordTable again = subs::readRecords();
    for (int p = 0; p < subs::RecordPlaces; ++p)
        FUZZ_CHECK(sameRecord(table[p], again[p]));

    // A solve: at most three characters of score below 1000, a prompt exactly
    // when it beats place 10, and the table otherwise as it was.
    const double cells = double(columns) * rows;
    const double value = subs::score(time, cells);
    FUZZ_CHECK(std::isfinite(value) && value >= 0);
    if (value < 1000)
        FUZZ_CHECK(platform::shortNumber(value).size() <= 3);
    const int place = subs::placeFor(again, value);
    FUZZ_CHECK(subs::AddRecord(time, cells) == 1);
    const bool earns = value > again[subs::RecordPlaces - 1].score.value_or(0);
    FUZZ_CHECK(answering.prompts == (earns ? 1 : 0));
    FUZZ_CHECK((place >= 0) == earns);
    const QByteArray after = readBytes(QStringLiteral("Settings/gd.rec"));
    FUZZ_CHECK(wellFormed(after));
    const subs::RecordTable now = subs::readRecords();
    for (int p = 0; p < subs::RecordPlaces; ++p) {
        if (!earns || p < place)
            FUZZ_CHECK(sameRecord(again[p], now[p]));
        else if (p == place)
            FUZZ_CHECK(sameRecord(subs::Record{answering.name, value, time}, now[p]));
        else
            FUZZ_CHECK(sameRecord(again[p - 1], now[p]));
    }
    ui::setDialogs(nullptr);
    return 0;
}
