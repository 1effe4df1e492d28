// Keeping a game of a 35 x 35 board with a long history in
// "Settings\game.sav" (the text alone, and the whole-file rewrite), reading it
// back, and the solved list's part of a start: reading it and New Game's draw
// among the unsolved of the shipped library, half of it solved.
#include "ShippedRecords.h"
#include "core/play/CrosswordChoice.h"
#include "core/play/KeptGame.h"
#include "core/play/SolvedCrosswords.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The codes of the shipped library.
const std::vector<database::CrosswordRecord>& library()
{
    static const std::vector<database::CrosswordRecord> records = [] {
        std::vector<database::CrosswordRecord> all = shipped::records();
        if (all.empty())
            std::abort();
        return all;
    }();
    return records;
}

// Every cell set, and `steps` undo steps: clicks, with a drag along a whole
// row every tenth step; a quarter of them undone.
play::KeptGame longGame(int steps)
{
    play::KeptGame g;
    g.number = 159;
    g.code = library().back().code;
    for (int i = 0; i < grid::BoardCells; ++i)
        g.cells[i] = play::CellState(i % 3);
    g.seconds = 5400;
    for (int k = 0; k < steps; ++k) {
        play::KeptStep step;
        const int cells = k % 10 == 0 ? 35 : 1;
        for (int c = 0; c < cells; ++c)
            step.push_back({(k * 37 + c) % grid::BoardCells, play::CellState::Empty, play::CellState::Filled});
        (k % 4 == 3 ? g.redo : g.undo).push_back(step);
    }
    return g;
}

struct WorkDir {
    QTemporaryDir dir;
    WorkDir()
    {
        library(); // found from the folder the run started in
        QDir(dir.path()).mkdir(QStringLiteral("Settings"));
        QDir::setCurrent(dir.path());
    }
};

WorkDir& workDir()
{
    static WorkDir w;
    return w;
}

void BM_KeptGameText(benchmark::State& state)
{
    const play::KeptGame game = longGame(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray text = play::keptGameText(game);
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_KeptGameText)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the game does when its window closes or every ten seconds.
void BM_KeepGame(benchmark::State& state)
{
    workDir();
    const play::KeptGame game = longGame(int(state.range(0)));
    for (auto _ : state)
        if (!play::writeKeptGame(game))
            std::abort();
}
BENCHMARK(BM_KeepGame)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The start's part: reading the kept game back.
void BM_ReadKeptGame(benchmark::State& state)
{
    workDir();
    if (!play::writeKeptGame(longGame(int(state.range(0)))))
        std::abort();
    for (auto _ : state) {
        const std::optional<play::KeptGame> game = play::readKeptGame();
        if (!game)
            std::abort();
        benchmark::DoNotOptimize(game->cells.data());
    }
}
BENCHMARK(BM_ReadKeptGame)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// New Game with the solved list on: the list read, the codes of the
// library matched against it, one drawn among the unsolved.
void BM_NewGameAmongUnsolved(benchmark::State& state)
{
    workDir();
    QStringList codes;
    play::SolvedList solved;
    for (const database::CrosswordRecord& record : library()) {
        codes << record.code;
        if (codes.size() % 2)
            solved.recordWin(record.code, 100 + int(codes.size()), 1, QStringLiteral("01-02-2027"));
    }
    if (!play::writeSolved(solved))
        std::abort();
    for (auto _ : state) {
        const int n = play::drawUnsolvedCrossword(int(codes.size()), codes, play::readSolved());
        benchmark::DoNotOptimize(n);
    }
    state.counters["records"] = double(codes.size());
    state.counters["solved"] = double(play::readSolved().entries().size());
}
BENCHMARK(BM_NewGameAmongUnsolved)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
