// A game kept and laid out again: the same game, and the record found again
// by number and code, by code alone, or gone.
#include "core/play/GameKeeping.h"

#include "core/play/SolvedCrosswords.h"
#include "support/GameFixtures.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using options::Extra;
using play::CellState;
using play::Game;
using play::KeptGameReturn;

// The braces start with each extra off; the array is indexed by the enum's value.
options::ExtraSwitches switches(std::initializer_list<Extra> on)
{
    options::ExtraSwitches s{};
    for (Extra extra : on)
        s[int(extra)] = true;
    return s;
}

int at(int column, int row) { return grid::boardIndex(column, row); }

// The strip half played: clicks, a drag, an undone click, some seconds.
Game playedStrip(const options::ExtraSwitches& on, int number = 2)
{
    Game g;
    // The switches are set before play because they decide what the operations below do and
    // whether they are remembered.
    g.setSwitches(on);
    g.layOut(number, crosswordRecord(strip(), "strip"));
    g.click(at(0, 0));
    g.click(at(1, 0));
    g.click(at(1, 0));
    // With drag painting on, the clicks around this block change nothing. The drag is then the one
    // change in the history, and the undo below takes it back, leaving it to be redone.
    if (on[int(Extra::DragPainting)]) {
        g.press(at(5, 1));
        g.moveTo(9, 1);
        g.release();
    }
    g.click(at(3, 1));
    // With undo and without drag painting this empties (3, 1) again and leaves one change to redo.
    // With undo off it does nothing and the cell stays filled.
    g.undo();
    for (int s = 0; s < 75; ++s)
        g.tick();
    return g;
}

// The place in the list, counted from 1, becomes the record number. The path is relative, so the
// caller needs a TempDir first. Each record has the same date and note, and so only the code tells
// them apart.
void writeDatabase(const QList<Clues>& crosswords)
{
    QByteArray bytes;
    for (const Clues& c : crosswords)
        bytes += databaseLine("01-02-2003", "strip", clueCode(c));
    QDir().mkpath("Settings");
    QFile f("Settings/gddb1.gdc");
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(GameKeeping, AGameKeptAndLaidOutAgainIsTheGameBefore)
{
    for (const auto& on : {switches({}), switches({Extra::Undo}), switches({Extra::Undo, Extra::DragPainting}),
                           switches({Extra::Undo, Extra::FinishedLines, Extra::KeepGame})}) {
        const Game before = playedStrip(on);
        const play::KeptGame kept = play::keptGame(before);
        EXPECT_EQ(kept.number, 2);
        // The kept code is the key made from the clue code, so it is compared with clueKey and not
        // with the raw code.
        EXPECT_EQ(kept.code, play::clueKey(clueCode(strip())));
        EXPECT_EQ(kept.seconds, 75);
        const std::optional<Game> after = play::keptGameOn(kept, 2, crosswordRecord(strip(), "strip"), on);
        ASSERT_TRUE(after);
        // Game equality takes in the history, clock, flash and switches as well as the cells, so
        // the same switches must be passed in both places.
        EXPECT_TRUE(*after == before);
        // Through the file's text too.
        const auto parsed = play::parseKeptGame(play::keptGameText(kept));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, kept);
    }
}

TEST(GameKeeping, UndoReachesBackAndRedoGoesOnAfterTheReturn)
{
    const auto on = switches({Extra::Undo});
    const Game before = playedStrip(on);
    const play::KeptGame kept = play::keptGame(before);
    EXPECT_EQ(kept.undo.size(), 3u); // (0,0), (1,0) twice; (3,1) undone
    EXPECT_EQ(kept.redo.size(), 1u);
    Game after = *play::keptGameOn(kept, 2, crosswordRecord(strip(), "strip"), on);
    after.redo();
    EXPECT_EQ(after.board().cell(at(3, 1)), CellState::Filled);
    // Four steps: the three kept ones and the one just redone, back to the board as laid out.
    for (int k = 0; k < 4; ++k)
        after.undo();
    // Blocked cells stay blocked after the undos, so the loop asks that no cell is Filled rather
    // than that each is Empty.
    for (int i = 0; i < grid::BoardCells; ++i)
        EXPECT_NE(after.board().cell(i), CellState::Filled) << i;
    EXPECT_EQ(after.clock().seconds(), 75); // the clock is not turned back
}

TEST(GameKeeping, CellsThatDoNotFitTheRecordAreRefused)
{
    const auto on = switches({Extra::Undo});
    play::KeptGame kept = play::keptGame(playedStrip(on));
    // Column 4 is blocked in the strip and open in the three-by-one.
    EXPECT_FALSE(play::keptGameOn(kept, 2, crosswordRecord(threeByOne()), on));
    // A step that does not lead to these cells.
    kept.undo.back().front().before = CellState::Marked;
    // The cells still fit the strip, but the history no longer does: the three steps start from
    // Empty, Empty and Filled, so one that claims to start from Marked cannot follow.
    EXPECT_FALSE(play::keptGameOn(kept, 2, crosswordRecord(strip(), "strip"), on));
}

TEST(GameKeeping, WorthKeepingOnlyWhileACrosswordIsLaidOutAndNotWon)
{
    Game g;
    EXPECT_FALSE(play::worthKeeping(g));
    g.layOut(1, crosswordRecord(threeByOne()));
    EXPECT_TRUE(play::worthKeeping(g));
    // Filling the three cells solves this crossword, and a won game is not kept.
    for (int c = 0; c < 3; ++c)
        g.click(at(c, 0));
    EXPECT_FALSE(play::worthKeeping(g));
}

TEST(GameKeeping, TheKeptCrosswordIsFoundAtItsNumberByItsCodeOrGone)
{
    TempDir dir;
    const auto on = switches({Extra::Undo});
    const Game before = playedStrip(on, 2);
    QDir().mkpath("Settings");
    ASSERT_TRUE(play::writeKeptGame(play::keptGame(before)));

    // The game is kept once as number 2 and each case swaps the database under it. In the moved
    // case record 2 has another code, so the search by code finds the strip at 1. The number 0 in
    // the Gone rows is not compared.
    struct Case {
        const char* what;
        QList<Clues> database;
        KeptGameReturn::Kind kind;
        int number;
    } cases[] = {
        {"at its number", {threeByOne(), strip()}, KeptGameReturn::Kind::Back, 2},
        {"moved", {strip(), threeByOne()}, KeptGameReturn::Kind::Back, 1},
        {"gone", {threeByOne(), threeByOne()}, KeptGameReturn::Kind::Gone, 0},
        {"no database", {}, KeptGameReturn::Kind::Gone, 0},
    };
    for (const Case& c : cases) {
        QFile::remove("Settings/gddb1.gdc");
        writeDatabase(c.database);
        // Reading the kept game does not use it up; the later cases return it from the same file.
        const KeptGameReturn back = play::returnKeptGame(on);
        EXPECT_EQ(back.kind, c.kind) << c.what;
        if (c.kind != KeptGameReturn::Kind::Back)
            continue;
        ASSERT_TRUE(back.game) << c.what;
        EXPECT_EQ(back.game->crossword(), c.number) << c.what;
        // The parts are compared rather than the whole games, because the crossword number belongs
        // to a game's equality and differs once the record has moved from 2 to 1.
        EXPECT_EQ(back.game->state().cells, before.state().cells) << c.what;
        EXPECT_EQ(back.game->history(), before.history()) << c.what;
        EXPECT_EQ(back.game->clock().seconds(), 75) << c.what;
    }
}

TEST(GameKeeping, NoSoundKeptGameReturnsNothing)
{
    TempDir dir;
    writeDatabase({strip()});
    // None means there is no kept game to speak of, while Gone means a readable one whose
    // crossword the database no longer has.
    EXPECT_EQ(play::returnKeptGame({}).kind, KeptGameReturn::Kind::None); // missing
    QFile f("Settings/game.sav");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The database does hold this crossword at number 1, so the cut to 40 bytes is the sole reason
    // for the refusal.
    f.write(play::keptGameText(play::keptGame(playedStrip({}, 1))).left(40));
    // Closing writes out the buffered bytes before the file is read back.
    f.close();
    EXPECT_EQ(play::returnKeptGame({}).kind, KeptGameReturn::Kind::None); // cut short
}

} // namespace
