/*
 * Writes a puzzle or a picture out as text, XML, a one-line id, or a PNG image. The functions are
 * independent of each other and build the whole output in memory; they check nothing, so clues and
 * sizes must already agree. Both plain clue formats get their lines from blocksText, which gives
 * "0" for an empty line. The PNG is put together by hand from chunk and bigEndian.
 */
#include "core/crossword/puzzle_writers.h"

#include "core/crossword/picture_files.h"
#include "core/crossword/puzzle_text.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include <array>
#include <tuple>

namespace importers {

using namespace text;

QString toNon(const Puzzle& puzzle)
{
    // A double quote becomes a single one, as in the database; a backslash
    // is escaped, as parseNon reads it.
    auto quote = [](QString s) { return '"' + s.replace('\\', QLatin1String("\\\\")).replace('"', '\'') + '"'; };
    QString out;
    if (!puzzle.title.isEmpty())
        out += QStringLiteral("title ") + quote(puzzle.title) + '\n';
    if (!puzzle.author.isEmpty())
        out += QStringLiteral("by ") + quote(puzzle.author) + '\n';
    if (!puzzle.copyright.isEmpty())
        out += QStringLiteral("copyright ") + quote(puzzle.copyright) + '\n';
    out += QStringLiteral("width %1\nheight %2\n").arg(puzzle.clues.width).arg(puzzle.clues.height);
    auto section = [&](const char* name, const std::vector<solver::Line>& lines) {
        // The leading line break leaves a blank line before each section.
        out += '\n' + QLatin1String(name) + '\n';
        for (const solver::Line& line : lines)
            out += blocksText(line, ',') + '\n';
    };
    section("rows", puzzle.clues.rows);
    section("columns", puzzle.clues.columns);
    return out;
}

QString toXml(const Puzzle& puzzle)
{
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    // An indent of 0 still puts elements on lines of their own, only without leading blanks.
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("puzzleset"));
    xml.writeStartElement(QStringLiteral("puzzle"));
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
    // The list holds pointers, so the clue vectors are not copied.
    for (const auto& [type, lines] : {std::pair{"columns", &puzzle.clues.columns}, std::pair{"rows", &puzzle.clues.rows}}) {
        xml.writeStartElement(QStringLiteral("clues"));
        xml.writeAttribute(QStringLiteral("type"), QLatin1String(type));
        for (const solver::Line& line : *lines) {
            xml.writeStartElement(QStringLiteral("line"));
            // A line without blocks writes no count at all, unlike the "0" of the text formats.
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
    // Columns come first, and '/' parts all lines alike, so only the width in front tells where
    // the rows begin. A 2x1 board with both cells black gives "2x1:1/1/2".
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
        // Ends each full row, the last one included: with width 3 the breaks follow cells 2, 5, 8.
        // The width must be above zero when there are cells.
        if (int(i % width) == width - 1)
            out += '\n';
    }
    return out;
}
namespace {

QByteArray bigEndian(quint32 v)
{
    // PNG stores its numbers with the high byte first: 258 becomes 0, 0, 1, 2. The size is passed
    // on the next line because the bytes may be zeros.
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    // The length counts the data alone, while the checksum covers the type and the data. An empty
    // IEND chunk thus has length 0 and a checksum over four bytes.
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace

QByteArray toPng(int width, const solver::Picture& cells, int scale)
{
    const int height = width > 0 ? int(cells.size()) / width : 0;
    const int pixelsWide = width * scale, pixelsHigh = height * scale;
    QByteArray rows;
    // Each pixel row takes one byte more than its pixels, for the filter byte: 5 cells at scale 4
    // make 20 pixels and 21 bytes.
    rows.reserve(qsizetype(pixelsHigh) * (pixelsWide + 1));
    for (int y = 0; y < pixelsHigh; ++y) {
        rows += char(0); // no filter
        // Dividing by scale repeats each cell as a square. With width 5 and scale 4, pixel x 6, y
        // 9 falls in cell 2 * 5 + 1 = 11. Unknown cells come out white, like the white ones.
        for (int x = 0; x < pixelsWide; ++x)
            rows += cells[std::size_t(y / scale) * width + x / scale] == solver::Black ? char(0) : char(0xFF);
    }
    QByteArray header = bigEndian(quint32(pixelsWide)) + bigEndian(quint32(pixelsHigh));
    header += char(8); // bits a sample
    header += char(0); // grey levels
    // These three bring the header to the 13 bytes PNG asks for: 4 + 4 + 1 + 1 + 3.
    header += QByteArray(3, '\0'); // deflate, adaptive filters, not interlaced
    // qCompress gives a zlib stream after its own four-byte length.
    const QByteArray image = qCompress(rows, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", image) + chunk("IEND", {});
}

} // namespace importers
