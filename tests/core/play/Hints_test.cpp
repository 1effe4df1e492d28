/*
 * Checks which cells a hint may point at and which one it picks. Small drawn boards are set
 * against clues whose proven cells are known beforehand; hintCandidates lists the cells where the
 * board falls short of them, and chooseHint picks one by a seed. Wrong cells go before unfilled
 * ones, and a board with nothing proven or nothing left to do gives no hint.
 */
#include "core/play/Hints.h"

#include "support/BoardFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using play::CellState;
using fixtures::board;

// A frame with a dot in the middle: line logic settles every cell.
//   #####
//   #...#
//   #.#.#
//   #...#
//   #####
grid::Values frameClues()
{
    return authoring::cluesFromPicture(fixtures::drawing({"#####", "#...#", "#.#.#", "#...#", "#####"})).values;
}

// Each board differs from the frame in one cell that matters. White cells left empty are no
// candidates, which is why the dots in these boards do not add to the count.
TEST(Hints, PicksWhatThePlayerHasWrongOrStillToFill)
{
    struct Case {
        const char* what;
        std::initializer_list<const char*> rows;
        int column, row;     // the one candidate
        CellState state;     // what the hint sets
    };
    const Case cases[] = {
        {"a filled cell proven white", {"#####", "#.#.#", "#.#.#", "#...#", "#####"}, 2, 1, CellState::Marked},
        {"a marked cell proven black", {"#####", "#x..#", "#.x.#", "#...#", "#####"}, 2, 2, CellState::Filled},
        {"an empty cell proven black", {"#####", "#x.x#", "#x#x#", "#...#", "#### "}, 4, 4, CellState::Filled},
    };
    for (const Case& c : cases) {
        const auto candidates = play::hintCandidates(board(c.rows), frameClues());
        ASSERT_EQ(candidates.size(), 1u) << c.what;
        EXPECT_EQ(candidates[0].cell, grid::boardIndex(c.column, c.row)) << c.what;
        EXPECT_EQ(candidates[0].state, c.state) << c.what;
        // With a single candidate the seed has nothing to choose between, so any seed must give
        // this cell.
        const play::Hint hint = play::chooseHint(board(c.rows), frameClues(), 12345);
        EXPECT_EQ(hint.cell, candidates[0].cell) << c.what;
    }
}

TEST(Hints, WrongCellsComeBeforeEmptyOnes)
{
    // Row 0 still to fill; (1, 1) filled wrongly, (2, 2) marked wrongly.
    const auto b = board({".....", "##..#", "#.x.#", "#...#", "#####"});
    const std::set<int> wrong = {grid::boardIndex(1, 1), grid::boardIndex(2, 2)};
    std::set<int> picked;
    // Forty seeds are enough to expect both wrong cells to turn up. The set must equal `wrong`
    // exactly, so a pick from row 0 would fail it too.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const play::Hint hint = play::chooseHint(b, frameClues(), seed);
        ASSERT_TRUE(hint.found());
        picked.insert(hint.cell);
        // The same seed, the same cell.
        EXPECT_EQ(play::chooseHint(b, frameClues(), seed).cell, hint.cell);
    }
    EXPECT_EQ(picked, wrong);
    // The list holds both kinds, 2 wrong and 5 unfilled. The preference is applied in chooseHint,
    // not by leaving cells out here.
    EXPECT_EQ(play::hintCandidates(b, frameClues()).size(), 7u); // and the five of row 0
}

TEST(Hints, NothingToHint)
{
    struct Case {
        const char* what;
        grid::Values values;
        std::initializer_list<const char*> rows;
    };
    // With a 1 on both rows and both columns, either diagonal fits, so no cell is certain.
    grid::Values diagonal{}; // two pictures: line logic settles no cell
    fixtures::setClues(diagonal, fixtures::column(0), {1});
    fixtures::setClues(diagonal, fixtures::column(1), {1});
    fixtures::setClues(diagonal, fixtures::row(0), {1});
    fixtures::setClues(diagonal, fixtures::row(1), {1});
    grid::Values contradiction{}; // a 2 in a row of one cell
    fixtures::setClues(contradiction, fixtures::column(0), {2});
    fixtures::setClues(contradiction, fixtures::row(0), {1});
    fixtures::setClues(contradiction, fixtures::row(1), {2});
    const Case cases[] = {
        {"solved, whites left empty", frameClues(), {"#####", "#...#", "#.#.#", "#...#", "#####"}},
        {"solved, whites marked", frameClues(), {"#####", "#xxx#", "#x#x#", "#xxx#", "#####"}},
        {"nothing proven", diagonal, {"..", ".."}},
        {"clues that contradict", contradiction, {"."}},
        {"no clues", grid::Values{}, {"#"}},
    };
    for (const Case& c : cases) {
        // In the case without clues the board has a filled cell, and it still must not be called
        // wrong.
        EXPECT_TRUE(play::hintCandidates(board(c.rows), c.values).empty()) << c.what;
        EXPECT_FALSE(play::chooseHint(board(c.rows), c.values, 7).found()) << c.what;
    }
}

} // namespace
