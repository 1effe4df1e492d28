#include "core/settings/Language.h"

#include "core/platform/DataFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const char* const Catalogue = "Settings/lang.ini";

// The 80 lines of a language: line 1 the description, line n + 1 text n for
// 1..64, lines 66..68 texts 65..67, lines 69..80 the tips.
QStringList languageLines(const QString& tag)
{
    // The description takes index 0, so lines[n] is text n and no offset is needed when a test
    // changes one. With 67 texts and 12 tips that makes 1 + 67 + 12 = 80.
    QStringList lines{tag + " description"};
    for (int n = 1; n <= 67; ++n)
        lines << tag + QString(" text %1").arg(n);
    for (int t = 1; t <= 12; ++t)
        lines << tag + QString(" tip %1").arg(t);
    return lines;
}

// Puts each line in quotes as it is, without escaping, so a quote inside a line would end its text
// early. A smaller count cuts the file short after that many lines.
QByteArray catalogue(const QStringList& lines, int count = 80)
{
    QString text;
    for (int i = 0; i < count && i < lines.size(); ++i)
        text += '"' + lines[i] + "\"\r\n";
    return platform::encode(text);
}

QString catalogueText(int number)
{
    return number == 999 ? QStringLiteral("en description") : QString("en text %1").arg(number);
}

TEST(Language, BuiltInTextsWithoutCatalogue)
{
    TempDir dir;
    struct Case { int number; const char* text; };
    // The texts must match letter for letter, spelling included. Numbers outside 1..67, apart from
    // 999, give an empty text.
    const Case cases[] = {
        {1, "Gridelle Editor"}, {6, "Editor"}, {14, "Input bad crossword number. Max number = "},
        {15, "Error data base reeding"}, {16, "Error data base reeding"}, {22, "Anonim"},
        {23, "Optinos"}, {26, "Gridelle"}, {28, "Gridelle"}, {29, "Program alrady run!"},
        {35, "Are you sure?"}, {37, "Are you sure?"}, {50, "Skin Browser"}, {63, "animal has not suffered"},
        {65, "Localizers:"}, {66, "Select Item"}, {67, "Don't Show Splash Screen"},
        {999, "Default language settings"},
        {0, ""}, {68, ""}, {100, ""}, {1000, ""}, {-1, ""}, {998, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(language::langText(c.number), QString::fromLatin1(c.text)) << c.number;
    // Text 64 is left out of the table and only has to be there; the loop below still compares it
    // with builtinText.
    EXPECT_FALSE(language::langText(64).isEmpty());
    for (int n = 1; n <= 67; ++n)
        EXPECT_EQ(language::langText(n), language::builtinText(n)) << n;
}

TEST(Language, EveryNumberFromItsLine)
{
    TempDir dir;
    dir.write(Catalogue, catalogue(languageLines("en")));
    for (int n = 1; n <= 67; ++n)
        EXPECT_EQ(language::langText(n), catalogueText(n)) << n;
    EXPECT_EQ(language::langText(999), "en description");
    for (int n : {0, 68, 100, 1000, -5})
        EXPECT_EQ(language::langText(n), "") << n;
}

TEST(Language, ShortCatalogueFallsBackWhole)
{
    // 67 lines are the description and 66 texts, one short of the 68 needed. Text 1 is in that
    // file, but the built-in one is given all the same: the two sources are never mixed.
    for (int count : {0, 1, 67}) {
        TempDir dir;
        dir.write(Catalogue, catalogue(languageLines("en"), count));
        EXPECT_EQ(language::langText(1), "Gridelle Editor") << count;
        EXPECT_EQ(language::langText(999), "Default language settings") << count;
        EXPECT_EQ(language::langText(68), "") << count;
    }
    TempDir dir;
    dir.write(Catalogue, catalogue(languageLines("en"), 68)); // texts only, no tips: enough
    EXPECT_EQ(language::langText(67), "en text 67");
}

TEST(Language, LineContentIsTakenWhole)
{
    TempDir dir;
    QStringList lines = languageLines("en");
    lines[2] = "Input, with  commas , and blanks ";   // text 2
    // An empty text is a valid one and is not replaced by the built-in text 26, "Gridelle".
    lines[26] = "";                                     // text 26, line 27: the empty text
    dir.write(Catalogue, catalogue(lines));
    EXPECT_EQ(language::langText(2), "Input, with  commas , and blanks ");
    EXPECT_EQ(language::langText(26), "");
    EXPECT_EQ(language::langText(3), "en text 3");
    EXPECT_EQ(language::langText(67), "en text 67");
}

TEST(Language, DamagedLineKeepsTheLaterNumbers)
{
    TempDir dir;
    QStringList lines = languageLines("en");
    QByteArray bytes = catalogue(lines);
    // The closing quote belongs to the pattern; without it texts 50 to 59 would be changed as
    // well.
    bytes.replace("\"en text 5\"", "unquoted, with a comma");
    bytes.replace("\"en text 6\"", "\"quote\" inside\", here\"");
    dir.write(Catalogue, bytes);
    EXPECT_EQ(language::langText(5), "unquoted");
    EXPECT_EQ(language::langText(6), "quote");
    EXPECT_EQ(language::langText(7), "en text 7");
    EXPECT_EQ(language::langText(67), "en text 67");
}

TEST(Language, CyrillicCatalogueAndEveryCallReadsAnew)
{
    TempDir dir;
    dir.write(Catalogue, catalogue(languageLines("en")));
    EXPECT_EQ(language::langText(6), "en text 6");
    QStringList ru = languageLines("en");
    ru[6] = QString::fromUtf8("Редактор");
    ru[0] = QString::fromUtf8("Русский");
    dir.write("Settings/lang.ini", catalogue(ru));
    EXPECT_EQ(language::langText(6), QString::fromUtf8("Редактор"));
    EXPECT_EQ(language::langText(999), QString::fromUtf8("Русский"));
}

TEST(Language, ApplyCopiesEightyLinesQuoted)
{
    TempDir dir;
    dir.mkdir("settings");
    QStringList lines = languageLines("ru");
    lines[0] = QString::fromUtf8("Русский, by the team");
    lines[10] = "He said \"no\"";                  // text 10
    lines << "line 81, never copied";
    QString file;
    for (const QString& l : lines)
        file += l + "\r\n";
    dir.write("languages/Russian.lng", platform::encode(file));

    // The description of an unquoted line stops at the first comma. The path may use backslashes
    // and another case than the file on disk.
    EXPECT_EQ(language::languageDescription("languages\\russian.LNG"), QString::fromUtf8("Русский"));
    EXPECT_EQ(language::languageLines("languages\\Russian.lng").size(), 80);
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));

    const QByteArray written = dir.read("settings/lang.ini");
    EXPECT_EQ(written.count("\r\n"), 80);
    // The Cyrillic letters are one byte each, in Windows-1251. The whole line is copied, with the
    // part after the comma that languageDescription leaves out.
    EXPECT_TRUE(written.startsWith("\"\xD0\xF3\xF1\xF1\xEA\xE8\xE9, by the team\"\r\n\"ru text 1\"\r\n"));
    EXPECT_TRUE(written.endsWith("\"ru tip 12\"\r\n"));
    // Double quotes inside a line become single ones, since the line itself is put in double
    // quotes and would otherwise end at "He said ".
    EXPECT_EQ(language::langText(10), "He said 'no'");
    EXPECT_EQ(language::langText(11), "ru text 11");
    EXPECT_EQ(language::langText(65), "ru text 65");
    EXPECT_EQ(language::langText(999), QString::fromUtf8("Русский, by the team"));
}

TEST(Language, ApplyOfShortFileOrWithoutFolderChangesNothing)
{
    TempDir dir;
    QString file;
    // 79 lines would be plenty for reading, but applying asks for all 80; full.lng gets its last
    // one below.
    for (const QString& l : languageLines("xx").mid(0, 79))
        file += l + "\r\n";
    dir.write("languages/short.lng", file.toLatin1());
    dir.write("languages/full.lng", (file + "last\r\n").toLatin1());
    EXPECT_FALSE(language::applyLanguage("languages\\full.lng")); // no settings folder
    EXPECT_FALSE(dir.exists("settings"));

    dir.write(Catalogue, catalogue(languageLines("en")));
    EXPECT_FALSE(language::applyLanguage("languages\\short.lng"));
    EXPECT_FALSE(language::applyLanguage("languages\\missing.lng"));
    // Both refused files must leave the catalogue as it was, so this is checked before the good
    // file is applied.
    EXPECT_EQ(language::langText(1), "en text 1");
    EXPECT_TRUE(language::applyLanguage("languages\\full.lng"));
    EXPECT_EQ(language::langText(1), "xx text 1");
    EXPECT_FALSE(dir.exists("settings")); // written into the folder that was there
}

} // namespace
