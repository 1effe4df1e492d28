/*
 * Tests how the length of a clue line is worked out and judged, and when a whole sheet is allowed.
 * lineNeed() gives the cells that a line of ten places needs, lookOf() turns that number into
 * Normal, Full or TooLong, and check() does this for all 70 lines and compares the column total
 * with the row total. A sheet is allowed only if no line is too long and the two totals are equal.
 */
#include "core/authoring/GridCheck.h"
#include "core/crossword/lines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <span>

using authoring::LineLook;

TEST(GridCheck, LineNeedGivesEveryClueButTheLastAGap)
{
    // 17 and 18 need 17 + 1 + 18 = 36, one more than the board has. A need of 34 or 35 looks Full,
    // but 34.5 between them is Normal.
    struct Case { std::array<double, 10> places; double need; LineLook look; } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 35}, 35, LineLook::Full},
        {{35, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 36, LineLook::TooLong},
        {{0, 0, 0, 0, 0, 0, 0, 0, 17, 17}, 35, LineLook::Full},
        {{0, 0, 0, 0, 0, 0, 0, 0, 17, 18}, 36, LineLook::TooLong},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 16}, 34, LineLook::Full},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 33}, 33, LineLook::Normal},
        {{0, 0, 0, 0, 0, 0, 0, 0, -2, 35}, 34, LineLook::Full},     // a negative clue still has its gap
        {{0, 0, 0, 0, 0, 0, 0, 0, .5, 33}, 34.5, LineLook::Normal}, // fractions are not rounded
        {{0, 0, 0, 0, 0, 0, 0, 0, .5, 34}, 35.5, LineLook::TooLong},
        {{0, 0, 0, 0, 0, 0, 0, 0, 34, 0}, 35, LineLook::Full},      // far from the board: still a gap
        {{}, 0, LineLook::Normal},
    };
    for (const auto& c : cases) {
        const double need = grid::lineNeed(std::span<const double, 10>(c.places));
        EXPECT_DOUBLE_EQ(need, c.need) << c.need;
        EXPECT_EQ(authoring::lookOf(need), c.look) << c.need;
    }
}

TEST(GridCheck, GridCheckMarksLinesAndComparesTheSums)
{
    authoring::TypedNumbers v{};
    EXPECT_TRUE(authoring::check(v).allowed());

    // Both totals are 35 here, so the length of column 3 is the only thing that forbids the sheet.
    v[grid::columnClue(3, 0)] = 35;  // column 3: need 36
    v[grid::rowClue(34, 9)] = 35;    // row 34: need 35
    authoring::GridCheck r = authoring::check(v);
    EXPECT_EQ(r.lines[3], LineLook::TooLong);
    EXPECT_EQ(r.lines[35 + 34], LineLook::Full);
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), LineLook::Normal), 68);
    EXPECT_TRUE(r.tooLong);
    EXPECT_FALSE(r.sumsDiffer);
    EXPECT_FALSE(r.allowed());

    // The clue moves from the far place to the one next to the board and shrinks to 20. No line is
    // too long now, but 20 against 35 still forbids the sheet; the 15 added at the end makes up
    // the difference.
    v[grid::columnClue(3, 0)] = 0;
    v[grid::columnClue(3, 9)] = 20;
    r = authoring::check(v);
    EXPECT_FALSE(r.tooLong);
    EXPECT_TRUE(r.sumsDiffer);
    EXPECT_FALSE(r.allowed());
    EXPECT_EQ(r.lines[3], LineLook::Normal);
    EXPECT_EQ(r.columnSum, 20);
    EXPECT_EQ(r.rowSum, 35);

    v[grid::columnClue(4, 9)] = 15;
    EXPECT_TRUE(authoring::check(v).allowed());
}

TEST(GridCheck, EachLineIsJudgedOnItsOwnTenCells)
{
    // Clues at both ends of the clue area and on both sides of the border
    // between the column and the row clues, so a line that reads a
    // neighbour's cells or a sum that takes a cell from the other half shows.
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> values;
        std::vector<std::pair<int, LineLook>> looks; // all other lines normal
        double columnSum, rowSum;
    } cases[] = {
        {"last column, first row", {{349, 35}, {350, 35}}, {{34, LineLook::Full}, {35, LineLook::TooLong}}, 35, 35},
        {"first column, last row", {{0, 18}, {9, 17}, {699, 34}}, {{0, LineLook::TooLong}, {69, LineLook::Full}}, 35, 34},
        {"a line full by 34", {{grid::columnClue(7, 8), 16}, {grid::columnClue(7, 9), 17}}, {{7, LineLook::Full}}, 33, 0},
        {"neighbours of a full line stay normal",
         {{grid::rowClue(5, 9), 35}, {grid::rowClue(4, 9), 33}, {grid::rowClue(6, 9), 33}},
         {{35 + 5, LineLook::Full}},
         0,
         101},
        {"fraction sums as they come", {{9, .1}, {19, .2}, {359, .3}}, {}, .1 + .2, .3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        authoring::TypedNumbers v{};
        for (auto [cell, value] : c.values)
            v[cell] = value;
        const authoring::GridCheck r = authoring::check(v);
        std::array<LineLook, grid::Lines> expected{};
        bool tooLong = false;
        for (auto [line, look] : c.looks) {
            expected[line] = look;
            tooLong = tooLong || look == LineLook::TooLong;
        }
        EXPECT_EQ(r.lines, expected);
        EXPECT_EQ(r.columnSum, c.columnSum);
        EXPECT_EQ(r.rowSum, c.rowSum);
        EXPECT_EQ(r.tooLong, tooLong);
        // The totals are compared exactly: .1 + .2 is not .3 in doubles, so the fraction case
        // counts as differing sums.
        EXPECT_EQ(r.sumsDiffer, c.columnSum != c.rowSum);
        EXPECT_EQ(r.allowed(), !tooLong && c.columnSum == c.rowSum);
    }
}
