// Keyboard play in the editor on the real window: one arrow key through the
// window's key handling, the cursor's step and the repaint of the old and
// the new frame, over the clue cells and over the drawing board. Every run
// checks where the cursor stands.
#include "windows/EditorWindow.h"
#include "widgets/CellArray.h"
#include "EditorBench.h"
#include "WindowBench.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void press(EditorWindow& ed, Qt::Key k)
{
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(ed.controls.root, &event);
}

// Right and Left in turn between two places; `cells` is the array that
// shows the cursor there.
void cursorSteps(benchmark::State& state, const char* extras, int downs, bool onBoard)
{
    editorbench::Editor e(extras);
    EditorWindow& ed = e.editor;
    for (int k = 0; k <= downs; ++k)
        press(ed, Qt::Key_Down); // the first shows it at column 0's last clue
    ui::CellArray* cells = onBoard ? static_cast<ui::CellArray*>(ed.controls.drawingBoard) : ed.controls.clueCells;
    if (!cells || !ed.cursor()) {
        state.SkipWithError("the cursor does not show");
        return;
    }
    const int start = ed.cursor()->index;
    QApplication::processEvents();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        press(ed, right ? Qt::Key_Right : Qt::Key_Left);
        QApplication::processEvents(); // the repaint of both frames
        if (cells->cursorCell() != (right ? start + (onBoard ? 1 : 10) : start)) {
            state.SkipWithError("the cursor stands wrong");
            return;
        }
    }
}

void CursorStepOverTheCluesWithRepaint(benchmark::State& state)
{
    cursorSteps(state, "Keyboard play =  1\r\n", 0, false);
}
BENCHMARK(CursorStepOverTheCluesWithRepaint)->Unit(benchmark::kMicrosecond);

void CursorStepOverTheBoardWithRepaint(benchmark::State& state)
{
    cursorSteps(state, "Editor drawing =  1\r\nKeyboard play =  1\r\n", 18, true);
}
BENCHMARK(CursorStepOverTheBoardWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv);
}
