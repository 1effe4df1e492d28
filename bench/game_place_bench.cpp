// The player's place with the game window itself: a start that lays a kept
// 35 x 35 game with a long history out again, beside a plain start of the
// same window; and one step of the keyboard's cursor with its repaint.
#include "app/Program.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/play/GameKeeping.h"
#include "core/platform/DataFiles.h"
#include "core/settings/Extras.h"
#include "core/settings/Options.h"
#include "widgets/CellArray.h"
#include "windows/GameWindow.h"
#include "WindowBench.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

windowbench::QuietDialogs quiet;

options::ExtraSwitches switches(std::initializer_list<options::Extra> on)
{
    options::ExtraSwitches s{};
    for (options::Extra e : on)
        s[int(e)] = true;
    return s;
}

// A working directory with the full 35 x 35 crossword and a kept game of it:
// 3000 clicks, undo on.
struct Workdir : windowbench::FullCrosswordFolder {
    Workdir()
    {
        play::Game game;
        game.setSwitches(switches({options::Extra::Undo}));
        game.layOut(1, record);
        for (int k = 0; k < 3000; ++k)
            game.click((k * 37) % grid::BoardCells);
        for (int s = 0; s < 600; ++s)
            game.tick();
        play::writeKeptGame(play::keptGame(game));
    }
};

// The game window loaded and shown with these extras, and closed again.
double startSeconds(const options::ExtraSwitches& on)
{
    options::writeExtras(on);
    const auto start = Clock::now();
    ui::open(ui::WindowId::Game);
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ui::window(ui::WindowId::Game)->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

// Each round a plain start and one that lays the kept game out; the time
// is the kept start's, the counter what it costs above the plain one.
void BM_StartWithAKeptGame(benchmark::State& state)
{
    static Workdir workdir;
    const auto plain = switches({options::Extra::Undo});
    const auto keeping = switches({options::Extra::Undo, options::Extra::KeepGame});
    // The first paint of clue texts fills the font's glyph cache, which any
    // crossword laid out pays once: not counted against the kept game.
    startSeconds(plain);
    startSeconds(keeping);
    double plainTotal = 0, keptTotal = 0;
    int rounds = 0;
    for (auto _ : state) {
        plainTotal += startSeconds(plain);
        const double kept = startSeconds(keeping);
        keptTotal += kept;
        state.SetIterationTime(kept);
        ++rounds;
        auto* g = ui::windowAs<GameWindow>(ui::WindowId::Game);
        if (g->game.crossword() != 1 || g->game.history().done() == 0) {
            state.SkipWithError("the kept game was not laid out");
            break;
        }
    }
    const double aboveMs = rounds ? (keptTotal - plainTotal) / rounds * 1000 : 0;
    state.counters["plain_ms"] = rounds ? plainTotal / rounds * 1000 : 0;
    state.counters["above_plain_ms"] = aboveMs;
    if (aboveMs >= 5)
        state.SkipWithError("laying the kept game out costs 5 ms or more above a plain start");
    ui::resetWindows();
}
BENCHMARK(BM_StartWithAKeptGame)->UseManualTime()->Unit(benchmark::kMillisecond);

struct PaintCounter : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        n += event->type() == QEvent::Paint;
        return false;
    }
};

// One arrow key along row 17 (Home at its end) and the repaint it causes.
void BM_CursorStepWithRepaint(benchmark::State& state)
{
    static Workdir workdir;
    options::writeExtras(switches({options::Extra::KeyboardPlay}));
    ui::open(ui::WindowId::Game);
    auto& g = *ui::windowAs<GameWindow>(ui::WindowId::Game);
    g.layOut(1);
    QApplication::processEvents();
    QWidget* root = g.controls.root;
    auto key = [root](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(root, &press);
    };
    key(Qt::Key_Down); // shown on the top left
    for (int r = 0; r < 17; ++r)
        key(Qt::Key_Down);
    QApplication::processEvents();
    PaintCounter paints;
    g.controls.cells->installEventFilter(&paints);
    int steps = 0;
    for (auto _ : state) {
        const int before = g.cursor.cell();
        const Qt::Key k = before % grid::Size == grid::Size - 1 ? Qt::Key_Home : Qt::Key_Right;
        const int painted = paints.n;
        const auto start = Clock::now();
        key(k);
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (g.cursor.cell() == before || paints.n == painted) {
            state.SkipWithError("the cursor did not move or was not painted");
            break;
        }
        ++steps;
    }
    state.counters["steps"] = steps;
    ui::resetWindows();
}
BENCHMARK(BM_CursorStepWithRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv, &quiet);
}
