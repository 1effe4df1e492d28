#pragma once
// The editor's keyboard cursor (the keyboard play extra): a place on the
// grid of 45 by 45 squares, on a clue cell or, while drawing is on, a board
// cell, and where an arrow takes it.
#include "core/crossword/grid.h"

#include <optional>

namespace authoring {

struct CursorPlace {
    enum class Area : unsigned char { Clue, Board };
    Area area = Area::Clue;
    int index = 0; // a clue cell 0..699 or a board cell 0..1224
    bool operator==(const CursorPlace&) const = default;
};

enum class CursorMove : unsigned char { Left, Right, Up, Down };

// Where the first arrow shows the cursor: the first column's clue next to
// the board, where its first clue is typed.
constexpr CursorPlace FirstCursorPlace{CursorPlace::Area::Clue, grid::columnClue(0, grid::Places - 1)};

grid::SquarePos squareOf(CursorPlace place);
// The place on square (j, i), if it has one: the free top-left corner has
// none, nor has the board while drawing is off.
std::optional<CursorPlace> placeAt(grid::SquarePos square, bool board);

// One arrow: Right and Left go to the next and the previous place across
// the squares as a text is read (at the end of a row on to the next row),
// Down and Up the same down the columns; squares without a place are passed
// over, so the two clue areas meet at the corner and, while drawing is off,
// across the board. At the first or last place the cursor stays.
CursorPlace cursorStep(CursorPlace from, CursorMove move, bool board);

} // namespace authoring
