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
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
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
    int open = 1;
    while (open > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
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
    if (reader.hasError())
        return fail(reason, QStringLiteral("line %1: malformed XML: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    *text = found;
    return true;
}

} // namespace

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
    QString defaultColour;
    QHash<QString, QString> colourChars; // each declared colour's character in the solution image
    QSet<QString> inks;                  // the colours the counts use
    const QString colourPuzzle = QStringLiteral("it is a colour puzzle; only black and white ones fit");
    QStringList goalRows;
    std::vector<solver::Line>* section = nullptr;
    solver::Line* current = nullptr;
    auto where = [&](const QString& text) {
        return found.isEmpty() && !inPuzzle ? text : QStringLiteral("puzzle %1: %2").arg(found.size() + 1).arg(text);
    };
    auto finish = [&]() -> bool {
        // Counts all in one colour are a black-and-white puzzle, whatever that
        // colour is called (some editors write every count "black" under a
        // default of "white").
        if (inks.size() > 1)
            return fail(reason, where(colourPuzzle));
        const QString ink = inks.isEmpty() ? defaultColour.toLower() : *inks.begin();
        const QString blackChar = colourChars.value(ink, colourChars.value(QStringLiteral("black"), QStringLiteral("X")));
        if (!columnsSeen || !rowsSeen)
            return fail(reason, where(QStringLiteral("it has no %1 clues").arg(columnsSeen ? QStringLiteral("row") : QStringLiteral("column"))));
        p.clues.width = int(p.clues.columns.size());
        p.clues.height = int(p.clues.rows.size());
        if (!goalRows.isEmpty()) {
            solver::Picture goal;
            for (const QString& row : goalRows)
                for (QChar c : row)
                    goal.push_back(QString(c) == blackChar ? solver::Black : solver::White);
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
            p = Puzzle();
            columnsSeen = rowsSeen = false;
            colourChars.clear();
            inks.clear();
            goalRows.clear();
            defaultColour = QStringLiteral("black");
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (!type.isEmpty() && type != QLatin1String("grid"))
                return fail(reason, where(QStringLiteral("a puzzle of type \"%1\" is not a grid").arg(type)));
            if (attributes.hasAttribute(QLatin1String("defaultcolor")))
                defaultColour = attributes.value(QLatin1String("defaultcolor")).toString();
        } else if (!inPuzzle) {
            continue;
        } else if ((name == QLatin1String("title") || name == QLatin1String("author") || name == QLatin1String("copyright"))
                   && !section) {
            QString* field = name == QLatin1String("title") ? &p.title : name == QLatin1String("author") ? &p.author : &p.copyright;
            QString text;
            if (!elementText(reader, depth, &text, reason))
                return false;
            --depth;
            *field = text.simplified();
        } else if (name == QLatin1String("color")) {
            const QString colour = attributes.value(QLatin1String("name")).toString().toLower();
            const QString ch = attributes.value(QLatin1String("char")).toString();
            if (!ch.isEmpty())
                colourChars.insert(colour, ch);
        } else if (name == QLatin1String("solution")) {
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (type.isEmpty() || type == QLatin1String("goal")) {
                goalRows.clear();
                // The image: one row a line between '|' marks.
                for (int open = 1; open > 0 && !reader.atEnd();) {
                    reader.readNext();
                    if (reader.isEndElement()) {
                        --open;
                    } else if (reader.isStartElement() && reader.name() == QLatin1String("image")) {
                        for (QString row : reader.readElementText().split('\n')) {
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
            section->emplace_back();
            current = &section->back();
        } else if (name == QLatin1String("count")) {
            if (!current)
                return fail(reason, where(QStringLiteral("line %1: a count outside a clue line").arg(reader.lineNumber())));
            const QString colour = attributes.value(QLatin1String("color")).toString();
            inks.insert((colour.isEmpty() ? defaultColour : colour).toLower());
            if (inks.size() > 1)
                return fail(reason, where(colourPuzzle));
            const QString text = reader.readElementText().trimmed();
            --depth;
            bool ok = false;
            const int value = text.toInt(&ok);
            if (!ok || value < 1)
                return fail(reason, where(QStringLiteral("line %1: \"%2\" is not a block length").arg(reader.lineNumber()).arg(text)));
            current->push_back(value);
        }
    }
    if (reader.hasError())
        return fail(reason, QStringLiteral("line %1: malformed XML: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    if (found.isEmpty())
        return fail(reason, QStringLiteral("it holds no puzzle"));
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
    if (puzzles.size() > 1)
        return fail(reason, QStringLiteral("it holds %1 puzzles").arg(puzzles.size()));
    *puzzle = puzzles.first();
    return true;
}
} // namespace importers
