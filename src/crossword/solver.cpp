/*
 * Solves puzzles whose rows and columns list the lengths of their black runs, and tells whether
 * one picture or several fit. Each line is kept as two 64-bit masks, known black and known white.
 * After the clues are checked, exact line logic passes settled cells between rows and columns.
 * Where that stalls, the search probes open cells and branches on copies of the grid until it has
 * two pictures, has tried both colours everywhere or runs out of time. The same line logic also
 * serves a single line on its own, and clues can be derived from a finished picture.
 */
#include "crossword/solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <memory>

namespace solver {

namespace {

using Mask = std::uint64_t;
using Clock = std::chrono::steady_clock;

// A line of n cells holds at most (n + 1) / 2 blocks.
constexpr int MaxBlocks = (MaxSide + 1) / 2;

// Shifting a 64-bit value by 64 is undefined, so a full mask is a case of its own. low(3) is
// binary 111.
Mask low(int n) { return n >= 64 ? ~Mask(0) : (Mask(1) << n) - 1; }
// Cells s up to but not including e: span(2, 5) is binary 11100.
Mask span(int s, int e) { return low(e) & ~low(s); }

bool fits(const Line& blocks, int n)
{
    // Starting at -1 cancels the gap counted after the last block: blocks 3 and 2 need 3 + 1 + 2 =
    // 6 cells. An empty list always fits. A line that passes has at most MaxBlocks blocks, which
    // the fixed arrays in lineMasks rely on.
    int need = -1;
    for (int b : blocks) {
        if (b < 1 || b > n)
            return false;
        need += b + 1;
    }
    return need <= n;
}

// Exact line logic. F[j][i]: cells 0..i-1 can hold blocks 0..j-1 and nothing
// else; G[j][i]: cells i..n-1 can hold blocks j..k-1 and nothing else. A cell
// may be white when some F[j][c] and G[j][c+1] meet across it, and black when
// a fitting placement of some block covers it. O(n * k).
bool lineMasks(const int* b, int k, int n, Mask black, Mask white, Mask* newBlack, Mask* newWhite)
{
    // Left uninitialised: the loops below fill the entries for j up to k and i up to n, and no
    // others are read.
    bool F[MaxBlocks + 1][MaxSide + 1];
    bool G[MaxBlocks + 1][MaxSide + 1];
    auto canWhite = [black](int i) { return !((black >> i) & 1); };
    auto canBlack = [white](int s, int e) { return (white & span(s, e)) == 0; };

    F[0][0] = true;
    for (int i = 1; i <= n; ++i)
        F[0][i] = F[0][i - 1] && canWhite(i - 1);
    for (int j = 1; j <= k; ++j) {
        const int len = b[j - 1];
        F[j][0] = false;
        for (int i = 1; i <= n; ++i) {
            bool v = F[j][i - 1] && canWhite(i - 1);
            if (!v && i >= len && canBlack(i - len, i)) {
                const int s = i - len;
                // A block after the first needs a white cell before it, and the earlier blocks
                // must fit in front of that gap. With blocks 1 and 1 in three open cells, F[2][3]
                // places the second at s = 2, keeps cell 1 white and looks at F[1][1].
                v = j == 1 ? F[0][s] : (s >= 1 && canWhite(s - 1) && F[j - 1][s - 1]);
            }
            F[j][i] = v;
        }
    }
    // No arrangement agrees with the known cells. The output masks stay unset, so a caller must
    // not read them after false.
    if (!F[k][n])
        return false;

    G[k][n] = true;
    for (int i = n - 1; i >= 0; --i)
        G[k][i] = G[k][i + 1] && canWhite(i);
    for (int j = k - 1; j >= 0; --j) {
        const int len = b[j];
        G[j][n] = false;
        for (int i = n - 1; i >= 0; --i) {
            bool v = G[j][i + 1] && canWhite(i);
            if (!v && i + len <= n && canBlack(i, i + len)) {
                const int e = i + len;
                // The mirror of the forward pass: the gap is the cell after the block, and the
                // last block may end at the edge without one.
                v = j == k - 1 ? G[k][e] : (e < n && canWhite(e) && G[j + 1][e + 1]);
            }
            G[j][i] = v;
        }
    }

    // A cell that cannot be white must be black, and the other way round. For one block of 3 in
    // five open cells, the placements at 0, 1 and 2 reach every cell, but none leaves cell 2
    // white, so cell 2 alone is settled.
    Mask mayWhite = 0;
    for (int c = 0; c < n; ++c) {
        if (!canWhite(c))
            continue;
        for (int j = 0; j <= k; ++j) {
            if (F[j][c] && G[j][c + 1]) {
                mayWhite |= Mask(1) << c;
                break;
            }
        }
    }
    Mask mayBlack = 0;
    for (int j = 0; j < k; ++j) {
        const int len = b[j];
        for (int s = 0; s + len <= n; ++s) {
            const int e = s + len;
            if (!canBlack(s, e))
                continue;
            const bool before = j == 0 ? F[0][s] : (s >= 1 && canWhite(s - 1) && F[j][s - 1]);
            if (!before)
                continue;
            const bool after = j == k - 1 ? G[k][e] : (e < n && canWhite(e) && G[j + 1][e + 1]);
            if (after)
                mayBlack |= span(s, e);
        }
    }
    *newBlack = ~mayWhite & low(n);
    *newWhite = ~mayBlack & low(n);
    return true;
}

// The same cells stored twice, by row and by column, so each change has to reach both halves.
// known counts settled cells. Plain assignment copies the whole state, which is how trials and
// branches start.
struct Grid {
    Mask rowBlack[MaxSide];
    Mask rowWhite[MaxSide];
    Mask colBlack[MaxSide];
    Mask colWhite[MaxSide];
    int known = 0;
};

// Serves a single run: the pictures found, the node count and the timeout flag gather over the
// whole recursion and are not reset.
class Search {
public:
    Search(const Clues& clues, const Options& options)
        : clues_(clues), width_(clues.width), height_(clues.height), options_(options)
    {
        // A limit of zero or less means no deadline.
        if (options.timeLimitMs > 0)
            deadline_ = Clock::now() + std::chrono::milliseconds(options.timeLimitMs);
    }

    Result run()
    {
        Result result;
        auto root = std::make_unique<Grid>();
        *root = Grid{};
        // Every line starts out dirty, since no clue has been applied yet.
        const bool fine = propagate(*root, low(height_), low(width_));
        // Taken before the contradiction test, so even clues that fail show what had been settled
        // by then.
        result.lineLogic = picture(*root);
        if (!fine)
            return result;
        if (solved(*root)) {
            result.outcome = Outcome::Unique;
            result.byLineLogic = true;
            result.solution = result.lineLogic;
            return result;
        }
        search(*root);
        result.nodes = nodes_;
        // Two pictures prove the puzzle ambiguous even if time ran out as well, so this comes
        // first. One picture after a timeout does not prove it unique, so the timeout is tested
        // before that case.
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
        // Once set, the flag stays set, so every level of the recursion unwinds without asking the
        // clock again.
        if (!timedOut_ && options_.timeLimitMs > 0 && Clock::now() >= deadline_)
            timedOut_ = true;
        return timedOut_;
    }

    static bool isKnown(const Grid& g, int r, int c)
    {
        return ((g.rowBlack[r] | g.rowWhite[r]) >> c) & 1;
    }

    // The cell must still be open: known goes up unconditionally, and counting a cell twice would
    // make solved() report a full grid too early.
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

    // Line logic over the dirty lines until nothing changes; false on a
    // contradiction.
    bool propagate(Grid& g, Mask rows, Mask cols)
    {
        // Settled cells in a row make their columns dirty, and the reverse. If row 4 settles cells
        // 2 and 5, only columns 2 and 5 are looked at again for it. This ends because cells only
        // go from open to known.
        while (rows | cols) {
            while (rows) {
                const int r = std::countr_zero(rows);
                rows &= rows - 1;
                const Line& line = clues_.rows[r];
                Mask nb, nw;
                // A failure leaves the grid partly updated, so it must be given up, not searched
                // further.
                if (!lineMasks(line.data(), int(line.size()), width_, g.rowBlack[r], g.rowWhite[r], &nb, &nw))
                    return false;
                Mask addB = nb & ~g.rowBlack[r];
                Mask addW = nw & ~g.rowWhite[r];
                // Replacing the masks loses nothing: every arrangement counted respects the known
                // cells, so they are set again in the result.
                g.rowBlack[r] = nb;
                g.rowWhite[r] = nw;
                g.known += std::popcount(addB) + std::popcount(addW);
                cols |= addB | addW;
                for (; addB; addB &= addB - 1)
                    g.colBlack[std::countr_zero(addB)] |= Mask(1) << r;
                for (; addW; addW &= addW - 1)
                    g.colWhite[std::countr_zero(addW)] |= Mask(1) << r;
            }
            while (cols) {
                const int c = std::countr_zero(cols);
                cols &= cols - 1;
                const Line& line = clues_.columns[c];
                Mask nb, nw;
                if (!lineMasks(line.data(), int(line.size()), height_, g.colBlack[c], g.colWhite[c], &nb, &nw))
                    return false;
                Mask addB = nb & ~g.colBlack[c];
                Mask addW = nw & ~g.colWhite[c];
                g.colBlack[c] = nb;
                g.colWhite[c] = nw;
                g.known += std::popcount(addB) + std::popcount(addW);
                rows |= addB | addW;
                for (; addB; addB &= addB - 1)
                    g.rowBlack[std::countr_zero(addB)] |= Mask(1) << c;
                for (; addW; addW &= addW - 1)
                    g.rowWhite[std::countr_zero(addW)] |= Mask(1) << c;
            }
        }
        return true;
    }

    bool trySet(Grid& g, int r, int c, bool black)
    {
        set(g, r, c, black);
        // Only the two lines through the cell have changed, so the work starts from those.
        return propagate(g, Mask(1) << r, Mask(1) << c);
    }

    // Tries each open cell both ways: a colour that contradicts settles the
    // cell the other way, and cells both tries agree on are settled too.
    // Repeats until a pass settles nothing. Picks the cell whose weaker try
    // settles most as the one to branch on. False on a contradiction.
    bool probe(Grid& g, int* branchRow, int* branchCol)
    {
        auto a = std::make_unique<Grid>();
        auto b = std::make_unique<Grid>();
        for (;;) {
            bool changed = false;
            int best = -1;
            for (int r = 0; r < height_; ++r) {
                for (int c = 0; c < width_; ++c) {
                    if (isKnown(g, r, c))
                        continue;
                    // True here means only that no contradiction was seen; the caller has to check
                    // timedOut_ before going on.
                    if (timeUp())
                        return true;
                    *a = g;
                    *b = g;
                    const bool okA = trySet(*a, r, c, true);
                    const bool okB = trySet(*b, r, c, false);
                    if (!okA && !okB)
                        return false;
                    // One colour failed, so the other trial's grid is taken whole, with everything
                    // that already follows from it.
                    if (!okA || !okB) {
                        g = okA ? *a : *b;
                        changed = true;
                        if (solved(g))
                            return true;
                        continue;
                    }
                    // One of the two trials holds in any solution, so what they share can be
                    // written to g. Cells g already knows are masked out, because set would count
                    // them again.
                    Mask rows = 0, cols = 0;
                    for (int y = 0; y < height_; ++y) {
                        Mask both = a->rowBlack[y] & b->rowBlack[y] & ~g.rowBlack[y];
                        Mask none = a->rowWhite[y] & b->rowWhite[y] & ~g.rowWhite[y];
                        if (both | none)
                            rows |= Mask(1) << y;
                        cols |= both | none;
                        for (; both; both &= both - 1)
                            set(g, y, std::countr_zero(both), true);
                        for (; none; none &= none - 1)
                            set(g, y, std::countr_zero(none), false);
                    }
                    if (rows) {
                        // The shared cells may settle more once their lines are worked through
                        // together, or show that g has no solution.
                        if (!propagate(g, rows, cols))
                            return false;
                        changed = true;
                        if (solved(g))
                            return true;
                    }
                    // Trials ending at 40 and 90 known cells score 40, so a cell with 55 and 60 is
                    // preferred: both of its branches get far.
                    const int score = std::min(a->known, b->known);
                    if (score > best) {
                        best = score;
                        *branchRow = r;
                        *branchCol = c;
                    }
                }
            }
            if (!changed)
                return true;
            if (solved(g))
                return true;
        }
    }

    // Any open cell in the line with fewest open cells.
    void pickPlain(const Grid& g, int* branchRow, int* branchCol) const
    {
        int fewest = MaxSide + 1;
        for (int r = 0; r < height_; ++r) {
            const int open = width_ - std::popcount(g.rowBlack[r] | g.rowWhite[r]);
            // Full rows are skipped, and with at least one open cell the lowest clear bit found
            // below lies inside the width.
            if (open > 0 && open < fewest) {
                fewest = open;
                *branchRow = r;
                *branchCol = std::countr_zero(~(g.rowBlack[r] | g.rowWhite[r]));
            }
        }
    }

    void search(const Grid& start)
    {
        ++nodes_;
        if (timeUp())
            return;
        // The caller's grid stays untouched; all settling happens on this copy.
        auto g = std::make_unique<Grid>(start);
        int r = -1, c = -1;
        if (options_.probing) {
            if (!probe(*g, &r, &c) || timedOut_)
                return;
        }
        if (solved(*g)) {
            found_.push_back(picture(*g));
            return;
        }
        // Only probe chooses a cell, so r is still -1 when probing is off.
        if (r < 0 || isKnown(*g, r, c))
            pickPlain(*g, &r, &c);
        // The two branches differ in this cell, so no picture can turn up twice and two entries in
        // found_ are two distinct solutions.
        for (bool black : {true, false}) {
            auto h = std::make_unique<Grid>(*g);
            if (trySet(*h, r, c, black)) {
                if (solved(*h))
                    found_.push_back(picture(*h));
                else
                    search(*h);
            }
            if (found_.size() >= 2 || timedOut_)
                return;
        }
    }

    Picture picture(const Grid& g) const
    {
        // Cells lie row after row: in a picture 10 wide, row 2, column 3 is entry 23.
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

    // Held by reference, so the clues must outlive the search.
    const Clues& clues_;
    const int width_;
    const int height_;
    const Options options_;
    Clock::time_point deadline_{};
    bool timedOut_ = false;
    long long nodes_ = 0;
    std::vector<Picture> found_;
};

} // namespace

Result solve(const Clues& clues, const Options& options)
{
    // Search indexes its fixed arrays and the clue lists by these sizes without checking again.
    // Clues that fail here get a default Result.
    const bool wellFormed = clues.width >= 1 && clues.height >= 1 && clues.width <= MaxSide
        && clues.height <= MaxSide && int(clues.columns.size()) == clues.width
        && int(clues.rows.size()) == clues.height
        && std::all_of(clues.columns.begin(), clues.columns.end(),
                       [&](const Line& l) { return fits(l, clues.height); })
        && std::all_of(clues.rows.begin(), clues.rows.end(),
                       [&](const Line& l) { return fits(l, clues.width); });
    if (!wellFormed)
        return {};
    return Search(clues, options).run();
}

// Settles what one line's blocks and known cells force. Block 2 in four cells with the first black
// gives black, black, white, white. On false the cells are unchanged.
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

// stride is the distance between neighbouring cells of the line. Anything but Black ends a run,
// Unknown included: black, black, white, black gives 2 and 1, and a line without black gives an
// empty list.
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
    // A run that reaches the edge has no cell after it to close it.
    if (run > 0)
        blocks.push_back(run);
    return blocks;
}

Clues cluesOf(int width, int height, const Picture& cells)
{
    Clues clues;
    clues.width = width;
    clues.height = height;
    // A column starts at its cell in the top row and steps one width at a time, so cells must hold
    // width * height entries.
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
