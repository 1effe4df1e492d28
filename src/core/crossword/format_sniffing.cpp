/*
 * Chooses a reader for a puzzle file by its bytes alone and passes on what that reader finds.
 * parseAll runs its tests in a fixed order: pictures and binary bytes first, then XML, JSON,
 * tournament text and game IDs, and last .g and .non. The first match decides: when its reader
 * fails, the parse fails with it and no later format is tried. parseAny takes the same path and
 * lets onePuzzle narrow the list to a single puzzle.
 */
#include "core/crossword/format_sniffing.h"

#include "core/crossword/g_reader.h"
#include "core/crossword/game_id_reader.h"
#include "core/crossword/json_reader.h"
#include "core/crossword/non_reader.h"
#include "core/crossword/picture_files.h"
#include "core/crossword/puzzle_text.h"
#include "core/crossword/tournament_reader.h"
#include "core/crossword/xml_reader.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace importers {

using namespace text;

namespace {

// Lower case, as parseAll compares them with the lower-cased first word of a line.
const QStringList NonHeadings = {
    QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("rows"), QStringLiteral("columns"),
};

bool isXml(const QByteArray& bytes)
{
    // A byte order mark is no blank to trimmed(), so left in place it would hide the '<' behind
    // it.
    QByteArrayView v(bytes);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    return v.trimmed().startsWith('<');
}

// A text that holds bytes no puzzle text has.
bool isBinary(const QByteArray& bytes)
{
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would all fall below 0x20, so
        // accented text would pass for binary.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v')
            return true;
    }
    return false;
}

// A capital X matches too, so that parseGameId gets the line and can answer with the size written
// in lower case.
const QRegularExpression& gameIdStart()
{
    static const QRegularExpression start(QStringLiteral("^\\d+[xX]\\d+:"));
    return start;
}


// What a binary file is, by its first bytes; empty when unknown. The pictures
// read as puzzles (PNG, BMP) are taken before this, so none is named here.
QString binaryKind(const QByteArray& bytes)
{
    // Each signature is read up to its terminating zero, so none listed here can hold a zero byte.
    const std::pair<const char*, const char*> signatures[] = {
        {"GIF8", "a GIF picture"}, {"\xFF\xD8\xFF", "a JPEG picture"},
        {"%PDF", "a PDF document"}, {"PK\x03\x04", "a ZIP archive"}, {"\x1F\x8B", "a gzip archive"},
    };
    for (const auto& [start, kind] : signatures)
        if (bytes.startsWith(start))
            return QString::fromLatin1(kind);
    return {};
}

// A puzzle or picture format this tool does not read, named by the look of
// its text; empty when it looks like none of them. `first` is the first
// line that is not blank.
QString foreignFormat(const QStringList& lines, int first)
{
    const QString head = lines[first].trimmed();
    static const QRegularExpression tomlLine(QStringLiteral("^(\\[[^\\]]+\\]|[A-Za-z_][\\w.-]*\\s*=.*)$"));
    static const QRegularExpression sizeLine(QStringLiteral("^\\d+\\s+\\d+$"));
    int toml = 0, written = 0;
    for (const QString& line : lines) {
        const QString l = line.trimmed();
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        ++written;
        toml += tomlLine.match(l).hasMatch();
    }
    // At least half of the lines counted must look like TOML: 2 of 3 is enough (4 >= 3), 1 of 3 is
    // not (2 < 3). The first test keeps a text of nothing but '#' lines, 0 of 0, from passing.
    if (toml > 0 && toml * 2 >= written)
        return QStringLiteral("a TOML file");
    if (sizeLine.match(head).hasMatch())
        return lines.contains(QStringLiteral("#")) ? QStringLiteral("the .mk format") : QStringLiteral("the .nin format");
    return {};
}

} // namespace

bool parseAll(const QByteArray& bytes, QList<Puzzle>* puzzles, QString* reason)
{
    if (bytes.trimmed().isEmpty() || bytes.trimmed() == "\xEF\xBB\xBF")
        return fail(reason, QStringLiteral("the file is empty"));
    Puzzle picture;
    // Pictures must be taken before isBinary, which would refuse a PNG for the control bytes in
    // its signature.
    if (isPicture(bytes)) {
        if (!parsePicture(bytes, &picture, reason))
            return false;
        *puzzles = {picture};
        return true;
    }
    if (isBinary(bytes)) {
        const QString kind = binaryKind(bytes);
        return fail(reason, kind.isEmpty() ? QStringLiteral("it is a binary file, not a puzzle text")
                                           : QStringLiteral("it is a binary file, not a puzzle text (%1, which this tool does not read)").arg(kind));
    }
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
    const QString head = lines[first].trimmed();
    // An array that opens and closes on one line ends in ']' just as a table heading does, so "[{"
    // and "[[" are tested on their own.
    if (head.startsWith('{') || (head.startsWith('[') && !head.endsWith(']')) || head.startsWith(QLatin1String("[{"))
        || head.startsWith(QLatin1String("[["))) // a TOML table heading is "[name]"
        return parseJsonAll(text.toUtf8(), puzzles, reason);
    static const QRegularExpression tournamentStart(QStringLiteral("^\\$\\d+$"));
    if (tournamentStart.match(head).hasMatch())
        return parseTournamentAll(text, puzzles, reason);
    if (gameIdStart().match(lines[first].trimmed()).hasMatch()) {
        // Game IDs, one a line; a file of one names no line.
        const bool single = std::count_if(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); }) == 1;
        QList<Puzzle> found;
        // One bad line refuses the whole file, as *puzzles is set only after the loop. Blank lines
        // are skipped but still counted, so the numbers match the file.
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
    static const QRegularExpression seedId(QStringLiteral("^\\d+[xX]\\d+#"));
    if (seedId.match(lines[first].trimmed()).hasMatch())
        return fail(reason, QStringLiteral("line %1: a seed ID (WIDTHxHEIGHT#seed) carries no clues, only the seed a "
                                           "generator drew the puzzle from; give its game ID (WIDTHxHEIGHT:clues)").arg(first + 1));
    bool headed = false;
    for (const QString& line : lines) {
        // The line is trimmed first, as a leading blank would make the first section empty. "Width
        // 10" gives "width".
        const QString key = line.trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toLower();
        headed = headed || NonHeadings.contains(key);
    }
    Puzzle p;
    // The .non headings outrank a ':' line: with one of them present the text is not taken for a
    // .g file.
    if (!headed && looksLikeG(lines)) {
        if (!parseG(text, &p, reason))
            return false;
        *puzzles = {p};
        return true;
    }
    // Another format is named rather than read as a .non text with faults
    // that are not the file's.
    const QString foreign = foreignFormat(lines, first);
    // A heading alone is not enough: the TOML line "width = 10" has "width" as its first word and
    // sets headed, so a foreign format is refused in that case too.
    if (!headed || !foreign.isEmpty()) {
        const QString refusal = QStringLiteral("it is not a .non text, an XML puzzle or a game ID (line %1: \"%2\")")
                                    .arg(first + 1).arg(lines[first].trimmed().left(40));
        return fail(reason, foreign.isEmpty() ? refusal
                                              : refusal + QStringLiteral("; it looks like %1, which this tool does not read").arg(foreign));
    }
    if (!parseNon(text, &p, reason))
        return false;
    *puzzles = {p};
    return true;
}

bool parseAny(const QByteArray& bytes, Puzzle* puzzle, QString* reason)
{
    QList<Puzzle> puzzles;
    return parseAll(bytes, &puzzles, reason) && onePuzzle(puzzles, puzzle, reason);
}

} // namespace importers
