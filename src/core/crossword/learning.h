#pragma once
// A search that learns from its dead ends. Probing at every node settles a
// lot, yet on some random pictures the search still sinks into large
// subtrees without a picture, proving the same dead end again and again.
// Here every contradiction is traced back through the lines that led to it
// and kept as a clause over cells, so no dead end is entered twice.
#include "core/crossword/solver_types.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace solver::learning {

struct Limits {
    bool hasDeadline = false;
    std::chrono::steady_clock::time_point deadline{};
    // Set by another thread to stop the search as if its time were up.
    const std::atomic<bool>* stop = nullptr;
};

enum class Status {
    Finished, // `found` holds two pictures, or every picture there is
    Paused,   // the budget of contradictions is spent; run again to go on
    TimedOut,
};

class Learner;

// Looks for pictures that fit the clues, agree with the known cells of
// `start` and differ from every picture in `found`, adding them to `found`
// until it holds two or there are none left. What it learnt is kept from one
// run to the next; pictures added to `found` by others in between are ruled
// out too. The clues must be well formed.
class Search {
public:
    // A seed other than 0 gives the search other first choices: searches
    // that differ only in their seeds take very different times on the
    // same clues.
    Search(const Clues& clues, const Picture& start, const Limits& limits, std::uint64_t seed = 0);
    ~Search();
    // conflicts: contradictions to learn from before pausing; 0: no limit.
    Status run(std::vector<Picture>& found, long long conflicts = 0);

private:
    std::unique_ptr<Learner> learner_;
};

} // namespace solver::learning
