/*
 * Checks an undo and redo history against boards that the tests keep themselves. Changes go in as
 * a cell with its state before and after, either whole through record or cell by cell between
 * begin and end. undo and redo hand back the cells to set, and applySets writes these to the local
 * board. The history is not given that board, so a test has to set its cells by hand for a change
 * it records, or the two drift apart.
 */
#include "core/play/MoveHistory.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using play::CellState;
using play::MoveHistory;
constexpr CellState E = CellState::Empty, F = CellState::Filled, M = CellState::Marked;

play::Cells emptyBoard()
{
    play::Cells b{};
    b.fill(E);
    return b;
}

void applySets(play::Cells& board, const std::vector<play::CellSet>& sets)
{
    for (const play::CellSet& s : sets)
        board[s.cell] = s.state;
}

TEST(MoveHistory, StartsAtTheLaidOutBoard)
{
    MoveHistory h;
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
    EXPECT_TRUE(h.undo().empty());
    EXPECT_TRUE(h.redo().empty());

    h.record({{7, E, F}});
    auto board = emptyBoard();
    board[7] = F;
    applySets(board, h.undo());
    EXPECT_EQ(board, emptyBoard());
    // No further back than the laid-out board.
    EXPECT_FALSE(h.canUndo());
    EXPECT_TRUE(h.undo().empty());
    applySets(board, h.redo());
    EXPECT_EQ(board[7], F);
    EXPECT_FALSE(h.canRedo());
}

TEST(MoveHistory, ADragIsOneChange)
{
    MoveHistory h;
    h.record({{0, E, F}}); // the click before it
    h.begin();
    EXPECT_TRUE(h.building());
    for (int cell : {1, 2, 3})
        h.add(cell, E, F);
    h.add(2, F, F); // passed again: nothing new
    h.end();
    auto board = emptyBoard();
    for (int cell : {0, 1, 2, 3})
        board[cell] = F;
    // One undo takes back the whole drag: cells 1, 2 and 3, with cell 2 named once. Cell 0 belongs
    // to the click before begin and stays filled.
    const auto sets = h.undo();
    EXPECT_EQ(sets.size(), 3u);
    applySets(board, sets);
    EXPECT_EQ(board[0], F);
    for (int cell : {1, 2, 3})
        EXPECT_EQ(board[cell], E) << cell;
    EXPECT_TRUE(h.canUndo());
}

TEST(MoveHistory, ChangesThatChangeNothingAreNotRecorded)
{
    struct Case {
        const char* what;
        std::vector<play::CellChange> change;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"same state", {{5, F, F}}},
        {"there and back", {{5, E, F}, {5, F, E}}},
    };
    for (const Case& c : cases) {
        MoveHistory h;
        h.record(c.change);
        EXPECT_FALSE(h.canUndo()) << c.what;
        // An empty drag either.
        h.begin();
        // The same changes as a drag. In the last case cell 5 goes from empty to filled and back,
        // so nothing is left to undo.
        for (const auto& cell : c.change)
            h.add(cell.cell, cell.before, cell.after);
        h.end();
        EXPECT_FALSE(h.canUndo()) << c.what;
    }
}

TEST(MoveHistory, ACellNamedTwiceKeepsItsFirstBeforeAndLastAfter)
{
    MoveHistory h;
    // Cell 9 goes E to F to M, which folds into one change from E to M. With cell 4 that makes two
    // sets, not three.
    h.record({{9, E, F}, {4, M, E}, {9, F, M}});
    const auto undo = h.undo();
    ASSERT_EQ(undo.size(), 2u);
    auto board = emptyBoard();
    board[9] = M;
    applySets(board, undo);
    EXPECT_EQ(board[9], E);
    EXPECT_EQ(board[4], M);
    applySets(board, h.redo());
    EXPECT_EQ(board[9], M);
    EXPECT_EQ(board[4], E);
}

TEST(MoveHistory, ANewChangeDropsTheRedo)
{
    MoveHistory h;
    h.record({{1, E, F}});
    h.record({{2, E, F}});
    h.undo();
    ASSERT_TRUE(h.canRedo());
    h.record({{3, E, F}});
    EXPECT_FALSE(h.canRedo());
    // The undo now takes back 3, then 1: the change to 2 is gone for good.
    EXPECT_EQ(h.undo().front().cell, 3);
    EXPECT_EQ(h.undo().front().cell, 1);
    EXPECT_FALSE(h.canUndo());
}

TEST(MoveHistory, UndoDuringADragEndsTheDragFirst)
{
    MoveHistory h;
    h.begin();
    h.add(10, E, F);
    h.add(11, E, F);
    // The open drag becomes a change of its own, and this same call takes it back, hence two sets.
    const auto sets = h.undo();
    EXPECT_FALSE(h.building());
    EXPECT_EQ(sets.size(), 2u);
    EXPECT_FALSE(h.canUndo());
}

TEST(MoveHistory, ClearStartsAfresh)
{
    MoveHistory h;
    h.record({{1, E, F}});
    h.record({{2, E, F}});
    // Leaves one change to undo and one to redo, and the drag below stays open, so clear has all
    // three to empty.
    h.undo();
    h.begin();
    h.add(3, E, F);
    h.clear();
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
    EXPECT_FALSE(h.building());
    h.end(); // the dropped drag leaves nothing behind
    EXPECT_FALSE(h.canUndo());
}

// A long game of clicks and drags: undoing everything gives the laid-out
// board back, redoing everything the last one, and every step in between
// matches the board as it was.
TEST(MoveHistory, UndoAndRedoRetraceAWholeGame)
{
    std::mt19937 rng(15);
    MoveHistory h;
    auto board = emptyBoard();
    std::vector<play::Cells> seen{board};
    // The state's number is the index, so the table relies on Empty, Filled and Marked being 0, 1
    // and 2.
    const CellState cycle[3] = {F, M, E}; // a click's next state from E, F, M
    for (int action = 0; action < 200; ++action) {
        if (rng() % 3 == 0) {
            const int cell = int(rng() % grid::BoardCells);
            const CellState next = cycle[int(board[cell])];
            h.record({{cell, board[cell], next}});
            board[cell] = next;
        } else {
            const int row = int(rng() % grid::Size), from = int(rng() % 30);
            const CellState state = rng() % 2 ? F : M;
            h.begin();
            for (int c = from; c < from + 5; ++c) {
                // The old state has to be read before the next line overwrites it, since undo
                // restores what is passed here.
                const int cell = grid::boardIndex(c, row);
                h.add(cell, board[cell], state);
                board[cell] = state;
            }
            h.end();
        }
        // A drag over cells already in its state records no step, so it must add no snapshot
        // either. Each further snapshot then stands for exactly one step.
        if (board != seen.back())
            seen.push_back(board);
    }
    // Stops at 1 because seen[0] is the laid-out board, which has no step before it.
    for (std::size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(h.canUndo()) << i;
        applySets(board, h.undo());
        ASSERT_EQ(board, seen[i - 1]) << i;
    }
    EXPECT_FALSE(h.canUndo());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        applySets(board, h.redo());
        ASSERT_EQ(board, seen[i]) << i;
    }
    EXPECT_FALSE(h.canRedo());
}

} // namespace
