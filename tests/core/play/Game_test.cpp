// The whole game as a value: each operation's effect on the board, the
// clock, the history and the flash, and what it reports as changed.
#include "core/play/Game.h"

#include "core/play/Hints.h"
#include "support/GameFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using options::Extra;
using play::CellState;
using play::Game;
using play::GameChange;

constexpr int DragPainting = int(Extra::DragPainting), Undo = int(Extra::Undo),
              FinishedLines = int(Extra::FinishedLines), Hints = int(Extra::Hints);

options::ExtraSwitches switches(std::initializer_list<int> on)
{
    options::ExtraSwitches s{};
    for (int extra : on)
        s[extra] = true;
    return s;
}

int at(int column, int row) { return grid::boardIndex(column, row); }

// The strip (see GameFixtures.h) laid out with these extras on.
Game stripGame(std::initializer_list<int> on)
{
    Game g;
    g.setSwitches(switches(on));
    g.layOut(1, crosswordRecord(strip(), "strip"));
    return g;
}

// Row r of the strip: '#' filled, 'x' marked, '.' empty, '-' blocked.
std::string row(const Game& g, int r)
{
    std::string text;
    for (int c = 0; c < 10; ++c) {
        switch (g.board().cell(at(c, r))) {
        case CellState::Filled: text += '#'; break;
        case CellState::Marked: text += 'x'; break;
        case CellState::Blocked: text += '-'; break;
        case CellState::Empty: text += '.'; break;
        }
    }
    return text;
}

std::string rows(const Game& g) { return row(g, 0) + "|" + row(g, 1); }

TEST(Game, LayingOutBlocksUnusedLinesStartsTheClockAndReportsTheWholeBoard)
{
    Game g = stripGame({});
    g.tick();
    g.tick();
    EXPECT_EQ(g.clock().seconds(), 2);
    const GameChange change = g.layOut(2, crosswordRecord(strip(), "again"));
    EXPECT_TRUE(change.wholeBoard);
    EXPECT_TRUE(change.linesFinished.empty() && change.linesReopened.empty()); // finished lines off
    EXPECT_EQ(rows(g), "....-.....|....-.....");
    EXPECT_EQ(g.board().cell(at(10, 0)), CellState::Blocked);
    EXPECT_EQ(g.board().cell(at(0, 2)), CellState::Blocked);
    EXPECT_EQ(g.clock().seconds(), 0);
    EXPECT_EQ(g.crossword(), 2);
    EXPECT_EQ(g.clueCode(), clueCode(strip()));
    EXPECT_EQ(g.board().note(), "again");

    // Clearing empties the cells and opens the blocked ones; the clock and
    // the crossword stay.
    g.click(at(0, 0));
    g.tick();
    EXPECT_TRUE(g.clear().wholeBoard);
    EXPECT_EQ(rows(g), "..........|..........");
    EXPECT_EQ(g.board().cell(at(10, 0)), CellState::Empty);
    EXPECT_EQ(g.clock().seconds(), 1);
    EXPECT_EQ(g.crossword(), 2);

    // A fresh board: no crossword, every cell empty, the clock on.
    g.freshBoard();
    EXPECT_EQ(g.crossword(), 0);
    EXPECT_EQ(g.board().cell(at(4, 0)), CellState::Empty);
    EXPECT_EQ(g.clock().seconds(), 1);
    EXPECT_EQ(g.tick(), GameChange{.secondsAdded = 1});
    EXPECT_EQ(g.clock().seconds(), 2);
}

TEST(Game, AClickMovesAnOpenCellThroughItsCycle)
{
    const struct {
        const char* what;
        std::initializer_list<int> extras;
        int cell;
        CellState after1, after2, after3;
        bool changes;
    } cases[] = {
        {"an open cell", {}, at(0, 0), CellState::Filled, CellState::Marked, CellState::Empty, true},
        {"a blocked column", {}, at(4, 1), CellState::Blocked, CellState::Blocked, CellState::Blocked, false},
        {"a blocked cell past the board", {}, at(20, 20), CellState::Blocked, CellState::Blocked, CellState::Blocked,
         false},
        {"with drag painting the press takes the step", {DragPainting}, at(0, 0), CellState::Empty,
         CellState::Empty, CellState::Empty, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game g = stripGame(c.extras);
        const std::vector<int> reported = c.changes ? std::vector<int>{c.cell} : std::vector<int>{};
        const CellState after[] = {c.after1, c.after2, c.after3};
        for (CellState expected : after) {
            EXPECT_EQ(g.click(c.cell).cells, reported);
            EXPECT_EQ(g.board().cell(c.cell), expected);
        }
    }
    // Off the board: nothing at all.
    Game g = stripGame({});
    const Game before = g;
    EXPECT_EQ(g.click(-1), GameChange{});
    EXPECT_EQ(g.click(grid::BoardCells), GameChange{});
    EXPECT_EQ(g, before);
}

TEST(Game, DragPaintingPaintsTheLineAndIsOneChangeForUndo)
{
    Game g = stripGame({DragPainting, Undo});
    g.press(at(0, 0));
    g.release();
    ASSERT_EQ(row(g, 0), "#...-.....");

    // From column 1 to 8: the blocked column is skipped, the press cell first.
    EXPECT_EQ(g.press(at(1, 0)).cells, std::vector<int>{at(1, 0)});
    EXPECT_TRUE(g.drag().active());
    EXPECT_EQ(g.moveTo(3, 0).cells, (std::vector<int>{at(2, 0), at(3, 0)}));
    EXPECT_EQ(g.moveTo(8, 1).cells, (std::vector<int>{at(5, 0), at(6, 0), at(7, 0), at(8, 0)}));
    EXPECT_EQ(g.moveTo(8, 0).cells, std::vector<int>{}); // already there
    g.release();
    EXPECT_FALSE(g.drag().active());
    EXPECT_EQ(g.moveTo(9, 0), GameChange{}); // after the release nothing paints
    EXPECT_EQ(rows(g), "####-####.|....-.....");

    // The drag comes back as one change, then the press before it.
    EXPECT_EQ(g.undo().cells.size(), 7u);
    EXPECT_EQ(rows(g), "#...-.....|....-.....");
    g.undo();
    EXPECT_EQ(rows(g), "....-.....|....-.....");
    g.redo();
    g.redo();
    EXPECT_EQ(rows(g), "####-####.|....-.....");

    // Undo in the middle of a drag ends it first.
    g.press(at(0, 1));
    g.moveTo(2, 1);
    g.undo();
    EXPECT_FALSE(g.drag().active());
    EXPECT_EQ(row(g, 1), "....-.....");

    // A press on a blocked cell starts no drag; without drag painting no press does.
    EXPECT_EQ(g.press(at(4, 0)), GameChange{});
    EXPECT_FALSE(g.drag().active());
    Game clicks = stripGame({Undo});
    EXPECT_EQ(clicks.press(at(0, 0)), GameChange{});
    EXPECT_EQ(clicks.moveTo(3, 0), GameChange{});
    EXPECT_EQ(row(clicks, 0), "....-.....");
}

TEST(Game, UndoAndRedoWalkTheHistoryWithoutTurningTheClockBack)
{
    enum Op { Click, Undo_, Redo_ };
    const struct {
        Op op;
        int cell;
        const char* row0;
    } steps[] = {
        {Click, at(0, 0), "#...-....."}, {Click, at(1, 0), "##..-....."}, {Click, at(1, 0), "#x..-....."},
        {Undo_, 0, "##..-....."},       {Undo_, 0, "#...-....."},       {Undo_, 0, "....-....."},
        {Undo_, 0, "....-....."}, // no further back than the laid-out board
        {Redo_, 0, "#...-....."},       {Click, at(9, 0), "#...-....#"}, // drops what could be redone
        {Redo_, 0, "#...-....#"},       {Undo_, 0, "#...-....."},
    };
    Game g = stripGame({Undo});
    g.tick();
    for (const auto& s : steps) {
        const GameChange change = s.op == Click ? g.click(s.cell) : s.op == Undo_ ? g.undo() : g.redo();
        EXPECT_EQ(row(g, 0), s.row0);
        EXPECT_LE(change.cells.size(), 1u);
    }
    EXPECT_EQ(g.clock().seconds(), 1);
    EXPECT_TRUE(g.history().canRedo());

    // With undo off nothing is remembered and nothing taken back.
    Game off = stripGame({});
    off.click(at(0, 0));
    EXPECT_EQ(off.undo(), GameChange{});
    EXPECT_EQ(row(off, 0), "#...-.....");
    EXPECT_FALSE(off.history().canUndo());

    // A new layout forgets the history.
    g.layOut(1, crosswordRecord(strip()));
    EXPECT_FALSE(g.history().canUndo());
    EXPECT_FALSE(g.history().canRedo());
}

TEST(Game, AHintSetsAProvenCellRightCostsThePenaltyAndFlashesUntilTheCellChanges)
{
    Game g = stripGame({Hints, Undo});
    g.click(at(2, 1));
    g.click(at(2, 1)); // marked, though the clues make it black: the one wrong cell
    g.tick();

    // The wrong cell whatever the seed.
    for (std::uint32_t seed : {0u, 7u, 4294967295u}) {
        Game copy = g;
        const GameChange change = copy.hint(seed);
        EXPECT_EQ(change.cells, std::vector<int>{at(2, 1)}) << seed;
        EXPECT_EQ(change.flashStarted, at(2, 1));
        EXPECT_EQ(change.secondsAdded, play::HintPenaltySeconds);
        EXPECT_EQ(copy.clock().seconds(), 1 + 30);
        EXPECT_EQ(copy.flashCell(), at(2, 1));
        EXPECT_EQ(row(copy, 1), "..#.-.....");
    }
    g.hint(0);
    // Taken back as a change of its own; the penalty stays.
    g.undo();
    EXPECT_EQ(row(g, 1), "..x.-.....");
    EXPECT_EQ(g.clock().seconds(), 31);

    // Cells still to fill: the seed picks among them, the same seed the same cell.
    g.layOut(1, crosswordRecord(strip()));
    std::set<int> picked;
    for (std::uint32_t seed = 0; seed < 16; ++seed) {
        Game a = g, b = g;
        const int cell = a.hint(seed).flashStarted;
        EXPECT_EQ(b.hint(seed).flashStarted, cell);
        EXPECT_EQ(a.board().cell(cell), CellState::Filled);
        picked.insert(cell);
    }
    EXPECT_EQ(picked.size(), 16u); // 18 candidates, each seed its own

    // A second hint ends the first one's flash; changing the flashing cell ends it too.
    const int first = g.hint(0).flashStarted;
    const GameChange second = g.hint(0);
    EXPECT_EQ(second.flashEnded, first);
    EXPECT_NE(second.flashStarted, first);
    const GameChange clicked = g.click(second.flashStarted);
    EXPECT_EQ(clicked.flashEnded, second.flashStarted);
    EXPECT_EQ(g.flashCell(), -1);
    g.hint(0);
    EXPECT_GE(g.endFlash().flashEnded, 0);
    EXPECT_EQ(g.endFlash(), GameChange{});

    // Nothing to hint on a solved board, nor before any crossword: no penalty.
    Game solved = stripGame({Hints});
    for (int r = 0; r < 2; ++r)
        for (int c : {0, 1, 2, 3, 5, 6, 7, 8, 9})
            solved.click(at(c, r));
    const int seconds = solved.clock().seconds();
    EXPECT_EQ(solved.hint(3), GameChange{.nothingToHint = true});
    EXPECT_EQ(solved.clock().seconds(), seconds);
    Game none;
    none.setSwitches(switches({Hints}));
    EXPECT_TRUE(none.hint(0).nothingToHint);

    // With hints off a hint does nothing at all.
    Game off = stripGame({Undo});
    const Game before = off;
    EXPECT_EQ(off.hint(0), GameChange{});
    EXPECT_EQ(off, before);
}

TEST(Game, FinishedLinesAreReportedAsTheyTurn)
{
    Game g = stripGame({FinishedLines});
    const GameChange laidOut = g.layOut(1, crosswordRecord(strip()));
    EXPECT_TRUE(laidOut.linesFinished.empty());
    EXPECT_EQ(laidOut.linesReopened.size(), std::size_t(grid::Lines)); // every line named

    const int row0 = grid::Size + 0, column0 = 0;
    for (int c : {0, 1, 2, 3, 5, 6, 7, 8}) {
        const GameChange change = g.click(at(c, 0));
        EXPECT_TRUE(change.linesFinished.empty()) << c;
    }
    EXPECT_EQ(g.click(at(9, 0)).linesFinished, std::vector<int>{row0});
    EXPECT_TRUE(g.lineFinished(row0));
    EXPECT_EQ(g.click(at(0, 1)).linesFinished, std::vector<int>{column0});
    // Marked: not filled, so the column stops matching; the row did not turn.
    const GameChange marked = g.click(at(0, 1));
    EXPECT_EQ(marked.linesReopened, std::vector<int>{column0});
    EXPECT_TRUE(marked.linesFinished.empty());
    EXPECT_FALSE(g.lineFinished(column0));
    // A column without clues is never finished.
    EXPECT_FALSE(g.lineFinished(4));

    // A cleared board reopens them all; with finished lines off nothing is reported.
    const GameChange cleared = g.clear();
    EXPECT_EQ(cleared.linesReopened.size(), std::size_t(grid::Lines));
    EXPECT_FALSE(g.lineFinished(row0));
    Game off = stripGame({});
    for (int c : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_TRUE(off.click(at(c, 0)).linesFinished.empty());
    EXPECT_FALSE(off.lineFinished(row0));
    // Turned on later, the lines are looked at at once.
    off.setSwitches(switches({FinishedLines}));
    EXPECT_TRUE(off.lineFinished(row0));
}

TEST(Game, CopiesAreEqualAndGoTheirOwnWay)
{
    Game g = stripGame({DragPainting, Undo, FinishedLines, Hints});
    g.press(at(0, 0));
    g.moveTo(3, 0);
    g.release();
    g.hint(5);
    g.tick();

    Game copy = g;
    EXPECT_EQ(copy, g);
    copy.undo();
    EXPECT_NE(copy, g);
    EXPECT_NE(rows(copy), rows(g));
    copy.redo();
    EXPECT_EQ(rows(copy), rows(g));

    const struct {
        const char* what;
        void (*op)(Game&);
    } differences[] = {
        {"a tick", [](Game& x) { x.tick(); }},
        {"a click", [](Game& x) { x.press(at(9, 1)); }},
        {"the flash ended", [](Game& x) { x.endFlash(); }},
        {"an extra off", [](Game& x) { x.setSwitches(switches({Undo})); }},
        {"another crossword number", [](Game& x) { x.layOut(2, crosswordRecord(strip())); }},
    };
    for (const auto& d : differences) {
        Game other = g;
        d.op(other);
        EXPECT_NE(other, g) << d.what;
    }
}

TEST(Game, AStateRestoresTheSameGame)
{
    Game g = stripGame({DragPainting, Undo, FinishedLines});
    g.press(at(0, 0));
    g.moveTo(3, 0);
    g.release();
    g.press(at(9, 1));
    g.release();
    g.press(at(9, 1));
    g.release();
    g.undo(); // one change to redo
    for (int k = 0; k < 75; ++k)
        g.tick();

    const play::GameState state = g.state();
    EXPECT_EQ(state.crossword, 1);
    EXPECT_EQ(state.record.code, clueCode(strip()));
    EXPECT_EQ(state.record.note, "strip");
    EXPECT_EQ(state.seconds, 75);
    EXPECT_EQ(state.changes.size(), 3u);
    EXPECT_EQ(state.done, 2u);
    const std::optional<Game> back = Game::restored(state, g.switches());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, g);
    EXPECT_TRUE(back->lineFinished(grid::Size + 0) == g.lineFinished(grid::Size + 0));
    // Undo still reaches back, redo forward, just as in the game it came from.
    Game restoredGame = *back;
    restoredGame.redo();
    g.redo();
    EXPECT_EQ(restoredGame, g);
    restoredGame.undo();
    restoredGame.undo();
    restoredGame.undo();
    EXPECT_EQ(rows(restoredGame), "....-.....|....-.....");

    // With undo off the history is not kept: nothing later would be in it.
    const std::optional<Game> noUndo = Game::restored(state, switches({DragPainting}));
    ASSERT_TRUE(noUndo.has_value());
    EXPECT_FALSE(noUndo->history().canUndo());
    EXPECT_EQ(noUndo->board().cells(), state.cells);
}

TEST(Game, AStateThatDoesNotFitItsCrosswordIsRefused)
{
    Game g = stripGame({Undo});
    g.click(at(0, 0));
    g.click(at(1, 0));
    const play::GameState good = g.state();
    ASSERT_TRUE(Game::restored(good, g.switches()).has_value());

    const struct {
        const char* what;
        void (*damage)(play::GameState&);
    } cases[] = {
        {"a blocked cell opened", [](play::GameState& s) { s.cells[at(4, 0)] = CellState::Empty; }},
        {"an open cell blocked", [](play::GameState& s) { s.cells[at(2, 0)] = CellState::Blocked; }},
        {"a state out of range", [](play::GameState& s) { s.cells[at(2, 0)] = CellState(9); }},
        {"cells the history does not lead to", [](play::GameState& s) { s.cells[at(2, 0)] = CellState::Filled; }},
        {"more changes done than there are", [](play::GameState& s) { s.done = 3; }},
        {"a change from a state the cell did not have",
         [](play::GameState& s) { s.changes[1][0].before = CellState::Marked; }},
        {"a change off the board", [](play::GameState& s) { s.changes[0][0].cell = grid::BoardCells; }},
        {"a change to a blocked state", [](play::GameState& s) { s.changes[1][0].after = CellState::Blocked; }},
        {"an empty change", [](play::GameState& s) { s.changes[1].clear(); }},
        {"negative seconds", [](play::GameState& s) { s.seconds = -1; }},
        {"another crossword's clues", [](play::GameState& s) { s.record.code = clueCode(threeByOne()); }},
    };
    for (const auto& c : cases) {
        play::GameState state = good;
        c.damage(state);
        EXPECT_FALSE(Game::restored(state, g.switches()).has_value()) << c.what;
    }
    // Without history any cells of the right shape are a game.
    play::GameState clicksOnly = stripGame({}).state();
    clicksOnly.cells[at(7, 1)] = CellState::Marked;
    const std::optional<Game> fromClicks = Game::restored(clicksOnly, {});
    ASSERT_TRUE(fromClicks.has_value());
    EXPECT_EQ(row(*fromClicks, 1), "....-..x..");
}

} // namespace
