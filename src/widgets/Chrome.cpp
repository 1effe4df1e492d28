/*
 * Paints borderless windows, moves them when their background is dragged, and offers small helpers
 * for icons, captions and prompts. A press stores the grabbed point in the DragState handed in,
 * moves shift the window by the distance from that point, and a release ends the drag. The widget
 * keeps only a pointer to that state, so the state must outlive it; with a null pointer the mouse
 * events go to QWidget. The icon helpers hold no state: the caller passes the timer, window and
 * frame counter.
 */
#include "widgets/Chrome.h"

#include "core/settings/WindowFiles.h"
#include "widgets/Faces.h"

#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace ui {

ChromeWidget::ChromeWidget(DragState* drag, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), drag_(drag)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

void ChromeWidget::setBackgroundPicture(const QPixmap& picture)
{
    background_ = picture;
    update();
}

void ChromeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Navy);
    if (!background_.isNull())
        painter.drawPixmap(0, 0, background_);
}

void ChromeWidget::mousePressEvent(QMouseEvent* event)
{
    if (!drag_)
        return QWidget::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    drag_->active = true;
    drag_->grabX = qint16(p.x());
    drag_->grabY = qint16(p.y());
}

void ChromeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag_ || !drag_->active)
        return QWidget::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    // The pointer position is relative to the window, so only its distance from the grabbed point
    // is added: window at x 100, grabbed at 30, pointer now at 45, new x 115.
    move(x() + p.x() - drag_->grabX, y() + p.y() - drag_->grabY);
}

void ChromeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!drag_)
        return QWidget::mouseReleaseEvent(event);
    drag_->active = false;
}

void ChromeWidget::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress) {
        // A key may close the window (and end this widget) before it returns.
        const QPointer<ChromeWidget> alive(this);
        // A copy is run, since ending the widget during the call would destroy the member while it
        // executes.
        const auto pressed = onKeyPress;
        pressed(*event);
        if (!alive)
            return;
    }
    QWidget::keyPressEvent(event);
}

void ChromeWidget::keyReleaseEvent(QKeyEvent* event)
{
    // A held key can send repeated releases; only the final one reaches the handler.
    if (event->isAutoRepeat())
        return;
    if (onKeyRelease)
        onKeyRelease(event->key());
}

ChromeWidget* makeFramelessWindow(DragState* drag, int x, int y, int width, int height)
{
    auto* w = new ChromeWidget(drag, nullptr, Qt::Window | Qt::FramelessWindowHint);
    w->setFixedSize(width, height);
    w->move(x, y);
    w->setWindowIcon(programIcon());
    return w;
}

void showIconFrame(QWidget* window, int& iconFrame, const QIcon& frame)
{
    if (!frame.isNull())
        window->setWindowIcon(frame);
    iconFrame = iconFrame + 1 >= windowfiles::IconFrameCount ? 0 : iconFrame + 1;
    QString caption = window->windowTitle() + ' ';
    // A caption of 500 characters stays; at 501 it is cut to 100 and grows again from there.
    if (caption.size() > 500)
        caption.truncate(100);
    window->setWindowTitle(caption);
}

void applyIconOption(QTimer* timer, QWidget* window, int animatedIconOption)
{
    if (animatedIconOption == 1) {
        timer->start();
    } else if (animatedIconOption == 0) {
        timer->stop();
        window->setWindowIcon(programIcon());
    }
}

QLabel* makeSelectPrompt(QWidget* parent, const QRect& geometry, Qt::Alignment alignment)
{
    auto* prompt = new QLabel(parent);
    prompt->setGeometry(geometry);
    prompt->setAlignment(alignment);
    prompt->setWordWrap(true);
    QFont font = windowFont();
    font.setPointSize(18);
    prompt->setFont(font);
    QPalette colours = prompt->palette();
    colours.setColor(QPalette::Window, Red);
    colours.setColor(QPalette::WindowText, QColor(128, 0, 128));
    prompt->setPalette(colours);
    prompt->setAutoFillBackground(true);
    return prompt;
}

} // namespace ui
