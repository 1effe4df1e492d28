/*
 * Turns mouse presses on the cell array and Ctrl shortcuts into board changes, and repaints what
 * they touched. Drags, undo, redo and hints write through setCell(), which marks the cell's column
 * and row; showChangedLines() then tests the marked lines and recolours their clues. A click the
 * window has already applied comes in through clicked() instead. attach() needs the window's
 * controls to exist, and detach() drops the state tied to them. The board belongs to the game
 * window; the switches, history, drag, marked lines and flash are held here.
 */
#include "windows/GameExtras.h"

#include "core/play/FinishedLines.h"
#include "core/play/Hints.h"
#include "core/platform/Random.h"
#include "core/settings/ExtrasTexts.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "windows/GameWindow.h"

#include <QKeyEvent>
#include <QTimer>

// Both models name the same four states in the same order.
static_assert(int(play::CellState::Empty) == int(extras::CellState::Empty));
static_assert(int(play::CellState::Filled) == int(extras::CellState::Filled));
static_assert(int(play::CellState::Marked) == int(extras::CellState::Marked));
static_assert(int(play::CellState::Blocked) == int(extras::CellState::Blocked));

// The cast goes by number, so it is right only while the assertions above hold; reordering one
// enum stops the build instead of swapping states.
extras::CellState toExtras(play::CellState state)
{
    return extras::CellState(int(state));
}

play::CellState toPlay(extras::CellState state)
{
    return play::CellState(int(state));
}

// A snapshot: later setCell() calls do not show in it, so callers take it after their changes.
extras::BoardStates extrasBoard(const play::Board& board)
{
    extras::BoardStates states;
    for (int i = 0; i < grid::BoardCells; ++i)
        states[i] = toExtras(board.cell(i));
    return states;
}

GameExtras::GameExtras(GameWindow& game) : game_(game) {}

void GameExtras::attach()
{
    const GameWindow::Controls& c = game_.controls;
    // The root is the context of these connections, so they end with the window's widgets although
    // this object lives on.
    QObject::connect(c.cells, &ui::CellArray::cellPressed, c.root, [this](int i) { cellPressed(i); });
    QObject::connect(c.cells, &ui::CellArray::pressMoved, c.root, [this](int, QPoint p) { pressMoved(p); });
    QObject::connect(c.cells, &ui::CellArray::pressReleased, c.root, [this] { pressReleased(); });
    c.root->installEventFilter(this);
    flashTimer_ = new QTimer(c.root);
    flashTimer_->setObjectName(QStringLiteral("hintFlashTimer"));
    flashTimer_->setInterval(FlashPhaseMs);
    QObject::connect(flashTimer_, &QTimer::timeout, c.root, [this] { flashTick(); });
}

void GameExtras::load()
{
    switches_ = options::readExtras();
    // A window that loads starts from a fresh board.
    drag_.release();
    history_.clear();
}

// The timer is a child of the window's root and is deleted with it; here only the pointer is
// forgotten, which stopFlash() tests.
void GameExtras::detach()
{
    drag_.release();
    history_.end();
    flashTimer_ = nullptr;
    flashCell_ = -1;
}

void GameExtras::boardReset()
{
    stopFlash();
    drag_.release();
    history_.clear();
    showAllFinished();
}

// The board already holds the new state, so the caller has to pass the old one for the undo step.
void GameExtras::clicked(int cell, play::CellState before)
{
    const play::CellState after = game_.board.cell(cell);
    if (on(options::Extra::Undo))
        history_.record({{cell, toExtras(before), toExtras(after)}});
    if (cell == flashCell_)
        stopFlash();
    noteLinesOf(cell);
    showChangedLines();
}

void GameExtras::setCell(int cell, play::CellState state)
{
    const play::CellState before = game_.board.cell(cell);
    if (before == play::CellState::Blocked || state == play::CellState::Blocked)
        return;
    // Cells are recorded only while a step is open. undo() and redo() call endDrag() first, so
    // what they replay is not recorded as a new move.
    if (history_.building())
        history_.add(cell, toExtras(before), toExtras(state));
    // The board changes before any repaint, because stopFlash() and showBoardCell() both paint
    // from it.
    game_.board.setCell(cell, state);
    if (cell == flashCell_)
        stopFlash();
    game_.showBoardCell(cell);
    noteLinesOf(cell);
}

void GameExtras::noteLinesOf(int cell)
{
    changedLines_[extras::columnLineOf(cell)] = true;
    changedLines_[extras::rowLineOf(cell)] = true;
}

void GameExtras::showChangedLines()
{
    // The marks are taken and cleared before the switch is tested, so none pile up while the extra
    // is off.
    const std::array<bool, grid::Lines> changed = changedLines_;
    changedLines_.fill(false);
    if (!on(options::Extra::FinishedLines) || !game_.controls.cells)
        return;
    const extras::BoardStates board = extrasBoard(game_.board);
    for (int line = 0; line < grid::Lines; ++line)
        if (changed[line])
            showFinished(line, extras::lineFinished(board, game_.board.clues(), line));
}

void GameExtras::showFinished(int line, bool finished)
{
    const QColor& back = finished ? FinishedClueBack : GameWindow::ClueBack;
    for (int place = 0; place < grid::Places; ++place)
        game_.controls.cells->setBack(GameWindow::clueCell(grid::Places * line + place), back);
}

void GameExtras::showAllFinished()
{
    changedLines_.fill(false);
    if (!on(options::Extra::FinishedLines) || !game_.controls.cells)
        return;
    const auto finished = extras::finishedLines(extrasBoard(game_.board), game_.board.clues());
    for (int line = 0; line < grid::Lines; ++line)
        showFinished(line, finished[line]);
}

void GameExtras::cellPressed(int arrayIndex)
{
    if (!on(options::Extra::DragPainting))
        return;
    // Clue cells come first in the array, so a press on one gives a negative number here and is
    // turned away below.
    const int cell = arrayIndex - GameWindow::boardCell(0);
    if (cell < 0 || cell >= grid::BoardCells || game_.board.cell(cell) == play::CellState::Blocked)
        return;
    // The press is the click: one step, and the state the drag paints.
    const play::CellState state = play::afterClick(game_.board.cell(cell));
    // The step opens before the first cell is set and stays open until the release, so one undo
    // takes back the whole drag.
    if (on(options::Extra::Undo))
        history_.begin();
    setCell(cell, state);
    showChangedLines();
    drag_.press(cell, toExtras(state));
}

void GameExtras::pressMoved(QPoint position)
{
    if (!drag_.active())
        return;
    const QPoint square = boardSquareAt(position);
    const play::Board& board = game_.board;
    const auto passed = drag_.moveTo(square.x(), square.y(),
                                     [&board](int cell) { return board.cell(cell) != play::CellState::Blocked; });
    const play::CellState state = toPlay(drag_.state());
    for (int cell : passed)
        setCell(cell, state);
    showChangedLines();
}

void GameExtras::pressReleased()
{
    endDrag();
}

void GameExtras::endDrag()
{
    drag_.release();
    history_.end();
}

QPoint GameExtras::boardSquareAt(QPoint position)
{
    // Neighbouring cells share a pixel, which belongs to the later one: the
    // square of a point is a plain division (rounded down, also off the board).
    auto square = [](int pixel) {
        // Plain division rounds towards zero and would put pixel -1 in square 0. With a Square of
        // 12, -1 gives -(12 / 12) = -1 and -13 gives -(24 / 12) = -2.
        return pixel >= 0 ? pixel / grid::Square : -((grid::Square - 1 - pixel) / grid::Square);
    };
    return {square(position.x() - GameWindow::GridOrigin.x()) - grid::Places,
            square(position.y() - GameWindow::GridOrigin.y()) - grid::Places};
}

void GameExtras::undo()
{
    if (!on(options::Extra::Undo))
        return;
    endDrag();
    for (const extras::CellSet& set : history_.undo())
        setCell(set.cell, toPlay(set.state));
    showChangedLines();
}

void GameExtras::redo()
{
    if (!on(options::Extra::Undo))
        return;
    endDrag();
    for (const extras::CellSet& set : history_.redo())
        setCell(set.cell, toPlay(set.state));
    showChangedLines();
}

void GameExtras::hint()
{
    if (!on(options::Extra::Hints) || !game_.controls.cells)
        return;
    endDrag();
    // Scales a draw from 0 up to, but not including, 1 to the 32-bit range: 0.5 becomes
    // 2147483648.
    const auto seed = std::uint32_t(platform::random() * 4294967296.0);
    const extras::Hint hint = extras::chooseHint(extrasBoard(game_.board), game_.board.clues(), seed);
    if (!hint.found()) {
        ui::message(extratext::ExtraText(extratext::NothingToHint), extratext::ExtraText(extratext::HintTitle),
                    ui::Buttons::Ok);
        return;
    }
    if (on(options::Extra::Undo))
        history_.begin();
    setCell(hint.cell, toPlay(hint.state));
    showChangedLines();
    history_.end();
    game_.clock.add(extras::HintPenaltySeconds);
    // The earlier flash ends before flashCell_ is replaced; otherwise its cell could keep the
    // flash colour.
    stopFlash();
    flashCell_ = hint.cell;
    flashPhase_ = 0;
    // Called directly so the colour shows at once, not one timer interval later.
    flashTick();
    flashTimer_->start();
}

void GameExtras::flashTick()
{
    if (flashCell_ < 0 || !game_.controls.cells)
        return;
    // Phases of the flash: the flash colour, the cell's own, and so on.
    if (flashPhase_ >= extras::HintFlashMs / FlashPhaseMs) {
        stopFlash();
        return;
    }
    const int cell = GameWindow::boardCell(flashCell_);
    if (flashPhase_ % 2 == 0) {
        game_.controls.cells->setBack(cell, HintFlash);
        game_.controls.cells->setFore(cell, HintFlash);
    } else {
        game_.showBoardCell(flashCell_);
    }
    ++flashPhase_;
}

void GameExtras::stopFlash()
{
    if (flashTimer_)
        flashTimer_->stop();
    const int cell = flashCell_;
    // Forgotten before the repaint; with no flash running the number is already -1 and nothing is
    // painted.
    flashCell_ = -1;
    if (cell >= 0 && game_.controls.cells)
        game_.showBoardCell(cell);
}

bool GameExtras::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyRelease || !on(options::Extra::Undo))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl must still be down when the letter is released, since the modifiers are read from the
    // release event.
    if (key->isAutoRepeat() || !(key->modifiers() & Qt::ControlModifier))
        return false;
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    if (key->key() == Qt::Key_Z && !shift)
        undo();
    else if (key->key() == Qt::Key_Y || (key->key() == Qt::Key_Z && shift))
        redo();
    return false; // the window's own keys see it too (and do nothing with it)
}
