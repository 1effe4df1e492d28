/*
 * Shows one picture at a time as a button and turns mouse input into a clicked signal. Setting the
 * faces only stores them; a picture is fetched through the loader when the normal face is shown or
 * a mouse button goes down or up. A press and its release are tied together by one flag, and
 * assistive tools can raise the same signal without the mouse.
 */
#include "widgets/PictureButton.h"

#include "widgets/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

class ButtonInterface : public QAccessibleWidget {
public:
    explicit ButtonInterface(PictureButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            emit static_cast<PictureButton*>(widget())->clicked();
    }
};

QAccessibleInterface* makeInterface(QObject* object)
{
    return new ButtonInterface(static_cast<PictureButton*>(object));
}

} // namespace

PictureButton::PictureButton(QWidget* parent, int x, int y, int width, int height)
    : QWidget(parent)
{
    setGeometry(x, y, width, height);
    setFocusPolicy(Qt::NoFocus);
    registerAccessible(staticMetaObject.className(), makeInterface);
}

void PictureButton::setFaces(FacePair normal, FacePair pressed, FaceLoader loader)
{
    normal_ = normal;
    pressed_ = pressed;
    loader_ = loader;
}

void PictureButton::showNormalFace()
{
    // Without a loader this sets a null picture, and painting then draws nothing.
    setFace(load(normal_));
}

void PictureButton::setCommandText(const QString& text, bool asToolTip)
{
    setAccessibleName(text);
    setToolTip(asToolTip ? text : QString());
}

void PictureButton::setFace(const QPixmap& face)
{
    face_ = face;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    if (face_.isNull())
        return;
    QPainter painter(this);
    // A skin picture of another size is fitted to the button.
    painter.drawPixmap(rect(), face_);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Another button also shows the pressed face but clears the flag, so pressing the right button
    // while the left is held cancels the click.
    primaryDown_ = event->button() == Qt::LeftButton;
    setFace(load(pressed_));
    event->accept();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click shows the pressed face, but a double
    // click delivers only one click: its first.
    mousePressEvent(event);
    primaryDown_ = false;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided before the flag is cleared below; a release outside the button restores the normal
    // face without a click.
    const bool click = primaryDown_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        primaryDown_ = false;
    setFace(load(normal_));
    event->accept();
    if (click)
        emit clicked(); // last: the command may close this window
}

} // namespace ui
