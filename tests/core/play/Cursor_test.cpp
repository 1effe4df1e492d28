// The keyboard's cursor: where the first arrow puts it, each step at the
// board's edges and over blocked cells, and clicks that move it.
#include "core/play/Cursor.h"

#include "support/GameFixtures.h"

#include <gtest/gtest.h>

namespace {

using play::Board;
using play::Cursor;
using play::CursorStep;

// Lines without clues come out blocked, and that is where the gaps and edges in these tests come
// from.
Board laidOut(const Clues& clues)
{
    Board b;
    b.layOut(crosswordRecord(clues));
    return b;
}

int at(int column, int row) { return grid::boardIndex(column, row); }

// show has to come before placeAt, because a hidden cursor ignores a placement. The check inside
// catches a start on a blocked cell, which would leave the cursor elsewhere and make the step
// under test meaningless.
Cursor cursorAt(const Board& board, int column, int row)
{
    Cursor c;
    c.show(board);
    c.placeAt(at(column, row), board);
    EXPECT_EQ(c.cell(), at(column, row));
    return c;
}

TEST(Cursor, StepsPassOverBlockedCellsAndStopAtTheEdge)
{
    const Board strip = laidOut(::strip()); // 10 x 2, column 4 blocked
    const Board gapped = laidOut(gappedTwentyByFifteen()); // column 20 blocked, 21 open
    const Board fresh;                                     // no crossword: all open
    // A step goes on in its direction until it meets an open cell, and stays put if there is none.
    // From column 3 of the strip, right skips 4 and lands on 5; from column 9 there are just
    // blocked columns ahead, so it stays. LineEnd takes the last open cell of the row, beyond
    // gaps: 21 in the gapped board, not 19.
    struct Case {
        const char* what;
        const Board& board;
        int column, row;
        CursorStep step;
        int toColumn, toRow;
    } cases[] = {
        {"right over the blocked column", strip, 3, 0, CursorStep::Right, 5, 0},
        {"left over the blocked column", strip, 5, 1, CursorStep::Left, 3, 1},
        {"right at the crossword's edge", strip, 9, 0, CursorStep::Right, 9, 0},
        {"left at the board's edge", strip, 0, 0, CursorStep::Left, 0, 0},
        {"up at the board's edge", strip, 2, 0, CursorStep::Up, 2, 0},
        {"down", strip, 2, 0, CursorStep::Down, 2, 1},
        {"down below the crossword", strip, 2, 1, CursorStep::Down, 2, 1},
        {"home", strip, 7, 1, CursorStep::LineStart, 0, 1},
        {"end", strip, 2, 1, CursorStep::LineEnd, 9, 1},
        {"end where it stands", strip, 9, 1, CursorStep::LineEnd, 9, 1},
        {"over an unused column to a used one", gapped, 19, 3, CursorStep::Right, 21, 3},
        {"end of a gapped row", gapped, 0, 3, CursorStep::LineEnd, 21, 3},
        {"right on a fresh board's edge", fresh, 34, 34, CursorStep::Right, 34, 34},
        {"down on a fresh board's edge", fresh, 34, 34, CursorStep::Down, 34, 34},
        {"end on a fresh board", fresh, 0, 5, CursorStep::LineEnd, 34, 5},
    };
    for (const Case& c : cases) {
        Cursor cursor = cursorAt(c.board, c.column, c.row);
        const bool moved = cursor.step(c.step, c.board);
        EXPECT_EQ(cursor.cell(), at(c.toColumn, c.toRow)) << c.what;
        // step reports whether the cell changed, so an arrow against an edge, or LineEnd on the
        // last open cell, must return false.
        EXPECT_EQ(moved, c.toColumn != c.column || c.toRow != c.row) << c.what;
    }
}

TEST(Cursor, TheFirstArrowShowsItOnTheFirstOpenCellAndClicksMoveItOnlyToOpenCells)
{
    Cursor cursor;
    const Board strip = laidOut(::strip());
    // A step does not bring up a hidden cursor; it returns false, and show must be called first.
    EXPECT_FALSE(cursor.step(CursorStep::Right, strip));
    cursor.placeAt(at(2, 0), strip); // hidden: a click does not show it
    EXPECT_FALSE(cursor.shown());
    cursor.show(strip);
    EXPECT_EQ(cursor.cell(), at(0, 0));
    cursor.placeAt(at(4, 1), strip); // blocked
    // A click on a blocked cell is ignored and the cursor keeps its place, rather than moving to
    // the nearest open cell.
    EXPECT_EQ(cursor.cell(), at(0, 0));
    cursor.placeAt(at(8, 1), strip);
    // The cursor was moved off the first open cell beforehand, so a show that started over would
    // put it back at (0, 0).
    cursor.show(strip); // already shown: stays
    EXPECT_EQ(cursor.cell(), at(8, 1));
    cursor.hide();
    // A hidden cursor has no cell and answers -1.
    EXPECT_EQ(cursor.cell(), -1);

    // A crossword whose first row has no clue starts the cursor below it.
    Clues lower = threeByOne();
    // The empty clue list pushes the real row down to row 1 and leaves row 0 blocked, so the
    // search for the first open cell has to go on past a whole row.
    lower.rows.prepend({});
    Cursor below;
    below.show(laidOut(lower));
    EXPECT_EQ(below.cell(), at(0, 1));

    Board allBlocked;
    // With all clue values zero no line has a clue and each cell is blocked. show then finds no
    // place and the cursor stays hidden, so callers can't take it as shown after every show.
    allBlocked.layOut(grid::Values{});
    Cursor none;
    none.show(allBlocked);
    EXPECT_FALSE(none.shown());
}

} // namespace
