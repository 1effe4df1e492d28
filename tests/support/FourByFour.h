#pragma once
// Every 4 by 4 picture, grouped by its clues: how many pictures share each
// set of clues, and the first of them. The solvers' answers are checked
// against this count.
#include "core/crossword/solver.h"

#include <map>
#include <utility>
#include <vector>

namespace fourbyfour {

struct Group {
    int count = 0;
    solver::Picture first;
};

using Groups = std::map<std::pair<std::vector<solver::Line>, std::vector<solver::Line>>, Group>;

inline Groups allGroups()
{
    Groups groups;
    for (int bits = 0; bits < (1 << 16); ++bits) {
        solver::Picture p(16);
        for (int i = 0; i < 16; ++i)
            p[i] = (bits >> i) & 1 ? solver::Black : solver::White;
        const solver::Clues clues = solver::cluesOf(4, 4, p);
        Group& g = groups[{clues.columns, clues.rows}];
        if (g.count++ == 0)
            g.first = p;
    }
    return groups;
}

} // namespace fourbyfour
