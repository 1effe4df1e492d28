/*
 * Moves a cursor over the editor's squares, with row clues left of the board and column clues
 * above it. editorCellAt turns a square into a cell and squareOf turns the cell back, so step can
 * walk in squares while the cursor stores just a cell. A hidden cursor has index -1 and stays
 * hidden until show runs.
 */
#include "core/authoring/EditorCursor.h"

namespace authoring {

namespace {

constexpr int Squares = grid::Places + grid::Size; // 45

grid::SquarePos squareOf(EditorCursorPlace place)
{
    return place.board ? grid::boardSquare(place.index) : grid::clueSquare(place.index);
}

} // namespace

EditorCursorPlace editorCellAt(int j, int i, bool drawing)
{
    const int p = grid::Places;
    if (j < 0 || i < 0 || j >= Squares || i >= Squares)
        return {};
    if (j >= p && i < p)
        return {false, grid::columnClue(j - p, i)};
    if (j < p && i >= p)
        return {false, grid::rowClue(i - p, j)};
    if (j >= p && i >= p && drawing)
        return {true, grid::boardIndex(j - p, i - p)};
    return {};
}

void EditorCursor::show()
{
    if (!shown())
        place_ = {false, grid::columnClue(0, grid::Places - 1)};
}

void EditorCursor::drawingOff()
{
    if (shown() && place_.board)
        place_ = {false, grid::columnClue(grid::boardColumn(place_.index), grid::Places - 1)};
}

bool EditorCursor::step(EditorStep step, bool drawing)
{
    if (!shown())
        return false;
    const grid::SquarePos from = squareOf(place_);
    int dj = 0, di = 0;
    switch (step) {
    case EditorStep::Left: dj = -1; break;
    case EditorStep::Right: dj = 1; break;
    case EditorStep::Up: di = -1; break;
    case EditorStep::Down: di = 1; break;
    }
    // The place changes only when a cell turns up. With drawing off, Right from a row's place 9
    // crosses 35 squares without a cell, leaves the grid and returns false.
    for (int j = from.j + dj, i = from.i + di; j >= 0 && i >= 0 && j < Squares && i < Squares; j += dj, i += di) {
        const EditorCursorPlace next = editorCellAt(j, i, drawing);
        if (next.index >= 0) {
            place_ = next;
            return true;
        }
    }
    return false;
}

} // namespace authoring
