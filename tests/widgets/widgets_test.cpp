/*
 * Drives the widgets with synthetic mouse events, accessibility calls and direct function calls,
 * then checks signals, drawn pixels and state. The clue cell tests share CellRow, whose window is
 * grabbed as an image, and ink, which picks the red digits out of that image. The button tests
 * share colourFace, a loader that encodes the requested face in the colour of its picture, so that
 * the middle pixel tells which face is shown. The last tests cover the window helpers and the
 * window registry, which outlives a single test and is therefore cleared at the end.
 */
#include "support/Pictures.h"
#include "support/Mouse.h"
#include "support/ScriptedDialogs.h"
#include "core/crossword/grid.h"
#include "widgets/CellArray.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "widgets/PictureButton.h"
#include "widgets/Windows.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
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
    // Cell 0 covers x 0 to 12 and cell 1 covers 12 to 24, so they overlap in one pixel column;
    // cell 2 stands apart and is disabled below.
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
    // The signal's argument is the cell index: 0 for the plain click at x 5, 1 for the double
    // click at x 20.
    EXPECT_EQ(clicks[0][0].toInt(), 0);
    EXPECT_EQ(clicks[1][0].toInt(), 1);
    ASSERT_EQ(doubles.size(), 1);
    EXPECT_EQ(doubles[0][0].toInt(), 1);
    // The shared pixel of two neighbours belongs to the later cell.
    EXPECT_EQ(cells->cellAt(QPoint(12, 5)), 1);
    EXPECT_EQ(cells->cellAt(QPoint(40, 5)), -1);
}

namespace {
// A row of clue cells as the windows lay them out: 13 pixels wide on a
// pitch of 12, under the grid.
struct CellRow {
    QWidget window;
    ui::CellArray* cells;
    static constexpr QPoint Origin{6, 6};
    explicit CellRow(const QStringList& texts)
    {
        window.resize(600, 600);
        QPalette p = window.palette();
        // A plain white ground has equal red and green, so the ink test does not take it for text.
        p.setColor(QPalette::Window, Qt::white);
        window.setPalette(p);
        window.setAutoFillBackground(true);
        cells = new ui::CellArray(&window);
        cells->setGeometry(0, 0, 600, 600);
        QVector<QRect> rects;
        for (int k = 0; k < texts.size(); ++k)
            rects.append(QRect(Origin.x() + grid::Square * (grid::Places + k), Origin.y() + grid::Square * 2,
                               grid::CellSize, grid::CellSize));
        cells->setCells(rects, Qt::white, Qt::red);
        QFont font;
        // The test of the single digit draws its reference with these same families and this size;
        // change both together.
        font.setFamilies({"MS Sans Serif", "DejaVu Sans"});
        font.setPixelSize(9);
        cells->setCellFont(font);
        cells->setGrid(Origin);
        for (int k = 0; k < texts.size(); ++k)
            cells->setText(k, texts[k]);
    }
};

// Pixels of text: reddish, neither the white ground nor the black lines.
bool ink(QColor c)
{
    // Pure red differs by 255 and counts, while white and black differ by 0. Of the blended edge
    // pixels, one like (255, 150, 150) counts with 105, and a faint one like (255, 200, 200) does
    // not with 55.
    return c.red() > c.green() + 60;
}
} // namespace

TEST(CellArray, EachNumberStaysInsideItsCellWithAClearColumnAtEachSide)
{
    // Two-digit numbers stand side by side here, so digits spilling over a cell's edge would show
    // up in a neighbour.
    const QStringList texts{"10", "10", "23", "35", "7", "1", "1"};
    CellRow row(texts);
    // grab renders the window together with its child widgets, without the window having to be
    // shown.
    const QImage shot = row.window.grab().toImage();
    for (int k = 0; k < texts.size(); ++k) {
        const QRect r = row.cells->cellRect(k);
        // The scan goes column by column from the left: the first hit fixes first, and each later
        // hit moves last to the right. -1 means that no ink was found.
        int first = -1, last = -1;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (ink(shot.pixelColor(x, y))) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        ASSERT_GE(first, 0) << "no text in cell " << k;
        // Column 0 and 12 carry the grid lines, 1 and 11 stay clear: a
        // neighbour's digits never touch this cell's.
        EXPECT_GE(first - r.left(), ui::CellArray::TextMargin) << texts[k].toStdString() << " in cell " << k;
        // QRect::right() is the last column inside the cell, not the one after it, so this
        // distance counts the clear columns just as the left one does.
        EXPECT_GE(r.right() - last, ui::CellArray::TextMargin) << texts[k].toStdString() << " in cell " << k;
        // Two digits are narrowed, not cut: ink on both sides of the middle.
        if (texts[k].size() == 2) {
            // For a cell 13 pixels wide, 13 / 2 gives 6, the column with six others on each side.
            const int middle = r.left() + r.width() / 2;
            EXPECT_LT(first, middle) << k;
            EXPECT_GT(last, middle) << k;
        }
    }
    // A single digit keeps its natural width: 7 is as wide as ever.
    QImage seven(20, 20, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, which could count as ink if they were not filled.
    seven.fill(Qt::white);
    {
        // The enclosing block ends the painter before the image is read.
        QPainter painter(&seven);
        QFont font;
        font.setFamilies({"MS Sans Serif", "DejaVu Sans"});
        font.setPixelSize(9);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, "7");
    }
    // Same column scan as above, returning a width with both ends included: ink from column 4 to
    // column 8 gives 5, and no ink gives 0.
    auto inkWidth = [](const QImage& image, QRect area) {
        int first = -1, last = -1;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (ink(image.pixelColor(x, y))) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        return first < 0 ? 0 : last - first + 1;
    };
    // Cell 4 holds the "7"; only widths are compared, so the position of the digit in either
    // picture does not matter.
    EXPECT_EQ(inkWidth(shot, row.cells->cellRect(4)), inkWidth(seven, seven.rect()));
}

TEST(CellArray, GridLinesHaveTheWidthsOfTheGrid)
{
    // With no texts there are no cells, and the grid is drawn all the same.
    CellRow row({});
    const QImage shot = row.window.grab().toImage();
    auto black = [&](int x, int y) { return shot.pixelColor(x, y) == QColor(Qt::black); };
    // Through the middle of board row 20 (every vertical line crosses it),
    // and likewise down the middle of board column 20.
    const int across = CellRow::Origin.y() + grid::Square * (grid::Places + 20) + grid::Square / 2;
    const int down = CellRow::Origin.x() + grid::Square * (grid::Places + 20) + grid::Square / 2;
    // The bound is inclusive because n squares have n + 1 lines, counting the outer one at each
    // end.
    for (int k = 0; k <= grid::Size + grid::Places; ++k) {
        const int at = CellRow::Origin.x() + grid::Square * k;
        int width = 0;
        // Each black pixel adds 1 to the width. The five pixels around the line's position stay
        // clear of the next line, which is a pitch of 12 away.
        for (int x = at - 2; x <= at + 2; ++x)
            width += black(x, across);
        EXPECT_EQ(width, grid::lineWidth(k, true)) << "vertical line " << k;
        const int atY = CellRow::Origin.y() + grid::Square * k;
        int height = 0;
        for (int y = atY - 2; y <= atY + 2; ++y)
            height += black(down, y);
        EXPECT_EQ(height, grid::lineWidth(k, false)) << "horizontal line " << k;
    }
    // The lines between clue places run along the board only.
    EXPECT_FALSE(black(CellRow::Origin.x() + grid::Square * 3, CellRow::Origin.y() + grid::Square * 5));
    // Both points lie on the same line, at x 6 + 12 * 3 = 42. At y 66 it is not drawn yet, at y
    // 186 it runs beside the board.
    EXPECT_TRUE(black(CellRow::Origin.x() + grid::Square * 3, CellRow::Origin.y() + grid::Square * 15));
}

TEST(CellArray, ScreenReaderSeesATableOfNamedCells)
{
    // The empty text must still give a child of the table, so that child numbers match cell
    // numbers.
    CellRow row({"12", "", "3"});
    row.cells->setAccessibleName("Clues");
    row.cells->setCellEnabled(2, false);
    row.window.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(row.cells);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Clues");
    ASSERT_EQ(table->childCount(), 3);
    const char* names[] = {"12", "", "3"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* cell = table->child(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), names[i]);
        EXPECT_EQ(cell->state().disabled, i == 2);
        EXPECT_EQ(table->indexOfChild(cell), i);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->child(i), cell); // made once
        // An accessible rectangle and childAt both use screen coordinates, so the centre can be
        // passed on unchanged.
        const QPoint inside = cell->rect().center();
        EXPECT_EQ(table->childAt(inside.x(), inside.y()), cell);
    }
    row.cells->setText(1, "35");
    // The cell's interface already exists at this point, so this checks that its name follows a
    // later change of text.
    EXPECT_EQ(table->child(1)->text(QAccessible::Name), "35");
    // Children are numbered 0 to 2; an index past the end gives null.
    EXPECT_EQ(table->child(3), nullptr);
}

namespace {
// A face loader that answers each picture index with its own colour and
// counts how often it was asked; index 0 gives no picture.
int facesAsked = 0;
QPixmap colourFace(ui::FacePair face)
{
    // Requests without a picture count too. The counter is not reset between tests, so compare it
    // with a value saved beforehand.
    ++facesAsked;
    if (face.index == 0)
        return {};
    QPixmap p(82, 21);
    // The face {30, 124} gives the colour (30, 124, 0). The remainder keeps the second number
    // within the 0 to 255 a colour channel can take.
    p.fill(QColor(face.index, face.builtin % 256, 0));
    return p;
}
QColor colourOf(ui::FacePair face)
{
    // Must stay the same formula as in colourFace, since the tests compare the two.
    return QColor(face.index, face.builtin % 256, 0);
}
} // namespace

TEST(PictureButton, PressedFaceWhileHeldCommandOnlyOnPrimaryReleaseOver)
{
    QWidget window;
    window.resize(300, 100);
    auto* button = new ui::PictureButton(&window, 10, 10);
    const ui::FacePair normal{1, 105}, pressed{30, 124};
    button->setFaces(normal, pressed, colourFace);
    button->showNormalFace();
    EXPECT_EQ(centre(button->face()), colourOf(normal));
    QSignalSpy clicked(button, &ui::PictureButton::clicked);

    struct Case { Qt::MouseButton button; QPoint releaseAt; int clicks; } cases[] = {
        {Qt::LeftButton, QPoint(40, 10), 1},
        {Qt::LeftButton, QPoint(200, 10), 0}, // moved off before the release
        {Qt::RightButton, QPoint(40, 10), 0},
    };
    // The spy is not cleared between the cases, so the expected number is a running total: 1 after
    // the first case and still 1 after the other two.
    int expected = 0;
    for (const Case& c : cases) {
        // Every face is asked for anew, so a skin chosen meanwhile shows.
        const int asked = facesAsked;
        QTest::mousePress(button, c.button, {}, QPoint(40, 10));
        // Holds for the right button as well: the face follows any press in the table, while the
        // command depends on the button and the place of release.
        EXPECT_EQ(centre(button->face()), colourOf(pressed));
        QTest::mouseRelease(button, c.button, {}, c.releaseAt);
        EXPECT_EQ(centre(button->face()), colourOf(normal));
        // One request for the pressed face and one for the return to the normal face.
        EXPECT_EQ(facesAsked, asked + 2);
        expected += c.clicks;
        EXPECT_EQ(clicked.size(), expected);
    }

    // A double click delivers one click, its first; the second press still
    // shows the pressed face until its release.
    clicked.clear();
    // The events are sent singly because the doubleClick helper would send the last release before
    // the pressed face could be checked.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(centre(button->face()), colourOf(pressed));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(centre(button->face()), colourOf(normal));
    EXPECT_EQ(clicked.size(), 1);

    // A face the loader has no picture for shows none.
    button->setFaces({0, 0}, pressed, colourFace);
    button->showNormalFace();
    EXPECT_TRUE(button->face().isNull());
}

TEST(PictureButton, ScreenReaderHearsTheCommandWhateverTheToolTipOption)
{
    QWidget window;
    auto* button = new ui::PictureButton(&window, 10, 10);
    button->setFaces({1, 105}, {30, 124}, colourFace);
    QSignalSpy clicked(button, &ui::PictureButton::clicked);
    for (bool toolTips : {false, true}) {
        button->setCommandText("New game", toolTips);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), "New game") << toolTips;
        // The option governs the tool tip alone; the accessible name checked above is the same
        // with it on or off.
        EXPECT_EQ(button->toolTip(), toolTips ? "New game" : "");
        // The reader's press runs the command, as a click does.
        QAccessibleActionInterface* action = a->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
    }
    // One press action in each of the two rounds of the loop.
    EXPECT_EQ(clicked.size(), 2);
}

TEST(Chrome, DragKeepsThePressedPointUnderThePointer)
{
    // Declared before the window, which is given its address, so that it is destroyed after the
    // window.
    ui::DragState drag;
    std::unique_ptr<ui::ChromeWidget> w(ui::makeFramelessWindow(&drag, 196, 0, 552, 586));
    w->show();
    const QPoint start = w->pos();
    QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_TRUE(drag.active);
    EXPECT_EQ(drag.grabX, 40);
    EXPECT_EQ(drag.grabY, 10);
    // The pointer is now at x 140 of the window, which was grabbed at x 40, so the window has to
    // move 140 - 40 = 100 to the right; y stays at 10 and gives no vertical move.
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 10), w->mapToGlobal(QPointF(140, 10)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(w.get(), &move);
    EXPECT_EQ(w->pos(), start + QPoint(100, 0));
    QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(140, 10));
    EXPECT_FALSE(drag.active);
}

TEST(Chrome, IconFrameRunsTheFramesAndCutsTheCaption)
{
    QPixmap green(32, 32);
    green.fill(Qt::green);
    const QIcon frame(green);

    QWidget w;
    w.setWindowTitle("Editor");
    // From 110 the next call starts over at frame 0, which is checked below.
    int iconFrame = 110;
    ui::showIconFrame(&w, iconFrame, frame);
    EXPECT_EQ(iconFrame, 0);
    // Copies of an icon share its cache key, so equal keys mean that this very icon was set.
    EXPECT_EQ(w.windowIcon().cacheKey(), frame.cacheKey());
    ui::showIconFrame(&w, iconFrame, QIcon()); // a frame that cannot be read: the icon stays, the count goes on
    EXPECT_EQ(iconFrame, 1);
    EXPECT_EQ(w.windowIcon().cacheKey(), frame.cacheKey());
    // Two calls came before, and the loop makes 492 more. Each of these 494 lengthens the caption
    // by one character: 6 for "Editor" plus 494 gives 500.
    for (int tick = 2; tick < 494; ++tick)
        ui::showIconFrame(&w, iconFrame, QIcon());
    EXPECT_EQ(w.windowTitle().size(), 500);
    ui::showIconFrame(&w, iconFrame, QIcon());
    // The call after 500 characters cuts the caption back to 100: the 6 letters and 94 spaces.
    EXPECT_EQ(w.windowTitle(), "Editor" + QString(94, ' '));
}

TEST(Chrome, IconOptionStartsStopsOrLeavesTheTimer)
{
    // Option 1 starts a stopped timer, 0 stops a running one and changes the icon, and 2 is tried
    // with the timer in both states, as it must leave either alone.
    struct Case { int option; bool runningBefore; bool runningAfter; bool programIcon; } cases[] = {
        {1, false, true, false}, {0, true, false, true}, {2, true, true, false}, {2, false, false, false},
    };
    for (const Case& c : cases) {
        QWidget w;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        const QIcon other(red);
        // A known icon is set first, so that a replacement shows as a different cache key.
        w.setWindowIcon(other);
        QTimer timer;
        timer.setInterval(50);
        if (c.runningBefore)
            timer.start();
        ui::applyIconOption(&timer, &w, c.option);
        EXPECT_EQ(timer.isActive(), c.runningAfter) << c.option;
        EXPECT_EQ(w.windowIcon().cacheKey() != other.cacheKey(), c.programIcon) << c.option;
    }
}

namespace {
// Stands in for a real window: loads counts the loadings, kept is a variable that should survive
// closing, and the timer belongs to the widgets that should not.
struct CountingWindow : ui::Window {
    int loads = 0;
    int kept = 0;
    QTimer* timer = nullptr;
    QWidget* create() override
    {
        auto* w = new QWidget;
        // As a child of the widget, the timer is deleted along with it.
        timer = new QTimer(w);
        timer->start(1000);
        return w;
    }
    void onLoad() override { ++loads; }
    // Clears the pointer, since the timer it refers to goes with the closed widget.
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
    // The factory hands out the object made above, which lets the test look into it, but it must
    // not run again once resetWindows has deleted that object.
    ui::registerWindow(ui::WindowId::Game, [=] { return gamePtr; });
    ui::registerWindow(ui::WindowId::Editor, [=] { return editorPtr; });

    ui::open(ui::WindowId::Game);
    ui::open(ui::WindowId::Game);
    // The second open found the window loaded and did not load it again.
    EXPECT_EQ(game.loads, 1);
    game.kept = 7;
    // onClose clears game.timer, so the test keeps its own pointer; a QPointer turns null by
    // itself when the timer is deleted.
    QPointer<QTimer> timer = game.timer;

    ui::switchTo(ui::WindowId::Editor, &game);
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_FALSE(game.isLoaded());
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive()); // stopped at once, deleted later
    // No event loop runs here, so the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());

    ui::open(ui::WindowId::Game);
    EXPECT_EQ(game.loads, 2);
    // Loading again made new widgets for the same window object, so its variable still has the
    // value set before closing.
    EXPECT_EQ(game.kept, 7);
    ui::resetWindows();
    // The factories still hold pointers to the deleted windows, so they are taken out of the
    // registry before another test can open one.
    ui::registerWindow(ui::WindowId::Game, nullptr);
    ui::registerWindow(ui::WindowId::Editor, nullptr);
}
