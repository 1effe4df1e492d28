#include "core/crossword/importers.h"

#include "core/crossword/codec.h"
#include "core/crossword/grid.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace importers {

namespace {

bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

QString lineName(bool column, int index)
{
    return QStringLiteral("%1 %2").arg(column ? QStringLiteral("column") : QStringLiteral("row")).arg(index + 1);
}

int need(const solver::Line& line)
{
    if (line.empty())
        return 0;
    return std::accumulate(line.begin(), line.end(), 0) + int(line.size()) - 1;
}

QString unquote(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

// Blocks of one line: numbers separated by `separators`; "0" alone (or
// nothing) is an empty line.
bool parseBlocks(const QString& text, const QRegularExpression& separators, solver::Line* line,
                 QString* reason)
{
    line->clear();
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok) {
            static const QRegularExpression coloured(QStringLiteral("^\\d+\\s*:?\\s*[A-Za-z]+$"));
            if (coloured.match(part).hasMatch())
                return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
            return fail(reason, QStringLiteral("\"%1\" is not a block length").arg(part));
        }
        if (value < 0 || (value == 0 && parts.size() > 1))
            return fail(reason, QStringLiteral("\"%1\" is not a block length").arg(part));
        if (value > 0)
            line->push_back(value);
    }
    return true;
}

} // namespace

bool parseNon(const QString& text, Puzzle* puzzle, QString* reason)
{
    static const QRegularExpression blockSeparators(QStringLiteral("[,\\s]+"));
    Puzzle p;
    int width = -1, height = -1;
    std::vector<solver::Line>* section = nullptr;
    bool hadRows = false, hadColumns = false;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n|\r")));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty())
            continue;
        if (line.at(0).isDigit()) {
            if (!section)
                return fail(reason, QStringLiteral("line %1 holds blocks outside the rows and columns").arg(n + 1));
            solver::Line blocks;
            QString why;
            if (!parseBlocks(line, blockSeparators, &blocks, &why))
                return fail(reason, QStringLiteral("line %1: %2").arg(n + 1).arg(why));
            section->push_back(blocks);
            continue;
        }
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
        } else if (key == QLatin1String("columns")) {
            if (hadColumns)
                return fail(reason, QStringLiteral("line %1: a second columns section").arg(n + 1));
            hadColumns = true;
            section = &p.clues.columns;
        } else if (key == QLatin1String("title")) {
            p.title = unquote(value);
        } else if (key == QLatin1String("by")) {
            p.author = unquote(value);
        } else if (key == QLatin1String("copyright")) {
            p.copyright = unquote(value);
        } else if (key == QLatin1String("color") || key == QLatin1String("colour")) {
            // Colours beyond black and white make a colour puzzle.
            const QString def = value.toLower();
            if (!def.contains(QLatin1String("black")) && !def.contains(QLatin1String("white"))
                && !def.contains(QLatin1String("000000")) && !def.contains(QLatin1String("ffffff")))
                return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
        }
        // Any other line (catalogue, goal, license ...) is not needed.
    }
    if (!hadRows || !hadColumns)
        return fail(reason, QStringLiteral("it has no %1 section").arg(hadRows ? QStringLiteral("columns") : QStringLiteral("rows")));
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
    *puzzle = p;
    return true;
}

bool parseXml(const QByteArray& xml, Puzzle* puzzle, QString* reason)
{
    QXmlStreamReader reader(xml);
    Puzzle p;
    int puzzles = 0;
    bool columnsSeen = false, rowsSeen = false;
    QString defaultColour = QStringLiteral("black");
    QSet<QString> colours;
    std::vector<solver::Line>* section = nullptr;
    solver::Line* current = nullptr;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EntityReference)
            continue; // a named entity such as &copy; in a copyright line
        if (token != QXmlStreamReader::StartElement) {
            if (token == QXmlStreamReader::EndElement) {
                if (reader.name() == QLatin1String("line"))
                    current = nullptr;
                else if (reader.name() == QLatin1String("clues"))
                    section = nullptr;
            }
            continue;
        }
        const auto name = reader.name();
        const auto attributes = reader.attributes();
        if (name == QLatin1String("puzzle")) {
            if (++puzzles > 1)
                return fail(reason, QStringLiteral("it holds more than one puzzle; one a file"));
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (!type.isEmpty() && type != QLatin1String("grid"))
                return fail(reason, QStringLiteral("a puzzle of type \"%1\" is not a grid").arg(type));
            if (attributes.hasAttribute(QLatin1String("defaultcolor")))
                defaultColour = attributes.value(QLatin1String("defaultcolor")).toString();
        } else if (name == QLatin1String("title") && puzzles == 1 && !section) {
            p.title = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == QLatin1String("author") && puzzles == 1 && !section) {
            p.author = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == QLatin1String("copyright") && puzzles == 1 && !section) {
            p.copyright = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == QLatin1String("color")) {
            colours.insert(attributes.value(QLatin1String("name")).toString().toLower());
        } else if (name == QLatin1String("clues")) {
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (type == QLatin1String("columns") && !columnsSeen) {
                columnsSeen = true;
                section = &p.clues.columns;
            } else if (type == QLatin1String("rows") && !rowsSeen) {
                rowsSeen = true;
                section = &p.clues.rows;
            } else {
                return fail(reason, QStringLiteral("unexpected clues of type \"%1\"").arg(type));
            }
        } else if (name == QLatin1String("line")) {
            if (!section)
                return fail(reason, QStringLiteral("a line outside the clues (line %1)").arg(reader.lineNumber()));
            section->emplace_back();
            current = &section->back();
        } else if (name == QLatin1String("count")) {
            if (!current)
                return fail(reason, QStringLiteral("a count outside a line (line %1)").arg(reader.lineNumber()));
            const QString colour = attributes.value(QLatin1String("color")).toString();
            if (!colour.isEmpty() && colour.compare(defaultColour, Qt::CaseInsensitive) != 0)
                return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
            const QString text = reader.readElementText().trimmed();
            bool ok = false;
            const int value = text.toInt(&ok);
            if (!ok || value < 1)
                return fail(reason, QStringLiteral("\"%1\" is not a block length (line %2)").arg(text).arg(reader.lineNumber()));
            current->push_back(value);
        }
    }
    if (reader.hasError())
        return fail(reason, QStringLiteral("malformed XML at line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    if (puzzles == 0)
        return fail(reason, QStringLiteral("it holds no puzzle"));
    colours.remove(QStringLiteral("white"));
    colours.remove(defaultColour.toLower());
    if (!colours.isEmpty())
        return fail(reason, QStringLiteral("it is a colour puzzle; only black and white ones fit"));
    if (!columnsSeen || !rowsSeen)
        return fail(reason, QStringLiteral("it has no %1 clues").arg(columnsSeen ? QStringLiteral("row") : QStringLiteral("column")));
    p.clues.width = int(p.clues.columns.size());
    p.clues.height = int(p.clues.rows.size());
    *puzzle = p;
    return true;
}

bool parseGameId(const QString& id, Puzzle* puzzle, QString* reason)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d+)x(\\d+):(.*)$"));
    const auto match = shape.match(id.trimmed());
    if (!match.hasMatch())
        return fail(reason, QStringLiteral("a game ID is WIDTHxHEIGHT:clues"));
    bool okW = false, okH = false;
    const int width = match.captured(1).toInt(&okW);
    const int height = match.captured(2).toInt(&okH);
    if (!okW || !okH || width < 1 || height < 1)
        return fail(reason, QStringLiteral("the size %1x%2 is not a board").arg(match.captured(1), match.captured(2)));
    const QStringList lines = match.captured(3).split('/');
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

bool parseAny(const QByteArray& bytes, Puzzle* puzzle, QString* reason)
{
    const QByteArray start = bytes.trimmed();
    if (start.startsWith('<'))
        return parseXml(bytes, puzzle, reason);
    static const QRegularExpression id(QStringLiteral("^\\d+x\\d+:"));
    const QString text = platform::decode(bytes);
    if (id.match(text.trimmed()).hasMatch())
        return parseGameId(text.trimmed(), puzzle, reason);
    return parseNon(text, puzzle, reason);
}

bool trimEmptyBorder(solver::Clues* clues)
{
    auto trim = [](std::vector<solver::Line>& lines) {
        std::size_t first = 0;
        while (first < lines.size() && lines[first].empty())
            ++first;
        std::size_t last = lines.size();
        while (last > first && lines[last - 1].empty())
            --last;
        const bool changed = first > 0 || last < lines.size();
        lines = std::vector<solver::Line>(lines.begin() + first, lines.begin() + last);
        return changed;
    };
    // Row clues record no white cells, so dropping an empty side column
    // leaves every row's clues as they are (and likewise for rows).
    const bool columns = trim(clues->columns);
    const bool rows = trim(clues->rows);
    clues->width = int(clues->columns.size());
    clues->height = int(clues->rows.size());
    return columns || rows;
}

bool accept(const solver::Clues& clues, const Acceptance& rules, QString* reason, solver::Result* result)
{
    if (clues.width < 1 || clues.height < 1)
        return fail(reason, QStringLiteral("the board is empty"));
    if (clues.width > MaxSide)
        return fail(reason, QStringLiteral("it is %1 columns wide; at most %2 fit").arg(clues.width).arg(MaxSide));
    if (clues.height > MaxSide)
        return fail(reason, QStringLiteral("it is %1 rows tall; at most %2 fit").arg(clues.height).arg(MaxSide));
    long columnTotal = 0, rowTotal = 0;
    for (int side = 0; side < 2; ++side) {
        const bool column = side == 0;
        const auto& lines = column ? clues.columns : clues.rows;
        const int length = column ? clues.height : clues.width;
        for (int i = 0; i < int(lines.size()); ++i) {
            const solver::Line& line = lines[i];
            if (line.empty())
                return fail(reason, QStringLiteral("%1 is empty; a crossword line needs a block").arg(lineName(column, i)));
            if (int(line.size()) > MaxClues)
                return fail(reason, QStringLiteral("%1 has %2 blocks; at most %3 fit").arg(lineName(column, i)).arg(line.size()).arg(MaxClues));
            if (need(line) > length)
                return fail(reason, QStringLiteral("%1 needs %2 cells but has %3").arg(lineName(column, i)).arg(need(line)).arg(length));
            (column ? columnTotal : rowTotal) += std::accumulate(line.begin(), line.end(), 0L);
        }
    }
    if (columnTotal != rowTotal)
        return fail(reason, QStringLiteral("the columns hold %1 black cells and the rows %2").arg(columnTotal).arg(rowTotal));
    solver::Options options;
    options.timeLimitMs = rules.timeLimitMs;
    const solver::Result solved = solver::solve(clues, options);
    if (result)
        *result = solved;
    switch (solved.outcome) {
    case solver::Outcome::Contradiction:
        return fail(reason, QStringLiteral("no picture fits its clues"));
    case solver::Outcome::TimedOut:
        return fail(reason, QStringLiteral("its solution could not be settled within %1 s").arg(rules.timeLimitMs / 1000.0));
    case solver::Outcome::Several:
        if (!rules.several)
            return fail(reason, QStringLiteral("it has more than one solution"));
        return true;
    case solver::Outcome::Unique:
        return true;
    }
    return true;
}

std::array<int, 700> clueValues(const solver::Clues& clues)
{
    std::array<int, 700> values{};
    auto place = [&](const solver::Line& line, auto cell) {
        const int k = int(std::min<std::size_t>(line.size(), grid::Places));
        for (int i = 0; i < k; ++i)
            values[cell(grid::Places - k + i)] = line[line.size() - k + i];
    };
    for (int c = 0; c < std::min(clues.width, grid::Size); ++c)
        place(clues.columns[c], [c](int k) { return grid::columnClue(c, k); });
    for (int r = 0; r < std::min(clues.height, grid::Size); ++r)
        place(clues.rows[r], [r](int k) { return grid::rowClue(r, k); });
    return values;
}

subs::CrosswordRecord recordFromClues(const solver::Clues& clues, const QString& date, const QString& note)
{
    const std::array<int, 700> values = clueValues(clues);
    std::array<double, codec::ClueCount> real{};
    std::copy(values.begin(), values.end(), real.begin());
    subs::CrosswordRecord record;
    record.date = date;
    record.note = note;
    record.code = codec::CluesToCode(real);
    return record;
}

bool cluesFromRecord(const subs::CrosswordRecord& record, solver::Clues* clues, QStringList* problems)
{
    QStringList found;
    if (record.code.size() != codec::ClueCount)
        found << QStringLiteral("the clue code has %1 characters, not %2").arg(record.code.size()).arg(codec::ClueCount);
    for (qsizetype i = 0; i < record.code.size(); ++i) {
        const QChar ch = record.code.at(i);
        if (ch.unicode() > 127 || !std::strchr(codec::Table, char(ch.unicode())) || ch.unicode() == 0) {
            found << QStringLiteral("character %1 ('%2') is not a clue character").arg(i + 1).arg(ch);
            break;
        }
    }
    const grid::Values values = codec::decodeAll(record.code);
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
                    if (first >= 0)
                        gap = true;
                    continue;
                }
                if (first < 0)
                    first = k;
                blocks.push_back(v);
            }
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

QStringList verifyRecord(const subs::CrosswordRecord& record, int number)
{
    QStringList problems;
    const QString prefix = QStringLiteral("record %1: ").arg(number);
    static const QRegularExpression dateShape(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d\\d\\d$"));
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
    if (!sound)
        return problems;
    long columnTotal = 0, rowTotal = 0;
    for (int side = 0; side < 2; ++side) {
        const bool column = side == 0;
        const auto& lines = column ? clues.columns : clues.rows;
        const int length = column ? clues.height : clues.width;
        for (int i = 0; i < int(lines.size()); ++i) {
            if (need(lines[i]) > length)
                problems << prefix + QStringLiteral("%1 needs %2 cells but the board has %3")
                                         .arg(lineName(column, i)).arg(need(lines[i])).arg(length);
            (column ? columnTotal : rowTotal) += std::accumulate(lines[i].begin(), lines[i].end(), 0L);
        }
    }
    if (columnTotal != rowTotal)
        problems << prefix + QStringLiteral("the column clues add up to %1 and the row clues to %2").arg(columnTotal).arg(rowTotal);
    if (problems.size() > 0)
        return problems;
    const solver::Result result = solver::solve(clues);
    switch (result.outcome) {
    case solver::Outcome::Contradiction:
        problems << prefix + QStringLiteral("no picture fits its clues");
        break;
    case solver::Outcome::Several:
        problems << prefix + QStringLiteral("it has more than one solution");
        break;
    case solver::Outcome::TimedOut:
        problems << prefix + QStringLiteral("its solution could not be settled in time");
        break;
    case solver::Outcome::Unique:
        if (!result.byLineLogic)
            problems << prefix + QStringLiteral("line logic alone leaves %1 cells open")
                                     .arg(solver::undetermined(result.lineLogic));
        break;
    }
    return problems;
}

QStringList verifyDatabase(const QString& file, int* records)
{
    QStringList problems;
    QByteArray bytes;
    if (!platform::readFile(file, &bytes)) {
        if (records)
            *records = 0;
        return {QStringLiteral("%1 cannot be read").arg(file)};
    }
    const int count = subs::countRecords(file);
    if (records)
        *records = count;
    const QStringList lines = platform::splitLines(platform::decode(bytes));
    if (count == 0)
        problems << QStringLiteral("%1 holds no records").arg(file);
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        problems << QStringLiteral("the last record does not end with CR LF");
    for (int n = 1; n <= count; ++n) {
        if (n - 1 < lines.size()) {
            const QString& line = lines[n - 1];
            const int fields = int(platform::readFields(line).size());
            if (fields != 3)
                problems << QStringLiteral("record %1: %2 fields, not 3").arg(n).arg(fields);
            else if (line.count('"') != 6)
                problems << QStringLiteral("record %1: the fields are not each in double quotes").arg(n);
        }
        problems << verifyRecord(subs::readRecordFrom(file, n), n);
    }
    return problems;
}

QString toNon(const Puzzle& puzzle)
{
    auto quote = [](QString s) { return '"' + s.replace('"', '\'') + '"'; };
    QString out;
    if (!puzzle.title.isEmpty())
        out += QStringLiteral("title ") + quote(puzzle.title) + '\n';
    if (!puzzle.author.isEmpty())
        out += QStringLiteral("by ") + quote(puzzle.author) + '\n';
    if (!puzzle.copyright.isEmpty())
        out += QStringLiteral("copyright ") + quote(puzzle.copyright) + '\n';
    out += QStringLiteral("width %1\nheight %2\n").arg(puzzle.clues.width).arg(puzzle.clues.height);
    auto section = [&](const char* name, const std::vector<solver::Line>& lines) {
        out += '\n' + QLatin1String(name) + '\n';
        for (const solver::Line& line : lines) {
            QStringList parts;
            for (int b : line)
                parts << QString::number(b);
            out += (parts.isEmpty() ? QStringLiteral("0") : parts.join(',')) + '\n';
        }
    };
    section("rows", puzzle.clues.rows);
    section("columns", puzzle.clues.columns);
    return out;
}

QString pictureText(int width, const solver::Picture& cells)
{
    QString out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += cells[i] == solver::Black ? '#' : cells[i] == solver::White ? '.' : '?';
        if (int(i % width) == width - 1)
            out += '\n';
    }
    return out;
}

bool parseDrawing(const QString& text, Drawing* drawing, QString* reason)
{
    Drawing d;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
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
        if (d.height == 0)
            d.width = int(line.size());
        else if (line.size() != d.width)
            return fail(reason, QStringLiteral("line %1 is %2 cells wide, the first row %3").arg(n + 1).arg(line.size()).arg(d.width));
        for (QChar ch : line)
            d.cells.push_back(ch == '#' ? solver::Black : solver::White);
        ++d.height;
    }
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
    if (result.outcome == solver::Outcome::Several)
        problems << QStringLiteral("it has more than one solution; line logic leaves %1 cells open").arg(open);
    else
        problems << QStringLiteral("line logic alone leaves %1 cells open").arg(open);
    return problems;
}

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
        text += subs::recordText(recordFromClues(solver::cluesOf(d.width, d.height, d.cells), date, d.note));
    *bytes = platform::encode(text);
    return true;
}

} // namespace importers
