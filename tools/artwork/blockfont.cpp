/*
 * Turns words into lists of filled grid cells, using letter shapes written out as rows of text.
 * blockWord fetches a glyph for each letter, in the bold or the thin set, and shifts its cells to
 * the right of the letters before it. The rows within a glyph must be equally long, because the
 * width is taken from the first row and used to index all of them.
 */
#include "artwork.h"

#include <QPoint>

namespace art {

// Bold lettering, strokes two cells thick: eleven rows, ascenders from
// row 0, the x-height from row 4.
static BlockGlyph boldGlyph(QChar c)
{
    switch (c.unicode()) {
    case 'G':
        return {{".####.", "######", "##..##", "##....", "##....", "##.###", "##.###", "##..##",
                 "##..##", "######", ".####."}};
    case 'r':
        return {{".....", ".....", ".....", ".....", "##.##", "#####", "###..", "##...", "##...",
                 "##...", "##..."}};
    case 'i':
        return {{"..", "##", "##", "..", "##", "##", "##", "##", "##", "##", "##"}};
    case 'd':
        return {{"....##", "....##", "....##", "....##", ".#####", "######", "##..##", "##..##",
                 "##..##", "######", ".#####"}};
    case 'e':
        return {{"......", "......", "......", "......", ".####.", "######", "##..##", "######",
                 "##....", "######", ".####."}};
    case 'l':
        return {{"##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"}};
    default:
        // A character without a bold shape, such as 'E' or 'o', becomes a blank two cells wide and
        // raises no error.
        return {{"..", "..", "..", "..", "..", "..", "..", "..", "..", "..", ".."}};
    }
}

// Thin lettering, one cell a stroke: nine rows, ascenders from row 0, the
// x-height from row 3.
BlockGlyph blockGlyph(QChar c, bool bold)
{
    if (bold)
        return boldGlyph(c);
    switch (c.unicode()) {
    case 'G':
        return {{".####.", "#....#", "#.....", "#.....", "#..###", "#....#", "#....#", "#....#",
                 ".####."}};
    case 'E':
        return {{"#####", "#....", "#....", "#....", "####.", "#....", "#....", "#....", "#####"}};
    case 'r':
        return {{"....", "....", "....", "#.##", "##..", "#...", "#...", "#...", "#..."}};
    case 'i':
        return {{".", "#", ".", "#", "#", "#", "#", "#", "#"}};
    case 'd':
        return {{"....#", "....#", "....#", ".####", "#...#", "#...#", "#...#", "#...#", ".####"}};
    case 'e':
        return {{".....", ".....", ".....", ".###.", "#...#", "#####", "#....", "#...#", ".###."}};
    case 'l':
        return {{"#.", "#.", "#.", "#.", "#.", "#.", "#.", "#.", ".#"}};
    case 'o':
        return {{".....", ".....", ".....", ".###.", "#...#", "#...#", "#...#", "#...#", ".###."}};
    default:
        // Unknown characters, a space among them, leave a gap of three cells here.
        return {{"...", "...", "...", "...", "...", "...", "...", "...", "..."}};
    }
}

// Cells come letter by letter, each from the top row down. An empty word gives no cells and a
// width of 0.
QVector<QPoint> blockWord(const QString& word, int* columns, bool bold)
{
    QVector<QPoint> cells;
    int x = 0;
    for (int i = 0; i < word.size(); ++i) {
        const BlockGlyph g = blockGlyph(word.at(i), bold);
        for (int row = 0; row < g.rows.size(); ++row)
            for (int col = 0; col < g.width(); ++col)
                if (g.rows[row].at(col) == '#')
                    cells.append(QPoint(x + col, row));
        // The blank column is added only between letters: bold "Gri" starts its letters at 0, 7
        // and 13 and is 6 + 1 + 5 + 1 + 2 = 15 columns wide.
        x += g.width() + (i + 1 < word.size() ? 1 : 0);
    }
    // The width may be declined by passing null. It includes blank columns of the glyphs, so it
    // cannot be derived from the filled cells alone.
    if (columns)
        *columns = x;
    return cells;
}

} // namespace art
