// The game window's extras: drag painting, undo and redo, finished lines
// and hints, each only when "Settings\extras.ini" turns it on.
#include "app/Program.h"
#include "core/platform/Random.h"
#include "core/settings/ExtrasTexts.h"
#include "support/Colours.h"
#include "support/GameFixtures.h"
#include "support/HeldMouse.h"
#include "support/Mouse.h"
#include "support/WindowTest.h"
#include "widgets/CellArray.h"
#include "windows/GameWindow.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The lines of the extras file for the extras named, each "name =  1".
QByteArray extrasFile(std::initializer_list<const char*> on)
{
    QByteArray text;
    for (const char* name : on)
        text += QByteArray(name) + " =  1\r\n";
    return text;
}

const char* const GameExtrasNames[] = {"Drag painting", "Undo", "Finished lines", "Hints"};

// Board rows as text: '#' filled, 'x' marked, '.' empty, '-' blocked.
char stateChar(play::CellState s)
{
    switch (s) {
    case play::CellState::Filled: return '#';
    case play::CellState::Marked: return 'x';
    case play::CellState::Blocked: return '-';
    case play::CellState::Empty: break;
    }
    return '.';
}

class GameExtrasTest : public WindowTest {
protected:
    void SetUp() override
    {
        dir.mkdir("Settings");
        dir.write("Settings/gddb1.gdc", stripThenThreeByOne());
        program::registerAllWindows();
    }
    void TearDown() override { platform::setRandomSequence({}); }

    // The game window loaded with these extras, the strip laid out.
    GameWindow& game(std::initializer_list<const char*> extrasOn)
    {
        dir.write("Settings/extras.ini", extrasFile(extrasOn));
        ui::open(ui::WindowId::Game);
        GameWindow& g = *ui::windowAs<GameWindow>(ui::WindowId::Game);
        g.layOut(1);
        return g;
    }
    static QPoint at(GameWindow& g, int column, int row)
    {
        return g.controls.cells->cellRect(GameWindow::boardCell(grid::boardIndex(column, row))).center();
    }
    static void tap(GameWindow& g, int column, int row)
    {
        QTest::mouseClick(g.controls.cells, Qt::LeftButton, {}, at(g, column, row));
    }
    static void drag(GameWindow& g, QPoint from, std::initializer_list<QPoint> through)
    {
        pressAt(g.controls.cells, at(g, from.x(), from.y()));
        QPoint last = from;
        for (QPoint p : through) {
            moveHeld(g.controls.cells, at(g, p.x(), p.y()));
            last = p;
        }
        releaseAt(g.controls.cells, at(g, last.x(), last.y()));
    }
    static void ctrlKey(GameWindow& g, Qt::Key key, Qt::KeyboardModifiers more = {})
    {
        QTest::keyClick(g.widget(), key, Qt::ControlModifier | more);
    }
    static void f8(GameWindow& g) { QTest::keyClick(g.widget(), Qt::Key_F8); }
    static QString row(const GameWindow& g, int r, int width = 10)
    {
        QString text;
        for (int c = 0; c < width; ++c)
            text += stateChar(g.board.cell(grid::boardIndex(c, r)));
        return text;
    }
    static QColor clueBack(const GameWindow& g, int clue) { return g.controls.cells->back(GameWindow::clueCell(clue)); }
    static QColor cellBack(const GameWindow& g, int column, int row)
    {
        return g.controls.cells->back(GameWindow::boardCell(grid::boardIndex(column, row)));
    }
};

} // namespace

TEST_F(GameExtrasTest, DragPaintingGivesEveryCellPassedTheFirstCellsState)
{
    enum Kind { Tap, Press, Move, MovePixel, Release, Double };
    struct Step {
        Kind kind;
        int x, y; // board square, or for MovePixel a point of the window
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* row0;
        const char* row1;
    } cases[] = {
        {"a press and release on one cell is one click", {{Press, 2, 0}, {Release, 2, 0}}, "..#.-.....", "....-....."},
        {"a double click is two", {{Double, 6, 0}}, "....-.x...", "....-....."},
        {"a drag to the right, cell by cell",
         {{Press, 0, 0}, {Move, 1, 0}, {Move, 2, 0}, {Move, 3, 0}, {Release, 3, 0}}, "####-.....", "....-....."},
        {"a jump passes every cell between, the blocked one skipped",
         {{Press, 1, 0}, {Move, 8, 0}, {Release, 8, 0}}, ".###-####.", "....-....."},
        {"to the left", {{Press, 9, 0}, {Move, 6, 0}, {Release, 6, 0}}, "....-.####", "....-....."},
        {"back over the press cell and released there: no second step",
         {{Press, 3, 0}, {Move, 5, 0}, {Move, 3, 0}, {Release, 3, 0}}, "...#-#....", "....-....."},
        {"the state the first cell took, over cells of any state",
         {{Tap, 0, 0}, {Tap, 2, 0}, {Tap, 2, 0}, {Press, 0, 0}, {Move, 3, 0}, {Release, 3, 0}}, "xxxx-.....",
         "....-....."},
        {"down a column", {{Press, 7, 0}, {Move, 7, 1}, {Release, 7, 1}}, "....-..#..", "....-..#.."},
        {"a slant at least as far across as down keeps to the row",
         {{Press, 0, 0}, {Move, 2, 1}, {Release, 2, 1}}, "###.-.....", "....-....."},
        {"off the board: on to the row's end, the blocked columns skipped",
         {{Press, 7, 1}, {MovePixel, 552, 170}, {Release, 7, 1}}, "....-.....", "....-..###"},
        {"from a blocked cell nothing is painted", {{Press, 4, 0}, {Move, 8, 0}, {Release, 8, 0}}, "....-.....",
         "....-....."},
    };
    GameWindow& g = game({"Drag painting"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.layOut(1);
        ui::CellArray* cells = g.controls.cells;
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Tap: tap(g, s.x, s.y); break;
            case Press: pressAt(cells, at(g, s.x, s.y)); break;
            case Move: moveHeld(cells, at(g, s.x, s.y)); break;
            case MovePixel: moveHeld(cells, QPoint(s.x, s.y)); break;
            case Release: releaseAt(cells, at(g, s.x, s.y)); break;
            case Double: doubleClick(cells, at(g, s.x, s.y)); break;
            }
        }
        EXPECT_EQ(row(g, 0), c.row0);
        EXPECT_EQ(row(g, 1), c.row1);
        for (int column = 10; column < grid::Size; ++column)
            ASSERT_EQ(g.board.cell(grid::boardIndex(column, 1)), play::CellState::Blocked) << column;
        // Each painted cell shows its state.
        EXPECT_EQ(cellBack(g, 8, 0), row(g, 0)[8] == '#' ? colours::Navy : colours::White);
    }
    // After the release, moves paint nothing.
    g.layOut(1);
    drag(g, {0, 1}, {{2, 1}});
    moveHeld(g.controls.cells, at(g, 9, 1));
    EXPECT_EQ(row(g, 1), "###.-.....");
}

TEST_F(GameExtrasTest, UndoTakesBackEachChangeToTheLaidOutBoardAndRedoMakesItAgain)
{
    GameWindow& g = game({"Drag painting", "Undo"});
    tap(g, 0, 0);
    drag(g, {5, 0}, {{9, 0}});
    tap(g, 0, 0); // filled to marked
    ASSERT_EQ(row(g, 0), "x...-#####");
    g.clockTick();
    g.clockTick();

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers more;
        const char* row0;
    } steps[] = {
        {Qt::Key_Z, {}, "#...-#####"},  // the last click
        {Qt::Key_Z, {}, "#...-....."},  // the whole drag at once
        {Qt::Key_Z, {}, "....-....."},  // the laid-out board
        {Qt::Key_Z, {}, "....-....."},  // and no further
        {Qt::Key_Y, {}, "#...-....."},
        {Qt::Key_Z, Qt::ShiftModifier, "#...-#####"},
        {Qt::Key_Y, {}, "x...-#####"},
        {Qt::Key_Y, {}, "x...-#####"},  // nothing more to redo
    };
    for (const auto& s : steps) {
        ctrlKey(g, s.key, s.more);
        EXPECT_EQ(row(g, 0), s.row0) << s.row0;
        EXPECT_EQ(cellBack(g, 0, 0), row(g, 0)[0] == '#' ? colours::Navy
                                     : row(g, 0)[0] == 'x' ? colours::Red
                                                          : colours::White);
    }
    EXPECT_EQ(g.clock.seconds(), 2); // the clock is not turned back

    // Z or Y alone, or with Alt instead of Ctrl, take nothing back.
    QTest::keyClick(g.widget(), Qt::Key_Z);
    QTest::keyClick(g.widget(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(row(g, 0), "x...-#####");

    // A new change drops what could have been redone.
    ctrlKey(g, Qt::Key_Z);
    tap(g, 9, 1);
    ctrlKey(g, Qt::Key_Y);
    EXPECT_EQ(row(g, 0), "#...-#####");
    EXPECT_EQ(row(g, 1), "....-....#");
}

TEST_F(GameExtrasTest, UndoAndRedoActOnTheKeyPressWhateverIsReleasedFirst)
{
    enum Kind { Press, Release, Repeat };
    struct Key {
        Kind kind;
        Qt::Key key;
        Qt::KeyboardModifiers held; // the modifiers down while the event happens
    };
    const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier, CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* row0; // from "##..-....." with the second click taken back and made again once
    } cases[] = {
        {"Ctrl let go before Z",
         {{Press, Qt::Key_Control, {}}, {Press, Qt::Key_Z, Ctrl}, {Release, Qt::Key_Control, Ctrl},
          {Release, Qt::Key_Z, {}}},
         "#...-....."},
        {"Z let go before Ctrl",
         {{Press, Qt::Key_Control, {}}, {Press, Qt::Key_Z, Ctrl}, {Release, Qt::Key_Z, Ctrl},
          {Release, Qt::Key_Control, Ctrl}},
         "#...-....."},
        {"on the press, before any release", {{Press, Qt::Key_Control, {}}, {Press, Qt::Key_Z, Ctrl}}, "#...-....."},
        {"a held Z repeats nothing", {{Press, Qt::Key_Z, Ctrl}, {Repeat, Qt::Key_Z, Ctrl}, {Repeat, Qt::Key_Z, Ctrl}},
         "#...-....."},
        {"a release alone does nothing", {{Release, Qt::Key_Z, Ctrl}}, "##..-....."},
        {"undo, then Ctrl+Y with Ctrl let go first",
         {{Press, Qt::Key_Z, Ctrl}, {Release, Qt::Key_Z, Ctrl}, {Press, Qt::Key_Y, Ctrl},
          {Release, Qt::Key_Control, Ctrl}, {Release, Qt::Key_Y, {}}},
         "##..-....."},
        {"undo, then Ctrl+Shift+Z with Shift and Ctrl let go first",
         {{Press, Qt::Key_Z, Ctrl}, {Press, Qt::Key_Z, CtrlShift}, {Release, Qt::Key_Shift, CtrlShift},
          {Release, Qt::Key_Control, Ctrl}, {Release, Qt::Key_Z, {}}},
         "##..-....."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameWindow& g = game({"Undo"});
        tap(g, 0, 0);
        tap(g, 1, 0);
        ASSERT_EQ(row(g, 0), "##..-.....");
        for (const Key& k : c.keys) {
            const QEvent::Type type = k.kind == Release ? QEvent::KeyRelease : QEvent::KeyPress;
            QKeyEvent event(type, k.key, k.held, QString(), k.kind == Repeat);
            QApplication::sendEvent(g.widget(), &event);
        }
        EXPECT_EQ(row(g, 0), c.row0);
        EXPECT_EQ(cellBack(g, 1, 0), row(g, 0)[1] == '#' ? colours::Navy : colours::White);
        g.close();
    }
}

TEST_F(GameExtrasTest, UndoWithoutDragPaintingTakesBackClicksAndANewBoardForgetsThem)
{
    dialogs.type("7"); // a game number above the count: the board is cleared
    GameWindow& g = game({"Undo"});
    for (int k = 0; k < 3; ++k)
        tap(g, 3, 1);
    EXPECT_EQ(row(g, 1), "....-....."); // three clicks: back to empty
    ctrlKey(g, Qt::Key_Z);
    EXPECT_EQ(row(g, 1), "...x-.....");
    ctrlKey(g, Qt::Key_Z);
    ctrlKey(g, Qt::Key_Z);
    EXPECT_EQ(row(g, 1), "....-.....");
    // A drag is no painting here: the press and release on two cells make no click.
    drag(g, {0, 0}, {{3, 0}});
    EXPECT_EQ(row(g, 0), "....-.....");

    struct Reset {
        const char* what;
        void (GameWindow::*action)();
    } resets[] = {{"new game", &GameWindow::newGame}, {"game number out of range", &GameWindow::chooseCrossword}};
    for (const Reset& r : resets) {
        SCOPED_TRACE(r.what);
        g.layOut(1);
        tap(g, 0, 0);
        platform::setRandomSequence({0.0}); // the new game lays out the strip again
        (g.*r.action)();
        EXPECT_FALSE(g.game.history().canUndo());
        // Laid out anew, or cleared with every line open: either way empty.
        const QString board = row(g, 0);
        EXPECT_EQ(board.count('.') + board.count('-'), 10) << board.toStdString();
        ctrlKey(g, Qt::Key_Z);
        EXPECT_EQ(row(g, 0), board);
    }
}

TEST_F(GameExtrasTest, FinishedLinesGreyTheirCluesAndTurnBackWhenTheyStopMatching)
{
    GameWindow& g = game({"Finished lines"});
    const int row0Clues = grid::rowClue(0, 0);
    auto row0Back = [&](int place) { return clueBack(g, row0Clues + place); };
    for (int column : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        tap(g, column, 0);
    for (int place = 0; place < grid::Places; ++place)
        EXPECT_EQ(row0Back(place), GameWindow::FinishedClueBack) << place;
    EXPECT_EQ(clueBack(g, grid::rowClue(1, 9)), colours::ClueBack);
    EXPECT_EQ(clueBack(g, grid::columnClue(0, 9)), colours::ClueBack); // one of two
    // A column without clues is never finished.
    EXPECT_EQ(clueBack(g, grid::columnClue(4, 9)), colours::ClueBack);

    // What the player sees: the grey ground around the row's clues.
    QImage shot = g.widget()->grab().toImage();
    const QRect farPlace = g.controls.cells->cellRect(GameWindow::clueCell(row0Clues));
    EXPECT_EQ(shot.pixelColor(farPlace.center()), GameWindow::FinishedClueBack);

    tap(g, 0, 1);
    EXPECT_EQ(clueBack(g, grid::columnClue(0, 9)), GameWindow::FinishedClueBack);
    tap(g, 0, 1); // marked: not filled, so the column is open again
    EXPECT_EQ(clueBack(g, grid::columnClue(0, 9)), colours::ClueBack);
    tap(g, 9, 0); // marked: the row no longer matches
    EXPECT_EQ(row0Back(9), colours::ClueBack);
    shot = g.widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(farPlace.center()), colours::ClueBack);

    // A new layout starts all clues on their own ground.
    tap(g, 9, 0);
    tap(g, 9, 0);
    ASSERT_EQ(row0Back(0), GameWindow::FinishedClueBack);
    g.layOut(1);
    for (int clue = 0; clue < grid::ClueCells; ++clue)
        ASSERT_EQ(clueBack(g, clue), colours::ClueBack) << clue;
}

TEST_F(GameExtrasTest, AHintSetsAProvenCellRightFlashesItAndCostsThirtySeconds)
{
    GameWindow& g = game({"Hints", "Undo"});
    tap(g, 2, 1);
    tap(g, 2, 1); // marked, though the clues make it black: the one wrong cell
    g.clockTick();

    f8(g);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(row(g, 1), "..#.-.....");
    EXPECT_EQ(g.clock.seconds(), 1 + 30);
    EXPECT_EQ(g.game.flashCell(), grid::boardIndex(2, 1));
    QTimer* flash = g.widget()->findChild<QTimer*>("hintFlashTimer");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isActive());
    EXPECT_EQ(flash->interval() * 4, 1000);

    // A second of flashing: the flash colour, then the cell's own, twice.
    const QColor phases[] = {GameWindow::HintFlash, colours::Navy, GameWindow::HintFlash, colours::Navy};
    for (const QColor& colour : phases) {
        EXPECT_EQ(cellBack(g, 2, 1), colour);
        EXPECT_EQ(g.widget()->grab().toImage().pixelColor(at(g, 2, 1)), colour);
        g.flashTick();
    }
    EXPECT_FALSE(flash->isActive());
    EXPECT_EQ(g.game.flashCell(), -1);
    EXPECT_EQ(cellBack(g, 2, 1), colours::Navy);

    // The hint is a change of its own; taking it back keeps the penalty.
    ctrlKey(g, Qt::Key_Z);
    EXPECT_EQ(row(g, 1), "..x.-.....");
    EXPECT_EQ(g.clock.seconds(), 1 + 30);

    // With no wrong cell the hint fills one still to fill, wherever the seed points.
    g.layOut(1);
    for (double draw : {0.0, 0.5, 0.999}) {
        platform::setRandomSequence({draw});
        f8(g);
    }
    int filled = 0;
    for (int r = 0; r < 2; ++r)
        filled += int(row(g, r).count('#'));
    EXPECT_EQ(filled, 3);
    // Clicking the flashing cell ends its flash at once.
    const int flashing = g.game.flashCell();
    ASSERT_GE(flashing, 0);
    g.cellClick(GameWindow::boardCell(flashing));
    EXPECT_EQ(g.game.flashCell(), -1);
    EXPECT_EQ(cellBack(g, grid::boardColumn(flashing), grid::boardRow(flashing)), colours::Red);
}

TEST_F(GameExtrasTest, WithNothingToHintAMessageSaysSo)
{
    GameWindow& g = game({"Hints"});
    for (int r = 0; r < 2; ++r)
        for (int column : {0, 1, 2, 3, 5, 6, 7, 8, 9})
            tap(g, column, r);
    g.controls.checkTimer->stop(); // no win to get in the way
    const int seconds = g.clock.seconds();
    f8(g);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, extratext::builtinExtraText(extratext::NothingToHint));
    EXPECT_EQ(dialogs.last().title, "Hint");
    EXPECT_EQ(g.clock.seconds(), seconds);
    EXPECT_EQ(g.game.flashCell(), -1);

    // Before any crossword there is nothing to hint either.
    g.close();
    ui::open(ui::WindowId::Game);
    f8(g);
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(GameExtrasTest, EachExtraAloneLeavesTheOthersOff)
{
    for (const char* only : GameExtrasNames) {
        SCOPED_TRACE(only);
        const QString name = only;
        GameWindow& g = game({only});
        dialogs.shown.clear();

        drag(g, {0, 0}, {{3, 0}});
        EXPECT_EQ(row(g, 0), name == "Drag painting" ? "####-....." : "....-.....");

        tap(g, 9, 1);
        ctrlKey(g, Qt::Key_Z);
        EXPECT_EQ(row(g, 1), name == "Undo" ? "....-....." : "....-....#");

        const int seconds = g.clock.seconds();
        const QString before = row(g, 0) + row(g, 1);
        f8(g);
        if (name == "Hints") {
            EXPECT_NE(row(g, 0) + row(g, 1), before);
            EXPECT_EQ(g.clock.seconds(), seconds + 30);
        } else {
            EXPECT_EQ(row(g, 0) + row(g, 1), before);
            EXPECT_EQ(g.clock.seconds(), seconds);
            EXPECT_TRUE(dialogs.shown.isEmpty());
        }

        g.layOut(1);
        for (int column : {0, 1, 2, 3, 5, 6, 7, 8, 9})
            g.cellClick(GameWindow::boardCell(grid::boardIndex(column, 0)));
        if (name != "Drag painting") // the press paints there, not the click
            EXPECT_EQ(clueBack(g, grid::rowClue(0, 9)),
                      name == "Finished lines" ? GameWindow::FinishedClueBack : colours::ClueBack);
        g.close();
    }
}

TEST_F(GameExtrasTest, AWindowTakesTheExtrasUpWhenItLoads)
{
    GameWindow& g = game({});
    dir.write("Settings/extras.ini", extrasFile({"Undo"}));
    tap(g, 0, 0);
    ctrlKey(g, Qt::Key_Z);
    EXPECT_EQ(row(g, 0), "#...-....."); // still the extras it loaded with
    g.close();
    ui::open(ui::WindowId::Game);
    g.layOut(1);
    tap(g, 0, 0);
    ctrlKey(g, Qt::Key_Z);
    EXPECT_EQ(row(g, 0), "....-.....");

    // Only the digit 1 turns an extra on.
    for (const char* value : {"2", "on", "", "01"}) {
        dir.write("Settings/extras.ini", QByteArray("Undo =  ") + value + "\r\n");
        g.close();
        ui::open(ui::WindowId::Game);
        EXPECT_FALSE(g.game.on(options::Extra::Undo)) << value;
    }
}

TEST(GameExtrasBoardSquare, PointsMapToTheSquareTheCellArrayGivesThem)
{
    const struct {
        QPoint point;
        QPoint square;
    } cases[] = {
        {{126, 153}, {0, 0}},    // board cell 0's top left
        {{137, 164}, {0, 0}},
        {{138, 165}, {1, 1}},    // the shared pixel is the later cell's
        {{545, 572}, {34, 34}},  // inside the last cell
        {{125, 152}, {-1, -1}},  // over the clue cells
        {{0, 0}, {-11, -13}},    // off the board, still counted in squares
        {{552, 585}, {35, 36}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameWindow::boardSquareAt(c.point), c.square) << c.point.x() << "," << c.point.y();
}
