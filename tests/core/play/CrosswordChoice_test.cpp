/*
 * Pins how a record number is chosen for opening, by a typed answer or by a random draw, and how
 * the clue codes behind New Game are read. The draw tests feed fixed values through
 * platform::setRandomSequence, which is shared state, so each test sets its values just before a
 * draw and empties the sequence at its end. drawUnsolvedCrossword joins the parts: it takes a
 * count, the codes by record and the list of wins, and picks among the records whose code has no
 * win. Record numbers start at 1, while the code lists are indexed from 0.
 */
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/platform/Random.h"
#include "core/play/CrosswordChoice.h"
#include "support/ClueCodes.h"
#include "support/TempDir.h"

#include <QSet>
#include <gtest/gtest.h>

using Kind = play::CrosswordChoice::Kind;

TEST(CrosswordChoice, TheTypedAnswerGivesARecordNothingOrOutOfRange)
{
    // The number is rounded up to a whole record and then held against the count: 2.5 gives 3,
    // while 3.01 would need record 4 of 3 and is OutOfRange. Zero, negative numbers and text
    // without a leading number give None instead, so too large and no number stay apart. Wherever
    // no record is chosen the expected record is 0.
    struct Case { const char* answer; int count; Kind kind; int record; } cases[] = {
        {"2", 3, Kind::Record, 2},
        {"  2", 3, Kind::Record, 2},     // leading blanks
        {"1abc", 3, Kind::Record, 1},    // the leading number only
        {"2.5", 3, Kind::Record, 3},     // a fraction opens the record it falls in
        {".5", 3, Kind::Record, 1},
        {"3", 3, Kind::Record, 3},       // the last record
        {"3.01", 3, Kind::OutOfRange, 0},
        {"4", 3, Kind::OutOfRange, 0},
        {"99999999999999999999", 3, Kind::OutOfRange, 0},
        {"1", 0, Kind::OutOfRange, 0},   // an empty database: every number is too large
        {"0", 3, Kind::None, 0},
        {"-1", 3, Kind::None, 0},
        {"abc", 3, Kind::None, 0},
        {"", 3, Kind::None, 0},          // also what a cancelled prompt gives
    };
    for (const Case& c : cases) {
        const play::CrosswordChoice choice = play::chooseCrossword(QString::fromLatin1(c.answer), c.count);
        EXPECT_EQ(choice.kind, c.kind) << c.answer << " of " << c.count;
        EXPECT_EQ(choice.record, c.record) << c.answer << " of " << c.count;
    }
}

TEST(CrosswordChoice, TextsComeFromTheCatalogueWithTheCount)
{
    TempDir dir; // no catalogue file: the built-in English texts
    EXPECT_EQ(play::crosswordNumberPrompt(3), "Input number of crossword3");
    EXPECT_EQ(play::crosswordNumberTitle(), "Opening crossword");
    EXPECT_EQ(play::badCrosswordNumberText(120), "Input bad crossword number. Max number = 120");
    EXPECT_EQ(play::openingErrorTitle(), "Opening error");
}

TEST(CrosswordChoice, ADrawOpensTheRecordItFallsIn)
{
    // The draw is scaled first and then rounded up like a typed number. The scale grows with the
    // count: 0.025 with 3 records is 2.5 of 100, giving record 3, while 0.5 with 700 records gives
    // 500, so there it is taken of 1000.
    struct Case { double draw; int count; int record; } cases[] = {
        {0.025, 3, 3},  // 2.5 of 100
        {0.005, 3, 1},
        {0.03, 3, 3},   // exactly 3
        {0.0, 3, 1},    // exactly 0 would be no record: record 1
        {0.5, 700, 500},
    };
    for (const Case& c : cases) {
        platform::setRandomSequence({c.draw});
        EXPECT_EQ(play::drawCrossword(c.count), c.record) << c.draw << " of " << c.count;
    }
    // Empties the sequence so that a value set here does not reach a later test.
    platform::setRandomSequence({});
}

TEST(CrosswordChoice, NewGameDrawsAmongTheUnsolved)
{
    const QStringList codes = {sampleClueCode(1), sampleClueCode(2), sampleClueCode(3), sampleClueCode(4), sampleClueCode(5)};
    // Builds a list of wins from record numbers. Record n has its code at codes[n - 1], and it is
    // the code, not the number, that goes into the list.
    auto solvedOf = [&](std::initializer_list<int> records) {
        play::SolvedList list;
        for (int n : records)
            list.recordWin(codes[n - 1], 60, 100, "01-01-2027");
        return list;
    };
    struct Case {
        const char* what;
        play::SolvedList solved;
        int count;
        double draw;
        int record;
    };
    // The draw counts through the unsolved records, not the record numbers. With 1, 2 and 4 of 5
    // solved, 0.02 stands for 2, and the second unsolved record is 5.
    const Case cases[] = {
        // None solved: the very record the plain draw gives.
        {"none solved, low", {}, 5, 0.01, 1},
        {"none solved, high", {}, 5, 0.05, 5},
        // 1, 2 and 4 solved: the draw falls among 3 and 5 only.
        {"the first unsolved", solvedOf({1, 2, 4}), 5, 0.01, 3},
        {"the second unsolved", solvedOf({1, 2, 4}), 5, 0.02, 5},
        {"only one left", solvedOf({1, 2, 3, 5}), 5, 0.01, 4},
        {"only one left, any draw", solvedOf({1, 2, 3, 5}), 5, 0.0, 4},
        // Every one solved: among all, as the plain draw.
        {"all solved", solvedOf({1, 2, 3, 4, 5}), 5, 0.04, 4},
        // Only the range New Game reaches counts: 5 is beyond a count of 4.
        {"the rest of the range solved", solvedOf({1, 2, 3}), 4, 0.01, 4},
        {"solved beyond the range", solvedOf({5}), 4, 0.03, 3},
        {"the range solved, one beyond it open", solvedOf({1, 2, 3, 4}), 4, 0.02, 2},
    };
    for (const Case& c : cases) {
        platform::setRandomSequence({c.draw});
        EXPECT_EQ(play::drawUnsolvedCrossword(c.count, codes, c.solved), c.record) << c.what;
        // The first draw has used the value up, so it is set again to let the plain draw start
        // from the same one.
        platform::setRandomSequence({c.draw});
        if (c.solved.entries().empty())
            EXPECT_EQ(play::drawCrossword(c.count), c.record) << c.what;
    }
    // Records without a code (beyond what was read) are never taken for solved.
    platform::setRandomSequence({0.02});
    // Record 1 is solved, which leaves 2, 3 and 4 open although 3 and 4 have no code here. 0.02
    // picks the second of these, record 3.
    EXPECT_EQ(play::drawUnsolvedCrossword(4, {codes[0], codes[1]}, solvedOf({1})), 3);
    platform::setRandomSequence({});
}

TEST(CrosswordChoice, EveryUnsolvedRecordCanBeDrawnAndNoSolvedOne)
{
    QStringList codes;
    play::SolvedList solved;
    // Wins go to the records not divisible by 3, which leaves 3, 6, up to 39 open: 13 of 40.
    for (int n = 1; n <= 40; ++n) {
        codes << sampleClueCode(n);
        if (n % 3 != 0)
            solved.recordWin(codes.last(), 1, 1, "");
    }
    QSet<int> drawn;
    for (int k = 1; k <= 13; ++k) {
        // The half keeps the scaled draw in the middle of its step, away from rounding at a whole
        // number: k = 2 gives 0.015, which is 1.5 of 100 and rounds up to 2.
        platform::setRandomSequence({(k - 0.5) / 100.0}); // record k of 13 unsolved
        const int n = play::drawUnsolvedCrossword(40, codes, solved);
        EXPECT_EQ(n % 3, 0) << n;
        drawn.insert(n);
    }
    platform::setRandomSequence({});
    // A set drops repeats, so a size of 13 shows that each open record came up once.
    EXPECT_EQ(drawn.size(), 13);
}

TEST(CrosswordChoice, TheCodesOfTheDatabaseInOnePass)
{
    TempDir dir;
    dir.mkdir("Settings");
    // The list has one entry for each record asked for, padded with empty strings, so that an
    // index still matches its record number.
    EXPECT_EQ(play::crosswordCodes(2), QStringList({"", ""})); // no database
    QString text;
    for (int n = 1; n <= 3; ++n)
        text += database::recordText({"01-01-2027", "note", sampleClueCode(n)});
    // The unfinished record at the end must neither spoil the three before it nor add a code of
    // its own; asking for 5 below still gives three codes and two empty strings.
    dir.write("Settings/gddb1.gdc", text.toLatin1() + "\"damaged");
    EXPECT_EQ(play::crosswordCodes(3), QStringList({sampleClueCode(1), sampleClueCode(2), sampleClueCode(3)}));
    EXPECT_EQ(play::crosswordCodes(2), QStringList({sampleClueCode(1), sampleClueCode(2)}));
    EXPECT_EQ(play::crosswordCodes(5), QStringList({sampleClueCode(1), sampleClueCode(2), sampleClueCode(3), "", ""}));
    EXPECT_TRUE(play::crosswordCodes(0).isEmpty());
}
