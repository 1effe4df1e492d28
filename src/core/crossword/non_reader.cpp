/*
 * Turns .non text into a puzzle in one pass over the lines, followed by the checks that need the
 * whole text. During the pass a pointer to the open section decides where clue lines go, and a
 * heading opens a section or closes the current one. Sizes and the goal may stand before or after
 * the clues, so they are compared with them only once all lines are read. The first problem found
 * ends the reading with a reason.
 */
#include "core/crossword/non_reader.h"

#include "core/crossword/puzzle_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace importers {

using namespace text;

namespace {

// Every heading a .non text may have; any other word in a section that still
// wants lines is a clue line that is not one.
const QStringList NonKeys = {
    QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("rows"), QStringLiteral("columns"),
    QStringLiteral("title"), QStringLiteral("by"), QStringLiteral("copyright"), QStringLiteral("goal"),
    QStringLiteral("catalogue"), QStringLiteral("license"), QStringLiteral("licence"), QStringLiteral("color"),
    QStringLiteral("colour"),
};

// A quoted string's escapes: \" and \\ stand for " and \.
QString unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The step skips the backslash, so the next character is copied as it is and can't start
        // an escape itself. A backslash before anything else, or at the very end, stays in the
        // text.
        if (text.at(i) == '\\' && i + 1 < text.size() && (text.at(i + 1) == '"' || text.at(i + 1) == '\\'))
            ++i;
        out += text.at(i);
    }
    return out;
}

} // namespace

bool parseNon(const QString& text, Puzzle* puzzle, QString* reason)
{
    static const QRegularExpression blockSeparators(QStringLiteral("[,\\s]+"));
    // Filled here and copied to *puzzle only on success, so a failed read leaves the caller's
    // puzzle untouched.
    Puzzle p;
    // -1 means not given; headings can only set values from 1 up.
    int width = -1, height = -1;
    std::vector<solver::Line>* section = nullptr;
    std::vector<int>* sectionLines = nullptr;
    // Text line numbers, counted from 1, kept in step with the clue lines of each section.
    std::vector<int> columnLines, rowLines;
    bool hadRows = false, hadColumns = false;
    QString goal;
    int goalLine = 0;
    const QStringList lines = textLines(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty())
            continue;
        // While a section still wants lines, every line is one of them.
        const int wanted = section == &p.clues.rows ? height : section == &p.clues.columns ? width : -1;
        // This needs the size heading before the section: with "height 5" read and three rows
        // stored, a line "x" goes to parseBlocks as the fourth row. With no height yet, it would
        // count as an unknown heading and close the section.
        const bool owed = section && wanted >= 0 && int(section->size()) < wanted
                          && !NonKeys.contains(line.section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toLower());
        // A line starting with a digit is taken even when the section is full, so surplus lines
        // show up in the count checks at the end.
        if (line.at(0).isDigit() || owed) {
            if (!section)
                return fail(reason, QStringLiteral("line %1 holds blocks outside the rows and columns").arg(n + 1));
            solver::Line blocks;
            QString why;
            if (!parseBlocks(line, blockSeparators, &blocks, &why))
                return fail(reason, QStringLiteral("line %1: %2").arg(n + 1).arg(why));
            section->push_back(blocks);
            sectionLines->push_back(n + 1);
            continue;
        }
        // Even an unknown heading closes the section, so a clue line after it is refused.
        section = nullptr;
        const qsizetype gap = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString key = (gap < 0 ? line : line.left(gap)).toLower();
        const QString value = gap < 0 ? QString() : line.mid(gap + 1).trimmed();
        if (key == QLatin1String("width") || key == QLatin1String("height")) {
            bool ok = false;
            const int v = value.toInt(&ok);
            if (!ok || v < 1)
                return fail(reason, QStringLiteral("line %1: \"%2\" is not a %3").arg(n + 1).arg(value, key));
            (key == QLatin1String("width") ? width : height) = v;
        } else if (key == QLatin1String("rows")) {
            if (hadRows)
                return fail(reason, QStringLiteral("line %1: a second rows section").arg(n + 1));
            hadRows = true;
            section = &p.clues.rows;
            sectionLines = &rowLines;
        } else if (key == QLatin1String("columns")) {
            if (hadColumns)
                return fail(reason, QStringLiteral("line %1: a second columns section").arg(n + 1));
            hadColumns = true;
            section = &p.clues.columns;
            sectionLines = &columnLines;
        } else if (key == QLatin1String("title")) {
            p.title = unescaped(unquote(value));
        } else if (key == QLatin1String("by")) {
            p.author = unescaped(unquote(value));
        } else if (key == QLatin1String("copyright")) {
            p.copyright = unescaped(unquote(value));
        } else if (key == QLatin1String("goal")) {
            // Only stored here, since the width and height needed to check it may come later.
            goal = unquote(value);
            goalLine = n + 1;
        } else if (key == QLatin1String("color") || key == QLatin1String("colour")) {
            // Colours beyond black and white make a colour puzzle.
            const QString def = value.toLower();
            if (!def.contains(QLatin1String("black")) && !def.contains(QLatin1String("white"))
                && !def.contains(QLatin1String("000000")) && !def.contains(QLatin1String("ffffff")))
                return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
        }
        // Any other line (catalogue, license ...) is not needed.
    }
    auto readGoal = [&] {
        // Widened before multiplying, so the product isn't computed in int.
        const qsizetype cells = qsizetype(width) * height;
        if (goal.size() != cells)
            return fail(reason, QStringLiteral("line %1: the goal holds %2 cells, not %3").arg(goalLine).arg(goal.size()).arg(cells));
        for (QChar c : goal) {
            if (c != '0' && c != '1')
                return fail(reason, QStringLiteral("line %1: '%2' in the goal is neither 0 nor 1").arg(goalLine).arg(c));
            p.goal.push_back(c == '1' ? solver::Black : solver::White);
        }
        return true;
    };
    // A goal with its size and no clues draws the puzzle: the clues are its picture's.
    if (!hadRows && !hadColumns && !goal.isEmpty() && width > 0 && height > 0) {
        if (!readGoal())
            return false;
        p.clues = solver::cluesOf(width, height, p.goal);
        *puzzle = p;
        return true;
    }
    // When both sections are missing, the reason names the rows.
    if (!hadRows || !hadColumns)
        return fail(reason, QStringLiteral("it has no %1 section").arg(hadRows ? QStringLiteral("columns") : QStringLiteral("rows")));
    // A size not given is taken from the number of clue lines, so its check below can't fail.
    if (width < 0)
        width = int(p.clues.columns.size());
    if (height < 0)
        height = int(p.clues.rows.size());
    if (int(p.clues.columns.size()) != width)
        return fail(reason, QStringLiteral("width is %1 but %2 column lines follow").arg(width).arg(p.clues.columns.size()));
    if (int(p.clues.rows.size()) != height)
        return fail(reason, QStringLiteral("height is %1 but %2 row lines follow").arg(height).arg(p.clues.rows.size()));
    // Set before goalDisagreement is handed p.
    p.clues.width = width;
    p.clues.height = height;
    if (!goal.isEmpty()) {
        if (!readGoal())
            return false;
        const QString disagreement = goalDisagreement(p, columnLines, rowLines);
        if (!disagreement.isEmpty())
            return fail(reason, disagreement);
    }
    p.columnLines = columnLines;
    p.rowLines = rowLines;
    *puzzle = p;
    return true;
}

} // namespace importers
