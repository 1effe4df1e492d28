#pragma once
// The extras of the game window, each off until the player chose it in the
// options: painting a row or column in one drag, undo and redo, greying the
// clues of finished lines, and hints. With none chosen the window keeps its
// own clicks and keys and this class changes nothing.
#include "core/play/BoardStates.h"
#include "core/play/DragLine.h"
#include "core/play/MoveHistory.h"
#include "core/play/Board.h"
#include "core/settings/Extras.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <array>

class GameWindow;
class QTimer;

// The one place where the board model's states meet the extras' rules.
extras::CellState toExtras(play::CellState state);
play::CellState toPlay(extras::CellState state);
extras::BoardStates extrasBoard(const play::Board& board);

class GameExtras : public QObject {
public:
    // The ground of a finished line's clue cells: a soft grey.
    static inline const QColor FinishedClueBack{208, 208, 208};
    // The hinted cell alternates with this colour while it flashes.
    static inline const QColor HintFlash{255, 255, 0};
    static constexpr int FlashPhaseMs = 250;

    explicit GameExtras(GameWindow& game);

    // The window was created: the cell array's presses and the keys come here
    // (the timer and the key filter live in the window's widgets).
    void attach();
    // The window loads: the extras are read anew, as the options are.
    void load();
    // The window closes: no drag or flash outlives its widgets.
    void detach();

    bool on(options::Extra extra) const { return switches_[int(extra)]; }

    // A crossword was laid out, or the board was cleared: the history starts
    // again and every line is looked at anew.
    void boardReset();
    // A board cell took a click the window handled itself (drag painting
    // off): remembered for undo, and its lines looked at.
    void clicked(int cell, play::CellState before);
    // Whether the window leaves its clicks to the drag painting.
    bool takesClicks() const { return on(options::Extra::DragPainting); }

    // The cell array's presses (array indexes, as it numbers its cells).
    void cellPressed(int arrayIndex);
    void pressMoved(QPoint position);
    void pressReleased();

    void undo();
    void redo();
    // F8: one cell the clues settle, set right, flashing, and the clock on
    // by the penalty; a message when there is none.
    void hint();
    // One phase of the hinted cell's flash (the flash timer's tick).
    void flashTick();

    // The board square (column, row) under a point of the window, off the
    // board too (then outside 0..34).
    static QPoint boardSquareAt(QPoint position);

    const extras::MoveHistory& history() const { return history_; }
    int flashingCell() const { return flashCell_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets a cell and notes its lines; showChangedLines() then looks at each
    // noted line once, however many of its cells one action set.
    void setCell(int cell, play::CellState state);
    void noteLinesOf(int cell);
    void showChangedLines();
    void showFinished(int line, bool finished);
    void showAllFinished();
    void endDrag();
    void stopFlash();

    GameWindow& game_;
    options::ExtraSwitches switches_{};
    extras::MoveHistory history_;
    extras::DragLine drag_;
    QTimer* flashTimer_ = nullptr;
    int flashCell_ = -1;
    int flashPhase_ = 0;
    std::array<bool, grid::Lines> changedLines_{};
};
