/*
 * Handles crosswords made on demand: reading the prompt's answer, drawing a seed, building the
 * request and the record, and running the generator on a worker thread. The maker numbers its
 * runs; a worker puts its answer with that number into the shared link and queues a call to the
 * maker's own thread. There the answer is announced only if its number is still current. The
 * link's mutex guards the answers and the pointer to the maker, while the other state is touched
 * on the maker's thread alone.
 */
#include "core/play/GeneratedCrosswords.h"

#include "core/crossword/clue_lines.h"
#include "core/crossword/grade.h"
#include "core/crossword/importers.h"
#include "core/platform/Random.h"
#include "core/play/Game.h"
#include "core/settings/ExtrasTexts.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace play {

std::optional<GenerateAsk> readGenerateAnswer(const QString& answer)
{
    // The separator before the grade is optional, so without one the second side gives a digit
    // back: "10x53" reads as 10 by 5, grade 3.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,2})\\s*[xX*\\x{00D7}\\x{0445}\\x{0425}]\\s*(\\d{1,2})\\s*[,;]?\\s*(\\d)\\s*$"));
    const QRegularExpressionMatch m = form.match(answer);
    if (!m.hasMatch())
        return std::nullopt;
    const GenerateAsk ask{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    auto side = [](int n) { return n >= generator::MinSide && n <= generator::MaxSide; };
    if (!side(ask.width) || !side(ask.height) || ask.grade < grade::Easiest || ask.grade > grade::Hardest)
        return std::nullopt;
    return ask;
}

QString generateAnswerText(const GenerateAsk& ask)
{
    return QStringLiteral("%1x%2 %3").arg(ask.width).arg(ask.height).arg(ask.grade);
}

std::uint64_t drawGenerationSeed()
{
    // Two separate statements fix which draw becomes the high half; within one expression the
    // order of the calls would be open.
    const auto high = std::uint64_t(platform::random() * 4294967296.0);
    const auto low = std::uint64_t(platform::random() * 4294967296.0);
    return (high << 32) | low;
}

generator::Request generationRequest(const GenerateAsk& ask, std::uint64_t seed)
{
    generator::Request request;
    request.width = ask.width;
    request.height = ask.height;
    request.grade = ask.grade;
    request.seed = seed;
    return request;
}

database::CrosswordRecord generatedRecord(const generator::Crossword& crossword, const QString& date)
{
    return importers::recordFromClues(crossword.clues, date, generatedNote(crossword.grading.grade));
}

QString generatedNote(int grade)
{
    return extratext::extraText(extratext::GeneratedNote) + QString::number(grade);
}

QString gradeText(int grade)
{
    if (grade < grade::Easiest || grade > grade::Hardest)
        return {};
    return extratext::extraText(extratext::GradeLine) + QString::number(grade);
}

int crosswordGrade(const Game& game, int timeLimitMs)
{
    // A generated crossword already carries its grade, so no search is run for it.
    if (game.generatedGrade() > 0)
        return game.generatedGrade();
    const solver::Clues clues = cluelines::boardClues(game.board().clues());
    if (clues.width == 0 || clues.height == 0)
        return 0;
    grade::Options options;
    // A limit of 0 would let the search run on.
    options.timeLimitMs = std::max(1, timeLimitMs);
    return grade::grade(clues, options).grade;
}

// The workers' way back: answers wait here under the mutex, and the link is
// cut when the maker goes, so a late worker posts to nothing.
struct CrosswordMaker::Link {
    std::mutex mutex;
    CrosswordMaker* owner = nullptr;
    // Each answer goes with the number of its run; an empty optional means that run gave no
    // crossword.
    std::vector<std::pair<unsigned long long, std::optional<generator::Crossword>>> answers;
};

CrosswordMaker::CrosswordMaker(QObject* parent, int slowMs, Make make)
    : QObject(parent), make_(std::move(make)), slowTimer_(new QTimer(this)), link_(std::make_shared<Link>())
{
    link_->owner = this;
    slowTimer_->setSingleShot(true);
    slowTimer_->setInterval(slowMs);
    connect(slowTimer_, &QTimer::timeout, this, [this] {
        if (making_)
            emit slow();
    });
}

CrosswordMaker::~CrosswordMaker()
{
    // Waits for a worker that is just posting. Workers that come later find no owner and drop
    // their answer.
    std::lock_guard lock(link_->mutex);
    link_->owner = nullptr;
}

void CrosswordMaker::start(const generator::Request& request)
{
    // The new number makes the answer of any earlier run stale, even one already waiting in the
    // link.
    const unsigned long long generation = ++generation_;
    making_ = true;
    slowTimer_->start();
    // The thread is detached and may outlive the maker, so it captures copies and the shared link,
    // never `this`.
    std::thread([link = link_, make = make_, request, generation] {
        std::optional<generator::Crossword> answer;
        generator::Request next = request;
        // Tries consecutive seeds: a request with seed 100 goes up to 107 while the generator
        // reports NoneFound.
        for (int k = 0; k < SeedTries && !answer; ++k, ++next.seed) {
            generator::Crossword made;
            const generator::Failure failure = make(next, &made);
            if (failure == generator::Failure::None)
                answer = std::move(made);
            else if (failure != generator::Failure::NoneFound)
                break; // another seed would not help
        }
        // Held over both the owner check and the queued call, so the maker cannot be destroyed
        // between them.
        std::lock_guard lock(link->mutex);
        if (CrosswordMaker* owner = link->owner) {
            link->answers.emplace_back(generation, std::move(answer));
            QMetaObject::invokeMethod(owner, "collectAnswers", Qt::QueuedConnection);
        }
    }).detach();
}

void CrosswordMaker::cancel()
{
    // The worker is not interrupted; it runs to its end and its answer no longer matches.
    ++generation_;
    making_ = false;
    slowTimer_->stop();
}

void CrosswordMaker::collectAnswers()
{
    std::vector<std::pair<unsigned long long, std::optional<generator::Crossword>>> answers;
    {
        // Takes the whole list at once, so the signals below go out without the lock. A second
        // queued call may then find the list empty.
        std::lock_guard lock(link_->mutex);
        answers.swap(link_->answers);
    }
    for (auto& [generation, answer] : answers) {
        if (generation != generation_ || !making_)
            continue;
        // Cleared before the signals, so that a slot may call start() again without its new run
        // being marked as finished.
        making_ = false;
        slowTimer_->stop();
        if (answer)
            emit made(*answer);
        else
            emit failed();
    }
}

} // namespace play
