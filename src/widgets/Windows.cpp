#include "widgets/Windows.h"

#include "core/platform/SingleCopy.h"

#include <QApplication>
#include <QMap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ui {

namespace {
struct Registry {
    QMap<WindowId, std::function<Window*()>> factories;
    QMap<WindowId, Window*> windows;
    std::function<void()> endHandler;
};
Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

Window::~Window()
{
    delete root_.data();
}

void Window::load()
{
    if (root_)
        return;
    root_ = create();
    root_->setAttribute(Qt::WA_DeleteOnClose, false);
    onLoad();
}

void Window::show()
{
    load();
    if (!root_)
        return; // the loading itself may have closed it
    root_->show();
    root_->raise();
    root_->activateWindow();
}

void Window::close()
{
    if (!root_)
        return;
    QWidget* root = root_;
    root_ = nullptr;
    // No tick may reach a closed window, even before the widgets are gone.
    for (QTimer* timer : root->findChildren<QTimer*>())
        timer->stop();
    root->hide();
    onClose();
    // The handler that closes the window may still be running inside it.
    root->deleteLater();
}

void registerWindow(WindowId id, std::function<Window*()> factory)
{
    registry().factories.insert(id, std::move(factory));
}

Window* window(WindowId id)
{
    Registry& r = registry();
    if (Window* w = r.windows.value(id))
        return w;
    const auto factory = r.factories.value(id);
    if (!factory)
        return nullptr;
    Window* w = factory();
    r.windows.insert(id, w);
    return w;
}

void open(WindowId id)
{
    if (Window* w = window(id))
        w->show();
}

void switchTo(WindowId target, Window* current)
{
    Window* w = window(target);
    if (!w)
        return;
    w->show();
    if (current && current != w)
        current->close();
}

void endProgram()
{
    Registry& r = registry();
    if (r.endHandler) {
        r.endHandler();
        return;
    }
    // Every file is closed within its own call, so nothing is left to save.
    platform::releaseSingleCopyLock();
    std::fflush(nullptr);
    std::_Exit(0);
}

void setEndProgram(std::function<void()> handler)
{
    registry().endHandler = std::move(handler);
}

void resetWindows()
{
    Registry& r = registry();
    for (Window* w : r.windows)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(r.windows);
    r.windows.clear();
}

} // namespace ui
