#include "core/crossword/solver.h"

#include "core/crossword/line_masks.h"
#include "support/FourByFour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <tuple>

using solver::Black;
using solver::Unknown;
using solver::White;

namespace {

solver::Picture cells(const std::string& text)
{
    solver::Picture p;
    for (char ch : text)
        p.push_back(ch == '#' ? Black : ch == '.' ? White : Unknown);
    return p;
}

std::string text(const solver::Picture& p)
{
    std::string s;
    for (signed char c : p)
        s += c == Black ? '#' : c == White ? '.' : '?';
    return s;
}

// Up to two pictures that fit the clues, by trying every picture.
int bruteForceCount(const solver::Clues& clues)
{
    const int w = clues.width, h = clues.height, n = w * h;
    int found = 0;
    solver::Picture p(n);
    for (long bits = 0; bits < (1L << n) && found < 2; ++bits) {
        for (int i = 0; i < n; ++i)
            p[i] = (bits >> i) & 1 ? Black : White;
        bool fits = true;
        for (int r = 0; r < h && fits; ++r)
            fits = solver::lineClues(p.data() + r * w, w, 1) == clues.rows[r];
        for (int c = 0; c < w && fits; ++c)
            fits = solver::lineClues(p.data() + c, h, w) == clues.columns[c];
        found += fits;
    }
    return found;
}

bool fitsClues(const solver::Picture& p, const solver::Clues& clues)
{
    const solver::Clues back = solver::cluesOf(clues.width, clues.height, p);
    return back.rows == clues.rows && back.columns == clues.columns;
}

} // namespace

TEST(SolverLine, SettlesWhatEveryArrangementAgreesOn)
{
    struct Case {
        solver::Line blocks;
        std::string known;
        std::string settled; // "!" for no arrangement
    } cases[] = {
        {{}, "?????", "....."},               // an empty line
        {{5}, "?????", "#####"},              // a full line
        {{3}, "?????", "??#??"},              // overlap of the extreme places
        {{1, 1}, "???", "#.#"},               // exactly fitting
        {{3, 1}, "??????", "?##???"},
        {{1}, "??#??", "..#.."},              // a known black pins the block
        {{2}, "?.???", "..?#?"},              // a white cuts the line
        {{1, 2}, "#????", "#.?#?"},
        {{3}, "#???#", "!"},                  // blacks too far apart
        {{2, 2}, "????", "!"},                // does not fit
        {{}, "..#..", "!"},                   // black in an empty line
        {{1, 1, 1}, "?????", "#.#.#"},
    };
    for (const Case& c : cases) {
        std::vector<signed char> line = cells(c.known);
        const bool ok = solver::solveLine(c.blocks, line);
        if (c.settled == "!") {
            EXPECT_FALSE(ok) << c.known;
            EXPECT_EQ(text(line), c.known) << "left unchanged on failure";
        } else {
            EXPECT_TRUE(ok) << c.known;
            EXPECT_EQ(text(line), c.settled) << c.known;
        }
    }
}

// Against every arrangement of random lines with random known cells; the
// test of fit alone must agree too.
TEST(SolverLine, AgreesWithEnumeration)
{
    std::mt19937 rng(12345);
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 1 + int(rng() % 11);
        solver::Picture truth(n);
        for (auto& c : truth)
            c = rng() % 2 ? Black : White;
        const solver::Line blocks = solver::lineClues(truth.data(), n, 1);
        std::vector<signed char> known(n, Unknown);
        for (int i = 0; i < n; ++i)
            if (rng() % 3 == 0)
                known[i] = rng() % 4 == 0 ? (truth[i] == Black ? White : Black) : truth[i];
        // Every filling that matches the known cells and the blocks.
        int canBlack = 0, canWhite = 0, any = 0;
        for (int bits = 0; bits < (1 << n); ++bits) {
            solver::Picture p(n);
            bool matches = true;
            for (int i = 0; i < n; ++i) {
                p[i] = (bits >> i) & 1 ? Black : White;
                matches = matches && (known[i] == Unknown || known[i] == p[i]);
            }
            if (!matches || solver::lineClues(p.data(), n, 1) != blocks)
                continue;
            ++any;
            canBlack |= bits;
            canWhite |= ~bits & ((1 << n) - 1);
        }
        std::vector<signed char> line = known;
        const bool ok = solver::solveLine(blocks, line);
        ASSERT_EQ(ok, any > 0) << trial;
        solver::masks::Mask black = 0, white = 0;
        for (int i = 0; i < n; ++i) {
            black |= solver::masks::Mask(known[i] == Black) << i;
            white |= solver::masks::Mask(known[i] == White) << i;
        }
        ASSERT_EQ(solver::masks::lineFits(blocks.data(), int(blocks.size()), n, black, white), any > 0) << trial;
        if (!ok)
            continue;
        for (int i = 0; i < n; ++i) {
            const bool b = (canBlack >> i) & 1, w = (canWhite >> i) & 1;
            const signed char expected = b && w ? Unknown : b ? Black : White;
            ASSERT_EQ(line[i], expected) << "trial " << trial << " cell " << i;
        }
    }
}

// The table of line answers gives what the line logic gives, for lines short
// enough to share a slot word with their state (up to 28 cells) and longer
// ones, asked again and again (hits), for states that do and do not fit, and
// for the same state on lines of the same length with other blocks.
TEST(SolverLine, TableAnswersAsTheLineLogic)
{
    using solver::masks::Mask;
    std::mt19937 rng(4242);
    struct Board {
        int n;
        solver::Picture truth;
        solver::Line blocks;
    };
    std::vector<Board> lines; // as many as two sides of the largest board
    const int lengths[] = {1, 5, 25, 27, 28, 29, 35, 63};
    for (int line = 0; line < 2 * solver::MaxSide; ++line) {
        Board b;
        b.n = lengths[line % std::size(lengths)];
        for (int i = 0; i < b.n; ++i)
            b.truth.push_back(rng() % 2 ? Black : White);
        b.blocks = solver::lineClues(b.truth.data(), b.n, 1);
        lines.push_back(b);
    }
    solver::masks::LineCache table;
    std::vector<std::pair<int, std::pair<Mask, Mask>>> asked;
    int fitting = 0, failing = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        int line;
        Mask black = 0, white = 0;
        if (!asked.empty() && rng() % 3 == 0) {
            line = asked[rng() % asked.size()].first;
            std::tie(black, white) = asked[rng() % asked.size()].second;
            if (lines[std::size_t(line)].n < 64 && ((black | white) >> lines[std::size_t(line)].n) != 0)
                continue; // a state of a longer line
        } else {
            line = int(rng() % lines.size());
            const Board& b = lines[std::size_t(line)];
            for (int i = 0; i < b.n; ++i) {
                if (rng() % 3 != 0)
                    continue;
                const bool isBlack = (b.truth[std::size_t(i)] == Black) != (rng() % 8 == 0); // now and then wrong
                (isBlack ? black : white) |= Mask(1) << i;
            }
        }
        asked.push_back({line, {black, white}});
        const Board& b = lines[std::size_t(line)];
        Mask expectedBlack = 0, expectedWhite = 0, gotBlack = 0, gotWhite = 0;
        const bool expected = solver::masks::lineMasks(b.blocks.data(), int(b.blocks.size()), b.n, black, white,
                                                       &expectedBlack, &expectedWhite);
        const bool got = table.solve(line, b.blocks, b.n, black, white, &gotBlack, &gotWhite);
        ASSERT_EQ(got, expected) << "trial " << trial << " length " << b.n;
        if (expected) {
            ASSERT_EQ(gotBlack, expectedBlack) << "trial " << trial << " length " << b.n;
            ASSERT_EQ(gotWhite, expectedWhite) << "trial " << trial << " length " << b.n;
        }
        (expected ? fitting : failing) += 1;
    }
    EXPECT_GT(fitting, 1000);
    EXPECT_GT(failing, 1000);
}

TEST(Solver, ContradictionWhenNoPictureFits)
{
    // Column 0 must be all black, yet row 0 is empty.
    const solver::Clues clues{2, 2, {{2}, {}}, {{}, {2}}};
    const solver::Result r = solver::solve(clues);
    EXPECT_EQ(r.outcome, solver::Outcome::Contradiction);
    EXPECT_TRUE(r.solution.empty());
}

TEST(Solver, MalformedCluesAreAContradiction)
{
    EXPECT_EQ(solver::solve({2, 2, {{1}}, {{1}, {1}}}).outcome, solver::Outcome::Contradiction);
    EXPECT_EQ(solver::solve({2, 2, {{3}, {1}}, {{1}, {1}}}).outcome, solver::Outcome::Contradiction);
    EXPECT_EQ(solver::solve({0, 0, {}, {}}).outcome, solver::Outcome::Contradiction);
}

TEST(Solver, DiagonalIsAmbiguous)
{
    const solver::Clues clues{2, 2, {{1}, {1}}, {{1}, {1}}};
    const solver::Result r = solver::solve(clues);
    EXPECT_EQ(r.outcome, solver::Outcome::Several);
    EXPECT_FALSE(r.byLineLogic);
    EXPECT_EQ(text(r.lineLogic), "????");
    const std::string a = text(r.solution), b = text(r.other);
    EXPECT_NE(a, b);
    EXPECT_TRUE((a == "#..#" && b == ".##.") || (a == ".##." && b == "#..#")) << a << " " << b;
}

TEST(Solver, UniqueButBeyondLineLogic)
{
    const solver::Picture picture = cells("#.#."
                                          ".#.#"
                                          ".#.."
                                          "#...");
    const solver::Clues clues = solver::cluesOf(4, 4, picture);
    ASSERT_EQ(bruteForceCount(clues), 1);
    for (bool probing : {true, false}) {
        const solver::Result r = solver::solve(clues, {0, probing});
        EXPECT_EQ(r.outcome, solver::Outcome::Unique);
        EXPECT_FALSE(r.byLineLogic);
        EXPECT_EQ(text(r.solution), text(picture));
        EXPECT_EQ(solver::undetermined(r.lineLogic), 16);
    }
}

TEST(Solver, EmptyAndFullLinesSolveByLineLogic)
{
    const solver::Picture picture = cells("#####"
                                          "....."
                                          "#.#.#"
                                          "#####");
    const solver::Clues clues = solver::cluesOf(5, 4, picture);
    EXPECT_TRUE(clues.rows[1].empty());
    EXPECT_EQ(clues.rows[0], solver::Line{5});
    const solver::Result r = solver::solve(clues);
    EXPECT_EQ(r.outcome, solver::Outcome::Unique);
    EXPECT_TRUE(r.byLineLogic);
    EXPECT_EQ(text(r.solution), text(picture));
}

// Small random pictures: the outcome matches a count over every picture, and
// a unique solution is the drawn one.
TEST(Solver, AgreesWithBruteForceOnSmallBoards)
{
    std::mt19937 rng(2026);
    int several = 0;
    for (int trial = 0; trial < 150; ++trial) {
        const int w = 2 + int(rng() % 3), h = 2 + int(rng() % 3);
        solver::Picture p(w * h);
        for (auto& c : p)
            c = rng() % 100 < 55 ? Black : White;
        const solver::Clues clues = solver::cluesOf(w, h, p);
        const int count = bruteForceCount(clues);
        const solver::Result r = solver::solve(clues);
        ASSERT_EQ(r.outcome, count == 1 ? solver::Outcome::Unique : solver::Outcome::Several) << trial;
        if (count == 1) {
            EXPECT_EQ(text(r.solution), text(p));
        } else {
            ++several;
            EXPECT_NE(text(r.solution), text(r.other));
            for (const auto* s : {&r.solution, &r.other}) {
                const solver::Clues back = solver::cluesOf(w, h, *s);
                EXPECT_EQ(back.columns, clues.columns);
                EXPECT_EQ(back.rows, clues.rows);
            }
        }
    }
    EXPECT_GT(several, 0); // the sample does cover both outcomes
}

TEST(Solver, LargeDrawnPictureIsFound)
{
    // A 35 by 35 frame with a cross: every side at its largest.
    solver::Picture p(35 * 35, White);
    for (int i = 0; i < 35; ++i) {
        p[i] = p[34 * 35 + i] = p[i * 35] = p[i * 35 + 34] = Black;
        p[17 * 35 + i] = p[i * 35 + 17] = Black;
    }
    const solver::Result r = solver::solve(solver::cluesOf(35, 35, p));
    EXPECT_EQ(r.outcome, solver::Outcome::Unique);
    EXPECT_TRUE(r.byLineLogic);
    EXPECT_EQ(text(r.solution), text(p));
}

// A random picture whose search runs some six times the limit: the limit
// stops it.
TEST(Solver, StopsAtTheTimeLimit)
{
    const solver::Picture picture = cells(
    "#....#.....#.#...##.#...."
    "#..#.#.......#...#...##.."
    "#.#..#..#.##..#....#...#."
    ".#...#.#...##....#####..#"
    ".###...#...#..#..##..#..."
    ".#...##..#.##.#.##.#.###."
    ".....##...#.###...##.#..#"
    ".#...#.#..#.#..##......##"
    ".#..##.#..###..#...#...#."
    ".#..#.#...#..#.#....##..#"
    "#...#..###.....##...#..##"
    "#........###....#.#....##"
    "###...#.####.#..##.####.."
    ".#...#...#..#....###....."
    "......#...#.####.#...#..."
    ".#...##.#.#....#..#.####."
    ".#..#.##.#.###.####.#.#.."
    "......#..##...#####......"
    "...#.#..####.###...#####."
    "##...##.#..#.##.#...#..##"
    "##...##....##..##...#..#."
    "..####...#.......#...##.."
    "#...#.#.#.......#..#..###"
    "#...##.#....##..###..#.##"
    ".##..#.##....##..#.###..#");
    const solver::Clues clues = solver::cluesOf(25, 25, picture);
    const auto start = std::chrono::steady_clock::now();
    const solver::Result r = solver::solve(clues, {50, true});
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.outcome, solver::Outcome::TimedOut);
    // Stopping means stopping soon after the limit, not finishing the search.
    EXPECT_LT(spent, std::chrono::seconds(2));
    EXPECT_EQ(solver::undetermined(r.lineLogic), 625);
}

// A random picture that defeats the probing search's first run, so that two
// learning searches take over, one of them on a thread of its own. Which one
// finishes first varies from run to run; the answer must not: two different
// pictures that fit, and no time-out far inside the limit.
TEST(Solver, LearningSearchesSideBySideGiveOneAnswer)
{
    const solver::Picture picture = cells(
    "##..##....#....###..##"
    "..##.#######.........."
    ".#...#....#.#.....#..#"
    "#..##..........###..#."
    "##..#.###.#...#.##.##."
    ".##.#..#.#..##.####..#"
    "..#.#..#.#....#...#.##"
    "##..#....###..##.#.#.#"
    "....#....#......#.###."
    "###..#..###.##.###..##"
    "#.#..#...#..#.#.##...#"
    "###..###.##.##..#.#.#."
    "#..#....#.......###.#."
    "....###....###........"
    "#.#.#..#.#####.#..#.##"
    "#...#.......#.#.....#."
    "..##.#.#.#.#......##.."
    ".......##.#.##.#..##.."
    "...............#..#..."
    "#..##.#..#.##.......#."
    ".###.#.#.#..#.##.#.##."
    "##.....#.....###..##.#");
    const solver::Clues clues = solver::cluesOf(22, 22, picture);
    for (int run = 0; run < 3; ++run) {
        const solver::Result r = solver::solve(clues, {60000, true});
        ASSERT_EQ(r.outcome, solver::Outcome::Several) << "run " << run;
        EXPECT_GT(r.nodes, 300) << "the probing search alone found them";
        EXPECT_NE(r.solution, r.other) << "run " << run;
        EXPECT_TRUE(fitsClues(r.solution, clues)) << "run " << run;
        EXPECT_TRUE(fitsClues(r.other, clues)) << "run " << run;
    }
}

// Every 4 by 4 picture, grouped by its clues: a group of one is Unique and
// solved as drawn, a larger group is Several with two of its pictures. With
// restarts after every node, the search must still end with the same answer.
TEST(Solver, EveryFourByFourPictureAgreesWithCounting)
{
    const fourbyfour::Groups groups = fourbyfour::allGroups();
    int beyondLineLogic = 0;
    for (const auto& [lines, group] : groups) {
        const solver::Clues clues{4, 4, lines.first, lines.second};
        for (int restartNodes : {300, 1, 0}) {
            const solver::Result r = solver::solve(clues, {0, true, restartNodes});
            const std::string where = text(group.first) + " restarts " + std::to_string(restartNodes);
            if (group.count == 1) {
                ASSERT_EQ(r.outcome, solver::Outcome::Unique) << where;
                ASSERT_EQ(text(r.solution), text(group.first)) << where;
                beyondLineLogic += !r.byLineLogic;
            } else {
                ASSERT_EQ(r.outcome, solver::Outcome::Several) << where;
                ASSERT_NE(r.solution, r.other) << where;
                ASSERT_TRUE(fitsClues(r.solution, clues)) << where;
                ASSERT_TRUE(fitsClues(r.other, clues)) << where;
            }
        }
    }
    EXPECT_GT(beyondLineLogic, 0); // some unique ones did need the search
}

// Larger random boards, where counting every picture is out of reach: the
// search with frequent restarts, the one without and the plain search
// without probing must give the same outcome, and every picture they give
// must fit the clues (a unique one being the drawn picture).
TEST(Solver, SearchesAgreeOnRandomBoards)
{
    std::mt19937 rng(777);
    int outcomes[4] = {};
    for (int trial = 0; trial < 60; ++trial) {
        const int w = 8 + int(rng() % 5), h = 8 + int(rng() % 5);
        const int blackPercent = 30 + int(rng() % 21);
        solver::Picture p(w * h);
        for (auto& c : p)
            c = int(rng() % 100) < blackPercent ? Black : White;
        const solver::Clues clues = solver::cluesOf(w, h, p);
        const solver::Result results[] = {
            solver::solve(clues, {0, true, 2}),
            solver::solve(clues, {0, true, 0}),
            solver::solve(clues, {0, false, 0}),
        };
        for (const solver::Result& r : results) {
            ASSERT_EQ(r.outcome, results[0].outcome) << "trial " << trial;
            if (r.outcome == solver::Outcome::Unique) {
                EXPECT_EQ(text(r.solution), text(p)) << "trial " << trial;
            } else {
                ASSERT_EQ(r.outcome, solver::Outcome::Several) << "trial " << trial;
                EXPECT_NE(r.solution, r.other) << "trial " << trial;
                EXPECT_TRUE(fitsClues(r.solution, clues)) << "trial " << trial;
                EXPECT_TRUE(fitsClues(r.other, clues)) << "trial " << trial;
            }
        }
        ++outcomes[int(results[0].outcome)];
    }
    // The sample covers both answers, some of them beyond line logic.
    EXPECT_GT(outcomes[int(solver::Outcome::Unique)], 0);
    EXPECT_GT(outcomes[int(solver::Outcome::Several)], 0);
}
