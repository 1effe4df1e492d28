// The crossword solver over the shipped database and over random pictures.
#include "core/crossword/importers.h"
#include "core/crossword/solver.h"
#include "ShippedRecords.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

// The clues are worked out afresh from the picture and compared run for run, so a solution is
// judged without trusting the solver's own outcome.
bool fitsClues(const solver::Picture& p, const solver::Clues& clues)
{
    const solver::Clues back = solver::cluesOf(clues.width, clues.height, p);
    return back.rows == clues.rows && back.columns == clues.columns;
}

// One iteration solves the whole list; each solve is also timed on its own for the median and
// slowest counters.
void ShippedDatabase(benchmark::State& state)
{
    const std::vector<solver::Clues> crosswords = shipped::crosswords();
    // An empty list must stop here: the median and slowest figures below index into the timings.
    if (crosswords.empty()) {
        state.SkipWithError("the shipped database was not found");
        return;
    }
    std::vector<double> micros(crosswords.size());
    int unique = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass and not the sum of five.
        unique = 0;
        for (std::size_t i = 0; i < crosswords.size(); ++i) {
            const auto start = Clock::now();
            const solver::Result r = solver::solve(crosswords[i]);
            // The clock is read before the fit check, which therefore stays out of this figure.
            // Each pass overwrites the last, so the counters describe the final pass.
            micros[i] = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            if (r.outcome == solver::Outcome::Unique && !fitsClues(r.solution, crosswords[i])) {
                state.SkipWithError("a solution does not fit its clues");
                return;
            }
            unique += r.outcome == solver::Outcome::Unique;
            benchmark::DoNotOptimize(r.solution.data());
        }
    }
    // Sorting a copy leaves micros in crossword order, which the search for the slowest one's
    // place relies on.
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    state.counters["crosswords"] = double(crosswords.size());
    state.counters["unique"] = unique;
    // With an even count this is the upper of the two middle values: of 4 timings, index 2, the
    // third smallest.
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["slowest_us"] = sorted.back();
    const auto slowest = std::max_element(micros.begin(), micros.end()) - micros.begin();
    state.counters["slowest_record"] = double(slowest + 1);
}
BENCHMARK(ShippedDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

// 1,000 random 25 by 25 pictures, the share of black cells falling from
// state.range(1) to state.range(2) percent; each solve stops after
// state.range(0) milliseconds. Every answer is checked: a unique solution
// must be the drawn picture, two solutions must differ and fit the clues.
// Hard pictures are searched on two threads: the CPU column counts both.
void RandomPictures(benchmark::State& state)
{
    const int limit = int(state.range(0));
    const double from = state.range(1) / 100.0, to = state.range(2) / 100.0;
    int unique = 0, byLines = 0, several = 0, timedOut = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        // Seeding inside the loop makes each iteration draw the same pictures again.
        std::mt19937 rng(20261221);
        unique = byLines = several = timedOut = 0;
        for (int k = 0; k < 1000; ++k) {
            // With 50 and 35 percent, k = 0 gives 0.50, k = 333 gives 0.45 and k = 999 gives 0.35.
            const double ratio = from + (to - from) * k / 999.0;
            std::bernoulli_distribution black(ratio);
            solver::Picture p(25 * 25);
            for (auto& cell : p)
                cell = black(rng) ? solver::Black : solver::White;
            const solver::Clues clues = solver::cluesOf(25, 25, p);
            const auto start = Clock::now();
            const solver::Result r = solver::solve(clues, {limit, true});
            slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            switch (r.outcome) {
            case solver::Outcome::Unique:
                // The drawn picture fits its own clues, so if only one solution exists it must be
                // this one.
                if (r.solution != p) {
                    state.SkipWithError("a unique solution is not the drawn picture");
                    return;
                }
                ++unique;
                // Counted only among the unique ones, so by_line_logic cannot exceed unique.
                byLines += r.byLineLogic;
                break;
            case solver::Outcome::Several:
                if (r.solution == r.other || !fitsClues(r.solution, clues) || !fitsClues(r.other, clues)) {
                    state.SkipWithError("two solutions are the same or do not fit the clues");
                    return;
                }
                ++several;
                break;
            // Running out of time is a permitted answer: it is counted and the run goes on.
            case solver::Outcome::TimedOut:
                ++timedOut;
                break;
            // The clues came from a real picture, so this outcome can only be a wrong answer.
            case solver::Outcome::Contradiction:
                state.SkipWithError("a drawn picture has no solution");
                return;
            }
        }
    }
    state.counters["unique"] = unique;
    state.counters["by_line_logic"] = byLines;
    state.counters["several"] = several;
    state.counters["timed_out"] = timedOut;
    state.counters["slowest_ms"] = slowestMs;
}
// The second set keeps the share at half black throughout. A single iteration is already 1,000
// solves, which at the 1,000 ms limit could take around 1,000 seconds.
BENCHMARK(RandomPictures)
    ->Args({1000, 50, 35})
    ->Args({1000, 50, 50})
    ->ArgNames({"limit_ms", "black_from_pct", "black_to_pct"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
