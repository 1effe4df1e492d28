/*
 * Decides whether a set of clues makes an acceptable crossword. Checks on the board, then on each
 * line and the totals, run first; the solver starts only if they gave no reason. Its outcome then
 * sets the kind, and the allowance decides whether several solutions or guessing still pass. Such
 * a pass keeps its reason, so a caller must read the accepted flag, not whether the reasons are
 * empty.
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

Verdict judge(const solver::Clues& clues, const Allowance& allowance, const Naming& naming)
{
    Verdict v;
    // Shifts an index within these clues by the caller's offset: with firstColumn 3, index 0 reads
    // "column 4", since lineName counts from 1.
    auto name = [&](bool column, int i) {
        return lineName(column, i + (column ? naming.firstColumn : naming.firstRow));
    };
    if (clues.width < 1 || clues.height < 1) {
        v.reasons << QStringLiteral("the board is empty");
        return v;
    }
    if (clues.width > grid::Size)
        v.reasons << QStringLiteral("it is %1 columns wide; at most %2 fit").arg(clues.width).arg(grid::Size);
    if (clues.height > grid::Size)
        v.reasons << QStringLiteral("it is %1 rows tall; at most %2 fit").arg(clues.height).arg(grid::Size);
    if (int(clues.columns.size()) != clues.width || int(clues.rows.size()) != clues.height)
        v.reasons << QStringLiteral("the clues do not match the board");
    if (!v.reasons.isEmpty())
        return v;
    // Each black cell counts once in its column and once in its row, so no picture exists unless
    // both sums are equal.
    grid::ClueTotals<long> totals;
    for (int side = 0; side < 2; ++side) {
        const bool column = side == 0;
        const auto& lines = column ? clues.columns : clues.rows;
        const int length = column ? clues.height : clues.width;
        for (int i = 0; i < int(lines.size()); ++i) {
            const solver::Line& line = lines[i];
            // One reason at most per line, but its blocks join the totals even when it is faulty.
            if (line.empty())
                v.reasons << QStringLiteral("%1 is empty; a crossword line needs a block").arg(name(column, i));
            else if (int(line.size()) > MaxBlocks)
                v.reasons << QStringLiteral("%1 has %2 blocks; at most %3 fit").arg(name(column, i)).arg(line.size()).arg(MaxBlocks);
            else if (grid::lineNeed(line) > length)
                v.reasons << QStringLiteral("%1 needs %2 cells but the board has %3").arg(name(column, i)).arg(grid::lineNeed(line)).arg(length);
            totals.add(column, line);
        }
    }
    if (!totals.agree())
        v.reasons << QStringLiteral("the column clues add up to %1 and the row clues to %2").arg(totals.columns).arg(totals.rows);
    if (!v.reasons.isEmpty())
        return v;

    solver::Options options;
    // Zero or less means no limit to the solver.
    options.timeLimitMs = allowance.timeLimitMs;
    // solve() also answers Contradiction for malformed clues; without the checks above, a wrong
    // number of lines would be reported as having no picture.
    v.result = solver::solve(clues, options);
    switch (v.result.outcome) {
    case solver::Outcome::Contradiction:
        v.kind = Kind::NoPicture;
        v.reasons << QStringLiteral("no picture fits its clues");
        break;
    case solver::Outcome::TimedOut:
        v.kind = Kind::TimedOut;
        // Dividing by 1000.0 keeps the fraction: 2500 ms reads as 2.5 s.
        v.reasons << QStringLiteral("its solution could not be settled within %1 s").arg(allowance.timeLimitMs / 1000.0);
        break;
    case solver::Outcome::Several:
        v.kind = Kind::Several;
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
