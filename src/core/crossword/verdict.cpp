/*
 * Decides whether a set of clues makes an acceptable crossword. boardFaults checks the clues
 * against the size limits without solving and returns plain records, which faultText turns into
 * sentences, so a caller can choose faults by kind before any wording exists. judge ties the two
 * together: only clues without a fault reach the solver, whose outcome then sets the kind, and the
 * allowance decides whether that kind is accepted. Line indexes count from 0 until lineName adds 1
 * for the reader.
 */
#include "core/crossword/verdict.h"

#include "core/crossword/grid.h"
#include "core/crossword/lines.h"

namespace verdict {

namespace {

constexpr int MaxBlocks = grid::Places;

} // namespace

QString lineName(bool column, int index)
{
    return QStringLiteral("%1 %2").arg(column ? QStringLiteral("column") : QStringLiteral("row")).arg(index + 1);
}

std::vector<Fault> boardFaults(const solver::Clues& clues)
{
    std::vector<Fault> faults;
    using Kind = Fault::Kind;
    if (clues.width < 1 || clues.height < 1)
        faults.push_back({Kind::EmptyBoard});
    if (clues.width > grid::Size)
        faults.push_back({Kind::TooWide, false, 0, clues.width, grid::Size});
    if (clues.height > grid::Size)
        faults.push_back({Kind::TooTall, false, 0, clues.height, grid::Size});
    // The sizes are compared as int because width and height are signed. The loop below walks the
    // lines actually given, so it stays within bounds even when this fault is found.
    if (int(clues.columns.size()) != clues.width || int(clues.rows.size()) != clues.height)
        faults.push_back({Kind::Mismatch});
    grid::ClueTotals<long> totals;
    // true comes first, which gives the columns-then-rows order of the result.
    for (const bool column : {true, false}) {
        const auto& lines = column ? clues.columns : clues.rows;
        // A column runs down the board, so the height bounds it: on a board 20 wide and 15 tall a
        // column has 15 cells and a row 20.
        const int length = column ? clues.height : clues.width;
        for (int i = 0; i < int(lines.size()); ++i) {
            const solver::Line& line = lines[i];
            // The chain yields at most one fault a line, and an empty line never reaches lineNeed.
            if (line.empty())
                faults.push_back({Kind::EmptyLine, column, i});
            else if (int(line.size()) > MaxBlocks)
                faults.push_back({Kind::TooManyBlocks, column, i, long(line.size()), MaxBlocks});
            else if (grid::lineNeed(line) > length)
                faults.push_back({Kind::TooLong, column, i, long(grid::lineNeed(line)), length});
            // Faulty lines are added as well, so the totals compare the clues exactly as given.
            totals.add(column, line);
        }
    }
    if (!totals.agree())
        faults.push_back({Kind::TotalsDiffer, false, 0, totals.columns, totals.rows});
    return faults;
}

QString faultText(const Fault& fault, const Naming& naming)
{
    // The offset moves the board's index back to the file's: index 2 with firstColumn 3 becomes 5,
    // which lineName shows as "column 6". Kinds that concern the whole board ignore this name.
    const QString line = lineName(fault.column, fault.line + (fault.column ? naming.firstColumn : naming.firstRow));
    switch (fault.kind) {
    case Fault::Kind::EmptyBoard:
        return QStringLiteral("the board is empty");
    case Fault::Kind::TooWide:
        return QStringLiteral("it is %1 columns wide; at most %2 fit").arg(fault.amount).arg(fault.limit);
    case Fault::Kind::TooTall:
        return QStringLiteral("it is %1 rows tall; at most %2 fit").arg(fault.amount).arg(fault.limit);
    case Fault::Kind::Mismatch:
        return QStringLiteral("the clues do not match the board");
    case Fault::Kind::EmptyLine:
        return QStringLiteral("%1 is empty; a crossword line needs a block").arg(line);
    case Fault::Kind::TooManyBlocks:
        return QStringLiteral("%1 has %2 blocks; at most %3 fit").arg(line).arg(fault.amount).arg(fault.limit);
    case Fault::Kind::TooLong:
        return QStringLiteral("%1 needs %2 cells but the board has %3").arg(line).arg(fault.amount).arg(fault.limit);
    case Fault::Kind::TotalsDiffer:
        return QStringLiteral("the column clues add up to %1 and the row clues to %2").arg(fault.amount).arg(fault.limit);
    }
    return {};
}

QString oversizeText(int width, int height)
{
    // %3 stands twice in the text, and the one arg for it fills both places.
    return QStringLiteral("%1 by %2 is larger than %3 by %3").arg(width).arg(height).arg(grid::Size);
}

Verdict judge(const solver::Clues& clues, const Allowance& allowance, const Naming& naming)
{
    Verdict v;
    // An empty board says only that; a board of the wrong shape only what
    // is wrong with its shape; only a board of the right shape has its lines
    // and totals reported.
    const std::vector<Fault> faults = boardFaults(clues);
    // Adds the faults of one group and tells whether there are any reasons yet. The || chain below
    // stops at the first group that has some, so a board 40 columns wide with an empty line
    // reports only its width. The verdict then keeps its defaults, Malformed and not accepted.
    auto report = [&](auto belongs) {
        for (const Fault& f : faults)
            if (belongs(f))
                v.reasons << faultText(f, naming);
        return !v.reasons.isEmpty();
    };
    if (report([](const Fault& f) { return f.kind == Fault::Kind::EmptyBoard; })
        || report([](const Fault& f) { return f.isShape(); }) || report([](const Fault&) { return true; }))
        return v;

    solver::Options options;
    options.timeLimitMs = allowance.timeLimitMs;
    v.result = solver::solve(clues, options);
    switch (v.result.outcome) {
    case solver::Outcome::Contradiction:
        v.kind = Kind::NoPicture;
        v.reasons << QStringLiteral("no picture fits its clues");
        break;
    case solver::Outcome::TimedOut:
        v.kind = Kind::TimedOut;
        // Dividing by 1000.0 keeps the fraction: 1500 ms reads as 1.5 s, where a whole-number
        // division would say 1.
        v.reasons << QStringLiteral("its solution could not be settled within %1 s").arg(allowance.timeLimitMs / 1000.0);
        break;
    case solver::Outcome::Several:
        v.kind = Kind::Several;
        // The reason is added even when the allowance accepts the puzzle, so callers must look at
        // accepted, not at whether reasons is empty. NeedsGuessing below works the same way.
        v.accepted = allowance.several;
        v.reasons << QStringLiteral("it has more than one solution");
        break;
    case solver::Outcome::Unique:
        if (v.result.byLineLogic) {
            v.kind = Kind::Sound;
            v.accepted = true;
        } else {
            v.kind = Kind::NeedsGuessing;
            v.accepted = allowance.guessing;
            v.reasons << QStringLiteral("line logic alone leaves %1 cells open; it needs guessing")
                             .arg(solver::undetermined(v.result.lineLogic));
        }
        break;
    }
    return v;
}

} // namespace verdict
