// The player's place as a player meets it on a copy of the shipped data: a
// game kept over a quit and laid out again at the next start, finished to
// the record table and the solved line; a whole crossword played from the
// keyboard; and, with none of those extras on, every window and file as it
// always was.
#include "app/Program.h"
#include "core/play/SolvedCrosswords.h"
#include "journeys/JourneySupport.h"
#include "support/ScriptedDialogs.h"
#include "windows/GameWindow.h"
#include "windows/RecordsWindow.h"

#include <QDirIterator>
#include <QLabel>
#include <QMap>
#include <QTimer>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// A 6 x 4 frame with a bar:
const Picture Gate{{
    "######",
    "#....#",
    "#.##.#",
    "######",
}};

class PlaceJourney : public ShippedDataJourney {
protected:
    int gate = 0;

    void SetUp() override
    {
        ShippedDataJourney::SetUp();
        gate = append(Gate, "Gate");
    }

    void extras(const QByteArray& lines) { dir.write("Settings/extras.ini", lines); }
    // A start of the program as the shipped options give it.
    GameWindow* start()
    {
        GameWindow* g = startThroughSplash();
        EXPECT_TRUE(g && g->isLoaded());
        return g;
    }
    // The program ended and started anew: nothing of the last run is left
    // but its files.
    GameWindow* restart()
    {
        clearProgram();
        freshProgram(ends);
        return start();
    }
    void layOutGate(GameWindow* g)
    {
        dialogs.type(QString::number(gate));
        key(g->controls.root, Qt::Key_F3);
        ASSERT_EQ(g->clueText(grid::rowClue(0, 9)), "6");
    }
    static void tapSquare(GameWindow* g, int column, int row)
    {
        clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(column, row)));
    }
    static QString boardText(GameWindow* g) { return journey::boardText(g, Gate); }
    // Every file below the working directory and its bytes.
    static QMap<QString, QByteArray> allFiles()
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(QDir::currentPath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir::current().relativeFilePath(path), fileBytes(QDir::current().relativeFilePath(path)));
        }
        return files;
    }
    static void press(GameWindow* g, Qt::Key k) { QTest::keyClick(g->controls.root, k); }
};

} // namespace

TEST_F(PlaceJourney, HalfACrosswordQuitThenFinishedAtTheNextStart)
{
    extras("Keep the game =  1\r\nSolved crosswords =  1\r\n");
    GameWindow* g = start();
    layOutGate(g);
    EXPECT_EQ(g->placeControls.solvedLine->text(), "Not solved yet");
    for (int c = 0; c < 6; ++c)
        tapSquare(g, c, 0);
    for (int r = 1; r < 3; ++r) {
        tapSquare(g, 0, r);
        tapSquare(g, 5, r);
    }
    tapSquare(g, 1, 1);
    tapSquare(g, 1, 1); // a marked cell
    for (int s = 0; s < 37; ++s)
        g->clockTick();
    const QString half = boardText(g);
    EXPECT_EQ(half, "######|#x...#|#....#|......|");
    click(g->controls.exitButton);
    EXPECT_EQ(ends, 1);

    g = restart();
    EXPECT_EQ(boardText(g), half);
    EXPECT_EQ(g->clock.seconds(), 37);
    EXPECT_EQ(g->clueText(grid::rowClue(0, 9)), "6");
    EXPECT_EQ(g->controls.authorNote->text(), "Gate");
    EXPECT_EQ(g->placeControls.solvedLine->text(), "Not solved yet");
    EXPECT_TRUE(g->controls.clockTimer->isActive());
    for (int s = 0; s < 8; ++s)
        g->clockTick();

    tapSquare(g, 1, 1); // marked to empty
    tapSquare(g, 2, 2);
    tapSquare(g, 3, 2);
    for (int c = 0; c < 6; ++c)
        tapSquare(g, c, 3);
    EXPECT_EQ(boardText(g), "######|#....#|#.##.#|######|");
    dialogs.shown.clear();
    dialogs.clickOk().type("Kept");
    g->checkTick();
    ASSERT_GE(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, "you vin");
    auto* records = ui::windowAs<RecordsWindow>(ui::WindowId::Records);
    ASSERT_TRUE(records && records->isLoaded());
    EXPECT_EQ(records->controls.places[0].name->text(), "Kept");
    EXPECT_EQ(records->controls.places[0].time->text(), "45");
    EXPECT_EQ(g->placeControls.solvedLine->text(), "Solved in 0:45");
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    EXPECT_TRUE(fileBytes("Settings/solved.txt").startsWith('"' + Gate.code().toLatin1() + "\",45,"));

    // The next start has nothing to lay out; the gate says it is solved.
    g = restart();
    EXPECT_EQ(g->game.crossword(), 0);
    layOutGate(g);
    EXPECT_EQ(g->placeControls.solvedLine->text(), "Solved in 0:45");
}

TEST_F(PlaceJourney, AWholeCrosswordFromTheKeyboardAlone)
{
    extras("Keyboard play =  1\r\n");
    GameWindow* g = start();
    layOutGate(g); // F3 and the number typed
    press(g, Qt::Key_Down); // the cursor shows on the top left
    for (int r = 0; r < Gate.height(); ++r) {
        press(g, Qt::Key_Home);
        for (int c = 0; c < Gate.width(); ++c) {
            if (Gate.filled(c, r))
                press(g, Qt::Key_Space);
            press(g, Qt::Key_Right);
        }
        press(g, Qt::Key_Down);
    }
    EXPECT_EQ(boardText(g), "######|#....#|#.##.#|######|");
    EXPECT_EQ(g->cursor.cell(), grid::boardIndex(5, 3)); // Down at the bottom stays
    dialogs.shown.clear();
    dialogs.clickOk().type("Keys");
    g->checkTick();
    ASSERT_GE(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, "you vin");
    EXPECT_TRUE(fileBytes("Settings/gd.rec").startsWith("\"Keys\","));
}

TEST_F(PlaceJourney, WithNoneOfTheThreeOnNothingChangesInAnyWindowOrFile)
{
    // The other extras on, as a player may have them; the three left off.
    extras("Drag painting =  0\r\nUndo =  1\r\nFinished lines =  1\r\nHints =  0\r\nEditor drawing =  0\r\n"
           "Solver verdict =  0\r\nEditor import =  0\r\nKeep the game =  0\r\nSolved crosswords =  0\r\n"
           "Keyboard play =  0\r\nGenerated crosswords =  0\r\n");
    const QMap<QString, QByteArray> before = allFiles();
    GameWindow* g = start();
    QStringList names;
    for (QObject* child : g->controls.root->findChildren<QObject*>())
        if (!child->objectName().isEmpty())
            names << child->objectName();
    for (const char* extraControl : {"solvedLine", "keepTimer", "cursorFrame"})
        EXPECT_FALSE(names.contains(extraControl)) << extraControl;
    EXPECT_EQ(g->controls.dateLabel->geometry(), QRect(6, 90, 118, 19));

    layOutGate(g);
    for (int c = 0; c < 3; ++c)
        tapSquare(g, c, 0);
    const QString played = boardText(g);
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_Home, Qt::Key_End})
        press(g, k);
    EXPECT_EQ(boardText(g), played);
    EXPECT_FALSE(g->cursor.shown());
    for (int s = 0; s < 12; ++s)
        g->clockTick();
    program::keepThePlace(); // the program's end through Qt
    click(g->controls.exitButton);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(allFiles(), before); // no kept game, no solved list, nothing else

    // The next start is a fresh board; a win writes the record table only.
    g = restart();
    EXPECT_EQ(g->game.crossword(), 0);
    layOutGate(g);
    for (int r = 0; r < Gate.height(); ++r)
        for (int c = 0; c < Gate.width(); ++c)
            if (Gate.filled(c, r))
                tapSquare(g, c, r);
    dialogs.clickOk().type("Plain");
    g->checkTick();
    QMap<QString, QByteArray> after = allFiles();
    EXPECT_NE(after.value("Settings/gd.rec"), before.value("Settings/gd.rec"));
    after.remove("Settings/gd.rec");
    QMap<QString, QByteArray> expected = before;
    expected.remove("Settings/gd.rec");
    EXPECT_EQ(after, expected);
}
