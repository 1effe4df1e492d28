#include "core/platform/Random.h"
#include "core/play/CrosswordChoice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using Kind = play::CrosswordChoice::Kind;

TEST(CrosswordChoice, TheTypedAnswerGivesARecordNothingOrOutOfRange)
{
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
    platform::setRandomSequence({});
}
