// The game's extras as a player meets them on a copy of the shipped data:
// chosen on the options window's Extras page and played in the game window,
// and, with no extras file at all, not there.
#include "app/Program.h"
#include "journeys/JourneySupport.h"
#include "support/HeldMouse.h"
#include "support/ScriptedDialogs.h"
#include "windows/GameWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/RecordsWindow.h"
#include "windows/SplashWindow.h"

#include <QCheckBox>
#include <QImage>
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
        gate = database::CountCrosswords();
    }
    void TearDown() override
    {
        clearProgram();
        EXPECT_EQ(ends, 0);
    }

    // The start the shipped options give: the splash, then the game.
    GameWindow* startProgram() { return startThroughSplash(); }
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
    dialogs.shown.clear();
    dialogs.clickOk().type("Helped");
    g->checkTick();
    ASSERT_GE(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, "you vin");
    auto* records = ui::windowAs<RecordsWindow>(ui::WindowId::Records);
    ASSERT_TRUE(records && records->isLoaded());
    const QString time = QString::number(g->clock.seconds());
    EXPECT_TRUE(fileBytes("Settings/gd.rec").startsWith("\"Helped\","));
    EXPECT_TRUE(fileBytes("Settings/gd.rec").split('\n').first().trimmed().endsWith("," + time.toLatin1()));

    // A new game forgets the history: nothing to take back.
    key(g->controls.root, Qt::Key_F2);
    ctrl(g, Qt::Key_Z);
    EXPECT_EQ(boardText(g), "......|......|......|......|");
}

TEST_F(ExtrasJourney, WithoutAnExtrasFileCtrlZF8AndADragChangeNothing)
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
