#include "artwork.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace art {

const QVector<Face>& builtinFaces()
{
    static const QVector<Face> faces = {
        {101, "Save", false},     {102, "No Save", false},  {103, "New", false},
        {104, "Open", false},     {105, "New Game", false}, {106, "Game No", false},
        {107, "Editor", false},   {108, "Options", false},  {109, "Help", false},
        {110, "Quit", false},     {111, "Game", false},     {112, "Skins", false},
        {113, "Error", false},    {114, "Apply", false},    {115, "Languages", false},
        {116, "General", false},  {117, "Open", true},      {118, "Save", true},
        {119, "Game", true},      {120, "Options", true},   {121, "Help", true},
        {122, "Quit", true},      {123, "New", true},       {124, "New Game", true},
        {125, "Game No", true},   {126, "Editor", true},    {127, "Options", true},
        {128, "Skins", true},     {129, "Languages", true}, {130, "General", true},
        {131, "Apply", true},     {132, "Extras", false},   {133, "Extras", true},
    };
    return faces;
}

QString builtinCaption(int number)
{
    for (const Face& f : builtinFaces())
        if (f.number == number)
            return QString::fromLatin1(f.caption);
    return {};
}

namespace {
constexpr int W = 82, H = 21;

// "Error": red block letters, two pixels a cell, no ellipse.
QImage drawError()
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Navy);
    int columns = 0;
    const QVector<QPoint> cells = blockWord(QStringLiteral("Error"), &columns, false);
    // Blocks three pixels wide and two high: the word fills the face's width.
    const int cw = 3, ch = 2;
    const int x0 = (W - columns * cw) / 2, y0 = (H - 9 * ch) / 2;
    QPainter p(&img);
    for (const QPoint& c : cells) {
        // A dark drop shadow keeps the letters apart from the ground.
        p.fillRect(x0 + c.x() * cw + 1, y0 + c.y() * ch + 1, cw, ch, QColor(0, 0, 48));
    }
    for (const QPoint& c : cells)
        p.fillRect(x0 + c.x() * cw, y0 + c.y() * ch, cw, ch, QColor(255, 0, 0));
    p.end();
    return toPalette(img, {Navy, 0xffff0000, 0xff000030, 0xff000000, 0xff800000, 0xffffffff,
                           0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff,
                           0xff808080, 0xffc0c0c0, 0xff008000, 0xff808000, 0xff008080});
}
} // namespace

QImage drawFace(const Face& face)
{
    if (face.number == 113)
        return drawError();
    // 123 is a pressed face that is drawn dark, like a normal one.
    const bool bright = face.pressed && face.number != 123;
    const QColor body = bright ? QColor(255, 0, 0) : QColor(128, 0, 0);
    const QColor rimLight = bright ? QColor(255, 120, 110) : QColor(176, 40, 40);
    const QColor rimDark = bright ? QColor(150, 0, 0) : QColor(64, 0, 16);

    QImage img(W * 4, H * 4, QImage::Format_RGB32); // drawn large, scaled down smooth
    img.fill(Navy);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(4, 4);
        const QRectF oval(0.5, 0.5, W - 1.0, H - 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(rimDark);
        p.drawEllipse(oval);
        p.setBrush(rimLight);
        p.drawEllipse(oval.adjusted(0, 0, 0, -1.2));
        p.setBrush(body);
        p.drawEllipse(oval.adjusted(1.0, 1.0, -1.0, -1.2));
    }
    QImage small = img.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The caption is drawn at its real size, so the font's hinting keeps it crisp.
    QPainter p(&small);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString caption = QString::fromLatin1(face.caption);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setItalic(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The widest size up to 12 px that fits inside the ellipse; long captions are
    // narrowed before they are made smaller.
    const double room = W - 16; // with a margin for the pressed shift
    for (int px = 12; px >= 8; --px) {
        font.setPixelSize(px);
        bool fits = false;
        for (int stretch = 100; stretch >= 80; stretch -= 5) {
            font.setStretch(stretch);
            if (QFontMetricsF(font).horizontalAdvance(caption) <= room) {
                fits = true;
                break;
            }
        }
        if (fits)
            break;
    }
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double tw = fm.horizontalAdvance(caption);
    const int shift = face.pressed ? 1 : 0; // the caption sinks a little when pressed
    // A caption that fills the ellipse only sinks down, so it keeps clear of the rim.
    const double x = std::round((W - tw) / 2.0) + (tw <= room - 4 ? shift : 0);
    const double y = std::round((H + fm.capHeight()) / 2.0) + shift;
    p.setPen(bright ? QColor(110, 0, 0) : QColor(40, 0, 8));
    p.drawText(QPointF(x + 1, y + 1), caption);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, y), caption);
    p.end();
    return quantize(small, {Navy, body.rgb(), 0xffffffff}, 16);
}

} // namespace art
