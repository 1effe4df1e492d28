#pragma once
// Small boards and pictures drawn as text rows from the top-left corner:
// '#' filled, 'x' marked empty, '-' blocked, anything else empty. Squares
// beyond the rows given are empty.
#include "core/play/Board.h"
#include "core/authoring/PictureClues.h"

#include <initializer_list>
#include <string>

namespace fixtures {

inline play::Cells board(std::initializer_list<const char*> rows)
{
    play::Cells b{};
    b.fill(play::CellState::Empty);
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c] != '\0' && c < grid::Size; ++c) {
            const char ch = row[c];
            b[grid::boardIndex(c, r)] = ch == '#' ? play::CellState::Filled
                                      : ch == 'x' ? play::CellState::Marked
                                      : ch == '-' ? play::CellState::Blocked
                                                  : play::CellState::Empty;
        }
        ++r;
    }
    return b;
}

inline authoring::Drawing drawing(std::initializer_list<const char*> rows)
{
    authoring::Drawing d{};
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c] != '\0' && c < grid::Size; ++c)
            d[grid::boardIndex(c, r)] = row[c] == '#';
        ++r;
    }
    return d;
}

// Clue values with one line's clues written from place 0 (`places` as given).
inline void setLine(grid::Values& v, int line, std::initializer_list<int> places)
{
    int k = 0;
    for (int p : places)
        v[grid::Places * line + k++] = p;
}

// The clues of a drawn picture, written by hand the editor's way: each line's
// clues end at place 9.
inline void setClues(grid::Values& v, int line, std::initializer_list<int> clues)
{
    int k = grid::Places - int(clues.size());
    for (int c : clues)
        v[grid::Places * line + k++] = c;
}

inline int column(int c) { return c; }
inline int row(int r) { return grid::Size + r; }

} // namespace fixtures
