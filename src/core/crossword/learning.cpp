#include "core/crossword/learning.h"

#include "core/crossword/line_masks.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace solver::learning {

using masks::Mask;

namespace {

using Clock = std::chrono::steady_clock;

// A literal is a cell with a colour: cell * 2 + colour (1 black, 0 white).
inline int literal(int cell, int colour) { return cell * 2 + colour; }
inline int cellOf(int lit) { return lit >> 1; }
inline int colourOf(int lit) { return lit & 1; }

// Why a cell holds its colour: a decision (or a fact of the start), a
// clause, or a line.
constexpr int NoReason = -1;
inline int lineReason(int line) { return -2 - line; }
inline int lineOfReason(int reason) { return -2 - reason; }

} // namespace

class Learner {
public:
    Learner(const Clues& clues, const Limits& limits, std::uint64_t seed)
        : clues_(clues), width_(clues.width), height_(clues.height), cells_(clues.width * clues.height),
          limits_(limits)
    {
        value_.assign(cells_, -1);
        level_.assign(cells_, 0);
        trailPos_.assign(cells_, 0);
        reason_.assign(cells_, NoReason);
        phase_.assign(cells_, 0); // white first: measured a little better
        target_.assign(cells_, -1);
        activity_.assign(cells_, 0.0);
        seen_.assign(cells_, 0);
        watches_.resize(std::size_t(cells_) * 2);
        trail_.reserve(cells_);
        levelStamp_.assign(std::size_t(cells_) + 1, 0);
        // Activities far below one bump only break the ties of the start.
        if (seed) {
            std::uint64_t x = seed * 0x9E3779B97F4A7C15ull;
            for (double& a : activity_) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                a = double(x % 1024) * 1e-6;
            }
        }
    }

    void begin(const Picture& start)
    {
        for (int cell = 0; cell < cells_; ++cell)
            if (start[cell] != Unknown)
                assign(cell, start[cell] == Black ? 1 : 0, NoReason);
        dirtyRows_ = masks::low(height_);
        dirtyCols_ = masks::low(width_);
        finished_ = propagate(); // nothing fits; the caller's search says so too
    }

    Status run(std::vector<Picture>& found, long long conflictBudget)
    {
        for (; !finished_ && excluded_ < found.size(); ++excluded_)
            finished_ = !exclude(found[excluded_]);
        const long long stop = conflictBudget > 0 ? conflicts_ + conflictBudget : -1;
        while (!finished_ && found.size() < 2) {
            if (propagate()) {
                if (level() == 0) {
                    finished_ = true; // every picture left is ruled out
                    break;
                }
                ++conflicts_;
                --untilRestart_;
                if ((conflicts_ & 63) == 0 && timeUp())
                    return Status::TimedOut;
                learnFromConflict();
                if (conflicts_ == stop)
                    return Status::Paused;
                continue;
            }
            keepTarget();
            if (untilRestart_ <= 0) {
                untilRestart_ = RestartBase * luby(++restarts_);
                if (restarts_ % RestartsPerTarget == 0)
                    longestTrail_ = 0;
                backjump(0);
                continue;
            }
            const int cell = pickCell();
            if (cell < 0) {
                found.push_back(picture());
                ++excluded_;
                if (found.size() >= 2 || !exclude(found.back()))
                    finished_ = true;
                continue;
            }
            if ((++decisions_ & 255) == 0 && timeUp())
                return Status::TimedOut;
            levelStart_.push_back(int(trail_.size()));
            assign(cell, target_[cell] >= 0 ? target_[cell] : phase_[cell], NoReason);
        }
        return Status::Finished;
    }

private:
    int level() const { return int(levelStart_.size()); }

    bool timeUp() const
    {
        return (limits_.stop && limits_.stop->load(std::memory_order_relaxed))
            || (limits_.hasDeadline && Clock::now() >= limits_.deadline);
    }

    bool isTrue(int lit) const { return value_[cellOf(lit)] == colourOf(lit); }
    bool isFalse(int lit) const { return value_[cellOf(lit)] == 1 - colourOf(lit); }

    void assign(int cell, int colour, int reason)
    {
        value_[cell] = static_cast<signed char>(colour);
        level_[cell] = level();
        trailPos_[cell] = int(trail_.size());
        reason_[cell] = reason;
        trail_.push_back(cell);
        const int r = cell / width_, c = cell % width_;
        if (colour) {
            rowBlack_[r] |= Mask(1) << c;
            colBlack_[c] |= Mask(1) << r;
        } else {
            rowWhite_[r] |= Mask(1) << c;
            colWhite_[c] |= Mask(1) << r;
        }
        dirtyRows_ |= Mask(1) << r;
        dirtyCols_ |= Mask(1) << c;
    }

    // The colours of the longest run of settled cells without a
    // contradiction: most of a picture, it seems, so decisions follow them
    // rather than each cell's last colour. Begun afresh every few restarts,
    // so that the search does not stay in one corner.
    void keepTarget()
    {
        if (int(trail_.size()) <= longestTrail_)
            return;
        longestTrail_ = int(trail_.size());
        for (int cell : trail_)
            target_[cell] = value_[cell];
    }

    void backjump(int to)
    {
        if (level() <= to)
            return;
        const int keep = levelStart_[std::size_t(to)];
        while (int(trail_.size()) > keep) {
            const int cell = trail_.back();
            trail_.pop_back();
            const int r = cell / width_, c = cell % width_;
            rowBlack_[r] &= ~(Mask(1) << c);
            rowWhite_[r] &= ~(Mask(1) << c);
            colBlack_[c] &= ~(Mask(1) << r);
            colWhite_[c] &= ~(Mask(1) << r);
            phase_[cell] = value_[cell];
            value_[cell] = -1;
        }
        levelStart_.resize(std::size_t(to));
        clauseHead_ = std::min(clauseHead_, int(trail_.size()));
        // What was known at that level had been carried through every line.
        dirtyRows_ = dirtyCols_ = 0;
    }

    // A line's blocks, length and known cells; lines 0..height-1 are the
    // rows, then the columns.
    const Line& blocksOf(int line) const { return line < height_ ? clues_.rows[line] : clues_.columns[line - height_]; }
    int lengthOf(int line) const { return line < height_ ? width_ : height_; }
    int cellAt(int line, int i) const { return line < height_ ? line * width_ + i : i * width_ + (line - height_); }
    Mask blackOf(int line) const { return line < height_ ? rowBlack_[line] : colBlack_[line - height_]; }
    Mask whiteOf(int line) const { return line < height_ ? rowWhite_[line] : colWhite_[line - height_]; }

    // Carries new cells through the clauses and the lines until nothing
    // changes. True on a contradiction, left in conflict_.
    bool propagate()
    {
        for (;;) {
            if (propagateClauses())
                return true;
            if (!(dirtyRows_ | dirtyCols_))
                return false;
            const bool rows = dirtyRows_ != 0;
            Mask& dirty = rows ? dirtyRows_ : dirtyCols_;
            const Mask lines = dirty;
            dirty = 0;
            for (Mask d = lines; d; d &= d - 1) {
                const int line = std::countr_zero(d) + (rows ? 0 : height_);
                const int n = lengthOf(line);
                const Mask black = blackOf(line), white = whiteOf(line);
                Mask nb, nw;
                if (!cache_.solve(rows ? line : MaxSide + line - height_, blocksOf(line), n, black, white, &nb,
                                  &nw)) {
                    explain(line, black, white, -1, -1);
                    conflict_.assign(explanation_.begin(), explanation_.end());
                    return true;
                }
                for (Mask add = (nb & ~black) | (nw & ~white); add; add &= add - 1) {
                    const int i = std::countr_zero(add);
                    assign(cellAt(line, i), int((nb >> i) & 1), lineReason(line));
                }
            }
        }
    }

    // Two watched literals per clause; a clause is looked at when one of
    // them turns false, unless the other literal its watch keeps is true.
    bool propagateClauses()
    {
        while (clauseHead_ < int(trail_.size())) {
            const int cell = trail_[std::size_t(clauseHead_++)];
            const int falseLit = literal(cell, 1 - value_[cell]);
            std::vector<Watch>& list = watches_[std::size_t(falseLit)];
            std::size_t keep = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Watch w = list[i];
                if (isTrue(w.blocker)) {
                    list[keep++] = w;
                    continue;
                }
                if (spanOf(w.clause) == Forgotten)
                    continue; // its watches go as they are met
                const int size = arena_[std::size_t(w.clause)];
                int* cl = literalsOf(w.clause);
                if (cl[0] == falseLit)
                    std::swap(cl[0], cl[1]);
                if (isTrue(cl[0])) {
                    list[keep++] = {w.clause, cl[0]};
                    continue;
                }
                // The search for a new watch goes on where the last one
                // stopped: in long clauses it then skips the literals that
                // turned false together.
                bool moved = false;
                int& from = searchFromOf(w.clause);
                for (int step = 2; step < size; ++step) {
                    const int k = from;
                    from = from + 1 < size ? from + 1 : 2;
                    if (!isFalse(cl[k])) {
                        std::swap(cl[1], cl[k]);
                        watches_[std::size_t(cl[1])].push_back({w.clause, cl[0]});
                        moved = true;
                        break;
                    }
                }
                if (moved)
                    continue;
                list[keep++] = {w.clause, cl[0]};
                if (isFalse(cl[0])) {
                    for (++i; i < list.size(); ++i)
                        list[keep++] = list[i];
                    list.resize(keep);
                    conflict_.assign(cl, cl + size);
                    return true;
                }
                assign(cellOf(cl[0]), colourOf(cl[0]), w.clause);
            }
            list.resize(keep);
        }
        return false;
    }

    // The known cells of a line, only as many as needed, behind its
    // contradiction (target -1) or behind the colour it gave the target
    // cell: a short reason makes a short clause. Leaves the false literals
    // in explanation_.
    void explain(int line, Mask black, Mask white, int target, int targetColour)
    {
        const Line& blocks = blocksOf(line);
        const int n = lengthOf(line);
        // The target keeps its colour when no arrangement gives it the
        // other one.
        const Mask other = target >= 0 ? Mask(1) << target : 0;
        auto stillHolds = [&](Mask b, Mask w) {
            return !masks::lineFits(blocks.data(), int(blocks.size()), n, targetColour == 1 ? b : b | other,
                                    targetColour == 1 ? w | other : w);
        };
        // Latest first: the clause then leans on earlier cells, which lets
        // the search jump further back.
        int order[MaxSide], when[MaxSide];
        int count = 0;
        for (Mask m = black | white; m; m &= m - 1) {
            // Few cells: sorted as they come in.
            const int i = std::countr_zero(m), pos = trailPos_[cellAt(line, i)];
            int k = count++;
            for (; k > 0 && when[k - 1] < pos; --k) {
                order[k] = order[k - 1];
                when[k] = when[k - 1];
            }
            order[k] = i;
            when[k] = pos;
        }
        for (int k = 0; k < count; ++k) {
            const Mask bit = Mask(1) << order[k];
            if (level_[cellAt(line, order[k])] == 0)
                continue; // left out of the clause anyway
            if (stillHolds(black & ~bit, white & ~bit)) {
                black &= ~bit;
                white &= ~bit;
            }
        }
        explanation_.clear();
        for (Mask m = black | white; m; m &= m - 1) {
            const int i = std::countr_zero(m);
            const int cell = cellAt(line, i);
            if (level_[cell] > 0)
                explanation_.push_back(literal(cell, ((black >> i) & 1) ? 0 : 1));
        }
    }

    // The false literals that forced a cell.
    void reasonOf(int cell)
    {
        const int reason = reason_[cell];
        explanation_.clear();
        if (reason >= 0) {
            const int size = arena_[std::size_t(reason)];
            const int* cl = literalsOf(reason);
            for (int k = 0; k < size; ++k) {
                const int lit = cl[k];
                if (cellOf(lit) != cell)
                    explanation_.push_back(lit);
            }
            return;
        }
        const int line = lineOfReason(reason);
        const int n = lengthOf(line);
        const int pos = trailPos_[cell];
        Mask black = 0, white = 0;
        for (int i = 0; i < n; ++i) {
            const int other = cellAt(line, i);
            if (value_[other] < 0 || trailPos_[other] >= pos)
                continue;
            (value_[other] ? black : white) |= Mask(1) << i;
        }
        const int target = line < height_ ? cell % width_ : cell / width_;
        explain(line, black, white, target, value_[cell]);
    }

    // The first cut through the conflict that holds a single cell of the
    // current level; the learnt clause sends the search back to the level
    // where it says something new.
    void learnFromConflict()
    {
        learnt_.assign(1, 0);
        int open = 0, index = int(trail_.size()) - 1;
        std::vector<int> lits = conflict_;
        int uip = -1;
        for (;;) {
            for (int lit : lits) {
                const int cell = cellOf(lit);
                if (seen_[cell] || level_[cell] == 0)
                    continue;
                seen_[cell] = 1;
                bump(cell);
                if (level_[cell] == level())
                    ++open;
                else
                    learnt_.push_back(lit);
            }
            while (!seen_[trail_[std::size_t(index)]])
                --index;
            uip = trail_[std::size_t(index--)];
            seen_[uip] = 0;
            if (--open == 0)
                break;
            reasonOf(uip);
            lits = explanation_;
        }
        learnt_[0] = literal(uip, 1 - value_[uip]);
        for (std::size_t k = 0; k < learnt_.size(); ++k)
            seen_[cellOf(learnt_[k])] = 0;
        activityStep_ /= ActivityDecay;
        int back = 0;
        for (std::size_t k = 1; k < learnt_.size(); ++k)
            if (level_[cellOf(learnt_[k])] > back) {
                back = level_[cellOf(learnt_[k])];
                std::swap(learnt_[1], learnt_[k]);
            }
        backjump(back);
        if (learnt_.size() == 1) {
            assign(cellOf(learnt_[0]), colourOf(learnt_[0]), NoReason);
            return;
        }
        const int ci = addClause(learnt_, levelsIn(learnt_));
        assign(cellOf(learnt_[0]), colourOf(learnt_[0]), ci);
        if (int(forgettable_.size()) >= forgetAt_)
            forgetHalf();
    }

    // Clauses in the arena: the size, the number of search levels its cells
    // stood on when it was learnt (0 for a clause never to forget), where the
    // next search for a watch begins, the literals.
    static constexpr int Header = 3, Forgotten = -1;
    int& spanOf(int clause) { return arena_[std::size_t(clause) + 1]; }
    int& searchFromOf(int clause) { return arena_[std::size_t(clause) + 2]; }
    int* literalsOf(int clause) { return &arena_[std::size_t(clause) + Header]; }

    int addClause(const std::vector<int>& lits, int span = 0)
    {
        const int ci = int(arena_.size());
        arena_.push_back(int(lits.size()));
        arena_.push_back(span);
        arena_.push_back(2);
        arena_.insert(arena_.end(), lits.begin(), lits.end());
        if (span > KeptSpan)
            forgettable_.push_back(ci);
        watches_[std::size_t(lits[0])].push_back({ci, lits[1]});
        watches_[std::size_t(lits[1])].push_back({ci, lits[0]});
        ++clauses_;
        return ci;
    }

    int levelsIn(const std::vector<int>& lits)
    {
        ++stamp_;
        int span = 0;
        for (int lit : lits) {
            int& stamp = levelStamp_[std::size_t(level_[cellOf(lit)])];
            if (stamp != stamp_) {
                stamp = stamp_;
                ++span;
            }
        }
        return span;
    }

    // Long clauses slow every step of the search, and most are never used
    // again: from time to time the half whose cells stood on most levels is
    // forgotten. Clauses over few levels are kept, as is every clause that
    // now gives a cell its colour.
    void forgetHalf()
    {
        std::vector<int> keep, candidates;
        for (int clause : forgettable_) {
            const int first = cellOf(literalsOf(clause)[0]);
            if (value_[first] >= 0 && reason_[first] == clause)
                keep.push_back(clause);
            else
                candidates.push_back(clause);
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](int a, int b) { return spanOf(a) > spanOf(b); });
        const std::size_t forget = candidates.size() / 2;
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            if (k < forget) {
                spanOf(candidates[k]) = Forgotten;
                forgottenInts_ += std::size_t(Header + arena_[std::size_t(candidates[k])]);
            } else {
                keep.push_back(candidates[k]);
            }
        }
        forgettable_ = std::move(keep);
        forgetAt_ += ForgetGrowth;
        if (2 * forgottenInts_ > arena_.size())
            compact();
    }

    // Moves the clauses still kept together, so that a long search does not
    // hold on to the memory of every clause it forgot. The watches are made
    // again on each clause's first two literals, which is what they watch.
    void compact()
    {
        std::vector<int> kept;
        kept.reserve(arena_.size() - forgottenInts_);
        for (std::size_t c = 0; c < arena_.size(); c += std::size_t(Header + arena_[c])) {
            if (spanOf(int(c)) == Forgotten)
                continue;
            const int to = int(kept.size());
            kept.insert(kept.end(), arena_.begin() + std::ptrdiff_t(c),
                        arena_.begin() + std::ptrdiff_t(c) + Header + arena_[c]);
            searchFromOf(int(c)) = to; // where it went, for the reasons below
        }
        for (int cell : trail_)
            if (reason_[cell] >= 0)
                reason_[cell] = searchFromOf(reason_[cell]);
        for (int& clause : forgettable_)
            clause = searchFromOf(clause);
        arena_ = std::move(kept);
        forgottenInts_ = 0;
        for (std::vector<Watch>& list : watches_)
            list.clear();
        for (std::size_t c = 0; c < arena_.size(); c += std::size_t(Header + arena_[c])) {
            searchFromOf(int(c)) = 2;
            const int* cl = literalsOf(int(c));
            watches_[std::size_t(cl[0])].push_back({int(c), cl[1]});
            watches_[std::size_t(cl[1])].push_back({int(c), cl[0]});
        }
    }

    // Rules a found picture out: some cell not settled from the start must
    // differ. From the top level, so that the clause starts with two open
    // cells. False when no cell is left to differ.
    bool exclude(const Picture& p)
    {
        backjump(0);
        std::vector<int> lits;
        for (int cell = 0; cell < cells_; ++cell) {
            const int colour = p[cell] == Black ? 1 : 0;
            if (value_[cell] == 1 - colour)
                return true; // already ruled out
            if (value_[cell] < 0)
                lits.push_back(literal(cell, 1 - colour));
        }
        if (lits.empty())
            return false;
        if (lits.size() == 1) {
            assign(cellOf(lits[0]), colourOf(lits[0]), NoReason);
            return true;
        }
        addClause(lits);
        return true;
    }

    void bump(int cell)
    {
        activity_[cell] += activityStep_;
        if (activity_[cell] > 1e100) {
            for (double& a : activity_)
                a *= 1e-100;
            activityStep_ *= 1e-100;
        }
    }

    int pickCell() const
    {
        int best = -1;
        double most = -1;
        for (int cell = 0; cell < cells_; ++cell)
            if (value_[cell] < 0 && activity_[cell] > most) {
                most = activity_[cell];
                best = cell;
            }
        return best;
    }

    // 1, 1, 2, 1, 1, 2, 4, ...
    static long long luby(int i)
    {
        long long size = 1;
        int seq = 0;
        while (size < i + 1) {
            ++seq;
            size = 2 * size + 1;
        }
        while (size - 1 != i) {
            size = (size - 1) >> 1;
            --seq;
            i = int(i % size);
        }
        return 1LL << seq;
    }

    // Every cell is settled; White and Black are the colours themselves.
    Picture picture() const { return Picture(value_.begin(), value_.end()); }

    static constexpr long long RestartBase = 300; // conflicts
    static constexpr int RestartsPerTarget = 4;
    static constexpr double ActivityDecay = 0.9;
    // Learnt clauses kept before the first forgetting, and how many more
    // each time after; clauses over this many levels or fewer are kept.
    static constexpr int FirstForget = 2000, ForgetGrowth = 300, KeptSpan = 2;

    const Clues& clues_;
    const int width_, height_, cells_;
    const Limits limits_;
    masks::LineCache cache_;
    std::vector<signed char> value_; // -1 open, else the colour
    std::vector<int> level_, trailPos_, reason_;
    std::vector<signed char> phase_, target_;
    int longestTrail_ = 0;
    std::vector<double> activity_;
    std::vector<char> seen_;
    std::vector<int> trail_, levelStart_;
    int clauseHead_ = 0;
    // A clause watched by a literal, with another of its literals: while
    // that one is true, the clause needs no look.
    struct Watch {
        int clause;
        int blocker;
    };
    std::vector<int> arena_; // clauses one after another
    std::vector<int> forgettable_;
    int forgetAt_ = FirstForget;
    std::size_t forgottenInts_ = 0;
    std::vector<int> levelStamp_;
    int stamp_ = 0;
    int clauses_ = 0;
    std::vector<std::vector<Watch>> watches_; // per literal
    std::vector<int> conflict_, learnt_, explanation_;
    Mask rowBlack_[MaxSide] = {}, rowWhite_[MaxSide] = {}, colBlack_[MaxSide] = {}, colWhite_[MaxSide] = {};
    Mask dirtyRows_ = 0, dirtyCols_ = 0;
    double activityStep_ = 1;
    long long decisions_ = 0, conflicts_ = 0, untilRestart_ = RestartBase;
    int restarts_ = 0;
    std::size_t excluded_ = 0; // pictures of `found` ruled out so far
    bool finished_ = false;
};

Search::Search(const Clues& clues, const Picture& start, const Limits& limits, std::uint64_t seed)
    : learner_(std::make_unique<Learner>(clues, limits, seed))
{
    learner_->begin(start);
}

Search::~Search() = default;

Status Search::run(std::vector<Picture>& found, long long conflicts) { return learner_->run(found, conflicts); }

} // namespace solver::learning
