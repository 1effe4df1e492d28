#include "core/crossword/grid.h"
#include "core/crossword/lines.h"
#include "core/platform/Numbers.h"

#include <gtest/gtest.h>
#include <span>
#include <vector>

TEST(ClueLines, NeedOfBlocksIsTheirTotalAndOneGapBetweenEachTwo)
{
    // The importers hand a line as its blocks alone; the editor as ten
    // places with the blocks next to the board. Both forms need the same.
    struct Case { std::vector<int> blocks; int need; } cases[] = {
        {{}, 0}, {{1}, 1}, {{35}, 35}, {{1, 1}, 3}, {{17, 17}, 35}, {{3, 1, 2}, 8},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 16}, 34},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid::lineNeed(c.blocks), c.need) << c.need;
        std::array<double, grid::Places> places{};
        std::copy(c.blocks.begin(), c.blocks.end(), places.end() - c.blocks.size());
        EXPECT_EQ(grid::lineNeed(std::span<const double, grid::Places>(places)), c.need) << c.need;
    }
}

TEST(ClueLines, TotalsAddEveryClueOfTheirSide)
{
    grid::ClueTotals<long> totals;
    EXPECT_TRUE(totals.agree());
    totals.add(true, std::vector<int>{3, 1});
    EXPECT_FALSE(totals.agree());
    totals.add(false, std::vector<int>{4});
    EXPECT_TRUE(totals.agree());
    totals.add(false, std::vector<int>{});
    totals.add(true, std::vector<int>{2});
    totals.add(false, std::vector<int>{1, 1});
    EXPECT_EQ(totals.columns, 6);
    EXPECT_EQ(totals.rows, 6);
    EXPECT_TRUE(totals.agree());
    EXPECT_EQ(grid::lineTotal(std::vector<int>{5, 0, 2}), 7);
}

TEST(ClueLines, CellValueReadsTextsAsTheLeadingNumberDoes)
{
    // The quick path for digits must agree with the general conversion.
    const char* texts[] = {"", " ", "0", "7", "00", "09", "35", "36", "99", "1 ", " 1", "-1", "-", "+3",
                           ".5", "5.", "a1", "ab", "3a", "1.5", "12 3"};
    for (const char* t : texts)
        EXPECT_EQ(grid::cellValue(t), platform::leadingNumber(t)) << '"' << t << '"';
    EXPECT_EQ(grid::cellValue("35"), 35);
    EXPECT_EQ(grid::cellValue("-9"), -9);
    EXPECT_EQ(grid::cellValue(".5"), .5);
    EXPECT_EQ(grid::cellValue("ab"), 0);
}
