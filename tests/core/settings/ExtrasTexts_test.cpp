/*
 * Checks the numbered texts of the extras, which come from a companion .ext file next to the
 * chosen language's .lng file. The description in Settings/lang.ini is matched with the first line
 * of the language files, and the file so found leads to the .ext file of the same name. A text
 * that cannot be had this way falls back to the built-in English one, line by line. The tests set
 * the choice either with chooseLanguage, which writes the catalogue directly, or through
 * language::applyLanguage. The last test holds the shipped files to the built-in texts.
 */
#include "core/settings/ExtrasTexts.h"

#include "core/platform/DataFiles.h"
#include "core/settings/Language.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using extratext::Count;

// An 80-line language file whose first line is its description.
QByteArray languageFile(const QString& description)
{
    QString text = description + "\r\n";
    for (int n = 2; n <= language::LanguageLines; ++n)
        text += QString("line %1\r\n").arg(n);
    return platform::encode(text);
}

// Writes a catalogue of 80 lines in which only the first matters here. The description goes in as
// it stands, so it must hold no double quote; descriptions that do are tested through
// applyLanguage.
void chooseLanguage(const TempDir& dir, const QString& description)
{
    dir.write("Settings/lang.ini", platform::encode('"' + description + "\"\r\n" + QString("\"x\"\r\n").repeated(79)));
}

// An unreadable file gives no bytes, which the line counts in ShippedCompanionFiles then show.
QByteArray shippedFile(const QString& name)
{
    QFile f(sourcePath("data/languages/" + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ExtrasTexts, BuiltInEnglishWithoutFiles)
{
    TempDir dir;
    EXPECT_EQ(extratext::extraText(extratext::ExtrasCaption), "Extras");
    EXPECT_EQ(extratext::extraText(extratext::VerdictChecking), "Still checking...");
    // The reason follows the text, so its last blank stays.
    EXPECT_EQ(extratext::extraText(extratext::ImportRefused), "This puzzle cannot be loaded: ");
    EXPECT_EQ(extratext::extraText(extratext::optionText(options::Extra::Hints)), "Hints (F8), 30 seconds each");
    // Texts are numbered from 1 to Count, so 0 and Count + 1 are the nearest numbers outside. They
    // give an empty text, not an English one.
    for (int bad : {0, -1, Count + 1, 999})
        EXPECT_TRUE(extratext::extraText(bad).isEmpty()) << bad;
    const QStringList all = extratext::extraTexts();
    ASSERT_EQ(all.size(), Count);
    for (int n = 1; n <= Count; ++n)
        EXPECT_EQ(all[n - 1], extratext::builtinExtraText(n)) << n;
}

TEST(ExtrasTexts, TheCurrentLanguagesCompanionFile)
{
    TempDir dir;
    dir.write("languages/Alpha.lng", languageFile("Alpha tongue"));
    dir.write("languages/Beta.lng", languageFile("Beta tongue"));
    dir.write("languages/Alpha.ext", "A caption\r\nA tip\r\n");
    // Line 3 empty and line 5 blank: English for them; lines beyond the texts are ignored.
    QByteArray beta = "B caption\r\nB tip\r\n\r\nB undo\r\n   \r\n";
    for (int n = 6; n <= Count + 3; ++n)
        beta += "B " + QByteArray::number(n) + "\r\n";
    // The name differs from Beta.lng in case, so the companion must be found whatever the case of
    // its letters.
    dir.write("languages/beta.EXT", beta);

    chooseLanguage(dir, "Beta tongue");
    EXPECT_EQ(platform::resolve(extratext::currentExtrasFile()), platform::resolve("languages\\beta.ext"));
    const QStringList texts = extratext::extraTexts();
    ASSERT_EQ(texts.size(), Count);
    EXPECT_EQ(texts[0], "B caption");
    EXPECT_EQ(texts[2], extratext::builtinExtraText(3));
    EXPECT_EQ(texts[3], "B undo");
    EXPECT_EQ(texts[4], extratext::builtinExtraText(5));
    EXPECT_EQ(texts[Count - 1], "B " + QString::number(Count));

    // A short file: the texts it lacks are English.
    chooseLanguage(dir, "Alpha tongue");
    // Alpha.ext has two lines: text 2 is still its own, and text 3 is the first to fall back.
    EXPECT_EQ(extratext::extraText(2), "A tip");
    EXPECT_EQ(extratext::extraText(3), extratext::builtinExtraText(3));
}

TEST(ExtrasTexts, ADescriptionWithACommaOrAQuoteStillMatches)
{
    // A comma can separate fields and a double quote can close one, so these descriptions may not
    // come back from the catalogue letter for letter. The language must be found all the same.
    for (const char* description : {"Tongue, spoken", "The \"tongue\""}) {
        TempDir dir;
        dir.write("languages/Comma.lng", languageFile(description));
        dir.write("languages/Comma.ext", "C caption\r\n");
        dir.mkdir("Settings");
        ASSERT_TRUE(language::applyLanguage("languages\\Comma.lng")) << description;
        EXPECT_EQ(extratext::extraText(1), "C caption") << description;
    }
}

TEST(ExtrasTexts, EnglishWhenNothingMatches)
{
    struct Case {
        const char* what;
        const char* description; // of the catalogue; null: no catalogue
        bool extFile;
    };
    // Each case breaks another link: no language matches the description, the match has no .ext
    // file, or there is no catalogue. The caption in Delta.ext must not appear even when that file
    // exists.
    const Case cases[] = {
        {"no language carries the description", "Gamma tongue", true},
        {"the language has no companion file", "Delta tongue", false},
        {"no catalogue: the built-in description", nullptr, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("languages/Delta.lng", languageFile("Delta tongue"));
        if (c.extFile)
            dir.write("languages/Delta.ext", "D caption\r\n");
        if (c.description)
            chooseLanguage(dir, c.description);
        EXPECT_EQ(extratext::extraText(1), "Extras") << c.what;
    }
}

TEST(ExtrasTexts, ShippedCompanionFiles)
{
    const QByteArray english = shippedFile("English.ext");
    const QStringList englishLines = platform::splitLines(platform::decode(english));
    ASSERT_EQ(englishLines.size(), Count);
    // The shipped English file repeats the built-in texts, so a change to one has to be made in
    // the other too.
    for (int n = 1; n <= Count; ++n)
        EXPECT_EQ(englishLines[n - 1], extratext::builtinExtraText(n)) << n;

    const QByteArray russian = shippedFile("Russian.ext");
    const QStringList russianLines = platform::splitLines(platform::decode(russian));
    ASSERT_EQ(russianLines.size(), Count);
    // A character the code page lacks would be lost in encoding and the bytes would differ. So
    // would a line that does not end in CR LF.
    EXPECT_EQ(platform::encode(russianLines.join("\r\n") + "\r\n"), russian); // all within the code page
    for (int n = 1; n <= Count; ++n) {
        // A blank line would silently show the English text, and a line equal to the English one
        // would be left untranslated.
        EXPECT_FALSE(russianLines[n - 1].trimmed().isEmpty()) << n;
        EXPECT_NE(russianLines[n - 1], englishLines[n - 1]) << n;
    }
    // Texts that something follows end in a blank in both languages.
    for (int n : {int(extratext::ImportRefused), int(extratext::ImportUnreadable), int(extratext::SolvedIn),
                  int(extratext::GeneratedNote), int(extratext::GradeLine), int(extratext::GeneratedKept),
                  int(extratext::ImportWarnings)})
        EXPECT_TRUE(russianLines[n - 1].endsWith(' ')) << n;

    // With the shipped languages, choosing Russian makes these texts Russian.
    TempDir dir;
    for (const char* name : {"English.lng", "Russian.lng", "English.ext", "Russian.ext"})
        dir.write(QString("languages/") + name, shippedFile(name));
    dir.mkdir("Settings");
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));
    EXPECT_EQ(extratext::extraText(extratext::ExtrasCaption), QString::fromUtf8("Дополнения"));
    // Switching back shows that the texts follow the current choice and that the Russian ones do
    // not linger.
    ASSERT_TRUE(language::applyLanguage("languages\\English.lng"));
    EXPECT_EQ(extratext::extraText(extratext::ExtrasCaption), "Extras");
}

} // namespace
