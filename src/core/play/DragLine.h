#pragma once
// Painting along a row or a column with the button held. The press cell took
// its new state by the click; the first move onto another cell fixes the
// axis (the row when the pointer went at least as far across as down), and
// from then on every cell between the last pointer position and the new one
// on that line gets the same state, however far the pointer jumped.
#include "core/play/Board.h"

#include <functional>
#include <vector>

namespace play {

class DragLine {
public:
    enum class Axis { None, Row, Column };

    // The button went down on board cell `cell`, which then took `state`.
    void press(int cell, CellState state);
    // The pointer is over board square (column, row); squares off the board
    // count as the nearest board square of the line. Gives the cells newly
    // passed, in the order passed, that `paintable` accepts (the caller
    // leaves out blocked cells); the press cell is never among them.
    std::vector<int> moveTo(int column, int row, const std::function<bool(int)>& paintable);
    // The button went up: the drag is over.
    void release();

    bool active() const { return active_; }
    Axis axis() const { return axis_; }
    CellState state() const { return state_; }
    int pressCell() const { return pressCell_; }

    // Drags are alike while in progress the same way; no drag is like any other.
    bool operator==(const DragLine& other) const
    {
        return active_ == other.active_
            && (!active_
                || (axis_ == other.axis_ && state_ == other.state_ && pressCell_ == other.pressCell_
                    && at_ == other.at_));
    }

private:
    bool active_ = false;
    Axis axis_ = Axis::None;
    CellState state_ = CellState::Empty;
    int pressCell_ = -1;
    int at_ = 0; // the pointer's place along the axis, 0..34
};

} // namespace play
