#pragma once
// The editor's extras, each off until the player turns it on: drawing the
// picture on the board with the clues following it, a line that says what
// the clues allow, and loading a puzzle file's clues (F8). The handlers are
// EditorWindow's (EditorExtras.cpp); here are the parts of their own.
#include "core/crossword/solver.h"
#include "core/crossword/verdict.h"
#include "widgets/CellArray.h"

#include <QRect>
#include <QString>
#include <functional>

namespace editorextras {

// The editor's free top-left rectangle, inside the grid lines: right of the
// frame line (x 6..7), left of the board's thick line (x 125..127), below the
// New button (y 33..53) and above the first row clues' line (y 149..151).
constexpr QRect FreeArea(8, 55, 117, 94);
// The verdict line, from the area's top: a short text stays clear of the
// background picture's logo lower down, a long one wraps over it.
constexpr QRect VerdictPlace(10, 58, 113, 88);

// The board squares of the window and their place in it: the thick lines
// around them belong to the board widget too.
constexpr QRect BoardArea(125, 149, 423, 423);

// Read at most this much of a puzzle file: a picked film or disk image must
// not stall the editor.
constexpr qint64 LargestPuzzleFile = 4 * 1024 * 1024;

// Whether imported clues fit the editor: at most 35 by 35 and ten blocks a
// line. The reason names the first line at fault as the file counts it.
bool fitsBoard(const solver::Clues& clues, const verdict::Naming& naming, QString* reason);

// The 1225 board cells the author draws on: empty white, filled navy. A left
// press on a cell, the moves while it is held (as board squares, which may
// lie off the board) and its release go to the handlers; every other press on
// a cell is taken and does nothing, so it never drags the window.
class DrawingBoard : public ui::CellArray {
public:
    // gridOrigin: the window's square (0, 0) in window pixels.
    DrawingBoard(QWidget* parent, QPoint gridOrigin);

    void showCell(int cell, bool filled);
    bool showsFilled(int cell) const;
    // The board square (column, row) under a point of this widget.
    QPoint squareAt(QPoint p) const;

    std::function<void(int cell)> onPress;
    std::function<void(int column, int row)> onMove;
    std::function<void()> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void press(QMouseEvent* event);
    QPoint origin_; // square (0, 0) in this widget's pixels
    bool stroke_ = false;
};

} // namespace editorextras
