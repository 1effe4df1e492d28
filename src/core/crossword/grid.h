#pragma once
// Geometry shared by the game window and the editor: 1225 board cells and
// 700 clue cells on one grid of 45 by 45 squares of 12 pixels.
#include <array>

namespace grid {

constexpr int Size = 35;        // board columns and rows
constexpr int Places = 10;      // clue places per line, place 9 next to the board
constexpr int BoardCells = Size * Size;
constexpr int ClueCells = 2 * Size * Places;
constexpr int RowClueBase = Size * Places; // 350
constexpr int Lines = 2 * Size;            // 0..34 columns, 35..69 rows
constexpr int Square = 12;
constexpr int CellSize = 13;

constexpr int boardIndex(int column, int row) { return Size * row + column; }
constexpr int boardColumn(int index) { return index % Size; }
constexpr int boardRow(int index) { return index / Size; }

constexpr int columnClue(int column, int place) { return Places * column + place; }
constexpr int rowClue(int row, int place) { return RowClueBase + Places * row + place; }
// Line 0..69 of a clue cell (columns first) and its place 0..9.
constexpr int clueLine(int index) { return index / Places; }
constexpr int cluePlace(int index) { return index % Places; }
constexpr bool isColumnClue(int index) { return index < RowClueBase; }

// The square (j, i) of a board cell or clue cell; add the window's origin
// and multiply by Square to get pixels.
struct SquarePos { int j; int i; };
constexpr SquarePos boardSquare(int index) { return {10 + boardColumn(index), 10 + boardRow(index)}; }
constexpr SquarePos clueSquare(int index)
{
    return isColumnClue(index) ? SquarePos{10 + index / Places, index % Places}
                               : SquarePos{(index - RowClueBase) % Places, 10 + (index - RowClueBase) / Places};
}

// Width in pixels of grid line k (0..45), vertical or horizontal.
constexpr int lineWidth(int k, bool vertical)
{
    if (k >= 10 && k % 5 == 0)
        return 3;
    if (k == 0)
        return vertical ? 2 : 3;
    return 1;
}

using Values = std::array<int, ClueCells>;

// A line is used when its place-9 clue is not empty.
inline bool columnUsed(const Values& v, int column) { return v[columnClue(column, 9)] != 0; }
inline bool rowUsed(const Values& v, int row) { return v[rowClue(row, 9)] != 0; }

// X: the first unused column (35 if none); Y likewise over the rows.
inline int playableWidth(const Values& v)
{
    for (int c = 0; c < Size; ++c)
        if (!columnUsed(v, c))
            return c;
    return Size;
}
inline int playableHeight(const Values& v)
{
    for (int r = 0; r < Size; ++r)
        if (!rowUsed(v, r))
            return r;
    return Size;
}

} // namespace grid
