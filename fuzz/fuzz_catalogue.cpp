// The text catalogue over a fuzzed "Settings\lang.ini", and a fuzzed language
// file described and made current.
#include "FuzzSupport.h"

#include "core/settings/Language.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

using namespace fuzz;

static const int Probes[] = {-2147483647 - 1, -1, 0, 1, 2, 26, 63, 64, 65, 66, 67, 68, 69,
                             80, 100, 998, 999, 1000, 2147483647};

static bool known(int n)
{
    return (n >= 1 && n <= 67) || n == language::DescriptionNumber;
}

// Entry slot of a text number in the catalogue: the description first.
static int slot(int n)
{
    return n == language::DescriptionNumber ? 0 : n;
}

// A text as it comes back after the catalogue copy: quotes and line breaks
// cannot be written, and the code page holds what it holds.
static QString throughCopy(QString line)
{
    line.replace('"', '\'');
    line.replace('\r', ' ');
    line.replace('\n', ' ');
    return platform::decode(platform::encode(line));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);

    // The fuzzed bytes as the current catalogue.
    writeBytes(QStringLiteral("Settings/lang.ini"), bytes);
    // Entry k is the first field of line k.
    const QStringList catalogueLines = platform::splitLines(platform::decode(bytes));
    const bool whole = catalogueLines.size() >= language::CatalogueEntries;
    auto entry = [&](int n) {
        platform::FieldReader reader(catalogueLines[slot(n)]);
        QString field;
        reader.next(&field);
        return field;
    };
    for (int n : Probes) {
        const QString t = language::langText(n);
        if (!known(n)) {
            FUZZ_CHECK(t.isEmpty());
            continue;
        }
        FUZZ_CHECK(!t.contains('\n'));
        // All from the file or all built in, never a mixture.
        FUZZ_CHECK(t == (whole ? entry(n) : language::builtinText(n)));
    }
    FUZZ_CHECK(readBytes(QStringLiteral("Settings/lang.ini")) == bytes);

    // The same bytes as a shipped language file.
    writeBytes(QStringLiteral("languages/fuzz.lng"), bytes);
    const QString description = language::languageDescription(QStringLiteral("languages\\fuzz.lng"));
    FUZZ_CHECK(!description.contains('\n'));
    const QStringList fields = platform::readFields(platform::decode(bytes));
    FUZZ_CHECK(description == (fields.isEmpty() ? QString() : fields[0]));
    const QStringList lines = language::languageLines(QStringLiteral("languages\\fuzz.lng"));
    FUZZ_CHECK(lines.size() <= language::LanguageLines);

    // Making it current writes exactly 80 quoted lines, or nothing at all.
    const QByteArray current = "\"kept\"\r\n";
    writeBytes(QStringLiteral("Settings/lang.ini"), current);
    const bool applied = language::applyLanguage(QStringLiteral("languages\\fuzz.lng"));
    const QByteArray after = readBytes(QStringLiteral("Settings/lang.ini"));
    FUZZ_CHECK(applied == (lines.size() == language::LanguageLines));
    if (!applied) {
        FUZZ_CHECK(after == current);
    } else {
        FUZZ_CHECK(isQuotedLines(after, language::LanguageLines));
        // Every text number now answers with its line of the language file.
        for (int n : Probes)
            if (known(n))
                FUZZ_CHECK(language::langText(n) == throughCopy(lines[slot(n)]));
    }
    FUZZ_CHECK(readBytes(QStringLiteral("languages/fuzz.lng")) == bytes);
    return 0;
}
