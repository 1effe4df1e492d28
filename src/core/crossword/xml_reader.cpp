/*
 * Reads puzzles from an XML file in one pass over its tokens. The bytes are first brought to an
 * encoding the XML reader can take and their HTML entities replaced; then a single loop fills one
 * Puzzle at a time, and finish() completes it at its closing tag. Errors have two levels: broken
 * XML, too deep nesting, a puzzle inside a puzzle or a file without puzzles fails the whole call,
 * while a fault within one puzzle becomes that puzzle's refusal and reading goes on. parseXml runs
 * the same path and then asks onePuzzle for a single result.
 */
#include "core/crossword/xml_reader.h"

#include "core/crossword/puzzle_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace importers {

using namespace text;

namespace {

// The encoding an XML declaration names, lower case; empty when none.
QString declaredEncoding(const QByteArray& xml)
{
    // Matched only at the very start, after optional white space, so similar words later in the
    // file do not count. The value may stand in either kind of quotes, and encoding="Windows-1251"
    // gives "windows-1251".
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    // Latin-1 turns each byte into one character, so the look at the first 200 bytes works before
    // the real encoding is known.
    const auto match = declaration.match(QString::fromLatin1(xml.left(200)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// No puzzle nests elements this deep; a file that does is refused before
// its depth can cost anything.
constexpr int MaxDepth = 64;

QString tooDeep(const QXmlStreamReader& reader)
{
    return QStringLiteral("line %1: nested deeper than %2 elements").arg(reader.lineNumber()).arg(MaxDepth);
}

// The text of the element just started, its children's included, read in
// one loop (Qt's own reading of child elements recurses on the nesting).
// Ends on the element's end; false when it nests deeper than MaxDepth
// counting the `depth` it stands at, or the XML breaks.
bool elementText(QXmlStreamReader& reader, int depth, QString* text, QString* reason)
{
    QString found;
    // Counts the open elements including the one whose start tag the caller has already read. It
    // reaches 0 on that element's own end tag.
    int open = 1;
    while (open > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The child would stand at level depth + open: under an element at depth 3, its first
            // child is at level 4. Levels from 64 on are refused here.
            if (depth + open >= MaxDepth)
                return fail(reason, tooDeep(reader));
            ++open;
            break;
        case QXmlStreamReader::EndElement:
            --open;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            found += reader.text();
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so the loop may have stopped early. The test comes
    // before *text is set, and a failed call leaves the caller's string as it was.
    if (reader.hasError())
        return fail(reason, QStringLiteral("line %1: malformed XML: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    *text = found;
    return true;
}

// The named characters of HTML that puzzle files use, which XML does not
// declare: the Latin-1 ones (from 160 on, in order) and a few more.
const QHash<QByteArray, int>& htmlEntities()
{
    static const QHash<QByteArray, int> entities = [] {
        QHash<QByteArray, int> map;
        // The position in this list is the character code, so names must not be added, dropped or
        // moved: nbsp at index 0 is 160 and copy at index 9 is 169. The last literal ends in a
        // blank, which trimmed() removes before split would make an empty name of it.
        const QList<QByteArray> latin1 = QByteArray(
        "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg "
        "plusmn sup2 sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest "
        "Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute "
        "Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc "
        "Uuml Yacute THORN szlig agrave aacute acirc atilde auml aring aelig ccedil egrave eacute "
        "ecirc euml igrave iacute icirc iuml eth ntilde ograve oacute ocirc otilde ouml divide "
        "oslash ugrave uacute ucirc uuml yacute thorn yuml ").trimmed().split(' ');
        for (int i = 0; i < latin1.size(); ++i)
            map.insert(latin1[i], 160 + i);
        // These codes follow no sequence, so each name carries its own.
        const std::pair<const char*, int> more[] = {
            {"OElig", 338}, {"oelig", 339}, {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376}, {"fnof", 402},
            {"circ", 710}, {"tilde", 732}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216}, {"rsquo", 8217},
            {"sbquo", 8218}, {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222}, {"dagger", 8224}, {"Dagger", 8225},
            {"bull", 8226}, {"hellip", 8230}, {"permil", 8240}, {"lsaquo", 8249}, {"rsaquo", 8250}, {"euro", 8364},
            {"trade", 8482},
        };
        for (const auto& [name, code] : more)
            map.insert(name, code);
        return map;
    }();
    return entities;
}

// Named references XML does not declare, made into the characters they
// name; one this reader does not know is dropped, and *dropped names it.
QByteArray resolveEntities(const QByteArray& xml, QStringList* dropped)
{
    // A letter must follow the ampersand, so numeric references do not match and stay for the XML
    // reader.
    static const QRegularExpression named(QStringLiteral("&([A-Za-z][A-Za-z0-9]{0,31});"));
    static const QSet<QString> declared = {QStringLiteral("amp"), QStringLiteral("lt"), QStringLiteral("gt"),
                                           QStringLiteral("quot"), QStringLiteral("apos")};
    if (!xml.contains('&'))
        return xml;
    // One character per byte also makes every match position a byte position in xml, which the mid
    // and left calls below rely on. Decoding as UTF-8 here would shift them after the first
    // non-ASCII letter.
    const QString text = QString::fromLatin1(xml); // names are ASCII; other bytes pass through as they are
    QByteArray out;
    out.reserve(xml.size());
    qsizetype at = 0;
    for (auto it = named.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1);
        // XML's own five names are skipped without moving `at`, so the next copy carries them over
        // unchanged with the bytes around them.
        if (declared.contains(name))
            continue;
        out += xml.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const auto code = htmlEntities().constFind(name.toLatin1());
        if (code != htmlEntities().constEnd()) {
            // A numeric reference is plain ASCII and names a Unicode character, so it fits into
            // the file whatever its 8-bit encoding: copy becomes the reference for 169.
            out += "&#" + QByteArray::number(*code) + ';';
        } else if (dropped) {
            // Line breaks before the reference, plus one, give its line in the file.
            const int line = int(xml.left(m.capturedStart()).count('\n')) + 1;
            *dropped << QStringLiteral("line %1: \"&%2;\" names no character this reader knows; it is dropped").arg(line).arg(name);
        }
    }
    // The rest after the last replaced reference; the whole input when none was replaced.
    out += xml.mid(at);
    return out;
}

} // namespace

bool parseXmlAll(const QByteArray& xml, QList<Puzzle>* puzzles, QString* reason)
{
    // A declared encoding other than UTF-8 is the reader's to apply; any other
    // file is UTF-8, or code page 1251 when its bytes are not UTF-8.
    const QString encoding = declaredEncoding(xml.startsWith("\xEF\xBB\xBF") ? xml.mid(3) : xml);
    QXmlStreamReader reader;
    QStringList dropped;
    // Without a declaration, or with one for UTF-8, the XML reader expects UTF-8. The second
    // branch must therefore encode the decoded text again before handing it over.
    if (!encoding.isEmpty() && encoding != QLatin1String("utf-8") && encoding != QLatin1String("utf8"))
        reader.addData(resolveEntities(xml, &dropped));
    else
        reader.addData(resolveEntities(decodeText(xml).toUtf8(), &dropped));
    QList<Puzzle> found;
    Puzzle p;
    bool inPuzzle = false;
    bool columnsSeen = false, rowsSeen = false;
    QString defaultColour;
    QHash<QString, QString> colourChars; // each declared colour's character in the solution image
    QSet<QString> inks;                  // the colours the counts use
    const QString colourPuzzle = QStringLiteral("it is a colour puzzle; only black and white ones fit");
    QStringList goalRows;
    // section points into p's clues and current at the newest line of that section. Their end tags
    // set them back to null, so a null pointer also tells that the reader stands outside such an
    // element. Adding a line can move the earlier ones in memory, which is why current is taken
    // anew for each line.
    std::vector<solver::Line>* section = nullptr;
    solver::Line* current = nullptr;
    auto where = [&](const QString& text) {
        return found.isEmpty() && !inPuzzle ? text : QStringLiteral("puzzle %1: %2").arg(found.size() + 1).arg(text);
    };
    // A puzzle of a set that cannot be read is kept with the reason, and the
    // rest of it passed over: each puzzle is judged alone.
    auto refuse = [&](const QString& text) {
        // The first reason is kept; later ones cannot replace it.
        if (p.refusal.isEmpty())
            p.refusal = text;
    };
    // Returns true because a refused puzzle still counts as read: it joins the list and the file
    // goes on.
    auto refused = [&](const QString& text) {
        refuse(text);
        found << p;
        return true;
    };
    auto finish = [&]() -> bool {
        if (!p.refusal.isEmpty()) {
            found << p;
            return true;
        }
        // Counts all in one colour are a black-and-white puzzle, whatever that
        // colour is called (some editors write every count "black" under a
        // default of "white").
        if (inks.size() > 1)
            return refused(colourPuzzle);
        // With no counts at all, as in a puzzle given only by its goal, the default colour stands
        // in for the ink. Both this name and the keys of colourChars are lower case.
        const QString ink = inks.isEmpty() ? defaultColour.toLower() : *inks.begin();
        // The ink's own character comes first, then the one declared for black, then X. If the
        // counts are blue and blue is declared as B, the B cells of the image become black and all
        // others white.
        const QString blackChar = colourChars.value(ink, colourChars.value(QStringLiteral("black"), QStringLiteral("X")));
        // A goal without clues draws the puzzle: the clues are its picture's.
        if (!columnsSeen && !rowsSeen && !goalRows.isEmpty()) {
            // The goal is one flat run of cells, row after row, so rows of unequal length would
            // shift every cell behind them.
            for (const QString& row : goalRows) {
                if (row.size() != goalRows.first().size())
                    return refused(QStringLiteral("the goal's rows are not all %1 cells long").arg(goalRows.first().size()));
                for (QChar c : row)
                    p.goal.push_back(QString(c) == blackChar ? solver::Black : solver::White);
            }
            p.clues = solver::cluesOf(int(goalRows.first().size()), int(goalRows.size()), p.goal);
            found << p;
            return true;
        }
        // One section without the other is refused, and a goal image does not fill the gap. When
        // both are missing, the column clues are named.
        if (!columnsSeen || !rowsSeen)
            return refused(QStringLiteral("it has no %1 clues").arg(columnsSeen ? QStringLiteral("row") : QStringLiteral("column")));
        // The board's size is the number of clue lines read.
        p.clues.width = int(p.clues.columns.size());
        p.clues.height = int(p.clues.rows.size());
        if (!goalRows.isEmpty()) {
            solver::Picture goal;
            for (const QString& row : goalRows)
                for (QChar c : row)
                    goal.push_back(QString(c) == blackChar ? solver::Black : solver::White);
            // The cell count alone is not enough: a board 4 wide and 6 tall has 24 cells, and so
            // has a picture 6 wide and 4 tall. The product is taken in qsizetype so that large
            // line counts do not overflow int. A picture of another size is not compared, and
            // p.goal stays empty.
            if (qsizetype(goal.size()) == qsizetype(p.clues.width) * p.clues.height && int(goalRows.size()) == p.clues.height) {
                p.goal = goal;
                const QString disagreement = goalDisagreement(p, {}, {});
                if (!disagreement.isEmpty())
                    return refused(disagreement);
            }
        }
        found << p;
        return true;
    };
    // Raised for each start tag and lowered for each end tag this loop sees. A branch that reads
    // past an element's end itself must lower it too, as the title, solution and count branches
    // do; otherwise the depth would creep up with every such element until a flat file was
    // refused.
    int depth = 0; // elements open around the reader
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EntityReference)
            continue; // a named entity such as &copy; in a copyright line
        if (token == QXmlStreamReader::StartElement && ++depth > MaxDepth)
            return fail(reason, tooDeep(reader));
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (reader.name() == QLatin1String("line")) {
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
            if (inPuzzle)
                return fail(reason, QStringLiteral("line %1: a puzzle inside a puzzle").arg(reader.lineNumber()));
            inPuzzle = true;
            // Everything gathered for the previous puzzle is reset here, so no colour, goal or
            // clue carries over to the next.
            p = Puzzle();
            columnsSeen = rowsSeen = false;
            colourChars.clear();
            inks.clear();
            goalRows.clear();
            defaultColour = QStringLiteral("black");
            const QString type = attributes.value(QLatin1String("type")).toString();
            // A missing type counts as a grid. After a refusal the puzzle's remaining elements are
            // skipped, and its end tag still brings it to finish().
            if (!type.isEmpty() && type != QLatin1String("grid")) {
                refuse(QStringLiteral("a puzzle of type \"%1\" is not a grid").arg(type));
                continue;
            }
            if (attributes.hasAttribute(QLatin1String("defaultcolor")))
                defaultColour = attributes.value(QLatin1String("defaultcolor")).toString();
        } else if (!inPuzzle || !p.refusal.isEmpty()) {
            // The end tags of skipped elements still come through the main loop, so depth stays
            // balanced.
            continue;
        } else if ((name == QLatin1String("title") || name == QLatin1String("author") || name == QLatin1String("copyright"))
                   && !section) {
            // Chosen before elementText moves the reader on, because name is only a view of the
            // reader's current token.
            QString* field = name == QLatin1String("title") ? &p.title : name == QLatin1String("author") ? &p.author : &p.copyright;
            QString text;
            if (!elementText(reader, depth, &text, reason))
                return false;
            --depth;
            *field = text.simplified();
        } else if (name == QLatin1String("color")) {
            // Lower case here and for the inks lets "Blue" in the declaration meet "blue" in a
            // count.
            const QString colour = attributes.value(QLatin1String("name")).toString().toLower();
            const QString ch = attributes.value(QLatin1String("char")).toString();
            if (!ch.isEmpty())
                colourChars.insert(colour, ch);
        } else if (name == QLatin1String("solution")) {
            const QString type = attributes.value(QLatin1String("type")).toString();
            // Solutions of another type are left to the main loop, which finds nothing to take
            // from them. A second goal replaces the first.
            if (type.isEmpty() || type == QLatin1String("goal")) {
                goalRows.clear();
                // The image: one row a line between '|' marks.
                for (int open = 1; open > 0 && !reader.atEnd();) {
                    reader.readNext();
                    if (reader.isEndElement()) {
                        --open;
                    } else if (reader.isStartElement() && reader.name() == QLatin1String("image")) {
                        // readElementText ends on the image's end tag, so open is not raised for
                        // an image. A child element inside it makes the reader report an error,
                        // which fails the file after the loop.
                        for (QString row : reader.readElementText().split('\n')) {
                            // Indentation goes before the marks do, so blanks between the marks
                            // survive as cells: "  | X |  " gives three cells, the middle one X.
                            row = row.trimmed();
                            if (row.startsWith('|'))
                                row.remove(0, 1);
                            if (row.endsWith('|'))
                                row.chop(1);
                            if (!row.isEmpty())
                                goalRows << row;
                        }
                    } else if (reader.isStartElement()) {
                        if (depth + open >= MaxDepth)
                            return fail(reason, tooDeep(reader));
                        ++open;
                    }
                }
                --depth; // the loop ended on the solution's end
            }
        } else if (name == QLatin1String("clues")) {
            const QString type = attributes.value(QLatin1String("type")).toString();
            // Each section may come once. A second one is refused, so it cannot add lines to clues
            // already read.
            if (type == QLatin1String("columns") && !columnsSeen) {
                columnsSeen = true;
                section = &p.clues.columns;
            } else if (type == QLatin1String("rows") && !rowsSeen) {
                rowsSeen = true;
                section = &p.clues.rows;
            } else {
                refuse(QStringLiteral("line %1: unexpected clues of type \"%2\"").arg(reader.lineNumber()).arg(type));
                continue;
            }
        } else if (name == QLatin1String("line")) {
            if (!section) {
                refuse(QStringLiteral("line %1: a clue line outside the clues").arg(reader.lineNumber()));
                continue;
            }
            // The line is added before its counts are seen, so one without counts stays in place
            // as an empty line and the lines after it keep their index. The source line number is
            // stored at the same index in columnLines or rowLines.
            section->emplace_back();
            (section == &p.clues.columns ? p.columnLines : p.rowLines).push_back(int(reader.lineNumber()));
            current = &section->back();
        } else if (name == QLatin1String("count")) {
            if (!current) {
                refuse(QStringLiteral("line %1: a count outside a clue line").arg(reader.lineNumber()));
                continue;
            }
            const QString colour = attributes.value(QLatin1String("color")).toString();
            // A count without a colour takes the default. Names are compared in lower case, so
            // "Black" and "black" are one ink; the second distinct ink refuses the puzzle.
            inks.insert((colour.isEmpty() ? defaultColour : colour).toLower());
            if (inks.size() > 1) {
                refuse(colourPuzzle);
                continue;
            }
            const QString text = reader.readElementText().trimmed();
            // readElementText has already passed the count's end tag, so the main loop will not
            // see it.
            --depth;
            bool ok = false;
            const int value = text.toInt(&ok);
            // Empty text, a number too large for int, zero and negative values are all refused, so
            // every stored block is at least 1 long.
            if (!ok || value < 1) {
                refuse(QStringLiteral("line %1: \"%2\" is not a block length").arg(reader.lineNumber()).arg(text));
                continue;
            }
            current->push_back(value);
        }
    }
    // An error ends the loop just as the end of the file does. Puzzles completed before it are not
    // handed out, and *puzzles stays untouched.
    if (reader.hasError())
        return fail(reason, QStringLiteral("line %1: malformed XML: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    if (found.isEmpty())
        return fail(reason, QStringLiteral("it holds no puzzle"));
    // A lone puzzle keeps its place name unset; in a set they are numbered from 1 in file order,
    // refused ones included.
    if (found.size() > 1)
        for (int i = 0; i < found.size(); ++i)
            found[i].where = QStringLiteral("puzzle %1").arg(i + 1);
    // Entities are replaced before any puzzle is known, so their warnings belong to the whole file
    // and go with the first puzzle. The check for an empty list above makes first() valid.
    found.first().warnings << dropped;
    *puzzles = found;
    return true;
}

bool parseXml(const QByteArray& xml, Puzzle* puzzle, QString* reason)
{
    QList<Puzzle> puzzles;
    // onePuzzle runs only when the file itself could be read.
    return parseXmlAll(xml, &puzzles, reason) && onePuzzle(puzzles, puzzle, reason);
}
} // namespace importers
