/*
 * Drives records::enterSolve from end to end: a record file is laid in a temporary folder, a solve
 * is entered as seconds and cells, and the dialogs shown and the bytes left on disk are compared
 * with what is expected. The scripted dialogs play the player, so an answer is queued before the
 * solve is entered. Two of the tests also load the rewritten file with play::readRecords, which
 * checks that writing and reading agree.
 */
#include "core/play/RecordTable.h"
#include "support/GameFixtures.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "windows/RecordEntry.h"

#include <gtest/gtest.h>

TEST(RecordEntry, APlaceAsksTheNameAndRewritesTheFile)
{
    TempDir dir;
    dir.write("Settings/gd.rec", recordFile({900, 800, 700, 600, 500, 400, 300, 200, 100, 50}));
    ScriptedDialogs dialogs;
    dialogs.type("Ann, \"the\" 2nd");

    // 1000 * 100 / 120 = 833.33 is cut to 833, which fits between 900 and 800.
    records::enterSolve(120, 100); // 833

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().kind, Shown::Prompt);
    EXPECT_EQ(dialogs.last().text, QString::fromUtf8("Запиши свое имя. Пусть потомки тебя помнят!"));
    EXPECT_EQ(dialogs.last().title, "");
    EXPECT_EQ(dialogs.last().answer, "");
    // The double quotes typed in the name come back as apostrophes, since a double quote delimits
    // the field. The old tenth record, with 50, has dropped out.
    EXPECT_EQ(dir.read("Settings/gd.rec"),
              "\"p1\",900,100\r\n"
              "\"Ann, 'the' 2nd\",833,120\r\n"
              "\"p2\",800,101\r\n\"p3\",700,102\r\n\"p4\",600,103\r\n\"p5\",500,104\r\n"
              "\"p6\",400,105\r\n\"p7\",300,106\r\n\"p8\",200,107\r\n\"p9\",100,108\r\n");
    const play::RecordTable back = play::readRecords();
    EXPECT_EQ(back[1].name, "Ann, 'the' 2nd"); // the comma is kept
    EXPECT_EQ(back[1].score, 833);
}

TEST(RecordEntry, NoPlaceNoPromptButTheFileIsRewrittenInItsForm)
{
    TempDir dir;
    // Edited by hand: blanks around the fields, an unquoted name, an old cut score.
    QByteArray text = "  \"a b\" , 204 ,  7\r\nplain,999,8\r\n";
    for (int k = 0; k < 8; ++k)
        text += "\"x\",833,9\r\n";
    dir.write("Settings/gd.rec", text);
    ScriptedDialogs dialogs;

    // The 204 in the first line does not draw the new record: the place is sought from the bottom,
    // and the tie there ends the search at once.
    records::enterSolve(120, 100); // 833 ties place 10

    EXPECT_TRUE(dialogs.shown.isEmpty());
    QByteArray expected = "\"a b\",204,7\r\n\"plain\",999,8\r\n";
    for (int k = 0; k < 8; ++k)
        expected += "\"x\",833,9\r\n";
    EXPECT_EQ(dir.read("Settings/gd.rec"), expected);
}

TEST(RecordEntry, MissingOrShortTablesReadAsEmptyPlaces)
{
    struct Case { const char* content; int present; } cases[] = {
        {nullptr, 0},                                      // no file
        {"", 0},                                           // empty file
        {"\"one\",500,60\r\n\"two\",400,70\r\n\"three\",", 3}, // cut in the middle
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The case without a file still needs the folder, because nothing is written where
        // Settings is absent.
        dir.mkdir("Settings");
        if (c.content)
            dir.write("Settings/gd.rec", c.content);
        ScriptedDialogs dialogs;
        dialogs.clickCancel();

        records::enterSolve(30, 25); // 750: place 1

        ASSERT_EQ(dialogs.shown.size(), 1);
        const play::RecordTable t = play::readRecords();
        EXPECT_EQ(t[0].name, "");   // cancelled: the empty name
        EXPECT_EQ(t[0].score, 750);
        EXPECT_EQ(t[0].time, 30);
        const QList<QByteArray> lines = dir.read("Settings/gd.rec").split('\n');
        // Splitting at LF leaves an empty eleventh piece, and the CR stays at the end of the other
        // ten.
        EXPECT_EQ(lines.size(), 11); // ten lines ended by CR LF
        EXPECT_EQ(lines[0], "\"\",750,30\r");
        if (c.present == 3) {
            EXPECT_EQ(lines[1], "\"one\",500,60\r");
            EXPECT_EQ(lines[3], "\"three\",,\r");
        }
        // A place without a record is still written, as an empty name and two empty numbers.
        EXPECT_EQ(lines[9], "\"\",,\r");
        EXPECT_FALSE(t[9].score.has_value());
    }
}

TEST(RecordEntry, NoSettingsFolderNothingIsWritten)
{
    TempDir dir;
    ScriptedDialogs dialogs;
    records::enterSolve(30, 25);
    EXPECT_FALSE(dir.exists("Settings"));
    EXPECT_FALSE(dir.exists("gd.rec"));
}

TEST(RecordEntry, ALineWithoutItsClosingQuoteCostsOnlyItsOwnRecord)
{
    TempDir dir;
    QByteArray text = "\"Ann,900,50\r\n";
    for (int k = 2; k <= 10; ++k)
        text += "\"p" + QByteArray::number(k) + "\"," + QByteArray::number(1000 - 100 * k) + "," +
                QByteArray::number(10 * k) + "\r\n";
    dir.write("Settings/gd.rec", text);
    ScriptedDialogs dialogs;
    dialogs.type("Player00");

    records::enterSolve(2, 1225); // 1225 cells in 2 s: 1837500, place 1

    // Ann's line keeps its text as a name with no score; nine sound lines
    // keep their records, the last of them moved out by the new one.
    QByteArray expected = "\"Player00\",1837500,2\r\n\"Ann,900,50\",,\r\n";
    // Ends at 9 because p10, whose score is 0, was in the tenth line and is pushed out.
    for (int k = 2; k <= 9; ++k)
        expected += "\"p" + QByteArray::number(k) + "\"," + QByteArray::number(1000 - 100 * k) + "," +
                    QByteArray::number(10 * k) + "\r\n";
    EXPECT_EQ(dir.read("Settings/gd.rec"), expected);
}
