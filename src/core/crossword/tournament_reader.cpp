/*
 * Splits a text into puzzles at its "$N" lines and reads the clue lines under each as columns
 * first, then rows. One pass looks for the headings; the next heading, or the end of the text,
 * closes the open puzzle and hands over its range of lines. A puzzle whose clues cannot be read
 * stays in the list with its refusal set, so it does not cost the caller the others.
 */
#include "core/crossword/tournament_reader.h"

#include "core/crossword/puzzle_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace importers {

using namespace text;

namespace {

const QRegularExpression& puzzleStart()
{
    static const QRegularExpression start(QStringLiteral("^\\$(\\d+)\\s*$"));
    return start;
}

// The lines from `from` up to the next "$N" line, as column lines and then
// row lines, half and half; `from` is the line after the "$N".
Puzzle readPuzzle(const QStringList& lines, int from, int to)
{
    static const QRegularExpression separators(QStringLiteral("[\\t ,]+"));
    Puzzle p;
    while (to > from && lines[to - 1].trimmed().isEmpty())
        --to; // blank lines before the next puzzle
    // Halving the lines means that only square boards can be read: 10 lines give 5 columns and 5
    // rows.
    const int count = to - from;
    if (count == 0 || count % 2 != 0) {
        // `from` is the 0-based index just after the heading, so read as a 1-based number it names
        // the "$N" line itself.
        p.refusal = QStringLiteral("line %1: %2 lines of clues, not as many columns as rows").arg(from).arg(count);
        return p;
    }
    for (int n = from; n < to; ++n) {
        const bool column = n - from < count / 2;
        solver::Line line;
        QString why;
        if (!parseBlocks(lines[n].trimmed(), separators, &line, &why)) {
            p.refusal = QStringLiteral("line %1: %2").arg(n + 1).arg(why);
            return p;
        }
        (column ? p.clues.columns : p.clues.rows).push_back(line);
        (column ? p.columnLines : p.rowLines).push_back(n + 1);
    }
    p.clues.width = int(p.clues.columns.size());
    p.clues.height = int(p.clues.rows.size());
    return p;
}

} // namespace

bool parseTournamentAll(const QString& text, QList<Puzzle>* puzzles, QString* reason)
{
    const QStringList lines = textLines(text);
    QList<Puzzle> found;
    int start = -1;
    QString number;
    // Runs one step past the last line, so that the end of the text closes the last puzzle.
    for (int n = 0; n <= lines.size(); ++n) {
        const auto match = n < lines.size() ? puzzleStart().match(lines[n].trimmed()) : QRegularExpressionMatch();
        if (n < lines.size() && !match.hasMatch()) {
            if (start < 0 && !lines[n].trimmed().isEmpty())
                return fail(reason, QStringLiteral("line %1 stands before the first \"$N\" line").arg(n + 1));
            continue;
        }
        if (start >= 0) {
            Puzzle p = readPuzzle(lines, start + 1, n);
            p.title = QStringLiteral("$") + number;
            found << p;
        }
        if (n < lines.size()) {
            start = n;
            number = match.captured(1);
        }
    }
    if (found.isEmpty())
        return fail(reason, QStringLiteral("it holds no puzzle"));
    if (found.size() > 1)
        for (Puzzle& p : found)
            p.where = QStringLiteral("puzzle ") + p.title;
    *puzzles = found;
    return true;
}

} // namespace importers
