#pragma once
// Undo and redo of board changes. A change is every cell one action set (a
// click, a whole drag, a hint); the history starts at the laid-out board, so
// undo never goes further back than that.
#include "core/play/Board.h"

#include <vector>

namespace play {

struct CellChange {
    int cell;
    CellState before;
    CellState after;
    bool operator==(const CellChange&) const = default;
};

// A cell and the state to give it.
struct CellSet {
    int cell;
    CellState state;
};

class MoveHistory {
public:
    // Every cell one action set, each cell once.
    using Change = std::vector<CellChange>;

    // One finished change. Cells whose state did not change are dropped, a
    // cell named twice keeps its first `before` and its last `after`; a
    // change that then changes nothing is not recorded. A new change drops
    // whatever could have been redone.
    void record(const std::vector<CellChange>& change);

    // A change built up step by step (a drag): begin, add each cell as it is
    // set, end. add() outside begin/end records a change of its own.
    void begin();
    void add(int cell, CellState before, CellState after);
    void end();
    bool building() const { return building_; }

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < changes_.size(); }
    // The cells to set to take back the last change (or to make it again);
    // empty when there is nothing to take back (or to redo). An open change
    // is ended first.
    std::vector<CellSet> undo();
    std::vector<CellSet> redo();

    // A new game or a new game number: the board laid out is the new start.
    void clear();

    // The finished changes, oldest first; the first done() of them are in
    // effect, the rest could be redone.
    const std::vector<Change>& changes() const { return changes_; }
    std::size_t done() const { return done_; }
    // A history as changes() and done() gave it. Refused (the history left
    // as it was) unless done is within the changes and every change is as
    // record() keeps them: cells on the board, each once, changed, never
    // blocked.
    bool restore(std::vector<Change> changes, std::size_t done);

    bool operator==(const MoveHistory&) const = default;

private:
    static Change merged(const Change& change);
    std::vector<Change> changes_;
    std::size_t done_ = 0;  // changes_[0 .. done_) are in effect
    std::vector<CellChange> open_;
    bool building_ = false;
};

} // namespace play
