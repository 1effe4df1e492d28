// A generated crossword as a player meets it on a copy of the shipped data:
// F9 and a size and grade typed, solved by clicks, the record table, Ctrl+S,
// and Game No of the new count playing the same crossword.
#include "core/crossword/clue_lines.h"
#include "core/crossword/codec.h"
#include "journeys/JourneySupport.h"
#include "support/ScriptedDialogs.h"
#include "windows/RecordsWindow.h"

#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

using namespace journey;

namespace {

class GeneratedJourney : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    int ends = 0;

    void SetUp() override
    {
        copyShippedData(dir);
        freshProgram(ends);
    }
    void TearDown() override
    {
        clearProgram();
        EXPECT_EQ(ends, 0);
    }
};

TEST_F(GeneratedJourney, F9SolvedToTheRecordTableKeptAndPlayedAgainByNumber)
{
    dir.write("Settings/extras.ini", "Generated crosswords =  1\r\n");
    GameWindow* g = startThroughSplash();
    ASSERT_TRUE(g && g->isLoaded());
    const int shipped = database::CountCrosswords();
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
    dialogs.shown.clear();
    dialogs.clickOk().type("Gen");
    g->checkTick();
    ASSERT_GE(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, "you vin");
    auto* records = ui::windowAs<RecordsWindow>(ui::WindowId::Records);
    ASSERT_TRUE(records && records->isLoaded());
    EXPECT_TRUE(fileBytes("Settings/gd.rec").startsWith("\"Gen\","));
    // 100 cells in 20 seconds.
    EXPECT_TRUE(fileBytes("Settings/gd.rec").split('\n').first().trimmed().endsWith(",20"));
    records->close();
    flushDeletes();

    // Ctrl+S: a new record at the end, the shipped ones as they were.
    dialogs.shown.clear();
    QTest::keyClick(g->controls.root, Qt::Key_S, Qt::ControlModifier);
    const int kept = shipped + 1;
    EXPECT_EQ(database::CountCrosswords(), kept);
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

} // namespace
