#include "artwork.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <cmath>

namespace art {

namespace {
constexpr int W = 191, H = 73;
constexpr int Pitch = 4;       // a block of the lettering, and a cell of the faint board
constexpr int Rows = 11;
constexpr int Built = 30;      // every block is in place by this frame
constexpr int ShineFirst = 31; // coloured highlights on these frames
constexpr int ShineLast = 37;

constexpr QRgb Red = 0xffff0000, RedLight = 0xffff8080, RedDark = 0xffa00000;
constexpr QRgb Dim = 0xff8c0000, DimLight = 0xffb02020, DimDark = 0xff600000;
constexpr QRgb BoardLine = 0xff000060, Shadow = 0xff000040;

const QVector<QRgb>& palette()
{
    static const QVector<QRgb> p = {
        Navy,       Red,        RedLight,   RedDark,    Dim,        DimLight,
        DimDark,    BoardLine,  Shadow,     0xffffffff, 0xffffff40, 0xffffa000,
        0xff40ffff, 0xffff40ff, 0xff60ff60, 0xff4060ff,
    };
    return p;
}

struct Layout {
    QVector<QPoint> cells; // in block units
    QVector<int> arrival;  // frame on which each block shows up
    int columns = 0;
    int x0 = 0, y0 = 0;
};

const Layout& layout()
{
    static const Layout l = [] {
        Layout l;
        l.cells = blockWord(QStringLiteral("Gridelle"), &l.columns, true);
        l.x0 = (W - l.columns * Pitch) / 2;
        l.y0 = (H - Rows * Pitch) / 2;
        QRandomGenerator rng(20260101);
        // Left to right on the whole, with plenty of scatter, so the word
        // gathers out of loose squares.
        for (const QPoint& c : l.cells) {
            const double along = double(c.x()) / l.columns;
            const double t = 0.5 * along + 0.5 * rng.generateDouble();
            l.arrival.append(1 + int(t * (Built - 2)));
        }
        // A few scattered squares are there from the first frame.
        const int n = int(l.cells.size());
        for (int k = 0; k < 9; ++k)
            l.arrival[(k * 37 + 11) % n] = 0;
        return l;
    }();
    return l;
}

struct Colours {
    QRgb face, light, dark;
};

// The highlight band, left to right across the word on frames 31 to 37.
bool shine(int frame, QPoint c, int columns, Colours* out)
{
    if (frame < ShineFirst || frame > ShineLast)
        return false;
    const double pos = double(frame - ShineFirst) / (ShineLast - ShineFirst);
    const double centre = -8 + pos * (columns + 16);
    const double d = (c.x() + 0.5 * c.y()) - centre;
    static const QRgb band[] = {0xff4060ff, 0xff40ffff, 0xff60ff60, 0xffffff40,
                                0xffffffff, 0xffffa000, 0xffff40ff};
    const int k = int(std::floor((d + 10.5) / 3.0));
    if (k < 0 || k >= 7)
        return false;
    *out = {band[k], 0xffffffff, band[k] == 0xffffffff ? 0xffffff40 : RedDark};
    return true;
}
} // namespace

QImage drawLogoFrame(int frame)
{
    const Layout& l = layout();
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Navy);
    QPainter p(&img);
    // A faint board behind the word, one cell beyond it on each side.
    const int bx = l.x0 - Pitch, by = l.y0 - Pitch;
    const int cols = l.columns + 2, rows = Rows + 2;
    for (int i = 0; i <= cols; ++i)
        p.fillRect(bx + i * Pitch, by, 1, rows * Pitch + 1, QColor(BoardLine));
    for (int j = 0; j <= rows; ++j)
        p.fillRect(bx, by + j * Pitch, cols * Pitch + 1, 1, QColor(BoardLine));

    QSet<quint64> shown;
    auto key = [](QPoint c) { return (quint64(quint32(c.x())) << 32) | quint32(c.y()); };
    for (int i = 0; i < l.cells.size(); ++i)
        if (frame >= l.arrival[i])
            shown.insert(key(l.cells[i]));
    // Shadow first, so that no block is covered by another's.
    for (int i = 0; i < l.cells.size(); ++i)
        if (frame >= l.arrival[i])
            p.fillRect(l.x0 + l.cells[i].x() * Pitch + 1, l.y0 + l.cells[i].y() * Pitch + 2, Pitch,
                       Pitch, QColor(Shadow));
    for (int i = 0; i < l.cells.size(); ++i) {
        if (frame < l.arrival[i])
            continue;
        const QPoint c = l.cells[i];
        const bool fresh = frame == l.arrival[i] && frame > 0; // shows up dim, lights next frame
        Colours col = fresh ? Colours{Dim, DimLight, DimDark} : Colours{Red, RedLight, RedDark};
        if (!fresh)
            shine(frame, c, l.columns, &col);
        const int x = l.x0 + c.x() * Pitch, y = l.y0 + c.y() * Pitch;
        p.fillRect(x, y, Pitch, Pitch, QColor(col.face));
        // Bevel on the outline of the shape only: the strokes read as solid blocks.
        if (!shown.contains(key(c + QPoint(0, -1))))
            p.fillRect(x, y, Pitch, 1, QColor(col.light));
        if (!shown.contains(key(c + QPoint(-1, 0))))
            p.fillRect(x, y, 1, Pitch, QColor(col.light));
        if (!shown.contains(key(c + QPoint(0, 1))))
            p.fillRect(x, y + Pitch - 1, Pitch, 1, QColor(col.dark));
        if (!shown.contains(key(c + QPoint(1, 0))))
            p.fillRect(x + Pitch - 1, y, 1, Pitch, QColor(col.dark));
    }
    p.end();
    return toPalette(img, palette());
}

} // namespace art
