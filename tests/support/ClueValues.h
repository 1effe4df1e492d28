#pragma once
// The 700 clue values of a crossword from each line's clues, and its code.
#include "core/crossword/codec.h"
#include "core/crossword/grid.h"
#include <QList>
#include <QString>

// Clues per line, listed from the farthest place to the nearest: the last
// one lands in place 9.
struct Clues {
    QList<QList<int>> columns;
    QList<QList<int>> rows;
};

inline grid::Values clueValues(const Clues& clues)
{
    grid::Values values{};
    auto put = [&](int firstCell, const QList<int>& line) {
        const int first = grid::Places - int(line.size());
        for (int k = 0; k < line.size(); ++k)
            values[firstCell + first + k] = line[k];
    };
    for (int c = 0; c < clues.columns.size(); ++c)
        put(grid::columnClue(c, 0), clues.columns[c]);
    for (int r = 0; r < clues.rows.size(); ++r)
        put(grid::rowClue(r, 0), clues.rows[r]);
    return values;
}

inline QString codeOf(const grid::Values& values)
{
    return codec::cluesToCode(values);
}

inline QString clueCode(const Clues& clues)
{
    return codeOf(clueValues(clues));
}
