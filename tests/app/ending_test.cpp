// The game ended by SIGTERM, as a session ends it: with keeping on, the game
// in play is written first; either way the program ends by the signal.
#include "core/crossword/database.h"
#include "core/play/GameKeeping.h"
#include "journeys/JourneySupport.h"
#include "support/OptionsFiles.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs the game in the working directory for a while and sends it SIGTERM.
void runAndTerminate(const QString& folder, int ms, QProcess& game)
{
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder);
    game.start(GRIDELLE_GAME, {});
    ASSERT_TRUE(game.waitForStarted(5000));
    QTest::qWait(ms);
    game.terminate(); // SIGTERM
    ASSERT_TRUE(game.waitForFinished(5000));
}

TEST(Ending, SigtermKeepsTheGameWithKeepingOnAndEndsByTheSignal)
{
    TempDir dir;
    journey::copyShippedData(dir);
    dir.write("Settings/gd10.ini", optionsFile("00001")); // no tips, no splash
    play::Game game;
    game.layOut(1, database::readRecord(1));
    for (int s = 0; s < 5; ++s)
        game.tick();
    QDir().mkpath("Settings");
    ASSERT_TRUE(play::writeKeptGame(play::keptGame(game)));

    dir.write("Settings/extras.ini", "Keep the game =  1\r\n");
    QProcess kept;
    runAndTerminate(dir.path(), 2600, kept);
    EXPECT_EQ(kept.exitStatus(), QProcess::CrashExit);
    const auto back = play::readKeptGame();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->number, 1);
    EXPECT_GE(back->seconds, 6); // the clock went on after the start and was kept at the end

    QFile::remove("Settings/game.sav");
    dir.write("Settings/extras.ini", "Undo =  1\r\n");
    QProcess plain;
    runAndTerminate(dir.path(), 1500, plain);
    EXPECT_EQ(plain.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
}

} // namespace
