/*
 * Reads a game ID in two steps, first the shape and size, then one clue line after another. The
 * number of clue lines must equal width plus height before any is parsed, and the puzzle is handed
 * over only when all of them parse.
 */
#include "core/crossword/game_id_reader.h"

#include "core/crossword/puzzle_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace importers {

using namespace text;

bool parseGameId(const QString& id, Puzzle* puzzle, QString* reason)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d+)([xX])(\\d+):(.*)$"));
    const auto match = shape.match(id.trimmed());
    if (!match.hasMatch())
        return fail(reason, QStringLiteral("a game ID is WIDTHxHEIGHT:clues"));
    if (match.captured(2) == QLatin1String("X"))
        return fail(reason, QStringLiteral("the size \"%1X%2\" needs a lower-case x: %1x%2").arg(match.captured(1), match.captured(3)));
    bool okW = false, okH = false;
    const int width = match.captured(1).toInt(&okW);
    const int height = match.captured(3).toInt(&okH);
    if (!okW || !okH || width < 1 || height < 1)
        return fail(reason, QStringLiteral("the size %1x%2 is not a board").arg(match.captured(1), match.captured(3)));
    // The split keeps empty parts, so they count as lines: "2x1:1//1" gives the 3 lines that 2
    // columns and 1 row need.
    const QStringList lines = match.captured(4).split('/');
    // Added in 64 bits, as two sizes that each fit an int can have a sum that does not.
    if (qint64(lines.size()) != qint64(width) + height)
        return fail(reason, QStringLiteral("%1 lines of clues for %2 columns and %3 rows").arg(lines.size()).arg(width).arg(height));
    static const QRegularExpression dot(QStringLiteral("\\."));
    Puzzle p;
    for (int i = 0; i < lines.size(); ++i) {
        solver::Line line;
        QString why;
        if (!parseBlocks(lines[i], dot, &line, &why))
            return fail(reason, QStringLiteral("%1: %2").arg(lineName(i < width, i < width ? i : i - width), why));
        (i < width ? p.clues.columns : p.clues.rows).push_back(line);
    }
    p.clues.width = width;
    p.clues.height = height;
    *puzzle = p;
    return true;
}
} // namespace importers
