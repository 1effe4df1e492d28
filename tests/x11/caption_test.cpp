// What the X11 task bar reads of a window's caption: the window's own
// properties on a real (virtual) X server, as the platform has set them.
#include "app/Program.h"
#include "support/TempDir.h"
#include "widgets/Caption.h"
#include "windows/EditorWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// A text property of the window as the X server holds it.
QByteArray property(QWidget* window, const char* name)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection(), 0, xcb_window_t(window->windowHandle()->winId()), atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection(), cookie, nullptr);
    if (!reply)
        return "(no reply)";
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

// The current catalogue with the editor's caption (text 6) as given.
QByteArray catalogueWithEditorCaption(const QByteArray& caption)
{
    QByteArray lines;
    for (int line = 0; line < 80; ++line)
        lines += (line == 6 ? "\"" + caption + "\"" : "\"entry " + QByteArray::number(line) + "\"") + "\r\n";
    return lines;
}

class TaskBarName : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(connection());
        program::setUpApplication(); // the program's name, which the platform falls back on
        ui::registerWindow(ui::WindowId::Editor, [] { return new EditorWindow; });
    }
    void TearDown() override
    {
        ui::resetWindows();
        ui::registerWindow(ui::WindowId::Editor, nullptr);
    }
    EditorWindow* openEditor()
    {
        ui::open(ui::WindowId::Editor);
        auto* ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
        EXPECT_TRUE(ed && ed->isLoaded() && ed->controls.root->isVisible());
        return ed;
    }
};

} // namespace

TEST_F(TaskBarName, AnEmptyEditorCaptionStaysEmpty)
{
    dir.write("Settings/lang.ini", catalogueWithEditorCaption(""));
    EditorWindow* ed = openEditor();
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->controls.root->windowTitle(), "");
    EXPECT_EQ(property(ed->controls.root, "_NET_WM_NAME"), "");
    EXPECT_EQ(property(ed->controls.root, "WM_NAME"), "");

    // A tick of the animated icon grows the caption by a blank, as any caption.
    ed->iconTick();
    EXPECT_EQ(property(ed->controls.root, "_NET_WM_NAME"), " ");

    // A new loading makes a new window, named anew.
    ed->close();
    ed = openEditor();
    EXPECT_EQ(property(ed->controls.root, "_NET_WM_NAME"), "");
}

TEST_F(TaskBarName, ACaptionIsShownAsItIsWritten)
{
    struct Case { QByteArray caption; } cases[] = {{"Editor"}, {" "}, {"Gridelle"}, {"Editor \xE2\x80\x94 x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        dir.write("Settings/lang.ini", catalogueWithEditorCaption(c.caption));
        EditorWindow* ed = openEditor();
        ASSERT_TRUE(ed);
        const QByteArray shown = ed->controls.root->windowTitle().toUtf8();
        EXPECT_EQ(property(ed->controls.root, "_NET_WM_NAME"), shown);
        ed->close();
    }
}

TEST(EmptyCaption, AWindowCaptionClearedLaterIsEmptyToo)
{
    ASSERT_TRUE(connection());
    QWidget window;
    ui::keepEmptyCaption(&window);
    window.setWindowTitle("first");
    window.show();
    EXPECT_EQ(property(&window, "_NET_WM_NAME"), "first");
    window.setWindowTitle("");
    EXPECT_EQ(property(&window, "_NET_WM_NAME"), "");
    window.setWindowTitle("again");
    EXPECT_EQ(property(&window, "_NET_WM_NAME"), "again");
}

int main(int argc, char** argv)
{
    // Only the X11 platform names windows for a task bar.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
