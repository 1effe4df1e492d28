#pragma once
// One palette and one geometry for the windows: the colours that more than
// one window paints, the typeface and the small labels' font, and the pixel
// rectangle of a square of the grid.
#include "core/crossword/grid.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

namespace ui {

inline const QColor Navy(0, 0, 128); // the windows' ground and a filled cell
inline const QColor White(255, 255, 255);
inline const QColor Red(255, 0, 0);
inline const QColor ClueBack(192, 192, 255); // a clue cell that tells nothing more

// The windows' typeface, at the platform's default size: MS Sans Serif where
// it is installed, DejaVu Sans otherwise.
inline QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    return font;
}

// The windows' small labels: the typeface at 8.25 points.
inline QFont labelFont()
{
    QFont f = windowFont();
    f.setPointSizeF(8.25);
    return f;
}

// The pixels of square s of a grid whose square (0, 0) is at origin: a cell
// is one pixel wider than the pitch, so neighbours share their edge.
inline QRect squareRect(QPoint origin, grid::SquarePos s)
{
    return QRect(origin.x() + grid::Square * s.j, origin.y() + grid::Square * s.i, grid::CellSize, grid::CellSize);
}

} // namespace ui
