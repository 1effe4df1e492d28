#include "core/crossword/format_sniffing.h"

#include "core/crossword/game_id_reader.h"
#include "core/crossword/non_reader.h"
#include "core/crossword/puzzle_text.h"
#include "core/crossword/xml_reader.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace importers {

using namespace text;

namespace {

const QStringList NonHeadings = {
    QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("rows"), QStringLiteral("columns"),
};

bool isXml(const QByteArray& bytes)
{
    QByteArrayView v(bytes);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    return v.trimmed().startsWith('<');
}

// A text that holds bytes no puzzle text has.
bool isBinary(const QByteArray& bytes)
{
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v')
            return true;
    }
    return false;
}

const QRegularExpression& gameIdStart()
{
    static const QRegularExpression start(QStringLiteral("^\\d+[xX]\\d+:"));
    return start;
}


} // namespace

bool parseAll(const QByteArray& bytes, QList<Puzzle>* puzzles, QString* reason)
{
    if (bytes.trimmed().isEmpty() || bytes.trimmed() == "\xEF\xBB\xBF")
        return fail(reason, QStringLiteral("the file is empty"));
    if (isBinary(bytes))
        return fail(reason, QStringLiteral("it is a binary file, not a puzzle text"));
    if (isXml(bytes))
        return parseXmlAll(bytes, puzzles, reason);
    const QString text = decodeText(bytes);
    const QStringList lines = textLines(text);
    int first = -1;
    for (int n = 0; n < lines.size() && first < 0; ++n)
        if (!lines[n].trimmed().isEmpty())
            first = n;
    if (first < 0)
        return fail(reason, QStringLiteral("the file is empty")); // blanks of the code page only
    if (gameIdStart().match(lines[first].trimmed()).hasMatch()) {
        // Game IDs, one a line; a file of one names no line.
        const bool single = std::count_if(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); }) == 1;
        QList<Puzzle> found;
        for (int n = first; n < lines.size(); ++n) {
            const QString line = lines[n].trimmed();
            if (line.isEmpty())
                continue;
            Puzzle p;
            QString why;
            if (!gameIdStart().match(line).hasMatch())
                return fail(reason, QStringLiteral("line %1 is not a game ID (WIDTHxHEIGHT:clues)").arg(n + 1));
            if (!parseGameId(line, &p, &why))
                return fail(reason, single ? why : QStringLiteral("line %1: %2").arg(n + 1).arg(why));
            p.where = QStringLiteral("line %1").arg(n + 1);
            found << p;
        }
        if (found.size() == 1)
            found.first().where.clear();
        *puzzles = found;
        return true;
    }
    bool headed = false;
    for (const QString& line : lines) {
        const QString key = line.trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toLower();
        headed = headed || NonHeadings.contains(key);
    }
    if (!headed)
        return fail(reason, QStringLiteral("it is not a .non text, an XML puzzle or a game ID (line %1: \"%2\")")
                                .arg(first + 1).arg(lines[first].trimmed().left(40)));
    Puzzle p;
    if (!parseNon(text, &p, reason))
        return false;
    *puzzles = {p};
    return true;
}

bool parseAny(const QByteArray& bytes, Puzzle* puzzle, QString* reason)
{
    QList<Puzzle> puzzles;
    if (!parseAll(bytes, &puzzles, reason))
        return false;
    if (puzzles.size() > 1)
        return fail(reason, QStringLiteral("it holds %1 puzzles").arg(puzzles.size()));
    *puzzle = puzzles.first();
    return true;
}

} // namespace importers
