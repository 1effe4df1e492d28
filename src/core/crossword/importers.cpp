/*
 * Converts puzzles between outside texts (.non, XML, game IDs, drawings) and the solver's clue
 * lists, and between those lists and database records. parseAll looks at the bytes and hands them
 * to one parser; a parser fills a local puzzle and copies it out at the very end, so a failure
 * leaves the caller's puzzle as it was and puts a sentence in reason. On the way to the database
 * clueValues lays the clues out in 700 cells and recordFromClues codes them; cluesFromRecord goes
 * back and lists what is broken. verifyPath applies the record checks to a whole file.
 */
#include "core/crossword/importers.h"

#include "core/crossword/codec.h"
#include "core/crossword/grid.h"
#include "core/crossword/recordfile.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cstring>
#include <numeric>

namespace importers {

namespace {

// The result is false in every case, so a parser can report and leave in one statement; a null
// reason drops the text.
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

// Takes off one pair of quotes, and only when both ends have one. The size test keeps a lone quote
// from counting as both ends. Blanks inside the quotes stay.
QString unquote(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

// An empty line is written as "0", which parseBlocks reads back as an empty line; {3, 1} with a
// comma gives "3,1".
QString blocksText(const solver::Line& line, QChar separator)
{
    QStringList parts;
    for (int b : line)
        parts << QString::number(b);
    return parts.isEmpty() ? QStringLiteral("0") : parts.join(separator);
}

// Blocks of one line: numbers separated by `separators`; "0" alone (or
// nothing) is an empty line.
bool parseBlocks(const QString& text, const QRegularExpression& separators, solver::Line* line,
                 QString* reason)
{
    line->clear();
    // Skipping empty parts lets runs of separators through: split at dots, "3..1" gives {3, 1}
    // just as "3.1" does, and an empty text gives no part at all, which is an empty line.
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok) {
            // The text is refused either way; this only picks the clearer message for a number
            // followed by letters, such as "3r" or "3:red".
            static const QRegularExpression coloured(QStringLiteral("^\\d+\\s*:?\\s*[A-Za-z]+$"));
            if (coloured.match(part).hasMatch())
                return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
            return fail(reason, QStringLiteral("\"%1\" is not a block length").arg(part));
        }
        // Zero is accepted only as the single part: "0" is an empty line, "0,3" is refused. The
        // list therefore holds nothing but positive lengths.
        if (value < 0 || (value == 0 && parts.size() > 1))
            return fail(reason, QStringLiteral("\"%1\" is not a block length").arg(part));
        if (value > 0)
            line->push_back(value);
    }
    return true;
}

QStringList textLines(const QString& text)
{
    // CR LF is matched as one line end before a lone CR is tried. Otherwise a CR LF text would
    // gain an empty line after each line, and the line numbers in the messages would be wrong.
    static const QRegularExpression ends(QStringLiteral("\r?\n|\r"));
    return text.split(ends);
}

// The first line of the clues (in the order `fileLines` gives, the file's
// own line numbers) that the goal picture does not give; empty when all agree.
QString goalDisagreement(const Puzzle& p, const std::vector<int>& columnLines, const std::vector<int>& rowLines)
{
    // The goal must already hold width times height cells, which both callers test. The loop below
    // uses the same index for the given and the drawn lines, so the two lists must be equally
    // long.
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
            // The XML reader passes empty lists, so there the line is 0. The first disagreement
            // among the columns then stands, because a row's 0 is not below it.
            const int at = i < lines.size() ? lines[i] : 0;
            if (bestLine < 0 || at < bestLine) {
                bestLine = at;
                found = QStringLiteral("%1the clues of %2 are %3 but the goal gives %4")
                            .arg(at > 0 ? QStringLiteral("line %1: ").arg(at) : QString(),
                                 lineName(column, int(i)), blocksText(given[i], ','), blocksText(drawn[i], ','));
            }
            // File lines rise within a section, so a later mismatch on this side cannot come
            // earlier in the file.
            break;
        }
    }
    return found;
}

// Every heading a .non text may have; any other word in a section that still
// wants lines is a clue line that is not one.
const QStringList NonKeys = {
    QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("rows"), QStringLiteral("columns"),
    QStringLiteral("title"), QStringLiteral("by"), QStringLiteral("copyright"), QStringLiteral("goal"),
    QStringLiteral("catalogue"), QStringLiteral("license"), QStringLiteral("licence"), QStringLiteral("color"),
    QStringLiteral("colour"),
};

// parseAll takes a text for .non when the first word of some line is one of these. The other
// headings, title or goal for example, are not enough on their own.
const QStringList NonHeadings = {
    QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("rows"), QStringLiteral("columns"),
};

bool isXml(const QByteArray& bytes)
{
    // A '<' as the first character after the byte order mark and blanks is enough; whether the XML
    // is well formed is left to the reader.
    QByteArrayView v(bytes);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    return v.trimmed().startsWith('<');
}

// A text that holds bytes no puzzle text has.
bool isBinary(const QByteArray& bytes)
{
    // Bytes from 0x80 up must pass, since UTF-8 and code page letters use them. That is why the
    // cast is there: as a signed char such a byte would be negative and count as below 0x20. A
    // zero byte is refused, and with it UTF-16 text in Latin letters.
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v')
            return true;
    }
    return false;
}

// A capital X is accepted here too, so that an ID written with it reaches parseGameId, which
// explains the mistake, instead of being turned away as an unknown text.
const QRegularExpression& gameIdStart()
{
    static const QRegularExpression start(QStringLiteral("^\\d+[xX]\\d+:"));
    return start;
}

} // namespace

QString decodeText(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() does its work when the result is converted to a QString. With auto in place of the
    // type, hasError would be asked before a single byte had been read.
    const QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    // One invalid sequence sends the whole text, without its mark, through the code page. A code
    // page text whose bytes happen to form valid UTF-8 is read as UTF-8.
    return platform::decode(view.toByteArray());
}

// Goes through the text line by line. The state is `section`, the clue list being filled, or null
// outside the sections: the headings rows and columns set it, any other heading clears it, and
// lines of blocks are added to it. Sizes, clue lines and goal may come in any order, so they are
// compared with one another only after the loop.
bool parseNon(const QString& text, Puzzle* puzzle, QString* reason)
{
    static const QRegularExpression blockSeparators(QStringLiteral("[,\\s]+"));
    Puzzle p;
    int width = -1, height = -1;
    std::vector<solver::Line>* section = nullptr;
    std::vector<int>* sectionLines = nullptr;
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
        // With a height of 5 and three rows read, a line "abc" is owed and fails as a bad block
        // length on its own line. Without this test it would pass for an unknown heading and close
        // the section, and the error would appear somewhere further down. It needs the size to be
        // known already; until then `wanted` is -1 and only a leading digit marks a clue line.
        const bool owed = section && wanted >= 0 && int(section->size()) < wanted
                          && !NonKeys.contains(line.section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toLower());
        if (line.at(0).isDigit() || owed) {
            if (!section)
                return fail(reason, QStringLiteral("line %1 holds blocks outside the rows and columns").arg(n + 1));
            solver::Line blocks;
            QString why;
            if (!parseBlocks(line, blockSeparators, &blocks, &why))
                return fail(reason, QStringLiteral("line %1: %2").arg(n + 1).arg(why));
            // The two lists grow together, so entry i of sectionLines is the file line of clue
            // line i, which goalDisagreement relies on.
            section->push_back(blocks);
            sectionLines->push_back(n + 1);
            continue;
        }
        // A heading ends the section for good. After a title in the middle of the rows, further
        // blocks fail as being outside the sections, and a second rows heading is refused too.
        section = nullptr;
        const qsizetype gap = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString key = (gap < 0 ? line : line.left(gap)).toLower();
        const QString value = gap < 0 ? QString() : line.mid(gap + 1).trimmed();
        if (key == QLatin1String("width") || key == QLatin1String("height")) {
            // A size may also follow the clues. If it is given twice, the last one counts.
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
            p.title = unquote(value);
        } else if (key == QLatin1String("by")) {
            p.author = unquote(value);
        } else if (key == QLatin1String("copyright")) {
            p.copyright = unquote(value);
        } else if (key == QLatin1String("goal")) {
            // Kept as text until the loop is over, because the goal may stand above the sizes and
            // clues it is checked against.
            goal = unquote(value);
            goalLine = n + 1;
        } else if (key == QLatin1String("color") || key == QLatin1String("colour")) {
            // Colours beyond black and white make a colour puzzle.
            const QString def = value.toLower();
            // The whole value is searched, name and colour code alike, so one match among the four
            // is enough to let the line pass.
            if (!def.contains(QLatin1String("black")) && !def.contains(QLatin1String("white"))
                && !def.contains(QLatin1String("000000")) && !def.contains(QLatin1String("ffffff")))
                return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
        }
        // Any other line (catalogue, license ...) is not needed.
    }
    if (!hadRows || !hadColumns)
        return fail(reason, QStringLiteral("it has no %1 section").arg(hadRows ? QStringLiteral("columns") : QStringLiteral("rows")));
    // A size that was left out is taken from the lines read, which makes its count test below hold
    // by itself. A size that was given has to match.
    if (width < 0)
        width = int(p.clues.columns.size());
    if (height < 0)
        height = int(p.clues.rows.size());
    if (int(p.clues.columns.size()) != width)
        return fail(reason, QStringLiteral("width is %1 but %2 column lines follow").arg(width).arg(p.clues.columns.size()));
    if (int(p.clues.rows.size()) != height)
        return fail(reason, QStringLiteral("height is %1 but %2 row lines follow").arg(height).arg(p.clues.rows.size()));
    p.clues.width = width;
    p.clues.height = height;
    if (!goal.isEmpty()) {
        // Widened before the multiplication, so that two large sizes cannot overflow int.
        const qsizetype cells = qsizetype(width) * height;
        if (goal.size() != cells)
            return fail(reason, QStringLiteral("line %1: the goal holds %2 cells, not %3").arg(goalLine).arg(goal.size()).arg(cells));
        for (QChar c : goal) {
            if (c != '0' && c != '1')
                return fail(reason, QStringLiteral("line %1: '%2' in the goal is neither 0 nor 1").arg(goalLine).arg(c));
            p.goal.push_back(c == '1' ? solver::Black : solver::White);
        }
        // The goal is a cross-check on the clues: one that draws other clues fails the text, since
        // nothing tells which of the two is wrong.
        const QString disagreement = goalDisagreement(p, columnLines, rowLines);
        if (!disagreement.isEmpty())
            return fail(reason, disagreement);
    }
    *puzzle = p;
    return true;
}

namespace {

// The encoding an XML declaration names, lower case; empty when none.
QString declaredEncoding(const QByteArray& xml)
{
    // The declaration has to be found before the encoding is known. Latin-1 turns each byte into
    // one character, so the search cannot fail on foreign bytes. The first 200 bytes are looked
    // at, and the declaration must come first in them, after blanks at most; the caller has cut
    // off the byte order mark.
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const auto match = declaration.match(QString::fromLatin1(xml.left(200)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

} // namespace

// Reads tokens in one loop and keeps its place in three variables: inPuzzle, `section` (the clue
// list being filled) and `current` (the line being filled). Start tags set them and end tags clear
// them; the end tag of a puzzle runs finish, which checks p and adds it to `found`.
// readElementText also consumes the end tag of its element, so title, count and the like do not
// come back as an EndElement. One bad puzzle fails the whole file.
bool parseXmlAll(const QByteArray& xml, QList<Puzzle>* puzzles, QString* reason)
{
    // A declared encoding other than UTF-8 is the reader's to apply; any other
    // file is UTF-8, or code page 1251 when its bytes are not UTF-8.
    const QString encoding = declaredEncoding(xml.startsWith("\xEF\xBB\xBF") ? xml.mid(3) : xml);
    QXmlStreamReader reader;
    if (!encoding.isEmpty() && encoding != QLatin1String("utf-8") && encoding != QLatin1String("utf8"))
        reader.addData(xml);
    else
        reader.addData(decodeText(xml));
    QList<Puzzle> found;
    Puzzle p;
    bool inPuzzle = false;
    bool columnsSeen = false, rowsSeen = false;
    QString defaultColour, blackChar;
    QSet<QString> colours;
    QStringList goalRows;
    std::vector<solver::Line>* section = nullptr;
    solver::Line* current = nullptr;
    // Adds the puzzle's number once a puzzle has begun: with two finished, an error in the next
    // one reads "puzzle 3: ...". Before the first puzzle the text stays bare.
    auto where = [&](const QString& text) {
        return found.isEmpty() && !inPuzzle ? text : QStringLiteral("puzzle %1: %2").arg(found.size() + 1).arg(text);
    };
    auto finish = [&]() -> bool {
        // What is left after white and the default colour is a further colour, and declaring it is
        // enough to refuse the puzzle, even if no clue uses it. The names were stored in lower
        // case, hence toLower.
        colours.remove(QStringLiteral("white"));
        colours.remove(defaultColour.toLower());
        if (!colours.isEmpty())
            return fail(reason, where(QStringLiteral("it is a colour puzzle; only black and white ones fit")));
        if (!columnsSeen || !rowsSeen)
            return fail(reason, where(QStringLiteral("it has no %1 clues").arg(columnsSeen ? QStringLiteral("row") : QStringLiteral("column"))));
        p.clues.width = int(p.clues.columns.size());
        p.clues.height = int(p.clues.rows.size());
        if (!goalRows.isEmpty()) {
            // The rows become cells only now, when every color element has been read, because one
            // that follows the image may still name another character for black. Every other
            // character counts as white.
            solver::Picture goal;
            for (const QString& row : goalRows)
                for (QChar c : row)
                    goal.push_back(QString(c) == blackChar ? solver::Black : solver::White);
            // An image of another size is left out and the puzzle still stands, whereas parseNon
            // refuses a goal of the wrong length.
            if (qsizetype(goal.size()) == qsizetype(p.clues.width) * p.clues.height && int(goalRows.size()) == p.clues.height) {
                p.goal = goal;
                const QString disagreement = goalDisagreement(p, {}, {});
                if (!disagreement.isEmpty())
                    return fail(reason, where(disagreement));
            }
        }
        found << p;
        return true;
    };
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EntityReference)
            continue; // a named entity such as &copy; in a copyright line
        if (token == QXmlStreamReader::EndElement) {
            if (reader.name() == QLatin1String("line")) {
                // Without this a count between two lines would be added to the line before it; now
                // it is reported.
                current = nullptr;
            } else if (reader.name() == QLatin1String("clues")) {
                section = nullptr;
            } else if (reader.name() == QLatin1String("puzzle")) {
                if (!finish())
                    return false;
                inPuzzle = false;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        const auto attributes = reader.attributes();
        if (name == QLatin1String("puzzle")) {
            // There is only one p, so an inner puzzle would wipe out what was read of the outer
            // one.
            if (inPuzzle)
                return fail(reason, QStringLiteral("line %1: a puzzle inside a puzzle").arg(reader.lineNumber()));
            inPuzzle = true;
            // p and its companions are reused from puzzle to puzzle. A colour or goal row left
            // over from the last one would be judged as part of this one.
            p = Puzzle();
            columnsSeen = rowsSeen = false;
            colours.clear();
            goalRows.clear();
            blackChar = QStringLiteral("X");
            defaultColour = QStringLiteral("black");
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (!type.isEmpty() && type != QLatin1String("grid"))
                return fail(reason, where(QStringLiteral("a puzzle of type \"%1\" is not a grid").arg(type)));
            // finish takes this colour off the list and counts are compared with it, so a puzzle
            // in white and blue with blue as its default passes as a two-colour one.
            if (attributes.hasAttribute(QLatin1String("defaultcolor")))
                defaultColour = attributes.value(QLatin1String("defaultcolor")).toString();
        } else if (!inPuzzle) {
            // A title or author outside a puzzle belongs to the surrounding set and must not end
            // up in p.
            continue;
        } else if (name == QLatin1String("title") && !section) {
            // Without IncludeChildElements a tag inside the title would be an error that ends the
            // reading. simplified joins a title broken over several lines with single blanks.
            p.title = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == QLatin1String("author") && !section) {
            p.author = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == QLatin1String("copyright") && !section) {
            p.copyright = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == QLatin1String("color")) {
            const QString colour = attributes.value(QLatin1String("name")).toString().toLower();
            colours.insert(colour);
            const QString ch = attributes.value(QLatin1String("char")).toString();
            if (colour == QLatin1String("black") && !ch.isEmpty())
                blackChar = ch;
        } else if (name == QLatin1String("solution")) {
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (type.isEmpty() || type == QLatin1String("goal")) {
                // If there are several goals, the last one counts.
                goalRows.clear();
                // The image: one row a line between '|' marks.
                while (!reader.atEnd() && !(reader.isEndElement() && reader.name() == QLatin1String("solution"))) {
                    reader.readNext();
                    if (reader.isStartElement() && reader.name() == QLatin1String("image")) {
                        for (QString row : reader.readElementText().split('\n')) {
                            // Trimmed before the marks come off, so that blanks between the marks
                            // stay as cells: "| X |" gives three cells, the outer two white.
                            row = row.trimmed();
                            if (row.startsWith('|'))
                                row.remove(0, 1);
                            if (row.endsWith('|'))
                                row.chop(1);
                            if (!row.isEmpty())
                                goalRows << row;
                        }
                    }
                }
            }
        } else if (name == QLatin1String("clues")) {
            const QString type = attributes.value(QLatin1String("type")).toString();
            // Each kind is taken once. A second set of columns would otherwise be added to the
            // first and falsify the width.
            if (type == QLatin1String("columns") && !columnsSeen) {
                columnsSeen = true;
                section = &p.clues.columns;
            } else if (type == QLatin1String("rows") && !rowsSeen) {
                rowsSeen = true;
                section = &p.clues.rows;
            } else {
                return fail(reason, where(QStringLiteral("line %1: unexpected clues of type \"%2\"").arg(reader.lineNumber()).arg(type)));
            }
        } else if (name == QLatin1String("line")) {
            if (!section)
                return fail(reason, where(QStringLiteral("line %1: a clue line outside the clues").arg(reader.lineNumber())));
            // Adding a line may move the whole list in memory, so `current` is taken afresh each
            // time; a pointer kept from the line before could dangle.
            section->emplace_back();
            current = &section->back();
        } else if (name == QLatin1String("count")) {
            if (!current)
                return fail(reason, where(QStringLiteral("line %1: a count outside a clue line").arg(reader.lineNumber())));
            const QString colour = attributes.value(QLatin1String("color")).toString();
            if (!colour.isEmpty() && colour.compare(defaultColour, Qt::CaseInsensitive) != 0)
                return fail(reason, where(QStringLiteral("it is a colour puzzle; only black and white ones fit")));
            const QString text = reader.readElementText().trimmed();
            bool ok = false;
            const int value = text.toInt(&ok);
            // Zero is refused here, unlike in parseBlocks: an empty line in XML is a line element
            // without counts.
            if (!ok || value < 1)
                return fail(reason, where(QStringLiteral("line %1: \"%2\" is not a block length").arg(reader.lineNumber()).arg(text)));
            current->push_back(value);
        }
    }
    // The loop ends the same way after an error as at the end of the text, so this has to be asked
    // before `found` is used. Puzzles completed before the break are discarded with the rest.
    if (reader.hasError())
        return fail(reason, QStringLiteral("line %1: malformed XML: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    if (found.isEmpty())
        return fail(reason, QStringLiteral("it holds no puzzle"));
    // A lone puzzle keeps an empty `where`, as there is nothing to tell it apart from.
    if (found.size() > 1)
        for (int i = 0; i < found.size(); ++i)
            found[i].where = QStringLiteral("puzzle %1").arg(i + 1);
    *puzzles = found;
    return true;
}

bool parseXml(const QByteArray& xml, Puzzle* puzzle, QString* reason)
{
    QList<Puzzle> puzzles;
    if (!parseXmlAll(xml, &puzzles, reason))
        return false;
    // parseXmlAll fails when it finds no puzzle, so after this test there is exactly one.
    if (puzzles.size() > 1)
        return fail(reason, QStringLiteral("it holds %1 puzzles").arg(puzzles.size()));
    *puzzle = puzzles.first();
    return true;
}

// The clues are split at '/' into lines, columns before rows, and each line at '.' into blocks:
// "2x1:1/1/2" has two columns of 1 and one row of 2.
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
    // The pattern allows any number of digits; a size too large for int is caught by the ok flags.
    if (!okW || !okH || width < 1 || height < 1)
        return fail(reason, QStringLiteral("the size %1x%2 is not a board").arg(match.captured(1), match.captured(3)));
    const QStringList lines = match.captured(4).split('/');
    // Empty parts are kept by the split, so a line without blocks still counts as a line. The sum
    // is formed in 64 bits because two large sizes could overflow int.
    if (qint64(lines.size()) != qint64(width) + height)
        return fail(reason, QStringLiteral("%1 lines of clues for %2 columns and %3 rows").arg(lines.size()).arg(width).arg(height));
    static const QRegularExpression dot(QStringLiteral("\\."));
    Puzzle p;
    for (int i = 0; i < lines.size(); ++i) {
        // Entry i is column i as long as i is below the width, after that row i - width: with a
        // width of 2, entry 2 is the first row.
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

// Tells the formats apart by content alone, and the order of the tests matters. XML is recognised
// on the raw bytes, because it may declare an encoding of its own; only the other formats are
// decoded here.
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
    // The first line that is not blank decides. From there on every such line has to be a game ID,
    // and one bad line fails the file.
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
            // Names the line each puzzle came from; cleared again below if it turns out to be the
            // only one.
            p.where = QStringLiteral("line %1").arg(n + 1);
            found << p;
        }
        if (found.size() == 1)
            found.first().where.clear();
        *puzzles = found;
        return true;
    }
    // The heading may stand on any line, since a title or licence often comes first. This only
    // separates .non from unknown texts; parseNon does the real checking.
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
    // parseAll succeeds only with at least one puzzle in the list, so first() below needs no test
    // of its own.
    if (puzzles.size() > 1)
        return fail(reason, QStringLiteral("it holds %1 puzzles").arg(puzzles.size()));
    *puzzle = puzzles.first();
    return true;
}

// Cuts empty lines off the outer sides; one between used lines stays. The lines {}, {1}, {}, {2},
// {} become {1}, {}, {2} with one dropped in front. If all are empty, `last` stops at `first` and
// no line remains.
bool trimEmptyBorder(solver::Clues* clues, verdict::Naming* naming)
{
    auto trim = [](std::vector<solver::Line>& lines, int* dropped) {
        std::size_t first = 0;
        while (first < lines.size() && lines[first].empty())
            ++first;
        std::size_t last = lines.size();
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
    // Two separate statements on purpose: joined by ||, the rows would be left untrimmed whenever
    // a column had been dropped.
    const bool columns = trim(clues->columns, &firstColumn);
    const bool rows = trim(clues->rows, &firstRow);
    clues->width = int(clues->columns.size());
    clues->height = int(clues->rows.size());
    // The number of lines cut in front is added, not assigned, so an offset that naming already
    // holds stays part of the sum. Lines cut at the far end shift no index and are not recorded.
    if (naming) {
        naming->firstColumn += firstColumn;
        naming->firstRow += firstRow;
    }
    return columns || rows;
}

bool accept(const solver::Clues& clues, const Acceptance& rules, QString* reason, solver::Result* result)
{
    verdict::Allowance allowance;
    allowance.several = rules.several;
    allowance.guessing = rules.guessing;
    allowance.timeLimitMs = rules.timeLimitMs;
    const verdict::Verdict v = verdict::judge(clues, allowance);
    // Handed over before the verdict is looked at, so the caller has the solver's result after a
    // refusal too.
    if (result)
        *result = v.result;
    if (!v.accepted)
        return fail(reason, v.reasons.join(QStringLiteral("; ")));
    return true;
}

QString noteOf(const Puzzle& puzzle)
{
    // The author's name alone: an e-mail address or a web address is no name.
    static const QRegularExpression address(
        QStringLiteral("<[^>]*>|\\([^)]*@[^)]*\\)|\\S+@\\S+|\\bhttps?://\\S+|\\bwww\\.\\S+"));
    QString note = puzzle.author;
    note.remove(address);
    // Double quotes enclose the fields of a database line, and lineProblems expects exactly six of
    // them, so the note must not bring any of its own.
    note.replace('"', '\'');
    note = note.simplified();
    // Cutting out an address can leave its punctuation behind: "Name -" becomes "Name".
    static const QRegularExpression edges(QStringLiteral("^[\\s,;:-]+|[\\s,;:-]+$"));
    note.remove(edges);
    return note;
}

std::array<int, 700> clueValues(const solver::Clues& clues)
{
    std::array<int, 700> values{};
    auto place = [&](const solver::Line& line, auto cell) {
        // Blocks are set flush against the board: {3, 1} goes to places 8 and 9, and places 0 to 7
        // stay 0. playableWidth and playableHeight depend on this, since they take a line as used
        // by its place 9. Of a line with more than 10 blocks the last 10 are kept.
        const int k = int(std::min<std::size_t>(line.size(), grid::Places));
        for (int i = 0; i < k; ++i)
            values[cell(grid::Places - k + i)] = line[line.size() - k + i];
    };
    // Lines beyond 35 are left out without a word, so the size has to be checked beforehand. The
    // width must not exceed the number of column lines, because it bounds the index.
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
    // CluesToCode takes doubles because the editor's values may be fractions. It writes a block
    // above 35 as a blank, so such a block would be lost here.
    std::copy(values.begin(), values.end(), real.begin());
    database::CrosswordRecord record;
    record.date = date;
    record.note = note;
    record.code = codec::CluesToCode(real);
    return record;
}

// Gathers problems instead of stopping at the first, and fills `clues` even then, as far as the
// code could be read. Only the return value tells whether they are sound. Both outputs may be
// null.
bool cluesFromRecord(const database::CrosswordRecord& record, solver::Clues* clues, QStringList* problems)
{
    QStringList found;
    if (record.code.size() != codec::ClueCount)
        found << QStringLiteral("the clue code has %1 characters, not %2").arg(record.code.size()).arg(codec::ClueCount);
    for (qsizetype i = 0; i < record.code.size(); ++i) {
        const QChar ch = record.code.at(i);
        // Characters above 127 are sorted out first, because the cast to char could turn one into
        // a character of the table. Zero needs its own test: strchr finds the end of the table for
        // it.
        if (ch.unicode() > 127 || !std::strchr(codec::Table, char(ch.unicode())) || ch.unicode() == 0) {
            found << QStringLiteral("character %1 ('%2') is not a clue character").arg(i + 1).arg(ch);
            // One report is enough; a damaged code could otherwise give hundreds.
            break;
        }
    }
    // Missing and foreign characters decode to 0, so the steps below have 700 values to work on
    // whatever the length of the code.
    const grid::Values values = codec::decodeAll(record.code);
    // The board ends before the first unused line. With columns 0, 1 and 3 used the width is 2,
    // and column 3 is reported below as beyond the board.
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
                    // A 0 before the first clue is padding, a 0 after it is a gap: the last places
                    // 0 3 1 are in order, 3 0 1 are not.
                    if (first >= 0)
                        gap = true;
                    continue;
                }
                if (first < 0)
                    first = k;
                blocks.push_back(v);
            }
            // Clues outside the board are told apart by place 9. If it is filled, an unused line
            // further in has cut this one off; if it is empty, the line itself counts as unused in
            // spite of its clues.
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
    if (clues)
        *clues = result;
    if (problems)
        *problems = found;
    return found.isEmpty();
}

// Lists everything wrong with one record. Date, note and structure are checked whatever the others
// gave; the solver's verdict comes last and only for sound clues.
QStringList verifyRecord(const database::CrosswordRecord& record, int number)
{
    QStringList problems;
    const QString prefix = QStringLiteral("record %1: ").arg(number);
    static const QRegularExpression dateShape(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d\\d\\d$"));
    // The pattern demands two, two and four digits; QDate then refuses days that do not exist,
    // such as a 30th of February, which has the right shape.
    if (!dateShape.match(record.date).hasMatch()
        || !QDate::fromString(record.date, QStringLiteral("MM-dd-yyyy")).isValid())
        problems << prefix + QStringLiteral("the date \"%1\" is not month-day-year").arg(record.date);
    if (record.note.trimmed().isEmpty())
        problems << prefix + QStringLiteral("the author note is empty");
    solver::Clues clues;
    QStringList structure;
    const bool sound = cluesFromRecord(record, &clues, &structure);
    for (const QString& s : structure)
        problems << prefix + s;
    // Broken clues would be judged as some other puzzle, and the reasons would mislead.
    if (!sound)
        return problems;
    // `reasons` is a member of the returned verdict, and the loop keeps that temporary alive.
    // Through a function returning a reference it would be destroyed before the first step.
    for (const QString& reason : verdict::judge(clues).reasons)
        problems << prefix + reason;
    return problems;
}

namespace {

// Everything wrong with line `number` of a database.
QStringList lineProblems(const QByteArray& line, int number)
{
    // Runs on several threads at once in verifyPath, so nothing called from here may write shared
    // state.
    QStringList problems;
    const QString text = platform::decode(line);
    // The quotes are counted over the whole line and only when the number of fields is right.
    // Three bare fields pass the first test and fail the second.
    const int fields = int(platform::readFields(text).size());
    if (fields != 3)
        problems << QStringLiteral("record %1: %2 fields, not 3").arg(number).arg(fields);
    else if (text.count('"') != 6)
        problems << QStringLiteral("record %1: the fields are not each in double quotes").arg(number);
    // Done even when the fields are wrong, so one line can give problems of both kinds.
    problems << verifyRecord(recordfile::recordOfLine(line), number);
    return problems;
}

} // namespace

// False means that the file could not be opened or read to its end. Faults in the records go to
// `report` and do not change the result.
bool verifyPath(const QString& path, const std::function<void(const QString&)>& report, int* records)
{
    if (records)
        *records = 0;
    recordfile::LineReader reader;
    if (!reader.open(path))
        return false;
    // Records are judged a batch at a time on every core, and reported in
    // their order; memory stays that of one batch.
    constexpr int Batch = 1024;
    // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into one
    // worker.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    std::vector<QByteArray> lines(Batch);
    std::vector<QStringList> found(Batch);
    int count = 0;
    auto judgeBatch = [&](int size) {
        // All threads draw their next line from this counter, so each line is judged once and a
        // hard puzzle holds up one thread, not a fixed share of the batch.
        std::atomic<int> next{0};
        // `count` already includes this batch. With 1500 records the second batch has 476 lines
        // and begins at 1500 - 476 + 1 = 1025.
        const int first = count - size + 1;
        auto work = [&] {
            // Each index is handed out once, so a thread writes only its own element of `found`.
            // The list keeps its size, and no lock is needed.
            for (int i; (i = next++) < size;)
                found[i] = lineProblems(lines[i], first + i);
        };
        std::vector<std::thread> threads;
        // Starts at 1 because the calling thread works too. A batch of one line, or of none,
        // starts no thread.
        for (int w = 1; w < std::min(workers, size); ++w)
            threads.emplace_back(work);
        work();
        // The threads use this call's local variables and fill `found`, so they must have ended
        // before the results are read and before the function returns.
        for (std::thread& t : threads)
            t.join();
        // Reporting waits for the whole batch and happens on the calling thread, so `report` needs
        // no locking and the problems come in file order.
        for (int i = 0; i < size; ++i)
            for (const QString& problem : found[i])
                report(problem);
    };
    recordfile::LineReader::LineEnd end = recordfile::LineReader::CrLf;
    int filled = 0;
    // The line is read straight into its slot. `filled` goes back to 0 as soon as it reaches
    // Batch, so the index stays within the list.
    while (reader.next(&lines[filled], &end)) {
        ++count;
        if (++filled == Batch) {
            judgeBatch(filled);
            filled = 0;
        }
    }
    // Judges the rest, which is empty when the number of records is a multiple of 1024.
    judgeBatch(filled);
    // Comes after the last batch, so the problems of the lines that were read have been reported
    // by now; `records` keeps its 0.
    if (reader.failed())
        return false;
    if (count == 0)
        report(QStringLiteral("the database holds no records"));
    else if (end != recordfile::LineReader::CrLf)
        report(QStringLiteral("the last record does not end with CR LF"));
    if (records)
        *records = count;
    return true;
}

QStringList verifyDatabase(const QString& file, int* records)
{
    QStringList problems;
    // If the reading fails, the single sentence replaces the problems gathered up to then.
    if (!verifyPath(platform::resolve(file), [&](const QString& p) { problems << p; }, records))
        return {QStringLiteral("%1 cannot be read").arg(file)};
    return problems;
}

QString toNon(const Puzzle& puzzle)
{
    // The text is taken by value, so the replacement leaves the puzzle alone. The only double
    // quotes written are the two that unquote takes off.
    auto quote = [](QString s) { return '"' + s.replace('"', '\'') + '"'; };
    QString out;
    if (!puzzle.title.isEmpty())
        out += QStringLiteral("title ") + quote(puzzle.title) + '\n';
    if (!puzzle.author.isEmpty())
        out += QStringLiteral("by ") + quote(puzzle.author) + '\n';
    if (!puzzle.copyright.isEmpty())
        out += QStringLiteral("copyright ") + quote(puzzle.copyright) + '\n';
    // The sizes stand before the sections, so parseNon knows while reading how many lines each
    // section still wants.
    out += QStringLiteral("width %1\nheight %2\n").arg(puzzle.clues.width).arg(puzzle.clues.height);
    auto section = [&](const char* name, const std::vector<solver::Line>& lines) {
        out += '\n' + QLatin1String(name) + '\n';
        // An empty line has to appear as 0: parseNon skips blank lines, and the number of lines
        // would no longer match the size.
        for (const solver::Line& line : lines)
            out += blocksText(line, ',') + '\n';
    };
    section("rows", puzzle.clues.rows);
    section("columns", puzzle.clues.columns);
    return out;
}

// Writes the form that parseXmlAll reads. Only white and black are declared, so finish finds no
// further colour, and black is the X that the reader assumes anyway.
QString toXml(const Puzzle& puzzle)
{
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("puzzleset"));
    xml.writeStartElement(QStringLiteral("puzzle"));
    // Attributes have to follow their start element directly, before any text or child is written.
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("grid"));
    xml.writeAttribute(QStringLiteral("defaultcolor"), QStringLiteral("black"));
    if (!puzzle.title.isEmpty())
        xml.writeTextElement(QStringLiteral("title"), puzzle.title);
    if (!puzzle.author.isEmpty())
        xml.writeTextElement(QStringLiteral("author"), puzzle.author);
    if (!puzzle.copyright.isEmpty())
        xml.writeTextElement(QStringLiteral("copyright"), puzzle.copyright);
    for (const auto& [name, ch, rgb] : {std::tuple{"white", ".", "fff"}, std::tuple{"black", "X", "000"}}) {
        xml.writeStartElement(QStringLiteral("color"));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
        xml.writeAttribute(QStringLiteral("char"), QLatin1String(ch));
        xml.writeCharacters(QLatin1String(rgb));
        xml.writeEndElement();
    }
    // The pairs hold pointers because an initializer list copies its elements, and the clue lists
    // would be copied with them.
    for (const auto& [type, lines] : {std::pair{"columns", &puzzle.clues.columns}, std::pair{"rows", &puzzle.clues.rows}}) {
        xml.writeStartElement(QStringLiteral("clues"));
        xml.writeAttribute(QStringLiteral("type"), QLatin1String(type));
        // An empty clue line gives a line element without counts; a count of 0 would be refused
        // when read back.
        for (const solver::Line& line : *lines) {
            xml.writeStartElement(QStringLiteral("line"));
            for (int b : line)
                xml.writeTextElement(QStringLiteral("count"), QString::number(b));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QString toGameId(const solver::Clues& clues)
{
    QStringList lines;
    // Columns come first, as parseGameId expects; the order of the lines is the only thing that
    // tells the two sides apart.
    for (const auto* side : {&clues.columns, &clues.rows})
        for (const solver::Line& line : *side)
            lines << blocksText(line, '.');
    return QStringLiteral("%1x%2:").arg(clues.width).arg(clues.height) + lines.join('/');
}

QString pictureText(int width, const solver::Picture& cells)
{
    QString out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += cells[i] == solver::Black ? '#' : cells[i] == solver::White ? '.' : '?';
        // True at the last cell of a row: with a width of 5, after cells 4 and 9. The width must
        // not be 0 when there are cells, since it divides here.
        if (int(i % width) == width - 1)
            out += '\n';
    }
    return out;
}

// Headings and picture rows may be mixed, and blank lines are skipped even inside the picture.
bool parseDrawing(const QString& text, Drawing* drawing, QString* reason)
{
    Drawing d;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // A line that begins with a cell is a picture row even if it holds a colon, so "#.:#" is
        // reported as a bad cell and not as an unknown heading.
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
        // The first row sets the width and the others must equal it, so the cells always number
        // width times height. The height serves as the mark of the first row and is raised only
        // after the test.
        if (d.height == 0)
            d.width = int(line.size());
        else if (line.size() != d.width)
            return fail(reason, QStringLiteral("line %1 is %2 cells wide, the first row %3").arg(n + 1).arg(line.size()).arg(d.width));
        for (QChar ch : line)
            d.cells.push_back(ch == '#' ? solver::Black : solver::White);
        ++d.height;
    }
    // Checked at the end, because a heading may also follow the picture.
    if (d.title.isEmpty())
        return fail(reason, QStringLiteral("no title"));
    if (d.note.isEmpty())
        return fail(reason, QStringLiteral("no note"));
    if (d.height == 0)
        return fail(reason, QStringLiteral("no picture"));
    *drawing = d;
    return true;
}

// Goes from the cheap tests to the costly ones and stops between stages, so the solver sees only
// drawings with a fitting size, usable lines and a proper note.
QStringList drawingProblems(const Drawing& drawing)
{
    QStringList problems;
    if (drawing.width > MaxSide || drawing.height > MaxSide)
        return {QStringLiteral("%1 by %2 is larger than %3 by %3").arg(drawing.width).arg(drawing.height).arg(MaxSide)};
    const solver::Clues clues = solver::cluesOf(drawing.width, drawing.height, drawing.cells);
    for (int side = 0; side < 2; ++side) {
        const bool column = side == 0;
        const auto& lines = column ? clues.columns : clues.rows;
        for (int i = 0; i < int(lines.size()); ++i) {
            if (lines[i].empty())
                problems << QStringLiteral("%1 has no black cell").arg(lineName(column, i));
            else if (int(lines[i].size()) > MaxClues)
                problems << QStringLiteral("%1 has %2 blocks; at most %3 fit").arg(lineName(column, i)).arg(lines[i].size()).arg(MaxClues);
        }
    }
    if (drawing.note.contains('"'))
        problems << QStringLiteral("the note holds a double quote");
    // Title words of three letters or more are searched inside the note's words as well: the title
    // "A cat" and the note "Cats at play" give away "cat", while "A" is too short to count.
    for (const QString& word : drawing.title.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
        if (word.size() >= 3 && drawing.note.contains(word, Qt::CaseInsensitive))
            problems << QStringLiteral("the note gives away \"%1\"").arg(word);
    if (!problems.isEmpty())
        return problems;
    solver::Picture settled;
    if (!solver::lineLogic(clues, &settled))
        return {QStringLiteral("no picture fits its clues")};
    const int open = solver::undetermined(settled);
    if (open == 0)
        return problems;
    // Only to tell the author which of the two it is; a drawing that line
    // logic does not settle is refused either way.
    solver::Options quick;
    quick.timeLimitMs = 2000;
    const solver::Result result = solver::solve(clues, quick);
    // A search cut off by the time limit falls into the other branch, whose message claims only
    // what line logic has shown.
    if (result.outcome == solver::Outcome::Several)
        problems << QStringLiteral("it has more than one solution; line logic leaves %1 cells open").arg(open);
    else
        problems << QStringLiteral("line logic alone leaves %1 cells open").arg(open);
    return problems;
}

// All or nothing: one problem in one drawing and `bytes` stays untouched. The problems of all
// drawings are gathered first, each with its title in front. The list is taken by value because it
// is sorted here.
bool shippedDatabase(QList<Drawing> drawings, const QString& date, QByteArray* bytes, QStringList* problems)
{
    QStringList found;
    for (const Drawing& d : drawings)
        for (const QString& p : drawingProblems(d))
            found << d.title + QStringLiteral(": ") + p;
    if (problems)
        *problems = found;
    if (!found.isEmpty())
        return false;
    // Small boards come first, then narrow ones, then by title: 5 by 10 and 10 by 5 have the same
    // area, and the one 5 wide goes ahead. Drawings equal in all three keep their given order. The
    // products stay small, since drawingProblems has limited both sides.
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
