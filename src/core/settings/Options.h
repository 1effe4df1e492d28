#pragma once
// The five general options in "settings\gd10.ini".
#include <QString>
#include <array>

namespace options {

inline const QString OptionsFile = QStringLiteral("settings\\gd10.ini");

// The keys, exactly as readOption takes them.
namespace key {
inline const QString AnimatedIcon = QStringLiteral("aicon");
inline const QString ManyStarts = QStringLiteral("mstarts");
inline const QString Tips = QStringLiteral("tips");
inline const QString ToolTips = QStringLiteral("ttt");
inline const QString NoSplash = QStringLiteral("splash");
} // namespace key

// An option's digit, or the absent value, which compares equal to 0 and
// unequal to 1.
struct OptionValue {
    int value = 0;
    bool present = false;
    bool operator==(int v) const { return value == v; }
};

// "aicon", "mstarts", "tips", "ttt" or "splash" (exactly so); anything else,
// a missing file or one of fewer than five lines gives the absent value.
// Read anew on every call.
OptionValue readOption(const QString& key);

// The five lines in file order: aicon, mstarts, tips, ttt, splash.
QString optionsText(const std::array<int, 5>& values);
bool writeOptions(const std::array<int, 5>& values);

} // namespace options
