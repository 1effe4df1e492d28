// The crossword database over fuzzed contents: counting, reading records by
// (real) number, decoding their clue codes, and appending one more.
#include "FuzzSupport.h"

#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace fuzz;

static QString throughCopy(QString field)
{
    field.replace('"', '\'');
    field.replace('\r', ' ');
    field.replace('\n', ' ');
    return platform::decode(platform::encode(field));
}

static void checkCode(const QString& code)
{
    const std::array<int, codec::ClueCount> values = codec::decodeAll(code);
    std::array<double, codec::ClueCount> asReal{};
    for (int i = 0; i < codec::ClueCount; ++i) {
        FUZZ_CHECK(values[i] >= 0 && values[i] <= 35);
        asReal[i] = values[i];
    }
    // Positions before the first character and past the end of the text are
    // empty; a code longer than 700 characters is legal, and every position
    // it has reads as a value (the first 700 are the clue cells).
    const int length = int(code.size());
    for (int p : {-1, 0, length + 1, length + 700, std::max(length + 1, 100000)})
        FUZZ_CHECK(codec::codeToClue(code, p) == 0);
    for (int p = 1; p <= length; ++p) {
        const int v = codec::codeToClue(code, p);
        FUZZ_CHECK(v >= 0 && v <= 35);
        if (p <= codec::ClueCount)
            FUZZ_CHECK(v == values[p - 1]);
    }
    // Coding the values again gives a code of 700 characters with the same values.
    const QString again = codec::cluesToCode(asReal);
    FUZZ_CHECK(again.size() == codec::ClueCount);
    FUZZ_CHECK(codec::decodeAll(again) == values);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);
    writeBytes(QStringLiteral("Settings/gddb1.gdc"), bytes);

    const int count = database::countCrosswords();
    const int expected = int(bytes.count('\n')) + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
    FUZZ_CHECK(count == expected);
    FUZZ_CHECK(database::countRecords(QStringLiteral("settings\\GDDB1.GDC")) == count);

    const QStringList lines = platform::splitLines(platform::decode(bytes));
    FUZZ_CHECK(lines.size() == count);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double probes[] = {-inf, -1, 0, nan, 0.5, 1, 1.2, 2, 2.5, 3, count - 0.5, double(count),
                             count + 0.25, count + 1.0, 1e10, inf};
    database::CrosswordRecord last;
    for (double n : probes) {
        const database::CrosswordRecord r = database::readRecord(n);
        const bool inside = n > 0 && std::ceil(n) <= count;
        if (!inside) {
            FUZZ_CHECK(r.date.isEmpty() && r.note.isEmpty() && r.code.isEmpty());
            continue;
        }
        // The first three fields of line ceil(n); missing ones empty.
        platform::FieldReader reader(lines[qsizetype(std::ceil(n)) - 1]);
        QString f[3];
        for (QString& field : f)
            reader.next(&field);
        FUZZ_CHECK(r.date == f[0] && r.note == f[1] && r.code == f[2]);
        checkCode(r.code);
        last = r;
    }

    // Appending a record adds exactly one, readable by its new number, and
    // keeps every byte that was there.
    if (last.date.isEmpty() && last.note.isEmpty() && last.code.isEmpty())
        last = {QStringLiteral("01-02-2003"), platform::decode(bytes.left(40)), QString()};
    FUZZ_CHECK(database::appendRecord(last));
    const QByteArray grown = readBytes(QStringLiteral("Settings/gddb1.gdc"));
    FUZZ_CHECK(grown.startsWith(bytes));
    FUZZ_CHECK(database::countCrosswords() == count + 1);
    const database::CrosswordRecord back = database::readRecord(count + 1);
    FUZZ_CHECK(back.date == throughCopy(last.date));
    FUZZ_CHECK(back.note == throughCopy(last.note));
    FUZZ_CHECK(back.code == throughCopy(last.code));
    checkCode(back.code);
    return 0;
}
