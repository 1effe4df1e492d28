#pragma once
// The keyboard's place in the editor: on a clue cell, or with drawing on on
// a board cell. It moves square by square over the 45 x 45 grid, passing
// over squares that hold no cell for it (the empty corner, the board with
// drawing off) and stopping at the grid's edge.
#include "core/crossword/grid.h"

namespace authoring {

enum class EditorStep { Left, Right, Up, Down };

struct EditorCursorPlace {
    bool board = false; // a board cell, else a clue cell
    int index = -1;     // 0..1224 on the board, 0..699 among the clues; -1: hidden
    bool operator==(const EditorCursorPlace&) const = default;
};

class EditorCursor {
public:
    bool shown() const { return place_.index >= 0; }
    EditorCursorPlace place() const { return place_; }

    // Shown on the clue next to the board of column 0; nothing when shown.
    void show();
    void hide() { place_ = {}; }
    // On this cell (a click there), when shown.
    void placeAt(EditorCursorPlace place)
    {
        if (shown() && place.index >= 0)
            place_ = place;
    }
    // Drawing turned off: a cursor on the board goes back to its column's
    // clue next to the board.
    void drawingOff();
    // One square that way, over squares without a cell for it; false when
    // it stays.
    bool step(EditorStep step, bool drawing);

    bool operator==(const EditorCursor&) const = default;

private:
    EditorCursorPlace place_;
};

// The cell at square (j, i), if any: a clue cell, or with drawing on a board cell.
EditorCursorPlace editorCellAt(int j, int i, bool drawing);

} // namespace authoring
