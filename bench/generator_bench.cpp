// The generator and the grades: the median time per generated crossword and
// how much it looks like a picture, side by side with another program's
// generator when it is installed (sgt-pattern, Debian package sgt-puzzles;
// only measured against, never needed); the time to grade each crossword of
// the shipped database, and how the shipped database spreads over the grades.
// Stops with an error when a generated crossword is not unique, not in its
// grade or not a crossword the game can hold.
#include "core/crossword/generator.h"
#include "core/crossword/grade.h"
#include "core/crossword/importers.h"
#include "ShippedRecords.h"

#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

const QString Peer = QStringLiteral("/usr/games/sgt-pattern");

// Takes its own copy because sorting reorders the values, so the caller's vector keeps its order.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    // An even count averages the two middle values: 1, 2, 3, 4 gives (v[1] + v[2]) / 2 = 2.5,
    // while 1, 2, 9 gives v[1] = 2.
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

double mean(const std::vector<double>& v)
{
    double sum = 0.0;
    for (double x : v)
        sum += x;
    // An empty list gives 0 instead of the NaN of 0.0 / 0.
    return v.empty() ? 0.0 : sum / double(v.size());
}

// How many crosswords each run makes: fewer of the large ones.
int countFor(int side, int grade)
{
    // Tested before the size alone decides, so the top grade overrides it: side 15 makes 40
    // crosswords at grade 5 but 200 at grade 3.
    if (grade >= 5)
        return side >= 30 ? 31 : 40;
    return side <= 10 ? 400 : side <= 20 ? 200 : side <= 25 ? 100 : 40;
}

// Depends on its arguments alone, so Generate can ask for the same crossword twice, once to time
// it and once to check it.
generator::Request requestFor(int side, int grade, int seed, bool symmetric)
{
    generator::Request request;
    request.width = request.height = side;
    request.grade = grade;
    request.seed = std::uint64_t(seed);
    request.symmetric = symmetric;
    return request;
}

void Generate(benchmark::State& state)
{
    const int side = int(state.range(0));
    const int gradeAsked = int(state.range(1));
    const bool symmetric = state.range(2) != 0;
    const int count = countFor(side, gradeAsked);
    std::vector<double> millis, likeness, attempts;
    for (auto _ : state) {
        // Emptied on each pass, so the counters describe the last pass and not a sum of several.
        millis.clear();
        likeness.clear();
        attempts.clear();
        for (int seed = 1; seed <= count; ++seed) {
            const generator::Request request = requestFor(side, gradeAsked, seed, symmetric);
            generator::Crossword made;
            // The clock covers the generator alone; scoring the picture comes after it has been
            // read.
            const auto start = Clock::now();
            const generator::Failure failure = generator::generate(request, &made);
            millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (failure != generator::Failure::None) {
                state.SkipWithError("no crossword made");
                return;
            }
            likeness.push_back(generator::pictureLikeness(side, side, made.picture));
            attempts.push_back(made.attempts);
        }
    }
    // Checked outside the timing: the full grading, and the solver's proof.
    for (int seed = 1; seed <= count; ++seed) {
        generator::Crossword made;
        // The timed loop keeps no crosswords, so each is made again from its seed. This rests on
        // equal requests giving equal crosswords.
        generator::generate(requestFor(side, gradeAsked, seed, symmetric), &made);
        const solver::Result result = solver::solve(made.clues);
        // Uniqueness is tested first, so the solution is compared with the picture only when there
        // is exactly one. The solver works from the clues alone, which makes it independent of
        // what the generator drew.
        if (result.outcome != solver::Outcome::Unique || result.solution != made.picture
            || grade::gradeOf(made.clues) != gradeAsked) {
            state.SkipWithError("a generated crossword is not unique or not in its grade");
            return;
        }
    }
    // The benchmark's own time spans the whole batch with its scoring; this is the figure for a
    // single crossword.
    state.counters["median_ms"] = median(millis);
    state.counters["likeness"] = mean(likeness);
    state.counters["attempts"] = mean(attempts);
    state.counters["crosswords"] = count;
}

// The peer's game IDs and its wall time per puzzle, from one run of it.
struct PeerRun {
    // Stays false on every early return, so a caller must look at it before using the other
    // fields.
    bool ran = false;
    double millisEach = 0.0;
    std::vector<solver::Clues> puzzles;
};

PeerRun runPeer(int side, int count)
{
    PeerRun run;
    if (!QFileInfo(Peer).isExecutable())
        return run;
    QProcess peer;
    const auto start = Clock::now();
    peer.start(Peer, {QStringLiteral("--generate"), QString::number(count), QStringLiteral("%1x%1").arg(side)});
    // Waits up to ten minutes. On giving up, the QProcess destructor kills a program that is still
    // running.
    if (!peer.waitForFinished(600000))
        return run;
    // Wall time from launch to exit shared over the puzzles, so it is a mean that includes the
    // program's start, not a median.
    run.millisEach = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
    // Splitting leaves an empty piece after the final newline, which is skipped. A line that does
    // not parse is dropped and shows up in the count below.
    for (const QByteArray& line : peer.readAllStandardOutput().split('\n')) {
        importers::Puzzle puzzle;
        QString reason;
        if (!line.trimmed().isEmpty() && importers::parseGameId(QString::fromUtf8(line.trimmed()), &puzzle, &reason))
            run.puzzles.push_back(puzzle.clues);
    }
    // All or nothing: 399 readable puzzles out of 400 asked for leave this false.
    run.ran = int(run.puzzles.size()) == count;
    return run;
}

void PeerGenerate(benchmark::State& state)
{
    const int side = int(state.range(0));
    const int count = countFor(side, 3);
    PeerRun run;
    for (auto _ : state)
        run = runPeer(side, count);
    if (!run.ran) {
        state.SkipWithError("sgt-pattern is not installed (apt-get install sgt-puzzles)");
        return;
    }
    std::vector<double> likeness;
    int unique = 0;
    // A game ID yields only clues here, so the picture to score must come from the solver. Puzzles
    // without a unique solution are left out of the likeness and lower peer_unique.
    for (const solver::Clues& clues : run.puzzles) {
        const solver::Result result = solver::solve(clues);
        if (result.outcome != solver::Outcome::Unique)
            continue;
        ++unique;
        likeness.push_back(generator::pictureLikeness(side, side, result.solution));
    }
    // Ours at the same size and count, beside it.
    std::vector<double> oursMillis, oursLikeness;
    for (int seed = 1; seed <= count; ++seed) {
        generator::Crossword made;
        const auto start = Clock::now();
        if (generator::generate(requestFor(side, 3, seed, false), &made) != generator::Failure::None) {
            state.SkipWithError("no crossword made");
            return;
        }
        oursMillis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        oursLikeness.push_back(generator::pictureLikeness(side, side, made.picture));
    }
    state.counters["peer_each_ms"] = run.millisEach;
    state.counters["peer_likeness"] = mean(likeness);
    state.counters["peer_unique"] = unique;
    state.counters["ours_median_ms"] = median(oursMillis);
    state.counters["ours_likeness"] = mean(oursLikeness);
    state.counters["crosswords"] = count;
    // A tie fails too: ours must score strictly higher.
    if (mean(oursLikeness) <= mean(likeness))
        state.SkipWithError("the generated pictures look no more like pictures than the other program's");
}

void GradeShipped(benchmark::State& state)
{
    const std::vector<solver::Clues> crosswords = shipped::crosswords();
    // Must come before the timing, since the maximum taken below would dereference the end of an
    // empty vector.
    if (crosswords.empty()) {
        state.SkipWithError("the shipped database was not found");
        return;
    }
    std::vector<double> millis(crosswords.size());
    std::map<int, int> spread;
    for (auto _ : state) {
        // Without this the three passes would add up, and 5 crosswords of one grade would be
        // reported as 15.
        spread.clear();
        for (std::size_t i = 0; i < crosswords.size(); ++i) {
            const auto start = Clock::now();
            const int g = grade::gradeOf(crosswords[i]);
            millis[i] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ++spread[g];
        }
    }
    state.counters["median_ms"] = median(millis);
    state.counters["max_ms"] = *std::max_element(millis.begin(), millis.end());
    for (const auto& [g, n] : spread)
        state.counters["grade" + std::to_string(g)] = n;
}

} // namespace

BENCHMARK(GradeShipped)->Unit(benchmark::kMillisecond)->Iterations(3);
// The product gives four sizes at grade 3 without symmetry, and the six lines after it add single
// cases. One iteration is enough, as it already makes a whole batch, such as 200 crosswords at
// side 15 and grade 1.
BENCHMARK(Generate)
    ->ArgsProduct({{10, 20, 25, 35}, {3}, {0}})
    ->Args({35, 3, 1})
    ->Args({15, 1, 0})
    ->Args({15, 2, 0})
    ->Args({15, 4, 0})
    ->Args({15, 5, 0})
    ->Args({35, 5, 0})
    ->ArgNames({"side", "grade", "symmetric"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(PeerGenerate)->Arg(10)->Arg(20)->Arg(25)->Arg(35)->ArgName("side")->Unit(benchmark::kMillisecond)->Iterations(1);

// A plain main without a Qt application will do, because QProcess's blocking wait needs no event
// loop.
BENCHMARK_MAIN();
