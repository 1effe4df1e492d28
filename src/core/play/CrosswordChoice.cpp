/*
 * Turns a typed answer or a random draw into a record number counted from 1, and fetches the texts
 * around the question from the catalogue. crosswordCodes lists the codes in file order and
 * drawUnsolvedCrossword pairs entry n - 1 with record n, so that order must hold.
 */
#include "core/play/CrosswordChoice.h"

#include "core/crossword/database.h"
#include "core/crossword/recordfile.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Numbers.h"
#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"

#include <cmath>
#include <vector>

namespace play {

CrosswordChoice chooseCrossword(const QString& answer, int count)
{
    const double n = platform::leadingNumber(answer);
    // Written as a negation so that a NaN, which fails every comparison, also ends up as no
    // choice.
    if (!(n > 0))
        return {};
    // Compared before rounding up: with 10 crosswords 9.5 opens record 10, while 10.5 is out of
    // range.
    if (n > count)
        return {CrosswordChoice::Kind::OutOfRange, 0};
    return {CrosswordChoice::Kind::Record, int(std::ceil(n))};
}

QString crosswordNumberPrompt(int count)
{
    return language::langText(text::CrosswordNumberPrompt) + QString::number(count);
}

QString crosswordNumberTitle()
{
    return language::langText(text::CrosswordNumberTitle);
}

QString badCrosswordNumberText(int count)
{
    return language::langText(text::BadCrosswordNumber) + QString::number(count);
}

QString openingErrorTitle()
{
    return language::langText(text::OpeningErrorTitle);
}

int drawCrossword(int count)
{
    const double r = database::randomNumber(count);
    // A draw of exactly 0 would read no record at all.
    return r > 0 ? int(std::ceil(r)) : 1;
}

QStringList crosswordCodes(int count)
{
    QStringList codes;
    recordfile::LineReader lines;
    QByteArray line;
    if (count > 0 && lines.open(platform::resolve(database::DatabaseFile)))
        while (codes.size() < count && lines.next(&line))
            codes.append(recordfile::recordOfLine(line).code);
    // Pads a missing or short file with empty codes, so entry n - 1 still belongs to record n.
    while (codes.size() < count)
        codes.append(QString());
    return codes;
}

int drawUnsolvedCrossword(int count, const QStringList& codes, const SolvedList& solved)
{
    std::vector<int> unsolved;
    for (int n = 1; n <= count; ++n) {
        // A record without a code is never one the player solved.
        const QString code = codes.value(n - 1);
        if (code.isEmpty() || !solved.solved(code))
            unsolved.push_back(n);
    }
    if (unsolved.empty() || int(unsolved.size()) == count)
        return drawCrossword(count);
    // The draw is a place in the list counted from 1: with 2, 5 and 9 unsolved, a draw of 3 gives
    // record 9.
    return unsolved[drawCrossword(int(unsolved.size())) - 1];
}

} // namespace play
