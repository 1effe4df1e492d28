#pragma once
// The keyboard's place on the board: hidden until the first arrow key, then
// on an open board cell. It moves over open cells only, passing over blocked
// ones and stopping at the board's edge, so on a small crossword it stays on
// the crossword's own cells.
#include "core/play/Board.h"

namespace play {

enum class CursorStep { Left, Right, Up, Down, LineStart, LineEnd };

class Cursor {
public:
    bool shown() const { return cell_ >= 0; }
    // The board cell under it, or -1 while hidden.
    int cell() const { return cell_; }

    // Shown on the first open cell (row by row from the top left); stays
    // hidden when every cell is blocked. Nothing when already shown.
    void show(const Board& board);
    void hide() { cell_ = -1; }
    // On this board cell (a click there), when shown and the cell is open.
    void placeAt(int cell, const Board& board);
    // One step: to the next open cell that way (Home and End: the first and
    // last open cell of its row). False when it stays.
    bool step(CursorStep step, const Board& board);

    bool operator==(const Cursor&) const = default;

private:
    int cell_ = -1;
};

} // namespace play
