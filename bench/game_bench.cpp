// The game window: loading it, laying out a full crossword, one click, the
// check tick, and the CPU the idle window takes with its icon animating.
#include "app/Program.h"
#include "core/settings/Options.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "windows/GameWindow.h"
#include "core/platform/DataFiles.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "WindowBench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

namespace {

windowbench::QuietDialogs quiet;

// A working directory: the shipped background and icons (or small frames
// made here), options with the icon and tool tips on, and a database of two
// 35 x 35 crosswords: every line of the first holds seven runs, every line
// of the second is one run of 35.
struct Workdir {
    QTemporaryDir dir;
    Workdir()
    {
        QDir root(dir.path());
        root.mkpath("Settings");
        root.mkpath("icons");
        if (!QFile::copy(windowbench::shippedData() + "/Settings/back.bmp", dir.path() + "/Settings/back.bmp")) {
            QImage back(553, 586, QImage::Format_RGB32);
            back.fill(QColor(0, 0, 100));
            back.save(dir.path() + "/Settings/back.bmp", "BMP");
        }
        windowbench::copyIconFrames(dir.path());
        QDir::setCurrent(dir.path());
        options::writeOptions({1, 1, 0, 1, 1});
        std::array<double, codec::ClueCount> values{};
        for (int line = 0; line < 70; ++line)
            for (int k = 3; k < 10; ++k)
                values[line * 10 + k] = (line + k) % 4 + 1;
        std::array<double, codec::ClueCount> full{};
        for (int line = 0; line < 70; ++line)
            full[line * 10 + 9] = 35;
        platform::rewriteFile(database::DatabaseFile,
                              platform::encode(database::recordText({"03-05-2003", "Bench, 35 x 35", codec::cluesToCode(values)})
                                               + database::recordText({"03-06-2003", "Full", codec::cluesToCode(full)})));
    }
};

Workdir& workdir()
{
    static Workdir w;
    return w;
}

GameWindow& openGame()
{
    workdir();
    ui::open(ui::WindowId::Game);
    QApplication::processEvents(); // exposed: repaint() paints from here on
    return *ui::windowAs<GameWindow>(ui::WindowId::Game);
}

void closeAll()
{
    ui::resetWindows();
}

void BM_LoadGameWindow(benchmark::State& state)
{
    workdir();
    for (auto _ : state) {
        ui::open(ui::WindowId::Game);
        benchmark::DoNotOptimize(ui::window(ui::WindowId::Game)->widget());
        state.PauseTiming();
        auto* g = ui::windowAs<GameWindow>(ui::WindowId::Game);
        if (!g->isLoaded() || g->crosswordCount != 2 || !g->controls.root->hasBackgroundPicture())
            state.SkipWithError("the window did not load its crosswords and background");
        ui::window(ui::WindowId::Game)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    closeAll();
}
BENCHMARK(BM_LoadGameWindow)->Unit(benchmark::kMillisecond);

// Counts the paint events of the cells, so a benchmark knows it painted.
struct PaintCounter : QObject {
    int n = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("cells"))
            ++n;
        return false;
    }
};

void BM_LoadGameWindowAndPaint(benchmark::State& state)
{
    workdir();
    PaintCounter paints;
    qApp->installEventFilter(&paints);
    for (auto _ : state) {
        ui::open(ui::WindowId::Game);
        QApplication::processEvents(); // exposed and painted for the first time
        state.PauseTiming();
        if (paints.n == 0)
            state.SkipWithError("the window was not painted");
        paints.n = 0;
        ui::window(ui::WindowId::Game)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&paints);
    closeAll();
}
BENCHMARK(BM_LoadGameWindowAndPaint)->Unit(benchmark::kMillisecond);

void BM_LayOut35x35(benchmark::State& state)
{
    GameWindow& g = openGame();
    PaintCounter paints;
    g.controls.cells->installEventFilter(&paints);
    for (auto _ : state) {
        g.clearBoard();
        g.layOut(1);
        g.widget()->repaint();
    }
    if (paints.n != int(state.iterations()))
        state.SkipWithError("a layout was not painted");
    if (g.board.usedColumns() != grid::Size || g.clueText(grid::columnClue(0, 9)) != QLatin1String("2"))
        state.SkipWithError("the crossword was not laid out");
    closeAll();
}
BENCHMARK(BM_LayOut35x35)->Unit(benchmark::kMillisecond);

void BM_CellClick(benchmark::State& state)
{
    GameWindow& g = openGame();
    g.layOut(1);
    QApplication::processEvents();
    PaintCounter paints;
    g.controls.cells->installEventFilter(&paints);
    const int cell = grid::boardIndex(17, 17);
    const QPoint at = g.controls.cells->cellRect(GameWindow::boardCell(cell)).center();
    const QPointF global = g.controls.cells->mapToGlobal(QPointF(at));
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(g.controls.cells, &press);
        QApplication::sendEvent(g.controls.cells, &release);
        QApplication::processEvents(); // the repaint of the cell
    }
    if (paints.n < int(state.iterations()))
        state.SkipWithError("a click was not painted");
    // Each click one step of empty, filled, marked.
    const play::CellState cycle[] = {play::CellState::Empty, play::CellState::Filled, play::CellState::Marked};
    if (g.board.cell(cell) != cycle[state.iterations() % 3])
        state.SkipWithError("a click did not move the cell on");
    closeAll();
}
BENCHMARK(BM_CellClick)->Unit(benchmark::kMicrosecond);

// The full 35 x 35 record (every line one run of 35) with every cell filled
// but the last n.
GameWindow& fullBoardFilledBut(int n)
{
    GameWindow& g = openGame();
    g.layOut(2);
    for (int i = 0; i < grid::BoardCells - n; ++i)
        g.cellClick(GameWindow::boardCell(i));
    return g;
}

// One tick of the check on a board that is not solved: nothing happens.
void checkTicks(benchmark::State& state, GameWindow& g)
{
    quiet.shown = 0;
    for (auto _ : state)
        g.checkTick();
    if (quiet.shown != 0 || !g.controls.checkTimer->isActive())
        state.SkipWithError("an unsolved board was won");
    closeAll();
}

void BM_CheckTickUnsolved(benchmark::State& state)
{
    GameWindow& g = openGame();
    g.layOut(1);
    checkTicks(state, g);
}
BENCHMARK(BM_CheckTickUnsolved)->Unit(benchmark::kMicrosecond);

void BM_CheckTickNearlySolved(benchmark::State& state)
{
    checkTicks(state, fullBoardFilledBut(1));
}
BENCHMARK(BM_CheckTickNearlySolved)->Unit(benchmark::kMicrosecond);

void BM_CheckSolvedBoard(benchmark::State& state)
{
    GameWindow& g = fullBoardFilledBut(0);
    bool solved = false;
    for (auto _ : state) {
        solved = g.board.solved(); // the check a solving tick runs before its boxes
        benchmark::DoNotOptimize(solved);
    }
    if (!solved)
        state.SkipWithError("the board should be solved");
    closeAll();
}
BENCHMARK(BM_CheckSolvedBoard)->Unit(benchmark::kMicrosecond);

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// The idle game window for 3 s of event loop, the icon timer running on
// the icon files: process CPU time over wall time, in per cent of one core.
void BM_IdleWindowCpu(benchmark::State& state)
{
    GameWindow& g = openGame();
    if (!g.controls.iconTimer->isActive())
        state.SkipWithError("the icon timer should run");
    double percent = 0;
    for (auto _ : state) {
        const int before = g.iconFrame;
        QElapsedTimer wall;
        const double cpu = processSeconds();
        wall.start();
        QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        const double used = processSeconds() - cpu;
        percent = 100.0 * used / (wall.nsecsElapsed() / 1e9);
        state.counters["cpu_percent"] = percent;
        const int ticks = (g.iconFrame - before + 111) % 111;
        state.counters["icon_ticks"] = ticks;
        if (ticks == 0)
            state.SkipWithError("the icon did not animate");
    }
    closeAll();
}
BENCHMARK(BM_IdleWindowCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv, &quiet);
}
