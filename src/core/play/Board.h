#pragma once
// The board of a game in play: a state per board cell, the clue values laid
// out from a record, its author's note and date, and the lines in use.
#include "core/crossword/database.h"
#include "core/crossword/grid.h"

#include <QString>
#include <array>
#include <cstdint>

namespace play {

enum class CellState : std::uint8_t { Empty, Filled, Marked, Blocked };

// Every board cell's state, in board order.
using Cells = std::array<CellState, grid::BoardCells>;

// What one click does: empty -> filled -> marked -> empty; a blocked cell
// takes no clicks.
constexpr CellState afterClick(CellState state)
{
    switch (state) {
    case CellState::Empty: return CellState::Filled;
    case CellState::Filled: return CellState::Marked;
    case CellState::Marked: return CellState::Empty;
    case CellState::Blocked: return CellState::Blocked;
    }
    return state;
}

class Board {
public:
    // A fresh board: no clues, every cell empty.
    Board() = default;

    // The record's clues, note and date. Every cell of a line whose place-9
    // clue is empty is blocked, every other cell empty.
    void layOut(const database::CrosswordRecord& record);
    void layOut(const grid::Values& clues);
    // Every cell empty and open again; the clues and the rest stay.
    void clearCells();

    // One click on board cell index (0..1224); the state it leaves.
    CellState click(int index);
    // Gives an open cell a state outright (painting, taking a move back).
    void setCell(int index, CellState state);
    CellState cell(int index) const { return cells_[index]; }
    const Cells& cells() const { return cells_; }

    int clue(int index) const { return clues_[index]; }
    const grid::Values& clues() const { return clues_; }
    const QString& note() const { return note_; }
    const QString& date() const { return date_; }

    // The playable width: the columns before the first unused one (35 when
    // every column is used); a used column after it stays open but does not
    // count. The height likewise over the rows.
    int usedColumns() const { return usedColumns_; }
    int usedRows() const { return usedRows_; }
    // The cell count a solve is scored by.
    double playableCells() const { return double(usedColumns_) * double(usedRows_); }

    // Solved when every column and every row holds as many filled cells as
    // its clues add up to: counts only, not runs; marked cells count nothing.
    bool solved() const { return filled_ == clueSums_; }

    bool operator==(const Board&) const = default;

private:
    Cells cells_{};
    grid::Values clues_{};
    // Per line, columns 0..34 then rows 35..69.
    std::array<int, grid::Lines> clueSums_{};
    std::array<int, grid::Lines> filled_{};
    QString note_;
    QString date_;
    int usedColumns_ = 0;
    int usedRows_ = 0;
};

// The clock of a game: whole seconds since the crossword was laid out.
class Clock {
public:
    void restart() { seconds_ = 0; }
    void tick() { ++seconds_; }
    void add(int seconds) { seconds_ += seconds; }
    int seconds() const { return seconds_; }

    bool operator==(const Clock&) const = default;

private:
    int seconds_ = 0;
};

} // namespace play
