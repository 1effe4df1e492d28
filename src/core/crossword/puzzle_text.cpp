/*
 * Converts clue lines between text and block lists and compares a puzzle's clues with its goal
 * picture. parseBlocks and blocksText mirror each other, with "0" standing for a line without
 * blocks. Refusals go through fail, which gives false whether or not the caller wants the reason.
 */
#include "core/crossword/puzzle_text.h"

namespace importers::text {

bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

QString lineName(bool column, int index)
{
    return verdict::lineName(column, index);
}

QString unquote(QString text)
{
    text = text.trimmed();
    // The size check keeps a lone quote from counting as both ends. Blanks inside the quotes
    // survive, as trimming came first.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

QString blocksText(const solver::Line& line, QChar separator)
{
    QStringList parts;
    for (int b : line)
        parts << QString::number(b);
    return parts.isEmpty() ? QStringLiteral("0") : parts.join(separator);
}

bool parseBlocks(const QString& text, const QRegularExpression& separators, solver::Line* line,
                 QString* reason)
{
    line->clear();
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok) {
            // Matches a number with letters after it, such as "3a" or "3:red".
            static const QRegularExpression coloured(QStringLiteral("^\\d+\\s*:?\\s*[A-Za-z]+$"));
            if (coloured.match(part).hasMatch())
                return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
            return fail(reason, QStringLiteral("\"%1\" is not a block length").arg(part));
        }
        // A zero is accepted only alone: "0" gives an empty line, while "2,0" is refused.
        if (value < 0 || (value == 0 && parts.size() > 1))
            return fail(reason, QStringLiteral("\"%1\" is not a block length").arg(part));
        if (value > 0)
            line->push_back(value);
    }
    return true;
}

QStringList textLines(const QString& text)
{
    // CR LF is tried before a lone CR, so it ends one line, not two. Blank lines stay in the list,
    // and index + 1 is thus the file's line number.
    static const QRegularExpression ends(QStringLiteral("\r?\n|\r"));
    return text.split(ends);
}

QString goalDisagreement(const Puzzle& p, const std::vector<int>& columnLines, const std::vector<int>& rowLines)
{
    // The loop below indexes both clue sets alike, so width and height must match the sizes of the
    // puzzle's column and row lists.
    const solver::Clues fromGoal = solver::cluesOf(p.clues.width, p.clues.height, p.goal);
    int bestLine = -1;
    QString found;
    for (int side = 0; side < 2; ++side) {
        const bool column = side == 0;
        const auto& given = column ? p.clues.columns : p.clues.rows;
        const auto& drawn = column ? fromGoal.columns : fromGoal.rows;
        const auto& lines = column ? columnLines : rowLines;
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (given[i] == drawn[i])
                continue;
            const int at = i < lines.size() ? lines[i] : 0;
            if (bestLine < 0 || at < bestLine) {
                bestLine = at;
                found = QStringLiteral("%1the clues of %2 are %3 but the goal gives %4")
                            .arg(at > 0 ? QStringLiteral("line %1: ").arg(at) : QString(),
                                 lineName(column, int(i)), blocksText(given[i], ','), blocksText(drawn[i], ','));
            }
            break;
        }
    }
    return found;
}

} // namespace importers::text
