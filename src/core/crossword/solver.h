#pragma once
// Solving crosswords as nonograms: exact line logic, propagation over the
// lines that changed, probing, and a search that stops at the second solution.
#include "core/crossword/solver_types.h"

#include <cstdint>
#include <vector>

namespace solver {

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
