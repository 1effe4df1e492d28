/*
 * Lays clues out as the flat value table of a database record and reads them back from one. On the
 * way out, clueValues places the blocks and codec turns the values into the record's code. On the
 * way back, cluesFromRecord decodes the code, takes the board's size from the values and collects
 * what is malformed, going on after a problem so that the caller gets a list.
 */
#include "core/crossword/record_clues.h"

#include "core/crossword/codec.h"
#include "core/crossword/grid.h"
#include "core/crossword/puzzle_text.h"

#include <algorithm>
#include <cstring>

namespace importers {

using namespace text;

std::array<int, 700> clueValues(const solver::Clues& clues)
{
    std::array<int, 700> values{};
    auto place = [&](const solver::Line& line, auto cell) {
        // Blocks are set against the end of the line's places: 3, 1, 2 go to places 7, 8 and 9,
        // and the places before them stay 0. If a line has more blocks than places, only its last
        // ones are kept.
        const int k = int(std::min<std::size_t>(line.size(), grid::Places));
        for (int i = 0; i < k; ++i)
            values[cell(grid::Places - k + i)] = line[line.size() - k + i];
    };
    for (int c = 0; c < std::min(clues.width, grid::Size); ++c)
        place(clues.columns[c], [c](int k) { return grid::columnClue(c, k); });
    for (int r = 0; r < std::min(clues.height, grid::Size); ++r)
        place(clues.rows[r], [r](int k) { return grid::rowClue(r, k); });
    return values;
}

database::CrosswordRecord recordFromClues(const solver::Clues& clues, const QString& date, const QString& note)
{
    const std::array<int, 700> values = clueValues(clues);
    std::array<double, codec::ClueCount> real{};
    // Needs codec::ClueCount to be no less than the 700 values copied.
    std::copy(values.begin(), values.end(), real.begin());
    database::CrosswordRecord record;
    record.date = date;
    record.note = note;
    record.code = codec::cluesToCode(real);
    return record;
}

bool cluesFromRecord(const database::CrosswordRecord& record, solver::Clues* clues, QStringList* problems)
{
    QStringList found;
    if (record.code.size() != codec::ClueCount)
        found << QStringLiteral("the clue code has %1 characters, not %2").arg(record.code.size()).arg(codec::ClueCount);
    for (qsizetype i = 0; i < record.code.size(); ++i) {
        const QChar ch = record.code.at(i);
        // strchr also finds the terminating zero of the table, so a null character needs its own
        // test. The limit of 127 comes first because the cast to char would fold larger codes onto
        // other characters.
        if (ch.unicode() > 127 || !std::strchr(codec::Table, char(ch.unicode())) || ch.unicode() == 0) {
            found << QStringLiteral("character %1 ('%2') is not a clue character").arg(i + 1).arg(ch);
            // One bad character is enough; the rest of the code is not searched.
            break;
        }
    }
    const grid::Values values = codec::decodeAll(record.code);
    const int width = grid::playableWidth(values);
    const int height = grid::playableHeight(values);
    if (width == 0)
        found << QStringLiteral("no column is used");
    if (height == 0)
        found << QStringLiteral("no row is used");
    solver::Clues result;
    result.width = width;
    result.height = height;
    for (int side = 0; side < 2; ++side) {
        const bool column = side == 0;
        const int used = column ? width : height;
        for (int line = 0; line < grid::Size; ++line) {
            auto cell = [&](int k) { return column ? grid::columnClue(line, k) : grid::rowClue(line, k); };
            solver::Line blocks;
            int first = -1;
            bool gap = false;
            for (int k = 0; k < grid::Places; ++k) {
                const int v = values[cell(k)];
                if (v == 0) {
                    // A zero after the first block marks a gap, even when no block follows: the
                    // last block must stand at the last place. Zeros before the first block are
                    // normal padding.
                    if (first >= 0)
                        gap = true;
                    continue;
                }
                if (first < 0)
                    first = k;
                blocks.push_back(v);
            }
            // Lines past the used size are checked for stray clues but do not join the result.
            if (line >= used) {
                if (!blocks.empty())
                    found << QStringLiteral("%1 holds clues but is %2").arg(lineName(column, line),
                        values[cell(9)] ? QStringLiteral("beyond the board") : QStringLiteral("unused"));
                continue;
            }
            if (gap)
                found << QStringLiteral("%1 has a gap between its clues").arg(lineName(column, line));
            (column ? result.columns : result.rows).push_back(blocks);
        }
    }
    // Written even when problems were found, so a false answer still comes with the clues as read.
    if (clues)
        *clues = result;
    if (problems)
        *problems = found;
    return found.isEmpty();
}

} // namespace importers
