#include "core/crossword/learning.h"

#include "core/crossword/solver.h"
#include "support/FourByFour.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <random>
#include <string>

using solver::Black;
using solver::Unknown;
using solver::White;
using solver::learning::Status;

namespace {

bool fitsClues(const solver::Picture& p, const solver::Clues& clues)
{
    const solver::Clues back = solver::cluesOf(clues.width, clues.height, p);
    return back.rows == clues.rows && back.columns == clues.columns;
}

solver::Picture randomPicture(std::mt19937& rng, int w, int h, int blackPercent)
{
    solver::Picture p(std::size_t(w) * h);
    for (auto& c : p)
        c = int(rng() % 100) < blackPercent ? Black : White;
    return p;
}

// Runs in slices of `conflicts` until the search is no longer paused.
Status runToEnd(solver::learning::Search& search, std::vector<solver::Picture>& found, long long conflicts)
{
    Status status;
    do
        status = search.run(found, conflicts);
    while (status == Status::Paused);
    return status;
}

} // namespace

// Every 4 by 4 picture, grouped by its clues. Each group is searched one of
// four ways in turn: from nothing known, from what line logic knows, in
// slices of one contradiction, or with the group's first picture already
// found. Every picture given must fit and be new: two for a larger group,
// the drawn one for a group of one.
TEST(SolverLearning, AgreesWithCountingOnEveryFourByFourPicture)
{
    const fourbyfour::Groups groups = fourbyfour::allGroups();
    struct Way {
        const char* name;
        bool fromLineLogic;
        long long slice;
        bool firstKnown;
        std::uint64_t seed;
    };
    const Way ways[] = {
        {"from nothing", false, 0, false, 0},
        {"from line logic", true, 0, false, 0},
        {"in slices", false, 1, false, 0},
        {"first known", true, 0, true, 0},
        {"other first choices", false, 0, false, 7},
    };
    std::size_t turn = 0;
    for (const auto& [lines, group] : groups) {
        const solver::Clues clues{4, 4, lines.first, lines.second};
        solver::Picture known(16, Unknown);
        ASSERT_TRUE(solver::lineLogic(clues, &known));
        {
            const Way& way = ways[turn++ % std::size(ways)];
            const std::string where = std::string(way.name) + " " + std::to_string(group.count);
            solver::learning::Search search(clues, way.fromLineLogic ? known : solver::Picture(16, Unknown), {},
                                            way.seed);
            std::vector<solver::Picture> found;
            if (way.firstKnown)
                found.push_back(group.first);
            ASSERT_EQ(runToEnd(search, found, way.slice), Status::Finished) << where;
            ASSERT_EQ(found.size(), std::size_t(group.count == 1 ? 1 : 2)) << where;
            for (const solver::Picture& p : found)
                ASSERT_TRUE(fitsClues(p, clues)) << where;
            if (group.count == 1)
                ASSERT_EQ(found[0], group.first) << where;
            else
                ASSERT_NE(found[0], found[1]) << where;
        }
    }
}

// Boards too large to count: the learning search and the probing search
// must agree on Unique or Several, and a unique picture is the drawn one.
TEST(SolverLearning, AgreesWithTheProbingSearchOnRandomBoards)
{
    std::mt19937 rng(4242);
    int unique = 0, several = 0;
    for (int trial = 0; trial < 80; ++trial) {
        const int w = 6 + int(rng() % 7), h = 6 + int(rng() % 7);
        const solver::Picture p = randomPicture(rng, w, h, 35 + int(rng() % 26));
        const solver::Clues clues = solver::cluesOf(w, h, p);
        const solver::Result probing = solver::solve(clues, {0, true, 0});
        solver::learning::Search search(clues, probing.lineLogic, {});
        std::vector<solver::Picture> found;
        ASSERT_EQ(search.run(found), Status::Finished) << "trial " << trial;
        for (const solver::Picture& f : found)
            EXPECT_TRUE(fitsClues(f, clues)) << "trial " << trial;
        if (probing.outcome == solver::Outcome::Unique) {
            ++unique;
            ASSERT_EQ(found.size(), 1u) << "trial " << trial;
            EXPECT_EQ(found[0], p) << "trial " << trial;
        } else {
            ASSERT_EQ(probing.outcome, solver::Outcome::Several) << "trial " << trial;
            ++several;
            ASSERT_EQ(found.size(), 2u) << "trial " << trial;
            EXPECT_NE(found[0], found[1]) << "trial " << trial;
        }
    }
    EXPECT_GT(unique, 0);
    EXPECT_GT(several, 0);
}

// A random 25 by 25 board takes thousands of contradictions: a small budget
// pauses the search with nothing found, and a deadline already passed or a
// stop from another thread stops it.
TEST(SolverLearning, PausesAndStops)
{
    std::mt19937 rng(99);
    const solver::Picture p = randomPicture(rng, 25, 25, 40);
    const solver::Clues clues = solver::cluesOf(25, 25, p);
    std::vector<solver::Picture> found;
    solver::learning::Search paused(clues, solver::Picture(625, Unknown), {});
    EXPECT_EQ(paused.run(found, 5), Status::Paused);
    EXPECT_TRUE(found.empty());
    solver::learning::Search late(clues, solver::Picture(625, Unknown),
                                  {true, std::chrono::steady_clock::now() - std::chrono::seconds(1)});
    EXPECT_EQ(late.run(found), Status::TimedOut);
    const std::atomic<bool> stop{true};
    solver::learning::Search stopped(clues, solver::Picture(625, Unknown), {false, {}, &stop});
    EXPECT_EQ(stopped.run(found), Status::TimedOut);
    EXPECT_TRUE(found.empty());
}
