/*
 * Builds a database from drawings written as text. parseDrawing reads one drawing with its
 * headings, drawingProblems tests whether it makes a puzzle that line logic settles, and
 * shippedDatabase checks a whole list, sorts it and encodes it. Clues are computed from the cells
 * each time and are not stored in the drawing. One faulty drawing stops the whole database.
 */
#include "core/crossword/shipped_database.h"

#include "core/crossword/database.h"
#include "core/crossword/puzzle.h"
#include "core/crossword/puzzle_text.h"
#include "core/crossword/record_clues.h"
#include "core/platform/DataFiles.h"

#include <QRegularExpression>

#include <algorithm>

namespace importers {

using namespace text;

bool parseDrawing(const QString& text, Drawing* drawing, QString* reason)
{
    Drawing d;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        // Blank lines are skipped, even between picture rows, but n still counts them, so the
        // messages name the file's own line.
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // A line starting with '#' or '.' is a picture row even with a colon in it, and the check
        // below then refuses that colon. Only the first colon splits a heading: "title: A: B"
        // gives "A: B".
        if (colon > 0 && !line.startsWith('#') && !line.startsWith('.')) {
            const QString key = line.left(colon).trimmed().toLower();
            const QString value = line.mid(colon + 1).trimmed();
            if (key == QLatin1String("title"))
                d.title = value;
            else if (key == QLatin1String("note"))
                d.note = value;
            else
                return fail(reason, QStringLiteral("line %1: unknown heading \"%2\"").arg(n + 1).arg(key));
            continue;
        }
        for (QChar ch : line)
            if (ch != '#' && ch != '.')
                return fail(reason, QStringLiteral("line %1: '%2' is neither '#' nor '.'").arg(n + 1).arg(ch));
        // The first picture row sets the width that the later ones must match.
        if (d.height == 0)
            d.width = int(line.size());
        else if (line.size() != d.width)
            return fail(reason, QStringLiteral("line %1 is %2 cells wide, the first row %3").arg(n + 1).arg(line.size()).arg(d.width));
        for (QChar ch : line)
            d.cells.push_back(ch == '#' ? solver::Black : solver::White);
        ++d.height;
    }
    // Checked after the loop, because headings may stand below the picture as well as above it.
    if (d.title.isEmpty())
        return fail(reason, QStringLiteral("no title"));
    if (d.note.isEmpty())
        return fail(reason, QStringLiteral("no note"));
    if (d.height == 0)
        return fail(reason, QStringLiteral("no picture"));
    *drawing = d;
    return true;
}

QStringList drawingProblems(const Drawing& drawing)
{
    QStringList problems;
    // Returned alone and first, so the clue and solver work below runs only on boards within
    // MaxSide.
    if (drawing.width > MaxSide || drawing.height > MaxSide)
        return {verdict::oversizeText(drawing.width, drawing.height)};
    const solver::Clues clues = solver::cluesOf(drawing.width, drawing.height, drawing.cells);
    // A drawing's lines come from its cells, so only these two of the board's
    // faults can hold; a line without black says so in the author's words.
    for (const verdict::Fault& fault : verdict::boardFaults(clues)) {
        if (fault.kind == verdict::Fault::Kind::EmptyLine)
            problems << QStringLiteral("%1 has no black cell").arg(lineName(fault.column, fault.line));
        else if (fault.kind == verdict::Fault::Kind::TooManyBlocks)
            problems << verdict::faultText(fault);
    }
    if (drawing.note.contains('"'))
        problems << QStringLiteral("the note holds a double quote");
    // Words are sought anywhere in the note, even inside a longer word: the title "Red Cat"
    // refuses a note with "concatenate". Words of one or two characters are ignored.
    for (const QString& word : drawing.title.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
        if (word.size() >= 3 && drawing.note.contains(word, Qt::CaseInsensitive))
            problems << QStringLiteral("the note gives away \"%1\"").arg(word);
    // The solver is left out while simpler faults remain, so its findings show up only once these
    // are mended.
    if (!problems.isEmpty())
        return problems;
    solver::Picture settled;
    if (!solver::lineLogic(clues, &settled))
        return {QStringLiteral("no picture fits its clues")};
    // Zero open cells means that line logic alone reached the full picture, which is the condition
    // for passing.
    const int open = solver::undetermined(settled);
    if (open == 0)
        return problems;
    // Only to tell the author which of the two it is; a drawing that line
    // logic does not settle is refused either way.
    solver::Options quick;
    quick.timeLimitMs = 2000;
    const solver::Result result = solver::solve(clues, quick);
    // Any outcome other than Several gets the plainer message, which claims nothing about the
    // number of solutions.
    if (result.outcome == solver::Outcome::Several)
        problems << QStringLiteral("it has more than one solution; line logic leaves %1 cells open").arg(open);
    else
        problems << QStringLiteral("line logic alone leaves %1 cells open").arg(open);
    return problems;
}

bool shippedDatabase(QList<Drawing> drawings, const QString& date, QByteArray* bytes, QStringList* problems)
{
    QStringList found;
    // All drawings are checked before giving up, so one run lists the faults of the whole set,
    // each under its title.
    for (const Drawing& d : drawings)
        for (const QString& p : drawingProblems(d))
            found << d.title + QStringLiteral(": ") + p;
    if (problems)
        *problems = found;
    if (!found.isEmpty())
        return false;
    // The order decides the record numbers, as a record is found by its position. Smaller areas
    // come first, then narrower boards, then titles: 5x20 and 10x10 both cover 100 cells, so 5x20
    // leads. The list was passed by value, and the caller's own order stays as it was. Areas
    // cannot overflow, since the check above holds them to 35 * 35 = 1225.
    std::stable_sort(drawings.begin(), drawings.end(), [](const Drawing& a, const Drawing& b) {
        const int areaA = a.width * a.height, areaB = b.width * b.height;
        if (areaA != areaB)
            return areaA < areaB;
        if (a.width != b.width)
            return a.width < b.width;
        return a.title < b.title;
    });
    QString text;
    for (const Drawing& d : drawings)
        text += database::recordText(recordFromClues(solver::cluesOf(d.width, d.height, d.cells), date, d.note));
    *bytes = platform::encode(text);
    return true;
}

} // namespace importers
