/*
 * Follows one mouse drag as plain cell arithmetic, without a board or a game. press sets the
 * starting cell and the state to paint, the first move off that cell fixes the row or column, and
 * each moveTo returns the cells passed since the move before. The drag paints nothing itself: the
 * caller gets the cells and may pass a filter that refuses some. release, or a press outside the
 * board, leaves the drag inactive, and moves then return nothing.
 */
#include "core/play/DragLine.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using play::DragLine;
using Axis = DragLine::Axis;
using Square = std::pair<int, int>; // column, row

// Turns board indices into column and row pairs so that results compare directly with the tables.
std::vector<Square> squares(const std::vector<int>& cells)
{
    std::vector<Square> out;
    for (int cell : cells)
        out.push_back({grid::boardColumn(cell), grid::boardRow(cell)});
    return out;
}

TEST(DragLine, PassesEveryCellOnTheFixedLine)
{
    // Moves are projected onto the fixed line and held within the board. After the row is fixed at
    // 5, a move to (8, 9) counts as (8, 5), and the following (8, 0) adds nothing because it
    // projects to the same cell. The larger distance from the press picks the axis: (6, 8) from
    // (5, 5) is 1 across and 3 down, so the column wins.
    struct Case {
        const char* what;
        Square press;
        std::vector<Square> moves;
        Axis axis;
        std::vector<Square> passed; // over all the moves, in order
    };
    const Case cases[] = {
        {"press and release", {5, 5}, {}, Axis::None, {}},
        {"moves within the press cell", {5, 5}, {{5, 5}, {5, 5}}, Axis::None, {}},
        {"one step right", {5, 5}, {{6, 5}}, Axis::Row, {{6, 5}}},
        {"a jump right passes the cells between", {5, 5}, {{9, 5}}, Axis::Row, {{6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        {"a jump up", {5, 5}, {{5, 2}}, Axis::Column, {{5, 4}, {5, 3}, {5, 2}}},
        {"diagonal: across wins a tie", {5, 5}, {{6, 6}}, Axis::Row, {{6, 5}}},
        {"steep: down wins", {5, 5}, {{6, 8}}, Axis::Column, {{5, 6}, {5, 7}, {5, 8}}},
        {"drift off the row is ignored", {5, 5}, {{6, 5}, {8, 9}, {8, 0}}, Axis::Row, {{6, 5}, {7, 5}, {8, 5}}},
        {"back over the press cell", {5, 5}, {{7, 5}, {3, 5}}, Axis::Row,
         {{6, 5}, {7, 5}, {6, 5}, {4, 5}, {3, 5}}},
        {"the axis stays once fixed", {5, 5}, {{5, 6}, {5, 5}, {9, 5}}, Axis::Column, {{5, 6}, {5, 5}}},
        {"off the board: the nearest board square", {30, 2}, {{80, 2}}, Axis::Row,
         {{31, 2}, {32, 2}, {33, 2}, {34, 2}}},
        {"off the top edge", {0, 1}, {{0, -40}}, Axis::Column, {{0, 0}}},
    };
    for (const Case& c : cases) {
        DragLine drag;
        drag.press(grid::boardIndex(c.press.first, c.press.second), play::CellState::Filled);
        std::vector<int> all;
        for (const Square& m : c.moves) {
            // The null filter accepts each cell. Results are collected over the moves because a
            // single call returns just its own stretch.
            const std::vector<int> step = drag.moveTo(m.first, m.second, nullptr);
            all.insert(all.end(), step.begin(), step.end());
        }
        std::vector<Square> expected = c.passed;
        // Passing the press cell never repaints it.
        std::erase(expected, c.press);
        // The press cell is taken out of the expectation, so coming back from (5, 6) to (5, 5)
        // must return no cell for the second move.
        EXPECT_EQ(squares(all), expected) << c.what;
        EXPECT_EQ(drag.axis(), c.axis) << c.what;
        EXPECT_EQ(drag.state(), play::CellState::Filled) << c.what;
    }
}

TEST(DragLine, SkipsCellsTheCallerRefuses)
{
    DragLine drag;
    drag.press(grid::boardIndex(2, 4), play::CellState::Marked);
    // Column 4 is a blocked line.
    const auto paintable = [](int cell) { return grid::boardColumn(cell) != 4; };
    // A refused cell is stepped over and does not end the drag: from column 2 to 6 the result
    // lacks 4 but still has 5 and 6.
    EXPECT_EQ(squares(drag.moveTo(6, 4, paintable)), (std::vector<Square>{{3, 4}, {5, 4}, {6, 4}}));
    EXPECT_EQ(drag.state(), play::CellState::Marked);
}

TEST(DragLine, NothingBeforeAPressOrAfterTheRelease)
{
    DragLine drag;
    EXPECT_FALSE(drag.active());
    EXPECT_TRUE(drag.moveTo(3, 3, nullptr).empty());
    drag.press(grid::boardIndex(0, 0), play::CellState::Filled);
    EXPECT_TRUE(drag.active());
    // Two cells, columns 1 and 2; the press cell is not among them, so the caller has to paint it
    // on the press.
    EXPECT_EQ(drag.moveTo(2, 0, nullptr).size(), 2u);
    drag.release();
    EXPECT_FALSE(drag.active());
    // The axis is cleared as well, leaving the next drag free to choose its own.
    EXPECT_EQ(drag.axis(), Axis::None);
    EXPECT_TRUE(drag.moveTo(9, 0, nullptr).empty());
    // A press outside the board starts no drag.
    for (int bad : {-1, grid::BoardCells}) {
        drag.press(bad, play::CellState::Filled);
        EXPECT_FALSE(drag.active()) << bad;
        EXPECT_TRUE(drag.moveTo(1, 1, nullptr).empty()) << bad;
    }
}

} // namespace
