/*
 * Checks how a set of clues is judged, first by the plain rules, then by the solver, and last by
 * the object that answers while the editor runs. The early tests call precheck(), verdictOf() and
 * verdictFor() directly and need no event loop. The VerdictCheck tests depend on time: check()
 * returns either a final verdict or Checking, and in the second case the answer arrives through
 * the settled signal, so the test must run events to see it. The fixtures below are chosen for how
 * hard they are to solve.
 */
#include "core/authoring/ClueVerdict.h"

#include "core/crossword/clue_lines.h"
#include "core/settings/ExtrasTexts.h"
#include "support/BoardFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using Verdict = authoring::ClueVerdict;
using fixtures::column;
using fixtures::row;

// The clues are taken from a drawing, so at least that one picture fits them.
grid::Values picture(std::initializer_list<const char*> rows)
{
    return authoring::cluesFromPicture(fixtures::drawing(rows)).values;
}

// Two pictures fit: the diagonals of a 2 by 2 board.
grid::Values diagonal()
{
    return picture({"#.", ".#"});
}

// One picture, which line logic alone does not reach.
grid::Values needsGuessing()
{
    return picture({"#.#.", ".#.#", ".#..", "#..."});
}

// A random 30 by 30 picture whose search runs for seconds (some 14 s in a
// release build on two cores), far beyond the limits below.
grid::Values hardClues()
{
    // The fixed seed makes mt19937 give the same numbers everywhere, so the picture never varies.
    // About 43 cells in 100 are filled. Another seed, share or loop order gives another picture,
    // perhaps one solved too quickly for the tests that need a timeout.
    std::mt19937 rng(23);
    authoring::Drawing d{};
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c)
            d[grid::boardIndex(c, r)] = rng() % 100 < 43;
    return authoring::cluesFromPicture(d).values;
}

TEST(Verdict, PrecheckFollowsTheEditorsRules)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells; // clue cell, value
        Verdict verdict;
    };
    // Lengths count one gap between clues: 30 + 1 + 5 = 36 is too long, 29 + 1 + 5 = 35 just fits.
    // The lone 36 would also make the totals differ, which shows that length is judged first. In
    // the last three cases the totals agree, as in 1 - 1 = 0, so the verdict has to come from
    // something else.
    const Case cases[] = {
        {"no clues", {}, Verdict::NoClues},
        {"a line needing 36 cells", {{grid::columnClue(0, 8), 30}, {grid::columnClue(0, 9), 5}}, Verdict::LineTooLong},
        {"a line needing exactly 35", {{grid::columnClue(0, 8), 29}, {grid::columnClue(0, 9), 5},
                                       {grid::rowClue(0, 9), 34}}, Verdict::Checking},
        // An empty place 9 still counts a gap after each clue, as the editor counts.
        {"35 cells with place 9 empty", {{grid::columnClue(0, 8), 35}}, Verdict::LineTooLong},
        {"too long before the totals", {{grid::rowClue(3, 0), 36}}, Verdict::LineTooLong},
        {"totals differ", {{grid::columnClue(0, 9), 3}, {grid::rowClue(0, 9), 2}}, Verdict::TotalsDiffer},
        {"clues in a blocked line", {{grid::columnClue(0, 9), 1}, {grid::columnClue(1, 4), 1},
                                     {grid::rowClue(0, 9), 2}}, Verdict::NoPicture},
        {"a negative clue", {{grid::columnClue(0, 9), 1}, {grid::columnClue(0, 7), -1},
                             {grid::rowClue(0, 9), 0}}, Verdict::NoPicture},
        {"a gap between clues is fine", {{grid::columnClue(0, 9), 1}, {grid::columnClue(0, 2), 1},
                                         {grid::rowClue(0, 9), 2}}, Verdict::Checking},
    };
    for (const Case& c : cases) {
        grid::Values values{};
        for (const auto& [cell, value] : c.cells)
            values[cell] = value;
        EXPECT_EQ(authoring::precheck(values), c.verdict) << c.what;
    }
}

TEST(Verdict, SolverOutcomesMapOnce)
{
    struct Case {
        solver::Outcome outcome;
        bool byLineLogic;
        Verdict verdict;
    };
    // byLineLogic splits Unique into two verdicts; each other outcome has a single one.
    const Case cases[] = {
        {solver::Outcome::Unique, true, Verdict::LineLogic},
        {solver::Outcome::Unique, false, Verdict::NeedsGuessing},
        {solver::Outcome::Several, false, Verdict::Several},
        {solver::Outcome::Contradiction, false, Verdict::NoPicture},
        {solver::Outcome::TimedOut, false, Verdict::TooHard},
    };
    for (const Case& c : cases) {
        solver::Result r;
        r.outcome = c.outcome;
        r.byLineLogic = c.byLineLogic;
        EXPECT_EQ(authoring::verdictOf(r), c.verdict) << int(c.outcome);
    }
}

TEST(Verdict, WholeVerdictOfEditorClues)
{
    grid::Values noPicture{}; // rows of two cells cannot hold 1 1
    // Columns and rows both add up to 4, so the totals cannot give the verdict and the
    // contradiction itself has to be found.
    fixtures::setClues(noPicture, column(0), {2});
    fixtures::setClues(noPicture, column(1), {2});
    fixtures::setClues(noPicture, row(0), {1, 1});
    fixtures::setClues(noPicture, row(1), {1, 1});
    grid::Values gapped = picture({"#.#", "###"}); // a blocked column between used ones
    // Emptying column 1 leaves the columns at 2 + 2 = 4. Row 1 therefore changes from 3 to 1 1,
    // which keeps the rows at 4 too.
    gapped[grid::columnClue(1, 9)] = 0;
    gapped[grid::rowClue(1, 9)] = 1;
    gapped[grid::rowClue(1, 8)] = 1;
    struct Case {
        const char* what;
        grid::Values values;
        Verdict verdict;
    };
    const Case cases[] = {
        {"line logic", picture({"#####", "#...#", "#.#.#", "#...#", "#####"}), Verdict::LineLogic},
        {"needs guessing", needsGuessing(), Verdict::NeedsGuessing},
        {"two pictures", diagonal(), Verdict::Several},
        {"no picture", noPicture, Verdict::NoPicture},
        {"a blocked column splits the rows", gapped, Verdict::LineLogic},
        {"one cell", picture({"#"}), Verdict::LineLogic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(authoring::verdictFor(c.values, 0), c.verdict) << c.what;
    EXPECT_EQ(authoring::verdictFor(grid::Values{}, 0), Verdict::NoClues);
}

TEST(Verdict, EachVerdictHasAText)
{
    const Verdict all[] = {Verdict::LineLogic, Verdict::NeedsGuessing, Verdict::Several, Verdict::NoPicture,
                           Verdict::LineTooLong, Verdict::TotalsDiffer, Verdict::NoClues, Verdict::Checking,
                           Verdict::TooHard};
    // As many numbers as verdicts means that no two share a text. A new verdict has to be added to
    // the list above by hand.
    std::set<int> numbers;
    for (Verdict v : all) {
        const int n = authoring::verdictText(v);
        EXPECT_FALSE(extratext::builtinExtraText(n).isEmpty()) << int(v);
        numbers.insert(n);
    }
    EXPECT_EQ(numbers.size(), std::size(all));
}

// Waits on the event loop for the check's answer, at most `ms`.
std::vector<Verdict> settledWithin(authoring::ClueVerdictCheck& check, int ms)
{
    std::vector<Verdict> answers;
    QEventLoop loop;
    // With loop as the context object the connection ends when this function returns, so the
    // lambda cannot run later on locals that are gone.
    QObject::connect(&check, &authoring::ClueVerdictCheck::settled, &loop, [&](Verdict v) {
        answers.push_back(v);
        loop.quit();
    });
    // Ends the wait when no answer comes; the result is then empty.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return answers;
}

TEST(VerdictCheck, AnEasyAnswerComesAtOnce)
{
    // A frame long enough that a busy machine cannot push these small solves past it.
    authoring::ClueVerdictCheck check(nullptr, 1000);
    EXPECT_EQ(check.check(needsGuessing()), Verdict::NeedsGuessing);
    EXPECT_EQ(check.current(), Verdict::NeedsGuessing);
    grid::Values uneven = picture({"#.", "#."});
    // Column 0 holds 2 and the rows now hold 3, so the totals decide without a search.
    uneven[grid::rowClue(5, 9)] = 1;
    EXPECT_EQ(check.check(uneven), Verdict::TotalsDiffer);
    EXPECT_FALSE(check.checking());
    EXPECT_TRUE(settledWithin(check, 50).empty()); // nothing more to announce
}

TEST(VerdictCheck, ALongerSolveAnswersLaterOnTheEventLoop)
{
    // No time at all on the caller's thread: every solve goes to the worker.
    authoring::ClueVerdictCheck check(nullptr, 0);
    EXPECT_EQ(check.check(diagonal()), Verdict::Checking);
    EXPECT_TRUE(check.checking());
    EXPECT_EQ(settledWithin(check, 5000), std::vector<Verdict>{Verdict::Several});
    EXPECT_EQ(check.current(), Verdict::Several);
}

TEST(VerdictCheck, OnlyTheNewestCluesAreAnswered)
{
    authoring::ClueVerdictCheck check(nullptr, 0);
    EXPECT_EQ(check.check(diagonal()), Verdict::Checking);
    EXPECT_EQ(check.check(hardClues()), Verdict::Checking);
    EXPECT_EQ(check.check(needsGuessing()), Verdict::Checking);
    std::vector<Verdict> answers;
    QObject::connect(&check, &authoring::ClueVerdictCheck::settled, [&](Verdict v) { answers.push_back(v); });
    QElapsedTimer clock;
    clock.start();
    while (answers.empty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // One more round of events, so that a second answer already queued is collected too and fails
    // the comparison below.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // The hard clues waited and were replaced before their turn came.
    EXPECT_EQ(answers, std::vector<Verdict>{Verdict::NeedsGuessing});

    // Clues that settle at once drop the worker's answer to older ones.
    authoring::ClueVerdictCheck quick(nullptr, 0);
    quick.check(diagonal());
    EXPECT_EQ(quick.check(picture({"#"})), Verdict::Checking);
    EXPECT_EQ(quick.check(grid::Values{}), Verdict::NoClues);
    EXPECT_TRUE(settledWithin(quick, 300).empty());
    EXPECT_EQ(quick.current(), Verdict::NoClues);
}

TEST(VerdictCheck, ASearchThatRunsTooLongGivesUp)
{
    solver::Options brief;
    brief.timeLimitMs = 100;
    ASSERT_EQ(authoring::precheck(hardClues()), Verdict::Checking);
    // Confirms first that the clues outlast 100 ms; if they did not, a failure further down would
    // say nothing about the check.
    ASSERT_EQ(solver::solve(cluelines::boardClues(hardClues()), brief).outcome, solver::Outcome::TimedOut)
        << "the fixture is meant to need a long search";
    // 15 ms on the caller's thread and 200 ms for the search, so the 5000 ms wait leaves ample
    // room.
    authoring::ClueVerdictCheck check(nullptr, 15, 200);
    EXPECT_EQ(check.check(hardClues()), Verdict::Checking);
    EXPECT_EQ(settledWithin(check, 5000), std::vector<Verdict>{Verdict::TooHard});
}

TEST(VerdictCheck, AWorkerOutlivingItsCheckPostsNothing)
{
    auto check = std::make_unique<authoring::ClueVerdictCheck>(nullptr, 0, 150);
    // Clues this hard keep the worker busy while the check is destroyed on the next line.
    EXPECT_EQ(check->check(hardClues()), Verdict::Checking);
    check.reset();
    // The worker ends while nothing waits for it; a post to the dead check
    // would crash here.
    QElapsedTimer clock;
    clock.start();
    // 400 ms is well past the 150 ms limit, so the worker gives up while events are still being
    // handled here.
    while (clock.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    SUCCEED();
}

} // namespace
