#pragma once
// The one rule a crossword of the game must meet, for import and for verify
// alike: what would make verify report a record makes import refuse it.
#include "core/crossword/solver.h"

#include <QString>
#include <QStringList>

namespace verdict {

// What the author allows beyond a crossword with one picture that line logic
// settles.
struct Allowance {
    bool several = false;  // more than one picture
    bool guessing = false; // one picture, but line logic alone does not settle it
    int timeLimitMs = 10000;
};

// How lines are named in reasons: the file's number of the board's first
// column and row, so a board trimmed of empty edges still names its lines as
// the file has them.
struct Naming {
    int firstColumn = 0;
    int firstRow = 0;
};

enum class Kind {
    Sound,        // one picture, settled by line logic alone
    Malformed,    // too large, a line without blocks, too many, too long, sums differ
    NoPicture,
    Several,
    NeedsGuessing,
    TimedOut,
};

struct Verdict {
    Kind kind = Kind::Malformed;
    bool accepted = false;  // sound, or a kind the allowance takes
    QStringList reasons;    // every fault found, one line each; empty when sound
    solver::Result result;  // the solver's answer when it ran
};

Verdict judge(const solver::Clues& clues, const Allowance& allowance = {}, const Naming& naming = {});

// "column 3", "row 12": line index (from 0) as a name.
QString lineName(bool column, int index);

} // namespace verdict
