#include "support/Pictures.h"
#include "support/Mouse.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/CellArray.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "widgets/PictureButton.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(CellArray, ClickAndDoubleClickReachTheCellAndGapsReachTheWindow)
{
    QWidget window;
    window.resize(100, 40);
    auto* cells = new ui::CellArray(&window);
    cells->setGeometry(0, 0, 100, 40);
    cells->setCells({QRect(0, 0, 13, 13), QRect(12, 0, 13, 13), QRect(50, 20, 13, 13)}, Qt::white, Qt::black);
    cells->setCellEnabled(2, false);
    QSignalSpy clicks(cells, &ui::CellArray::cellClicked);
    QSignalSpy doubles(cells, &ui::CellArray::cellDoubleClicked);

    QTest::mouseClick(cells, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(cells, Qt::RightButton, {}, QPoint(5, 5));
    doubleClick(cells, QPoint(20, 5));
    QTest::mouseClick(cells, Qt::LeftButton, {}, QPoint(55, 25)); // disabled
    QTest::mouseClick(cells, Qt::LeftButton, {}, QPoint(80, 5));  // no cell

    ASSERT_EQ(clicks.size(), 2); // the plain click and the first click of the double click
    EXPECT_EQ(clicks[0][0].toInt(), 0);
    EXPECT_EQ(clicks[1][0].toInt(), 1);
    ASSERT_EQ(doubles.size(), 1);
    EXPECT_EQ(doubles[0][0].toInt(), 1);
    // The shared pixel of two neighbours belongs to the later cell.
    EXPECT_EQ(cells->cellAt(QPoint(12, 5)), 1);
    EXPECT_EQ(cells->cellAt(QPoint(40, 5)), -1);
}

TEST(PictureButton, PressedFaceWhileHeldCommandOnlyOnPrimaryReleaseOver)
{
    TempDir dir;
    dir.write("Settings/red.bmp", pictureBytes(Qt::red));
    dir.write("Settings/blue.bmp", pictureBytes(Qt::blue));
    QByteArray skin;
    for (int i = 1; i <= 41; ++i)
        skin += i == 1 ? "\"Settings\\red.bmp\"\r\n" : (i == 30 ? "\"settings\\BLUE.bmp\"\r\n" : "\"none\"\r\n");
    dir.write("Settings/skin.ini", skin);

    QWidget window;
    window.resize(300, 100);
    auto* button = new ui::PictureButton(&window, 10, 10);
    button->setFaces({1, 105}, {30, 124});
    button->showNormalFace();
    EXPECT_EQ(centre(button->face()), QColor(Qt::red));
    QSignalSpy clicked(button, &ui::PictureButton::clicked);

    struct Case { Qt::MouseButton button; QPoint releaseAt; int clicks; } cases[] = {
        {Qt::LeftButton, QPoint(40, 10), 1},
        {Qt::LeftButton, QPoint(200, 10), 0}, // moved off before the release
        {Qt::RightButton, QPoint(40, 10), 0},
    };
    int expected = 0;
    for (const Case& c : cases) {
        QTest::mousePress(button, c.button, {}, QPoint(40, 10));
        EXPECT_EQ(centre(button->face()), QColor(Qt::blue));
        QTest::mouseRelease(button, c.button, {}, c.releaseAt);
        EXPECT_EQ(centre(button->face()), QColor(Qt::red));
        expected += c.clicks;
        EXPECT_EQ(clicked.size(), expected);
    }

    // A double click delivers one click, its first; the second press still
    // shows the pressed face until its release.
    clicked.clear();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(centre(button->face()), QColor(Qt::blue));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(centre(button->face()), QColor(Qt::red));
    EXPECT_EQ(clicked.size(), 1);

    // A skin picture that cannot be read falls back to the built-in face;
    // an empty entry shows no picture.
    skin.replace("\"Settings\\red.bmp\"", "\"Settings\\missing.bmp\"");
    skin.replace("\"settings\\BLUE.bmp\"", "\"\"");
    dir.write("Settings/skin.ini", skin);
    button->showNormalFace();
    EXPECT_EQ(button->face().toImage(), ui::builtinPicture(105).toImage());
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_TRUE(button->face().isNull());
}

TEST(Chrome, DragKeepsThePressedPointUnderThePointer)
{
    ui::DragState drag;
    std::unique_ptr<ui::ChromeWidget> w(ui::makeFramelessWindow(&drag, 196, 0, 552, 586));
    w->show();
    const QPoint start = w->pos();
    QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_TRUE(drag.dragging);
    EXPECT_EQ(drag.dragx, 40);
    EXPECT_EQ(drag.dragy, 10);
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 10), w->mapToGlobal(QPointF(140, 10)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(w.get(), &move);
    EXPECT_EQ(w->pos(), start + QPoint(100, 0));
    QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(140, 10));
    EXPECT_FALSE(drag.dragging);
}

TEST(Chrome, IconTickRunsTheFramesAndCutsTheCaption)
{
    TempDir dir;
    QImage frame(32, 32, QImage::Format_ARGB32);
    frame.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "ICO");
    dir.write("icons/110", bytes);

    QWidget w;
    w.setWindowTitle("Editor");
    int namicon = 110;
    ui::iconTick(&w, namicon);
    EXPECT_EQ(namicon, 0);
    EXPECT_FALSE(w.windowIcon().isNull());
    ui::iconTick(&w, namicon); // icons\0 is missing: the icon stays, the count goes on
    EXPECT_EQ(namicon, 1);
    for (int tick = 2; tick < 494; ++tick)
        ui::iconTick(&w, namicon);
    EXPECT_EQ(w.windowTitle().size(), 500);
    ui::iconTick(&w, namicon);
    EXPECT_EQ(w.windowTitle(), "Editor" + QString(94, ' '));
}

namespace {
struct CountingWindow : ui::Window {
    int loads = 0;
    int kept = 0;
    QTimer* timer = nullptr;
    QWidget* create() override
    {
        auto* w = new QWidget;
        timer = new QTimer(w);
        timer->start(1000);
        return w;
    }
    void onLoad() override { ++loads; }
    void onClose() override { timer = nullptr; }
};
} // namespace

TEST(Windows, LoadOnceCloseDropsWidgetsKeepsVariables)
{
    // The registry owns its window objects: they are made here and go with
    // resetWindows, so no later test meets a window of this one.
    auto* gamePtr = new CountingWindow;
    auto* editorPtr = new CountingWindow;
    CountingWindow& game = *gamePtr;
    CountingWindow& editor = *editorPtr;
    ui::registerWindow(ui::WindowId::Game, [=] { return gamePtr; });
    ui::registerWindow(ui::WindowId::Editor, [=] { return editorPtr; });

    ui::open(ui::WindowId::Game);
    ui::open(ui::WindowId::Game);
    EXPECT_EQ(game.loads, 1);
    game.kept = 7;
    QPointer<QTimer> timer = game.timer;

    ui::switchTo(ui::WindowId::Editor, &game);
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_FALSE(game.isLoaded());
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive()); // stopped at once, deleted later
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());

    ui::open(ui::WindowId::Game);
    EXPECT_EQ(game.loads, 2);
    EXPECT_EQ(game.kept, 7);
    ui::resetWindows();
    ui::registerWindow(ui::WindowId::Game, nullptr);
    ui::registerWindow(ui::WindowId::Editor, nullptr);
}
