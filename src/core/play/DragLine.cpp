/*
 * Turns pointer positions into the cells a drag newly covers. press starts a drag, the first move
 * off that cell fixes the axis, and at_ carries the last place along it from one moveTo to the
 * next.
 */
#include "core/play/DragLine.h"

#include <algorithm>
#include <cstdlib>

namespace play {

void DragLine::press(int cell, CellState state)
{
    active_ = cell >= 0 && cell < grid::BoardCells;
    axis_ = Axis::None;
    state_ = state;
    pressCell_ = active_ ? cell : -1;
    at_ = 0;
}

std::vector<int> DragLine::moveTo(int column, int row, const std::function<bool(int)>& paintable)
{
    std::vector<int> passed;
    if (!active_)
        return passed;
    // Clamped before the axis is chosen, so a pointer far off the board weighs in by its nearest
    // square.
    column = std::clamp(column, 0, grid::Size - 1);
    row = std::clamp(row, 0, grid::Size - 1);
    const int pressColumn = grid::boardColumn(pressCell_);
    const int pressRow = grid::boardRow(pressCell_);
    if (axis_ == Axis::None) {
        if (column == pressColumn && row == pressRow)
            return passed;
        axis_ = std::abs(column - pressColumn) >= std::abs(row - pressRow) ? Axis::Row : Axis::Column;
        at_ = axis_ == Axis::Row ? pressColumn : pressRow;
    }
    const bool alongRow = axis_ == Axis::Row;
    const int to = alongRow ? column : row;
    const int step = to > at_ ? 1 : -1;
    // Steps before it collects, leaving out the old place and taking in the new: from 5 to 8 gives
    // 6, 7, 8, and back to 6 gives 7, 6.
    for (int k = at_; k != to;) {
        k += step;
        const int cell = alongRow ? grid::boardIndex(k, pressRow) : grid::boardIndex(pressColumn, k);
        if (cell != pressCell_ && (!paintable || paintable(cell)))
            passed.push_back(cell);
    }
    at_ = to;
    return passed;
}

void DragLine::release()
{
    active_ = false;
    axis_ = Axis::None;
    pressCell_ = -1;
}

} // namespace play
