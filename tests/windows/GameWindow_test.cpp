/*
 * Drives the game window as a player would, with mouse and key events on its widgets, and compares
 * the board's states with the cell colours and the grabbed picture. A fixture writes the data
 * files into a Settings folder, opens the window by its id and hands back the GameWindow, whose
 * controls, board and clock the tests read directly. Files go in before the window opens, and box
 * answers and fixed random draws are set before the call that uses them. Time is played by calling
 * clockTick, checkTick and iconTick, so no test waits for a timer.
 */
#include "app/Program.h"
#include "core/platform/Random.h"
#include "support/Colours.h"
#include "support/GameFixtures.h"
#include "support/Labels.h"
#include "support/Mouse.h"
#include "support/OptionsFiles.h"
#include "support/Pictures.h"
#include "support/StubWindow.h"
#include "support/WindowTest.h"
#include "windows/GameWindow.h"
#include "windows/RecordsWindow.h"
#include "widgets/CellArray.h"
#include "widgets/Faces.h"
#include "widgets/PictureButton.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using colours::Navy;
using colours::Red;
using colours::White;
constexpr auto Empty = play::CellState::Empty;
constexpr auto Filled = play::CellState::Filled;
constexpr auto Marked = play::CellState::Marked;
constexpr auto Blocked = play::CellState::Blocked;

// Shared ground for the tests below. The small helpers turn a column and a row into a board index
// and then into a cell of the array, so that the tests speak in board squares throughout.
class Game : public WindowTest {
protected:
    void SetUp() override
    {
        dir.mkdir("Settings");
        program::registerAllWindows();
    }
    void TearDown() override
    {
        ui::resetWindows();
        // Drop the stand-ins; the program's own windows come back.
        dropWindows({ui::WindowId::Editor, ui::WindowId::Options, ui::WindowId::Help});
        program::registerAllWindows();
        // Takes away the draws a test has fixed, so that they cannot decide the random choices of
        // the next test.
        platform::setRandomSequence({});
    }

    // Writes one record per crossword and numbers it in both date and author: the third gets
    // "03-02-2003" and "author 3, city". The note shown by the window therefore tells which record
    // was laid out. The date has its two-digit form for up to nine crosswords.
    void database(const QList<Clues>& crosswords)
    {
        QByteArray text;
        for (int k = 0; k < crosswords.size(); ++k)
            text += databaseLine(QString("0%1-02-2003").arg(k + 1), QString("author %1, city").arg(k + 1),
                                 clueCode(crosswords[k]));
        dir.write("Settings/gddb1.gdc", text);
    }
    // The reference stays usable after close(): tests read the controls and the clock of a closed
    // window through it, and opening again brings back an object that still has its clock and icon
    // frame.
    GameWindow& game()
    {
        ui::open(ui::WindowId::Game);
        return *ui::windowAs<GameWindow>(ui::WindowId::Game);
    }
    // The centre of the cell in the cell array's coordinates. Tests also use it as a pixel of the
    // grabbed window, which works because the array and the window share their origin. Square 0,0
    // covers 126 to 138 across and 153 to 165 down, so its centre is 132,159.
    static QPoint at(GameWindow& g, int column, int row)
    {
        return g.controls.cells->cellRect(GameWindow::boardCell(grid::boardIndex(column, row))).center();
    }
    // Sends a real press and release through the array's hit testing, so blocked cells get their
    // chance to refuse it, unlike with a direct call to the window.
    static void click(GameWindow& g, int column, int row)
    {
        QTest::mouseClick(g.controls.cells, Qt::LeftButton, {}, at(g, column, row));
    }
    // Reads what the game believes about a square, while back() reads what is painted there. The
    // two are kept separately, so tests check both after a change.
    static play::CellState state(GameWindow& g, int column, int row) { return g.board.cell(grid::boardIndex(column, row)); }
    static QColor back(GameWindow& g, int column, int row)
    {
        return g.controls.cells->back(GameWindow::boardCell(grid::boardIndex(column, row)));
    }
    // Whether the cell array lets the square be clicked, a third record beside state and colour
    // that has to follow when lines are blocked or freed.
    static bool enabled(GameWindow& g, int column, int row)
    {
        return g.controls.cells->isCellEnabled(GameWindow::boardCell(grid::boardIndex(column, row)));
    }
};

} // namespace

TEST_F(Game, LoadingSetsEveryControlAtItsPlace)
{
    // The picture is smaller than the window on purpose: 30,5 lies inside its 40 by 20 pixels and
    // above the buttons, while 300,580 lies outside it and must show the navy ground, so the
    // picture is neither stretched nor tiled.
    dir.write("Settings/back.bmp", pictureBytes(Qt::green, QSize(40, 20)));
    database({threeByOne(), threeByOne()});
    GameWindow& g = game();

    QWidget* w = g.widget();
    EXPECT_EQ(w->pos(), QPoint(168, 14));
    EXPECT_EQ(w->size(), QSize(553, 586));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->windowTitle(), "Gridelle");
    EXPECT_EQ(g.crosswordCount, 2);

    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.pixelColor(30, 5), QColor(Qt::green)); // the background picture, from the top left
    EXPECT_EQ(shot.pixelColor(300, 580), Navy);

    // Cells are 13 pixels wide but stand 12 apart, (534 - 126) / 34, so neighbours share a pixel,
    // where the grid line runs. Index 1224 is the last of 35 x 35 squares.
    EXPECT_EQ(g.controls.cells->cellRect(GameWindow::boardCell(0)), QRect(126, 153, 13, 13));
    EXPECT_EQ(g.controls.cells->cellRect(GameWindow::boardCell(1224)), QRect(534, 561, 13, 13));
    EXPECT_EQ(g.controls.cells->cellRect(GameWindow::clueCell(0)), QRect(126, 33, 13, 13));
    // Place 9 of a column's clues touches the board: 33 + 9 x 12 = 141, and the board begins 12
    // further down at 153. Row clues start at index 350, after 35 columns of 10 places, and run
    // from x 6 towards the board at 126.
    EXPECT_EQ(g.controls.cells->cellRect(GameWindow::clueCell(9)), QRect(126, 141, 13, 13));
    EXPECT_EQ(g.controls.cells->cellRect(GameWindow::clueCell(350)), QRect(6, 153, 13, 13));
    for (int i = 0; i < grid::BoardCells; ++i) {
        ASSERT_EQ(g.controls.cells->back(GameWindow::boardCell(i)), White);
        ASSERT_TRUE(g.controls.cells->isCellEnabled(GameWindow::boardCell(i)));
        ASSERT_EQ(g.board.cell(i), Empty);
    }
    for (int i = 0; i < grid::ClueCells; ++i) {
        ASSERT_EQ(g.controls.cells->back(GameWindow::clueCell(i)), colours::ClueBack);
        ASSERT_EQ(g.clueText(i), "");
    }

    EXPECT_EQ(g.controls.authorNote->geometry(), QRect(9, 36, 115, 46));
    EXPECT_TRUE(g.controls.authorNote->wordWrap());
    EXPECT_EQ(g.controls.dateLabel->geometry(), QRect(6, 90, 118, 19));
    EXPECT_EQ(g.controls.authorNote->text(), "");
    EXPECT_EQ(g.controls.authorNote->palette().color(QPalette::WindowText), White);
    EXPECT_FALSE(g.controls.authorNote->autoFillBackground());

    // The buttons stand 81 apart and are 82 wide, so each overlaps its neighbour by one pixel. The
    // last two numbers are the built-in pictures for the normal and the pressed face, used here
    // because no skin file is written.
    struct Button { ui::PictureButton* b; int x; int normal; int pressed; } buttons[] = {
        {g.controls.newGameButton, 6, 105, 124},   {g.controls.numberButton, 87, 106, 125}, {g.controls.editorButton, 168, 107, 126},
        {g.controls.optionsButton, 249, 108, 127}, {g.controls.helpButton, 330, 109, 121}, {g.controls.exitButton, 411, 110, 122},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.b->geometry(), QRect(b.x, 9, 82, 21));
        EXPECT_EQ(b.b->normalFace().builtin, b.normal);
        EXPECT_EQ(b.b->pressedFace().builtin, b.pressed);
        EXPECT_EQ(b.b->toolTip(), ""); // "ttt" absent
        // Stops here if there is no face, since two null images would compare equal in the next
        // check and hide a picture that failed to load.
        ASSERT_FALSE(b.b->face().isNull());
        EXPECT_EQ(b.b->face().toImage(), ui::builtinPicture(b.normal).toImage());
    }
    EXPECT_EQ(g.controls.iconTimer->interval(), 50);
    EXPECT_FALSE(g.controls.iconTimer->isActive()); // "aicon" absent
    EXPECT_EQ(g.controls.clockTimer->interval(), 1000);
    EXPECT_EQ(g.controls.checkTimer->interval(), 1000);
    EXPECT_FALSE(g.controls.clockTimer->isActive());
    EXPECT_FALSE(g.controls.checkTimer->isActive());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(Game, OptionsGiveToolTipsTheIconAndTheTip)
{
    dir.write("Settings/gd10.ini", optionsFile("10110"));
    QByteArray catalogue;
    for (int line = 1; line <= 80; ++line)
        catalogue += line == 35 ? "\"Tip title\"\r\n"
                     : line == 69 ? "\"first tip, with a comma\"\r\n"
                                  : "\"" + QByteArray::number(line - 1) + "\"\r\n";
    dir.write("Settings/lang.ini", catalogue);
    platform::setRandomSequence({1.0 / 12});
    GameWindow& g = game();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, "first tip, with a comma");
    EXPECT_EQ(dialogs.last().title, "Tip title");
    EXPECT_TRUE(g.controls.iconTimer->isActive());
    EXPECT_EQ(g.controls.newGameButton->toolTip(), "40"); // the catalogue's texts 40 to 45
    EXPECT_EQ(g.controls.exitButton->toolTip(), "45");
    EXPECT_EQ(g.widget()->windowTitle(), "26");
}

TEST_F(Game, ClicksCycleEmptyFilledMarkedAndADoubleClickStepsTwice)
{
    GameWindow& g = game(); // no crossword yet: marking works all the same
    // The states in the order the clicks bring them. The third click returns to empty, so the loop
    // ends where it began, and a later pixel check finds square 3,4 white.
    struct Step { play::CellState state; QColor colour; } steps[] = {{Filled, Navy}, {Marked, Red}, {Empty, White}};
    for (const Step& s : steps) {
        click(g, 3, 4);
        EXPECT_EQ(state(g, 3, 4), s.state);
        EXPECT_EQ(back(g, 3, 4), s.colour);
        EXPECT_EQ(g.controls.cells->fore(GameWindow::boardCell(grid::boardIndex(3, 4))), s.colour);
    }
    // One double click counts as two steps, empty to filled to marked, so fast clicking loses
    // none. The right button further down takes no step.
    doubleClick(g.controls.cells, at(g, 7, 7));
    EXPECT_EQ(state(g, 7, 7), Marked);
    EXPECT_EQ(back(g, 7, 7), Red);
    QTest::mouseClick(g.controls.cells, Qt::RightButton, {}, at(g, 8, 8));
    EXPECT_EQ(state(g, 8, 8), Empty);

    // What the player sees: navy and red squares between the grid lines.
    const QImage shot = g.widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(at(g, 7, 7)), Red);
    EXPECT_EQ(shot.pixelColor(at(g, 3, 4)), White);
    // The lines lie over the cells: 1 pixel, 3 at every fifth board line.
    EXPECT_EQ(shot.pixelColor(138, 300), colours::Black);
    // Pixel 138 is shared by the first two columns, 126 to 138 and 138 to 150, and carries the
    // line; the pixels beside it must keep the cell colour.
    EXPECT_EQ(shot.pixelColor(137, 300), White);
    EXPECT_EQ(shot.pixelColor(139, 300), White);
    // The thick line after five columns is centred on 126 + 5 x 12 = 186. The row y 300 is used
    // because it falls between two horizontal lines.
    for (int x : {185, 186, 187})
        EXPECT_EQ(shot.pixelColor(x, 300), colours::Black) << x;
    EXPECT_EQ(shot.pixelColor(184, 300), White);
    EXPECT_EQ(shot.pixelColor(188, 300), White);
    for (int y : {152, 153, 154}) // the board's top frame
        EXPECT_EQ(shot.pixelColor(300, y), colours::Black) << y;
}

TEST_F(Game, NewGameLaysOutARandomRecordAndBlocksUnusedLines)
{
    database({threeByOne(), threeByOne(), gappedTwentyByFifteen()});
    GameWindow& g = game();
    // One mark lands outside the lines the new crossword uses and one inside. The first square
    // must end up blocked and the second empty, so both kinds of leftover are covered.
    click(g, 30, 30);
    click(g, 1, 1);

    platform::setRandomSequence({0.025}); // 2.5 of 100: record 3
    QTest::keyRelease(g.widget(), Qt::Key_F2);

    EXPECT_EQ(g.controls.authorNote->text(), "author 3, city");
    EXPECT_EQ(g.controls.dateLabel->text(), "03-02-2003");
    EXPECT_EQ(g.clueText(grid::columnClue(0, 8)), "1");
    EXPECT_EQ(g.clueText(grid::columnClue(2, 8)), "3");
    EXPECT_EQ(g.clueText(grid::columnClue(0, 9)), "2");
    // Column 22 has a clue at place 8 but none at place 9, next to the board. It is treated as
    // unused, and its cells are blocked although a clue is shown.
    EXPECT_EQ(g.clueText(grid::columnClue(22, 8)), "3");
    EXPECT_EQ(g.clueText(grid::columnClue(22, 9)), "");
    EXPECT_EQ(g.clueText(grid::rowClue(14, 9)), "5");
    // Columns 0 to 19 are counted and column 20 is a gap. Column 21 lies beyond the gap and is
    // left out of the count, yet its cells stay playable, so usedColumns() alone does not tell
    // which cells are open.
    EXPECT_EQ(g.board.usedColumns(), 20);
    EXPECT_EQ(g.board.usedRows(), 15);
    EXPECT_EQ(state(g, 1, 1), Empty); // the board was reset
    EXPECT_EQ(state(g, 30, 30), Blocked);
    for (int c = 0; c < 35; ++c)
        for (int r = 0; r < 35; ++r) {
            // The expected rule written out independently of the window: a square is open when
            // both its column and its row are used. One unused line is enough to block it and
            // paint it red.
            const bool used = (c < 20 || c == 21) && r < 15;
            ASSERT_EQ(enabled(g, c, r), used) << c << "," << r;
            ASSERT_EQ(back(g, c, r), used ? White : Red) << c << "," << r;
        }
    EXPECT_TRUE(g.controls.checkTimer->isActive());
    EXPECT_TRUE(g.controls.clockTimer->isActive());
    EXPECT_EQ(g.clock.seconds(), 0);

    // Blocked cells take no clicks; used ones do.
    click(g, 22, 3);
    click(g, 5, 20);
    doubleClick(g.controls.cells, at(g, 25, 25));
    EXPECT_EQ(state(g, 22, 3), Blocked);
    EXPECT_EQ(back(g, 22, 3), Red);
    EXPECT_EQ(state(g, 25, 25), Blocked);
    // The column past the gap takes a click like the others, which shows that blocking goes by the
    // line's own clues and not by the count of used columns.
    click(g, 21, 3);
    EXPECT_EQ(state(g, 21, 3), Filled);

    // F2 during a game: a new one, the clock from 0 again. A draw of exactly
    // 0 lays out record 1.
    g.clockTick();
    g.clockTick();
    EXPECT_EQ(g.clock.seconds(), 2);
    platform::setRandomSequence({0.0});
    g.newGame();
    EXPECT_EQ(g.controls.authorNote->text(), "author 1, city");
    EXPECT_EQ(g.board.usedColumns(), 3);
    EXPECT_EQ(g.board.usedRows(), 1);
    EXPECT_EQ(g.clock.seconds(), 0);
    // Square 3,0 was open in the crossword before and must now be blocked, so each layout works
    // out the blocked lines afresh for its own clues.
    EXPECT_TRUE(enabled(g, 2, 0));
    EXPECT_FALSE(enabled(g, 3, 0));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(Game, TheNoteAndTheDateShowAsTypedEvenWhenTheyLookLikeMarkup)
{
    dir.write("Settings/gddb1.gdc", databaseLine("<i>12-21-2002</i>", "<b>Ann</b> &lt;3", clueCode(threeByOne())));
    GameWindow& g = game();
    // 0.005 of 100 is 0.5, which goes up to record 1, the one record in the file.
    platform::setRandomSequence({0.005});
    g.newGame();
    // Laid out as its characters, not as bold or italic text.
    expectShownAsTyped(g.controls.authorNote);
    expectShownAsTyped(g.controls.dateLabel);
    // The text alone would be the same if the label drew it as markup, so this check stands beside
    // expectShownAsTyped and adds that nothing was escaped or stripped on the way.
    EXPECT_EQ(g.controls.authorNote->text(), "<b>Ann</b> &lt;3");
    EXPECT_EQ(g.controls.dateLabel->text(), "<i>12-21-2002</i>");
}

TEST_F(Game, NewGameWithoutRecordsSaysSoAndChangesNothing)
{
    // First without a database file, then with an empty one; both must lead to the same message.
    // The cast gives the list a single element type, as nullptr and a string literal would not
    // agree on one.
    for (const char* content : {static_cast<const char*>(nullptr), ""}) {
        if (content)
            dir.write("Settings/gddb1.gdc", content);
        GameWindow& g = game();
        click(g, 1, 1);
        dialogs.shown.clear();

        g.newGame();

        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.last().kind, Shown::Message);
        EXPECT_EQ(dialogs.last().text, "Error data base reeding");
        EXPECT_EQ(dialogs.last().title, "Opening error");
        // The failed start must leave the board as it was, so the cell filled before is still
        // filled, and neither timer may have been started.
        EXPECT_EQ(state(g, 1, 1), Filled);
        EXPECT_FALSE(g.controls.checkTimer->isActive());
        EXPECT_FALSE(g.controls.clockTimer->isActive());
        // Closes the window so that the next round loads it again with the other database content.
        g.close();
    }
}

TEST_F(Game, GameNumber)
{
    // Three crosswords of different shape: three columns, then four with a row of 4, then two by
    // two. Their notes still tell them apart by number.
    Clues second = threeByOne();
    second.columns.append(QList<int>{1});
    second.rows = {{4}};
    Clues third = {{{2}, {2}}, {{2}, {2}}};
    database({threeByOne(), second, third});

    // Answers are read as a number from their beginning, so "1abc" is 1 and "abc" is 0. A fraction
    // goes up: 2.5 opens record 3, while 3.01 is already past the last of three. Zero, negative
    // and empty answers do the same as cancelling.
    struct Case {
        const char* answer; // nullptr: cancelled
        int record;         // 0: nothing happens; -1: the out-of-range message
    } cases[] = {
        {"2.5", 3}, {"  2", 2}, {"1abc", 1}, {"0", 0}, {"-1", 0}, {"abc", 0}, {"", 0}, {nullptr, 0}, {"4", -1},
        {"3.01", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "(cancel)");
        GameWindow& g = game();
        // The answer is queued first, because chooseCrossword() asks its question and uses the
        // reply before it returns.
        dialogs.type("1");
        g.chooseCrossword(); // record 1 laid out
        ASSERT_EQ(dialogs.shown.size(), 1);
        dialogs.shown.clear();
        // Gives the running game a clock and a board that differ from a fresh one. Without this, a
        // layout that was skipped could not be told from one that took place.
        g.clockTick(); // a running game with a clock of 1
        click(g, 0, 0);   // and a filled cell
        if (c.answer)
            dialogs.type(c.answer);
        else
            dialogs.clickCancel();

        QTest::keyPress(g.widget(), Qt::Key_F3); // keys act on their release
        EXPECT_TRUE(dialogs.shown.isEmpty());
        QTest::keyRelease(g.widget(), Qt::Key_F3);

        ASSERT_GE(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].kind, Shown::Prompt);
        // The number at the end of the text is the count of records, joined on without a space.
        EXPECT_EQ(dialogs.shown[0].text, "Input number of crossword3");
        EXPECT_EQ(dialogs.shown[0].title, "Opening crossword");
        EXPECT_EQ(dialogs.shown[0].answer, "");
        // A valid number starts over completely: the filled cell is empty again and the clock is
        // back at 0, also when the number is that of the crossword already open.
        if (c.record > 0) {
            EXPECT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(g.controls.authorNote->text(), QString("author %1, city").arg(c.record));
            EXPECT_EQ(state(g, 0, 0), Empty);
            EXPECT_EQ(g.clock.seconds(), 0);
        } else if (c.record == 0) {
            EXPECT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(state(g, 0, 0), Filled); // not even reset
            EXPECT_EQ(g.controls.authorNote->text(), "author 1, city");
            EXPECT_EQ(g.clock.seconds(), 1);
        } else {
            ASSERT_EQ(dialogs.shown.size(), 2);
            EXPECT_EQ(dialogs.shown[1].kind, Shown::Message);
            EXPECT_EQ(dialogs.shown[1].text, "Input bad crossword number. Max number = 3");
            EXPECT_EQ(dialogs.shown[1].title, "Opening error");
            // The board is reset, blocked lines included; the rest stays.
            for (int i = 0; i < grid::BoardCells; ++i) {
                ASSERT_EQ(g.controls.cells->back(GameWindow::boardCell(i)), White);
                ASSERT_TRUE(g.controls.cells->isCellEnabled(GameWindow::boardCell(i)));
                ASSERT_EQ(g.board.cell(i), Empty);
            }
            EXPECT_EQ(g.controls.authorNote->text(), "author 1, city");
            EXPECT_EQ(g.clueText(grid::rowClue(0, 9)), "3");
            EXPECT_EQ(g.board.usedColumns(), 3);
            EXPECT_TRUE(g.controls.clockTimer->isActive());
            EXPECT_EQ(g.clock.seconds(), 1);
        }
        dialogs.shown.clear();
        g.close();
    }
}

TEST_F(Game, AWholeGameFromF2ToTheRecordWindow)
{
    database({threeByOne()});
    dir.write("Settings/gd.rec", recordFile({900, 800, 700, 600, 500, 400, 300, 200, 100, 50}));
    GameWindow& g = game();
    platform::setRandomSequence({0.5 / 100});
    QTest::keyRelease(g.widget(), Qt::Key_F2);
    ASSERT_EQ(g.clueText(grid::rowClue(0, 9)), "3");

    click(g, 0, 0);
    click(g, 1, 0);
    // Two of the three cells are filled, so the check must pass without a box and let the game run
    // on.
    g.checkTick(); // not yet
    EXPECT_TRUE(dialogs.shown.isEmpty());
    click(g, 2, 0);
    for (int s = 0; s < 5; ++s)
        g.clockTick();
    // Two boxes will follow each other, so two replies are queued in that order: OK for the
    // message, then the name for the record.
    dialogs.clickOk().type("Winner");
    // The clock stands still behind the boxes.
    dialogs.whileShown = [&](const Shown&) {
        // Runs while each box is open. The timers have to be stopped before the first one, since a
        // tick arriving behind it could add seconds to the result or find the solved board a
        // second time.
        EXPECT_FALSE(g.controls.clockTimer->isActive());
        EXPECT_FALSE(g.controls.checkTimer->isActive());
    };

    g.checkTick();

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, Shown::Message);
    EXPECT_EQ(dialogs.shown[0].text, "you vin");
    EXPECT_EQ(dialogs.shown[0].title, "");
    EXPECT_EQ(dialogs.shown[1].kind, Shown::Prompt);
    // 3 cells in 5 seconds: 0.6 x 900 = 540, place 5.
    const QList<QByteArray> lines = dir.read("Settings/gd.rec").split('\n');
    // Ten records and the empty piece after the last line break make eleven.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[3], "\"p4\",600,103\r");
    EXPECT_EQ(lines[4], "\"Winner\",540,5\r");
    EXPECT_EQ(lines[9], "\"p9\",100,108\r");

    auto* w = ui::windowAs<RecordsWindow>(ui::WindowId::Records);
    ASSERT_TRUE(w->isLoaded());
    EXPECT_TRUE(w->widget()->isVisible());
    EXPECT_TRUE(g.isLoaded());
    EXPECT_EQ(w->controls.places[4].name->text(), "Winner");
    EXPECT_EQ(w->controls.places[4].score->text(), "540");
    EXPECT_EQ(w->controls.places[4].time->text(), "5");

    // Solved: more clicks and ticks bring no second record.
    dialogs.shown.clear();
    // Three clicks are one full turn of the states, so the cell reads filled at the end and the
    // board matches its clues as before. A check still running would win again here.
    for (int k = 0; k < 3; ++k)
        click(g, 2, 0);
    EXPECT_EQ(state(g, 2, 0), Filled);
    EXPECT_FALSE(g.controls.checkTimer->isActive());
    EXPECT_FALSE(g.controls.clockTimer->isActive());
    EXPECT_EQ(g.clock.seconds(), 5);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(Game, ASolveAtTheFirstCheckAndOneThatEarnsNoPlace)
{
    database({threeByOne()});
    dir.write("Settings/gd.rec", recordFile({3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 2700}));
    GameWindow& g = game();
    dialogs.type("1");
    g.chooseCrossword();
    click(g, 0, 0);
    click(g, 1, 0);
    click(g, 2, 0);
    // Drops the question for the crossword number, so that the list compared below holds just what
    // the check brings up.
    dialogs.shown.clear();

    g.checkTick(); // before the clock's first tick: 0 seconds, scored as 1: 2700

    EXPECT_EQ(dialogs.texts(), QStringList{"you vin"}); // a tie with place 10: no name asked
    // The file must be unchanged to the byte, as a score equal to the last place does not push it
    // out. The records window opens all the same.
    EXPECT_EQ(dir.read("Settings/gd.rec"),
              recordFile({3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 2700}));
    EXPECT_TRUE(ui::window(ui::WindowId::Records)->isLoaded());
}

TEST_F(Game, KeysAndButtonsSwitchWindows)
{
    registerStubs({ui::WindowId::Editor, ui::WindowId::Options, ui::WindowId::Help});
    // The last field tells the two kinds of switch apart: help and records open beside the game,
    // while the editor and the options replace it and close it.
    struct Case { int key; ui::WindowId target; bool gameStays; } cases[] = {
        {Qt::Key_F1, ui::WindowId::Help, true},
        {Qt::Key_F10, ui::WindowId::Records, true},
        {Qt::Key_F4, ui::WindowId::Editor, false},
        {Qt::Key_F5, ui::WindowId::Options, false},
    };
    for (const Case& c : cases) {
        GameWindow& g = game();
        QTest::keyRelease(g.widget(), Qt::Key(c.key));
        EXPECT_TRUE(ui::window(c.target)->isLoaded()) << c.key;
        EXPECT_EQ(g.isLoaded(), c.gameStays) << c.key;
        // Closes the target so that the next case, which may name the same window, cannot pass on
        // one left open.
        ui::window(c.target)->close();
    }
    // Holds pointers to members and not the buttons themselves, because the window makes new
    // buttons at each load and a plain pointer would outlive the window it came from.
    struct ButtonCase { ui::PictureButton* GameWindow::Controls::*button; ui::WindowId target; bool gameStays; } buttons[] = {
        {&GameWindow::Controls::helpButton, ui::WindowId::Help, true},
        {&GameWindow::Controls::editorButton, ui::WindowId::Editor, false},
        {&GameWindow::Controls::optionsButton, ui::WindowId::Options, false},
    };
    for (const ButtonCase& c : buttons) {
        GameWindow& g = game();
        QTest::mouseClick(g.controls.*c.button, Qt::LeftButton, {}, QPoint(40, 10));
        EXPECT_TRUE(ui::window(c.target)->isLoaded());
        EXPECT_EQ(g.isLoaded(), c.gameStays);
        ui::window(c.target)->close();
    }
    // Carries out deletions posted with deleteLater, which would otherwise wait for an event loop
    // to run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    GameWindow& g = game();
    QTest::keyRelease(g.widget(), Qt::Key_F6); // not a key of this window
    QTest::keyRelease(g.widget(), Qt::Key_F7);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(ends, 0);
    QTest::mouseClick(g.controls.exitButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(ends, 1);
}

TEST_F(Game, PressedFacesAndDraggingByTheBackground)
{
    dir.write("Settings/n.bmp", pictureBytes(Qt::darkRed));
    dir.write("Settings/p.bmp", pictureBytes(Qt::red));
    // The six buttons' faces are entries 1 to 6, their pressed faces 30 to 35.
    dir.write("Settings/skin.ini", skinFile([](int k) -> QByteArray {
                  return k <= 6 ? "Settings\\n.bmp" : k >= 30 && k <= 35 ? "Settings\\p.bmp" : "none";
              }));
    GameWindow& g = game();
    for (ui::PictureButton* b : {g.controls.newGameButton, g.controls.numberButton, g.controls.editorButton, g.controls.optionsButton, g.controls.helpButton, g.controls.exitButton}) {
        EXPECT_EQ(centre(b->face()), QColor(Qt::darkRed));
        // The right button swaps the face while held but sets off no action. That lets the loop
        // press even the exit button, and the checks after it confirm that nothing ended and no
        // box came up.
        QTest::mousePress(b, Qt::RightButton, {}, QPoint(40, 10));
        EXPECT_EQ(centre(b->face()), QColor(Qt::red));
        QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(40, 10));
        EXPECT_EQ(centre(b->face()), QColor(Qt::darkRed));
    }
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // The corner beside the labels is background, grid lines included.
    QWidget* w = g.widget();
    const QPoint start = w->pos();
    // A point below the date label and left of the column clues. The cell array covers it but has
    // no cell there, so the press has to be passed on to the window as a drag.
    const QPoint line(60, 120);
    ASSERT_EQ(g.controls.cells->cellAt(line), -1);
    QTest::mousePress(g.controls.cells, Qt::LeftButton, {}, line);
    EXPECT_TRUE(g.drag.active);
    EXPECT_EQ(g.drag.grabX, line.x());
    // The local position is moved by 100,10 while the global one stays where it was. The window
    // shifts by the local point less the grab point, so the expected offset comes from the local
    // position.
    QMouseEvent move(QEvent::MouseMove, QPointF(line + QPoint(100, 10)), w->mapToGlobal(QPointF(line)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(g.controls.cells, &move);
    EXPECT_EQ(w->pos(), start + QPoint(100, 10));
    QTest::mouseRelease(g.controls.cells, Qt::LeftButton, {}, line + QPoint(100, 10));
    EXPECT_FALSE(g.drag.active);

    // Cells and labels are controls: no drag.
    for (QPoint p : {at(g, 0, 0), QPoint(20, 40), QPoint(126 + 6, 33 + 6)}) {
        // Sends the press to the widget really on top at that point, in its own coordinates, as
        // the mouse would.
        QWidget* target = g.widget()->childAt(p);
        QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(w, p));
        EXPECT_FALSE(g.drag.active) << p.x() << "," << p.y();
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(w, p));
    }
}

TEST_F(Game, TheCaptionGrowsAndIsCutAndTheIconFrameSurvivesClosing)
{
    GameWindow& g = game();
    ASSERT_EQ(g.widget()->windowTitle(), "Gridelle");
    // Each tick adds one character to the title. The name has 8, so 492 ticks bring it to 500, and
    // the next tick cuts it to 100: the name and 92 spaces.
    for (int tick = 0; tick < 492; ++tick)
        g.iconTick();
    EXPECT_EQ(g.widget()->windowTitle().size(), 500);
    g.iconTick();
    EXPECT_EQ(g.widget()->windowTitle(), "Gridelle" + QString(92, ' '));
    EXPECT_EQ(g.iconFrame, 49); // four times round the 111 frames, and 49 on
    // Closing must not reset the frame, so the icon goes on from where it stopped, while the title
    // starts again at its plain text.
    g.close();
    GameWindow& again = game();
    EXPECT_EQ(again.iconFrame, 49);
    EXPECT_EQ(again.widget()->windowTitle(), "Gridelle");
}

TEST_F(Game, ClosingDropsEveryControlKeepsTheClockAndReopensOnAFreshBoard)
{
    database({threeByOne()});
    GameWindow& g = game();
    dialogs.type("1");
    g.chooseCrossword();
    for (int c = 0; c < 3; ++c)
        click(g, c, 0); // solved, but no check has run yet
    g.clockTick();

    g.close();

    const GameWindow::Controls& c = g.controls;
    // Closing has to clear these pointers, since the GameWindow object lives on and later calls
    // could otherwise reach deleted widgets. The cast gives the different pointer types one common
    // type for the loop.
    for (const void* control : {static_cast<const void*>(c.root), static_cast<const void*>(c.cells),
                                static_cast<const void*>(c.authorNote), static_cast<const void*>(c.dateLabel),
                                static_cast<const void*>(c.newGameButton), static_cast<const void*>(c.exitButton),
                                static_cast<const void*>(c.iconTimer), static_cast<const void*>(c.clockTimer),
                                static_cast<const void*>(c.checkTimer)})
        EXPECT_EQ(control, nullptr);
    g.checkTick(); // a check that reaches the closed window finds no game to win
    // The one box counted is the question for the crossword number from before; the check added
    // none, though the board had been solved.
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(g.clock.seconds(), 1);

    GameWindow& again = game();
    // The seconds carry over although the board is new. They go back to 0 when a crossword is laid
    // out, not when the window opens.
    EXPECT_EQ(again.clock.seconds(), 1);
    EXPECT_EQ(again.crosswordCount, 1);
    for (int i = 0; i < grid::BoardCells; ++i) {
        ASSERT_EQ(again.board.cell(i), Empty);
        ASSERT_TRUE(again.controls.cells->isCellEnabled(GameWindow::boardCell(i)));
    }
    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_EQ(again.clueText(i), "");
    EXPECT_EQ(again.controls.authorNote->text(), "");
    EXPECT_FALSE(again.controls.checkTimer->isActive());
}
