/*
 * Moves a keyboard position over the board's open cells. show picks the starting cell, after which
 * placeAt and step may move it; while it is hidden both leave it alone. step turns its six moves
 * into one scan with a start square and a direction.
 */
#include "core/play/Cursor.h"

namespace play {

namespace {

bool open(const Board& board, int column, int row)
{
    return board.cell(grid::boardIndex(column, row)) != CellState::Blocked;
}

} // namespace

void Cursor::show(const Board& board)
{
    if (shown())
        return;
    for (int cell = 0; cell < grid::BoardCells; ++cell) {
        if (board.cell(cell) != CellState::Blocked) {
            cell_ = cell;
            return;
        }
    }
}

void Cursor::placeAt(int cell, const Board& board)
{
    if (shown() && cell >= 0 && cell < grid::BoardCells && board.cell(cell) != CellState::Blocked)
        cell_ = cell;
}

bool Cursor::step(CursorStep step, const Board& board)
{
    if (!shown())
        return false;
    const int column = cell_ % grid::Size, row = cell_ / grid::Size;
    int dc = 0, dr = 0;
    int c = column, r = row;
    switch (step) {
    case CursorStep::Left: dc = -1; break;
    case CursorStep::Right: dc = 1; break;
    case CursorStep::Up: dr = -1; break;
    case CursorStep::Down: dr = 1; break;
    case CursorStep::LineStart:
        // From the row's far end back towards the cursor: the first open cell.
        c = -1;
        dc = 1;
        break;
    case CursorStep::LineEnd:
        // One past the last column, since the loop advances before it looks: the first square
        // tried is column 34.
        c = grid::Size;
        dc = -1;
        break;
    }
    for (c += dc, r += dr; c >= 0 && r >= 0 && c < grid::Size && r < grid::Size; c += dc, r += dr) {
        // Home and End scan towards the cursor, so meeting it means no open cell lies farther out.
        if (c == column && r == row)
            return false;
        if (open(board, c, r)) {
            cell_ = grid::boardIndex(c, r);
            return true;
        }
    }
    return false;
}

} // namespace play
