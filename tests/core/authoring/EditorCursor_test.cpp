// The editor's keyboard cursor: where each arrow takes it, at the edges,
// across the free corner and between the clue areas and the board.
#include "core/authoring/Editor.h"
#include "core/authoring/EditorCursor.h"

#include <gtest/gtest.h>

namespace {

using authoring::CursorMove;
using authoring::CursorPlace;

constexpr CursorPlace col(int column, int place) { return {CursorPlace::Area::Clue, grid::columnClue(column, place)}; }
constexpr CursorPlace row(int r, int place) { return {CursorPlace::Area::Clue, grid::rowClue(r, place)}; }
constexpr CursorPlace board(int column, int r) { return {CursorPlace::Area::Board, grid::boardIndex(column, r)}; }

std::string describe(CursorPlace p)
{
    if (p.area == CursorPlace::Area::Board)
        return "board " + std::to_string(grid::boardColumn(p.index)) + "," + std::to_string(grid::boardRow(p.index));
    const int line = grid::clueLine(p.index), place = grid::cluePlace(p.index);
    return (grid::isColumnClue(p.index) ? "column " + std::to_string(line) : "row " + std::to_string(line - grid::Size))
           + " place " + std::to_string(place);
}

} // namespace

TEST(EditorCursor, ArrowsStepOverTheCluesAndTheBoard)
{
    const CursorMove L = CursorMove::Left, R = CursorMove::Right, U = CursorMove::Up, D = CursorMove::Down;
    struct Case {
        CursorPlace from;
        CursorMove move;
        bool drawing;
        CursorPlace to;
    } cases[] = {
        // Inside an area: one square.
        {col(5, 4), R, false, col(6, 4)},
        {col(5, 4), L, false, col(4, 4)},
        {col(5, 4), U, false, col(5, 3)},
        {col(5, 4), D, false, col(5, 5)},
        {row(7, 3), R, false, row(7, 4)},
        {row(7, 3), D, false, row(8, 3)},
        // The ends of the reading: the first and last places stay.
        {col(0, 0), L, false, col(0, 0)},
        {row(0, 0), U, false, row(0, 0)},
        {row(34, 9), R, false, row(34, 9)},
        {col(34, 9), D, false, col(34, 9)},
        {board(34, 34), R, true, board(34, 34)},
        {board(34, 34), D, true, board(34, 34)},
        // A row's end goes on to the next row, a column's to the next column.
        {col(34, 3), R, false, col(0, 4)},
        {col(0, 4), L, false, col(34, 3)},
        {row(34, 4), D, false, row(0, 5)},
        {row(0, 5), U, false, row(34, 4)},
        // The free corner is passed over: the two clue areas meet there.
        {col(0, 6), L, false, col(34, 5)},
        {col(34, 9), R, false, row(0, 0)},
        {row(0, 0), L, false, col(34, 9)},
        {row(0, 9), U, false, row(34, 8)},
        {row(34, 9), D, false, col(0, 0)},
        {col(0, 0), U, false, row(34, 9)},
        // Drawing off: the board is passed over.
        {row(3, 9), R, false, row(4, 0)},
        {col(3, 9), D, false, col(4, 0)},
        // Drawing on: the board lies between the clues.
        {row(3, 9), R, true, board(0, 3)},
        {board(0, 3), L, true, row(3, 9)},
        {col(3, 9), D, true, board(3, 0)},
        {board(3, 0), U, true, col(3, 9)},
        {board(34, 3), R, true, row(4, 0)},
        {board(3, 34), D, true, col(4, 0)},
        {board(12, 20), R, true, board(13, 20)},
        {board(12, 20), U, true, board(12, 19)},
        {col(34, 9), R, true, row(0, 0)},
        {col(34, 9), D, true, board(34, 0)},
        // From the board once drawing went off: on to the next clue.
        {board(3, 34), D, false, col(4, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(authoring::cursorStep(c.from, c.move, c.drawing)), describe(c.to))
            << describe(c.from) << " move " << int(c.move) << (c.drawing ? " drawing" : "");
}

TEST(EditorCursor, EveryPlaceIsOnItsOwnSquareAndTheCornerHasNone)
{
    for (const bool drawing : {false, true}) {
        int places = 0;
        for (int j = -1; j <= 45; ++j)
            for (int i = -1; i <= 45; ++i)
                if (const auto p = authoring::placeAt({j, i}, drawing)) {
                    ++places;
                    const grid::SquarePos back = authoring::squareOf(*p);
                    ASSERT_EQ(back.j, j);
                    ASSERT_EQ(back.i, i);
                    ASSERT_FALSE(j < grid::Places && i < grid::Places);
                }
        EXPECT_EQ(places, grid::ClueCells + (drawing ? grid::BoardCells : 0)) << drawing;
    }
    // Walking right from the first place meets every place once, in order.
    for (const bool drawing : {false, true}) {
        CursorPlace p = authoring::cursorStep(col(0, 0), CursorMove::Left, drawing);
        int steps = 1;
        for (CursorPlace next; (next = authoring::cursorStep(p, CursorMove::Right, drawing)) != p; p = next)
            ++steps;
        EXPECT_EQ(steps, grid::ClueCells + (drawing ? grid::BoardCells : 0)) << drawing;
        EXPECT_EQ(p, drawing ? board(34, 34) : row(34, 9));
    }
}

TEST(EditorCursor, TheEditorShowsItAtTheFirstArrowAndTakesItOffTheBoard)
{
    authoring::Editor editor;
    EXPECT_FALSE(editor.cursor());
    // The first arrow only shows it, whichever it is.
    EXPECT_EQ(editor.moveCursor(CursorMove::Up), authoring::FirstCursorPlace);
    EXPECT_EQ(authoring::FirstCursorPlace, col(0, 9));
    EXPECT_EQ(editor.moveCursor(CursorMove::Down), col(1, 0)); // no board while drawing is off
    editor.setDrawing(true);
    editor.putCursor(col(1, 9));
    EXPECT_EQ(editor.moveCursor(CursorMove::Down), board(1, 0));
    // Drawing off: the board has no places, so the cursor goes.
    editor.setDrawing(false);
    EXPECT_FALSE(editor.cursor());
    // On a clue it stays through drawing turned off, and New keeps it.
    editor.setDrawing(true);
    editor.putCursor(row(2, 3));
    editor.setDrawing(false);
    editor.newCrossword();
    EXPECT_EQ(editor.cursor(), row(2, 3));
    editor.close();
    EXPECT_FALSE(editor.cursor());
}
