/*
 * Grades a crossword by running stronger and stronger reasoning over one board: line logic in
 * rounds, then probing, then a full search, stopping at the first that settles every cell. The
 * Board is passed from step to step, so probing starts from what the rounds left, while the search
 * starts again from the clues. Probing relies on line logic having run dry first, because it looks
 * again at just the lines a tried cell touches. Every change to a board goes through add, which
 * keeps its row masks, column masks and count in step.
 */
#include "core/crossword/grade.h"

#include "core/crossword/line_masks.h"

#include <algorithm>
#include <bit>

namespace grade {

namespace {

using solver::Line;
using solver::MaxSide;
using solver::masks::Mask;
using solver::masks::bitCount;
using solver::masks::lineMasks;
using solver::masks::low;

// The same cells stored twice: bit c of rowBlack[r] and bit r of colBlack[c] are one cell. A cell
// in neither the black nor the white masks is open.
struct Board {
    Mask rowBlack[MaxSide];
    Mask rowWhite[MaxSide];
    Mask colBlack[MaxSide];
    Mask colWhite[MaxSide];
    // Cells settled so far; width * height means the board is full.
    int known = 0;
};

class Analysis {
public:
    explicit Analysis(const solver::Clues& clues) : clues_(clues), width_(clues.width), height_(clues.height) {}

    // Rounds of line logic, every dirty line solved against the board as the
    // round found it. False on a contradiction.
    bool lineRounds(Board& b, int* rounds)
    {
        Mask rows = low(height_), cols = low(width_);
        Mask rowB[MaxSide], rowW[MaxSide], colB[MaxSide], colW[MaxSide];
        *rounds = 0;
        while (rows | cols) {
            // Solve into side arrays first and leave the board alone. If a row's cells were
            // written at once, a column could use them in the same round and the count of rounds
            // would come out too low.
            for (Mask d = rows; d; d &= d - 1) {
                const int r = std::countr_zero(d);
                if (!solveLine(clues_.rows[r], width_, b.rowBlack[r], b.rowWhite[r], &rowB[r], &rowW[r]))
                    return false;
            }
            for (Mask d = cols; d; d &= d - 1) {
                const int c = std::countr_zero(d);
                if (!solveLine(clues_.columns[c], height_, b.colBlack[c], b.colWhite[c], &colB[c], &colW[c]))
                    return false;
            }
            Mask nextRows = 0, nextCols = 0;
            const int before = b.known;
            for (Mask d = rows; d; d &= d - 1) {
                const int r = std::countr_zero(d);
                // A row that settles cells marks the crossing columns and not itself, since its
                // own solution already took them into account.
                nextCols |= add(b, r, rowB[r] & ~b.rowBlack[r], rowW[r] & ~b.rowWhite[r]);
            }
            for (Mask d = cols; d; d &= d - 1) {
                const int c = std::countr_zero(d);
                // The rows of this round are on the board by now, so a cell that both its row and
                // its column found is dropped here and counted once.
                Mask addB = colB[c] & ~b.colBlack[c], addW = colW[c] & ~b.colWhite[c];
                if ((addB & b.colWhite[c]) | (addW & b.colBlack[c]))
                    return false; // the row said otherwise in this round
                for (; addB; addB &= addB - 1) {
                    const int r = std::countr_zero(addB);
                    setCell(b, r, c, true);
                    nextRows |= Mask(1) << r;
                }
                for (; addW; addW &= addW - 1) {
                    const int r = std::countr_zero(addW);
                    setCell(b, r, c, false);
                    nextRows |= Mask(1) << r;
                }
            }
            // A round that settles nothing is not counted. On a 5 by 5 board where every clue is
            // 5, the rows fill all 25 cells in round one, the columns then add nothing, and
            // *rounds stays 1.
            if (b.known == before)
                break;
            ++*rounds;
            rows = nextRows;
            cols = nextCols;
        }
        return true;
    }

    // Line logic over the dirty lines until nothing changes, one line after
    // the other (the fast way, for probing). False on a contradiction.
    bool propagate(Board& b, Mask rows, Mask cols)
    {
        while (rows | cols) {
            while (rows) {
                const int r = std::countr_zero(rows);
                rows &= rows - 1;
                Mask nb, nw;
                if (!solveLine(clues_.rows[r], width_, b.rowBlack[r], b.rowWhite[r], &nb, &nw))
                    return false;
                // Written at once, so the next line solved already sees these cells; there are no
                // rounds to count here.
                cols |= add(b, r, nb & ~b.rowBlack[r], nw & ~b.rowWhite[r]);
            }
            while (cols) {
                const int c = std::countr_zero(cols);
                cols &= cols - 1;
                Mask nb, nw;
                if (!solveLine(clues_.columns[c], height_, b.colBlack[c], b.colWhite[c], &nb, &nw))
                    return false;
                for (Mask m = nb & ~b.colBlack[c]; m; m &= m - 1) {
                    setCell(b, std::countr_zero(m), c, true);
                    rows |= Mask(1) << std::countr_zero(m);
                }
                for (Mask m = nw & ~b.colWhite[c]; m; m &= m - 1) {
                    setCell(b, std::countr_zero(m), c, false);
                    rows |= Mask(1) << std::countr_zero(m);
                }
            }
        }
        return true;
    }

    // Passes of probing until one settles nothing; *steps counts the tries
    // that settled something. False on a contradiction.
    bool probe(Board& b, int* steps)
    {
        // Indexed by the colour tried: tried[1] has the cell black, tried[0] white.
        Board tried[2];
        *steps = 0;
        const int cells = width_ * height_;
        // Another pass can pay off because cells settled late in one pass may decide cells tried
        // early in it. Each pass settles a cell or ends the loop, so it terminates.
        while (b.known < cells) {
            const int before = b.known;
            for (int r = 0; r < height_ && b.known < cells; ++r) {
                for (int c = 0; c < width_; ++c) {
                    if (((b.rowBlack[r] | b.rowWhite[r]) >> c) & 1)
                        continue;
                    bool fine[2];
                    for (int colour : {1, 0}) {
                        tried[colour] = b;
                        setCell(tried[colour], r, c, colour == 1);
                        // Two dirty lines are enough because b has nothing left for line logic to
                        // find: the caller ran it dry, and each change below is propagated before
                        // the next try.
                        fine[colour] = propagate(tried[colour], Mask(1) << r, Mask(1) << c);
                    }
                    if (!fine[0] && !fine[1])
                        return false;
                    if (!fine[0] || !fine[1]) {
                        // The other colour is impossible, so the surviving board is taken whole,
                        // with all that followed from the try. That is one step however many cells
                        // it settles.
                        b = tried[fine[1] ? 1 : 0];
                        ++*steps;
                        continue;
                    }
                    // What both tries settle alike holds either way.
                    Mask rows = 0, cols = 0;
                    for (int y = 0; y < height_; ++y) {
                        Mask both = tried[1].rowBlack[y] & tried[0].rowBlack[y] & ~b.rowBlack[y];
                        Mask none = tried[1].rowWhite[y] & tried[0].rowWhite[y] & ~b.rowWhite[y];
                        if (!(both | none))
                            continue;
                        // Unlike a line's own deductions, these cells come from comparing two
                        // boards, so their rows need another look as well as their columns.
                        rows |= Mask(1) << y;
                        cols |= add(b, y, both, none);
                    }
                    if (!(rows | cols))
                        continue;
                    ++*steps;
                    if (!propagate(b, rows, cols))
                        return false;
                }
            }
            if (b.known == before)
                break;
        }
        return true;
    }

    solver::Picture picture(const Board& b) const
    {
        solver::Picture p(std::size_t(width_) * height_, solver::Unknown);
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < width_; ++c) {
                if ((b.rowBlack[r] >> c) & 1)
                    p[std::size_t(r) * width_ + c] = solver::Black;
                else if ((b.rowWhite[r] >> c) & 1)
                    p[std::size_t(r) * width_ + c] = solver::White;
            }
        return p;
    }

private:
    // The masks returned can include cells already known, so callers strip those before passing
    // the rest to add.
    static bool solveLine(const Line& blocks, int n, Mask black, Mask white, Mask* nb, Mask* nw)
    {
        return lineMasks(blocks.data(), int(blocks.size()), n, black, white, nb, nw);
    }

    static void setCell(Board& b, int r, int c, bool black)
    {
        add(b, r, black ? Mask(1) << c : 0, black ? 0 : Mask(1) << c);
    }

    // New cells of row r; returns the columns they lie in.
    static Mask add(Board& b, int r, Mask black, Mask white)
    {
        const Mask changed = black | white;
        b.rowBlack[r] |= black;
        b.rowWhite[r] |= white;
        // Counts every bit handed in, so callers must pass open cells; a known one would be
        // counted twice, and the board could seem full too early.
        b.known += bitCount(changed);
        for (; black; black &= black - 1)
            b.colBlack[std::countr_zero(black)] |= Mask(1) << r;
        for (; white; white &= white - 1)
            b.colWhite[std::countr_zero(white)] |= Mask(1) << r;
        return changed;
    }

    // A reference, so the clues must outlive the Analysis.
    const solver::Clues& clues_;
    const int width_;
    const int height_;
};

} // namespace

// Whole-number division: sides up to 9 give 2 rounds, 10 to 19 give 3, and 35 gives 5.
int fewRounds(int width, int height)
{
    return 2 + std::max(width, height) / 10;
}

// At least two more than fewRounds for the same board, so grade 2 always has room. A longer side
// of 10 gives 5, one of 35 gives 9.
int manyRounds(int width, int height)
{
    return 4 + std::max(width, height) / 7;
}

// An early return leaves grade 0 and the default outcome. With lineLogicOnly, lineOpen above 0 is
// what tells a stall from a contradiction, which returns before lineOpen is set.
Grading grade(const solver::Clues& clues, const Options& options)
{
    Grading g;
    if (!solver::wellFormed(clues))
        return g;
    Analysis analysis(clues);
    Board board{};
    const int cells = clues.width * clues.height;
    if (!analysis.lineRounds(board, &g.rounds))
        return g;
    g.lineOpen = cells - board.known;
    g.settled = analysis.picture(board);
    if (g.lineOpen == 0) {
        // Each cell was forced, so no second picture can exist and no search is needed.
        g.outcome = solver::Outcome::Unique;
        g.solution = g.settled;
        // On a 10 by 10 board, 3 rounds give grade 1, 5 give grade 2 and 6 give grade 3.
        g.grade = g.rounds <= fewRounds(clues.width, clues.height) ? 1
            : g.rounds <= manyRounds(clues.width, clues.height)    ? 2
                                                                    : 3;
        return g;
    }
    if (options.lineLogicOnly)
        return g;
    if (!analysis.probe(board, &g.probeSteps))
        return g;
    g.probeOpen = cells - board.known;
    g.settled = analysis.picture(board);
    if (g.probeOpen == 0) {
        g.outcome = solver::Outcome::Unique;
        g.solution = g.settled;
        g.grade = g.probeSteps <= FewProbes ? 4 : 5;
        return g;
    }
    if (options.skipSearch)
        return g;
    solver::Options search;
    search.timeLimitMs = options.timeLimitMs;
    const solver::Result result = solver::solve(clues, search);
    g.outcome = result.outcome;
    g.nodes = result.nodes;
    g.solution = result.solution;
    g.other = result.other;
    // Any other outcome keeps grade 0, though the pictures the search returned are still passed
    // on.
    if (result.outcome == solver::Outcome::Unique)
        g.grade = 5;
    return g;
}

} // namespace grade
