#pragma once
// Solving crosswords as nonograms: exact line logic, propagation over the
// lines that changed, probing, and a search that stops at the second solution.
#include <cstdint>
#include <vector>

namespace solver {

// Block lengths of one line, from the top (column) or the left (row).
// An empty line has no blocks.
using Line = std::vector<int>;

struct Clues {
    int width = 0;
    int height = 0;
    std::vector<Line> columns; // width lines
    std::vector<Line> rows;    // height lines
};

// Lines are held as bit masks (a line's n + 1 positions in one word), so a
// side may be at most this long.
constexpr int MaxSide = 63;

enum Cell : signed char { Unknown = -1, White = 0, Black = 1 };

// Cells row by row, width * height.
using Picture = std::vector<signed char>;

enum class Outcome {
    Contradiction, // no picture fits the clues (or the clues are malformed)
    Unique,
    Several,       // two different pictures found; the search stopped there
    TimedOut,
};

struct Options {
    int timeLimitMs = 10000; // 0 or less: no limit
    bool probing = true;     // off: line logic and plain search only
    // With probing: nodes the first run of the search may visit before it
    // starts over (each run may visit half as many again as the one before);
    // 0 or less: one run, no restarts.
    int restartNodes = 300;
};

struct Result {
    Outcome outcome = Outcome::Contradiction;
    bool byLineLogic = false; // line logic alone settled every cell
    Picture solution;         // the first picture found (Unique, Several)
    Picture other;            // a second one (Several)
    Picture lineLogic;        // what line logic alone settles; Unknown elsewhere
    long long nodes = 0;      // search nodes visited
};

Result solve(const Clues& clues, const Options& options = {});

// Sides from 1 to MaxSide, a line of clues for each, and every line's blocks
// fit in it.
bool wellFormed(const Clues& clues);

// Line logic alone, without probing or search: the cells it settles
// (Unknown elsewhere). False on a contradiction or malformed clues.
bool lineLogic(const Clues& clues, Picture* cells);

// One line: cells holds what is known (Unknown, White, Black) and receives
// every cell on which all arrangements of the blocks agree. False, with cells
// unchanged, when no arrangement fits.
bool solveLine(const Line& blocks, std::vector<signed char>& cells);

// The clues of a picture.
Clues cluesOf(int width, int height, const Picture& cells);
Line lineClues(const signed char* cells, int length, int stride);

// Cells that line logic leaves Unknown.
int undetermined(const Picture& cells);

} // namespace solver
