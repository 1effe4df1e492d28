/*
 * Checks the sheet of clue texts behind the crossword editor, from one typed entry to the record
 * that is saved. Texts go in through setText(), enter() or setValues(), and the tests read back
 * the text, its number and the value the stored code can hold. The later tests compare the sheet
 * with the line check and with the codec, so a change to either side shows up here as a
 * difference.
 */
#include "core/authoring/ClueSheet.h"
#include "core/crossword/codec.h"

#include <gtest/gtest.h>

using authoring::Entry;

TEST(ClueSheet, EntryRuleRefusesLongTextsFirstThenLargeValues)
{
    // Length is judged before value: "123" is both too long and too large and counts as too long.
    // Blanks count as characters, so " 36" has three and is refused, while two blanks pass.
    struct Case { const char* text; Entry verdict; } cases[] = {
        {"", Entry::Accepted},     {" ", Entry::Accepted},    {"35", Entry::Accepted},  {"0", Entry::Accepted},
        {"-5", Entry::Accepted},   {"ab", Entry::Accepted},   {"3a", Entry::Accepted},  {".5", Entry::Accepted},
        {"36", Entry::TooLarge},   {"99", Entry::TooLarge},   {"+9", Entry::Accepted},  {"123", Entry::TooLong},
        {"1234", Entry::TooLong},  {"100", Entry::TooLong},   {" 36", Entry::TooLong},  {"  ", Entry::Accepted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(authoring::entryRule(c.text), c.verdict) << '"' << c.text << '"';
}

TEST(ClueSheet, AnEntryKeepsTheTextAnEmptyAnswerLeavesAndEmptiesARefusedOne)
{
    struct Case {
        QString before, answer;
        QString typed;  // shown while the rule's message is up
        Entry verdict;
        QString after;
        double value;
    } cases[] = {
        {"", "", "", Entry::Accepted, "", 0},           // Cancel on an empty cell
        {"12", "", "12", Entry::Accepted, "12", 12},    // Cancel or a cleared field keeps the text
        {"12", " ", " ", Entry::Accepted, " ", 0},      // the default answer: one blank
        {"", "123", "123", Entry::TooLong, "", 0},
        {"7", "36", "36", Entry::TooLarge, "", 0},      // the old text does not come back
        {"", "35", "35", Entry::Accepted, "35", 35},
        {"", "-5", "-5", Entry::Accepted, "-5", -5},
        {"", "ab", "ab", Entry::Accepted, "ab", 0},
        {"5", ".5", ".5", Entry::Accepted, ".5", .5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " <- " + c.answer.toStdString());
        authoring::ClueSheet sheet;
        sheet.setText(grid::rowClue(3, 4), c.before);
        // The outcome keeps the text as typed even when the rule refuses it; the sheet itself then
        // holds an empty text and the value 0.
        const authoring::EntryOutcome outcome = sheet.enter(grid::rowClue(3, 4), c.answer);
        EXPECT_EQ(outcome.typed, c.typed);
        EXPECT_EQ(outcome.verdict, c.verdict);
        EXPECT_EQ(sheet.text(grid::rowClue(3, 4)), c.after);
        EXPECT_EQ(sheet.value(grid::rowClue(3, 4)), c.value);
        EXPECT_EQ(sheet.typedNumbers()[grid::rowClue(3, 4)], c.value);
    }
}

TEST(ClueSheet, ClueValuesAreWhatTheCodeKeepsOfTheTypedNumbers)
{
    const QString texts[] = {"", "35", "7x", "+9", "0", ".5", "-5", "36", "99", "ab", "1.", "9e1", "1e1"};
    authoring::ClueSheet sheet;
    std::array<double, grid::ClueCells> typed{};
    for (int i = 0; i < int(std::size(texts)); ++i) {
        sheet.setText(i, texts[i]);
        typed[i] = sheet.value(i);
    }
    // The clues as they come back from the code Save writes.
    const grid::Values stored = codec::decodeAll(codec::cluesToCode(typed));
    for (int i = 0; i < int(std::size(texts)); ++i)
        EXPECT_EQ(sheet.values()[i], stored[i]) << '"' << texts[i].toStdString() << '"';
    // The loop compares two computed results, so these lines pin the numbers themselves: "7x"
    // counts as 7, while ".5", "-5" and "36" come back as 0.
    EXPECT_EQ(sheet.values()[1], 35);
    EXPECT_EQ(sheet.values()[2], 7);
    EXPECT_EQ(sheet.values()[5], 0);
    EXPECT_EQ(sheet.values()[6], 0);
    EXPECT_EQ(sheet.values()[7], 0);
}

TEST(ClueSheet, ValuesFollowTextsAndTheCheckSeesThem)
{
    authoring::ClueSheet sheet;
    sheet.setText(9, "34");
    sheet.setText(359, "20");
    EXPECT_EQ(sheet.value(9), 34);
    // The columns add up to 34 and the rows to 20. The 14 set in cell 358 below brings the rows to
    // 34 as well, and the check then allows the clues.
    EXPECT_TRUE(sheet.check().sumsDiffer);
    EXPECT_EQ(sheet.check().lines[0], authoring::LineLook::Full);
    sheet.setText(358, "14");
    EXPECT_TRUE(sheet.check().allowed());
    EXPECT_EQ(sheet.check().lines[35], authoring::LineLook::Full); // 14 + 1 + 20

    sheet.clear();
    for (int i = 0; i < grid::ClueCells; ++i) {
        ASSERT_TRUE(sheet.text(i).isEmpty()) << i;
        ASSERT_EQ(sheet.value(i), 0) << i;
    }

    // A stored crossword: empty cells for 0, numbers for the rest.
    std::array<int, grid::ClueCells> stored{};
    // The first cell, the last column clue and the last row clue, so a slip at either end of the
    // two halves would show.
    stored[0] = 35;
    stored[349] = 10;
    stored[699] = 7;
    // Cell 5 is 0 in the stored values, so this text has to vanish when they are set.
    sheet.setText(5, "x");
    sheet.setValues(stored);
    EXPECT_EQ(sheet.text(0), "35");
    EXPECT_EQ(sheet.text(349), "10");
    EXPECT_EQ(sheet.text(699), "7");
    EXPECT_EQ(sheet.text(5), "");
    EXPECT_EQ(sheet.value(349), 10);
    // The 35 stands in the first place with nothing after it, and the gap counted behind it makes
    // 36, one more than a line holds.
    EXPECT_EQ(sheet.check().lines[0], authoring::LineLook::TooLong);
}

TEST(ClueSheet, RecordCarriesDateNoteAndTheCodeOfTheValues)
{
    grid::Values values{};
    values[9] = 35;
    values[18] = 10;
    values[699] = 1;
    // The code has one character for each clue cell, at the cell's own index, and a blank stands
    // for 0.
    QString code(grid::ClueCells, ' ');
    code[9] = 'p';
    code[18] = ')';
    code[699] = '1';
    struct Case { QString typed; QString note; } cases[] = {
        {"Ann, from Riga", "Ann, from Riga"},
        {"", "Anonim"},
        {" ", " "}, // a blank is a note
        {"say \"hi\"", "say \"hi\""}, // the database decides what a quote becomes
    };
    for (const Case& c : cases) {
        const database::CrosswordRecord r = authoring::buildRecord(values, "03-05-2003", c.typed, "Anonim");
        EXPECT_EQ(r.date, "03-05-2003");
        EXPECT_EQ(r.note, c.note);
        EXPECT_EQ(r.code, code);
    }
    // Numbers without a character in the code still take their one place.
    authoring::ClueSheet sheet;
    // Has to come before the three texts below, because it fills the whole sheet and would empty
    // them again.
    sheet.setValues(values);
    sheet.setText(0, ".5");
    sheet.setText(1, "-2");
    sheet.setText(2, "36");
    const QString odd = authoring::buildRecord(sheet.values(), "03-05-2003", "x", "Anonim").code;
    ASSERT_EQ(odd.size(), grid::ClueCells);
    EXPECT_EQ(odd.left(3), "   ");
    EXPECT_EQ(codec::decodeAll(odd)[9], 35);
    // Equal from cell 3 on: the two characters of "-2" or "36" have not pushed any later clue out
    // of its place.
    EXPECT_EQ(odd.mid(3), code.mid(3));
}
