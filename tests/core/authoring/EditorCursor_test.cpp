// The editor's keyboard cursor: steps over the clue cells, onto the board
// only with drawing on, past the empty corner, stopping at the edge.
#include "core/authoring/EditorCursor.h"

#include <gtest/gtest.h>

namespace {

using authoring::EditorCursor;
using authoring::EditorCursorPlace;
using authoring::EditorStep;

// The flag tells the two kinds of place apart, since clue and board indexes both start at 0.
EditorCursorPlace clue(int index) { return {false, index}; }
EditorCursorPlace board(int column, int row) { return {true, grid::boardIndex(column, row)}; }

TEST(EditorCursor, StepsOverClueCellsAndTheBoardOnlyWithDrawing)
{
    // Place 9 is the clue cell next to the board: from columnClue(3, 9) a step down enters at
    // column 3, row 0, and from rowClue(6, 9) a step right enters at column 0, row 6. Without
    // drawing the same step stays where it is.
    struct Case {
        const char* what;
        EditorCursorPlace from;
        EditorStep step;
        bool drawing;
        EditorCursorPlace to;
    } cases[] = {
        {"down the column clues", clue(grid::columnClue(3, 4)), EditorStep::Down, false, clue(grid::columnClue(3, 5))},
        {"off the column clues, no drawing", clue(grid::columnClue(3, 9)), EditorStep::Down, false,
         clue(grid::columnClue(3, 9))},
        {"onto the board with drawing", clue(grid::columnClue(3, 9)), EditorStep::Down, true, board(3, 0)},
        {"left past the corner: stays", clue(grid::columnClue(0, 2)), EditorStep::Left, false, clue(grid::columnClue(0, 2))},
        {"up past the corner: stays", clue(grid::rowClue(0, 4)), EditorStep::Up, false, clue(grid::rowClue(0, 4))},
        {"along the row clues", clue(grid::rowClue(6, 8)), EditorStep::Right, false, clue(grid::rowClue(6, 9))},
        {"row clues to the board", clue(grid::rowClue(6, 9)), EditorStep::Right, true, board(0, 6)},
        {"board to the row clues", board(0, 6), EditorStep::Left, true, clue(grid::rowClue(6, 9))},
        {"board to the column clues", board(12, 0), EditorStep::Up, true, clue(grid::columnClue(12, 9))},
        {"right at the edge", clue(grid::columnClue(34, 0)), EditorStep::Right, false, clue(grid::columnClue(34, 0))},
        {"down at the edge", board(7, 34), EditorStep::Down, true, board(7, 34)},
        {"down the left edge", clue(grid::rowClue(34, 0)), EditorStep::Down, false, clue(grid::rowClue(34, 0))},
    };
    for (const Case& c : cases) {
        EditorCursor cursor;
        // A hidden cursor does not step, so it is shown first; placeAt() then replaces the place
        // that show() chose.
        cursor.show();
        cursor.placeAt(c.from);
        const bool moved = cursor.step(c.step, c.drawing);
        EXPECT_EQ(cursor.place(), c.to) << c.what;
        // step() has to report a move exactly when the place has changed, so the cases that stay
        // put expect false.
        EXPECT_EQ(moved, !(c.to == c.from)) << c.what;
    }
}

TEST(EditorCursor, ShowsNextToTheBoardAndLeavesTheBoardWhenDrawingGoes)
{
    EditorCursor cursor;
    // A new cursor starts hidden, so the step is refused even with drawing on.
    EXPECT_FALSE(cursor.step(EditorStep::Down, true));
    cursor.show();
    EXPECT_EQ(cursor.place(), clue(grid::columnClue(0, 9)));
    cursor.step(EditorStep::Down, true);
    cursor.step(EditorStep::Right, true);
    EXPECT_EQ(cursor.place(), board(1, 0));
    cursor.drawingOff();
    // The column is kept: from column 1 of the board the cursor goes to the nearest clue cell
    // above it.
    EXPECT_EQ(cursor.place(), clue(grid::columnClue(1, 9)));
    cursor.hide();
    cursor.placeAt(clue(5)); // hidden: a click does not show it
    EXPECT_FALSE(cursor.shown());
    // The corner and the board without drawing hold no cell for it.
    EXPECT_EQ(authoring::editorCellAt(3, 3, true).index, -1);
    EXPECT_EQ(authoring::editorCellAt(20, 20, false).index, -1);
    // Ten clue places and 35 board cells make positions 0 to 44, so 45 is the first one past the
    // edge.
    EXPECT_EQ(authoring::editorCellAt(45, 20, true).index, -1);
}

} // namespace
