/*
 * Supplies the texts of the extras, in the current language where a companion file exists and in
 * built-in English elsewhere. The current language is not stored anywhere as a file name; it is
 * found by comparing the catalogue's description with each language file. extraTexts then lays the
 * companion's lines over the English list, one by one. Each call for a text repeats that search
 * and reading, so a window needing many should take the whole list once.
 */
#include "core/settings/ExtrasTexts.h"

#include "core/platform/DataFiles.h"
#include "core/settings/Language.h"

namespace extratext {

namespace {
// Entry n - 1 is text n of the Number enum, so a new text needs its place in both, in the same
// order. A missing string at the end would leave a null pointer here, and the compiler would not
// object.
const char* const Builtin[Count] = {
    "Extras",
    "Extras: drag painting, undo, hints and more",
    "Drag painting: paint a row or column in one drag",
    "Undo and redo (Ctrl+Z, Ctrl+Y)",
    "Grey out the clues of finished lines",
    "Hints (F8), 30 seconds each",
    "Draw the picture in the editor",
    "Solver verdict in the editor",
    "Import puzzle files in the editor (F8)",
    "Hint",
    "Nothing left to hint: every cell the clues settle is already right.",
    "One picture, found by line logic",
    "One picture, but it needs guessing",
    "More than one picture fits",
    "No picture fits these clues",
    "Not checked yet: a line is too long",
    "Not checked yet: the totals differ",
    "Still checking...",
    "Not checked yet: no clues",
    "Not checked: too hard to settle in time",
    "Import a puzzle",
    "Puzzle files (*.non *.xml *.txt);;All files (*)",
    "This puzzle cannot be loaded: ",
    "This file cannot be read: ",
    "Import",
    "Keep an unfinished game for the next start",
    "Remember solved crosswords; New Game skips them",
    "Play from the keyboard (arrows, Space, Return)",
    "Generated crosswords (F9): new pictures on demand",
    "Solved in ",
    "Not solved yet",
    "The crossword of the kept game is no longer in the database, so the kept game was dropped.",
    "Kept game",
    "Size (5x5 to 35x35) and grade (1 easy to 5 hard) of the new crossword, for example 15x15 3:",
    "Generated crossword",
    "Type a size from 5x5 to 35x35 and a grade from 1 to 5, for example 15x15 3.",
    "No crossword of this size and grade was found. Try another grade.",
    "Generating...",
    "Generated, grade ",
    "grade ",
    "The crossword is kept in the database as number ",
    "Loaded with warnings: ",
};

const QString LanguageFolder = QStringLiteral("languages");

QStringList builtinTexts()
{
    QStringList texts;
    for (const char* t : Builtin)
        texts.append(QString::fromLatin1(t));
    return texts;
}
} // namespace

QString builtinExtraText(int number)
{
    return number >= 1 && number <= Count ? QString::fromLatin1(Builtin[number - 1]) : QString();
}

// Walks the language files in the order listFiles gives and takes the first match. The companion
// need not exist; extraTexts finds that out when it reads it.
QString currentExtrasFile()
{
    const QString description = language::langText(language::DescriptionNumber);
    for (const QString& name : platform::listFiles(LanguageFolder, QStringLiteral("*.lng"))) {
        const QString file = LanguageFolder + '\\' + name;
        // Applying a language keeps its whole first line, quoted (a double
        // quote in it turned single); the language list shows its first field.
        QString stored = language::languageLines(file).value(0);
        // The same change is made to the file's line as the stored description went through;
        // without it a first line containing a double quote would not match.
        stored.replace('"', '\'');
        // Cuts the four characters of ".lng", so "languages\German.lng" gives
        // "languages\German.ext".
        if (description == stored || description == language::languageDescription(file))
            return file.left(file.size() - 4) + QStringLiteral(".ext");
    }
    return {};
}

QStringList extraTexts()
{
    QStringList texts = builtinTexts();
    const QString file = currentExtrasFile();
    QByteArray bytes;
    if (file.isEmpty() || !platform::readFile(file, &bytes))
        return texts;
    const QStringList lines = platform::splitLines(platform::decode(bytes));
    // Stops at the shorter of the two lists: a short companion leaves the remaining English texts,
    // and lines past Count are ignored.
    for (int i = 0; i < Count && i < lines.size(); ++i) {
        // An empty line would leave a check box or a message without words.
        if (!lines[i].trimmed().isEmpty())
            texts[i] = lines[i];
    }
    return texts;
}

// The check must come first, because at() requires a valid index. The list has Count entries
// whatever the companion file holds.
QString extraText(int number)
{
    if (number < 1 || number > Count)
        return {};
    return extraTexts().at(number - 1);
}

} // namespace extratext
