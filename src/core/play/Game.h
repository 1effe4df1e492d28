#pragma once
// The whole game in play as one value: the crossword laid out and its board,
// the clock, the move history, the drag in progress, the hinted cell's
// flash, which lines are finished and which extras are on. Every operation
// says what it changed, so a view only has to show that; nothing here asks
// or shows anything, and no timer runs here.
#include "core/crossword/database.h"
#include "core/play/Board.h"
#include "core/play/DragLine.h"
#include "core/play/MoveHistory.h"
#include "core/settings/Extras.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace play {

// What one operation changed.
struct GameChange {
    // Every cell and every line is new (a layout, a cleared or fresh board);
    // the line lists below then name every line, with finished lines on.
    bool wholeBoard = false;
    // Board cells whose state changed, in the order they changed.
    std::vector<int> cells;
    // Lines (0..69, columns first) that became finished, and that stopped
    // being finished; only with finished lines on.
    std::vector<int> linesFinished;
    std::vector<int> linesReopened;
    // The cell whose flash ended (its own state shows again), or -1.
    int flashEnded = -1;
    // The hinted cell, which flashes from now on, or -1.
    int flashStarted = -1;
    int secondsAdded = 0;
    // A hint was asked for and none can be given.
    bool nothingToHint = false;

    bool operator==(const GameChange&) const = default;
};

// What it takes to lay a game out again as it stood.
struct GameState {
    int crossword = 0;                // its number in the database; 0: none
    database::CrosswordRecord record; // date, note and clue code
    Cells cells{};
    int seconds = 0;
    std::vector<MoveHistory::Change> changes; // MoveHistory::changes()
    std::size_t done = 0;                     // MoveHistory::done()
};
bool operator==(const GameState& a, const GameState& b);

class Game {
public:
    // No crossword, every cell empty, every extra off.
    Game() = default;

    // The extras as the player chose them (read when the window loads).
    void setSwitches(const options::ExtraSwitches& on);
    bool on(options::Extra extra) const { return switches_[int(extra)]; }
    const options::ExtraSwitches& switches() const { return switches_; }

    // No crossword, every cell empty; the clock stands where it was.
    GameChange freshBoard();
    // Crossword number `crossword` (from 1), as read from the database: its
    // clues (lines without clues blocked), note and date; the clock from 0
    // and the history from here.
    GameChange layOut(int crossword, const database::CrosswordRecord& record);
    // Every cell empty and open again; the crossword, its clues and the
    // clock stay, the history starts again.
    GameChange clear();
    // A generated crossword, laid out as layOut does; its number is 0 until
    // it is kept in the database (keptAs), and its grade stays known.
    GameChange layOutGenerated(const database::CrosswordRecord& record, int grade);
    void keptAs(int crossword) { crossword_ = crossword; }
    // The grade of the generated crossword laid out; 0 for one read from the
    // database.
    int generatedGrade() const { return generatedGrade_; }

    // A click on board cell `cell` (0..1224): one step of the click cycle.
    // Nothing with drag painting on (its press took the step) or on a
    // blocked cell.
    GameChange click(int cell);
    // Drag painting: the button went down on a board cell (the click's
    // step, and the state the drag paints), the pointer is over board square
    // (column, row), off the board too, and the button went up. Nothing with
    // drag painting off. A drag is one change for undo.
    GameChange press(int cell);
    GameChange moveTo(int column, int row);
    GameChange release();

    // Takes back the last change or makes it again (with undo on); the
    // clock is not turned back.
    GameChange undo();
    GameChange redo();
    // With hints on: one cell the clues settle set right, flashing, and the
    // clock on by the penalty; `seed` picks among the candidates.
    GameChange hint(std::uint32_t seed);
    // The flash of the hinted cell is over.
    GameChange endFlash();
    // One second of play.
    GameChange tick();

    const Board& board() const { return board_; }
    const Clock& clock() const { return clock_; }
    const MoveHistory& history() const { return history_; }
    const DragLine& drag() const { return drag_; }
    int flashCell() const { return flashCell_; }
    // With finished lines on: whether line 0..69 is finished now.
    bool lineFinished(int line) const { return finished_[line]; }
    int crossword() const { return crossword_; }
    // The clue code it was laid out from (a changed database is noticed by it).
    const QString& clueCode() const { return clueCode_; }

    // The game as it stands, and a game made again from it with these
    // extras on: the same cells, the clock, undo still reaching back (no
    // drag in progress, no flash). Refused when the state does not fit its
    // record: a cell blocked that the clues open or the other way round, or
    // a history that does not lead from the laid-out board to these cells.
    GameState state() const;
    static std::optional<Game> restored(const GameState& state, const options::ExtraSwitches& on);

    bool operator==(const Game&) const = default;

private:
    using LineMarks = std::array<bool, grid::Lines>;
    void setCell(int cell, CellState state, GameChange& change, LineMarks& lines);
    void stopFlash(GameChange& change);
    void endDrag();
    // Undo or redo: the cells the history gives set, with undo on.
    GameChange stepThroughHistory(std::vector<CellSet> (MoveHistory::*step)());
    // Looks again at the lines marked and reports those that turned.
    void updateLines(const LineMarks& lines, GameChange& change);
    GameChange wholeBoardChange();

    options::ExtraSwitches switches_{};
    int crossword_ = 0;
    QString clueCode_;
    Board board_;
    Clock clock_;
    MoveHistory history_;
    DragLine drag_;
    int flashCell_ = -1;
    LineMarks finished_{};
    int generatedGrade_ = 0;
};

} // namespace play
