/*
 * Carries out the moves of a game and reports what they changed. Single-cell moves pass through
 * setCell, which writes the board, feeds an open history change and marks the two lines through
 * the cell; updateLines then checks the marked lines once, after the last cell is set. Whole-board
 * changes go through wholeBoardChange instead, which drops flash, drag and history. A drag or a
 * hint opens a history change that must be closed before undo or redo runs.
 */
#include "core/play/Game.h"

#include "core/play/FinishedLines.h"
#include "core/play/Hints.h"

namespace play {

using options::Extra;

bool operator==(const GameState& a, const GameState& b)
{
    return a.crossword == b.crossword && a.record.date == b.record.date && a.record.note == b.record.note
        && a.record.code == b.record.code && a.cells == b.cells && a.seconds == b.seconds
        && a.changes == b.changes && a.done == b.done;
}

void Game::setSwitches(const options::ExtraSwitches& on)
{
    switches_ = on;
    // Worked out afresh because updateLines does not keep the flags up while the extra is off.
    if (this->on(Extra::FinishedLines))
        finished_ = finishedLines(board_.cells(), board_.clues());
    else
        finished_.fill(false);
}

GameChange Game::wholeBoardChange()
{
    GameChange change;
    change.wholeBoard = true;
    stopFlash(change);
    drag_.release();
    // Earlier changes describe the cells of the old board, so undoing them now would write states
    // that no longer fit.
    history_.clear();
    if (on(Extra::FinishedLines)) {
        finished_ = finishedLines(board_.cells(), board_.clues());
        for (int line = 0; line < grid::Lines; ++line)
            (finished_[line] ? change.linesFinished : change.linesReopened).push_back(line);
    } else {
        finished_.fill(false);
    }
    return change;
}

GameChange Game::freshBoard()
{
    board_ = {};
    crossword_ = 0;
    clueCode_.clear();
    generatedGrade_ = 0;
    return wholeBoardChange();
}

GameChange Game::layOut(int crossword, const database::CrosswordRecord& record)
{
    board_.layOut(record);
    crossword_ = crossword;
    clueCode_ = record.code;
    clock_.restart();
    generatedGrade_ = 0;
    return wholeBoardChange();
}

GameChange Game::layOutGenerated(const database::CrosswordRecord& record, int grade)
{
    GameChange change = layOut(0, record);
    // Set after layOut, which resets the grade to 0.
    generatedGrade_ = grade;
    return change;
}

GameChange Game::clear()
{
    board_.clearCells();
    return wholeBoardChange();
}

void Game::setCell(int cell, CellState state, GameChange& change, LineMarks& lines)
{
    const CellState before = board_.cell(cell);
    if (before == CellState::Blocked || state == CellState::Blocked)
        return;
    // A plain click records its change itself, and undo and redo close any open change first, so
    // replayed cells are not recorded again.
    if (history_.building())
        history_.add(cell, before, state);
    board_.setCell(cell, state);
    if (cell == flashCell_)
        stopFlash(change);
    if (before != state)
        change.cells.push_back(cell);
    lines[columnLineOf(cell)] = true;
    lines[rowLineOf(cell)] = true;
}

void Game::updateLines(const LineMarks& lines, GameChange& change)
{
    if (!on(Extra::FinishedLines))
        return;
    for (int line = 0; line < grid::Lines; ++line) {
        if (!lines[line])
            continue;
        const bool finished = play::lineFinished(board_.cells(), board_.clues(), line);
        if (finished != finished_[line])
            (finished ? change.linesFinished : change.linesReopened).push_back(line);
        finished_[line] = finished;
    }
}

void Game::stopFlash(GameChange& change)
{
    if (flashCell_ < 0)
        return;
    change.flashEnded = flashCell_;
    flashCell_ = -1;
}

void Game::endDrag()
{
    drag_.release();
    history_.end();
}

GameChange Game::click(int cell)
{
    GameChange change;
    if (cell < 0 || cell >= grid::BoardCells || on(Extra::DragPainting) || board_.cell(cell) == CellState::Blocked)
        return change;
    const CellState before = board_.cell(cell);
    const CellState after = afterClick(before);
    LineMarks lines{};
    setCell(cell, after, change, lines);
    if (on(Extra::Undo))
        history_.record({{cell, before, after}});
    updateLines(lines, change);
    return change;
}

GameChange Game::press(int cell)
{
    GameChange change;
    if (!on(Extra::DragPainting) || cell < 0 || cell >= grid::BoardCells
        || board_.cell(cell) == CellState::Blocked)
        return change;
    const CellState state = afterClick(board_.cell(cell));
    // Opened before setCell so that the press cell joins the change; moveTo adds the cells passed,
    // and endDrag closes it.
    if (on(Extra::Undo))
        history_.begin();
    LineMarks lines{};
    setCell(cell, state, change, lines);
    updateLines(lines, change);
    drag_.press(cell, state);
    return change;
}

GameChange Game::moveTo(int column, int row)
{
    GameChange change;
    if (!drag_.active())
        return change;
    const Board& board = board_;
    const std::vector<int> passed =
        drag_.moveTo(column, row, [&board](int cell) { return board.cell(cell) != CellState::Blocked; });
    // One set of marks serves the whole move: six cells passed along a row need six column checks
    // but a single row check.
    LineMarks lines{};
    for (int cell : passed)
        setCell(cell, drag_.state(), change, lines);
    updateLines(lines, change);
    return change;
}

GameChange Game::release()
{
    endDrag();
    return {};
}

GameChange Game::stepThroughHistory(std::vector<CellSet> (MoveHistory::*step)())
{
    GameChange change;
    if (!on(Extra::Undo))
        return change;
    // A drag still held is closed first, so it counts as a whole change and the cells set below
    // are not added to it.
    endDrag();
    LineMarks lines{};
    for (const CellSet& set : (history_.*step)())
        setCell(set.cell, set.state, change, lines);
    updateLines(lines, change);
    return change;
}

GameChange Game::undo()
{
    return stepThroughHistory(&MoveHistory::undo);
}

GameChange Game::redo()
{
    return stepThroughHistory(&MoveHistory::redo);
}

GameChange Game::hint(std::uint32_t seed)
{
    GameChange change;
    if (!on(Extra::Hints))
        return change;
    // Ends the drag even if no hint turns up, and keeps a hint from becoming part of the drag's
    // change.
    endDrag();
    const Hint hint = chooseHint(board_.cells(), board_.clues(), seed);
    if (!hint.found()) {
        change.nothingToHint = true;
        return change;
    }
    if (on(Extra::Undo))
        history_.begin();
    LineMarks lines{};
    setCell(hint.cell, hint.state, change, lines);
    updateLines(lines, change);
    history_.end();
    clock_.add(HintPenaltySeconds);
    change.secondsAdded = HintPenaltySeconds;
    // Ends the flash of an earlier hinted cell. The new cell is stored afterwards, or this call
    // would end its flash at once.
    stopFlash(change);
    flashCell_ = hint.cell;
    change.flashStarted = hint.cell;
    return change;
}

GameChange Game::endFlash()
{
    GameChange change;
    stopFlash(change);
    return change;
}

GameChange Game::tick()
{
    clock_.tick();
    GameChange change;
    change.secondsAdded = 1;
    return change;
}

GameState Game::state() const
{
    return {crossword_,
            {board_.date(), board_.note(), clueCode_},
            board_.cells(),
            clock_.seconds(),
            history_.changes(),
            history_.done()};
}

std::optional<Game> Game::restored(const GameState& state, const options::ExtraSwitches& on)
{
    if (state.crossword < 0 || state.seconds < 0)
        return std::nullopt;
    Game game;
    // Comes before the history and clock are filled in, since layOut clears the one and zeroes the
    // other.
    game.layOut(state.crossword, state.record);
    const Cells& laidOut = game.board_.cells();
    for (int i = 0; i < grid::BoardCells; ++i) {
        const CellState want = state.cells[i];
        if (want != CellState::Empty && want != CellState::Filled && want != CellState::Marked
            && want != CellState::Blocked)
            return std::nullopt;
        if ((want == CellState::Blocked) != (laidOut[i] == CellState::Blocked))
            return std::nullopt;
    }
    // With undo off nothing later would be recorded: no history is kept.
    if (on[int(Extra::Undo)] && !state.changes.empty()) {
        if (!game.history_.restore(state.changes, state.done))
            return std::nullopt;
        // The changes in effect lead from the laid-out board to these cells,
        // and those that could be redone go on from them.
        Cells cells = laidOut;
        // Replays the changes on a copy. With 3 changes and 2 done, the copy must equal the saved
        // cells at k = 2, before the third is applied; the third must still start from the states
        // it names.
        for (std::size_t k = 0; k < state.changes.size(); ++k) {
            if (k == state.done && cells != state.cells)
                return std::nullopt;
            for (const CellChange& c : state.changes[k]) {
                if (cells[c.cell] != c.before)
                    return std::nullopt;
                cells[c.cell] = c.after;
            }
        }
        // With all changes done the loop ends before k reaches done, so the comparison is made
        // here.
        if (state.done == state.changes.size() && cells != state.cells)
            return std::nullopt;
    }
    // Blocked cells already stand from layOut. Writing to the board directly keeps these cells out
    // of the history just restored.
    for (int i = 0; i < grid::BoardCells; ++i)
        if (state.cells[i] != CellState::Blocked)
            game.board_.setCell(i, state.cells[i]);
    game.clock_.add(state.seconds);
    // Comes last, as the finished flags are worked out from the restored cells.
    game.setSwitches(on);
    return game;
}

} // namespace play
