// Skins over a fuzzed "Settings\skin.ini" and a fuzzed skin file, previewed
// and made current.
#include "FuzzSupport.h"

#include "core/settings/Skins.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

using namespace fuzz;

static QString throughCopy(QString entry)
{
    entry.replace('"', '\'');
    entry.replace('\r', ' ');
    entry.replace('\n', ' ');
    return platform::decode(platform::encode(entry));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);
    const QStringList fields = platform::readFields(platform::decode(bytes));
    const QString none = QStringLiteral("none");
    // Every call reads the whole file again: the ends of the table, the edge
    // of the preview's 22 and one index the input picks.
    const int pickedIndex = size > 0 ? data[0] % skins::Entries + 1 : 1;
    const int sample[] = {1, 2, 21, 22, 23, 40, 41, pickedIndex};

    // The fuzzed bytes as the current skin.
    writeBytes(QStringLiteral("Settings/skin.ini"), bytes);
    // An index outside the table: the empty text from a whole file; a file
    // too short to read gives "none" for every index.
    for (int index : {-1, 0, 42, 43, 1000})
        FUZZ_CHECK(skins::skinPicture(index) == (fields.size() >= skins::Entries ? QString() : none));
    for (int index : sample) {
        const QString p = skins::skinPicture(index);
        FUZZ_CHECK(!p.contains('\n'));
        FUZZ_CHECK(p == (fields.size() >= skins::Entries ? fields[index - 1] : none));
    }
    FUZZ_CHECK(readBytes(QStringLiteral("Settings/skin.ini")) == bytes);

    // The same bytes as a skin file in the list.
    const QString file = QStringLiteral("skins\\fuzz.inf");
    writeBytes(QStringLiteral("skins/fuzz.inf"), bytes);
    for (int index : {-1, 0, 23, 41, 42})
        FUZZ_CHECK(skins::skinFilePicture(file, index)
                   == (fields.size() >= skins::PreviewEntries ? QString() : none));
    for (int index : sample) {
        if (index > skins::PreviewEntries)
            continue;
        const QString p = skins::skinFilePicture(file, index);
        FUZZ_CHECK(p == (fields.size() >= skins::PreviewEntries ? fields[index - 1] : none));
    }

    // Applying it writes exactly 41 quoted lines, or nothing at all.
    const QByteArray current = "\"kept\"\r\n";
    writeBytes(QStringLiteral("Settings/skin.ini"), current);
    const bool applied = skins::applySkin(file);
    const QByteArray after = readBytes(QStringLiteral("Settings/skin.ini"));
    FUZZ_CHECK(applied == (fields.size() >= skins::Entries));
    if (!applied) {
        FUZZ_CHECK(after == current);
    } else {
        FUZZ_CHECK(isQuotedLines(after, skins::Entries));
        for (int index : sample)
            FUZZ_CHECK(skins::skinPicture(index) == throughCopy(fields[index - 1]));
    }
    FUZZ_CHECK(readBytes(QStringLiteral("skins/fuzz.inf")) == bytes);
    return 0;
}
