// The general options over a fuzzed "settings\gd10.ini".
#include "FuzzSupport.h"

#include "core/settings/Options.h"
#include "core/platform/DataFiles.h"

using namespace fuzz;

// Order matters: Keys[i] is checked against line i of the file and against values[i] after
// writing.
static const char* const Keys[5] = {"aicon", "mstarts", "tips", "ttt", "splash"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);
    writeBytes(QStringLiteral("Settings/gd10.ini"), bytes);
    const QStringList lines = platform::splitLines(platform::decode(bytes));

    for (int i = 0; i < 5; ++i) {
        const options::OptionValue v = options::readOption(QLatin1String(Keys[i]));
        FUZZ_CHECK(v.value >= 0 && v.value <= 9);
        // Five lines are needed for any option to count: with four, even the first one is absent.
        if (lines.size() < 5) {
            // A short file: absent, which is 0 and not 1.
            FUZZ_CHECK(!v.present && v == 0 && !(v == 1));
            continue;
        }
        FUZZ_CHECK(v.present);
        const QString& line = lines[i];
        const QChar last = line.isEmpty() ? QChar() : line.back();
        // Only the last character decides: a line ending in 12 gives 2, one ending in a letter
        // gives 0. An empty line yields a null QChar, which lies outside the digits and so gives 0
        // too.
        FUZZ_CHECK(v.value == (last >= '0' && last <= '9' ? last.unicode() - '0' : 0));
    }
    for (const char* other : {"", "Aicon", "AICON", "aicon ", "splash\n", "tip", "tipss"}) {
        const options::OptionValue v = options::readOption(QLatin1String(other));
        FUZZ_CHECK(!v.present && v.value == 0);
    }
    FUZZ_CHECK(readBytes(QStringLiteral("Settings/gd10.ini")) == bytes);

    // Whatever was there, five values written are five values read.
    std::array<int, 5> values{};
    // Each byte is cut to one digit, so 137 becomes 7; inputs shorter than five bytes are filled
    // up with 0.
    for (int i = 0; i < 5; ++i)
        values[i] = size > size_t(i) ? data[i] % 10 : 0;
    FUZZ_CHECK(options::writeOptions(values));
    for (int i = 0; i < 5; ++i) {
        const options::OptionValue v = options::readOption(QLatin1String(Keys[i]));
        FUZZ_CHECK(v.present && v.value == values[i]);
    }
    return 0;
}
