/*
 * Stores five one-digit settings as text lines and reads them back by position. Keys, Labels and
 * the values array share one index, so their orders must match. The labels are written but never
 * compared on reading.
 */
#include "core/settings/Options.h"

#include "core/platform/DataFiles.h"

namespace options {

namespace {
// In file order.
const QString* const Keys[5] = {&key::AnimatedIcon, &key::ManyStarts, &key::Tips,
                                &key::ToolTips, &key::NoSplash};
const char* const Labels[5] = {"Animated icon = ", "To permit some starts = ",
                               "Tips of the day = ", "Tool tips = ", "Don't Show Splash = "};
} // namespace

OptionValue readOption(const QString& key)
{
    QByteArray bytes;
    if (!platform::readFile(OptionsFile, &bytes))
        return {};
    const QStringList lines = platform::splitLines(platform::decode(bytes));
    if (lines.size() < 5)
        return {};
    for (int i = 0; i < 5; ++i) {
        if (key == *Keys[i]) {
            const QString& line = lines[i];
            // Only the last character carries the value.
            const QChar last = line.isEmpty() ? QChar() : line.back();
            // An empty line, or one whose last character is no digit, gives 0 but still counts as
            // present.
            return {last >= '0' && last <= '9' ? last.unicode() - '0' : 0, true};
        }
    }
    return {};
}

// Values must be 0 to 9 to survive a round trip: 12 is written whole, but readOption gets 2.
QString optionsText(const std::array<int, 5>& values)
{
    QString text;
    for (int i = 0; i < 5; ++i)
        text += QLatin1String(Labels[i]) + ' ' + QString::number(values[i]) + QStringLiteral("\r\n");
    return text;
}

bool writeOptions(const std::array<int, 5>& values)
{
    return platform::rewriteFile(OptionsFile, platform::encode(optionsText(values)));
}

} // namespace options
