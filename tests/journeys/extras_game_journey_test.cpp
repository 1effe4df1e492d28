// The game's extras as a player meets them on a copy of the shipped data:
// chosen on the options window's Extras page and played in the game window
// (a generated crossword among them), and, with no extras file at all, not
// there.
#include "app/Program.h"
#include "core/crossword/clue_lines.h"
#include "core/crossword/codec.h"
#include "journeys/JourneySupport.h"
#include "support/HeldMouse.h"
#include "support/ScriptedDialogs.h"
#include "windows/GameWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/RecordsWindow.h"
#include "windows/SplashWindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

using namespace journey;

namespace {

const QColor ClueBack(192, 192, 255);

// A 6 x 4 frame with a bar, settled line by line:
const Picture Gate{{
    "######",
    "#....#",
    "#.##.#",
    "######",
}};

class ExtrasJourney : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    int ends = 0;
    int gate = 0;

    void SetUp() override
    {
        copyShippedData(dir);
        freshProgram(ends);
        EXPECT_TRUE(database::appendRecord({"12-01-2002", "Gate", Gate.code()}));
        gate = database::countCrosswords();
    }
    void TearDown() override
    {
        clearProgram();
        EXPECT_EQ(ends, 0);
    }

    // The start the shipped options give: the splash, then the game.
    GameWindow* startProgram() { return startThroughSplash(); }
    // The check sees the board solved: "you vin", the name typed, and the
    // record window open (nullptr when it is not).
    RecordsWindow* winAs(GameWindow* g, const QString& name)
    {
        dialogs.shown.clear();
        dialogs.clickOk().type(name);
        g->checkTick();
        EXPECT_GE(dialogs.shown.size(), 2);
        EXPECT_EQ(dialogs.shown.value(0).text, "you vin");
        auto* records = ui::windowAs<RecordsWindow>(ui::WindowId::Records);
        return records && records->isLoaded() ? records : nullptr;
    }
    // F3 and the gate's number typed.
    void layOutGate(GameWindow* g)
    {
        dialogs.type(QString::number(gate));
        key(g->controls.root, Qt::Key_F3);
        ASSERT_EQ(g->clueText(grid::rowClue(0, 9)), "6");
    }
    static QPoint square(GameWindow* g, int column, int row)
    {
        return g->controls.cells->cellRect(GameWindow::boardCell(grid::boardIndex(column, row))).center();
    }
    static void dragAlong(GameWindow* g, QPoint from, QPoint to)
    {
        pressAt(g->controls.cells, square(g, from.x(), from.y()));
        moveHeld(g->controls.cells, square(g, to.x(), to.y()));
        releaseAt(g->controls.cells, square(g, to.x(), to.y()));
    }
    static void ctrl(GameWindow* g, Qt::Key k, Qt::KeyboardModifiers more = {})
    {
        QTest::keyClick(g->controls.root, k, Qt::ControlModifier | more);
    }
    static QString boardText(GameWindow* g) { return journey::boardText(g, Gate); }
    static QColor shownAt(GameWindow* g, QPoint p) { return g->controls.root->grab().toImage().pixelColor(p); }
    static QPoint clueCentre(GameWindow* g, int clue)
    {
        return g->controls.cells->cellRect(GameWindow::clueCell(clue)).center();
    }
};

} // namespace

TEST_F(ExtrasJourney, EveryGameExtraChosenOnTheExtrasPageAndPlayedToTheRecordTable)
{
    GameWindow* g = startProgram();
    ASSERT_TRUE(g && g->isLoaded());
    EXPECT_FALSE(dir.exists("Settings/extras.ini"));

    // F5, the Extras page, the four game extras ticked, Apply.
    key(g->controls.root, Qt::Key_F5);
    auto* o = ui::windowAs<OptionsWindow>(ui::WindowId::Options);
    ASSERT_TRUE(o && o->isLoaded());
    EXPECT_EQ(o->controls.extrasPageButton->toolTip(), "Extras: drag painting, undo, hints and more");
    click(o->controls.extrasPageButton);
    EXPECT_EQ(o->controls.root->windowTitle(), "Extras");
    for (int k = 0; k < 4; ++k)
        QTest::mouseClick(o->controls.extraBoxes[k], Qt::LeftButton, {}, QPoint(6, 6));
    click(o->controls.extrasApplyButton);
    EXPECT_EQ(fileBytes("Settings/extras.ini"), QByteArray("Drag painting =  1\r\nUndo =  1\r\nFinished lines =  1\r\n"
                                                           "Hints =  1\r\nEditor drawing =  0\r\n"
                                                           "Solver verdict =  0\r\nEditor import =  0\r\n"
                                                           "Keep the game =  0\r\nSolved crosswords =  0\r\n"
                                                           "Keyboard play =  0\r\nGenerated crosswords =  0\r\n"));
    const QByteArray options = fileBytes("Settings/gd10.ini");
    EXPECT_EQ(options, QByteArray("Animated icon =  1\r\nTo permit some starts =  0\r\nTips of the day =  1\r\n"
                                  "Tool tips =  1\r\nDon't Show Splash =  0\r\n"));

    // Back to the game, which takes them up as it loads.
    click(o->controls.gameButton);
    g = ui::windowAs<GameWindow>(ui::WindowId::Game);
    ASSERT_TRUE(g && g->isLoaded());
    EXPECT_FALSE(o->isLoaded());
    layOutGate(g);
    dialogs.shown.clear();

    // The top row in one drag: finished, its clue turns grey.
    const QPoint topClue = clueCentre(g, grid::rowClue(0, 0));
    EXPECT_EQ(shownAt(g, topClue), ClueBack);
    dragAlong(g, {0, 0}, {5, 0});
    EXPECT_EQ(boardText(g), "######|......|......|......|");
    EXPECT_EQ(shownAt(g, topClue), GameWindow::FinishedClueBack);
    EXPECT_EQ(shownAt(g, square(g, 3, 0)), ui::Navy);

    // Taken back as one change, and made again.
    ctrl(g, Qt::Key_Z);
    EXPECT_EQ(boardText(g), "......|......|......|......|");
    EXPECT_EQ(shownAt(g, topClue), ClueBack);
    ctrl(g, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(boardText(g), "######|......|......|......|");
    EXPECT_EQ(shownAt(g, topClue), GameWindow::FinishedClueBack);

    // The left column down from row 1, and a slip: a bar cell marked.
    dragAlong(g, {0, 1}, {0, 3});
    const QPoint leftClue = clueCentre(g, grid::columnClue(0, 0));
    EXPECT_EQ(shownAt(g, leftClue), GameWindow::FinishedClueBack);
    pressAt(g->controls.cells, square(g, 2, 2));
    releaseAt(g->controls.cells, square(g, 2, 2));
    pressAt(g->controls.cells, square(g, 2, 2));
    releaseAt(g->controls.cells, square(g, 2, 2));
    EXPECT_EQ(boardText(g), "######|#.....|#.x...|#.....|");

    // Hints: the wrong cell first, then every cell still to fill.
    const int before = g->clock.seconds();
    key(g->controls.root, Qt::Key_F8);
    EXPECT_EQ(boardText(g), "######|#.....|#.#...|#.....|");
    EXPECT_EQ(shownAt(g, square(g, 2, 2)), GameWindow::HintFlash);
    EXPECT_EQ(g->clock.seconds(), before + 30);
    int hints = 1;
    while (dialogs.shown.isEmpty() && hints < 30) {
        key(g->controls.root, Qt::Key_F8);
        ++hints;
    }
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, "Nothing left to hint: every cell the clues settle is already right.");
    EXPECT_EQ(dialogs.last().title, "Hint");
    EXPECT_EQ(boardText(g), "######|#....#|#.##.#|######|");
    const int filledByHints = hints - 1; // the last F8 found nothing
    EXPECT_EQ(filledByHints, 1 + 8);      // the bar cell, then the other eight
    EXPECT_EQ(g->clock.seconds(), before + 30 * filledByHints);

    // The check sees a solved board; the time with its penalties goes to the table.
    ASSERT_TRUE(winAs(g, "Helped"));
    const QString time = QString::number(g->clock.seconds());
    EXPECT_TRUE(fileBytes("Settings/gd.rec").startsWith("\"Helped\","));
    EXPECT_TRUE(fileBytes("Settings/gd.rec").split('\n').first().trimmed().endsWith("," + time.toLatin1()));

    // A new game forgets the history: nothing to take back.
    key(g->controls.root, Qt::Key_F2);
    ctrl(g, Qt::Key_Z);
    EXPECT_EQ(boardText(g), "......|......|......|......|");
}

// F9 and a size and grade typed, solved by clicks, the record table, Ctrl+S,
// and Game No of the new count playing the same crossword.
TEST_F(ExtrasJourney, AGeneratedCrosswordSolvedToTheRecordTableKeptAndPlayedAgainByNumber)
{
    dir.write("Settings/extras.ini", "Generated crosswords =  1\r\n");
    GameWindow* g = startProgram();
    ASSERT_TRUE(g && g->isLoaded());
    const int shipped = database::countCrosswords();
    const QByteArray shippedDatabase = fileBytes("Settings/gddb1.gdc");

    dialogs.type("10x10 2");
    key(g->controls.root, Qt::Key_F9);
    QElapsedTimer wait;
    wait.start();
    while (g->game.generatedGrade() == 0 && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(g->game.generatedGrade(), 2);
    EXPECT_EQ(g->controls.authorNote->text(), "Generated, grade 2");
    EXPECT_EQ(g->controls.dateLabel->text(), "03-05-2003");
    const QString code = g->game.clueCode();

    // The player fills the picture the clues allow, cell by cell.
    const solver::Result solved = solver::solve(cluelines::boardClues(g->board.clues()));
    ASSERT_EQ(solved.outcome, solver::Outcome::Unique);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            if (solved.solution[row * 10 + column] == solver::Black)
                clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(column, row)));
        }
    }
    for (int s = 0; s < 20; ++s)
        g->clockTick();
    RecordsWindow* records = winAs(g, "Gen");
    ASSERT_TRUE(records);
    EXPECT_TRUE(fileBytes("Settings/gd.rec").startsWith("\"Gen\","));
    // 100 cells in 20 seconds.
    EXPECT_TRUE(fileBytes("Settings/gd.rec").split('\n').first().trimmed().endsWith(",20"));
    records->close();
    flushDeletes();

    // Ctrl+S: a new record at the end, the shipped ones as they were.
    dialogs.shown.clear();
    QTest::keyClick(g->controls.root, Qt::Key_S, Qt::ControlModifier);
    const int kept = shipped + 1;
    EXPECT_EQ(database::countCrosswords(), kept);
    EXPECT_TRUE(fileBytes("Settings/gddb1.gdc").startsWith(shippedDatabase));
    const database::CrosswordRecord record = database::readRecord(kept);
    EXPECT_EQ(record.note, "Generated");
    EXPECT_EQ(record.date, "03-05-2003");
    EXPECT_EQ(record.code, code);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, "The crossword is kept in the database as number " + QString::number(kept));

    // Game No of the new count lays the same crossword out.
    key(g->controls.root, Qt::Key_F2);
    dialogs.type(QString::number(kept));
    key(g->controls.root, Qt::Key_F3);
    EXPECT_EQ(g->game.crossword(), kept);
    EXPECT_EQ(g->game.clueCode(), code);
    EXPECT_EQ(g->controls.authorNote->text(), "Generated");
    EXPECT_EQ(cluelines::boardClues(g->board.clues()).rows, cluelines::boardClues(codec::decodeAll(code)).rows);
}

TEST_F(ExtrasJourney, WithoutAnExtrasFileCtrlZF8F9CtrlSAndADragChangeNothing)
{
    GameWindow* g = startProgram();
    ASSERT_TRUE(g && g->isLoaded());
    ASSERT_FALSE(dir.exists("Settings/extras.ini"));
    layOutGate(g);
    clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(0, 0)));
    clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(2, 2)));
    clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(2, 2)));
    g->clockTick();
    dialogs.shown.clear();
    const QString board = boardText(g);
    EXPECT_EQ(board, "#.....|......|..x...|......|");
    const QImage shot = g->controls.root->grab().toImage();

    dragAlong(g, {1, 0}, {5, 0});
    dragAlong(g, {0, 1}, {0, 3});
    ctrl(g, Qt::Key_Z);
    ctrl(g, Qt::Key_Y);
    ctrl(g, Qt::Key_Z, Qt::ShiftModifier);
    key(g->controls.root, Qt::Key_F8);
    const QByteArray database = fileBytes("Settings/gddb1.gdc");
    dialogs.type("10x10 2");
    key(g->controls.root, Qt::Key_F9);
    ctrl(g, Qt::Key_S);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_EQ(fileBytes("Settings/gddb1.gdc"), database);
    EXPECT_EQ(dialogs.pending(), 1); // no prompt took the answer
    EXPECT_EQ(boardText(g), board);
    EXPECT_EQ(g->clock.seconds(), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(g->controls.root->grab().toImage() == shot); // not a pixel changed
    // Three clicks on one cell still cycle it as always.
    for (int k = 0; k < 3; ++k)
        clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(5, 3)));
    EXPECT_EQ(boardText(g), board);
    EXPECT_FALSE(dir.exists("Settings/extras.ini"));
}
