/*
 * Judges a set of clues in stages of rising cost: cheap checks, a short solve on the caller's
 * thread, then a longer solve on a detached worker. ClueVerdictCheck numbers each check() call
 * with a generation, and a worker's answer is announced only if its generation is still the
 * latest. A worker shares just the Link with the object: it stores its answer there under the
 * mutex and queues collectAnswers(), after which workerDone() starts on waiting clues or emits
 * settled().
 */
#include "core/authoring/ClueVerdict.h"

#include "core/authoring/GridCheck.h"
#include "core/crossword/clue_lines.h"
#include "core/settings/ExtrasTexts.h"

#include <QMetaObject>
#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>
#include <thread>

namespace authoring {

int verdictText(ClueVerdict verdict)
{
    switch (verdict) {
    case ClueVerdict::LineLogic: return extratext::VerdictLineLogic;
    case ClueVerdict::NeedsGuessing: return extratext::VerdictGuessing;
    case ClueVerdict::Several: return extratext::VerdictSeveral;
    case ClueVerdict::NoPicture: return extratext::VerdictNoPicture;
    case ClueVerdict::LineTooLong: return extratext::VerdictLineTooLong;
    case ClueVerdict::TotalsDiffer: return extratext::VerdictTotalsDiffer;
    case ClueVerdict::NoClues: return extratext::VerdictNoClues;
    case ClueVerdict::Checking: return extratext::VerdictChecking;
    case ClueVerdict::TooHard: return extratext::VerdictTooHard;
    }
    return extratext::VerdictChecking;
}

ClueVerdict precheck(const grid::Values& values)
{
    const GridCheck editor = check(values);
    if (editor.tooLong)
        return ClueVerdict::LineTooLong;
    if (editor.sumsDiffer)
        return ClueVerdict::TotalsDiffer;
    bool anyUsed = false;
    for (int line = 0; line < grid::Lines; ++line) {
        const bool used = cluelines::lineUsed(values, line);
        anyUsed = anyUsed || used;
        for (int k = 0; k < grid::Places; ++k) {
            const int v = values[grid::Places * line + k];
            if (v < 0 || (v != 0 && !used))
                return ClueVerdict::NoPicture;
        }
    }
    if (!anyUsed)
        return ClueVerdict::NoClues;
    return ClueVerdict::Checking;
}

ClueVerdict verdictOf(const solver::Result& result)
{
    switch (result.outcome) {
    case solver::Outcome::Contradiction: return ClueVerdict::NoPicture;
    case solver::Outcome::Unique: return result.byLineLogic ? ClueVerdict::LineLogic : ClueVerdict::NeedsGuessing;
    case solver::Outcome::Several: return ClueVerdict::Several;
    case solver::Outcome::TimedOut: return ClueVerdict::TooHard;
    }
    return ClueVerdict::TooHard;
}

namespace {
// Clues the precheck let through: used columns, but maybe no used row.
ClueVerdict solveFor(const solver::Clues& clues, int timeLimitMs)
{
    if (clues.width == 0 || clues.height == 0)
        return ClueVerdict::NoPicture; // clues on one side only: totals would differ
    solver::Options options;
    options.timeLimitMs = timeLimitMs;
    return verdictOf(solver::solve(clues, options));
}
} // namespace

ClueVerdict verdictFor(const grid::Values& values, int timeLimitMs)
{
    const ClueVerdict first = precheck(values);
    if (first != ClueVerdict::Checking)
        return first;
    return solveFor(cluelines::boardClues(values), timeLimitMs);
}

// The workers' way back: answers wait here under the mutex, and the link is
// cut when the check goes, so a late worker posts to nothing.
struct ClueVerdictCheck::Link {
    std::mutex mutex;
    ClueVerdictCheck* owner = nullptr;
    std::vector<std::pair<unsigned long long, ClueVerdict>> answers;
};

ClueVerdictCheck::ClueVerdictCheck(QObject* parent, int frameMs, int searchMs)
    : QObject(parent), frameMs_(frameMs), searchMs_(searchMs), link_(std::make_shared<Link>())
{
    link_->owner = this;
}

ClueVerdictCheck::~ClueVerdictCheck()
{
    // A running solve cannot be stopped; it ends within searchMs and its
    // answer is dropped.
    std::lock_guard lock(link_->mutex);
    // Taking the mutex waits for a worker that is just posting; a later one finds no owner and
    // stores nothing.
    link_->owner = nullptr;
}

ClueVerdict ClueVerdictCheck::check(const grid::Values& values)
{
    // Raised before any early return, so an answer still being computed for older clues no longer
    // matches, even when the new clues are settled at once.
    ++generation_;
    waiting_ = false;
    current_ = precheck(values);
    if (current_ != ClueVerdict::Checking)
        return current_;
    solver::Clues clues = cluelines::boardClues(values);
    // A budget of 0 would mean no limit at all to the solver.
    const ClueVerdict quick = frameMs_ > 0 ? solveFor(clues, frameMs_) : ClueVerdict::TooHard;
    if (quick != ClueVerdict::TooHard) {
        current_ = quick;
        return current_;
    }
    current_ = ClueVerdict::Checking;
    waitingClues_ = std::move(clues);
    waitingGeneration_ = generation_;
    waiting_ = true;
    if (!working_)
        startWorker();
    return current_;
}

void ClueVerdictCheck::startWorker()
{
    working_ = true;
    waiting_ = false;
    // The lambda holds its own clues and a shared pointer to the link, never this object, so the
    // mutex stays valid if the object goes first.
    std::thread([link = link_, clues = std::move(waitingClues_), generation = waitingGeneration_,
                 limit = searchMs_] {
        const ClueVerdict verdict = solveFor(clues, limit);
        std::lock_guard lock(link->mutex);
        // The lock is held through the post, so the destructor cannot finish between this test and
        // invokeMethod().
        if (ClueVerdictCheck* owner = link->owner) {
            link->answers.emplace_back(generation, verdict);
            QMetaObject::invokeMethod(owner, "collectAnswers", Qt::QueuedConnection);
        }
    }).detach();
}

void ClueVerdictCheck::collectAnswers()
{
    std::vector<std::pair<unsigned long long, ClueVerdict>> answers;
    {
        std::lock_guard lock(link_->mutex);
        // Swapped out so that the lock is free before workerDone() runs, which may start a worker
        // or run code connected to settled().
        answers.swap(link_->answers);
    }
    for (const auto& [generation, verdict] : answers)
        workerDone(generation, verdict);
}

void ClueVerdictCheck::workerDone(unsigned long long generation, ClueVerdict verdict)
{
    working_ = false;
    // Waiting clues are newer than the finished ones, so this answer is dropped. If clues 2 and
    // then 3 came while 1 was being solved, both too hard for the frame, 3 is solved next and 2 is
    // skipped.
    if (waiting_) {
        startWorker();
        return;
    }
    // Nothing waits, yet the clues may have changed: a check() that settled at once raised the
    // generation and cleared waiting_.
    if (generation != generation_)
        return;
    current_ = verdict;
    emit settled(verdict);
}

} // namespace authoring
