/*
 * Reads and writes the on/off switches of the optional features as "name = value" lines. The Names
 * table ties an Extra's number to its label in the file, and both directions go through it.
 * Nothing is cached: asking for one switch reads and parses the whole file.
 */
#include "core/settings/Extras.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

namespace options {

namespace {
// Indexed by Extra, so the order must follow the enum. A changed label would no longer match lines
// already in a player's file.
const char* const Names[ExtraCount] = {
    "Drag painting", "Undo", "Finished lines", "Hints",
    "Editor drawing", "Solver verdict", "Editor import",
    "Keep the game", "Solved crosswords", "Keyboard play", "Generated crosswords",
};

// "name = value" with any blanks around the '='; the value as written.
bool lineValue(const QString& line, const QString& name, QString* value)
{
    const QString text = line.trimmed();
    if (!text.startsWith(name))
        return false;
    // The '=' must follow the name directly, blanks aside, so "Undo more = 1" does not pass for
    // "Undo".
    const QString rest = text.mid(name.size()).trimmed();
    if (!rest.startsWith('='))
        return false;
    *value = rest.mid(1).trimmed();
    return true;
}
} // namespace

QString extraName(Extra extra)
{
    return QString::fromLatin1(Names[int(extra)]);
}

ExtraSwitches readExtras()
{
    ExtraSwitches on{};
    QByteArray bytes;
    if (!platform::readFile(ExtrasFile, &bytes))
        return on;
    std::array<bool, ExtraCount> seen{};
    platform::FieldReader reader(platform::decode(bytes));
    QString line;
    while (reader.nextLine(&line)) {
        for (int i = 0; i < ExtraCount; ++i) {
            QString value;
            // The first line naming an extra is the one that counts.
            if (!seen[i] && lineValue(line, QLatin1String(Names[i]), &value)) {
                // Marked whatever the value is: after "Undo = 0" a later "Undo = 1" changes
                // nothing.
                seen[i] = true;
                on[i] = value == QLatin1String("1");
                break;
            }
        }
    }
    return on;
}

bool extraOn(Extra extra)
{
    return readExtras()[int(extra)];
}

QString extrasText(const ExtraSwitches& on)
{
    // The general options' line: label, " = ", a blank, the digit.
    QString text;
    // lineValue trims around the value, so the two blanks written here read back without harm.
    for (int i = 0; i < ExtraCount; ++i)
        text += QLatin1String(Names[i]) + QStringLiteral(" =  ") + (on[i] ? '1' : '0')
              + QStringLiteral("\r\n");
    return text;
}

bool writeExtras(const ExtraSwitches& on)
{
    return platform::rewriteFile(ExtrasFile, platform::encode(extrasText(on)));
}

} // namespace options
