#include "artwork.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace art {

// Behind the game and editor windows: navy, a soft lift of light where the
// board lies (it shows in the editor, whose board area is bare), darker
// towards the edges and behind the author note, and a faint diagonal weave.
// Dark throughout, so white labels and black grid lines read easily.
QImage drawBackground()
{
    constexpr int W = 553, H = 586;
    QImage img(W, H, QImage::Format_RGB32);
    const double cx = 336, cy = 362; // the board's centre
    for (int y = 0; y < H; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            double r = 0, g = 0, b = 128;
            // Light over the board, fading out by its edge.
            const double d = std::hypot(x - cx, y - cy) / 300.0;
            const double lift = std::max(0.0, 1.0 - d * d);
            r += 14 * lift;
            g += 14 * lift;
            b += 26 * lift;
            // Edges and the top-left corner (author note and date) a little darker.
            const double ex = std::min(x, W - 1 - x) / 40.0, ey = std::min(y, H - 1 - y) / 40.0;
            const double edge = std::max(0.0, 1.0 - std::min({ex, ey, 1.0}));
            b -= 22 * edge * edge;
            const double corner = std::max(0.0, 1.0 - std::hypot(x - 60, y - 90) / 150.0);
            b -= 18 * corner;
            // The weave: two faint families of diagonals, 8 pixels apart.
            const bool up = (x + y) % 8 == 0, down = (x - y + 8 * H) % 8 == 0;
            if (up || down) {
                b += 7;
                r += 2;
                g += 2;
            }
            // A ghost of the program's heart, low in the top-left block below the
            // author note and the date.
            static const char* const heart[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
            const int hx = x - 49, hy = y - 114;
            if (hx >= 0 && hy >= 0 && hx < 35 && hy < 35 && hx % 7 < 6 && hy % 7 < 6
                && heart[hy / 7][hx / 7] == '#') {
                r += 8;
                g += 8;
                b += 20;
            }
            line[x] = qRgb(std::clamp(int(std::lround(r)), 0, 255),
                           std::clamp(int(std::lround(g)), 0, 255),
                           std::clamp(int(std::lround(b)), 0, 255));
        }
    }
    return quantize(img, {Navy}, 256);
}

} // namespace art
