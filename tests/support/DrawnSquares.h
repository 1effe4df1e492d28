#pragma once
// Pictures drawn in the editor as sets of board squares, and their clue
// values counted here run by run, apart from the program's own counting.
#include "core/crossword/grid.h"

#include <QString>
#include <set>
#include <utility>
#include <vector>

using Square = std::pair<int, int>; // board column, row
using Squares = std::set<Square>;

inline grid::Values cluesOf(const Squares& filled)
{
    grid::Values values{};
    auto put = [&](int firstCell, auto isFilled) {
        std::vector<int> runs;
        int run = 0;
        for (int k = 0; k <= grid::Size; ++k) {
            if (k < grid::Size && isFilled(k)) {
                ++run;
            } else if (run) {
                runs.push_back(run);
                run = 0;
            }
        }
        for (std::size_t k = 0; k < runs.size(); ++k)
            values[firstCell + grid::Places - int(runs.size()) + int(k)] = runs[k];
    };
    for (int c = 0; c < grid::Size; ++c)
        put(grid::columnClue(c, 0), [&](int r) { return filled.count({c, r}) > 0; });
    for (int r = 0; r < grid::Size; ++r)
        put(grid::rowClue(r, 0), [&](int c) { return filled.count({c, r}) > 0; });
    return values;
}

inline QString clueText(int value)
{
    return value ? QString::number(value) : QString();
}

inline Squares rowSquares(int from, int to, int row)
{
    Squares s;
    for (int c = from; c <= to; ++c)
        s.insert({c, row});
    return s;
}
