// Generated crosswords in the game window: F9's prompt, a bad answer, the
// crossword the worker makes laid out (with "Generating..." while it takes
// long), and Ctrl+S keeping it in the database; all only with the extra on.
#include "app/Program.h"
#include "core/crossword/clue_lines.h"
#include "core/platform/FileAccess.h"
#include "core/platform/Random.h"
#include "core/play/GeneratedCrosswords.h"
#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"
#include "support/GameFixtures.h"
#include "support/WindowTest.h"
#include "widgets/CellArray.h"
#include "windows/GameWindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <future>
#include <thread>

namespace {

const QString Prompt =
    "Size (5x5 to 35x35) and grade (1 easy to 5 hard) of the new crossword, for example 15x15 3:";
const QString Title = "Generated crossword";
const QString BadAnswer = "Type a size from 5x5 to 35x35 and a grade from 1 to 5, for example 15x15 3.";

class GeneratedGame : public WindowTest {
protected:
    void SetUp() override
    {
        dir.mkdir("Settings");
        dir.write("Settings/gddb1.gdc", databaseLine("01-02-2003", "strip", clueCode(strip())));
        program::registerAllWindows();
        platform::setToday(QDate(2027, 1, 2));
    }
    void TearDown() override
    {
        platform::setRandomSequence({});
        platform::setToday(QDate());
    }

    // The game window with the extra on (or off), the strip laid out.
    GameWindow& game(bool on = true)
    {
        if (on)
            dir.write("Settings/extras.ini", "Generated crosswords =  1\r\n");
        ui::open(ui::WindowId::Game);
        GameWindow& g = *ui::windowAs<GameWindow>(ui::WindowId::Game);
        g.layOut(1);
        return g;
    }
    static void f9(GameWindow& g) { QTest::keyClick(g.widget(), Qt::Key_F9); }
    static void ctrlS(GameWindow& g) { QTest::keyClick(g.widget(), Qt::Key_S, Qt::ControlModifier); }
    // Runs the event loop until a generated crossword is laid out.
    static bool laidOutGenerated(GameWindow& g)
    {
        QElapsedTimer clock;
        clock.start();
        while (g.game.generatedGrade() == 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return g.game.generatedGrade() != 0;
    }
    // F9 with this answer, the crossword made and laid out, what was shown
    // so far forgotten: the start of every Ctrl+S case.
    static bool generateFor(GameWindow& g, ScriptedDialogs& dialogs, const char* answer)
    {
        dialogs.type(answer);
        f9(g);
        const bool laidOut = laidOutGenerated(g);
        dialogs.shown.clear();
        return laidOut;
    }
    // What the generator makes of this answer and these two draws.
    static generator::Crossword expected(const play::GenerateAsk& ask, double high, double low)
    {
        platform::setRandomSequence({high, low});
        const std::uint64_t seed = play::drawGenerationSeed();
        generator::Crossword made;
        EXPECT_EQ(generator::generate(play::generationRequest(ask, seed), &made), generator::Failure::None);
        return made;
    }
    // Another writer: appends its line under the folder's lock, holding it
    // until let go.
    class OtherWriter {
    public:
        explicit OtherWriter(const QString& path)
            : thread_([this, path] {
                  platform::appendToFile(path, [this](int) {
                      held_.set_value();
                      release_.get_future().wait();
                      return Line;
                  });
              })
        {
            held_.get_future().wait();
        }
        ~OtherWriter() { letGo(); }
        void letGo()
        {
            if (!thread_.joinable())
                return;
            release_.set_value();
            thread_.join();
        }
        static inline const QByteArray Line = databaseLine("03-04-2005", "other", clueCode(strip()));

    private:
        std::promise<void> held_, release_;
        std::thread thread_;
    };
    QString databasePath() const { return dir.path() + "/Settings/gddb1.gdc"; }
};

TEST_F(GeneratedGame, F9AsksLaysOutTheCrosswordMadeAndOffersTheAnswerNextTime)
{
    GameWindow& g = game();
    const generator::Crossword made = expected({10, 8, 2}, 0.5, 0.25);
    platform::setRandomSequence({0.5, 0.25});
    g.clockTick();
    dialogs.type("10x8 2");
    f9(g);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().kind, Shown::Prompt);
    EXPECT_EQ(dialogs.last().text, Prompt);
    EXPECT_EQ(dialogs.last().title, Title);
    EXPECT_EQ(dialogs.last().answer, "15x15 3");

    ASSERT_TRUE(laidOutGenerated(g));
    EXPECT_EQ(g.game.crossword(), 0);
    EXPECT_EQ(g.game.generatedGrade(), 2);
    const solver::Clues shown = cluelines::boardClues(g.board.clues());
    EXPECT_EQ(shown.columns, made.clues.columns);
    EXPECT_EQ(shown.rows, made.clues.rows);
    EXPECT_EQ(g.clueText(grid::rowClue(0, 9)), QString::number(made.clues.rows[0].back()));
    EXPECT_EQ(g.clueText(grid::rowClue(8, 9)), ""); // below the board: no clues
    EXPECT_EQ(g.controls.authorNote->text(), "Generated, grade 2");
    EXPECT_EQ(g.controls.dateLabel->text(), "01-02-2027");
    EXPECT_EQ(g.clock.seconds(), 0);
    EXPECT_TRUE(g.controls.clockTimer->isActive());
    EXPECT_TRUE(g.controls.checkTimer->isActive());
    EXPECT_EQ(dialogs.shown.size(), 1);

    // The next F9 offers this answer; cancelling changes nothing.
    const play::Cells cells = g.board.cells();
    f9(g);
    EXPECT_EQ(dialogs.last().answer, "10x8 2");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(g.board.cells(), cells);
    EXPECT_EQ(g.controls.authorNote->text(), "Generated, grade 2");

    // OK on the offered answer makes another of that size and grade.
    const QString first = g.game.clueCode();
    platform::setRandomSequence({0.125, 0.5});
    dialogs.clickOk();
    f9(g);
    ASSERT_TRUE(laidOutGenerated(g));
    EXPECT_EQ(g.board.usedColumns(), 10);
    EXPECT_EQ(g.board.usedRows(), 8);
    EXPECT_NE(g.game.clueCode(), first);
}

TEST_F(GeneratedGame, ABadAnswerSaysSoAndTheGameGoesOn)
{
    GameWindow& g = game();
    g.clockTick();
    for (const char* bad : {"15x15", "4x4 2", "15x15 6", "big"}) {
        dialogs.shown.clear();
        dialogs.type(bad);
        f9(g);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(dialogs.shown.size(), 2) << bad;
        EXPECT_EQ(dialogs.last().kind, Shown::Message);
        EXPECT_EQ(dialogs.last().text, BadAnswer);
        EXPECT_EQ(dialogs.last().title, Title);
        EXPECT_EQ(g.game.crossword(), 1) << bad;
        EXPECT_EQ(g.controls.authorNote->text(), "strip");
        EXPECT_EQ(g.clock.seconds(), 1);
        EXPECT_TRUE(g.controls.clockTimer->isActive());
    }
    // The last good answer is still the one offered.
    dialogs.shown.clear();
    f9(g);
    EXPECT_EQ(dialogs.last().answer, "15x15 3");
}

TEST_F(GeneratedGame, ASlowOneShowsGeneratingOnAFreshBoardUntilItArrives)
{
    GameWindow& g = game();
    dialogs.type("12x12 3");
    f9(g);
    // Before the worker's answer is taken: the game in play is gone.
    EXPECT_EQ(g.game.crossword(), 0);
    EXPECT_EQ(g.clueText(grid::rowClue(0, 9)), "");
    EXPECT_EQ(g.controls.authorNote->text(), "");
    EXPECT_FALSE(g.controls.clockTimer->isActive());
    EXPECT_FALSE(g.controls.checkTimer->isActive());
    // What the maker's frame timer calls when the answer is late.
    g.showGenerating();
    EXPECT_EQ(g.controls.authorNote->text(), "Generating...");

    ASSERT_TRUE(laidOutGenerated(g));
    EXPECT_EQ(g.controls.authorNote->text(), "Generated, grade 3");
    EXPECT_EQ(g.board.usedColumns(), 12);
    EXPECT_TRUE(g.controls.checkTimer->isActive());
}

TEST_F(GeneratedGame, ASeedThatFindsNoneTakesLongerThanAFrameAndTheNextSeedsGoOn)
{
    GameWindow& g = game();
    // Seed 2: no 5 x 5 of grade 5 in its pictures, nor in seed 3's; seed 4 has one.
    platform::setRandomSequence({0.0, 2.0 / 4294967296.0});
    dialogs.type("5x5 5");
    f9(g);
    bool generatingShown = false;
    QElapsedTimer clock;
    clock.start();
    while (g.game.generatedGrade() == 0 && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        generatingShown = generatingShown || g.controls.authorNote->text() == "Generating...";
    }
    EXPECT_TRUE(generatingShown);
    ASSERT_EQ(g.game.generatedGrade(), 5);
    EXPECT_EQ(g.controls.authorNote->text(), "Generated, grade 5");
    generator::Crossword fourth;
    ASSERT_EQ(generator::generate(play::generationRequest({5, 5, 5}, 4), &fourth), generator::Failure::None);
    EXPECT_EQ(cluelines::boardClues(g.board.clues()).rows, fourth.clues.rows);
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(GeneratedGame, WhenNoSeedGivesOneAMessageSaysSoOnAnEmptyBoard)
{
    GameWindow& g = game();
    dialogs.type("12x12 3");
    f9(g);
    g.showGenerating();
    // What the maker's failed() calls (no size and grade the prompt takes
    // fails for eight seeds in a row in practice).
    g.generationFailed();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.last().text, "No crossword of this size and grade was found. Try another grade.");
    EXPECT_EQ(dialogs.last().title, Title);
    EXPECT_EQ(g.controls.authorNote->text(), "");
    EXPECT_EQ(g.game.crossword(), 0);
    EXPECT_FALSE(g.controls.checkTimer->isActive());
}

TEST_F(GeneratedGame, NewGameOrGameNoBeforeTheAnswerArrivesDropsIt)
{
    GameWindow& g = game();
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3}) {
        dialogs.type("30x30 5");
        f9(g);
        if (k == Qt::Key_F3)
            dialogs.type("1");
        QTest::keyClick(g.widget(), k);
        EXPECT_EQ(g.game.crossword(), 1);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(g.game.crossword(), 1) << k;
        EXPECT_EQ(g.game.generatedGrade(), 0) << k;
        EXPECT_EQ(g.controls.authorNote->text(), "strip");
    }
}

TEST_F(GeneratedGame, CtrlSKeepsAGeneratedCrosswordOnceAndAShippedOneNever)
{
    GameWindow& g = game();
    const QByteArray before = dir.read("Settings/gddb1.gdc");
    // The strip is in the database already.
    ctrlS(g);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before);

    dialogs.type("9x7 1");
    f9(g);
    ASSERT_TRUE(laidOutGenerated(g));
    const QString code = g.game.clueCode();
    dialogs.shown.clear();
    ctrlS(g);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before + databaseLine("01-02-2027", "Generated", code));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, "The crossword is kept in the database as number 2");
    EXPECT_EQ(g.crosswordCount, 2);
    EXPECT_EQ(g.game.crossword(), 2);
    // The game goes on: same board, clock running, note as before.
    EXPECT_TRUE(g.controls.clockTimer->isActive());
    EXPECT_EQ(g.controls.authorNote->text(), "Generated, grade 1");

    // Kept already: a second Ctrl+S adds nothing.
    dialogs.shown.clear();
    ctrlS(g);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before + databaseLine("01-02-2027", "Generated", code));

    // Game No 2 plays it from the database, under its kept note.
    dialogs.type("2");
    QTest::keyClick(g.widget(), Qt::Key_F3);
    EXPECT_EQ(g.game.clueCode(), code);
    EXPECT_EQ(g.controls.authorNote->text(), "Generated");
}

TEST_F(GeneratedGame, ACtrlSThatCannotWriteSaysSoAndKeepsTheCrosswordUnkept)
{
    GameWindow& g = game();
    dialogs.type("8x8 2");
    f9(g);
    ASSERT_TRUE(laidOutGenerated(g));
    // A folder where the database should be: no append can go in.
    QFile::remove(dir.path() + "/Settings/gddb1.gdc");
    dir.mkdir("Settings/gddb1.gdc");
    dialogs.shown.clear();
    ctrlS(g);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().kind, Shown::Message);
    EXPECT_EQ(dialogs.last().text, language::langText(text::SaveFailed));
    EXPECT_EQ(g.game.crossword(), 0);
    EXPECT_EQ(g.crosswordCount, 1);
}

TEST_F(GeneratedGame, CtrlSWaitingForAnotherWriterKeepsTheWindowAnsweringAndKeepsOnce)
{
    GameWindow& g = game();
    ASSERT_TRUE(generateFor(g, dialogs, "9x7 1"));
    const QString code = g.game.clueCode();
    const QByteArray before = dir.read("Settings/gddb1.gdc");

    OtherWriter other(databasePath());
    QElapsedTimer clock;
    clock.start();
    ctrlS(g);
    EXPECT_LT(clock.elapsed(), 1000); // back at once, not after the lock
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(g.game.crossword(), 0);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before);

    // The window answers: a timer fires, a click plays a cell.
    bool fired = false;
    QTimer::singleShot(0, g.controls.root, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 2000));
    const play::CellState cell = g.board.cell(0);
    g.cellClick(GameWindow::boardCell(0));
    EXPECT_NE(g.board.cell(0), cell);
    // A second Ctrl+S while the first is on its way does nothing.
    ctrlS(g);
    QTest::qWait(100);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before);

    other.letGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown.isEmpty(); }, 20000));
    QTest::qWait(100); // a second append would land now
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"),
              before + OtherWriter::Line + databaseLine("01-02-2027", "Generated", code));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, "The crossword is kept in the database as number 3");
    EXPECT_EQ(dialogs.last().title, Title);
    EXPECT_EQ(g.crosswordCount, 3);
    EXPECT_EQ(g.game.crossword(), 3);
}

TEST_F(GeneratedGame, NewGameOrClosingWhileCtrlSWaitsKeepsTheRecordAndMarksNothing)
{
    GameWindow& g = game();
    ASSERT_TRUE(generateFor(g, dialogs, "9x7 1"));
    const QString code = g.game.clueCode();
    const QByteArray before = dir.read("Settings/gddb1.gdc");
    const QByteArray kept = databaseLine("01-02-2027", "Generated", code);
    {
        OtherWriter other(databasePath());
        ctrlS(g);
        QTest::keyClick(g.widget(), Qt::Key_F2);
        EXPECT_EQ(g.game.crossword(), 1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return dir.read("Settings/gddb1.gdc").endsWith(kept); }, 20000));
    QTest::qWait(100); // the answer comes now, and leaves the strip alone
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before + OtherWriter::Line + kept);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(g.game.crossword(), 1);
    EXPECT_EQ(g.controls.authorNote->text(), "strip");
    EXPECT_EQ(g.crosswordCount, 3);
    // The kept one plays as number 3.
    dialogs.type("3");
    QTest::keyClick(g.widget(), Qt::Key_F3);
    EXPECT_EQ(g.game.clueCode(), code);

    // Closed while it waits: the record lands, nothing calls into the widgets.
    dialogs.type("8x8 2");
    f9(g);
    ASSERT_TRUE(laidOutGenerated(g));
    const QByteArray second = databaseLine("01-02-2027", "Generated", g.game.clueCode());
    dialogs.shown.clear();
    {
        OtherWriter other(databasePath());
        ctrlS(g);
        ui::switchTo(ui::WindowId::Options, &g);
        EXPECT_EQ(g.controls.cells, nullptr);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return dir.read("Settings/gddb1.gdc").endsWith(second); }, 20000));
    QTest::qWait(100);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before + OtherWriter::Line + kept + OtherWriter::Line + second);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(g.game.crossword(), 0);
}

TEST_F(GeneratedGame, WithTheExtraOffF9AndCtrlSDoNothing)
{
    GameWindow& g = game(false);
    g.clockTick();
    const QByteArray before = dir.read("Settings/gddb1.gdc");
    dialogs.type("10x10 2");
    f9(g);
    ctrlS(g);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.pending(), 1);
    EXPECT_EQ(g.game.crossword(), 1);
    EXPECT_EQ(g.clock.seconds(), 1);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), before);
    EXPECT_FALSE(dir.exists("Settings/extras.ini"));
}

} // namespace
