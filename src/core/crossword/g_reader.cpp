/*
 * Reads a .g text into clues and the file line each clue came from. parseG makes one pass over the
 * lines, with the count of ':' lines seen as its state: 0 is commentary, 1 the rows, 2 the
 * columns, and the third ends the loop. The board's size is the number of lines in each section,
 * so whether the blocks fit is checked only after the pass. The caller's puzzle is written last,
 * so a refusal leaves it as it was.
 */
#include "core/crossword/g_reader.h"

#include "core/crossword/puzzle_text.h"

#include <QRegularExpression>

namespace importers {

using namespace text;

namespace {

// More lines in a section, or blocks in a line, than any board has: the file
// is refused before it is read further.
constexpr int MaxLines = 1000;

// A "#d" or "#t" line: the word alone, or followed by blanks.
bool isDirective(const QString& line, QChar letter)
{
    return line.size() >= 2 && line.at(0) == '#' && line.at(1) == letter && (line.size() == 2 || line.at(2).isSpace());
}

// How many blank-separated words the line holds.
int wordCount(const QString& line)
{
    int words = 0;
    // A word is counted where it starts, at a non-blank with a blank or nothing before it, so no
    // list of words is built for a very long line.
    for (qsizetype i = 0; i < line.size(); ++i)
        words += !line.at(i).isSpace() && (i == 0 || line.at(i - 1).isSpace());
    return words;
}

} // namespace

bool looksLikeG(const QStringList& lines)
{
    for (const QString& line : lines)
        if (line.trimmed().startsWith(':'))
            return true;
    return false;
}

bool parseG(const QString& text, Puzzle* puzzle, QString* reason)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = textLines(text);
    int written = int(lines.size()) - 1; // the last line that is not blank
    // A blank line inside a section is a line without blocks, so blank lines left at the end would
    // be read as empty columns.
    while (written >= 0 && lines[written].trimmed().isEmpty())
        --written;
    Puzzle p;
    int separators = 0;
    int separatorLine[3] = {}; // as the file numbers them
    for (int n = 0; n <= written && separators < 3; ++n) {
        const QString line = lines[n].trimmed();
        // Both directives are looked for before the '#' test below, which would skip them as
        // comments.
        if (isDirective(line, 'd'))
            return fail(reason, QStringLiteral("line %1: it is a colour puzzle; only black and white ones fit").arg(n + 1));
        if (isDirective(line, 't'))
            return fail(reason, QStringLiteral("line %1: it is a triddler (triangular cells); only square ones fit").arg(n + 1));
        if (line.startsWith('#'))
            continue;
        if (line.startsWith(':')) {
            separatorLine[separators++] = n + 1;
            continue;
        }
        if (separators == 0)
            continue; // commentary before the rows
        const bool column = separators == 2;
        auto& section = column ? p.clues.columns : p.clues.rows;
        // Checked before the line is added: 1000 lines fit and the next is refused.
        if (int(section.size()) >= MaxLines)
            return fail(reason, QStringLiteral("line %1: more %2 than any board has").arg(n + 1).arg(column ? QStringLiteral("columns") : QStringLiteral("rows")));
        if (wordCount(line) > MaxLines)
            return fail(reason, QStringLiteral("line %1: more blocks than any board has cells").arg(n + 1));
        solver::Line blocks;
        QString why;
        if (!parseBlocks(line, blanks, &blocks, &why))
            return fail(reason, QStringLiteral("line %1: %2").arg(n + 1).arg(why));
        section.push_back(blocks);
        (column ? p.columnLines : p.rowLines).push_back(n + 1);
    }
    if (separators == 0)
        return fail(reason, QStringLiteral("it has no ':' line before the rows"));
    if (separators == 1)
        return fail(reason, QStringLiteral("line %1: the file ends in the rows, with no ':' line before the columns")
                                .arg(written + 1));
    // At least two separators were found by now, so separatorLine[1] is set.
    if (p.clues.rows.empty())
        return fail(reason, QStringLiteral("line %1: no row stands before this ':' line").arg(separatorLine[1]));
    if (p.clues.columns.empty())
        return fail(reason, QStringLiteral("line %1: no column follows this ':' line").arg(separatorLine[1]));
    p.clues.width = int(p.clues.columns.size());
    p.clues.height = int(p.clues.rows.size());
    for (int side = 0; side < 2; ++side) {
        const bool column = side == 1; // the rows stand first in the file
        const auto& given = column ? p.clues.columns : p.clues.rows;
        const auto& at = column ? p.columnLines : p.rowLines;
        const int cells = column ? p.clues.height : p.clues.width;
        for (std::size_t i = 0; i < given.size(); ++i) {
            // The blocks plus one white cell between neighbours: "3 1 2" needs 3 + 1 + 2 + 2 = 8
            // cells and is refused on a board of 7. The sum is 64-bit because many large blocks
            // could pass the range of int.
            qint64 need = given[i].empty() ? 0 : qint64(given[i].size()) - 1;
            for (int b : given[i])
                need += b;
            if (need > cells)
                return fail(reason, QStringLiteral("line %1: %2 needs %3 cells but the board has %4")
                                        .arg(at[i]).arg(lineName(column, int(i))).arg(need).arg(cells));
        }
    }
    *puzzle = p;
    return true;
}

} // namespace importers
