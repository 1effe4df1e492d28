/*
 * Checks the arithmetic that decides whether a set of clues is allowed. A line's need is its clues
 * plus gaps, and the need decides the line's look. The check of the whole grid applies this to 35
 * columns and then 35 rows, and also compares the columns' total with the rows'. Clues are allowed
 * when no line is too long and the totals agree. The last test covers how a cell's text becomes a
 * number.
 */
#include "windows/ClueCheck.h"
#include "core/platform/Numbers.h"

#include <algorithm>
#include <gtest/gtest.h>

using cluecheck::LineLook;

TEST(ClueCheck, LineNeedGivesEveryClueButTheLastAGap)
{
    // A non-zero value in the first nine places adds a gap even when nothing follows: 35 in the
    // first place needs 36, in the last only 35. Full means a need of exactly 34 or 35, so 34.5 is
    // Normal.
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
        {{}, 0, LineLook::Normal},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(cluecheck::lineNeed(c.places.data()), c.need) << c.need;
        EXPECT_EQ(cluecheck::lookOf(cluecheck::lineNeed(c.places.data())), c.look) << c.need;
    }
}

TEST(ClueCheck, GridCheckMarksLinesAndComparesTheSums)
{
    cluecheck::Values v{};
    EXPECT_TRUE(cluecheck::check(v).allowed());

    // Both totals are 35, so only the length of column 3 can forbid these clues.
    v[grid::columnClue(3, 0)] = 35;  // column 3: need 36
    v[grid::rowClue(34, 9)] = 35;    // row 34: need 35
    cluecheck::GridCheck r = cluecheck::check(v);
    EXPECT_EQ(r.lines[3], LineLook::TooLong);
    EXPECT_EQ(r.lines[35 + 34], LineLook::Full);
    // Two of the 70 lines are marked, which leaves 68.
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), LineLook::Normal), 68);
    EXPECT_TRUE(r.tooLong);
    EXPECT_FALSE(r.sumsDiffer);
    EXPECT_FALSE(r.allowed());

    v[grid::columnClue(3, 0)] = 0;
    // In the last place 20 needs no gap, so the column fits, but the columns now total 20 against
    // the rows' 35.
    v[grid::columnClue(3, 9)] = 20;
    r = cluecheck::check(v);
    EXPECT_FALSE(r.tooLong);
    EXPECT_TRUE(r.sumsDiffer);
    EXPECT_FALSE(r.allowed());
    EXPECT_EQ(r.lines[3], LineLook::Normal);

    // 20 and 15 make 35, the rows' total.
    v[grid::columnClue(4, 9)] = 15;
    EXPECT_TRUE(cluecheck::check(v).allowed());
}

TEST(ClueCheck, CellValueReadsTextsAsTheLeadingNumberDoes)
{
    // The quick path for digits must agree with the general conversion.
    const char* texts[] = {"", " ", "0", "7", "00", "09", "35", "36", "99", "1 ", " 1", "-1", "-", "+3",
                           ".5", "5.", "a1", "ab", "3a", "1.5", "12 3"};
    for (const char* t : texts)
        EXPECT_EQ(cluecheck::cellValue(t), platform::leadingNumber(t)) << '"' << t << '"';
    EXPECT_EQ(cluecheck::cellValue("35"), 35);
    EXPECT_EQ(cluecheck::cellValue("-9"), -9);
    EXPECT_EQ(cluecheck::cellValue(".5"), .5);
    EXPECT_EQ(cluecheck::cellValue("ab"), 0);
}
