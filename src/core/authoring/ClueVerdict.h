#pragma once
// What the editor's clues allow, for the verdict line. The editor's own
// check comes first (a line too long, totals that differ: not checked yet);
// then the solver. A solve is kept within a frame on the window's thread;
// one that needs longer goes on in a worker thread and its answer comes back
// as a queued signal, the window showing "still checking" meanwhile.
#include "core/crossword/grid.h"
#include "core/crossword/solver.h"

#include <QObject>
#include <memory>

namespace authoring {

enum class ClueVerdict {
    LineLogic,      // one picture, found by line logic
    NeedsGuessing,  // one picture, but line logic alone does not reach it
    Several,        // more than one picture
    NoPicture,
    LineTooLong,    // not checked yet
    TotalsDiffer,   // not checked yet
    NoClues,        // not checked yet: no line is used
    Checking,       // the answer is on its way
    TooHard,        // the search ran out of time
};

// The extras text that shows a verdict.
int verdictText(ClueVerdict verdict);

// The checks before any solving, the editor's own check first (a line whose
// clues need more than 35 cells, then column and row totals that differ),
// then no used line. A negative clue, or clues in a line the game would
// block (its place 9 empty), allow no picture. Checking when only the
// solver can tell.
ClueVerdict precheck(const grid::Values& values);

// One finished solver run; a run that timed out is TooHard. (The importers'
// judgement refuses a board with a blocked line inside it, which the game
// plays as a white line, so the editor's verdict asks the solver itself.)
ClueVerdict verdictOf(const solver::Result& result);

// The whole verdict, solving for at most timeLimitMs (0: no limit). For
// tools, benchmarks and tests; a window uses ClueVerdictCheck.
ClueVerdict verdictFor(const grid::Values& values, int timeLimitMs);

class ClueVerdictCheck : public QObject {
    Q_OBJECT
public:
    // frameMs: the most a check() may solve on the caller's thread;
    // searchMs: the most a worker solves before it gives up (TooHard).
    explicit ClueVerdictCheck(QObject* parent = nullptr, int frameMs = 15, int searchMs = 10000);
    ~ClueVerdictCheck() override;

    // New clues. The answer, when the precheck or a solve within the frame
    // settles it; otherwise Checking, and settled() follows on this object's
    // thread. Clues given later replace these: an answer for old clues is
    // never announced. One worker runs at a time; while it runs, only the
    // newest waiting clues are kept.
    ClueVerdict check(const grid::Values& values);
    // The answer for the last clues given (Checking while it is on its way).
    ClueVerdict current() const { return current_; }
    bool checking() const { return current_ == ClueVerdict::Checking; }

signals:
    void settled(authoring::ClueVerdict verdict);

private slots:
    // Queued by a worker once its answer lies in the link.
    void collectAnswers();

private:
    struct Link;
    void startWorker();
    void workerDone(unsigned long long generation, ClueVerdict verdict);

    int frameMs_;
    int searchMs_;
    ClueVerdict current_ = ClueVerdict::NoClues;
    unsigned long long generation_ = 0;
    bool working_ = false;
    bool waiting_ = false;          // clues wait for the worker
    unsigned long long waitingGeneration_ = 0;
    solver::Clues waitingClues_;
    std::shared_ptr<Link> link_;    // shared with the workers, which may outlive this
};

} // namespace authoring
