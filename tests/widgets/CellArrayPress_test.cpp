// The cell array's press, move and release signals, beside its clicks: what
// a drag over the cells reports, and that the clicks and the window below
// see what they always saw.
#include "support/HeldMouse.h"
#include "support/Mouse.h"
#include "widgets/CellArray.h"

#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Counts the moves that reach it, as the game window's background would.
struct Below : QWidget {
    int moves = 0;
    // Qt hands a mouse move on to the parent when the child leaves it ignored, so this count shows
    // what the cell array let through.
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

} // namespace

TEST(CellArrayPress, PressesMovesAndReleasesAreReportedBesideTheClicks)
{
    Below window;
    window.resize(100, 40);
    auto* cells = new ui::CellArray(&window);
    // The array covers the whole window, so a move counted by the window has passed through the
    // array first.
    cells->setGeometry(0, 0, 100, 40);
    // Two neighbours sharing a pixel, and a disabled cell.
    cells->setCells({QRect(0, 0, 13, 13), QRect(12, 0, 13, 13), QRect(50, 20, 13, 13)}, Qt::white, Qt::black);
    cells->setCellEnabled(2, false);
    // One list takes the entries of all five signals, so the comparison checks their order as well
    // as their number.
    QStringList log;
    QObject::connect(cells, &ui::CellArray::cellClicked, [&](int i) { log << QString("click %1").arg(i); });
    QObject::connect(cells, &ui::CellArray::cellDoubleClicked, [&](int i) { log << QString("double %1").arg(i); });
    QObject::connect(cells, &ui::CellArray::cellPressed, [&](int i) { log << QString("press %1").arg(i); });
    QObject::connect(cells, &ui::CellArray::pressMoved,
                     [&](int i, QPoint p) { log << QString("move %1 at %2").arg(i).arg(p.x()); });
    QObject::connect(cells, &ui::CellArray::pressReleased, [&] { log << "release"; });

    const struct {
        const char* what;
        std::function<void()> gesture;
        QStringList expected;
        int movesBelow;
    } cases[] = {
        {"a click", [&] { QTest::mouseClick(cells, Qt::LeftButton, {}, QPoint(5, 5)); },
         {"press 0", "click 0", "release"}, 0},
        {"a click of the other button: none of them",
         [&] { QTest::mouseClick(cells, Qt::RightButton, {}, QPoint(5, 5)); }, {}, 0},
        {"a drag over the neighbour and a gap, released there: no click",
         [&] {
             // Cells 0 and 1 both contain x 12 (0 to 12 and 12 to 24), and the move there is
             // reported for the later one. No cell contains x 40, which gives -1. Both moves also
             // reach the window, hence the 2.
             pressAt(cells, QPoint(5, 5));
             moveHeld(cells, QPoint(12, 5));
             moveHeld(cells, QPoint(40, 5));
             releaseAt(cells, QPoint(40, 5));
         },
         {"press 0", "move 1 at 12", "move -1 at 40", "release"}, 2},
        {"a double click: two presses, one click, one double",
         [&] { doubleClick(cells, QPoint(20, 5)); },
         {"press 1", "click 1", "release", "double 1", "press 1", "release"}, 0},
        {"on a disabled cell: nothing, the moves go below",
         [&] {
             // The press decides: since it hit a disabled cell, the following move is not reported
             // even though it lies over the enabled cell 1.
             pressAt(cells, QPoint(55, 25));
             moveHeld(cells, QPoint(20, 5));
             releaseAt(cells, QPoint(20, 5));
         },
         {}, 1},
        {"moves with no press on a cell", [&] { moveHeld(cells, QPoint(5, 5)); }, {}, 1},
    };
    for (const auto& c : cases) {
        // The cases share the widgets, the log and the counter, so both records start empty for
        // each gesture.
        log.clear();
        window.moves = 0;
        c.gesture();
        EXPECT_EQ(log, c.expected) << c.what << ": " << log.join(", ").toStdString();
        EXPECT_EQ(window.moves, c.movesBelow) << c.what;
    }
}
