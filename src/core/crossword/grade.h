#pragma once
// How hard a crossword is, from 1 (easy) to 5 (hard), by what it takes to
// solve it: line logic alone, and in how many rounds; probing; or a search
// that has to guess.
//
// A round of line logic solves every line against what the rounds before
// it settled, all lines at once, so the rounds count the longest chain of
// deductions a person has to follow, line to crossing line. Probing tries an
// open cell both ways with line logic and keeps what every way that does not
// end in a contradiction agrees on.
//
//   1  line logic settles every cell in at most FewRounds rounds
//   2  line logic, in at most ManyRounds rounds
//   3  line logic, in more rounds
//   4  line logic stalls; at most FewProbes tries of probing (each followed
//      by line logic) settle the rest
//   5  probing has to try again and again, or stalls too and only a search
//      finds the picture (and proves it the only one)
#include "core/crossword/solver.h"

namespace grade {

constexpr int Easiest = 1;
constexpr int Hardest = 5;

// Rounds of line logic that still count as grade 1 and 2. They grow slowly
// with the longer side: a large board has longer chains to follow.
int fewRounds(int width, int height);
int manyRounds(int width, int height);
constexpr int FewProbes = 2;

struct Grading {
    int grade = 0;          // 1..5; 0 when the clues have no single picture
    solver::Outcome outcome = solver::Outcome::Contradiction;
    int rounds = 0;         // rounds of line logic until it settles or stalls
    int lineOpen = 0;       // cells line logic leaves open
    int probeSteps = 0;     // tries of probing that settled something
    int probeOpen = 0;      // cells probing leaves open
    long long nodes = 0;    // search nodes (grade 5)
    solver::Picture solution; // the picture when there is one; the first found when several
    solver::Picture other;    // a second picture (outcome Several)
    // What the last way of reasoning that ran (line logic, or probing) left
    // settled; Unknown elsewhere.
    solver::Picture settled;
};

struct Options {
    int timeLimitMs = 10000; // for the search of grade 5
    // Stop after line logic when it stalls (grade 4 or 5 unknown, given as
    // 0 with lineOpen > 0): the generator's quick test for grades 1 to 3.
    bool lineLogicOnly = false;
    // Stop after probing when it stalls, without proving the picture the
    // only one (grade 0 with probeOpen > 0).
    bool skipSearch = false;
};

Grading grade(const solver::Clues& clues, const Options& options = {});

// The grade alone, 0 when the clues have no single picture.
inline int gradeOf(const solver::Clues& clues) { return grade(clues).grade; }

} // namespace grade
