/*
 * Turns pictures into 8-bit indexed ones. toPalette maps each pixel to the nearest entry of a
 * given table; quantize first works out a table from the picture's own colours, then passes it to
 * toPalette. The table starts with pinned colours, gains the most distinct ones, is refined by
 * repeated averaging and is padded to the wanted length. Both share one measure of colour
 * distance.
 */
#include "artwork.h"

#include <QHash>
#include <limits>
#include <map>

namespace art {

namespace {
int distance(QRgb a, QRgb b)
{
    // Green weighs most, blue least, roughly as the eye sees them.
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    // The square root is not needed, as distances are only compared. The largest, black to white,
    // is 9 * 255 * 255 = 585225, well within an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// On a tie the lower index wins, so pinned colours, which come first, go before the others.
int nearest(QRgb c, const QVector<QRgb>& table)
{
    int best = 0, bestD = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int d = distance(c, table[i]);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}
} // namespace

QImage toPalette(const QImage& image, const QVector<QRgb>& table)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    // Remembers the index found for each colour, so the table is searched once per distinct colour
    // and not once per pixel.
    QHash<QRgb, int> memo;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            auto it = memo.find(in[x]);
            if (it == memo.end())
                it = memo.insert(in[x], nearest(in[x], table));
            // Indices are stored in a byte, so the table must not exceed 256 entries.
            line[x] = uchar(*it);
        }
    }
    return out;
}

QImage quantize(const QImage& image, const QVector<QRgb>& pinned, int colours)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    // An ordered map: the same picture gives the same palette on every run.
    std::map<QRgb, int> counts;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            ++counts[in[x] | 0xff000000];
    }
    QVector<QRgb> centres = pinned;
    // The rest start at the colours farthest from those chosen so far,
    // weighted by how often they occur: small features keep their colour.
    while (centres.size() < colours && centres.size() < qsizetype(counts.size())) {
        QRgb pick = 0;
        double best = -1;
        for (const auto& [colour, count] : counts) {
            int d = std::numeric_limits<int>::max();
            for (QRgb c : centres)
                d = std::min(d, distance(colour, c));
            // A colour seen once at distance 20000 scores 23000 and beats one seen 100 times at
            // distance 1000, which scores 16000.
            const double score = double(d) * (1.0 + 0.15 * count);
            // A distance of 0 means the colour is already chosen. When none is left, best stays -1
            // and the loop ends.
            if (d > 0 && score > best) {
                best = score;
                pick = colour;
            }
        }
        if (best < 0)
            break;
        centres.append(pick);
    }
    for (int round = 0; round < 24; ++round) {
        QVector<double> r(centres.size()), g(centres.size()), b(centres.size()), n(centres.size());
        for (const auto& [colour, count] : counts) {
            const int i = nearest(colour, centres);
            r[i] += qRed(colour) * double(count);
            g[i] += qGreen(colour) * double(count);
            b[i] += qBlue(colour) * double(count);
            n[i] += count;
        }
        // Starts past the pinned colours, which attract pixels but must not move. A centre that
        // drew no pixels stays put, which also avoids dividing by zero.
        for (int i = int(pinned.size()); i < centres.size(); ++i)
            if (n[i] > 0)
                centres[i] = qRgb(int(r[i] / n[i] + 0.5), int(g[i] / n[i] + 0.5), int(b[i] / n[i] + 0.5));
    }
    // Pads with black, so a picture with few colours still gets a table of the requested length.
    while (centres.size() < colours)
        centres.append(0xff000000);
    return toPalette(src, centres);
}

} // namespace art
