#pragma once
// New crosswords on demand: a picture of a few smooth, connected shapes,
// kept only when line logic, or line logic and probing, settle it (which
// proves it the only picture of its clues) in the grade asked. A pure
// function of its request, with a random source of its own and no clock, so
// any thread may call it and the same request gives the same crossword on
// every machine.
#include "core/crossword/grade.h"
#include "core/crossword/solver.h"

#include <cstdint>

namespace generator {

constexpr int MinSide = 5;
constexpr int MaxSide = 35;
// The game shows at most ten clues a line.
constexpr int MaxBlocks = 10;
constexpr double MinBlackShare = 0.40;
constexpr double MaxBlackShare = 0.65;

struct Request {
    int width = 10;
    int height = 10;
    int grade = 3;           // 1..5
    std::uint64_t seed = 1;
    bool symmetric = false;  // mirrored left to right
    int attempts = 20000;    // pictures painted before giving up
};

struct Crossword {
    int width = 0;
    int height = 0;
    solver::Picture picture; // Black and White, row by row
    solver::Clues clues;
    grade::Grading grading;
    int attempts = 0;        // pictures tried, this one included
};

enum class Failure {
    None,
    BadSize,   // a side outside 5..35
    BadGrade,  // outside 1..5
    NoneFound, // no picture in the attempts allowed
};

// Fills *crossword and returns Failure::None, or says why not.
Failure generate(const Request& request, Crossword* crossword);

// How much a picture looks like a picture and not like noise: the share of
// its cells that agree with more than half of their neighbours (eight inside
// the board, five on an edge, three in a corner). Noise of black share 0.5
// scores about 0.4 (0.36 inside the board), a few plain shapes above 0.9.
double pictureLikeness(int width, int height, const solver::Picture& cells);

// The share of black cells.
double blackShare(const solver::Picture& cells);

} // namespace generator
