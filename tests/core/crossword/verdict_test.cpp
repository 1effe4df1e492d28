/*
 * Pins down how a clue board is checked before solving, in three steps that build on each other.
 * First, boardFaults must list the faults of a board in a fixed order, with line indexes counted
 * from zero and the amounts that clash. Then faultText must turn such a fault into a sentence,
 * shifting the index by a Naming. Last, judge must reduce the list to the reasons worth showing,
 * so one board can have more faults than reasons.
 */
#include "core/crossword/verdict.h"

#include <gtest/gtest.h>

namespace {

using Kind = verdict::Fault::Kind;

solver::Clues cluesOf(int width, int height, std::vector<solver::Line> columns, std::vector<solver::Line> rows)
{
    return {width, height, std::move(columns), std::move(rows)};
}

std::vector<solver::Line> ones(int count)
{
    // Parentheses matter here: they ask for count copies of a line holding one block of length 1,
    // so the clues add up to count.
    return std::vector<solver::Line>(std::size_t(count), solver::Line{1});
}

TEST(BoardFaults, NameEachFaultWithItsLineAndAmounts)
{
    // Eleven blocks of 1, not the two blocks 11 and 1 that braces would give. With ten gaps they
    // need 21 cells, which just fits a width of 21, so only the block count is at fault.
    const solver::Line eleven(11, 1);
    struct Case {
        const char* what;
        solver::Clues clues;
        std::vector<verdict::Fault> faults;
    } cases[] = {
        {"a sound board", cluesOf(2, 2, {{2}, {1}}, {{2}, {1}}), {}},
        {"no rows", cluesOf(1, 0, {{}}, {}), {{Kind::EmptyBoard}, {Kind::EmptyLine, true, 0}}},
        {"too wide, and its lines still judged", cluesOf(36, 1, ones(36), {{37}}),
         {{Kind::TooWide, false, 0, 36, 35}, {Kind::TooLong, false, 0, 37, 36}, {Kind::TotalsDiffer, false, 0, 36, 37}}},
        {"too tall and too wide", cluesOf(36, 40, ones(36), ones(40)),
         {{Kind::TooWide, false, 0, 36, 35}, {Kind::TooTall, false, 0, 40, 35},
          {Kind::TotalsDiffer, false, 0, 36, 40}}},
        {"fewer lines than the board", cluesOf(3, 1, {{1}}, {{1}}), {{Kind::Mismatch}}},
        {"a line of each fault, columns first, one fault a line",
         cluesOf(21, 2, [&] {
             // Nineteen columns keep their 1, one drops to nothing and one becomes 3, giving 22;
             // the rows give 11 + 21 = 32.
             std::vector<solver::Line> c = ones(21);
             c[4] = {};
             c[6] = {3};
             return c;
         }(), {eleven, {21}}),
         // The row of 21 needs exactly its 21 cells: no fault.
         {{Kind::EmptyLine, true, 4}, {Kind::TooLong, true, 6, 3, 2}, {Kind::TooManyBlocks, false, 0, 11, 10},
          {Kind::TotalsDiffer, false, 0, 22, 32}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdict::boardFaults(c.clues), c.faults) << c.what;
}

TEST(BoardFaults, TextsNameLinesAsTheFileCountsThem)
{
    // The offsets are added to the one-based number: column index 4 reads as 4 + 2 + 1 = 7, row
    // index 1 as 1 + 5 + 1 = 7.
    const verdict::Naming naming{2, 5};
    struct Case {
        verdict::Fault fault;
        const char* text;
    } cases[] = {
        {{Kind::EmptyBoard}, "the board is empty"},
        {{Kind::TooWide, false, 0, 36, 35}, "it is 36 columns wide; at most 35 fit"},
        {{Kind::TooTall, false, 0, 40, 35}, "it is 40 rows tall; at most 35 fit"},
        {{Kind::Mismatch}, "the clues do not match the board"},
        {{Kind::EmptyLine, true, 0}, "column 3 is empty; a crossword line needs a block"},
        {{Kind::TooManyBlocks, false, 1, 11, 10}, "row 7 has 11 blocks; at most 10 fit"},
        {{Kind::TooLong, true, 4, 9, 8}, "column 7 needs 9 cells but the board has 8"},
        {{Kind::TotalsDiffer, false, 0, 22, 32}, "the column clues add up to 22 and the row clues to 32"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdict::faultText(c.fault, naming), c.text);
    // Without a Naming, index 0 reads as 1.
    EXPECT_EQ(verdict::faultText({Kind::TooManyBlocks, true, 0, 12, 10}), "column 1 has 12 blocks; at most 10 fit");
    EXPECT_EQ(verdict::oversizeText(36, 2), "36 by 2 is larger than 35 by 35");
}

TEST(BoardFaults, JudgeReportsTheEmptyBoardAloneThenTheShapeAloneThenEveryLine)
{
    // The board 36 wide with a row of 37 also has line and total faults in boardFaults, yet here
    // only its width is reported.
    struct Case {
        const char* what;
        solver::Clues clues;
        QStringList reasons;
    } cases[] = {
        {"empty and mismatched", cluesOf(0, 2, {{1}}, {{1}, {}}), {"the board is empty"}},
        {"too wide with a line too long", cluesOf(36, 1, ones(36), {{37}}), {"it is 36 columns wide; at most 35 fit"}},
        {"too wide and too tall", cluesOf(36, 36, ones(36), ones(36)),
         {"it is 36 columns wide; at most 35 fit", "it is 36 rows tall; at most 35 fit"}},
        {"lines and totals", cluesOf(2, 1, {{}, {2}}, {{1}}),
         {"column 1 is empty; a crossword line needs a block", "column 2 needs 2 cells but the board has 1",
          "the column clues add up to 2 and the row clues to 1"}},
    };
    for (const Case& c : cases) {
        const verdict::Verdict v = verdict::judge(c.clues);
        // The qualified name is needed, since plain Kind is the alias for the kinds of fault.
        EXPECT_EQ(v.kind, verdict::Kind::Malformed) << c.what;
        EXPECT_FALSE(v.accepted) << c.what;
        EXPECT_EQ(v.reasons, c.reasons) << c.what;
    }
    EXPECT_TRUE(verdict::judge(cluesOf(1, 1, {{1}}, {{1}})).accepted);
}

} // namespace
