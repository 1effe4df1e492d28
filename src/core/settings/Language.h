#pragma once
// The numbered text catalogue: "Settings\lang.ini" when it can be read whole,
// the built-in English texts otherwise.
#include <QString>
#include <QStringList>

namespace language {

inline const QString CatalogueFile = QStringLiteral("Settings\\lang.ini");
// The same file as the options window writes it and the tip reader reads it:
// one file, unless a working directory holds both a "Settings" and a
// "settings" folder.
inline const QString CatalogueFileSmallS = QStringLiteral("settings\\lang.ini");
inline const QString LanguageFolder = QStringLiteral("languages");
inline const QString LanguagePattern = QStringLiteral("*.lng");
constexpr int DescriptionNumber = 999;
constexpr int CatalogueEntries = 68;  // the description and texts 1 to 67
constexpr int LanguageLines = 80;     // lines a language file must have
constexpr int FirstTipLine = 69;      // tips on lines 69 to 80
constexpr int TipCount = 12;

// Text 1 to 67 or 999; the empty string for any other number.
QString langText(int number);
QString builtinText(int number);

// The 80 lines of a language file (the first 80, or fewer when it is short).
QStringList languageLines(const QString& file);
// The first comma-separated field of line 1: the language's description.
QString languageDescription(const QString& file);
// Makes a language file current: its first 80 lines, each quoted, into the
// catalogue. A file of fewer than 80 lines, or a failed write, changes
// nothing and gives false.
bool applyLanguage(const QString& file);

} // namespace language
