#pragma once
// Shared pieces of the artwork tool.
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

namespace art {

inline constexpr QRgb Navy = 0xff000080;

// Built-in button faces and the skins share the captions of the faces.
struct Face {
    int number;        // built-in picture 101..131
    const char* caption;
    bool pressed;
};
const QVector<Face>& builtinFaces();
QString builtinCaption(int number);

// Quantises a true-colour picture to at most `colours` colours (nearest
// colour, no dithering, so edges stay crisp). `pinned` colours are kept
// exactly. The result is Indexed8 with exactly `colours` table entries.
QImage quantize(const QImage& image, const QVector<QRgb>& pinned, int colours);
// Maps every pixel to the nearest colour of a fixed table.
QImage toPalette(const QImage& image, const QVector<QRgb>& table);

// Block lettering: each glyph is a grid of cells; '#' is a filled cell.
struct BlockGlyph {
    QVector<QString> rows; // baseline under the last
    int width() const { return rows.isEmpty() ? 0 : int(rows.first().size()); }
};
BlockGlyph blockGlyph(QChar c, bool bold);
// The filled cells of a word (column, row), one blank column between letters.
QVector<QPoint> blockWord(const QString& word, int* columns, bool bold);

QImage drawFace(const Face& face);
QImage drawLogoFrame(int frame); // 0..41
QImage drawIconFrame(int frame); // 0..110, the icon loop
// The program icon at each size desktops ask for (16 to 256 pixels).
QVector<int> programIconSizes();
QImage drawProgramIcon(int size);
QImage drawBackground();

struct SkinStyle;
struct SkinFile {
    QString name;      // "Ocean"
    QVector<QString> entries; // 41 entries as written in the .inf
    QVector<QPair<QString, QImage>> pictures; // file name in the skin folder, picture
};
QVector<SkinFile> drawSkins();

bool save(const QImage& image, const QString& path, const char* format = nullptr);
bool writeBytes(const QString& path, const QByteArray& bytes);

// Texts: the language files and the small data files.
bool writeTexts(const QString& root);

// Enlarged contact sheets of everything written, for looking at.
void writePreviews(const QString& root, const QString& outDir);

} // namespace art
