#include "core/crossword/solver.h"

#include "core/crossword/learning.h"
#include "core/crossword/line_masks.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

namespace solver {

namespace {

using masks::Mask;
using masks::bitCount;
using masks::lineMasks;
using masks::low;
using Clock = std::chrono::steady_clock;

bool fits(const Line& blocks, int n)
{
    int need = -1;
    for (int b : blocks) {
        if (b < 1 || b > n)
            return false;
        need += b + 1;
    }
    return need <= n;
}

struct Grid {
    Mask rowBlack[MaxSide];
    Mask rowWhite[MaxSide];
    Mask colBlack[MaxSide];
    Mask colWhite[MaxSide];
    int known = 0;
};

// A learning search on a thread of its own, with other first choices than
// the one on the calling thread: on the hardest clues the time to a first
// picture varies so widely with those choices that two searches side by
// side finish far sooner than either alone.
class SideSearch {
public:
    SideSearch(const Clues& clues, const Picture& start, learning::Limits limits)
    {
        limits.stop = &stop_;
        try {
            thread_ = std::thread([this, &clues, start, limits] {
                learning::Search search(clues, start, limits, Seed);
                status_ = search.run(found_);
                done_.store(true, std::memory_order_release);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the other searches go on alone.
        }
    }

    ~SideSearch()
    {
        stop_.store(true, std::memory_order_relaxed);
        if (thread_.joinable())
            thread_.join();
    }

    // Set once it has stopped, finished or not.
    const std::atomic<bool>& stopped() const { return done_; }

    // Whether it finished; then what it found is added to `found`, which
    // then holds two pictures or every picture there is.
    bool finished(std::vector<Picture>& found) const
    {
        if (!done_.load(std::memory_order_acquire) || status_ != learning::Status::Finished)
            return false;
        for (const Picture& p : found_)
            if (std::find(found.begin(), found.end(), p) == found.end())
                found.push_back(p);
        return true;
    }

private:
    static constexpr std::uint64_t Seed = 1;
    std::atomic<bool> stop_{false}, done_{false};
    learning::Status status_ = learning::Status::TimedOut;
    std::vector<Picture> found_;
    std::thread thread_; // last: it starts once the rest is made
};

class Search {
public:
    Search(const Clues& clues, const Options& options)
        : clues_(clues), width_(clues.width), height_(clues.height), options_(options)
    {
        if (options.timeLimitMs > 0)
            deadline_ = Clock::now() + std::chrono::milliseconds(options.timeLimitMs);
    }

    bool lineLogicOnly(Picture* cells)
    {
        auto root = std::make_unique<Grid>();
        *root = Grid{};
        const bool fine = propagate(*root, low(height_), low(width_));
        *cells = picture(*root);
        return fine;
    }

    Result run()
    {
        Result result;
        auto root = std::make_unique<Grid>();
        *root = Grid{};
        const bool fine = propagate(*root, low(height_), low(width_));
        result.lineLogic = picture(*root);
        if (!fine)
            return result;
        if (solved(*root)) {
            result.outcome = Outcome::Unique;
            result.byLineLogic = true;
            result.solution = result.lineLogic;
            return result;
        }
        cache_ = std::make_unique<masks::LineCache>();
        if (options_.probing) {
            const std::size_t cells = std::size_t(width_) * height_;
            probes_.assign(cells * 2, ProbeNote{});
            probeRows_.assign(cells * 2 * 2 * std::size_t(height_), 0);
            pathNodes_.assign(cells + 2, -1);
        }
        if (options_.probing && options_.restartNodes > 0)
            searchWithRestarts(*root, result.lineLogic);
        else
            search(*root, 0);
        if (side_) {
            // Whichever search finished first gives the answer.
            if (side_->finished(found_))
                timedOut_ = false;
            side_.reset();
        }
        result.nodes = nodes_;
        if (found_.size() >= 2) {
            result.outcome = Outcome::Several;
            result.solution = found_[0];
            result.other = found_[1];
        } else if (timedOut_) {
            result.outcome = Outcome::TimedOut;
            if (!found_.empty())
                result.solution = found_[0];
        } else if (found_.size() == 1) {
            result.outcome = Outcome::Unique;
            result.solution = found_[0];
        }
        return result;
    }

private:
    bool solved(const Grid& g) const { return g.known == width_ * height_; }

    bool timeUp()
    {
        if (!timedOut_ && options_.timeLimitMs > 0 && Clock::now() >= deadline_)
            timedOut_ = true;
        return timedOut_;
    }

    static bool isKnown(const Grid& g, int r, int c)
    {
        return ((g.rowBlack[r] | g.rowWhite[r]) >> c) & 1;
    }

    static void set(Grid& g, int r, int c, bool black)
    {
        if (black) {
            g.rowBlack[r] |= Mask(1) << c;
            g.colBlack[c] |= Mask(1) << r;
        } else {
            g.rowWhite[r] |= Mask(1) << c;
            g.colWhite[c] |= Mask(1) << r;
        }
        ++g.known;
    }

    // Only the lines in use: most boards are far smaller than the largest.
    void copy(Grid& to, const Grid& from) const
    {
        std::copy_n(from.rowBlack, height_, to.rowBlack);
        std::copy_n(from.rowWhite, height_, to.rowWhite);
        std::copy_n(from.colBlack, width_, to.colBlack);
        std::copy_n(from.colWhite, width_, to.colWhite);
        to.known = from.known;
    }

    std::unique_ptr<masks::LineCache> cache_; // made once a search begins

    bool solveLineOf(int line, const Line& blocks, int n, Mask black, Mask white, Mask* nb, Mask* nw)
    {
        if (!cache_)
            return lineMasks(blocks.data(), int(blocks.size()), n, black, white, nb, nw);
        return cache_->solve(line, blocks, n, black, white, nb, nw);
    }

    // Line logic over the dirty lines until nothing changes; false on a
    // contradiction.
    bool propagate(Grid& g, Mask rows, Mask cols)
    {
        while (rows | cols) {
            // One sweep over the dirty lines of one direction; what it
            // settles marks the crossing lines of the other direction dirty.
            auto sweep = [&](Mask& dirty, Mask& crossDirty, const std::vector<Line>& lines, int length,
                             int cacheBase, Mask* black, Mask* white, Mask* crossBlack, Mask* crossWhite) {
                // Lines of one direction do not cross, so their states hold
                // through the sweep.
                if (cache_)
                    for (Mask d = dirty; d; d &= d - 1) {
                        const int i = std::countr_zero(d);
                        cache_->prefetch(cacheBase + i, length, black[i], white[i]);
                    }
                while (dirty) {
                    const int i = std::countr_zero(dirty);
                    dirty &= dirty - 1;
                    Mask nb, nw;
                    if (!solveLineOf(cacheBase + i, lines[i], length, black[i], white[i], &nb, &nw))
                        return false;
                    Mask addB = nb & ~black[i];
                    Mask addW = nw & ~white[i];
                    if (!(addB | addW))
                        continue;
                    black[i] = nb;
                    white[i] = nw;
                    g.known += bitCount(addB | addW);
                    crossDirty |= addB | addW;
                    for (; addB; addB &= addB - 1)
                        crossBlack[std::countr_zero(addB)] |= Mask(1) << i;
                    for (; addW; addW &= addW - 1)
                        crossWhite[std::countr_zero(addW)] |= Mask(1) << i;
                }
                return true;
            };
            if (!sweep(rows, cols, clues_.rows, width_, 0, g.rowBlack, g.rowWhite, g.colBlack, g.colWhite))
                return false;
            if (!sweep(cols, rows, clues_.columns, height_, MaxSide, g.colBlack, g.colWhite, g.rowBlack,
                       g.rowWhite))
                return false;
        }
        return true;
    }

    bool trySet(Grid& g, int r, int c, bool black)
    {
        set(g, r, c, black);
        return propagate(g, Mask(1) << r, Mask(1) << c);
    }

    // A whole picture reached on the way counts as found; two different ones
    // settle the question.
    void record(const Grid& g)
    {
        Picture p = picture(g);
        for (const Picture& f : found_)
            if (f == p)
                return;
        found_.push_back(std::move(p));
    }

    // What trying one colour in one cell led to, and at which search node.
    // Line logic only ever adds to what is known, so a note taken at this
    // node or an ancestor still holds while everything known now agrees with
    // its outcome: trying again would end in the same place.
    struct ProbeNote {
        long long node = -1;
        int depth = 0;
        int known = 0;
        bool fine = false;
    };
    std::vector<ProbeNote> probes_;  // two per cell: black, white
    std::vector<Mask> probeRows_;    // per note: the rows' black cells, then white
    std::vector<long long> pathNodes_; // the node at each depth on the current path

    Mask* noteRows(std::size_t note) { return probeRows_.data() + note * 2 * std::size_t(height_); }

    bool noteHolds(std::size_t note, const Grid& g, int depth)
    {
        const ProbeNote& n = probes_[note];
        if (n.node < 0 || n.depth > depth || pathNodes_[std::size_t(n.depth)] != n.node || !n.fine)
            return false;
        const Mask* rows = noteRows(note);
        for (int y = 0; y < height_; ++y)
            if ((g.rowBlack[y] & ~rows[y]) | (g.rowWhite[y] & ~rows[height_ + y]))
                return false;
        return true;
    }

    void takeNote(std::size_t note, const Grid& tried, bool fine, int depth)
    {
        probes_[note] = {pathNodes_[std::size_t(depth)], depth, tried.known, fine};
        if (!fine)
            return;
        Mask* rows = noteRows(note);
        std::copy_n(tried.rowBlack, height_, rows);
        std::copy_n(tried.rowWhite, height_, rows + height_);
    }

    // Tries open cells both ways: a colour that contradicts settles the cell
    // the other way, and cells both tries agree on are settled too. One pass
    // over the cells: going on until nothing changes costs more time than
    // the nodes it saves. A try whose note still holds is not repeated.
    // Picks the cell whose two tries together settle most (by their product)
    // as the one to branch on.
    // False on a contradiction.
    bool probe(Grid& g, int depth, int* branchRow, int* branchCol)
    {
        auto tried = std::make_unique<Grid>();
        int ticks = 0;
        long best = -1;
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width_; ++c) {
                if (isKnown(g, r, c))
                    continue;
                if ((++ticks & 15) == 0 && timeUp())
                    return true;
                const std::size_t cell = std::size_t(r) * width_ + c;
                bool fresh = false;
                for (int colour : {1, 0}) {
                    const std::size_t note = cell * 2 + std::size_t(1 - colour);
                    if (noteHolds(note, g, depth))
                        continue;
                    fresh = true;
                    copy(*tried, g);
                    const bool fine = trySet(*tried, r, c, colour == 1);
                    takeNote(note, *tried, fine, depth);
                    if (fine && solved(*tried)) {
                        record(*tried);
                        if (found_.size() >= 2)
                            return true;
                    }
                    if (!fine) {
                        // The other colour is forced.
                        if (!trySet(g, r, c, colour == 0))
                            return false;
                        break;
                    }
                }
                if (isKnown(g, r, c)) {
                    if (solved(g))
                        return true;
                    continue;
                }
                const std::size_t blackNote = cell * 2, whiteNote = cell * 2 + 1;
                if (fresh) {
                    const Mask* a = noteRows(blackNote);
                    const Mask* b = noteRows(whiteNote);
                    Mask rows = 0, cols = 0;
                    for (int y = 0; y < height_; ++y) {
                        Mask both = a[y] & b[y] & ~g.rowBlack[y];
                        Mask none = a[height_ + y] & b[height_ + y] & ~g.rowWhite[y];
                        if (both | none)
                            rows |= Mask(1) << y;
                        cols |= both | none;
                        for (; both; both &= both - 1)
                            set(g, y, std::countr_zero(both), true);
                        for (; none; none &= none - 1)
                            set(g, y, std::countr_zero(none), false);
                    }
                    if (rows) {
                        if (!propagate(g, rows, cols))
                            return false;
                        if (solved(g))
                            return true;
                    }
                }
                // The product of what the two tries settle: a cell
                // that settles much one way and little the other is a
                // weak choice either way round.
                const long settlesBlack = probes_[blackNote].known - g.known + 1;
                const long settlesWhite = probes_[whiteNote].known - g.known + 1;
                long score = 1000L * settlesBlack * settlesWhite;
                if (shuffle_)
                    score += long(double(score) * JitterShare * double(nextRandom() % 1024) / 1024.0);
                if (score > best) {
                    best = score;
                    *branchRow = r;
                    *branchCol = c;
                }
            }
        }
        return true;
    }

    // Any open cell in the line with fewest open cells.
    void pickPlain(const Grid& g, int* branchRow, int* branchCol) const
    {
        int fewest = MaxSide + 1;
        for (int r = 0; r < height_; ++r) {
            const int open = width_ - bitCount(g.rowBlack[r] | g.rowWhite[r]);
            if (open > 0 && open < fewest) {
                fewest = open;
                *branchRow = r;
                *branchCol = std::countr_zero(~(g.rowBlack[r] | g.rowWhite[r]));
            }
        }
    }

    void search(const Grid& start, int depth)
    {
        ++nodes_;
        if (timeUp())
            return;
        if (nodeBudget_ > 0 && nodes_ > nodeBudget_) {
            outOfNodes_ = true;
            return;
        }
        auto g = std::make_unique<Grid>(start);
        int r = -1, c = -1;
        if (options_.probing) {
            pathNodes_[std::size_t(depth)] = nodes_;
            if (!probe(*g, depth, &r, &c) || timedOut_ || found_.size() >= 2)
                return;
        }
        if (solved(*g)) {
            record(*g);
            return;
        }
        if (r < 0 || isKnown(*g, r, c))
            pickPlain(*g, &r, &c);
        // Until a picture is found, the branch that settles less goes first:
        // it leaves more room, so a picture is likelier there. After that,
        // the branch that leaves the found picture behind: any picture there
        // is a second one.
        std::unique_ptr<Grid> branches[2] = {std::make_unique<Grid>(*g), std::make_unique<Grid>(*g)};
        const bool fine[2] = {trySet(*branches[0], r, c, true), trySet(*branches[1], r, c, false)};
        int first = fine[1] && (!fine[0] || branches[1]->known < branches[0]->known) ? 1 : 0;
        if (shuffle_ && fine[0] && fine[1] && found_.empty() && int(nextRandom() % 1000) < FlipsPerThousand)
            first = 1 - first;
        for (int i : {first, 1 - first}) {
            if (!fine[i])
                continue;
            if (solved(*branches[i]))
                record(*branches[i]);
            else
                search(*branches[i], depth + 1);
            if (found_.size() >= 2 || timedOut_ || outOfNodes_)
                return;
        }
    }

    // The time a search takes to its first picture varies wildly with its
    // early choices: a few runs sink into a large subtree with no picture
    // in it. So the search starts over with a growing budget of nodes, its
    // choices among near-equal cells shuffled, until a run finds a picture
    // or ends within its budget (and so has seen everything). From a first
    // picture on, one full search looks for a second. Some pictures defeat
    // every run: once the runs have spent LearnAfterNodes, searches that
    // learn from their dead ends take over (see learning.h).
    void searchWithRestarts(const Grid& root, const Picture& rootCells)
    {
        double budget = options_.restartNodes;
        for (int run = 0;; ++run) {
            nodeBudget_ = nodes_ + static_cast<long long>(budget);
            budget *= BudgetGrowth;
            shuffle_ = run > 0;
            outOfNodes_ = false;
            search(root, 0);
            if (!outOfNodes_ || timedOut_ || found_.size() >= 2)
                return;
            if (found_.size() == 1)
                break;
            if (nodes_ >= LearnAfterNodes) {
                learn(rootCells);
                return;
            }
        }
        nodeBudget_ = 0;
        shuffle_ = false;
        outOfNodes_ = false;
        search(root, 0);
    }

    // Two learning searches with different first choices, one here and one
    // on a thread of its own; the first to finish stops the other. On a
    // single core the second would only slow the first.
    void learn(const Picture& rootCells)
    {
        const learning::Limits limits{options_.timeLimitMs > 0, deadline_};
        if (std::thread::hardware_concurrency() != 1)
            side_ = std::make_unique<SideSearch>(clues_, rootCells, limits);
        learning::Search learner(clues_, rootCells,
                                 {limits.hasDeadline, limits.deadline, side_ ? &side_->stopped() : nullptr});
        if (learner.run(found_) == learning::Status::TimedOut)
            timedOut_ = true;
    }

    static constexpr double BudgetGrowth = 1.5;
    // Nodes of the probing search's runs before the learning searches take
    // over: one run. On hard random pictures further runs seldom found a
    // picture and only held the learning searches back (measured).
    static constexpr long long LearnAfterNodes = 300;
    // A shuffled run raises each cell's score by up to this share, and takes
    // the other branch first at some nodes.
    static constexpr double JitterShare = 0.3;
    static constexpr int FlipsPerThousand = 100;

    std::uint64_t nextRandom()
    {
        random_ = random_ * 6364136223846793005ull + 1442695040888963407ull;
        return random_ >> 33;
    }

    Picture picture(const Grid& g) const
    {
        Picture p(std::size_t(width_) * height_, Unknown);
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < width_; ++c) {
                if ((g.rowBlack[r] >> c) & 1)
                    p[std::size_t(r) * width_ + c] = Black;
                else if ((g.rowWhite[r] >> c) & 1)
                    p[std::size_t(r) * width_ + c] = White;
            }
        return p;
    }

    const Clues& clues_;
    const int width_;
    const int height_;
    const Options options_;
    Clock::time_point deadline_{};
    bool timedOut_ = false;
    long long nodes_ = 0;
    long long nodeBudget_ = 0; // 0: none
    bool outOfNodes_ = false;
    bool shuffle_ = false;
    std::uint64_t random_ = 20261222;
    std::vector<Picture> found_;
    std::unique_ptr<SideSearch> side_; // made with the learning search
};

} // namespace

bool wellFormed(const Clues& clues)
{
    return clues.width >= 1 && clues.height >= 1 && clues.width <= MaxSide
        && clues.height <= MaxSide && int(clues.columns.size()) == clues.width
        && int(clues.rows.size()) == clues.height
        && std::all_of(clues.columns.begin(), clues.columns.end(),
                       [&](const Line& l) { return fits(l, clues.height); })
        && std::all_of(clues.rows.begin(), clues.rows.end(),
                       [&](const Line& l) { return fits(l, clues.width); });
}

Result solve(const Clues& clues, const Options& options)
{
    if (!wellFormed(clues))
        return {};
    return Search(clues, options).run();
}

bool lineLogic(const Clues& clues, Picture* cells)
{
    if (!wellFormed(clues)) {
        cells->clear();
        return false;
    }
    return Search(clues, {}).lineLogicOnly(cells);
}

bool solveLine(const Line& blocks, std::vector<signed char>& cells)
{
    const int n = int(cells.size());
    if (n > MaxSide || !fits(blocks, n))
        return false;
    Mask black = 0, white = 0;
    for (int i = 0; i < n; ++i) {
        if (cells[i] == Black)
            black |= Mask(1) << i;
        else if (cells[i] == White)
            white |= Mask(1) << i;
    }
    Mask nb, nw;
    if (!lineMasks(blocks.data(), int(blocks.size()), n, black, white, &nb, &nw))
        return false;
    for (int i = 0; i < n; ++i) {
        if ((nb >> i) & 1)
            cells[i] = Black;
        else if ((nw >> i) & 1)
            cells[i] = White;
    }
    return true;
}

Line lineClues(const signed char* cells, int length, int stride)
{
    Line blocks;
    int run = 0;
    for (int i = 0; i < length; ++i) {
        if (cells[std::size_t(i) * stride] == Black) {
            ++run;
        } else if (run > 0) {
            blocks.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        blocks.push_back(run);
    return blocks;
}

Clues cluesOf(int width, int height, const Picture& cells)
{
    Clues clues;
    clues.width = width;
    clues.height = height;
    for (int c = 0; c < width; ++c)
        clues.columns.push_back(lineClues(cells.data() + c, height, width));
    for (int r = 0; r < height; ++r)
        clues.rows.push_back(lineClues(cells.data() + std::size_t(r) * width, width, 1));
    return clues;
}

int undetermined(const Picture& cells)
{
    return int(std::count(cells.begin(), cells.end(), Unknown));
}

} // namespace solver
