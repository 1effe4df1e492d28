#pragma once
// A control array of text cells painted by one widget (the board cells and
// the clue cells): each cell has a text, back and fore colour, enabled and
// opaque or transparent. Presses between cells reach the window below. For a
// screen reader it is a table: a cell on the board (once the grid is set) is
// named by its row, column and the state its owner gives it, any other cell
// by its text.
#include "widgets/Accessible.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

namespace ui {

class CellArray : public QWidget {
    Q_OBJECT
public:
    explicit CellArray(QWidget* parent);

    // Cell rectangles in this widget's coordinates, indexed from 0.
    void setCells(const QVector<QRect>& rects, const QColor& back, const QColor& fore);
    int count() const { return int(cells_.size()); }

    const QString& text(int i) const { return cells_[i].text; }
    void setText(int i, const QString& text);
    QColor back(int i) const { return cells_[i].back; }
    void setBack(int i, const QColor& colour);
    QColor fore(int i) const { return cells_[i].fore; }
    void setFore(int i, const QColor& colour);
    bool isCellEnabled(int i) const { return cells_[i].enabled; }
    void setCellEnabled(int i, bool enabled);
    bool isTransparent(int i) const { return cells_[i].transparent; }
    void setTransparent(int i, bool transparent);
    // What a screen reader is told of a board cell's state; nothing is drawn.
    SpokenState spokenState(int i) const { return cells_[i].spoken; }
    void setSpokenState(int i, SpokenState state) { cells_[i].spoken = state; }
    void setCellFont(const QFont& font);
    void setCellAlignment(Qt::Alignment alignment);
    QRect cellRect(int i) const { return cells_[i].rect; }

    // Black grid lines of 45 by 45 squares of 12 pixels over the cells (each
    // cell overlaps the line beside it), with the square (0, 0) at origin:
    // thick at the board's frame and every fifth board line.
    void setGrid(QPoint origin);

    // Clear columns kept at each side of a cell's text.
    static constexpr int TextMargin = 2;

    // The cell under a point, or -1.
    int cellAt(QPoint p) const;

    // What a screen reader calls the cell: "row 3, column 7, filled" on the
    // board, its text elsewhere.
    QString spokenName(int i) const;

signals:
    void cellClicked(int index);
    void cellDoubleClicked(int index);
    // The primary button went down on an enabled cell (also the second press
    // of a double click), the pointer moved while it was held there (the cell
    // under it, or -1, and the point), and it came up again after whatever
    // click it made. Nothing else depends on them.
    void cellPressed(int index);
    void pressMoved(int index, QPoint position);
    void pressReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Cell {
        QRect rect;
        QString text;
        QColor back;
        QColor fore;
        bool enabled = true;
        bool transparent = false;
        SpokenState spoken = SpokenState::Untold;
    };
    void paintGrid(QPainter& painter, const QRect& area) const;
    void drawCellText(QPainter& painter, const Cell& c) const;
    void releaseCell(QMouseEvent* event); // the click a release makes, if any

    QVector<Cell> cells_;
    QFont font_;
    mutable QHash<QString, QStaticText> texts_; // laid out once per font
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool grid_ = false;
    QPoint origin_;
    int pressed_ = -1;
    bool afterDouble_ = false;
    bool pressTaken_ = false; // false: the last press went to the window below
    bool primaryHeld_ = false; // the primary button is down after a press on a cell
};

} // namespace ui
