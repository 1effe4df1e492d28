#include "widgets/Caption.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#ifdef GRIDELLE_X11
#include <QGuiApplication>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace ui {

namespace {

#ifdef GRIDELLE_X11
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// Undoes the platform's stand-in name: the name the task bar reads is set
// again from the caption itself, which is empty.
void clearTaskBarName(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* handle = window->windowHandle();
    if (!x11 || !handle || !handle->handle())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t name = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(handle->winId()), name, utf8, 8, 0,
                        nullptr);
    xcb_flush(connection);
}
#else
void clearTaskBarName(QWidget*) {}
#endif

class EmptyCaptionKeeper : public QObject {
public:
    explicit EmptyCaptionKeeper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The platform names the window when it makes it (before it shows)
        // and whenever the caption is set.
        if (watched == window_ && window_->windowTitle().isEmpty()) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::WinIdChange:
            case QEvent::WindowTitleChange:
                clearTaskBarName(window_);
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void keepEmptyCaption(QWidget* window)
{
    window->installEventFilter(new EmptyCaptionKeeper(window));
}

} // namespace ui
