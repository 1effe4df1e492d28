// The animated window icon: one tick on frames kept decoded, one tick that
// decodes its frame (what every tick cost before), and the CPU an idle help
// or game window takes while its icon animates.
#include "app/Program.h"
#include "core/settings/Options.h"
#include "core/settings/WindowFiles.h"
#include "widgets/Chrome.h"
#include "widgets/Windows.h"
#include "windows/ChromeFiles.h"
#include "windows/GameWindow.h"
#include "windows/HelpWindow.h"
#include "WindowBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

namespace {

// A working directory with the shipped icon frames (or small ones made
// here) and the icon option on.
struct Workdir {
    QTemporaryDir dir;
    Workdir()
    {
        QDir(dir.path()).mkpath("icons");
        QDir(dir.path()).mkpath("Settings");
        windowbench::copyIconFrames(dir.path());
        QDir::setCurrent(dir.path());
        options::writeOptions({1, 0, 0, 0, 1});
    }
};

Workdir& workdir()
{
    static Workdir w;
    return w;
}

void BM_IconTickKeptFrames(benchmark::State& state)
{
    workdir();
    QWidget window;
    window.setWindowTitle("Help");
    int frame = 0;
    for (int i = 0; i < windowfiles::IconFrameCount; ++i) // every frame decoded once
        chromefiles::iconTick(&window, frame);
    const qint64 before = window.windowIcon().cacheKey();
    for (auto _ : state)
        chromefiles::iconTick(&window, frame);
    if (window.windowIcon().isNull() || window.windowIcon().cacheKey() == before)
        state.SkipWithError("the icon did not change");
}
BENCHMARK(BM_IconTickKeptFrames)->Unit(benchmark::kMicrosecond);

// The tick as it was: every frame read and decoded anew.
void BM_IconTickDecoding(benchmark::State& state)
{
    workdir();
    QWidget window;
    int frame = 0;
    for (auto _ : state) {
        QImageReader reader(windowfiles::iconFrameFile(frame).replace('\\', '/'));
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            state.SkipWithError("a frame could not be read");
            break;
        }
        ui::showIconFrame(&window, frame, QIcon(QPixmap::fromImage(image)));
    }
}
BENCHMARK(BM_IconTickDecoding)->Unit(benchmark::kMicrosecond);

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

void runEventLoop(int ms)
{
    QTimer::singleShot(ms, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

// An idle window with its icon animating, for 3 s of event loop after one
// whole cycle of the 111 frames (the steady state: each frame decoded once):
// process CPU time over wall time, in per cent of one core.
void idleWindowCpu(benchmark::State& state, ui::WindowId id, const QTimer* (*iconTimer)(ui::Window*),
                   const int* (*iconFrame)(ui::Window*))
{
    workdir();
    ui::open(id);
    QApplication::processEvents();
    ui::Window* window = ui::window(id);
    if (!iconTimer(window)->isActive())
        state.SkipWithError("the icon timer should run");
    runEventLoop(50 * windowfiles::IconFrameCount + 100);
    for (auto _ : state) {
        const int before = *iconFrame(window);
        QElapsedTimer wall;
        const double cpu = processSeconds();
        wall.start();
        runEventLoop(3000);
        const double used = processSeconds() - cpu;
        state.counters["cpu_percent"] = 100.0 * used / (wall.nsecsElapsed() / 1e9);
        const int ticks = (*iconFrame(window) - before + windowfiles::IconFrameCount) % windowfiles::IconFrameCount;
        state.counters["icon_ticks"] = ticks;
        if (ticks == 0)
            state.SkipWithError("the icon did not animate");
    }
    ui::resetWindows();
}

void BM_IdleHelpWindowCpu(benchmark::State& state)
{
    idleWindowCpu(
        state, ui::WindowId::Help,
        [](ui::Window* w) -> const QTimer* { return static_cast<HelpWindow*>(w)->controls.iconTimer; },
        [](ui::Window* w) -> const int* { return &static_cast<HelpWindow*>(w)->iconFrame; });
}
BENCHMARK(BM_IdleHelpWindowCpu)->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleGameWindowCpu(benchmark::State& state)
{
    idleWindowCpu(
        state, ui::WindowId::Game, [](ui::Window* w) -> const QTimer* { return static_cast<GameWindow*>(w)->controls.iconTimer; },
        [](ui::Window* w) -> const int* { return &static_cast<GameWindow*>(w)->iconFrame; });
}
BENCHMARK(BM_IdleGameWindowCpu)->Iterations(1)->Unit(benchmark::kSecond);

// One tick of the game window's own icon timer on kept frames, with the
// events it sends handled: what the idle window pays 20 times a second.
void BM_GameWindowIconTick(benchmark::State& state)
{
    workdir();
    ui::open(ui::WindowId::Game);
    QApplication::processEvents();
    auto* game = ui::windowAs<GameWindow>(ui::WindowId::Game);
    game->controls.iconTimer->stop(); // the ticks come from here alone
    for (int i = 0; i < windowfiles::IconFrameCount; ++i) // every frame decoded once
        game->iconTick();
    int ticks = 0;
    const int start = game->iconFrame;
    for (auto _ : state) {
        game->iconTick();
        QApplication::processEvents();
        ++ticks;
    }
    if (game->iconFrame != (start + ticks) % windowfiles::IconFrameCount || game->controls.root->windowIcon().isNull())
        state.SkipWithError("the icon did not run through its frames");
    ui::resetWindows();
}
BENCHMARK(BM_GameWindowIconTick)->Unit(benchmark::kMicrosecond);

// The floor under both: a window whose 50 ms timer does nothing. What the
// idle windows take above it is the icon's own work.
void BM_IdleBareTimerCpu(benchmark::State& state)
{
    QWidget window;
    window.show();
    int ticks = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpu = processSeconds();
        wall.start();
        runEventLoop(3000);
        state.counters["cpu_percent"] = 100.0 * (processSeconds() - cpu) / (wall.nsecsElapsed() / 1e9);
        state.counters["ticks"] = ticks;
        if (ticks == 0)
            state.SkipWithError("the timer did not tick");
    }
}
BENCHMARK(BM_IdleBareTimerCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv);
}
