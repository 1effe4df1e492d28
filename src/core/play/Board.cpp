/*
 * Holds a puzzle's clues, the state of each cell and a running count of filled cells per line.
 * Laying out a board resets the cells and counts together; a click then goes through setCell,
 * which updates both.
 */
#include "core/play/Board.h"

#include "core/crossword/codec.h"

namespace play {

namespace {

// In the filled counts the columns come first and the rows follow from grid::Size on.
constexpr int columnLine(int index) { return grid::boardColumn(index); }
constexpr int rowLine(int index) { return grid::Size + grid::boardRow(index); }

} // namespace

void Board::layOut(const database::CrosswordRecord& record)
{
    note_ = record.note;
    date_ = record.date;
    layOut(codec::decodeAll(record.code));
}

void Board::layOut(const grid::Values& clues)
{
    clues_ = clues;
    for (int line = 0; line < grid::Lines; ++line) {
        int sum = 0;
        for (int place = 0; place < grid::Places; ++place)
            sum += clues_[grid::Places * line + place];
        clueSums_[line] = sum;
    }
    cells_.fill(CellState::Empty);
    filled_.fill(0);
    for (int i = 0; i < grid::Size; ++i) {
        // A cell is blocked when its column or its row is unused.
        if (!grid::columnUsed(clues_, i))
            for (int j = 0; j < grid::Size; ++j)
                cells_[grid::boardIndex(i, j)] = CellState::Blocked;
        if (!grid::rowUsed(clues_, i))
            for (int j = 0; j < grid::Size; ++j)
                cells_[grid::boardIndex(j, i)] = CellState::Blocked;
    }
    usedColumns_ = grid::playableWidth(clues_);
    usedRows_ = grid::playableHeight(clues_);
}

void Board::clearCells()
{
    cells_.fill(CellState::Empty);
    filled_.fill(0);
}

void Board::setCell(int index, CellState state)
{
    // Gives 1, 0 or -1, and must be worked out before the old state is overwritten. Setting a
    // filled cell to filled again changes no count.
    const int change = (state == CellState::Filled) - (cells_[index] == CellState::Filled);
    filled_[columnLine(index)] += change;
    filled_[rowLine(index)] += change;
    cells_[index] = state;
}

CellState Board::click(int index)
{
    setCell(index, afterClick(cells_[index]));
    return cells_[index];
}

} // namespace play
