#include "artwork.h"

#include <QPainter>
#include <cmath>

namespace art {

namespace {
constexpr int S = 32;
constexpr int N = 5;           // a 5 x 5 board
constexpr int Strip = 6;       // clue strips left and top
constexpr int Pitch = 5;       // 4-pixel cells and 1-pixel lines
constexpr int Board = Strip;   // the board's top-left line
constexpr int Frames = 111;

// The picture the board fills into: a heart.
const char* const Heart[N] = {".#.#.", "#####", "#####", ".###.", "..#.."};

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

// One clue as a short bar, longer for a longer run: at this size a digit
// would be a smudge.
void clueBar(QPainter& p, int x, int y, int length, bool vertical)
{
    const QColor ink(40, 40, 130);
    if (vertical)
        p.fillRect(x, y, 2, length, ink);
    else
        p.fillRect(x, y, length, 2, ink);
}

// fill[r][c]: 0 empty, 1 filled, 2 half (just being filled), 3 glint
QImage drawBoard(const int fill[N][N])
{
    QImage img(S, S, QImage::Format_ARGB32);
    img.fill(QColor(0, 0, 128));
    QPainter p(&img);
    // The heart is red rather than the game's navy: it stands out of the navy
    // ground even when the icon is shown at 16 pixels.
    const QColor clue(192, 192, 255), white(255, 255, 255), filled(224, 0, 0);
    // Clue strips.
    p.fillRect(Board + 1, 1, S - Board - 2, Strip - 1, clue);
    p.fillRect(1, Board + 1, Strip - 1, S - Board - 2, clue);
    // Board: black lines, white cells.
    p.fillRect(Board, Board, N * Pitch + 1, N * Pitch + 1, QColor(0, 0, 0));
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const int x = Board + 1 + c * Pitch, y = Board + 1 + r * Pitch;
            QColor colour = white;
            if (fill[r][c] == 1)
                colour = filled;
            else if (fill[r][c] == 2)
                colour = QColor(255, 150, 150);
            else if (fill[r][c] == 3)
                colour = QColor(255, 224, 96);
            p.fillRect(x, y, Pitch - 1, Pitch - 1, colour);
        }
    }
    // Clues of the heart: a bar per run, its length from the run.
    for (int c = 0; c < N; ++c) {
        QString col;
        for (int r = 0; r < N; ++r)
            col += QChar::fromLatin1(Heart[r][c]);
        const QVector<int> rs = runs(col);
        int y = Strip - 1;
        for (int i = int(rs.size()) - 1; i >= 0; --i) {
            const int len = rs[i] == 1 ? 2 : std::min(rs[i], 4);
            y -= len;
            clueBar(p, Board + 2 + c * Pitch, y, len, true);
            y -= 1;
        }
    }
    for (int r = 0; r < N; ++r) {
        const QVector<int> rs = runs(QString::fromLatin1(Heart[r]));
        int x = Strip - 1;
        for (int i = int(rs.size()) - 1; i >= 0; --i) {
            const int len = rs[i] == 1 ? 2 : std::min(rs[i], 4);
            x -= len;
            clueBar(p, x, Board + 2 + r * Pitch, len, false);
            x -= 1;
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
    return drawBoard(fill);
}

QImage drawProgramIcon()
{
    int fill[N][N] = {};
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            fill[r][c] = Heart[r][c] == '#' ? 1 : 0;
    return drawBoard(fill);
}

} // namespace art
