// The game window's extras with the window itself: one step of a drag with
// the repaint it causes, and taking a change back (a click, a whole-row
// drag), each with drag painting, undo and finished lines on.
#include "app/Program.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/platform/DataFiles.h"
#include "core/settings/Extras.h"
#include "core/settings/Options.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "windows/GameWindow.h"
#include "WindowBench.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using play::CellState;

windowbench::QuietDialogs quiet;

// A working directory with one 35 x 35 crossword whose every line is one
// run of 35 (every cell open) and the game extras on.
struct Workdir : windowbench::FullCrosswordFolder {
    Workdir()
    {
        options::writeExtras({true, true, true, true, false, false, false});
    }
};

GameWindow& openGame()
{
    static Workdir workdir;
    ui::open(ui::WindowId::Game);
    auto& g = *ui::windowAs<GameWindow>(ui::WindowId::Game);
    g.layOut(1);
    QApplication::processEvents(); // exposed: updates paint from here on
    return g;
}

struct PaintCounter : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        n += event->type() == QEvent::Paint;
        return false;
    }
};

void send(QWidget* cells, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), cells->mapToGlobal(QPointF(at)), button, held, {});
    QApplication::sendEvent(cells, &event);
}

QPoint centreOf(const GameWindow& g, int column, int row)
{
    return g.controls.cells->cellRect(GameWindow::boardCell(grid::boardIndex(column, row))).center();
}

// One move of the pointer onto the next cell of row 17 with the button held,
// and the repaint that follows. Each drag runs the whole row; the next one
// starts on the same row, whose cells all then take the press cell's next state.
void BM_DragStepWithRepaint(benchmark::State& state)
{
    GameWindow& g = openGame();
    if (!g.game.on(options::Extra::DragPainting))
        state.SkipWithError("drag painting should be on");
    ui::CellArray* cells = g.controls.cells;
    PaintCounter paints;
    cells->installEventFilter(&paints);
    constexpr int Row = 17;
    int column = grid::Size; // a new drag first
    int drags = 0;
    int steps = 0;
    for (auto _ : state) {
        if (column == grid::Size) {
            if (drags > 0)
                send(cells, QEvent::MouseButtonRelease, centreOf(g, column - 1, Row), Qt::LeftButton, Qt::NoButton);
            send(cells, QEvent::MouseButtonPress, centreOf(g, 0, Row), Qt::LeftButton, Qt::LeftButton);
            QApplication::processEvents();
            ++drags;
            column = 1;
        }
        const int before = paints.n;
        const auto start = Clock::now();
        send(cells, QEvent::MouseMove, centreOf(g, column, Row), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (paints.n == before) {
            state.SkipWithError("a step was not painted");
            break;
        }
        const CellState pressState = g.board.cell(grid::boardIndex(0, Row));
        if (g.board.cell(grid::boardIndex(column, Row)) != pressState) {
            state.SkipWithError("a step did not paint the press cell's state");
            break;
        }
        ++column;
        ++steps;
    }
    send(cells, QEvent::MouseButtonRelease, centreOf(g, 0, Row), Qt::LeftButton, Qt::NoButton);
    state.counters["steps"] = steps;
    ui::resetWindows();
}
BENCHMARK(BM_DragStepWithRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Ctrl+Z on a change of `cells` cells along row 17 (1: a click, 35: a whole
// row dragged), with (or without) the repaint it causes; the redo that sets
// up the next round is not timed.
void undoRound(benchmark::State& state, int length, bool repaint)
{
    GameWindow& g = openGame();
    ui::CellArray* cells = g.controls.cells;
    constexpr int Row = 17;
    send(cells, QEvent::MouseButtonPress, centreOf(g, 0, Row), Qt::LeftButton, Qt::LeftButton);
    send(cells, QEvent::MouseMove, centreOf(g, length - 1, Row), Qt::NoButton, Qt::LeftButton);
    send(cells, QEvent::MouseButtonRelease, centreOf(g, length - 1, Row), Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    auto rowFilled = [&g, length](CellState wanted) {
        for (int c = 0; c < length; ++c)
            if (g.board.cell(grid::boardIndex(c, Row)) != wanted)
                return false;
        return true;
    };
    if (!rowFilled(CellState::Filled))
        state.SkipWithError("the drag did not paint its cells");
    for (auto _ : state) {
        const auto start = Clock::now();
        g.undo();
        if (repaint)
            QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!rowFilled(CellState::Empty)) {
            state.SkipWithError("undo did not take the change back");
            break;
        }
        g.redo();
        QApplication::processEvents();
        if (!rowFilled(CellState::Filled)) {
            state.SkipWithError("redo did not make it again");
            break;
        }
    }
    ui::resetWindows();
}

void BM_UndoClick(benchmark::State& state)
{
    undoRound(state, 1, false);
}
BENCHMARK(BM_UndoClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UndoRowDrag(benchmark::State& state)
{
    undoRound(state, grid::Size, false);
}
BENCHMARK(BM_UndoRowDrag)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UndoRowDragWithRepaint(benchmark::State& state)
{
    undoRound(state, grid::Size, true);
}
BENCHMARK(BM_UndoRowDragWithRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv, &quiet);
}
