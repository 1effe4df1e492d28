/*
 * Draws the button skins and lists which picture serves each of the 41 picture indices. drawSkins
 * sets up three skins; for two of them makeSkin walks the indices, finds the caption through the
 * built-in faces, picks a state and calls the painter it was given, ocean or wood. Both painters
 * use the same font fitting and caption drawing. The result keeps two lists apart: entries, one
 * per index in order, and pictures, one per distinct file. An entry of "none" leaves that index to
 * the built-in face.
 */
#include "artwork.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>

namespace art {

namespace {
// The same size as the built-in faces.
constexpr int W = 82, H = 21;

// The built-in picture that each of the 41 picture indices falls back to.
const int IndexBuiltin[41] = {105, 106, 107, 108, 110, 109, 103, 104, 101, 102, 108,
                              111, 110, 109, 112, 114, 109, 107, 111, 115, 116, 131,
                              117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127,
                              121, 122, 128, 129, 130, 119, 126, 121};

// Barred is used for index 10 alone, the "No Save" face, which is greyed.
enum class State { Normal, Pressed, Barred };

// Makes the stem of a file name: "New Game" becomes "newgame".
QString slug(const QString& caption)
{
    return caption.toLower().remove(' ');
}

// Fits a caption into the width, narrowing before shrinking.
QFont fitted(QFont font, const QString& caption, double room, int largest)
{
    // At each pixel size the stretch goes 100, 95, 90, 85, 80 before the next smaller size is
    // tried. If nothing fits, the font comes back at 8 pixels and 80 percent, and the text may
    // then be wider than the room.
    for (int px = largest; px >= 8; --px) {
        font.setPixelSize(px);
        for (int stretch = 100; stretch >= 80; stretch -= 5) {
            font.setStretch(stretch);
            if (QFontMetricsF(font).horizontalAdvance(caption) <= room)
                return font;
        }
    }
    return font;
}

// The shadow goes down first so that the ink covers it where they overlap. Its offset is added to
// the shifted position, so text and shadow move together when a button is pressed.
void caption(QPainter& p, const QString& text, const QFont& font, QColor ink, QColor shadow,
             QPoint shadowOffset, int shift)
{
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double x = std::round((W - fm.horizontalAdvance(text)) / 2.0) + shift;
    // Centres the capitals rather than the whole font box: with a cap height of 9 the baseline is
    // at (21 + 9) / 2 = 15.
    const double y = std::round((H + fm.capHeight()) / 2.0) + shift;
    p.setPen(shadow);
    p.drawText(QPointF(x + shadowOffset.x(), y + shadowOffset.y()), text);
    p.setPen(ink);
    p.drawText(QPointF(x, y), text);
}

QFont baseFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Light and glossy: a pale blue pill with a shine on its upper half.
QImage ocean(const QString& text, State state)
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Navy);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, W - 1.0, H - 1.0);
    // In each state the stops at 0.48 and 0.52 lie less than a pixel apart on a height of 21,
    // which makes the sharp break between the upper and lower half.
    QLinearGradient g(0, 0, 0, H);
    QColor border, ink, shadow;
    if (state == State::Normal) {
        g.setColorAt(0.0, QColor(0xf4, 0xfb, 0xff));
        g.setColorAt(0.48, QColor(0xc4, 0xe7, 0xfb));
        g.setColorAt(0.52, QColor(0x8c, 0xcd, 0xf3));
        g.setColorAt(1.0, QColor(0xc6, 0xee, 0xff));
        border = QColor(0x2b, 0x6e, 0xa8);
        ink = QColor(0x0b, 0x30, 0x5c);
        shadow = QColor(255, 255, 255, 200);
    } else if (state == State::Pressed) {
        g.setColorAt(0.0, QColor(0x7c, 0xbd, 0xe8));
        g.setColorAt(0.48, QColor(0x3e, 0x97, 0xd6));
        g.setColorAt(0.52, QColor(0x22, 0x78, 0xc0));
        g.setColorAt(1.0, QColor(0x4f, 0xa8, 0xe2));
        border = QColor(0x12, 0x3f, 0x6c);
        ink = Qt::white;
        shadow = QColor(0x08, 0x2a, 0x50);
    } else {
        g.setColorAt(0.0, QColor(0xea, 0xee, 0xf1));
        g.setColorAt(0.48, QColor(0xcf, 0xd6, 0xdb));
        g.setColorAt(0.52, QColor(0xb7, 0xc0, 0xc7));
        g.setColorAt(1.0, QColor(0xcd, 0xd4, 0xd9));
        border = QColor(0x6d, 0x7a, 0x85);
        ink = QColor(0x7b, 0x86, 0x90);
        shadow = QColor(255, 255, 255, 160);
    }
    p.setPen(QPen(border, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, 9.5, 9.5);
    // A barred button gets no gloss and so looks flat; a pressed one gets a weaker one.
    if (state != State::Barred) {
        // The gloss: a soft white lens on the upper half.
        QLinearGradient shine(0, 1, 0, H / 2.0);
        shine.setColorAt(0.0, QColor(255, 255, 255, state == State::Normal ? 190 : 110));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(4, 1.5, W - 8, H / 2.0 - 1), 5, 5);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = fitted(baseFont(), text, W - 14, 12);
    caption(p, text, font, ink, shadow, QPoint(0, 1), state == State::Pressed ? 1 : 0);
    return img;
}

// Wood: an oak plank with its grain; a press stains it green.
QImage wood(const QString& text, State state)
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Navy);
    // The grain is the same on every plank, as if cut from one board.
    QImage plank(W, H, QImage::Format_RGB32);
    // The generator is made anew with a fixed seed on each call, so the grain depends neither on
    // the order of drawing nor on the run.
    QRandomGenerator rng(7);
    double phase[4];
    // 6.283 is close to a full turn in radians, so each wave can start anywhere in its cycle.
    for (double& ph : phase)
        ph = rng.generateDouble() * 6.283;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The row number, bent by up to 2.4 pixels by two sines along x, feeds the ring
            // pattern, so the grain runs lengthwise and wavers.
            const double wave = y + 1.6 * std::sin(x / 9.0 + phase[0]) + 0.8 * std::sin(x / 3.7 + phase[1]);
            const double ring = 0.5 + 0.5 * std::sin(wave * 1.35 + 0.6 * std::sin(x / 13.0 + phase[2]));
            const double fleck = 0.5 + 0.5 * std::sin(x * 0.9 + y * 2.3 + phase[3]);
            // Brightness falls towards the bottom. It stays between about 0.66 and 0.99, which
            // keeps the scaled channels below within the 0 to 1 that fromRgbF accepts.
            const double t = 0.78 + 0.16 * ring + 0.05 * fleck - 0.12 * (double(y) / H);
            QColor c;
            if (state == State::Normal)
                c = QColor::fromRgbF(0.80 * t, 0.55 * t, 0.30 * t);
            else if (state == State::Pressed)
                c = QColor::fromRgbF(0.30 * t, 0.58 * t, 0.24 * t);
            else
                c = QColor::fromRgbF(0.55 * t, 0.50 * t, 0.45 * t);
            plank.setPixel(x, y, c.rgb());
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, W - 1.0, H - 1.0), 3.5, 3.5);
    // The clip leaves the navy ground showing at the rounded corners. It is lifted after the plank
    // is drawn, or it would cut off the outer half of the outline stroked along this same path.
    p.setClipPath(shape);
    p.drawImage(0, 0, plank);
    p.setClipping(false);
    // Bevel: light on the top and left, dark on the bottom and right; sunk when pressed.
    const bool sunk = state == State::Pressed;
    // The names describe the raised button. When sunk, light holds a dark green for the top and
    // left, and dark holds a pale one for the bottom and right.
    const QColor light = sunk ? QColor(20, 40, 10, 170) : QColor(255, 230, 180, 150);
    const QColor dark = sunk ? QColor(200, 255, 170, 110) : QColor(40, 18, 4, 200);
    p.setPen(QPen(light, 1));
    p.drawLine(QPointF(3, 1.5), QPointF(W - 4, 1.5));
    p.drawLine(QPointF(1.5, 3), QPointF(1.5, H - 4));
    p.setPen(QPen(dark, 1));
    p.drawLine(QPointF(3, H - 1.5), QPointF(W - 4, H - 1.5));
    p.drawLine(QPointF(W - 1.5, 3), QPointF(W - 1.5, H - 4));
    // The outline follows the bevel so that it covers the ends of the bevel lines.
    p.setPen(QPen(QColor(40, 20, 6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // Two nail heads.
    p.setPen(Qt::NoPen);
    p.setBrush(sunk ? QColor(30, 60, 20) : QColor(70, 40, 15));
    p.drawEllipse(QPointF(5, H / 2.0), 1.3, 1.3);
    p.drawEllipse(QPointF(W - 5, H / 2.0), 1.3, 1.3);
    p.setRenderHint(QPainter::Antialiasing, false);
    QColor ink, shadow;
    if (state == State::Normal) {
        ink = QColor(0xff, 0xf0, 0xc8);
        shadow = QColor(0x3a, 0x1c, 0x06);
    } else if (state == State::Pressed) {
        ink = QColor(0xea, 0xff, 0xd8);
        shadow = QColor(0x10, 0x30, 0x08);
    } else {
        ink = QColor(0xb8, 0xb0, 0xa6);
        shadow = QColor(0x4a, 0x42, 0x3a);
    }
    QFont font = baseFont();
    font.setFamily(QStringLiteral("DejaVu Serif"));
    // The room of 62 pixels, centred, spans 10 to 72. The nails end at 6.3 and begin again at
    // 75.7, so even the pressed shift and the shadow, a pixel each, stay off them.
    font = fitted(font, text, W - 20, 12); // clear of the nails
    caption(p, text, font, ink, shadow, QPoint(1, 1), sunk ? 1 : 0);
    return img;
}

// The skin's entries must stay in index order with none skipped, since the position is all that
// ties an entry to its index; an index left to the built-in face therefore still adds "none".
SkinFile makeSkin(const QString& name, const std::function<QImage(const QString&, State)>& draw,
                  const QVector<int>& leftToBuiltin)
{
    SkinFile skin;
    skin.name = name;
    QStringList written;
    // Indices count from 1, while IndexBuiltin counts from 0.
    for (int index = 1; index <= 41; ++index) {
        if (leftToBuiltin.contains(index)) {
            skin.entries.append(QStringLiteral("none"));
            continue;
        }
        const QString text = builtinCaption(IndexBuiltin[index - 1]);
        // From index 22 on, IndexBuiltin holds pressed faces only, so the index alone decides the
        // state.
        const State state = index == 10 ? State::Barred : index >= 22 ? State::Pressed : State::Normal;
        QString file = slug(text);
        // Keeps the two looks of one caption apart: index 4 gives options.bmp and index 33 gives
        // options_down.bmp.
        if (state == State::Pressed)
            file += QStringLiteral("_down");
        file += QStringLiteral(".bmp");
        // Entries use backslashes, as in skins\Ocean\newgame.bmp.
        skin.entries.append(QStringLiteral("skins\\") + name + '\\' + file);
        // Several indices can share a picture. Indices 4 and 11 both lead to "Options", so the
        // second adds an entry but draws nothing.
        if (!written.contains(file)) {
            written.append(file);
            skin.pictures.append({file, draw(text, state)});
        }
    }
    return skin;
}
} // namespace

QVector<SkinFile> drawSkins()
{
    QVector<SkinFile> skins;
    // The built-in look, so that a player can go back to it.
    SkinFile classic;
    classic.name = QStringLiteral("Classic");
    for (int i = 0; i < 41; ++i)
        classic.entries.append(QStringLiteral("none"));
    skins.append(classic);
    skins.append(makeSkin(QStringLiteral("Ocean"), ocean, {}));
    // Wood leaves the editor's Quit and the options window's Skins button to
    // the built-in faces, which shows how a skin falls back.
    skins.append(makeSkin(QStringLiteral("Wood"), wood, {13, 28, 15, 36}));
    return skins;
}

} // namespace art
