/*
 * Keeps the moves as one list of steps and a count of those in effect: steps below the count can
 * be undone, those from it on redone. Changes between begin() and end() gather in an open step,
 * which is merged and recorded as one. Undo and redo only move the count and return the cell
 * states to set; the board itself is left to the caller.
 */
#include "core/play/MoveHistory.h"

#include <algorithm>
#include <array>

namespace play {

std::vector<CellChange> MoveHistory::merged(const std::vector<CellChange>& change)
{
    std::vector<CellChange> out;
    for (const CellChange& c : change) {
        // Keeps the first `before` and the last `after`: Empty to Filled, then Filled to Marked,
        // becomes Empty to Marked.
        auto same = std::find_if(out.begin(), out.end(), [&](const CellChange& o) { return o.cell == c.cell; });
        if (same == out.end())
            out.push_back(c);
        else
            same->after = c.after;
    }
    // A cell that ended where it began is dropped, which can leave the step empty.
    std::erase_if(out, [](const CellChange& c) { return c.before == c.after; });
    return out;
}

void MoveHistory::record(const std::vector<CellChange>& change)
{
    if (building_)
        end();
    std::vector<CellChange> kept = merged(change);
    if (kept.empty())
        return;
    // A new move discards the undone steps: with 5 steps and 2 undone, the list is cut to 3 and
    // then grows to 4.
    changes_.resize(done_);
    changes_.push_back(std::move(kept));
    done_ = changes_.size();
}

void MoveHistory::begin()
{
    if (building_)
        end();
    building_ = true;
    open_.clear();
}

void MoveHistory::add(int cell, CellState before, CellState after)
{
    if (!building_) {
        record({{cell, before, after}});
        return;
    }
    // Cells passed again in one drag already have the drag's state.
    if (before != after)
        open_.push_back({cell, before, after});
}

void MoveHistory::end()
{
    if (!building_)
        return;
    // Must be cleared before record(), which would otherwise call end() again.
    building_ = false;
    std::vector<CellChange> change;
    change.swap(open_);
    record(change);
}

std::vector<CellSet> MoveHistory::undo()
{
    end();
    if (!canUndo())
        return {};
    const std::vector<CellChange>& change = changes_[--done_];
    std::vector<CellSet> sets;
    sets.reserve(change.size());
    for (const CellChange& c : change)
        sets.push_back({c.cell, c.before});
    return sets;
}

std::vector<CellSet> MoveHistory::redo()
{
    // If the open step holds a real change, recording it drops the redo steps, and nothing is left
    // to redo.
    end();
    if (!canRedo())
        return {};
    const std::vector<CellChange>& change = changes_[done_++];
    std::vector<CellSet> sets;
    sets.reserve(change.size());
    for (const CellChange& c : change)
        sets.push_back({c.cell, c.after});
    return sets;
}

bool MoveHistory::restore(std::vector<Change> changes, std::size_t done)
{
    if (done > changes.size())
        return false;
    // Everything is checked before a member is touched, so a refused history leaves the present
    // one as it was.
    for (const Change& change : changes) {
        if (change.empty())
            return false;
        // With each cell at most once in a step, the order in which its sets are applied does not
        // matter.
        std::array<bool, grid::BoardCells> seen{};
        for (const CellChange& c : change) {
            if (c.cell < 0 || c.cell >= grid::BoardCells || seen[c.cell] || c.before == c.after
                || c.before == CellState::Blocked || c.after == CellState::Blocked)
                return false;
            seen[c.cell] = true;
        }
    }
    changes_ = std::move(changes);
    done_ = done;
    open_.clear();
    building_ = false;
    return true;
}

void MoveHistory::clear()
{
    changes_.clear();
    done_ = 0;
    open_.clear();
    building_ = false;
}

} // namespace play
