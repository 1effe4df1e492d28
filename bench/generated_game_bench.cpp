// Generated crosswords in the game window: how long F9 holds the window's
// thread (the prompt answered at once, the worker started), how long laying
// the answer out takes, the whole way from F9 to the laid-out board, and the
// grade line's cost on every shipped crossword.
#include "ShippedRecords.h"
#include "WindowBench.h"

#include "core/platform/Random.h"
#include "core/play/GeneratedCrosswords.h"
#include "core/settings/Extras.h"
#include "core/settings/Options.h"
#include "widgets/Dialogs.h"
#include "windows/GameWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Types the answer set here at every prompt, OK at every box.
struct Typist final : ui::Dialogs {
    QString answer;
    ui::Answer message(const QString&, const QString&, ui::Buttons) override { return ui::Answer::Ok; }
    QString prompt(const QString&, const QString&, const QString&) override { return answer; }
} typist;

GameWindow& openGame()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        QDir(dir.path()).mkpath("Settings");
        QDir::setCurrent(dir.path());
        options::writeOptions({0, 1, 0, 0, 1});
        options::ExtraSwitches on{};
        on[int(options::Extra::GeneratedCrosswords)] = true;
        options::writeExtras(on);
        return true;
    }();
    (void)ready;
    ui::open(ui::WindowId::Game);
    return *ui::windowAs<GameWindow>(ui::WindowId::Game);
}

void waitForLayout(GameWindow& g)
{
    while (g.game.generatedGrade() == 0)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}

// F9 up to the worker's start (a 35 x 35 board cleared); the answer is then
// dropped. A small crossword, so the workers do not pile up.
void BM_F9OnTheWindowThread(benchmark::State& state)
{
    GameWindow& g = openGame();
    generator::Crossword made;
    generator::generate(play::generationRequest({35, 35, 3}, 11), &made);
    g.layOutGenerated(made);
    typist.answer = QStringLiteral("10x10 1");
    for (auto _ : state) {
        const auto start = Clock::now();
        g.generateCrossword();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        g.clearBoard(); // forgets the answer on its way
        g.layOutGenerated(made);
    }
}
BENCHMARK(BM_F9OnTheWindowThread)->Iterations(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The worker's answer laid out: clues, note, date, every cell.
void BM_LayOutGenerated35(benchmark::State& state)
{
    GameWindow& g = openGame();
    generator::Crossword made;
    generator::generate(play::generationRequest({35, 35, 3}, 11), &made);
    for (auto _ : state) {
        const auto start = Clock::now();
        g.layOutGenerated(made);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_LayOutGenerated35)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From F9 to the laid-out board, through the worker and the event loop.
void BM_F9ToLaidOut(benchmark::State& state)
{
    GameWindow& g = openGame();
    const int side = int(state.range(0));
    typist.answer = QStringLiteral("%1x%1 %2").arg(side).arg(state.range(1));
    for (auto _ : state) {
        g.clearBoard();
        g.game.freshBoard();
        const auto start = Clock::now();
        g.generateCrossword();
        waitForLayout(g);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_F9ToLaidOut)->Args({10, 2})->Args({20, 3})->Args({35, 3})->Args({35, 5})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The grade line of a shipped crossword: graded from its clues on the
// window's thread.
void BM_GradeOfShippedCrossword(benchmark::State& state)
{
    static const std::vector<database::CrosswordRecord> records = shipped::records();
    play::Game game;
    std::size_t k = 0;
    for (auto _ : state) {
        game.layOut(1, records[k++ % records.size()]);
        benchmark::DoNotOptimize(play::crosswordGrade(game));
    }
}
BENCHMARK(BM_GradeOfShippedCrossword)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv, &typist);
}
