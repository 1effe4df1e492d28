/*
 * Looks up the program's texts by number and installs a language by rewriting the catalogue they
 * come from. Lookups read the catalogue afresh each time, so a newly applied language shows at the
 * next call. If the catalogue cannot be read or is too short, built-in English answers instead.
 * Language files are plain lines; applying one quotes each line, and the lookup takes the quotes
 * off again by reading a field.
 */
#include "core/settings/Language.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

namespace language {

namespace {
// The position is the slot: the description first, then texts 1 to 67 at their own numbers.
// Inserting a string would shift all texts after it.
const char* const Builtin[68] = {
    "Default language settings",          // 999
    "Gridelle Editor",                    // 1
    "Input content",
    "Error",
    "Data may includ only 2 symbols",
    "Maximym data content = 35",
    "Editor",
    "Autor info",
    "Input info about crosswords autor",
    "Error reading data base",
    "Saving error",                       // 10
    "Input number of crossword",
    "Opening crossword",
    "Opening error",
    "Input bad crossword number. Max number = ",
    "Error data base reeding",
    "Error data base reeding",
    "Input you name",
    "Recordsmens",
    "Names",
    "Scores",                             // 20
    "Time",
    "Anonim",
    "Optinos",
    "Skin Browser",
    "Languages",
    "Gridelle",
    "Help",
    "Gridelle",
    "Program alrady run!",
    "General options",                    // 30
    "Animate icon",
    "To permit some starts",
    "Show tips of the day",
    "Tip of the day",
    "Are you sure?",
    "Creating new crossword",
    "Are you sure?",
    "Saving crossword",
    "Show tool tips",
    "New game",                           // 40
    "New game #",
    "Start Editor",
    "Start options",
    "Start help",
    "Exit game",
    "Open crossword",
    "Save crossword",
    "Open game window",
    "New crossword",
    "Skin Browser",                       // 50
    "Language browser",
    "General settings",
    "Credits",
    "Autor",
    "Designer",
    "Artist",
    "Programer",
    "Program editor",
    "Producer",
    "Director",                           // 60
    "Sponsor",
    "At creation of this program any",
    "animal has not suffered",
    "\xC2\xA9 2026 The Gridelle team. Made with care, for puzzle lovers.", // 64
    "Localizers:",
    "Select Item",
    "Don't Show Splash Screen",           // 67
};

// Maps a text number to its line in the catalogue, which is also its index in Builtin: the
// description number gives 0, 67 gives 67, and 68 or 0 gives -1.
int slot(int number)
{
    if (number == DescriptionNumber)
        return 0;
    if (number >= 1 && number <= 67)
        return number;
    return -1;
}
} // namespace

QString builtinText(int number)
{
    const int s = slot(number);
    return s < 0 ? QString() : QString::fromUtf8(Builtin[s]);
}

QString langText(int number)
{
    QByteArray bytes;
    if (!platform::readFile(CatalogueFile, &bytes))
        return builtinText(number);
    // Entry k is line k: a hand-edited line with more than one field
    // (an unquoted comma, a stray quote) keeps the entries after it in place.
    const QStringList lines = platform::splitLines(platform::decode(bytes));
    // A short catalogue is dropped entirely, even for lines it does have, so that two languages
    // are not mixed.
    if (lines.size() < CatalogueEntries)
        return builtinText(number); // all or nothing
    const int s = slot(number);
    if (s < 0)
        return QString();
    // Reads the first field of this one line, which removes the quotes applyLanguage added. An
    // empty line leaves the entry empty.
    platform::FieldReader reader(lines[s]);
    QString entry;
    reader.next(&entry);
    return entry;
}

QStringList languageLines(const QString& file)
{
    QByteArray bytes;
    if (!platform::readFile(file, &bytes))
        return {};
    QStringList lines = platform::splitLines(platform::decode(bytes));
    // Lines past the expected number are cut off, so a caller that has ruled out a shorter list
    // holds exactly LanguageLines.
    if (lines.size() > LanguageLines)
        lines.erase(lines.begin() + LanguageLines, lines.end());
    return lines;
}

// Gives the first field only, whereas languageLines keeps the whole line: an unquoted first line
// "German, new" gives "German" here.
QString languageDescription(const QString& file)
{
    QByteArray bytes;
    if (!platform::readFile(file, &bytes))
        return {};
    platform::FieldReader reader(platform::decode(bytes));
    QString first;
    reader.next(&first);
    return first;
}

bool applyLanguage(const QString& file)
{
    const QStringList lines = languageLines(file);
    // Checked before anything is written, so a short or unreadable file leaves the current
    // catalogue in place.
    if (lines.size() < LanguageLines)
        return false;
    QString text;
    // Quoting the whole line keeps a text with a comma, such as "Stop, please", in one field when
    // langText reads it back.
    for (const QString& line : lines)
        text += platform::quoted(line) + QStringLiteral("\r\n");
    return platform::rewriteFile(CatalogueFileSmallS, platform::encode(text));
}

} // namespace language
