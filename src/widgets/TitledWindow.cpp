#include "widgets/TitledWindow.h"

#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "widgets/Windows.h"

#include <QEvent>
#include <QPalette>

namespace ui {

namespace {
class CloseBoxHook : public QObject {
public:
    CloseBoxHook(Window* owner, QWidget* root) : QObject(root), owner_(owner), root_(root) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a close that the window accepts ends its loading; the event
        // goes on to Qt, which hides the window and ends the program when it
        // was the last one.
        if (watched == root_ && event->type() == QEvent::Close && owner_->widget() == root_)
            closing_ = true;
        if (watched == root_ && event->type() == QEvent::Hide && closing_) {
            closing_ = false;
            if (owner_->widget() == root_)
                owner_->close();
        }
        return false;
    }

private:
    Window* owner_;
    QWidget* root_;
    bool closing_ = false;
};
} // namespace

QWidget* makeTitledWindow(Window* owner, int width, int height)
{
    auto* w = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    w->setFixedSize(width, height);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, Navy);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
    w->setWindowIcon(programIcon());
    w->installEventFilter(new CloseBoxHook(owner, w));
    return w;
}

} // namespace ui
