#pragma once
// The colours the windows paint, as a user sees them.
#include <QColor>
#include <QImage>
#include <ostream>

namespace colours {
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);        // the board's grid lines
inline const QColor Navy(0, 0, 128);       // every window's ground, filled cells
inline const QColor Red(255, 0, 0);        // marked and blocked cells, rules, prompts
inline const QColor Purple(128, 0, 128);   // prompt text
inline const QColor ClueBack(192, 192, 255);
inline const QColor Green(0, 255, 0);      // a full line in the editor
inline const QColor LightRed(255, 128, 128); // a line too long

// Pixels of a picture that read as bright red (the pressed faces' glow).
inline int brightRedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            count += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    return count;
}
} // namespace colours

// A failed comparison prints "#ff0000", not the colour's bytes.
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << c.name().toStdString();
}
