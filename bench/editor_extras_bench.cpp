// The editor's extras on the real window: one drawn cell with the rewrite of
// its column's and row's clues and the repaint, and the verdict line for the
// largest crossword of the shipped database through the window's wiring (the
// check as typed, the clues as saved, the verdict check within its frame).
// Every run checks what the window shows.
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/crossword/grid.h"
#include "windows/EditorWindow.h"
#include "widgets/CellArray.h"
#include "WindowBench.h"
#include "ShippedRecords.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Editor {
    QTemporaryDir dir;
    // The working directory comes back before the temporary one goes, so a
    // later run still finds the shipped database by its relative path.
    struct Return {
        QString previous = QDir::currentPath();
        ~Return() { QDir::setCurrent(previous); }
    } back;
    EditorWindow editor;
    explicit Editor(const char* extras)
    {
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Settings"));
        QFile file(QStringLiteral("Settings/extras.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(extras);
        file.close();
        editor.show();
        QApplication::processEvents(); // exposed: updates paint from here on
    }
};

// Flips board cell (17, 17) of a picture whose row 17 and column 17 hold
// runs at every other cell, so each flip rewrites ten clues of each line.
void DrawnCellWithClueRewriteAndRepaint(benchmark::State& state)
{
    Editor e("Editor drawing =  1\r\n");
    EditorWindow& ed = e.editor;
    if (!ed.drawingOn()) {
        state.SkipWithError("drawing is not on");
        return;
    }
    for (int k = 0; k < 20; k += 2) {
        ed.drawCell(grid::boardIndex(k, 17), true);
        ed.drawCell(grid::boardIndex(17, k), true);
    }
    const int cell = grid::boardIndex(17, 17);
    const int rowPlace9 = grid::rowClue(17, 9);
    QApplication::processEvents();
    bool filled = false;
    for (auto _ : state) {
        filled = !filled;
        ed.drawCell(cell, filled);
        QApplication::processEvents(); // the repaint of the cell and its clues
        // Filled, the cell joins the run at 16..18 of row 17: 1 ... 1 3.
        const QString expected = filled ? QStringLiteral("3") : QStringLiteral("1");
        if (ed.controls.drawingBoard->showsFilled(cell) != filled || ed.controls.clueCells->text(rowPlace9) != expected) {
            state.SkipWithError("the drawn cell or its clues show wrong");
            return;
        }
    }
}
BENCHMARK(DrawnCellWithClueRewriteAndRepaint)->Unit(benchmark::kMicrosecond);

// The shipped crossword of the largest board.
grid::Values largestShipped(int* area)
{
    grid::Values largest{};
    *area = 0;
    for (const database::CrosswordRecord& record : shipped::records()) {
        const grid::Values v = codec::decodeAll(record.code);
        const int a = grid::playableWidth(v) * grid::playableHeight(v);
        if (a > *area) {
            *area = a;
            largest = v;
        }
    }
    return largest;
}

void VerdictLineForTheLargestShippedCrossword(benchmark::State& state)
{
    int area = 0;
    const grid::Values values = largestShipped(&area);
    if (area == 0) {
        state.SkipWithError("the shipped database was not found");
        return;
    }
    Editor e("Solver verdict =  1\r\n");
    EditorWindow& ed = e.editor;
    for (int i = 0; i < grid::ClueCells; ++i)
        ed.setClue(i, values[i] ? QString::number(values[i]) : QString());
    const QString expected = ed.controls.verdictLine ? QStringLiteral("One picture, found by line logic") : QString();
    for (auto _ : state) {
        ed.checkVerdict();
        // Shipped crosswords are settled by line logic, within the frame.
        if (ed.shownVerdict() != authoring::ClueVerdict::LineLogic || ed.controls.verdictLine->text() != expected) {
            state.SkipWithError("the verdict line does not say one picture by line logic");
            return;
        }
    }
    state.counters["board_cells"] = area;
}
BENCHMARK(VerdictLineForTheLargestShippedCrossword)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv);
}
