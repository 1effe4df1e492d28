/*
 * Pins down how crossword cells are numbered and where they are drawn, through the functions of
 * namespace grid. The first tests fix the arithmetic from column, row and place to a cell index,
 * from there to squares and pixels, and the widths of the ruled lines. The others fill a Values
 * array with clues and check which lines count as used and how large the playable board is. Each
 * test builds its own values, so they can run in any order.
 */
#include "core/crossword/grid.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

TEST(Grid, CellIndices)
{
    EXPECT_EQ(grid::boardIndex(0, 0), 0);
    EXPECT_EQ(grid::boardIndex(34, 34), 1224);
    // Board cells run row by row, 35 to a row: column 3 of row 2 is 2 * 35 + 3 = 73.
    EXPECT_EQ(grid::boardIndex(3, 2), 73);
    EXPECT_EQ(grid::boardColumn(73), 3);
    EXPECT_EQ(grid::boardRow(73), 2);
    for (int c = 0; c < 35; ++c) {
        EXPECT_EQ(grid::columnClue(c, 9), 10 * c + 9);
        EXPECT_EQ(grid::rowClue(c, 9), 359 + 10 * c);
    }
    EXPECT_EQ(grid::columnClue(34, 9), 349);
    EXPECT_EQ(grid::rowClue(0, 0), 350);
    EXPECT_EQ(grid::rowClue(34, 9), 699);
    EXPECT_EQ(grid::clueLine(699), 69);
    EXPECT_EQ(grid::cluePlace(359), 9);
    EXPECT_TRUE(grid::isColumnClue(349));
    EXPECT_FALSE(grid::isColumnClue(350));
}

TEST(Grid, SquaresAndPixels)
{
    struct Case { int clue; int j; int i; };
    const Case clues[] = {
        {0, 10, 0}, {9, 10, 9}, {10, 11, 0}, {349, 44, 9},
        {350, 0, 10}, {359, 9, 10}, {360, 0, 11}, {699, 9, 44},
    };
    for (const Case& c : clues) {
        const grid::SquarePos s = grid::clueSquare(c.clue);
        EXPECT_EQ(std::make_pair(s.j, s.i), std::make_pair(c.j, c.i)) << c.clue;
    }
    EXPECT_EQ(grid::boardSquare(0).j, 10);
    EXPECT_EQ(grid::boardSquare(0).i, 10);
    EXPECT_EQ(grid::boardSquare(1224).j, 44);
    EXPECT_EQ(grid::boardSquare(1224).i, 44);

    // Game window origin (6, 33), editor (6, 30).
    auto px = [](int origin, int square) { return origin + grid::Square * square; };
    // Ten clue squares of 12 pixels come before the board: 6 + 10 * 12 = 126.
    EXPECT_EQ(px(6, grid::boardSquare(0).j), 126);
    EXPECT_EQ(px(33, grid::boardSquare(0).i), 153);
    EXPECT_EQ(px(33, grid::clueSquare(0).i), 33);
    EXPECT_EQ(px(30, grid::clueSquare(0).i), 30);
    EXPECT_EQ(px(6, grid::clueSquare(350).j), 6);
    EXPECT_EQ(px(30, grid::clueSquare(350).i), 150);

    // Every cell has a square of its own, and none lies in the empty corner.
    std::set<std::pair<int, int>> used;
    for (int k = 0; k < grid::BoardCells; ++k)
        used.insert({grid::boardSquare(k).j, grid::boardSquare(k).i});
    for (int k = 0; k < grid::ClueCells; ++k) {
        const grid::SquarePos s = grid::clueSquare(k);
        EXPECT_FALSE(s.j < 10 && s.i < 10) << k;
        used.insert({s.j, s.i});
    }
    // The set drops duplicates, so two cells sharing a square would leave it short of the sum.
    EXPECT_EQ(used.size(), size_t(grid::BoardCells + grid::ClueCells));
}

TEST(Grid, LineWidths)
{
    for (int k = 0; k <= 45; ++k) {
        const bool thick = k >= 10 && k % 5 == 0;
        EXPECT_EQ(grid::lineWidth(k, true), thick ? 3 : k == 0 ? 2 : 1) << k;
        EXPECT_EQ(grid::lineWidth(k, false), thick || k == 0 ? 3 : 1) << k;
    }
    EXPECT_EQ(grid::lineWidth(5, true), 1);
    EXPECT_EQ(grid::lineWidth(45, false), 3);
}

struct UseCase {
    const char* what;
    std::set<int> columns;   // whose place-9 clue is set
    std::set<int> rows;
    int x;
    int y;
};

class PlayableSize : public ::testing::TestWithParam<UseCase> {};

// The size is the index of the first unused line: with columns 0-4 and 6-9 used the width is 5,
// although column 6 still reports itself as used.
TEST_P(PlayableSize, FirstUnusedLine)
{
    const UseCase& c = GetParam();
    grid::Values v{};
    for (int col : c.columns)
        v[grid::columnClue(col, 9)] = 1;
    for (int row : c.rows)
        v[grid::rowClue(row, 9)] = 35;
    EXPECT_EQ(grid::playableWidth(v), c.x);
    EXPECT_EQ(grid::playableHeight(v), c.y);
    for (int col = 0; col < 35; ++col)
        EXPECT_EQ(grid::columnUsed(v, col), c.columns.count(col) == 1) << col;
    for (int row = 0; row < 35; ++row)
        EXPECT_EQ(grid::rowUsed(v, row), c.rows.count(row) == 1) << row;
}

std::set<int> range(int from, int to)
{
    std::set<int> s;
    for (int k = from; k <= to; ++k)
        s.insert(k);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayableSize,
    ::testing::Values(UseCase{"empty", {}, {}, 0, 0},
                      UseCase{"all", range(0, 34), range(0, 34), 35, 35},
                      UseCase{"gap", [] { auto s = range(0, 4); s.merge(range(6, 9)); return s; }(),
                              range(0, 2), 5, 3},
                      UseCase{"first unused", range(1, 34), {0, 2}, 0, 1},
                      UseCase{"last unused", range(0, 33), range(0, 33), 34, 34}),
    [](const auto& info) {
        std::string n = info.param.what;
        // GoogleTest allows no spaces in test names, so "first unused" becomes first_unused.
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST(Grid, CluesAwayFromTheBoardDoNotMakeALineUsed)
{
    grid::Values v{};
    // Place 9 stays zero, and without it the other nine places do not count.
    for (int place = 0; place < 9; ++place) {
        v[grid::columnClue(0, place)] = 5;
        v[grid::rowClue(0, place)] = 5;
    }
    EXPECT_FALSE(grid::columnUsed(v, 0));
    EXPECT_FALSE(grid::rowUsed(v, 0));
    EXPECT_EQ(grid::playableWidth(v), 0);
    EXPECT_EQ(grid::playableHeight(v), 0);
}

} // namespace
