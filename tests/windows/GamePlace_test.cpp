// The game window keeping the player's place: the kept game written and laid
// out again, the solved line under the date, New Game among the unsolved;
// each only when "Settings\extras.ini" turns it on.
#include "app/Program.h"
#include "core/play/GameKeeping.h"
#include "core/play/GeneratedCrosswords.h"
#include "core/play/SolvedCrosswords.h"
#include "core/platform/Random.h"
#include "support/Damage.h"
#include "support/GameFixtures.h"
#include "support/WindowTest.h"
#include "widgets/CellArray.h"
#include "windows/GameWindow.h"
#include "widgets/KeyboardCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks what the game window remembers between openings and how the keyboard plays it, by driving
// a real window and reading back the board, the labels and the files under Settings. A test writes
// the extras file and any kept game or solved list first and then opens the window, since these
// are taken up at loading. Clicks, key events and direct calls to the tick methods then stand for
// a player and for passing time. Closing the window and opening it again within one test plays the
// part of a restart.
constexpr auto Empty = play::CellState::Empty;
constexpr auto Filled = play::CellState::Filled;
constexpr auto Marked = play::CellState::Marked;

// The order matters in each test: extras() or a written file counts only for a window opened after
// it, so a change of settings needs closeGame() and then game() again.
class GamePlace : public WindowTest {
protected:
    // The strip at 1, the three by one at 2; every window registered.
    GamePlace()
    {
        dir.mkdir("Settings");
        dir.write("Settings/gddb1.gdc", stripThenThreeByOne());
        program::registerAllWindows();
    }
    // The random sequence is shared by the whole program; emptying it keeps one test's chosen draw
    // from steering the next test.
    ~GamePlace() override { platform::setRandomSequence({}); }

    void extras(const QByteArray& lines) { dir.write("Settings/extras.ini", lines); }
    GameWindow& game()
    {
        ui::open(ui::WindowId::Game);
        return *ui::windowAs<GameWindow>(ui::WindowId::Game);
    }
    void closeGame() { ui::window(ui::WindowId::Game)->close(); }
    // Goes through a real mouse click at the cell's centre, so the widget's own hit testing takes
    // part. The cell array holds clue cells besides the board, so the board index is first turned
    // into a cell index by boardCell().
    static void tap(GameWindow& g, int column, int row)
    {
        const QRect r = g.controls.cells->cellRect(GameWindow::boardCell(grid::boardIndex(column, row)));
        QTest::mouseClick(g.controls.cells, Qt::LeftButton, {}, r.center());
    }
    static play::CellState state(GameWindow& g, int column, int row) { return g.board.cell(grid::boardIndex(column, row)); }
    // Wins crossword 2 with a known time. The three clicks fill its only line, and checkTick()
    // then notices the win without waiting for the timer.
    void solveThree(GameWindow& g)
    {
        g.layOut(2);
        for (int c = 0; c < 3; ++c)
            tap(g, c, 0);
        // 192 ticks are 3 * 60 + 12 seconds, which the solved line shows as 3:12.
        for (int s = 0; s < 192; ++s)
            g.clockTick();
        // The answers are lined up before checkTick(), because the win's dialogs come up inside
        // that call.
        dialogs.clickOk().type("Me");
        g.checkTick();
    }
};

TEST_F(GamePlace, TheGameIsKeptAtClosingAndLaidOutAgainWithItsClockAndUndo)
{
    extras("Keep the game =  1\r\nUndo =  1\r\n");
    GameWindow& g = game();
    EXPECT_TRUE(g.placeControls.keepTimer->isActive());
    EXPECT_EQ(g.placeControls.keepTimer->interval(), 10000);
    g.layOut(1);
    tap(g, 0, 0);
    tap(g, 1, 1);
    // The second click on the same cell turns filled into marked, so the kept board holds both
    // states and the history holds three changes.
    tap(g, 1, 1);
    for (int s = 0; s < 42; ++s)
        g.clockTick();
    // Taken while the window is still open, to compare with what comes back from the file.
    const play::GameState before = g.game.state();
    closeGame();
    ASSERT_TRUE(dir.exists("Settings/game.sav"));

    GameWindow& again = game();
    EXPECT_EQ(again.game.state(), before);
    EXPECT_EQ(state(again, 1, 1), Marked);
    // The strip's first row is four open cells, a blocked one and five more, so its last clue, in
    // place 9, is 5.
    EXPECT_EQ(again.clueText(grid::rowClue(0, 9)), "5");
    EXPECT_EQ(again.controls.dateLabel->text(), "01-02-2003");
    EXPECT_TRUE(again.controls.clockTimer->isActive());
    EXPECT_TRUE(again.controls.checkTimer->isActive());
    again.clockTick();
    EXPECT_EQ(again.clock.seconds(), 43); // going on from where it stood
    // One undo for each of the three clicks before closing: two on (1, 1), then the one on (0, 0).
    // The first cell is empty again only if the history went through the file too.
    again.undo();
    again.undo();
    again.undo();
    EXPECT_EQ(state(again, 0, 0), Empty);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(GamePlace, TheTimerWritesOnlyWhatChangedAndQuitWritesBeforeTheEnd)
{
    extras("Keep the game =  1\r\n");
    GameWindow& g = game();
    g.keepGame(); // nothing laid out: nothing to keep
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    g.layOut(1); // a new crossword replaces the kept game at once
    ASSERT_TRUE(dir.exists("Settings/game.sav"));
    // With the file gone, any write shows as its return. The next keepGame() must not write, as
    // the game has not changed since the last one.
    QFile::remove("Settings/game.sav");
    g.keepGame(); // nothing changed since
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    tap(g, 0, 0);
    // Cut from ten seconds to a millisecond, so that the window's real timer fires within the
    // short wait.
    g.placeControls.keepTimer->setInterval(1);
    QTest::qWait(30);
    ASSERT_TRUE(dir.exists("Settings/game.sav"));
    EXPECT_EQ(play::readKeptGame()->cells[grid::boardIndex(0, 0)], Filled);

    tap(g, 2, 0);
    // The end is only counted in this test, so the window lives on and can be used for the next
    // step.
    g.exitProgram();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(play::readKeptGame()->cells[grid::boardIndex(2, 0)], Filled);

    // The program's end through Qt or SIGTERM goes the same way.
    tap(g, 3, 0);
    program::keepThePlace();
    EXPECT_EQ(play::readKeptGame()->cells[grid::boardIndex(3, 0)], Filled);
}

TEST_F(GamePlace, AWinRemovesTheKeptGameAndIsRemembered)
{
    extras("Keep the game =  1\r\nSolved crosswords =  1\r\n");
    // A fixed day makes the stored date predictable: 5 March 2003 is written month first, as
    // 03-05-2003.
    platform::setToday(QDate(2003, 3, 5));
    GameWindow& g = game();
    QLabel* line = g.placeControls.solvedLine;
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "");
    g.layOut(2);
    EXPECT_EQ(line->text(), "Not solved yet");
    // One line of three cells: line logic settles it at once.
    EXPECT_EQ(g.placeControls.gradeLine->text(), "grade 1");
    ASSERT_TRUE(dir.exists("Settings/game.sav"));
    solveThree(g);
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    EXPECT_EQ(line->text(), "Solved in 3:12");
    // The entry is found by the crossword's clues, not by its number.
    const play::Solved* entry = play::readSolved().find(clueCode(threeByOne()));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->seconds, 192);
    EXPECT_EQ(entry->date, "03-05-2003");
    // A won board is not kept again, nor one changed after the win.
    g.keepGame();
    // Turns a filled cell to marked, so the board no longer counts as solved. Neither keepGame()
    // nor closing may take it for a game in progress.
    tap(g, 0, 0);
    ASSERT_FALSE(g.board.solved());
    g.keepGame();
    closeGame();
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    platform::setToday(QDate());

    // The strip is not solved; the three is, also when laid out anew.
    GameWindow& again = game();
    again.layOut(1);
    EXPECT_EQ(again.placeControls.solvedLine->text(), "Not solved yet");
    again.layOut(2);
    EXPECT_EQ(again.placeControls.solvedLine->text(), "Solved in 3:12");
}

TEST_F(GamePlace, TheSolvedLineSitsUnderTheDateClearOfEveryCell)
{
    extras("Solved crosswords =  1\r\n");
    GameWindow& g = game();
    const QRect place = g.placeControls.solvedLine->geometry();
    EXPECT_EQ(place, GameWindow::SolvedLinePlace);
    // QRect::bottom() is the last row inside the rectangle, so the line may begin one pixel below
    // it: touching is allowed, overlapping is not.
    EXPECT_GE(place.top(), g.controls.dateLabel->geometry().bottom() + 1);
    EXPECT_FALSE(place.intersects(g.controls.authorNote->geometry()));
    for (int i = 0; i < grid::ClueCells + grid::BoardCells; ++i)
        ASSERT_FALSE(place.intersects(g.controls.cells->cellRect(i))) << i;
    g.layOut(1);
    // The longest line of both languages fits.
    const QFontMetrics metrics(g.placeControls.solvedLine->font());
    EXPECT_LE(metrics.horizontalAdvance(play::solvedLine(nullptr)), place.width());
    EXPECT_LE(metrics.height(), place.height());

    // The grade's line stands under it, clear of every cell too.
    const QRect gradePlace = g.placeControls.gradeLine->geometry();
    EXPECT_EQ(gradePlace, GameWindow::GradeLinePlace);
    EXPECT_GE(gradePlace.top(), place.bottom() + 1);
    for (int i = 0; i < grid::ClueCells + grid::BoardCells; ++i)
        ASSERT_FALSE(gradePlace.intersects(g.controls.cells->cellRect(i))) << i;
    EXPECT_LE(metrics.horizontalAdvance(play::gradeText(5)), gradePlace.width());
    EXPECT_LE(metrics.height(), gradePlace.height());
}

TEST_F(GamePlace, NewGameDrawsAmongTheUnsolved)
{
    // The draw that gives the strip (record 1) without the extra.
    const double drawFirst = 0.5 / 100;
    // The list must be on disk before the window opens. It names the strip as won, which the first
    // window, without the extra, has to disregard.
    dir.write("Settings/solved.txt", play::solvedText([] {
                  play::SolvedList l;
                  l.recordWin(clueCode(strip()), 60, 100, "01-01-2003");
                  return l;
              }()));
    GameWindow& plain = game();
    platform::setRandomSequence({drawFirst});
    plain.newGame();
    EXPECT_EQ(plain.game.crossword(), 1);
    closeGame();

    extras("Solved crosswords =  1\r\n");
    GameWindow& g = game();
    // The same draw as before, so a different result can come only from the choice of crosswords.
    platform::setRandomSequence({drawFirst});
    g.newGame();
    // With the strip solved, only the three by one is left to draw from.
    EXPECT_EQ(g.game.crossword(), 2);
}

TEST_F(GamePlace, AGoneCrosswordIsDroppedWithAMessageAndABadFileIgnored)
{
    extras("Keep the game =  1\r\n");
    // The number points at the strip, but the clue key belongs to another crossword. The mismatch
    // is what makes the kept game count as gone.
    play::KeptGame kept;
    kept.number = 1;
    kept.code = play::clueKey(clueCode(gappedTwentyByFifteen()));
    kept.seconds = 10;
    ASSERT_TRUE(play::writeKeptGame(kept));
    GameWindow& g = game();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, play::keptGameGoneText());
    EXPECT_EQ(dialogs.shown[0].title, play::keptGameTitle());
    // The file goes with the message, so the next opening does not report the same game again.
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    EXPECT_EQ(g.game.crossword(), 0);
    closeGame();

    dialogs.shown.clear();
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end: two raw bytes, a space, seven letters and the line end make 11.
    dir.write("Settings/game.sav", QByteArray("\x00\xff garbage\n", 11));
    GameWindow& again = game();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(again.game.crossword(), 0);
    EXPECT_FALSE(again.controls.clockTimer->isActive());
}

TEST_F(GamePlace, WithTheExtrasOffNothingIsKeptShownOrDrawnOtherwise)
{
    // Another extra is on, so the file is there and read; it is the missing names that keep these
    // extras off.
    extras("Undo =  1\r\n");
    dir.write("Settings/solved.txt", play::solvedText([] {
                  play::SolvedList l;
                  l.recordWin(clueCode(strip()), 60, 100, "01-01-2003");
                  return l;
              }()));
    const QByteArray solvedBefore = dir.read("Settings/solved.txt");
    GameWindow& g = game();
    // With its extra off a control is not merely hidden but never made, so code using these
    // pointers must expect null.
    EXPECT_FALSE(g.placeControls.solvedLine);
    EXPECT_FALSE(g.placeControls.keepTimer);
    EXPECT_FALSE(g.controls.root->findChild<QLabel*>("solvedLine"));
    platform::setRandomSequence({0.5 / 100});
    g.newGame();
    EXPECT_EQ(g.game.crossword(), 1);
    tap(g, 0, 0);
    // Three ways to a write are tried in turn, the direct call, the program's end and the closing;
    // none may leave a file.
    g.keepGame();
    program::keepThePlace();
    closeGame();
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    GameWindow& again = game();
    solveThree(again);
    EXPECT_EQ(dir.read("Settings/solved.txt"), solvedBefore);
}

// A key pressed on the window as it comes, modifiers held (no key events of
// their own), and a key let go.
void press(GameWindow& g, Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    // sendEvent() delivers at once and does not take the event over, so it can live on the stack
    // and its effect is there when press() returns.
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(g.controls.root, &e);
}
void letGo(GameWindow& g, Qt::Key key)
{
    QKeyEvent e(QEvent::KeyRelease, key, {});
    QApplication::sendEvent(g.controls.root, &e);
}
int at(int column, int row) { return grid::boardIndex(column, row); }

TEST_F(GamePlace, ArrowsShowAndMoveTheCursorAndSpaceStepsTheCellAsAClick)
{
    extras("Keyboard play =  1\r\nFinished lines =  1\r\n");
    GameWindow& g = game();
    g.layOut(1);
    QWidget* frame = g.placeControls.cursorFrame;
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isVisible());
    press(g, Qt::Key_Right); // the first arrow only shows it
    EXPECT_EQ(g.cursor.cell(), at(0, 0));
    EXPECT_TRUE(frame->isVisible());
    // Four steps from column 0 go to 1, 2, 3 and 5.
    for (int k = 0; k < 4; ++k)
        press(g, Qt::Key_Right); // over the blocked column 4
    EXPECT_EQ(g.cursor.cell(), at(5, 0));
    const QRect cell = g.controls.cells->cellRect(GameWindow::boardCell(at(5, 0)));
    // The frame reaches two pixels past the cell on each side.
    EXPECT_EQ(frame->geometry(), cell.adjusted(-2, -2, 2, 2));
    // The cell is drawn whole inside the ring.
    EXPECT_EQ(g.controls.cells->back(GameWindow::clueCell(grid::Places * 5 + 9)), GameWindow::CursorClueBack);
    // Clue cells run through all the columns first, grid::Places for each, and then the rows; this
    // is the last place of row 0. The cursor marks the clues of both its column and its row.
    EXPECT_EQ(g.controls.cells->back(GameWindow::clueCell(grid::Places * grid::Size + 9)), GameWindow::CursorClueBack);
    // Column 3 was passed on the way, so its clues must have their own ground back.
    EXPECT_EQ(g.controls.cells->back(GameWindow::clueCell(grid::Places * 3 + 9)), GameWindow::ClueBack);

    // Space, Return and the keypad's Enter each make one step of the click cycle: empty to filled,
    // to marked, to empty.
    press(g, Qt::Key_Space);
    EXPECT_EQ(state(g, 5, 0), Filled);
    // The spoken name counts from 1, so column 5 of row 0 is read as row 1, column 6.
    EXPECT_EQ(g.controls.cells->spokenName(GameWindow::boardCell(at(5, 0))), "row 1, column 6, filled");
    press(g, Qt::Key_Return);
    EXPECT_EQ(state(g, 5, 0), Marked);
    // The keypad's Enter arrives with a modifier of its own, which must not make it a different
    // key.
    press(g, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(state(g, 5, 0), Empty);
    // End stops at column 9, the last open one of the strip, and not at the edge of the grid.
    press(g, Qt::Key_End);
    press(g, Qt::Key_Down);
    EXPECT_EQ(g.cursor.cell(), at(9, 1));
    press(g, Qt::Key_Home);
    EXPECT_EQ(g.cursor.cell(), at(0, 1));
    // The column left behind shows its own ground again.
    EXPECT_EQ(g.controls.cells->back(GameWindow::clueCell(grid::Places * 9 + 9)), GameWindow::ClueBack);

    // A click moves the cursor to the clicked cell.
    tap(g, 7, 0);
    EXPECT_EQ(g.cursor.cell(), at(7, 0));
    EXPECT_EQ(state(g, 7, 0), Filled);
    // Column 7 finished with the row below: its clues stay marked while the cursor is there.
    tap(g, 7, 1);
    EXPECT_EQ(g.controls.cells->back(GameWindow::clueCell(grid::Places * 7 + 9)), GameWindow::CursorClueBack);
    // Once the cursor leaves, the column shows the finished colour it had gained meanwhile, not
    // the plain ground.
    press(g, Qt::Key_Left);
    EXPECT_EQ(g.controls.cells->back(GameWindow::clueCell(grid::Places * 7 + 9)), GameWindow::FinishedClueBack);

    // A new crossword hides it.
    g.layOut(2);
    EXPECT_FALSE(g.cursor.shown());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(GamePlace, ShiftArrowsPaintAlongTheLineAsOneUndoStep)
{
    extras("Keyboard play =  1\r\nDrag painting =  1\r\nUndo =  1\r\n");
    GameWindow& g = game();
    g.layOut(1);
    press(g, Qt::Key_Right);
    // The cell the cursor starts on is painted too, so four moves fill five cells: 0, 1, 2, 3 and
    // 5.
    for (int k = 0; k < 4; ++k)
        press(g, Qt::Key_Right, Qt::ShiftModifier);
    // Letting Shift go ends the drag, and with it the undo step that gathers the painted cells.
    letGo(g, Qt::Key_Shift);
    for (int c : {0, 1, 2, 3, 5})
        EXPECT_EQ(state(g, c, 0), Filled) << c;
    EXPECT_FALSE(g.game.drag().active());
    // Space with drag painting on is one click still.
    press(g, Qt::Key_Space);
    EXPECT_EQ(state(g, 5, 0), Marked);
    // The first undo takes back the Space click, the second the whole painted line.
    QTest::keyClick(g.controls.root, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(g.controls.root, Qt::Key_Z, Qt::ControlModifier);
    for (int c : {0, 1, 2, 3, 5})
        EXPECT_EQ(state(g, c, 0), Empty) << c;
}

TEST_F(GamePlace, WithoutKeyboardPlayTheKeysDoNothing)
{
    extras("Drag painting =  1\r\n");
    GameWindow& g = game();
    g.layOut(1);
    const play::GameState before = g.game.state();
    // Down is sent with Shift, the painting key of keyboard play, to show that drag painting alone
    // does not answer to it.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_End})
        press(g, k, k == Qt::Key_Down ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_FALSE(g.cursor.shown());
    EXPECT_FALSE(g.placeControls.cursorFrame);
    EXPECT_EQ(g.game.state(), before);
}

} // namespace

namespace {

// A damaged, foreign, cut or odd "Settings\game.sav" at the start: the game
// window opens on an empty board without a box, never hangs, and what it
// keeps afterwards is a whole kept game or the file left as it was.
TEST_F(GamePlace, ADamagedKeptGameIsIgnoredAndNeverHalfReplaced)
{
    using badfiles::Damage;
    extras("Keep the game =  1\r\n");
    play::Game strip;
    // The leading :: is needed because the local game named strip hides the fixture function of
    // that name.
    strip.layOut(1, crosswordRecord(::strip(), "strip"));
    strip.click(grid::boardIndex(0, 0));
    // A whole kept game made without a window; several rows below damage a copy of it.
    const QByteArray good = play::keptGameText(play::keptGame(strip));
    for (const badfiles::DamageRow& row : badfiles::Damages) {
        const char* name = row.name;
        const Damage damage = row.kind;
        if (damage == Damage::FullDisk)
            continue; // a full disk is the writers' own table
        SCOPED_TRACE(name);
        const QString file = dir.path() + "/Settings/game.sav";
        QFile::remove(file);
        switch (damage) {
        case Damage::Missing: break;
        case Damage::Empty: dir.write("Settings/game.sav", {}); break;
        case Damage::CutMidLine: dir.write("Settings/game.sav", good.left(good.size() / 2)); break;
        // The good text follows the overlong line, so this also shows that the reader does not
        // skip ahead to it.
        case Damage::LongLine: dir.write("Settings/game.sav", badfiles::longLine() + "\n" + good); break;
        case Damage::Garbage: dir.write("Settings/game.sav", badfiles::garbage(7)); break;
        case Damage::OtherCodePage: dir.write("Settings/game.sav", "\xef\xbb\xbf" + good); break;
        case Damage::ReadOnlyFile:
        case Damage::ReadOnlyFolder:
            // Three bytes short, so the content is damaged as well as write-protected.
            dir.write("Settings/game.sav", good.left(good.size() - 3));
            // On a folder the execute right lets the files inside be reached, while the missing
            // write right stops new ones being made or old ones replaced.
            QFile::setPermissions(damage == Damage::ReadOnlyFile ? file : dir.path() + "/Settings",
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            break;
        default: ASSERT_TRUE(badfiles::makeNotAFile(damage, file)); break;
        }
        // Where no ordinary file stands there is nothing to read, and stillNotAFile() makes the
        // comparison instead.
        const QByteArray before = badfiles::notAFile(damage) ? QByteArray() : dir.read("Settings/game.sav");
        {
            // The guard's block spans opening, playing and closing, so a hang while reading or
            // while writing is caught under the row's name.
            badfiles::HangGuard guard(20, name);
            GameWindow& g = game();
            EXPECT_TRUE(dialogs.shown.isEmpty());
            EXPECT_EQ(g.game.crossword(), 0);
            // Gives the window a changed game, so that closing has something to write over the
            // damaged file.
            g.layOut(1);
            tap(g, 1, 0);
            closeGame();
        }
        if (badfiles::notAFile(damage)) {
            EXPECT_TRUE(badfiles::stillNotAFile(damage, file));
        } else if (QFileInfo::exists(file)) {
            const QByteArray after = dir.read("Settings/game.sav");
            // A write cut short would be neither the old bytes nor a text that parses.
            EXPECT_TRUE(after == before || play::parseKeptGame(after).has_value());
        }
        // The rights come back before the removal, since deleting a file needs a writable folder
        // and the next row starts from a clean one.
        QFile::setPermissions(dir.path() + "/Settings", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(file);
        dialogs.shown.clear();
    }
    // A folder where the file should be.
    QDir().mkpath("Settings/game.sav");
    GameWindow& g = game();
    EXPECT_EQ(g.game.crossword(), 0);
    g.layOut(1);
    closeGame();
    // Closing had a game to keep, yet the folder in the file's place must be left standing.
    EXPECT_TRUE(QFileInfo("Settings/game.sav").isDir());
}

} // namespace
