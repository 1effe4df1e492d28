// The comma-separated field reader and writer, the line splitter, the code
// page and the leading-number conversion over arbitrary file contents.
#include "FuzzSupport.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"
#include "core/platform/Numbers.h"

#include <cmath>

using namespace fuzz;

// What a field becomes once written and read back: the writer has no escape
// for a double quote and keeps a record on one line.
static QString asWritten(QString field)
{
    field.replace('"', '\'');
    field.replace('\r', ' ');
    field.replace('\n', ' ');
    return field;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);
    writeBytes(QStringLiteral("Settings/fields.txt"), bytes);

    // The resolver finds the file whatever the letter case, and reads it whole.
    QByteArray read;
    FUZZ_CHECK(platform::readFile(QStringLiteral("settings\\FIELDS.TXT"), &read));
    FUZZ_CHECK(read == bytes);

    // One byte, one character, and back again.
    const QString text = platform::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(platform::encode(text) == bytes);

    // The reader's lines are the splitter's lines.
    const QStringList lines = platform::splitLines(text);
    {
        platform::FieldReader reader(text);
        QString line;
        qsizetype k = 0;
        while (reader.nextLine(&line)) {
            FUZZ_CHECK(k < lines.size());
            FUZZ_CHECK(line == lines[k]);
            ++k;
        }
        FUZZ_CHECK(k == lines.size());
        FUZZ_CHECK(reader.atEnd());
    }
    FUZZ_CHECK(lines.size() == bytes.count('\n') + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1));

    // Fields never cross a line end and every comma or line end yields at most one.
    const QStringList fields = platform::readFields(text);
    FUZZ_CHECK(fields.size() <= bytes.count(',') + bytes.count('\n') + 1);
    for (const QString& f : fields) {
        FUZZ_CHECK(!f.contains('\n'));
        const double v = platform::leadingNumber(f);
        FUZZ_CHECK(std::isfinite(v));
        const QString plain = platform::plainNumber(v);
        FUZZ_CHECK(!plain.contains('e') && !plain.contains('E') && !plain.contains(' '));
        const double back = platform::leadingNumber(plain);
        FUZZ_CHECK(std::fabs(back - v) <= 1e-14 * std::fabs(v));
    }

    // What the writer puts down the reader takes back, field for field.
    if (!fields.isEmpty()) {
        QStringList written;
        QStringList expected;
        for (const QString& f : fields) {
            written.append(platform::quoted(f));
            expected.append(asWritten(f));
        }
        const QString line = platform::recordLine(written);
        FUZZ_CHECK(line.count('\n') == 1 && line.endsWith(QStringLiteral("\r\n")));
        FUZZ_CHECK(platform::readFields(line) == expected);
    }
    return 0;
}
