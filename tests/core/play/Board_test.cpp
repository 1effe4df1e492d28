/*
 * Exercises the playing board from clues to solved picture, and the clock beside it. Clues are
 * encoded and decoded again before being laid out, so boards start from values in the stored form.
 * Laying out decides which cells are blocked, clicks change the open ones, and solved() compares
 * the filled cells of each line with its clue sum. Most cases go through played(), which runs
 * these steps in that order.
 */
#include "core/crossword/codec.h"
#include "core/play/Board.h"
#include "support/GameFixtures.h"

#include <gtest/gtest.h>

#include <QList>

using play::CellState;

namespace {

grid::Values valuesOf(const Clues& clues)
{
    return codec::decodeAll(clueCode(clues));
}

// From an empty cell, 1 click fills, 2 mark, 3 empty and 4 fill again.
struct Fill {
    int column;
    int row;
    int clicks = 1;
};

// Clicks on blocked cells have no effect, so clearedFirst is needed whenever a fill lies in a line
// without clues.
play::Board played(const Clues& clues, bool clearedFirst, QList<Fill> fills)
{
    play::Board b;
    b.layOut(valuesOf(clues));
    if (clearedFirst)
        b.clearCells();
    for (const Fill& f : fills)
        for (int k = 0; k < f.clicks; ++k)
            b.click(grid::boardIndex(f.column, f.row));
    return b;
}

} // namespace

TEST(Board, AClickMovesACellThroughItsCycleABlockedCellStays)
{
    struct Case { CellState from; CellState to; } cases[] = {
        {CellState::Empty, CellState::Filled},
        {CellState::Filled, CellState::Marked},
        {CellState::Marked, CellState::Empty},
        {CellState::Blocked, CellState::Blocked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::afterClick(c.from), c.to) << int(c.from);

    play::Board b = played(threeByOne(), false, {});
    const int open = grid::boardIndex(2, 0);
    const int blocked = grid::boardIndex(3, 0);
    ASSERT_EQ(b.cell(open), CellState::Empty);
    ASSERT_EQ(b.cell(blocked), CellState::Blocked);
    // One full cycle plus one step, leaving the cell filled for the last check.
    for (CellState next : {CellState::Filled, CellState::Marked, CellState::Empty, CellState::Filled})
        EXPECT_EQ(b.click(open), next);
    EXPECT_EQ(b.click(blocked), CellState::Blocked);
    EXPECT_EQ(b.cell(open), CellState::Filled);
}

TEST(Board, LayingOutBlocksEveryLineWithoutANearestClue)
{
    play::Board b;
    b.layOut(database::CrosswordRecord{"03-02-2003", "author, city", clueCode(gappedTwentyByFifteen())});

    EXPECT_EQ(b.note(), "author, city");
    EXPECT_EQ(b.date(), "03-02-2003");
    EXPECT_EQ(b.clue(grid::columnClue(0, 8)), 1);
    EXPECT_EQ(b.clue(grid::columnClue(0, 9)), 2);
    // Column 22 has a clue in slot 8 but stays blocked in the loop below: only a clue in slot 9,
    // the nearest to the board, opens a line.
    EXPECT_EQ(b.clue(grid::columnClue(22, 8)), 3);
    EXPECT_EQ(b.usedColumns(), 20);
    EXPECT_EQ(b.usedRows(), 15);
    // This is 20 * 15, not the number of open cells. Column 21 lies beyond a gap and is open too,
    // which makes 21 * 15 = 315.
    EXPECT_EQ(b.playableCells(), 300);
    for (int c = 0; c < grid::Size; ++c)
        for (int r = 0; r < grid::Size; ++r) {
            const bool used = (c < 20 || c == 21) && r < 15;
            ASSERT_EQ(b.cell(grid::boardIndex(c, r)), used ? CellState::Empty : CellState::Blocked)
                << c << "," << r;
        }

    // Every line used: the whole board is playable.
    play::Board full;
    full.layOut(valuesOf(fullBoard()));
    EXPECT_EQ(full.usedColumns(), 35);
    EXPECT_EQ(full.playableCells(), 1225);

    // Clearing opens the blocked lines and keeps the clues and the counts.
    b.click(grid::boardIndex(0, 0));
    b.clearCells();
    EXPECT_EQ(b.cell(grid::boardIndex(0, 0)), CellState::Empty);
    EXPECT_EQ(b.cell(grid::boardIndex(30, 30)), CellState::Empty);
    EXPECT_EQ(b.clue(grid::rowClue(14, 9)), 5);
    EXPECT_EQ(b.usedColumns(), 20);
}

TEST(Board, SolvedWhenEveryLineHoldsItsClueSum)
{
    // Column 0 has the clues 1 and 1; rows 0 and 1 one clue 1 each.
    const Clues twoByOne = {{{1, 1}}, {{1}, {1}}};
    // Row 0 wants 12 cells; columns 23 to 34 one each, column 34 also 12
    // in the second picture.
    Clues wideRow;
    // Empty lists hold the places of columns 0 to 22, so the first clue lands in column 23.
    for (int c = 0; c < 23; ++c)
        wideRow.columns.append(QList<int>{});
    for (int c = 23; c < 35; ++c)
        wideRow.columns.append(QList<int>{1});
    wideRow.rows = {{12}};
    Clues tallColumn;
    for (int c = 0; c < 34; ++c)
        tallColumn.columns.append(QList<int>{});
    tallColumn.columns.append(QList<int>{12});
    tallColumn.rows = {{12}};

    // The last two pictures show why both directions are checked. Twelve cells down column 34
    // satisfy every column, but row 0 holds 1 instead of 12. Twelve cells across columns 0 to 11
    // satisfy every row, but those columns have no clues and columns 23 to 34 stay empty.
    struct Case {
        const char* what;
        Clues clues;
        bool cleared;
        QList<Fill> fills;
        bool solved;
    } cases[] = {
        {"no clues, nothing filled", {}, false, {}, true},
        {"one cell short", twoByOne, false, {{0, 0}}, false},
        {"a marked cell counts nothing", twoByOne, false, {{0, 0}, {0, 1, 2}}, false},
        {"counts, not runs: 1 1 met by two adjacent cells", twoByOne, false, {{0, 0}, {0, 1}}, true},
        {"a cell filled, marked, emptied and filled again counts once", twoByOne, false,
         {{0, 0, 4}, {0, 1}}, true},
        {"a cell filled then emptied counts nothing", twoByOne, false, {{0, 0, 3}, {0, 1}}, false},
        {"a stray cell in a line without clues", twoByOne, true, {{0, 0}, {0, 1}, {5, 20}}, false},
        {"a two-digit clue counts by its value", wideRow, false,
         {{23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 0}, {32, 0}, {33, 0}, {34, 0}},
         true},
        {"every column agrees but the rows do not", tallColumn, true,
         {{34, 0}, {34, 1}, {34, 2}, {34, 3}, {34, 4}, {34, 5}, {34, 6}, {34, 7}, {34, 8}, {34, 9}, {34, 10}, {34, 11}},
         false},
        {"every row agrees but the columns do not", wideRow, true,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}},
         false},
        {"the full board, nothing filled", fullBoard(), false, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(played(c.clues, c.cleared, c.fills).solved(), c.solved) << c.what;

    play::Board full = played(fullBoard(), false, {});
    for (int i = 0; i < grid::BoardCells; ++i)
        full.click(i);
    EXPECT_TRUE(full.solved());
    // A second click turns filled into marked, which leaves row 34 and column 34 one cell short.
    full.click(grid::boardIndex(34, 34)); // the last cell marked instead
    EXPECT_FALSE(full.solved());
}

TEST(Board, ANewLayOutStartsFromNothingFilled)
{
    play::Board b = played(threeByOne(), false, {{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(b.solved());
    // No clearCells call is needed in between: laying out resets the cells even when the clues are
    // the same.
    b.layOut(valuesOf(threeByOne()));
    EXPECT_FALSE(b.solved());
    EXPECT_EQ(b.cell(grid::boardIndex(0, 0)), CellState::Empty);
}

TEST(Clock, CountsSecondsFromEachRestart)
{
    // Time advances here by tick() alone, one second a call, so the test needs no waiting.
    play::Clock clock;
    EXPECT_EQ(clock.seconds(), 0);
    clock.tick();
    clock.tick();
    EXPECT_EQ(clock.seconds(), 2);
    clock.restart();
    EXPECT_EQ(clock.seconds(), 0);
}
