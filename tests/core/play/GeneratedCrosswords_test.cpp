// Crosswords made in the game: the answer to the prompt, the seed, the record
// laid out and its grade, and the worker that makes them.
#include "core/play/GeneratedCrosswords.h"

#include "core/crossword/clue_lines.h"
#include "core/crossword/grade.h"
#include "core/platform/Random.h"
#include "core/settings/Language.h"
#include "core/play/Game.h"
#include "support/GameFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

using play::GenerateAsk;

// Each bound is tried from both sides: sides of 5 and 35 are read and 4 and 36 refused, grades 1
// and 5 are read and 0 and 6 refused. "15x15 33" and "100x10 3" show that a number is judged
// whole, not by its first digits.
TEST(GenerateAnswer, ReadsSizeAndGradeInTheirBounds)
{
    const struct {
        const char* typed;
        std::optional<GenerateAsk> read;
    } cases[] = {
        {"15x15 3", GenerateAsk{15, 15, 3}},
        {"  10 x 10 ,  2 ", GenerateAsk{10, 10, 2}},
        {"35X5 5", GenerateAsk{35, 5, 5}},
        {"5*35;1", GenerateAsk{5, 35, 1}},
        {"20\u00D720 4", GenerateAsk{20, 20, 4}},   // a times sign
        {"20\u044520 4", GenerateAsk{20, 20, 4}},   // a Cyrillic x, from a Russian keyboard
        {"07x09 2", GenerateAsk{7, 9, 2}},
        {"", std::nullopt},
        {"15x15", std::nullopt},                    // no grade
        {"15 3", std::nullopt},                     // one side
        {"15x15 0", std::nullopt},
        {"15x15 6", std::nullopt},
        {"15x15 33", std::nullopt},
        {"4x10 3", std::nullopt},
        {"10x36 3", std::nullopt},
        {"100x10 3", std::nullopt},
        {"15x15 3 1", std::nullopt},
        {"15x15 -3", std::nullopt},
        {"15.5x15 3", std::nullopt},
        {"ax b c", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::readGenerateAnswer(QString::fromUtf8(c.typed)), c.read) << c.typed;
}

// The prompt can be filled with its own earlier answer only if the text parses back to the same
// request, so writer and reader must change together. Both sample requests have unequal sides,
// which would show a swap of width and height.
TEST(GenerateAnswer, TheTextOfferedNextTimeReadsBackTheSame)
{
    EXPECT_EQ(play::readGenerateAnswer(play::FirstGenerateAnswer), (GenerateAsk{15, 15, 3}));
    for (const GenerateAsk ask : {GenerateAsk{5, 35, 1}, GenerateAsk{12, 7, 5}}) {
        EXPECT_EQ(play::readGenerateAnswer(play::generateAnswerText(ask)), ask);
    }
    EXPECT_EQ(play::generateAnswerText({12, 7, 5}), "12x7 5");
}

TEST(GenerationSeed, TwoDrawsMakeItsHalvesSoScriptedDrawsGiveAKnownCrossword)
{
    platform::setRandomSequence({0.5, 0.25, 0.5, 0.75});
    const std::uint64_t first = play::drawGenerationSeed();
    const std::uint64_t second = play::drawGenerationSeed();
    // The script is emptied before the checks, so the two generate calls below share nothing
    // scripted, only the request and its seed.
    platform::setRandomSequence({});
    EXPECT_EQ(first, 0x8000000040000000ull);
    EXPECT_EQ(second, 0x80000000C0000000ull);

    const generator::Request request = play::generationRequest({12, 9, 2}, first);
    EXPECT_EQ(request.width, 12);
    EXPECT_EQ(request.height, 9);
    EXPECT_EQ(request.grade, 2);
    EXPECT_EQ(request.seed, first);
    EXPECT_FALSE(request.symmetric);
    // One request made twice must give one picture: the seed alone has to settle every choice the
    // generator makes.
    generator::Crossword a, b;
    ASSERT_EQ(generator::generate(request, &a), generator::Failure::None);
    ASSERT_EQ(generator::generate(request, &b), generator::Failure::None);
    EXPECT_EQ(a.picture, b.picture);
}

TEST(GeneratedRecord, LaysOutItsCluesWithItsNoteAndKeepsItsGrade)
{
    TempDir dir;
    generator::Crossword made;
    ASSERT_EQ(generator::generate(play::generationRequest({10, 8, 2}, 77), &made), generator::Failure::None);
    const database::CrosswordRecord record = play::generatedRecord(made, "01-02-2027");
    EXPECT_EQ(record.date, "01-02-2027");
    EXPECT_EQ(record.note, "Generated, grade 2");

    play::Game game;
    // The grade is handed over beside the record. The board then has crossword number 0, because
    // it belongs to no database record yet.
    game.layOutGenerated(record, made.grading.grade);
    EXPECT_EQ(game.crossword(), 0);
    EXPECT_EQ(game.generatedGrade(), 2);
    EXPECT_EQ(game.board().note(), "Generated, grade 2");
    EXPECT_EQ(game.board().usedColumns(), 10);
    EXPECT_EQ(game.board().usedRows(), 8);
    // The clues are read back from the board, so this compares what went through the record and
    // the layout with what the generator made. The unequal sides, 10 by 8, would show columns and
    // rows changed round.
    const solver::Clues shown = cluelines::boardClues(game.board().clues());
    EXPECT_EQ(shown.columns, made.clues.columns);
    EXPECT_EQ(shown.rows, made.clues.rows);
    EXPECT_EQ(play::crosswordGrade(game), 2);

    // Kept in the database it is that record; still generated, still graded.
    game.keptAs(160);
    // Only the number changes, from 0 to 160. The grade given at layout stays, so it need not be
    // worked out again.
    EXPECT_EQ(game.crossword(), 160);
    EXPECT_EQ(game.generatedGrade(), 2);

    // A crossword of the database is graded from its clues.
    game.layOut(3, crosswordRecord(strip()));
    // Laying out a database record must clear the generated grade. Were the 2 left behind,
    // crosswordGrade would report it for this crossword instead of the 1 its clues give.
    EXPECT_EQ(game.generatedGrade(), 0);
    EXPECT_EQ(play::crosswordGrade(game), grade::gradeOf(cluelines::boardClues(game.board().clues())));
    EXPECT_EQ(play::crosswordGrade(game), 1);
    // A fresh board has nothing to grade and gives 0, the same value that gradeText turns into an
    // empty text.
    game.freshBoard();
    EXPECT_EQ(play::crosswordGrade(game), 0);
}

TEST(GradeText, NamesGradesOneToFiveAndNothingElse)
{
    TempDir dir;
    EXPECT_EQ(play::gradeText(1), "grade 1");
    EXPECT_EQ(play::gradeText(5), "grade 5");
    // 0 and 6 lie just outside the range. They give an empty QString, so a caller can add the text
    // without checking the grade first.
    for (int none : {0, -1, 6})
        EXPECT_EQ(play::gradeText(none), QString()) << none;
    EXPECT_EQ(play::generatedNote(4), "Generated, grade 4");
}

TEST(GradeText, ComesFromTheCurrentLanguage)
{
    TempDir dir;
    // Both files are copied from the source tree before the language is applied, so the test
    // checks the shipped texts rather than made-up ones.
    for (const char* name : {"Russian.lng", "Russian.ext"}) {
        QFile shipped(sourcePath(QString("data/languages/") + name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name;
        dir.write(QString("languages/") + name, shipped.readAll());
    }
    dir.mkdir("Settings");
    // The path has a backslash although the file was written under languages/, so applyLanguage
    // has to take this form of path as well.
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));
    EXPECT_EQ(play::gradeText(3), QString::fromUtf8("сложность 3"));
    EXPECT_EQ(play::generatedNote(3), QString::fromUtf8("Сгенерирован, сложность 3"));
}

// A make function that waits until the test lets it go, counting its calls.
struct HeldMake {
    // Guards `open`, which the test thread sets and the worker waits on through `changed`.
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    // Atomic because the worker counts without the lock while the test thread polls the value.
    std::atomic<int> calls{0};
    generator::Failure failure = generator::Failure::None;

    void letGo()
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so a worker that has just found it false cannot miss the wake-up
        // before it sleeps. It is never reset: after one letGo, later calls pass straight through.
        open = true;
        changed.notify_all();
    }
    play::CrosswordMaker::Make make()
    {
        return [this](const generator::Request& request, generator::Crossword* made) {
            // Counted before the wait, so a call shows up as soon as it begins, even while it is
            // held.
            ++calls;
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return open; });
            if (failure != generator::Failure::None)
                return failure;
            made->width = request.width;
            made->height = request.height;
            // The grade carries the seed, which tells the test which request was answered: seed 42
            // comes back as grade 42.
            made->grading.grade = int(request.seed % 100);
            return generator::Failure::None;
        };
    }
};

// Runs the event loop until `done` or two seconds have gone.
template <class Done>
bool waitFor(Done done)
{
    // Answers reach the test only while events are processed, so a plain sleep would not do. The
    // condition is asked once more at the end, so one that turns true in the last round still
    // counts.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

generator::Request withSeed(std::uint64_t seed)
{
    generator::Request request;
    request.seed = seed;
    return request;
}

struct Answers {
    std::vector<int> made; // the grades, which the held make takes from the seed
    int failed = 0;
    int slow = 0;
    // The maker is also the context object, so the slots run on its thread and the connections end
    // with it. The lambdas hold `this`, so an Answers must stay where it was built.
    explicit Answers(play::CrosswordMaker& maker)
    {
        QObject::connect(&maker, &play::CrosswordMaker::made, &maker,
                         [this](const generator::Crossword& c) { made.push_back(c.grading.grade); });
        QObject::connect(&maker, &play::CrosswordMaker::failed, &maker, [this] { ++failed; });
        QObject::connect(&maker, &play::CrosswordMaker::slow, &maker, [this] { ++slow; });
    }
};

TEST(CrosswordMaker, SaysItIsSlowThenHandsTheCrosswordBackOnItsThread)
{
    auto held = std::make_shared<HeldMake>();
    play::CrosswordMaker maker(nullptr, 5, held->make());
    Answers answers(maker);
    // The make is held shut, so the short delay of 5 is sure to run out first and `slow` must come
    // before any crossword.
    maker.start(withSeed(42));
    EXPECT_TRUE(maker.making());
    ASSERT_TRUE(waitFor([&] { return answers.slow == 1; }));
    EXPECT_TRUE(answers.made.empty());
    held->letGo();
    ASSERT_TRUE(waitFor([&] { return !answers.made.empty(); }));
    EXPECT_EQ(answers.made, std::vector<int>{42});
    EXPECT_FALSE(maker.making());
    EXPECT_EQ(answers.slow, 1);
    EXPECT_EQ(answers.failed, 0);
}

TEST(CrosswordMaker, AQuickOneIsNotCalledSlow)
{
    // No make function is passed, so this runs the maker's own one; the grade 2 that comes back is
    // the one asked for.
    play::CrosswordMaker maker(nullptr, 1000);
    Answers answers(maker);
    maker.start(play::generationRequest({10, 10, 2}, 5));
    ASSERT_TRUE(waitFor([&] { return !answers.made.empty(); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answers.slow, 0);
    EXPECT_EQ(answers.made, std::vector<int>{2});
}

TEST(CrosswordMaker, ANewStartOrACancelForgetsTheAnswerOnItsWay)
{
    auto held = std::make_shared<HeldMake>();
    play::CrosswordMaker maker(nullptr, 1000, held->make());
    Answers answers(maker);
    maker.start(withSeed(1));
    // The second start overtakes the first while both makes are held. Once they are let go, only
    // seed 2 may answer.
    maker.start(withSeed(2));
    held->letGo();
    ASSERT_TRUE(waitFor([&] { return !answers.made.empty(); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(answers.made, std::vector<int>{2});

    maker.start(withSeed(3));
    maker.cancel();
    EXPECT_FALSE(maker.making());
    // Cancelling drops the answer, not the work: the third call still reaches the make function.
    // Waiting for it gives a stray answer its chance to appear.
    ASSERT_TRUE(waitFor([&] { return held->calls == 3; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(answers.made, std::vector<int>{2});
    EXPECT_EQ(answers.failed, 0);
}

TEST(CrosswordMaker, TriesFurtherSeedsBeforeItFailsButNotForABadRequest)
{
    // NoneFound depends on the seed, so another may succeed and all SeedTries are used. BadSize
    // would be the same for every seed, so one call is enough. Either way `failed` is emitted once
    // the tries are over.
    for (const auto [failure, calls] : {std::pair{generator::Failure::NoneFound, play::CrosswordMaker::SeedTries},
                                        std::pair{generator::Failure::BadSize, 1}}) {
        auto held = std::make_shared<HeldMake>();
        held->failure = failure;
        held->letGo();
        play::CrosswordMaker maker(nullptr, 1000, held->make());
        Answers answers(maker);
        maker.start(generator::Request{});
        ASSERT_TRUE(waitFor([&] { return answers.failed == 1; }));
        EXPECT_EQ(held->calls, calls);
        EXPECT_TRUE(answers.made.empty());
    }
}

TEST(CrosswordMaker, AWorkerThatOutlivesItsMakerPostsToNothing)
{
    auto held = std::make_shared<HeldMake>();
    {
        // The maker is destroyed while its worker is still held, and letGo comes only after the
        // scope. A destructor that waited for the worker would therefore hang here.
        play::CrosswordMaker maker(nullptr, 1000, held->make());
        maker.start(generator::Request{});
    }
    held->letGo();
    ASSERT_TRUE(waitFor([&] { return held->calls == 1; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace
