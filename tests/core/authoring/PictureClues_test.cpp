/*
 * Tests how a drawing becomes clues: one line with lineCluesFromPicture(), the whole board with
 * cluesFromPicture(), and just the two lines through one cell with redrawLines(). Each run of
 * filled cells gives a clue, and the clues are packed towards place 9, the one next to the board.
 * A line with more than ten runs keeps the last ten and is reported as overfull.
 */
#include "core/authoring/PictureClues.h"

#include "support/BoardFixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::column;
using fixtures::drawing;
using fixtures::row;
using Places = std::array<int, grid::Places>;

TEST(PictureClues, EachLineEndsNextToTheBoard)
{
    struct Case {
        const char* what;
        std::string cells; // row 0
        Places places;
        bool overfull;
    };
    const std::string alternate10 = "#.#.#.#.#.#.#.#.#.#.";
    const Case cases[] = {
        {"empty", "", {}, false},
        {"one cell", "#", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
        {"two runs", "##..###", {0, 0, 0, 0, 0, 0, 0, 0, 2, 3}, false},
        {"a run at the far end", std::string(30, '.') + "#####", {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, false},
        {"full", std::string(35, '#'), {0, 0, 0, 0, 0, 0, 0, 0, 0, 35}, false},
        {"ten runs fill every place", alternate10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
        // Eleven runs: the first, a 3, is the one left out.
        {"eleven runs", "###." + alternate10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
        // Runs 1, 2, then nine 1s: the ten nearest the board start with the 2.
        {"eleven runs, the last ten kept", "#.##." + alternate10.substr(2), {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        authoring::Drawing d{};
        for (std::size_t k = 0; k < c.cells.size(); ++k)
            d[grid::boardIndex(int(k), 0)] = c.cells[k] == '#';
        // The flag starts as the opposite of what is expected, so a call that leaves it unset
        // fails in both directions.
        bool overfull = !c.overfull;
        const Places got = authoring::lineCluesFromPicture(d, row(0), &overfull);
        EXPECT_EQ(got, c.places) << c.what;
        EXPECT_EQ(overfull, c.overfull) << c.what;
    }
}

TEST(PictureClues, WholePictureColumnsAndRows)
{
    // Column 0: 1 and 2 from the top; column 1: 3; row 0: 2, row 1: 1 1 ...
    const authoring::Drawing d = drawing({"##", ".#", "##", "#."});
    const authoring::PictureClues clues = authoring::cluesFromPicture(d);
    grid::Values expected{};
    fixtures::setClues(expected, column(0), {1, 2});
    fixtures::setClues(expected, column(1), {3});
    fixtures::setClues(expected, row(0), {2});
    fixtures::setClues(expected, row(1), {1});
    fixtures::setClues(expected, row(2), {2});
    fixtures::setClues(expected, row(3), {1});
    EXPECT_EQ(clues.values, expected);
    EXPECT_TRUE(clues.overfullLines.empty());
}

TEST(PictureClues, OverfullLinesAreReported)
{
    authoring::Drawing d{};
    // Row 3 and column 7 alternate over the whole board: 18 runs each.
    for (int k = 0; k < grid::Size; k += 2) {
        // Row 3 takes the even columns and column 7 the even rows, so neither adds a cell to the
        // other: (7, 3) stays empty and both keep their 18 runs.
        d[grid::boardIndex(k, 3)] = true;
        d[grid::boardIndex(7, k)] = true;
    }
    const authoring::PictureClues clues = authoring::cluesFromPicture(d);
    // The order is part of the expectation: columns are listed before rows.
    EXPECT_EQ(clues.overfullLines, (std::vector<int>{column(7), row(3)}));
    for (int k = 0; k < grid::Places; ++k)
        EXPECT_EQ(clues.values[grid::rowClue(3, k)], 1) << k;
}

TEST(PictureClues, ADrawnCellRewritesItsColumnAndRowOnly)
{
    authoring::Drawing d = drawing({"#..", "...", "..#"});
    grid::Values values = authoring::cluesFromPicture(d).values;
    // Something typed into an unrelated line stays.
    values[grid::columnClue(20, 9)] = 4;
    d[grid::boardIndex(1, 0)] = true;
    // The cell must already be in the drawing, because the two lines are counted anew from it: row
    // 0 goes from 1 to 2 and column 1 from empty to 1. The 4 in column 20, which no drawn cell
    // backs, has to stay.
    authoring::redrawLines(d, grid::boardIndex(1, 0), &values);
    grid::Values expected{};
    fixtures::setClues(expected, column(0), {1});
    fixtures::setClues(expected, column(1), {1});
    fixtures::setClues(expected, column(2), {1});
    fixtures::setClues(expected, row(0), {2});
    fixtures::setClues(expected, row(2), {1});
    expected[grid::columnClue(20, 9)] = 4;
    EXPECT_EQ(values, expected);
}

} // namespace
