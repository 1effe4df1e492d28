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

struct Quiet final : ui::Dialogs {
    ui::Answer message(const QString&, const QString&, ui::Buttons) override { return ui::Answer::Ok; }
    QString prompt(const QString&, const QString&, const QString&) override { return {}; }
};

const std::filesystem::path SourceDir = std::filesystem::path(__FILE__).parent_path().parent_path();

// A working directory: the shipped background and icons (or small frames
// made here), options with the icon and tool tips on, and a database of one
// 35 x 35 crossword whose every line holds seven runs.
struct Workdir {
    QTemporaryDir dir;
    Workdir()
    {
        QDir root(dir.path());
        root.mkpath("Settings");
        root.mkpath("icons");
        const QString data = QString::fromStdString((SourceDir / "data").string());
        if (!QFile::copy(data + "/Settings/back.bmp", dir.path() + "/Settings/back.bmp")) {
            QImage back(553, 586, QImage::Format_RGB32);
            back.fill(QColor(0, 0, 100));
            back.save(dir.path() + "/Settings/back.bmp", "BMP");
        }
        for (int i = 0; i <= 110; ++i) {
            const QString name = "/icons/" + QString::number(i);
            if (!QFile::copy(data + name, dir.path() + name)) {
                QImage frame(32, 32, QImage::Format_ARGB32);
                frame.fill(QColor(i * 2, 0, 128));
                frame.save(dir.path() + name, "ICO");
            }
        }
        QDir::setCurrent(dir.path());
        subs::writeOptions({1, 1, 0, 1, 1});
        std::array<double, codec::ClueCount> values{};
        for (int line = 0; line < 70; ++line)
            for (int k = 3; k < 10; ++k)
                values[line * 10 + k] = (line + k) % 4 + 1;
        platform::rewriteFile(subs::DatabaseFile,
                              platform::encode(subs::recordText({"03-05-2003", "Bench, 35 x 35", codec::CluesToCode(values)})));
    }
};

Workdir& workdir()
{
    static Workdir w;
    return w;
}

gdgame& openGame()
{
    workdir();
    ui::open(ui::WindowId::Game);
    QApplication::processEvents(); // exposed: repaint() paints from here on
    return *ui::windowAs<gdgame>(ui::WindowId::Game);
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
    gdgame& g = openGame();
    PaintCounter paints;
    g.cells->installEventFilter(&paints);
    for (auto _ : state) {
        g.resetBoard();
        g.layOut(1);
        g.widget()->repaint();
    }
    if (paints.n != int(state.iterations()))
        state.SkipWithError("a layout was not painted");
    closeAll();
}
BENCHMARK(BM_LayOut35x35)->Unit(benchmark::kMillisecond);

void BM_CellClick(benchmark::State& state)
{
    gdgame& g = openGame();
    g.layOut(1);
    QApplication::processEvents();
    PaintCounter paints;
    g.cells->installEventFilter(&paints);
    const QPoint at = g.cells->cellRect(gdgame::TochkaIndex(grid::boardIndex(17, 17))).center();
    const QPointF global = g.cells->mapToGlobal(QPointF(at));
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(g.cells, &press);
        QApplication::sendEvent(g.cells, &release);
        QApplication::processEvents(); // the repaint of the cell
    }
    if (paints.n < int(state.iterations()))
        state.SkipWithError("a click was not painted");
    closeAll();
}
BENCHMARK(BM_CellClick)->Unit(benchmark::kMicrosecond);

void BM_CheckTickUnsolved(benchmark::State& state)
{
    gdgame& g = openGame();
    g.layOut(1);
    for (auto _ : state)
        g.vinoprTick();
    closeAll();
}
BENCHMARK(BM_CheckTickUnsolved)->Unit(benchmark::kMicrosecond);

void BM_CheckSolvedBoard(benchmark::State& state)
{
    gdgame& g = openGame();
    // Every line of the full board: one clue of 35, every cell filled.
    for (int i = 0; i < grid::ClueCells; ++i)
        g.cells->setText(gdgame::ctIndex(i), i % 10 == 9 ? QStringLiteral("35") : QString());
    for (int i = 0; i < grid::BoardCells; ++i)
        g.cells->setText(gdgame::TochkaIndex(i), QStringLiteral("1"));
    bool solved = false;
    for (auto _ : state) {
        solved = g.boardSolved(); // the check a solving tick runs before its boxes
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
    gdgame& g = openGame();
    if (!g.Timer1->isActive())
        state.SkipWithError("the icon timer should run");
    double percent = 0;
    for (auto _ : state) {
        const int before = g.namicon;
        QElapsedTimer wall;
        const double cpu = processSeconds();
        wall.start();
        QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        const double used = processSeconds() - cpu;
        percent = 100.0 * used / (wall.nsecsElapsed() / 1e9);
        state.counters["cpu_percent"] = percent;
        state.counters["icon_ticks"] = (g.namicon - before + 111) % 111;
    }
    closeAll();
}
BENCHMARK(BM_IdleWindowCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quiet quiet;
    ui::setDialogs(&quiet);
    subs::registerAllWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ui::resetWindows();
    return 0;
}
