#pragma once
// What the borderless windows share: the navy ground with the background
// picture, dragging by the background, keys on release, the animated icon.
// The pictures are handed in: this layer reads no data file.
#include "widgets/Palette.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace ui {

// A drag by the background: while active, the point the press grabbed (in
// the window's own coordinates) stays under the pointer.
struct DragState {
    bool active = false;
    qint16 grabX = 0;
    qint16 grabY = 0;
};

class ChromeWidget : public QWidget {
    Q_OBJECT
public:
    // drag: the window's drag variables, or nullptr for a window that is not
    // dragged by its background.
    ChromeWidget(DragState* drag, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Draws the picture at its own size from the top left, under everything;
    // a null picture leaves the plain colour.
    void setBackgroundPicture(const QPixmap& picture);
    bool hasBackgroundPicture() const { return !background_.isNull(); }

    // Called with the key code when a key is released.
    std::function<void(int key)> onKeyRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    DragState* drag_;
    QPixmap background_;
};

// A frameless top-level window of a fixed client size at a screen position.
ChromeWidget* makeFramelessWindow(DragState* drag, int x, int y, int width, int height);

// One tick of the animated icon: the frame becomes the window's icon (a null
// frame keeps the icon it has), iconFrame runs 0..110, and the caption grows
// by a blank, cut to 100 characters past 500.
void showIconFrame(QWidget* window, int& iconFrame, const QIcon& frame);

// The loading's decision on the icon timer from the option "aicon": 1 starts
// it, 0 or absent stops it (and shows the program's icon), any other value
// leaves it as it is.
void applyIconOption(QTimer* timer, QWidget* window, int animatedIconOption);

// The help and options windows' prompt to pick a page: 18-point purple on
// red, wrapped, over the page area it stands for.
QLabel* makeSelectPrompt(QWidget* parent, const QRect& geometry, Qt::Alignment alignment);

} // namespace ui
