/*
 * Checks how an unfinished game is written to Settings/game.sav, read back, dropped and matched to
 * its crossword again. keptGameText and parseKeptGame turn a game into text and back;
 * writeKeptGame and readKeptGame do the same through the file, and keepable decides what may be
 * written. The reader takes a sound file whole or gives no game at all. findKeptCrossword then
 * looks for the crossword by number and clue code, since the database may have changed in between.
 */
#include "core/play/KeptGame.h"

#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/play/SolvedCrosswords.h"
#include "core/settings/Language.h"
#include "support/ClueCodes.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

using play::CellState;
using play::KeptGame;
using play::KeptPlace;
using play::KeptStep;

namespace {

// The four states run from 0 to 3, the digits the file uses: 0 empty, 1 filled, 2 marked, 3
// blocked.
CellState stateOf(int n) { return CellState(n % 4); }

// A game of a 35 x 35 board in every state, with a history of clicks and
// drags.
KeptGame busyGame(int steps)
{
    // The values are arbitrary but fixed, and cover every cell state and both history lists.
    KeptGame g;
    g.number = 159;
    g.code = sampleClueCode(1);
    for (int i = 0; i < grid::BoardCells; ++i)
        g.cells[i] = stateOf(i * 7 / 3);
    g.seconds = 4321;
    for (int k = 0; k < steps; ++k) {
        KeptStep step;
        const int cells = k % 10 == 0 ? 35 : 1; // now and then a drag along a row
        // The modulus keeps cells on the board: for k = 40 the start 1480 becomes 255. The states
        // before and after are neighbours in the cycle of four, so each entry is a real change.
        for (int c = 0; c < cells; ++c)
            step.push_back({(k * 37 + c) % grid::BoardCells, stateOf(k), stateOf(k + 1)});
        (k % 4 == 3 ? g.redo : g.undo).push_back(step);
    }
    return g;
}

KeptGame smallGame()
{
    // Other tests lean on these exact values: the typed text, the replacements made in it, and the
    // spoilers that index undo[0][0] and redo[0][0]. Cell 1224 is the last of the 35 x 35 board.
    KeptGame g;
    g.number = 3;
    g.code = sampleClueCode(2);
    g.cells[0] = CellState::Filled;
    g.cells[1] = CellState::Marked;
    g.cells[1224] = CellState::Blocked;
    g.seconds = 75;
    g.undo = {{{0, CellState::Empty, CellState::Filled}},
              {{1, CellState::Empty, CellState::Filled}, {2, CellState::Empty, CellState::Filled}}};
    g.redo = {{{2, CellState::Filled, CellState::Marked}}};
    return g;
}

// Each call replaces the whole database. Records count from 1, so codes[0] becomes record 1.
void writeDatabase(const TempDir& dir, const QStringList& codes)
{
    QString text;
    for (const QString& c : codes)
        text += database::recordText({"01-01-2027", "note", c});
    dir.write("Settings/gddb1.gdc", text.toLatin1());
}

} // namespace

TEST(KeptGame, KeptAndReadBackEqual)
{
    KeptGame empty;
    empty.number = 1;
    empty.code = sampleClueCode(0);
    KeptGame emptySteps = smallGame();
    // A step without cells is legal and must survive as an empty step; dropping it would change
    // the undo count.
    emptySteps.undo.push_back({});
    KeptGame wholeBoardStep = smallGame();
    KeptStep all;
    for (int i = 0; i < grid::BoardCells; ++i)
        all.push_back({i, CellState::Empty, CellState::Marked});
    wholeBoardStep.undo.push_back(all);
    KeptGame longest = smallGame();
    // Nine digits are the most a number may have; the ten-digit 1000000000 is refused in the
    // damage test.
    longest.number = 999999999;
    longest.seconds = 999999999;

    struct Case {
        const char* what;
        KeptGame game;
    };
    const Case cases[] = {
        {"a fresh board, no history", empty},
        {"a small game with undo and redo", smallGame()},
        {"a step of no cells", emptySteps},
        {"one step over the whole board", wholeBoardStep},
        {"the largest number and clock", longest},
        {"a 35 x 35 board with a long history", busyGame(5000)},
    };
    TempDir dir;
    dir.mkdir("Settings");
    for (const Case& c : cases) {
        ASSERT_TRUE(play::keepable(c.game)) << c.what;
        // The text is checked on its own and then through the file, whose bytes must be the same,
        // so a failure shows which half broke.
        const QByteArray text = play::keptGameText(c.game);
        EXPECT_EQ(play::parseKeptGame(text), c.game) << c.what;
        ASSERT_TRUE(play::writeKeptGame(c.game)) << c.what;
        EXPECT_EQ(dir.read("Settings/game.sav"), text) << c.what;
        EXPECT_EQ(play::readKeptGame(), c.game) << c.what;
    }
}

TEST(KeptGame, TheFileReadsAsTyped)
{
    const QByteArray text = play::keptGameText(smallGame());
    // A step entry is the cell, a colon, then the state before and after: 0:01 is cell 0 going
    // from empty to filled. The cells line has one digit a cell, 2 + 1222 + 1 = 1225. A change to
    // this text makes files already kept unreadable.
    EXPECT_EQ(text, "Gridelle kept game 1\r\n"
                    "crossword 3\r\n"
                    "code \"" + sampleClueCode(2).toLatin1() + "\"\r\n"
                    "seconds 75\r\n"
                    "cells " + QByteArray("12") + QByteArray(1222, '0') + "3\r\n"
                    "undo 2\r\n"
                    "0:01\r\n"
                    "1:01 2:01\r\n"
                    "redo 1\r\n"
                    "2:12\r\n"
                    "end\r\n");
    // LF alone ends a line too.
    EXPECT_EQ(play::parseKeptGame(QByteArray(text).replace("\r\n", "\n")), smallGame());
}

TEST(KeptGame, DamagedForeignOrCutFilesAreNoGame)
{
    const QByteArray good = play::keptGameText(smallGame());
    // If `from` is not in the text, replace leaves it sound and the case fails, so a stale entry
    // in the table cannot pass unnoticed.
    auto replaced = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    struct Case {
        const char* what;
        QByteArray text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another layout", replaced("kept game 1", "kept game 2")},
        {"a foreign text", "Drag painting =  1\r\n"},
        {"a foreign binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"the number 0", replaced("crossword 3", "crossword 0")},
        {"a negative number", replaced("crossword 3", "crossword -3")},
        {"a number of ten digits", replaced("crossword 3", "crossword 1000000000")},
        {"no code quotes", replaced("code \"", "code ")},
        {"a code line of one quote", replaced(("code \"" + sampleClueCode(2) + "\"").toLatin1(), "code \"")},
        {"a code one letter short", replaced(("\"" + sampleClueCode(2) + "\"").toLatin1(), ("\"" + sampleClueCode(2).left(699) + "\"").toLatin1())},
        {"a code letter outside the table", replaced("code \"2", "code \"~")},
        {"negative seconds", replaced("seconds 75", "seconds -75")},
        {"seconds not a number", replaced("seconds 75", "seconds 7x")},
        {"a cell state 4", replaced("cells 12", "cells 42")},
        {"one cell short", replaced("03\r\nundo", "3\r\nundo")},
        {"one cell more", replaced("03\r\nundo", "030\r\nundo")},
        {"more undo steps than lines", replaced("undo 2", "undo 3")},
        {"fewer undo steps than lines", replaced("undo 2", "undo 1")},
        {"a step beyond the board", replaced("1:01 2:01", "1:01 1225:01")},
        {"a step state 7", replaced("2:12", "2:17")},
        {"a step without its colon", replaced("0:01", "001")},
        {"two blanks in a step", replaced("1:01 2:01", "1:01  2:01")},
        {"a blank after a step", replaced("1:01 2:01", "1:01 2:01 ")},
        {"a count beyond the bound", replaced("redo 1", "redo 1000001")},
        {"no end line", good.left(good.size() - 5)},
        {"something after the end", good + "x"},
        {"two games", good + good},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(play::parseKeptGame(c.text).has_value()) << c.what;
    // Cut anywhere, the file is no game.
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        ASSERT_FALSE(play::parseKeptGame(good.left(cut)).has_value()) << cut;
    // The whole text still reads, so the refusals above come from the cuts. The shortest cut drops
    // only the last LF and is refused too, which is how a file not written to its end is told
    // apart.
    EXPECT_TRUE(play::parseKeptGame(good).has_value());
}

TEST(KeptGame, ABoundedReaderAndAWriterOfSoundGamesOnly)
{
    TempDir dir;
    dir.mkdir("Settings");
    // Steps of the most cells, 5 bytes a cell: near the bound of the file.
    auto heavy = [](int steps) {
        // The same ten one-digit cells repeat, which keeps every entry at 5 bytes with its
        // separator. It also shows that a step may name a cell more than once.
        KeptGame g = smallGame();
        KeptStep step;
        for (int i = 0; i < play::MostKeptStepCells; ++i)
            step.push_back({i % 10, CellState::Empty, CellState::Filled});
        g.undo.assign(steps, step);
        return g;
    };
    const KeptGame under = heavy(1300), over = heavy(1400);
    // These two checks tie 1300 and 1400 steps to the constants. If either bound changes, the step
    // counts must be chosen again.
    ASSERT_LT(play::keptGameText(under).size(), play::MostKeptGameBytes);
    ASSERT_GT(play::keptGameText(over).size(), play::MostKeptGameBytes);
    ASSERT_TRUE(play::writeKeptGame(under));
    EXPECT_EQ(play::readKeptGame(), under);
    // Beyond the bound the file is not read through, nor ever written.
    EXPECT_FALSE(play::parseKeptGame(play::keptGameText(over)).has_value());
    EXPECT_FALSE(play::writeKeptGame(over));
    // The writer has refused this game, so the file is put there by hand to try the reader's own
    // bound.
    dir.write("Settings/game.sav", play::keptGameText(over));
    EXPECT_FALSE(play::readKeptGame().has_value());

    // What the reader would refuse is never written: the old file stays.
    ASSERT_TRUE(play::writeKeptGame(smallGame()));
    const QByteArray before = dir.read("Settings/game.sav");
    struct Case {
        const char* what;
        void (*spoil)(KeptGame&);
    };
    const Case cases[] = {
        {"no record", [](KeptGame& g) { g.number = 0; }},
        {"no code", [](KeptGame& g) { g.code.clear(); }},
        {"a negative clock", [](KeptGame& g) { g.seconds = -1; }},
        {"a cell beyond the board", [](KeptGame& g) { g.undo[0][0].cell = grid::BoardCells; }},
        {"a negative cell", [](KeptGame& g) { g.redo[0][0].cell = -1; }},
        {"a state that is none", [](KeptGame& g) { g.cells[5] = CellState(9); }},
        {"a step too large",
         [](KeptGame& g) { g.undo[0].assign(play::MostKeptStepCells + 1, {0, CellState::Empty, CellState::Filled}); }},
    };
    for (const Case& c : cases) {
        // Each spoiler gets a fresh copy, so one defect is tested at a time.
        KeptGame g = smallGame();
        c.spoil(g);
        EXPECT_FALSE(play::keepable(g)) << c.what;
        EXPECT_FALSE(play::writeKeptGame(g)) << c.what;
        // The refusal must come before the file is touched, or a bad game would cost the player
        // the good one already kept.
        EXPECT_EQ(dir.read("Settings/game.sav"), before) << c.what;
    }
    // A cut code is kept as the board reads it.
    KeptGame cut = smallGame();
    // Unlike an empty code, a short one is accepted. It is stored as its clueKey, so the game read
    // back is not equal to this one and only the code is compared.
    cut.code = sampleClueCode(2).left(300);
    ASSERT_TRUE(play::writeKeptGame(cut));
    EXPECT_EQ(play::readKeptGame()->code, play::clueKey(cut.code));
}

TEST(KeptGame, SomethingElseInItsPlaceIsNoGameAndStays)
{
    TempDir dir;
    dir.mkdir("Settings");
    const QString path = dir.path() + "/Settings/game.sav";
    EXPECT_FALSE(play::readKeptGame().has_value()); // missing
    // Nothing to drop counts as success; false is for something that could not be removed as a
    // kept game.
    EXPECT_TRUE(play::dropKeptGame());
    EXPECT_FALSE(dir.exists("Settings/game.sav"));

    // Opening a FIFO for reading blocks until a writer comes, so the kind of file has to be
    // settled without such an open. Write and drop must also leave it alone, as it is not a kept
    // game.
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(play::readKeptGame().has_value()); // no hang on a FIFO without a writer
    EXPECT_FALSE(play::writeKeptGame(smallGame()));
    EXPECT_FALSE(play::dropKeptGame());
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    QFile::remove(path);

    // A directory of that name gets the same treatment: no game, no write and no removal.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(play::readKeptGame().has_value());
    EXPECT_FALSE(play::writeKeptGame(smallGame()));
    EXPECT_FALSE(play::dropKeptGame());
    EXPECT_TRUE(QFileInfo(path).isDir());
    QDir().rmdir(path);

    // A win, New Game or Game No removes it.
    ASSERT_TRUE(play::writeKeptGame(smallGame()));
    EXPECT_TRUE(play::dropKeptGame());
    EXPECT_FALSE(dir.exists("Settings/game.sav"));
    EXPECT_FALSE(play::readKeptGame().has_value());
}

TEST(KeptGame, FindingTheCrosswordAgain)
{
    // The same code stands at records 2 and 4, to show that the game's own number is tried before
    // any search. Number 4 stays 4, though a search from the start would stop at 2.
    const QStringList codes = {sampleClueCode(10), sampleClueCode(11), sampleClueCode(12), sampleClueCode(11)};
    struct Case {
        const char* what;
        int number;
        QString code;
        KeptPlace::Kind kind;
        int found;
    };
    // Gone comes with number 0, which is no record. In the last case the first 650 letters agree
    // and the 50 after them do not, so the whole code has to match.
    const Case cases[] = {
        {"still at its number", 2, sampleClueCode(11), KeptPlace::Kind::AtItsNumber, 2},
        {"at its number, also later", 4, sampleClueCode(11), KeptPlace::Kind::AtItsNumber, 4},
        {"moved: the first record with the code", 1, sampleClueCode(12), KeptPlace::Kind::Moved, 3},
        {"moved, its number now beyond the end", 9, sampleClueCode(10), KeptPlace::Kind::Moved, 1},
        {"gone", 2, sampleClueCode(13), KeptPlace::Kind::Gone, 0},
        {"the same first clues, others after them", 2, sampleClueCode(11).left(650) + QString(50, ' '),
         KeptPlace::Kind::Gone, 0},
    };
    for (const Case& c : cases) {
        const KeptPlace place = play::findKeptCrossword(c.number, c.code, codes);
        EXPECT_EQ(place.kind, c.kind) << c.what;
        EXPECT_EQ(place.number, c.found) << c.what;
    }
    // A record whose code was cut still matches the kept game of the same clues.
    const QStringList cut = {sampleClueCode(10), sampleClueCode(11).left(650)};
    // The database holds 650 letters and the game holds the clueKey of the same cut code, so a
    // plain comparison of the two strings would not do: the record must be brought to its key
    // first.
    EXPECT_EQ(play::findKeptCrossword(2, play::clueKey(sampleClueCode(11).left(650)), cut).kind,
              KeptPlace::Kind::AtItsNumber);
    // With no records even number 1 is beyond the end, so the number has to be checked before the
    // list is indexed.
    EXPECT_EQ(play::findKeptCrossword(1, sampleClueCode(1), {}).kind, KeptPlace::Kind::Gone);

    // Over the database file.
    TempDir dir;
    dir.mkdir("Settings");
    KeptGame game = smallGame(); // record 3, sampleClueCode(2)
    // This overload takes number and code from the game and the records from the database file; a
    // missing file counts as no records.
    EXPECT_EQ(play::findKeptCrossword(game).kind, KeptPlace::Kind::Gone); // no database
    writeDatabase(dir, {sampleClueCode(0), sampleClueCode(1), sampleClueCode(2)});
    EXPECT_EQ(play::findKeptCrossword(game).kind, KeptPlace::Kind::AtItsNumber);
    writeDatabase(dir, {sampleClueCode(2), sampleClueCode(1), sampleClueCode(0)});
    const KeptPlace moved = play::findKeptCrossword(game);
    EXPECT_EQ(moved.kind, KeptPlace::Kind::Moved);
    EXPECT_EQ(moved.number, 1);
    // Two records are left, so the game's number 3 is past the end and its code is nowhere:
    // neither the number nor the search helps.
    writeDatabase(dir, {sampleClueCode(0), sampleClueCode(1)});
    EXPECT_EQ(play::findKeptCrossword(game).kind, KeptPlace::Kind::Gone);

    // The message, English without a language, Russian with it.
    EXPECT_EQ(play::keptGameGoneText(),
              "The crossword of the kept game is no longer in the database, so the kept game was dropped.");
    EXPECT_EQ(play::keptGameTitle(), "Kept game");
    // The languages are copied in only now, after the English texts were checked, so those came
    // without any language file in the folder.
    for (const char* name : {"English.lng", "Russian.lng", "English.ext", "Russian.ext"}) {
        QFile f(sourcePath(QString("data/languages/") + name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        dir.write(QString("languages/") + name, f.readAll());
    }
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));
    EXPECT_EQ(play::keptGameTitle(), QString::fromUtf8("Сохранённая игра"));
}
