#include "artwork.h"

#include <QPainter>
#include <cmath>

namespace art {

namespace {
constexpr int N = 5;           // a 5 x 5 board
constexpr int Frames = 111;

// The picture the board fills into: a heart.
const char* const Heart[N] = {".#.#.", "#####", "#####", ".###.", "..#.."};

// Where the parts of the icon lie at one size, in pixels. Each size has its
// own layout so every line stays on whole pixels; below 32 the board loses
// its inner lines, which would leave no room for the heart.
struct Layout {
    int size;
    int edge;      // navy margin at the top and left
    int board;     // the board's top-left corner (x and y)
    int cell;
    int line;      // between cells
    int outline;   // round the board
    int bar;       // a clue bar's thickness
    int unit;      // a clue bar's length per cell of its run
    int single;    // length of the bar for a run of one
    int longest;
    int gap;       // between bars, and between the last bar and the board
};

constexpr Layout Base = {32, 1, 6, 4, 1, 1, 2, 1, 2, 4, 1};

// The larger sizes are the 32-pixel drawing with every length multiplied,
// so they stay as crisp as the frames of the animated icon.
constexpr Layout scaled(int k)
{
    return {Base.size * k, Base.edge * k, Base.board * k, Base.cell * k, Base.line * k, Base.outline * k,
            Base.bar * k, Base.unit * k, Base.single * k, Base.longest * k, Base.gap * k};
}

constexpr Layout Layouts[] = {
    {16, 0, 4, 2, 0, 1, 1, 1, 1, 3, 1},
    {22, 1, 5, 3, 0, 1, 1, 1, 1, 3, 1},
    {24, 1, 6, 3, 0, 1, 1, 1, 1, 4, 1},
    Base,
    {48, 1, 12, 6, 1, 1, 2, 2, 3, 8, 1},
    scaled(2),
    scaled(4),
    scaled(8),
};

const Layout& layoutFor(int size)
{
    for (const Layout& l : Layouts)
        if (l.size == size)
            return l;
    return Base;
}

// Order in which the cells are filled: reading order, as a player would.
QVector<QPoint> fillOrder()
{
    QVector<QPoint> cells;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (Heart[r][c] == '#')
                cells.append(QPoint(c, r));
    return cells;
}

QVector<int> runs(const QString& line)
{
    QVector<int> out;
    int run = 0;
    for (QChar ch : line + '.') {
        if (ch == '#') {
            ++run;
        } else if (run) {
            out.append(run);
            run = 0;
        }
    }
    return out;
}

// One clue as a short bar, longer for a longer run: at these sizes a digit
// would be a smudge.
int barLength(const Layout& l, int run)
{
    return run == 1 ? l.single : std::min(run * l.unit, l.longest);
}

// fill[r][c]: 0 empty, 1 filled, 2 half (just being filled), 3 glint
QImage drawBoard(const Layout& l, const int fill[N][N])
{
    const int S = l.size, pitch = l.cell + l.line;
    const int span = N * l.cell + (N - 1) * l.line + 2 * l.outline;
    QImage img(S, S, QImage::Format_ARGB32);
    img.fill(QColor(0, 0, 128));
    QPainter p(&img);
    // The heart is red rather than the game's navy: it stands out of the navy
    // ground even when the icon is shown at 16 pixels.
    const QColor clue(192, 192, 255), white(255, 255, 255), filled(224, 0, 0);
    const QColor ink(40, 40, 130);
    const int inner = l.board + l.outline; // the first cell's corner
    // Clue strips, as wide as the inside of the board.
    p.fillRect(inner, l.edge, span - 2 * l.outline, l.board - l.edge, clue);
    p.fillRect(l.edge, inner, l.board - l.edge, span - 2 * l.outline, clue);
    // Board: black lines, white cells.
    p.fillRect(l.board, l.board, span, span, QColor(0, 0, 0));
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            QColor colour = white;
            if (fill[r][c] == 1)
                colour = filled;
            else if (fill[r][c] == 2)
                colour = QColor(255, 150, 150);
            else if (fill[r][c] == 3)
                colour = QColor(255, 224, 96);
            p.fillRect(inner + c * pitch, inner + r * pitch, l.cell, l.cell, colour);
        }
    }
    // Clues of the heart: a bar per run, the last one nearest the board.
    const int centre = (l.cell - l.bar) / 2;
    for (int c = 0; c < N; ++c) {
        QString col;
        for (int r = 0; r < N; ++r)
            col += QChar::fromLatin1(Heart[r][c]);
        const QVector<int> rs = runs(col);
        int y = l.board - l.gap;
        for (int i = int(rs.size()) - 1; i >= 0; --i) {
            const int len = barLength(l, rs[i]);
            y -= len;
            p.fillRect(inner + c * pitch + centre, y, l.bar, len, ink);
            y -= l.gap;
        }
    }
    for (int r = 0; r < N; ++r) {
        const QVector<int> rs = runs(QString::fromLatin1(Heart[r]));
        int x = l.board - l.gap;
        for (int i = int(rs.size()) - 1; i >= 0; --i) {
            const int len = barLength(l, rs[i]);
            x -= len;
            p.fillRect(x, inner + r * pitch + centre, len, l.bar, ink);
            x -= l.gap;
        }
    }
    p.end();
    return img;
}
} // namespace

QImage drawIconFrame(int frame)
{
    // 0..7 empty; 8..57 the heart fills in; 58..79 it holds, a glint
    // running over it; 80..103 it clears row by row; 104..110 empty.
    int fill[N][N] = {};
    const QVector<QPoint> order = fillOrder();
    const int cells = int(order.size());
    const int fillFirst = 8, fillLast = 57;
    for (int i = 0; i < cells; ++i) {
        const int at = fillFirst + (i * (fillLast - fillFirst)) / (cells - 1);
        const QPoint c = order[i];
        if (frame >= at + 1)
            fill[c.y()][c.x()] = 1;
        else if (frame == at)
            fill[c.y()][c.x()] = 2;
    }
    // The glint crosses the heart one diagonal a frame, on frames 63 to 71.
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (Heart[r][c] == '#' && fill[r][c] == 1 && c + r == frame - 63)
                fill[r][c] = 3;
    if (frame >= 80) {
        // Cleared from the top, one row every five frames, each row dimming first.
        for (int r = 0; r < N; ++r) {
            const int at = 80 + r * 5;
            for (int c = 0; c < N; ++c) {
                if (!fill[r][c])
                    continue;
                if (frame >= at + 2)
                    fill[r][c] = 0;
                else if (frame >= at)
                    fill[r][c] = 2;
            }
        }
    }
    return drawBoard(Base, fill);
}

QVector<int> programIconSizes()
{
    QVector<int> sizes;
    for (const Layout& l : Layouts)
        sizes.append(l.size);
    return sizes;
}

QImage drawProgramIcon(int size)
{
    int fill[N][N] = {};
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            fill[r][c] = Heart[r][c] == '#' ? 1 : 0;
    return drawBoard(layoutFor(size), fill);
}

} // namespace art
