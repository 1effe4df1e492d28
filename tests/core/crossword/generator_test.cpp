/*
 * Makes crosswords over many sizes, grades and seeds and judges each by means other than the
 * generator's own report: clues are taken from the picture again, the solver must find that
 * picture and no other, and the grade is measured anew. On small boards a plain search that shares
 * no logic with the solver counts the solutions as well. Further tests cover repeatability,
 * threads, mirroring, refusals and the likeness measure. Pictures are flat, row by row, with cell
 * x, y at y * width + x.
 */
#include "core/crossword/generator.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <string>
#include <vector>

namespace {

using solver::Black;
using solver::White;

// Draws the picture for failure messages. Lines break by the cell count and not by the height, so
// a picture of the wrong length still prints; the width must not be 0 when there are cells.
std::string text(const generator::Crossword& c)
{
    std::string s;
    for (std::size_t i = 0; i < c.picture.size(); ++i) {
        s += c.picture[i] == Black ? '#' : '.';
        if ((i + 1) % std::size_t(c.width) == 0)
            s += '\n';
    }
    return s;
}

// Blocks of the cells of one line, given as bits.
solver::Line blocksOf(unsigned bits, int length)
{
    solver::Line blocks;
    int run = 0;
    for (int i = 0; i < length; ++i) {
        // Bit 0 is the first cell. Bits 0, 1, 2 and 4 of a line of 5 give blocks 3, 1.
        if ((bits >> i) & 1u) {
            ++run;
        } else if (run) {
            blocks.push_back(run);
            run = 0;
        }
    }
    // A block that touches the end of the line has no white cell after it to close it, so it is
    // added here. A line without black gives an empty list, which equals an empty clue.
    if (run)
        blocks.push_back(run);
    return blocks;
}

// Up to two pictures that fit the clues, row by row through every row that
// fits its clues, with no line logic at all: each column's runs so far must
// begin its clues.
class BruteForce {
public:
    // Lists in advance, for each row, every bit pattern that gives exactly its clue. This tries 2
    // to the power of the width patterns per row, so the width must stay small and below the
    // number of bits in unsigned.
    explicit BruteForce(const solver::Clues& clues) : clues_(clues)
    {
        for (int r = 0; r < clues.height; ++r) {
            rows_.emplace_back();
            for (unsigned bits = 0; bits < (1u << clues.width); ++bits)
                if (blocksOf(bits, clues.width) == clues.rows[std::size_t(r)])
                    rows_.back().push_back(bits);
        }
        chosen_.resize(std::size_t(clues.height));
    }

    // Gives 0, 1 or 2, where 2 means two or more. found_ is not reset, so an object is good for
    // one call.
    int count()
    {
        place(0);
        return found_;
    }

private:
    // Reads the columns from the first rowsDone entries of chosen_ only; later entries may be left
    // over from another branch of the search.
    bool columnsFit(int rowsDone) const
    {
        for (int c = 0; c < clues_.width; ++c) {
            const solver::Line& want = clues_.columns[std::size_t(c)];
            solver::Line runs;
            int run = 0;
            for (int r = 0; r < rowsDone; ++r) {
                if ((chosen_[std::size_t(r)] >> c) & 1u) {
                    ++run;
                } else if (run) {
                    runs.push_back(run);
                    run = 0;
                }
            }
            // With all rows placed, a run at the bottom edge is complete, and the runs must equal
            // the clue exactly. Until then they only have to be a possible beginning of it.
            if (rowsDone == clues_.height) {
                if (run)
                    runs.push_back(run);
                if (runs != want)
                    return false;
                continue;
            }
            // Must come before the loop below, which would otherwise read past the end of want.
            if (runs.size() > want.size())
                return false;
            for (std::size_t k = 0; k < runs.size(); ++k)
                if (runs[k] != want[k])
                    return false;
            // An open run may still grow, so it may be shorter than its clue but not longer, and a
            // clue must be left for it. For 3, 1 an open run of 2 passes at first, but fails once
            // the 3 is done. The size test stands first to keep the index in range.
            if (run && (runs.size() >= want.size() || run > want[runs.size()]))
                return false;
        }
        return true;
    }

    void place(int r)
    {
        // Two pictures already disprove uniqueness, so the search stops instead of counting the
        // rest.
        if (found_ >= 2)
            return;
        if (r == clues_.height) {
            ++found_;
            return;
        }
        for (unsigned bits : rows_[std::size_t(r)]) {
            // Nothing needs undoing after the recursion: the next pattern overwrites this entry,
            // and deeper entries are not read before they are set again.
            chosen_[std::size_t(r)] = bits;
            if (columnsFit(r + 1))
                place(r + 1);
        }
    }

    // Held by reference, so the clues must outlive the object. A temporary passed to the
    // constructor lasts until the end of the full expression, which is enough when count() is
    // called in that same expression.
    const solver::Clues& clues_;
    std::vector<std::vector<unsigned>> rows_;
    std::vector<unsigned> chosen_;
    int found_ = 0;
};

void expectSound(const generator::Request& request, const generator::Crossword& made, const std::string& what)
{
    // The sizes are asserted first because everything below relies on them. A failed ASSERT leaves
    // only this function, and the caller goes on to its next board.
    ASSERT_EQ(made.width, request.width) << what;
    ASSERT_EQ(made.height, request.height) << what;
    ASSERT_EQ(made.picture.size(), std::size_t(request.width) * request.height) << what;
    const double share = generator::blackShare(made.picture);
    EXPECT_GE(share, generator::MinBlackShare) << what << "\n" << text(made);
    EXPECT_LE(share, generator::MaxBlackShare) << what << "\n" << text(made);
    // Taken from the picture itself, so clues in the result that do not belong to its picture are
    // noticed.
    const solver::Clues clues = solver::cluesOf(made.width, made.height, made.picture);
    EXPECT_EQ(clues.rows, made.clues.rows) << what;
    EXPECT_EQ(clues.columns, made.clues.columns) << what;
    // The clue format allows an empty line, but a generated crossword must have at least one black
    // cell in each row and column.
    for (const auto* lines : {&clues.columns, &clues.rows})
        for (const solver::Line& line : *lines) {
            EXPECT_FALSE(line.empty()) << what << ": an empty line\n" << text(made);
            EXPECT_LE(int(line.size()), generator::MaxBlocks) << what;
        }
    const solver::Result solved = solver::solve(clues);
    EXPECT_EQ(solved.outcome, solver::Outcome::Unique) << what << "\n" << text(made);
    // Uniqueness alone would not show that the solver and the generator mean the same picture.
    EXPECT_EQ(solved.solution, made.picture) << what;
    // The grade is measured on the fresh clues, and the grading stored in the result must agree
    // with the request too.
    EXPECT_EQ(grade::gradeOf(clues), request.grade) << what << "\n" << text(made);
    EXPECT_EQ(made.grading.grade, request.grade) << what;
}

TEST(Generator, EveryCrosswordIsUniqueInItsGradeAndFitForTheGame)
{
    for (int side : {5, 8, 10, 15, 24, 35})
        for (int g = 1; g <= 5; ++g) {
            if (side < 8 && g == 5)
                continue; // seldom there at all; see below
            // Fewer seeds for larger boards: 12 up to side 10, 5 up to 24 and 2 for 35. As every
            // third seed asks for symmetry, side 35 gets no symmetric board here; the mirror test
            // has that width.
            const int seeds = side <= 10 ? 12 : side <= 24 ? 5 : 2;
            for (int seed = 1; seed <= seeds; ++seed) {
                generator::Request request;
                request.width = side;
                request.height = side == 15 ? 9 : side; // a board that is not square too
                request.grade = g;
                request.seed = std::uint64_t(seed);
                request.symmetric = seed % 3 == 0;
                generator::Crossword made;
                const std::string what = std::to_string(request.width) + "x" + std::to_string(request.height)
                    + " grade " + std::to_string(g) + " seed " + std::to_string(seed);
                ASSERT_EQ(generator::generate(request, &made), generator::Failure::None) << what;
                expectSound(request, made, what);
            }
        }
}

TEST(Generator, ABruteForceFindsOnePictureOnSmallBoards)
{
    // Sides stay at 5 and 6 because the patterns to try double with each column; 6 columns give 64
    // per row.
    for (int side : {5, 6})
        for (int g = 1; g <= 4; ++g)
            for (int seed = 1; seed <= 6; ++seed) {
                generator::Request request;
                request.width = request.height = side;
                request.grade = g;
                // The factor gives seeds other than the small ones used above, so these are
                // further boards and not a repeat.
                request.seed = std::uint64_t(seed) * 7919;
                generator::Crossword made;
                ASSERT_EQ(generator::generate(request, &made), generator::Failure::None);
                EXPECT_EQ(BruteForce(made.clues).count(), 1) << side << " grade " << g << "\n" << text(made);
            }
}

TEST(Generator, TheBruteForceItselfTellsTwoPicturesFromOne)
{
    // A single black cell in each row and column of a 2 by 2 board fits both diagonals. In the
    // third check the columns want 4 black cells and the rows only 2, so nothing fits. Without
    // these checks a search stuck at 1 would go unnoticed.
    EXPECT_EQ(BruteForce({2, 2, {{1}, {1}}, {{1}, {1}}}).count(), 2);
    EXPECT_EQ(BruteForce({5, 5, {{1}, {4}, {3, 1}, {4}, {1}}, {{1}, {3}, {5}, {1, 1}, {3}}}).count(), 1);
    EXPECT_EQ(BruteForce({2, 2, {{2}, {2}}, {{1}, {1}}}).count(), 0);
}

TEST(Generator, TheSameRequestGivesTheSameCrossword)
{
    std::set<solver::Picture> different;
    for (int seed = 1; seed <= 20; ++seed)
        for (bool symmetric : {false, true}) {
            generator::Request request;
            request.width = 12;
            request.height = 14;
            request.grade = 1 + seed % 5;
            request.seed = std::uint64_t(seed);
            request.symmetric = symmetric;
            generator::Crossword first, again;
            ASSERT_EQ(generator::generate(request, &first), generator::Failure::None);
            ASSERT_EQ(generator::generate(request, &again), generator::Failure::None);
            EXPECT_EQ(first.picture, again.picture) << seed;
            // Equal attempts show that the second call took as many tries as the first, not just
            // that it ended at the same picture.
            EXPECT_EQ(first.attempts, again.attempts) << seed;
            different.insert(first.picture);
        }
    // 20 seeds, each with and without symmetry, make 40 requests. All the pictures must differ, so
    // neither the seed nor the symmetry flag may be ignored.
    EXPECT_EQ(different.size(), 40u);
}

// A game asks from a worker thread: nothing is shared between calls.
TEST(Generator, CallsOnSeveralThreadsGiveWhatOneThreadGives)
{
    constexpr int Threads = 4;
    auto requestOf = [](int k) {
        generator::Request request;
        request.width = 10 + k;
        request.height = 12;
        request.grade = 1 + k % 5;
        request.seed = std::uint64_t(100 + k);
        return request;
    };
    // Both arrays have their full size before any thread starts, and each thread writes only its
    // own element, so no lock is needed.
    solver::Picture alone[Threads], together[Threads];
    for (int k = 0; k < Threads; ++k) {
        generator::Crossword made;
        ASSERT_EQ(generator::generate(requestOf(k), &made), generator::Failure::None);
        alone[k] = made.picture;
    }
    std::vector<std::thread> threads;
    for (int k = 0; k < Threads; ++k)
        threads.emplace_back([&, k] {
            // k is captured by value because the loop goes on changing it. The things captured by
            // reference live until after the joins.
            generator::Crossword made;
            // A failure leaves this element empty, and the comparison after the joins then reports
            // it.
            if (generator::generate(requestOf(k), &made) == generator::Failure::None)
                together[k] = made.picture;
        });
    for (std::thread& t : threads)
        t.join();
    for (int k = 0; k < Threads; ++k)
        EXPECT_EQ(together[k], alone[k]) << k;
}

TEST(Generator, SymmetricPicturesMirrorLeftToRight)
{
    for (int width : {9, 10, 35})
        for (int g : {1, 3, 4}) {
            generator::Request request;
            request.width = width;
            request.height = 11;
            request.grade = g;
            request.seed = 5;
            request.symmetric = true;
            generator::Crossword made;
            ASSERT_EQ(generator::generate(request, &made), generator::Failure::None);
            // Each cell of the left half is compared with its mirror cell. At width 9, x runs from
            // 0 to 3 against 8 down to 5, and the middle column 4 has no partner.
            for (int y = 0; y < made.height; ++y)
                for (int x = 0; x < width / 2; ++x)
                    EXPECT_EQ(made.picture[std::size_t(y * width + x)], made.picture[std::size_t(y * width + width - 1 - x)])
                        << width << " grade " << g << "\n" << text(made);
        }
}

TEST(Generator, RefusesWhatItCannotMake)
{
    struct Bad {
        int width, height, grade;
        generator::Failure failure;
    };
    // One step outside each limit: sides of 5 and 35 and grades 1 and 5 are made in the tests
    // above. One bad side is enough for a refusal, even if the other is good.
    const Bad cases[] = {
        {4, 10, 3, generator::Failure::BadSize},   {10, 36, 3, generator::Failure::BadSize},
        {10, 10, 0, generator::Failure::BadGrade}, {10, 10, 6, generator::Failure::BadGrade},
    };
    for (const Bad& c : cases) {
        generator::Request request;
        request.width = c.width;
        request.height = c.height;
        request.grade = c.grade;
        generator::Crossword made;
        EXPECT_EQ(generator::generate(request, &made), c.failure) << c.width << "x" << c.height << " " << c.grade;
    }
    // This request is valid, so it passes the checks and has to fail in the search. Grade 5 is
    // rare at this size and only three attempts are allowed; as equal requests give equal results,
    // the outcome does not vary between runs.
    generator::Request hopeless;
    hopeless.width = hopeless.height = 5;
    hopeless.grade = 5;
    hopeless.attempts = 3;
    generator::Crossword made;
    EXPECT_EQ(generator::generate(hopeless, &made), generator::Failure::NoneFound);
}

// Joins the lines into a flat picture, with '#' as black and any other character as white. Lengths
// are not checked, which lets a test pass a picture of the wrong size.
solver::Picture rows(const std::vector<std::string>& lines)
{
    solver::Picture p;
    for (const std::string& line : lines)
        for (char ch : line)
            p.push_back(ch == '#' ? Black : White);
    return p;
}

TEST(Generator, PictureLikenessCountsCellsThatAgreeWithMostNeighbours)
{
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        double likeness;
    };
    // Neighbours include the diagonal ones, and a cell counts only if more than half of them share
    // its colour. An inner cell of the chequer board agrees with its 4 diagonal neighbours out of
    // 8, exactly half, so it does not count and the result is 0.
    const Case cases[] = {
        {"all black", {"####", "####", "####"}, 1.0},
        {"a chequer board", {"#.#.", ".#.#", "#.#."}, 0.0},
        {"stripes one cell wide", {"#.#.#", "#.#.#", "#.#.#", "#.#.#"}, 0.0},
        {"two halves", {"##..", "##..", "##..", "##.."}, 1.0},
        // The corner cell of a lone black cell has 1 of 3 alike; the others
        // agree.
        {"one speck", {"#...", "....", "...."}, 11.0 / 12.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(generator::pictureLikeness(int(c.picture.front().size()), int(c.picture.size()), rows(c.picture)),
                         c.likeness)
            << c.what;
    EXPECT_EQ(generator::pictureLikeness(3, 3, rows({"##"})), 0.0); // the wrong size
}

TEST(Generator, PicturesLookMoreLikePicturesThanNoise)
{
    double generated = 0.0, noise = 0.0;
    // The noise comes from a small generator with a fixed start, so it is the same in every run.
    // Its unsigned arithmetic wraps round by definition.
    std::uint64_t state = 12345;
    for (int seed = 1; seed <= 30; ++seed) {
        generator::Request request;
        request.width = request.height = 20;
        request.grade = 3;
        request.seed = std::uint64_t(seed);
        generator::Crossword made;
        ASSERT_EQ(generator::generate(request, &made), generator::Failure::None);
        generated += generator::pictureLikeness(20, 20, made.picture);
        solver::Picture random(400);
        for (signed char& cell : random) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            // A middle bit is used because the lowest bits of such a generator repeat after very
            // few steps and would draw a regular pattern.
            cell = (state >> 40) & 1 ? Black : White;
        }
        noise += generator::pictureLikeness(20, 20, random);
    }
    // The limits hold for averages over 30 boards, so one poor board does not fail the test. In
    // pure noise an inner cell has at least 5 of 8 neighbours alike with a chance of 93 in 256,
    // about 0.36, which lies well below the 0.5 allowed.
    EXPECT_GT(generated / 30, 0.8);
    EXPECT_LT(noise / 30, 0.5);
}

} // namespace
