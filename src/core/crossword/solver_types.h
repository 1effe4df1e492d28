#pragma once
// Clues and pictures as every solver here sees them: the search, the
// learning search and the line masks share these and nothing else.
#include <vector>

namespace solver {

// Block lengths of one line, from the top (column) or the left (row).
// An empty line has no blocks.
using Line = std::vector<int>;

struct Clues {
    int width = 0;
    int height = 0;
    std::vector<Line> columns; // width lines
    std::vector<Line> rows;    // height lines
};

// Lines are held as bit masks (a line's n + 1 positions in one word), so a
// side may be at most this long.
constexpr int MaxSide = 63;

enum Cell : signed char { Unknown = -1, White = 0, Black = 1 };

// Cells row by row, width * height.
using Picture = std::vector<signed char>;

} // namespace solver
