/*
 * Takes a puzzle file from raw bytes to a judged board: the text is decoded, a list is narrowed to
 * one puzzle, empty edges are cut, and the clues go to verdict::judge. The functions keep no state
 * between calls; answers come back as a bool with outputs through pointers. Trimming shifts line
 * indexes, so the Naming it updates ties a kept line to its old position.
 */
#include "core/crossword/puzzle.h"

#include "core/platform/DataFiles.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace importers {

bool text::fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

QString decodeText(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The conversion to QString is what runs the decoder, so hasError() can be asked only after
    // this line.
    const QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return platform::decode(view.toByteArray());
}

QString withFileLine(const Puzzle& puzzle, const QString& reason)
{
    static const QRegularExpression named(QStringLiteral("\\b(column|row) (\\d+)\\b"));
    if (reason.startsWith(QLatin1String("line ")))
        return reason;
    const auto match = named.match(reason);
    if (!match.hasMatch())
        return reason;
    const auto& lines = match.captured(1) == QLatin1String("column") ? puzzle.columnLines : puzzle.rowLines;
    // "column 0", or a number too big for toInt(), gives -1 here, which turns into a huge unsigned
    // index and fails the size check below.
    const std::size_t index = std::size_t(match.captured(2).toInt() - 1);
    if (index >= lines.size() || lines[index] <= 0)
        return reason;
    return QStringLiteral("line %1: %2").arg(lines[index]).arg(reason);
}

bool onePuzzle(const QList<Puzzle>& puzzles, Puzzle* puzzle, QString* reason)
{
    // puzzle_text.h includes this unit's header: no include back.
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Refusals are looked for before the count, so a set of three with a bad second puzzle answers
    // "puzzle 2: ..." and not "it holds 3 puzzles".
    for (int i = 0; i < puzzles.size(); ++i)
        if (!puzzles[i].refusal.isEmpty())
            return fail(QStringLiteral("puzzle %1: %2").arg(i + 1).arg(puzzles[i].refusal));
    if (puzzles.size() > 1)
        return fail(QStringLiteral("it holds %1 puzzles").arg(puzzles.size()));
    *puzzle = puzzles.first();
    return true;
}

bool trimEmptyBorder(solver::Clues* clues, verdict::Naming* naming)
{
    auto trim = [](std::vector<solver::Line>& lines, int* dropped) {
        std::size_t first = 0;
        while (first < lines.size() && lines[first].empty())
            ++first;
        std::size_t last = lines.size();
        // Stopping at first leaves an empty range, not a reversed one, when no line has blocks.
        // For five lines of which only the third and fourth have blocks, first is 2 and last is 4:
        // two lines stay and *dropped is 2. Empty lines between kept ones stay.
        while (last > first && lines[last - 1].empty())
            --last;
        const bool changed = first > 0 || last < lines.size();
        lines = std::vector<solver::Line>(lines.begin() + first, lines.begin() + last);
        *dropped = int(first);
        return changed;
    };
    // Row clues record no white cells, so dropping an empty side column
    // leaves every row's clues as they are (and likewise for rows).
    int firstColumn = 0, firstRow = 0;
    const bool columns = trim(clues->columns, &firstColumn);
    const bool rows = trim(clues->rows, &firstRow);
    clues->width = int(clues->columns.size());
    clues->height = int(clues->rows.size());
    if (naming) {
        // Added, not assigned, so an offset already in the naming is kept.
        naming->firstColumn += firstColumn;
        naming->firstRow += firstRow;
    }
    return columns || rows;
}

bool accept(const solver::Clues& clues, const verdict::Allowance& rules, QString* reason, solver::Result* result)
{
    const verdict::Verdict v = verdict::judge(clues, rules);
    // The result is handed over for refused clues too; the reason is written only on refusal.
    if (result)
        *result = v.result;
    if (!v.accepted && reason)
        *reason = v.reasons.join(QStringLiteral("; "));
    return v.accepted;
}

QString noteOf(const Puzzle& puzzle)
{
    // The author's name alone: an e-mail address or a web address is no name.
    static const QRegularExpression address(
        QStringLiteral("<[^>]*>|\\([^)]*@[^)]*\\)|\\S+@\\S+|\\bhttps?://\\S+|\\bwww\\.\\S+"));
    QString note = puzzle.author;
    note.remove(address);
    note.replace('"', '\'');
    note = note.simplified();
    static const QRegularExpression edges(QStringLiteral("^[\\s,;:-]+|[\\s,;:-]+$"));
    // Comes last, because removing an address can leave the comma or dash that joined it to the
    // name.
    note.remove(edges);
    return note;
}

} // namespace importers
