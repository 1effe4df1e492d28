/*
 * Checks how a crossword's clues become a grade from 1 to 5, with 0 where no grade is given.
 * Boards are drawn as rows of text and reduced to clues, or given as clues directly, columns
 * before rows. The grader sees the clues alone, and the tests compare its grade, outcome and
 * measures: rounds of line logic, probes and search nodes. Options that stop the work early show
 * what a grade rests on. The last test grades the shipped database, for which it changes the
 * working directory.
 */
#include "core/crossword/grade.h"

#include "core/crossword/database.h"
#include "core/crossword/importers.h"

#include <QDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Rows of '#' and '.', all of one length.
solver::Clues cluesOfRows(const std::vector<std::string>& rows, solver::Picture* picture = nullptr)
{
    solver::Picture p;
    // Cells are appended row by row, so the cell in column x of row y lands at index y * width +
    // x.
    for (const std::string& row : rows)
        for (char ch : row)
            p.push_back(ch == '#' ? solver::Black : solver::White);
    if (picture)
        *picture = p;
    // The width is that of the first row, so there must be at least one row.
    return solver::cluesOf(int(rows.front().size()), int(rows.size()), p);
}

struct GradeCase {
    const char* what;
    solver::Clues clues;
    int grade;
    solver::Outcome outcome;
};

TEST(Grade, CraftedCrosswordsRiseWithWhatTheyNeed)
{
    // Among the 5x5 boards the step from grade 2 to 3 lies between four rounds (the slope) and
    // five (the hook). Once line logic stalls, one probe gives 4 and four probes give 5. The cases
    // with grade 0 are told apart by their outcome.
    const GradeCase cases[] = {
        {"a full 5x5: every line at once", cluesOfRows({"#####", "#####", "#####", "#####", "#####"}), 1,
         solver::Outcome::Unique},
        {"the little house: three rounds", {5, 5, {{1}, {4}, {3, 1}, {4}, {1}}, {{1}, {3}, {5}, {1, 1}, {3}}}, 2,
         solver::Outcome::Unique},
        {"a slope: four rounds of line logic", cluesOfRows({"...##", "...##", "..###", ".####", "###.."}), 2,
         solver::Outcome::Unique},
        {"a hook: five rounds", cluesOfRows({"#....", "#....", "##...", "####.", ".#..#"}), 3,
         solver::Outcome::Unique},
        {"a ridge: seven rounds", cluesOfRows({"....##", "...###", "...###", "..####", ".###..", "##...."}), 3,
         solver::Outcome::Unique},
        {"line logic settles nothing; one probe settles all",
         cluesOfRows({"###...", ".#....", "...##.", "...###", "...###", ".##..#"}), 4, solver::Outcome::Unique},
        {"four probes", cluesOfRows({"..###..", "..###..", "..#####", "..#####", "..###.#", "##.....", "#......"}), 5,
         solver::Outcome::Unique},
        {"two pictures", {2, 2, {{1}, {1}}, {{1}, {1}}}, 0, solver::Outcome::Several},
        {"no picture: the sums differ", {2, 2, {{2}, {2}}, {{1}, {1}}}, 0, solver::Outcome::Contradiction},
        {"malformed: a block longer than its line", {2, 2, {{3}, {1}}, {{1}, {1}}}, 0, solver::Outcome::Contradiction},
    };
    for (const GradeCase& c : cases) {
        const grade::Grading g = grade::grade(c.clues);
        EXPECT_EQ(g.grade, c.grade) << c.what << ": rounds " << g.rounds << ", open " << g.lineOpen << ", probes "
                                    << g.probeSteps;
        EXPECT_EQ(g.outcome, c.outcome) << c.what;
        // A graded crossword must come with a picture that really fits, so the clues are derived
        // again from the solution and compared. The cases of grade 0 have no single picture to
        // compare.
        if (g.grade > 0) {
            const solver::Clues back = solver::cluesOf(c.clues.width, c.clues.height, g.solution);
            EXPECT_EQ(back.rows, c.clues.rows) << c.what;
            EXPECT_EQ(back.columns, c.clues.columns) << c.what;
        }
    }
}

TEST(Grade, TheMeasuresBehindTheGrade)
{
    const grade::Grading full = grade::grade(cluesOfRows({"#####", "#####", "#####", "#####", "#####"}));
    EXPECT_EQ(full.rounds, 1);
    EXPECT_EQ(full.lineOpen, 0);
    EXPECT_EQ(full.probeSteps, 0);

    // Line logic leaves all 6 x 6 = 36 cells open, and one probe then closes every one of them.
    const grade::Grading probed = grade::grade(cluesOfRows({"###...", ".#....", "...##.", "...###", "...###", ".##..#"}));
    EXPECT_EQ(probed.lineOpen, 36);
    EXPECT_EQ(probed.probeSteps, 1);
    EXPECT_EQ(probed.probeOpen, 0);

    // Noise that probing cannot settle: the grade waits for the solver's
    // proof that the picture is the only one.
    const solver::Clues noise = cluesOfRows(
        {"...##..##..#..#.######.#", "#...##..#.##.#..###.##.#", "#...##.#.#..#####.#..#..", ".....#.#...#..#.###..#.#",
         "..###.###...#......##.#.", "#..####.#...#.#...#.###.", "#.#...#...#.#.#...#.....", ".#..##.##..#..#.###.#.##",
         ".##.##.##...##..#.##.#.#", ".#..#.#.....#....#.#.##.", "#...##..#.##.#..##.#.##.", "#.##.#.###....#######.#.",
         ".#.#..#...##...#.##.##..", ".####..#..#..#####.....#", "..#.#..##.##..###......#", ".###......#.##...#.#.##.",
         ".....##....##......#.##.", "..#.....#.#.##..##.#...#", ".....###..##.##.#.##...#", "#.##..#....#..#####...#.",
         ".####...####.#.##.#.....", ".##.#.########.#.#..#.#.", "..#...#.#..##....###..#.", ".###.##....#..#.....#..."});
    // With the search skipped, cells are still open after probing, so the grade stays 0 and the
    // settled picture has exactly probeOpen undetermined cells. The same clues with default
    // options reach grade 5 by way of search nodes.
    grade::Options noSearch;
    noSearch.skipSearch = true;
    const grade::Grading stalled = grade::grade(noise, noSearch);
    EXPECT_EQ(stalled.grade, 0);
    EXPECT_GT(stalled.probeOpen, 0);
    EXPECT_EQ(solver::undetermined(stalled.settled), stalled.probeOpen);
    const grade::Grading searched = grade::grade(noise);
    EXPECT_EQ(searched.grade, 5);
    EXPECT_GT(searched.nodes, 0);
    EXPECT_EQ(searched.outcome, solver::Outcome::Unique);

    // No line here fixes a cell by itself: 1,1 in four cells can stand at 1 and 3, 1 and 4, or 2
    // and 4, which share no black and no white cell. So line logic alone leaves all 16 cells open
    // and gives grade 0, while the full grading reaches 4.
    const solver::Clues guessing{4, 4, {{1, 1}, {2}, {1}, {1}}, {{1, 1}, {1, 1}, {1}, {1}}};
    EXPECT_EQ(grade::gradeOf(guessing), 4);
    grade::Options lineOnly;
    lineOnly.lineLogicOnly = true;
    const grade::Grading quick = grade::grade(guessing, lineOnly);
    EXPECT_EQ(quick.grade, 0);
    EXPECT_EQ(quick.lineOpen, 16);
    EXPECT_EQ(solver::undetermined(quick.settled), 16);
}

TEST(Grade, RoundThresholdsGrowWithTheBoard)
{
    for (int side : {5, 10, 20, 35}) {
        EXPECT_LT(grade::fewRounds(side, side), grade::manyRounds(side, side)) << side;
        // Width and height may be swapped without moving the threshold.
        EXPECT_EQ(grade::fewRounds(side, 5), grade::fewRounds(5, side)) << side;
    }
    EXPECT_LT(grade::manyRounds(5, 5), grade::manyRounds(35, 35));
}

TEST(Grade, TheShippedDatabaseSpreadsOverTheGradesOfLineLogic)
{
    // DatabaseFile is looked up from the current directory, so the test moves to the source tree's
    // data directory while it reads.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(GRIDELLE_SOURCE_DIR "/data"));
    const int count = database::countRecords(database::DatabaseFile);
    std::map<int, int> spread;
    for (int n = 1; n <= count; ++n) {
        solver::Clues clues;
        ASSERT_TRUE(importers::cluesFromRecord(database::readRecordFrom(database::DatabaseFile, n), &clues)) << n;
        ++spread[grade::gradeOf(clues)];
    }
    QDir::setCurrent(previous);
    // With no records the checks below would hold trivially, as 0 == 0 and 0 >= 0. The sum over
    // grades 1 to 3 also rules out a crossword of grade 0, 4 or 5.
    ASSERT_GT(count, 100);
    // Every shipped crossword is settled by line logic, so each is 1 to 3,
    // and each of those grades has its share.
    EXPECT_EQ(spread[1] + spread[2] + spread[3], count);
    for (int g : {1, 2, 3})
        EXPECT_GE(spread[g], count / 10) << "grade " << g;
}

} // namespace
