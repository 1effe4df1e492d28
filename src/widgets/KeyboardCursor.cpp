/*
 * Draws a frame around a cell and passes a window's key presses to callbacks. The two parts are
 * independent: the ring is a child widget moved from cell to cell, the key watch an event filter
 * that runs before the window's own handling.
 */
#include "widgets/KeyboardCursor.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace keyboardcursor {

namespace {

class KeyWatch : public QObject {
public:
    KeyWatch(QObject* parent, std::function<void(const QKeyEvent&)> pressed, std::function<void()> shiftReleased)
        : QObject(parent), pressed_(std::move(pressed)), shiftReleased_(std::move(shiftReleased))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            pressed_(*static_cast<QKeyEvent*>(event));
        else if (event->type() == QEvent::KeyRelease && shiftReleased_
                 && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            shiftReleased_();
        // False lets the event travel on, so watching takes no key from the window.
        return false;
    }

private:
    std::function<void(const QKeyEvent&)> pressed_;
    std::function<void()> shiftReleased_;
};

} // namespace

Ring::Ring(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cursorFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Ring::around(const QRect& cell)
{
    // Grows outward, leaving the cell uncovered: a 20 x 20 cell at (10, 10) gets a 24 x 24 ring at
    // (8, 8).
    setGeometry(cell.adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth));
    show();
    raise();
}

void Ring::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = RingWidth;
    const QRect r = rect();
    p.fillRect(QRect(0, 0, r.width(), w), RingColour);
    p.fillRect(QRect(0, r.height() - w, r.width(), w), RingColour);
    p.fillRect(QRect(0, w, w, r.height() - 2 * w), RingColour);
    p.fillRect(QRect(r.width() - w, w, w, r.height() - 2 * w), RingColour);
}

void watchKeys(QWidget* window, QObject* owner, std::function<void(const QKeyEvent&)> pressed,
               std::function<void()> shiftReleased)
{
    // The owner is the filter's parent, so deleting the owner also ends the watching.
    window->installEventFilter(new KeyWatch(owner, std::move(pressed), std::move(shiftReleased)));
}

} // namespace keyboardcursor
