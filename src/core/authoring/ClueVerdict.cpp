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

namespace extras {

int verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::LineLogic: return extratext::VerdictLineLogic;
    case Verdict::NeedsGuessing: return extratext::VerdictGuessing;
    case Verdict::Several: return extratext::VerdictSeveral;
    case Verdict::NoPicture: return extratext::VerdictNoPicture;
    case Verdict::LineTooLong: return extratext::VerdictLineTooLong;
    case Verdict::TotalsDiffer: return extratext::VerdictTotalsDiffer;
    case Verdict::NoClues: return extratext::VerdictNoClues;
    case Verdict::Checking: return extratext::VerdictChecking;
    case Verdict::TooHard: return extratext::VerdictTooHard;
    }
    return extratext::VerdictChecking;
}

Verdict precheck(const grid::Values& values)
{
    authoring::Values typed{};
    std::copy(values.begin(), values.end(), typed.begin());
    const authoring::GridCheck editor = authoring::check(typed);
    if (editor.tooLong)
        return Verdict::LineTooLong;
    if (editor.sumsDiffer)
        return Verdict::TotalsDiffer;
    bool anyUsed = false;
    for (int line = 0; line < grid::Lines; ++line) {
        const bool used = cluelines::lineUsed(values, line);
        anyUsed = anyUsed || used;
        for (int k = 0; k < grid::Places; ++k) {
            const int v = values[grid::Places * line + k];
            if (v < 0 || (v != 0 && !used))
                return Verdict::NoPicture;
        }
    }
    if (!anyUsed)
        return Verdict::NoClues;
    return Verdict::Checking;
}

Verdict verdictOf(const solver::Result& result)
{
    switch (result.outcome) {
    case solver::Outcome::Contradiction: return Verdict::NoPicture;
    case solver::Outcome::Unique: return result.byLineLogic ? Verdict::LineLogic : Verdict::NeedsGuessing;
    case solver::Outcome::Several: return Verdict::Several;
    case solver::Outcome::TimedOut: return Verdict::TooHard;
    }
    return Verdict::TooHard;
}

namespace {
// Clues the precheck let through: used columns, but maybe no used row.
Verdict solveFor(const solver::Clues& clues, int timeLimitMs)
{
    if (clues.width == 0 || clues.height == 0)
        return Verdict::NoPicture; // clues on one side only: totals would differ
    solver::Options options;
    options.timeLimitMs = timeLimitMs;
    return verdictOf(solver::solve(clues, options));
}
} // namespace

Verdict verdictFor(const grid::Values& values, int timeLimitMs)
{
    const Verdict first = precheck(values);
    if (first != Verdict::Checking)
        return first;
    return solveFor(cluelines::boardClues(values), timeLimitMs);
}

// The workers' way back: answers wait here under the mutex, and the link is
// cut when the check goes, so a late worker posts to nothing.
struct VerdictCheck::Link {
    std::mutex mutex;
    VerdictCheck* owner = nullptr;
    std::vector<std::pair<unsigned long long, Verdict>> answers;
};

VerdictCheck::VerdictCheck(QObject* parent, int frameMs, int searchMs)
    : QObject(parent), frameMs_(frameMs), searchMs_(searchMs), link_(std::make_shared<Link>())
{
    link_->owner = this;
}

VerdictCheck::~VerdictCheck()
{
    // A running solve cannot be stopped; it ends within searchMs and its
    // answer is dropped.
    std::lock_guard lock(link_->mutex);
    link_->owner = nullptr;
}

Verdict VerdictCheck::check(const grid::Values& values)
{
    ++generation_;
    waiting_ = false;
    current_ = precheck(values);
    if (current_ != Verdict::Checking)
        return current_;
    solver::Clues clues = cluelines::boardClues(values);
    // A budget of 0 would mean no limit at all to the solver.
    const Verdict quick = frameMs_ > 0 ? solveFor(clues, frameMs_) : Verdict::TooHard;
    if (quick != Verdict::TooHard) {
        current_ = quick;
        return current_;
    }
    current_ = Verdict::Checking;
    waitingClues_ = std::move(clues);
    waitingGeneration_ = generation_;
    waiting_ = true;
    if (!working_)
        startWorker();
    return current_;
}

void VerdictCheck::startWorker()
{
    working_ = true;
    waiting_ = false;
    std::thread([link = link_, clues = std::move(waitingClues_), generation = waitingGeneration_,
                 limit = searchMs_] {
        const Verdict verdict = solveFor(clues, limit);
        std::lock_guard lock(link->mutex);
        if (VerdictCheck* owner = link->owner) {
            link->answers.emplace_back(generation, verdict);
            QMetaObject::invokeMethod(owner, "collectAnswers", Qt::QueuedConnection);
        }
    }).detach();
}

void VerdictCheck::collectAnswers()
{
    std::vector<std::pair<unsigned long long, Verdict>> answers;
    {
        std::lock_guard lock(link_->mutex);
        answers.swap(link_->answers);
    }
    for (const auto& [generation, verdict] : answers)
        workerDone(generation, verdict);
}

void VerdictCheck::workerDone(unsigned long long generation, Verdict verdict)
{
    working_ = false;
    if (waiting_) {
        startWorker();
        return;
    }
    if (generation != generation_)
        return;
    current_ = verdict;
    emit settled(verdict);
}

} // namespace extras
