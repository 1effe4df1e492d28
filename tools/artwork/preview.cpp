/*
 * Loads the finished pictures back from the source tree and lays them out for judging by eye:
 * contact sheets of the faces, logo frames, icons and skins, and two rough mock-ups of whole
 * windows. writePreviews drives it all, with load reading each file, sheet arranging lists of
 * pictures and mockWindow painting a window. Because it works from the files rather than the
 * drawing functions, it shows what was really written, and it has to run after the pictures are in
 * place.
 */
#include "artwork.h"

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QPainter>

namespace art {

namespace {
// A file that cannot be read gives a null image, which paints nothing.
QImage load(const QString& path)
{
    QImageReader r(path);
    return r.read().convertToFormat(QImage::Format_RGB32);
}

// Pictures in a grid, each enlarged by `scale` without smoothing.
QImage sheet(const QVector<QImage>& pictures, int columns, int scale, int gap = 6)
{
    // An empty list has no first picture to take the cell size from, so the result is a null
    // image.
    if (pictures.isEmpty())
        return {};
    // The first picture sets the cell size for the whole sheet and the others are stretched to it.
    // A face of 82 x 21 at scale 4 gets a cell of 328 x 84.
    const QSize s = pictures.first().size() * scale;
    // Rounds up so that a part-filled last row is kept: 31 faces in 4 columns give 34 / 4 = 8
    // rows.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage out(gap + columns * (s.width() + gap), gap + rows * (s.height() + gap), QImage::Format_RGB32);
    out.fill(QColor(96, 96, 96));
    QPainter p(&out);
    for (int i = 0; i < pictures.size(); ++i) {
        const int x = gap + (i % columns) * (s.width() + gap), y = gap + (i / columns) * (s.height() + gap);
        p.drawImage(QRect(QPoint(x, y), s), pictures[i]);
    }
    return out;
}

// The game or editor window as it will look, drawn roughly, to judge the background.
QImage mockWindow(const QString& root, bool editor)
{
    QImage out(553, 586, QImage::Format_RGB32);
    out.fill(Navy);
    QPainter p(&out);
    p.drawImage(0, 0, load(root + QStringLiteral("/data/Settings/back.bmp")));
    // The grid has a pitch of 12 pixels, with 10 clue cells and then 35 board cells each way, 45
    // in all.
    const int x0 = 6, y0 = editor ? 30 : 33;
    const QColor clue(192, 192, 255);
    for (int c = 0; c < 35; ++c)
        for (int k = 0; k < 10; ++k) {
            // Squares of 13 on a pitch of 12 overlap by a pixel, so no background shows between
            // them; the grid lines drawn later cover the seam.
            p.fillRect(x0 + 12 * (10 + c), y0 + 12 * k, 13, 13, clue);
            p.fillRect(x0 + 12 * k, y0 + 12 * (10 + c), 13, 13, clue);
        }
    if (!editor)
        for (int r = 0; r < 35; ++r)
            for (int c = 0; c < 35; ++c) {
                QColor cell = Qt::white;
                // Red fills all beyond the first 20 rows and 25 columns. Inside, the test below
                // holds just when r and c leave the same remainder by 5, so the navy cells form
                // diagonals: (0,0), (1,1), (0,5).
                if (r >= 20 || c >= 25)
                    cell = Qt::red;
                else if ((r * 7 + c * 3) % 5 == 0)
                    cell = QColor(Navy);
                p.fillRect(x0 + 12 * (10 + c), y0 + 12 * (10 + r), 13, 13, cell);
            }
    p.setPen(Qt::black);
    for (int j = 0; j <= 45; ++j) {
        const int w = (j >= 10 && j % 5 == 0) ? 3 : j == 0 ? 2 : 1;
        const int from = (j >= 1 && j <= 9) ? 10 : 0;
        p.fillRect(x0 + 12 * j, y0 + 12 * from, w, 12 * (45 - from), Qt::black);
        p.fillRect(x0 + 12 * from, y0 + 12 * j, 12 * (45 - from), j == 0 ? 3 : w, Qt::black);
    }
    const int faces[] = {105, 106, 107, 108, 109, 110};
    const int editorFaces[] = {104, 101, 111, 108, 109, 110};
    for (int i = 0; i < 6; ++i) {
        const int n = editor ? editorFaces[i] : faces[i];
        // The step of 81 is one less than a face's width of 82, so neighbours share a column of
        // pixels.
        p.drawImage(6 + 81 * i, 9, load(root + QStringLiteral("/resources/pictures/%1.bmp").arg(n)));
    }
    if (editor) {
        p.drawImage(6, 33, load(root + QStringLiteral("/resources/pictures/103.bmp")));
    } else {
        p.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRect(9, 36, 115, 46), Qt::TextWordWrap, QStringLiteral("A cat by the window, drawn by Anna"));
        p.drawText(QRect(6, 90, 118, 19), 0, QStringLiteral("03-14-2026"));
    }
    return out;
}
} // namespace

void writePreviews(const QString& root, const QString& outDir)
{
    // QImage::save does not create folders, so this comes before the first sheet.
    QDir().mkpath(outDir);
    const QString pics = root + QStringLiteral("/resources/pictures/");
    QVector<QImage> faces;
    for (int n = 101; n <= 131; ++n)
        faces.append(load(pics + QStringLiteral("%1.bmp").arg(n)));
    sheet(faces, 4, 4).save(outDir + QStringLiteral("/faces.png"));

    QVector<QImage> logo;
    for (int n = 200; n <= 241; ++n)
        logo.append(load(pics + QStringLiteral("%1.bmp").arg(n)));
    // The indices below count from 200.bmp: logo[33] and logo[36] fall within the highlight frames
    // 31 to 37, and logo[41] is the last frame.
    sheet(logo, 6, 1).save(outDir + QStringLiteral("/logo-all.png"));
    sheet({logo[0], logo[8], logo[16], logo[24], logo[30], logo[33], logo[36], logo[41]}, 2, 3)
        .save(outDir + QStringLiteral("/logo-big.png"));

    QVector<QImage> icons;
    for (int n = 0; n <= 110; ++n)
        icons.append(load(root + QStringLiteral("/data/icons/%1").arg(n)));
    sheet(icons, 16, 2, 4).save(outDir + QStringLiteral("/icons.png"));
    // Each size of the program icon, enlarged to 256 pixels so the layouts compare.
    QVector<QImage> program;
    for (int size : programIconSizes())
        program.append(load(root + QStringLiteral("/resources/icons/gridelle-%1.png").arg(size))
                           .scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    sheet(program, 4, 1).save(outDir + QStringLiteral("/program-icon.png"));

    // Classic is left out because it has no pictures of its own.
    for (const QString& skin : {QStringLiteral("Ocean"), QStringLiteral("Wood")}) {
        QVector<QImage> pictures;
        const QDir dir(root + QStringLiteral("/data/skins/") + skin);
        for (const QString& f : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
            pictures.append(load(dir.filePath(f)));
        sheet(pictures, 4, 4).save(outDir + QStringLiteral("/skin-") + skin + QStringLiteral(".png"));
    }
    mockWindow(root, false).save(outDir + QStringLiteral("/mock-game.png"));
    mockWindow(root, true).save(outDir + QStringLiteral("/mock-editor.png"));
}

} // namespace art
