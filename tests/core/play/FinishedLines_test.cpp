#include "core/play/FinishedLines.h"

#include "support/BoardFixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::board;
using fixtures::column;
using fixtures::row;

TEST(FinishedLines, FilledRunsMustBeTheCluesInOrder)
{
    struct Case {
        const char* cells; // row 0 from the left
        std::initializer_list<int> places; // from place 0
        bool finished;
    };
    const Case cases[] = {
        {"##.#", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, true},
        {"#.##", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, false},  // the runs in the other order
        {"##.#.#", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, false},  // a run too many
        {"##", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, false},      // a run missing
        {"###.#", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, false},   // a run too long
        {"##x#", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, true},     // a mark is no filled cell
        {"##-#", {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, true},
        {"x.x", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
        {"...", {}, false},                                 // no clues: nothing to grey
        {"###..#", {0, 3, 0, 0, 0, 0, 0, 0, 0, 1}, true},   // empty places are skipped
        {"..................................#", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, true}, // the far end
        {"###################################", {0, 0, 0, 0, 0, 0, 0, 0, 0, 35}, true},
    };
    for (const Case& c : cases) {
        grid::Values values{};
        fixtures::setLine(values, row(0), c.places);
        EXPECT_EQ(play::lineFinished(board({c.cells}), values, row(0)), c.finished) << c.cells;
    }
}

TEST(FinishedLines, ColumnsReadDownwards)
{
    // Column 2 holds 1 then 2 from the top; row 1 holds 1 then 1.
    const auto b = board({"..#", "#.x", "..#", "..#"});
    grid::Values values{};
    fixtures::setClues(values, column(2), {1, 2});
    fixtures::setClues(values, row(1), {1, 1});
    fixtures::setClues(values, row(2), {1});
    EXPECT_TRUE(play::lineFinished(b, values, column(2)));
    EXPECT_FALSE(play::lineFinished(b, values, row(1))); // the mark is not filled
    EXPECT_TRUE(play::lineFinished(b, values, row(2)));

    const auto all = play::finishedLines(b, values);
    for (int line = 0; line < grid::Lines; ++line)
        EXPECT_EQ(all[line], line == column(2) || line == row(2)) << line;
    // The lines through a cell, to look at again once it changes.
    const int cell = grid::boardIndex(2, 1);
    EXPECT_EQ(play::columnLineOf(cell), column(2));
    EXPECT_EQ(play::rowLineOf(cell), row(1));
}

} // namespace
