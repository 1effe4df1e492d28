/*
 * Checks how a random draw becomes a tip number and which message box, if any, follows. The two
 * display tests write a quoted-line catalogue into a temporary folder, fix the draw, call showTip
 * and read what the scripted dialogs recorded. The recorder and the draw must be in place before
 * that call.
 */
#include "core/platform/DataFiles.h"
#include "core/platform/Random.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "windows/TipWindow.h"

#include <gtest/gtest.h>

namespace {

// A catalogue of the texts, then the tips; line 35 is text 34, the title.
// Code page 1251, as the options window writes it.
QByteArray catalogue(const QStringList& tips, int lines = 68)
{
    QString text;
    for (int line = 1; line <= lines; ++line)
        text += line == 35 ? QStringLiteral("\"Совет дня\"\r\n") : QString("\"text %1\"\r\n").arg(line - 1);
    for (const QString& tip : tips)
        text += '"' + tip + QStringLiteral("\"\r\n");
    return platform::encode(text);
}

} // namespace

TEST(Tips, DrawRoundsHalvesToEven)
{
    // A draw is scaled by 12, so 1.5 and 2.5 both give 2 while 3.5 gives 4.
    struct Case { double r; int n; } cases[] = {
        {0, 0}, {0.5 / 12, 0}, {0.51 / 12, 1}, {1.5 / 12, 2}, {2.5 / 12, 2}, {3.5 / 12, 4},
        {11.49 / 12, 11}, {11.5 / 12, 12}, {0.99999, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tipoftheday::tipNumber(c.r), c.n) << c.r;
}

TEST(Tips, ACatalogueEndingAfterTipFive)
{
    TempDir dir;
    dir.write("Settings/lang.ini", catalogue({"one", "two", "three, with commas, and blanks", "", "five"}));
    // Unlisted entries are null and mean no message; the empty string at 4 still expects a box,
    // with blank text.
    const char* expected[13] = {nullptr, "one", "two", "three, with commas, and blanks", "", "five"};
    for (int n = 0; n <= 12; ++n) {
        ScriptedDialogs dialogs;
        // n / 12.0 scales back to n, so each pass draws tip n.
        platform::setRandomSequence({n / 12.0});
        tipoftheday::showTip();
        if (expected[n]) {
            ASSERT_EQ(dialogs.shown.size(), 1) << n;
            EXPECT_EQ(dialogs.last().text, expected[n]);
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Совет дня"));
            EXPECT_EQ(dialogs.last().buttons, ui::Buttons::Ok);
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty()) << n;
        }
    }
    platform::setRandomSequence({});
}

TEST(Tips, NoCatalogueOrAShortOneShowsNothing)
{
    // -1 writes no file; 40 has the title but stops short of the tips; 68 ends just before tip 1,
    // the one drawn.
    for (int lines : {-1, 40, 68}) {
        TempDir dir;
        if (lines >= 0)
            dir.write("Settings/lang.ini", catalogue({}, lines));
        ScriptedDialogs dialogs;
        platform::setRandomSequence({1.0 / 12});
        tipoftheday::showTip();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << lines;
    }
    platform::setRandomSequence({});
}
