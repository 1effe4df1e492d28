#pragma once
// The one rule a crossword of the game must meet, for import and for verify
// alike: what would make verify report a record makes import refuse it.
#include "core/crossword/solver.h"

#include <QString>
#include <QStringList>
#include <vector>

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

// One way the clues fail to make a board of the game, before any solving.
struct Fault {
    enum class Kind {
        EmptyBoard,    // no column or no row
        TooWide,       // amount columns, limit 35
        TooTall,       // amount rows, limit 35
        Mismatch,      // the lines given do not match the width and height
        EmptyLine,     // a line without blocks
        TooManyBlocks, // amount blocks, limit 10
        TooLong,       // amount cells needed, limit the board's length
        TotalsDiffer,  // amount the column total, limit the row total
    };
    Kind kind = Kind::EmptyBoard;
    bool column = false; // line faults: a column, else a row
    int line = 0;        // line faults: the line's index on the board, from 0
    long amount = 0;
    long limit = 0;

    bool isLine() const { return kind == Kind::EmptyLine || kind == Kind::TooManyBlocks || kind == Kind::TooLong; }
    // A fault of the board's shape: too wide, too tall, lines that do not match it.
    bool isShape() const { return kind == Kind::TooWide || kind == Kind::TooTall || kind == Kind::Mismatch; }
    bool operator==(const Fault&) const = default;
};

// Every fault of the clues: the board's own (empty, too wide, too tall, not
// matching its lines), then each line's, columns first (no blocks, more than
// ten, more cells than the board has: the first that holds), then totals
// that differ. Line faults are looked for even on a board that is itself at
// fault, so that each caller can choose what it reports.
std::vector<Fault> boardFaults(const solver::Clues& clues);

// The sentence judge gives for a fault, lines named as `naming` says.
QString faultText(const Fault& fault, const Naming& naming = {});
// One sentence for a board beyond 35 by 35, whichever side is too long.
QString oversizeText(int width, int height);

Verdict judge(const solver::Clues& clues, const Allowance& allowance = {}, const Naming& naming = {});

// "column 3", "row 12": line index (from 0) as a name.
QString lineName(bool column, int index);

} // namespace verdict
