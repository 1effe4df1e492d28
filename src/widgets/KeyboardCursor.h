#pragma once
// What keyboard play shows: a ring in a colour of its own around the
// cursor's cell (the cell itself left as drawn), and the key presses of a
// window handed on.
#include <QColor>
#include <QRect>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace keyboardcursor {

inline const QColor RingColour{0, 176, 0};
constexpr int RingWidth = 2;

// Hidden until placed; presses go through it to what lies below.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* parent);
    // Around this cell (in the parent's pixels), shown and on top.
    void around(const QRect& cell);

protected:
    void paintEvent(QPaintEvent*) override;
};

// Every key press (and Shift let go) on `window` reaches the handlers while
// `owner` lives; the window's own handling sees them too.
void watchKeys(QWidget* window, QObject* owner, std::function<void(const QKeyEvent&)> pressed,
               std::function<void()> shiftReleased = {});

} // namespace keyboardcursor
