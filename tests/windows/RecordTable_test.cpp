/*
 * Checks the record table in layers: the score worked out from seconds and cells, the place that
 * score earns, the insertion at that place, and finally AddRecord, where these meet the name
 * prompt and the file on disk. placeFor counts from 0 and gives -1 for no place, so a remark such
 * as "place 1" beside a score means index 0. The AddRecord tests work in a temporary folder and
 * queue the player's answer before the call.
 */
#include "windows/GameFixtures.h"
#include "windows/RecordTable.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Builds a table whose names are "1", "2" and so on and whose times start at 10, so a record can
// be recognised after it has moved. The index goes straight into the table, so the list must not
// be longer than the table; places beyond the list keep no score.
subs::RecordTable tableOf(const QList<double>& scores)
{
    subs::RecordTable t;
    for (int k = 0; k < scores.size(); ++k)
        t[k] = {QString::number(k + 1), scores[k], 10.0 + k};
    return t;
}

} // namespace

TEST(Score, BandsRateAndCut)
{
    // The raw score is multiplier * cells / time, with the multiplier taken from the number of
    // cells: 625 cells in 1400 s give 2100 * 625 / 1400 = 937.5. The fraction is dropped in the
    // larger scores, while 3.333 keeps one decimal and .57 keeps two.
    struct Case { double time; double cells; double score; } cases[] = {
        {120, 100, 833},      // 833.33
        {30, 25, 750},
        {600, 400, 1000},     // raw 1000 keeps its magnitude
        {1800, 1225, 2041},   // raw 2041.67
        {100, 1225, 36750},
        {2000, 750, 900},     // 750 cells: 2400
        {1400, 625, 937},     // 625 cells: 2100, raw 937.5
        {1400, 624, 802},     // 624 cells: 1800, raw 802.28
        {2700, 10, 3.3},      // raw 3.333
        {1000, 25, 22},       // raw 22.5: cut, not rounded
        {30000, 19, .57},
        {0, 3, 2700},         // 0 seconds counts as 1
        {1, 3, 2700},
    };
    // 3.3 and .57 have no exact binary form, so the comparison allows the last few bits to differ.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(subs::score(c.time, c.cells), c.score) << c.time << " s, " << c.cells << " cells";

    // Pairs such as 99 and 100 or 624 and 625 hold both sides of a band's edge, so an edge moved
    // by one cell fails here.
    struct Band { double cells; double multiplier; } bands[] = {
        {1, 900}, {99, 900}, {100, 1000}, {224, 1000}, {225, 1100}, {300, 1200}, {400, 1500},
        {500, 1800}, {624, 1800}, {625, 2100}, {749, 2100}, {750, 2400}, {899, 2400},
        {900, 2700}, {1049, 2700}, {1050, 3000}, {1225, 3000},
    };
    for (const Band& b : bands)
        EXPECT_EQ(subs::multiplier(b.cells), b.multiplier) << b.cells;
}

TEST(RecordTable, PlaceGoesBelowEqualScores)
{
    const subs::RecordTable t = tableOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    // A tie goes below its equal: 700 gets index 3, under the 700 at index 2, while 701 gets index
    // 2 itself. 50 only equals the last record and gets no place.
    struct Case { double score; int place; } cases[] = {
        {1000, 0}, {850, 1}, {700, 3}, {701, 2}, {60, 9}, {50, -1}, {10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(subs::placeFor(t, c.score), c.place) << c.score;
    // Absent scores compare as 0: anything positive takes place 1.
    EXPECT_EQ(subs::placeFor(subs::RecordTable{}, .5), 0);
    // A score of 0 does not beat an absent one, which also counts as 0.
    EXPECT_EQ(subs::placeFor(subs::RecordTable{}, 0), -1);

    // A table edited out of order: the new record goes in once, above the
    // run of lower scores at the bottom, and no record is lost or doubled.
    const subs::RecordTable unordered = tableOf({10, 50});
    // From the bottom, the eight absent scores are below 30 and the 50 at index 1 is not, so the
    // place is index 2. A search from the top would have stopped at the 10.
    EXPECT_EQ(subs::placeFor(unordered, 30), 2);

    // Works on a copy, because the untouched table is the reference for the moved names below.
    subs::RecordTable moved = t;
    subs::insertAt(moved, 3, {"new", 700, 1});
    EXPECT_EQ(moved[2].name, "3");
    EXPECT_EQ(moved[3].name, "new");
    for (int k = 4; k < 10; ++k)
        EXPECT_EQ(moved[k].name, t[k - 1].name); // places 4..9 move down, place 10 leaves
}

TEST(RecordTable, AddRecordPromptsAndRewritesTheFile)
{
    TempDir dir;
    dir.write("Settings/gd.rec", recordFile({900, 800, 700, 600, 500, 400, 300, 200, 100, 50}));
    ScriptedDialogs dialogs;
    dialogs.type("Ann, \"the\" 2nd");

    // The returned 1 is not the place's index: the test without a Settings folder expects 1 too,
    // although an empty table gives index 0.
    EXPECT_EQ(subs::AddRecord(120, 100), 1); // 833

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().kind, Shown::Prompt);
    EXPECT_EQ(dialogs.last().text, QString::fromUtf8("Запиши свое имя. Пусть потомки тебя помнят!"));
    EXPECT_EQ(dialogs.last().title, "");
    EXPECT_EQ(dialogs.last().answer, "");
    EXPECT_EQ(dir.read("Settings/gd.rec"),
              "\"p1\",900,100\r\n"
              "\"Ann, 'the' 2nd\",833,120\r\n"
              "\"p2\",800,101\r\n\"p3\",700,102\r\n\"p4\",600,103\r\n\"p5\",500,104\r\n"
              "\"p6\",400,105\r\n\"p7\",300,106\r\n\"p8\",200,107\r\n\"p9\",100,108\r\n");
    const subs::RecordTable back = subs::readRecords();
    EXPECT_EQ(back[1].name, "Ann, 'the' 2nd"); // the comma is kept
    EXPECT_EQ(back[1].score, 833);
}

TEST(RecordTable, NoPlaceNoPromptButTheFileIsRewrittenInItsForm)
{
    TempDir dir;
    // Edited by hand: blanks around the fields, an unquoted name, an old cut score.
    QByteArray text = "  \"a b\" , 204 ,  7\r\nplain,999,8\r\n";
    for (int k = 0; k < 8; ++k)
        text += "\"x\",833,9\r\n";
    dir.write("Settings/gd.rec", text);
    ScriptedDialogs dialogs;

    subs::AddRecord(120, 100); // 833 ties place 10

    EXPECT_TRUE(dialogs.shown.isEmpty());
    QByteArray expected = "\"a b\",204,7\r\n\"plain\",999,8\r\n";
    for (int k = 0; k < 8; ++k)
        expected += "\"x\",833,9\r\n";
    EXPECT_EQ(dir.read("Settings/gd.rec"), expected);
}

TEST(RecordTable, MissingOrShortTablesReadAsEmptyPlaces)
{
    // A null content means that no file is made, unlike the empty string, which makes an empty
    // one. The count 3 turns on the checks of the old lines further down.
    struct Case { const char* content; int present; } cases[] = {
        {nullptr, 0},                                      // no file
        {"", 0},                                           // empty file
        {"\"one\",500,60\r\n\"two\",400,70\r\n\"three\",", 3}, // cut in the middle
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.mkdir("Settings");
        if (c.content)
            dir.write("Settings/gd.rec", c.content);
        ScriptedDialogs dialogs;
        dialogs.clickCancel();

        subs::AddRecord(30, 25); // 750: place 1

        ASSERT_EQ(dialogs.shown.size(), 1);
        const subs::RecordTable t = subs::readRecords();
        EXPECT_EQ(t[0].name, "");   // cancelled: the empty name
        EXPECT_EQ(t[0].score, 750);
        EXPECT_EQ(t[0].time, 30);
        const QList<QByteArray> lines = dir.read("Settings/gd.rec").split('\n');
        EXPECT_EQ(lines.size(), 11); // ten lines ended by CR LF
        EXPECT_EQ(lines[0], "\"\",750,30\r");
        if (c.present == 3) {
            EXPECT_EQ(lines[1], "\"one\",500,60\r");
            // The cut record was third and is now fourth; its name survives, with both numbers
            // left empty.
            EXPECT_EQ(lines[3], "\"three\",,\r");
        }
        EXPECT_EQ(lines[9], "\"\",,\r");
        EXPECT_FALSE(t[9].score.has_value());
    }
}

TEST(RecordTable, NoSettingsFolderNothingIsWritten)
{
    TempDir dir;
    ScriptedDialogs dialogs;
    // The result is 1 even though nothing reaches the disk, so it does not tell whether the table
    // was saved.
    EXPECT_EQ(subs::AddRecord(30, 25), 1);
    EXPECT_FALSE(dir.exists("Settings"));
    EXPECT_FALSE(dir.exists("gd.rec"));
}
