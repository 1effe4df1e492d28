#include "core/authoring/EditorCursor.h"

namespace authoring {

namespace {
constexpr int Side = grid::Size + grid::Places; // squares per side
} // namespace

grid::SquarePos squareOf(CursorPlace place)
{
    return place.area == CursorPlace::Area::Board ? grid::boardSquare(place.index) : grid::clueSquare(place.index);
}

std::optional<CursorPlace> placeAt(grid::SquarePos s, bool board)
{
    if (s.j < 0 || s.i < 0 || s.j >= Side || s.i >= Side)
        return std::nullopt;
    const bool clueColumns = s.j >= grid::Places, clueRows = s.i >= grid::Places;
    if (clueColumns && clueRows) {
        if (!board)
            return std::nullopt;
        return CursorPlace{CursorPlace::Area::Board, grid::boardIndex(s.j - grid::Places, s.i - grid::Places)};
    }
    if (clueColumns)
        return CursorPlace{CursorPlace::Area::Clue, grid::columnClue(s.j - grid::Places, s.i)};
    if (clueRows)
        return CursorPlace{CursorPlace::Area::Clue, grid::rowClue(s.i - grid::Places, s.j)};
    return std::nullopt; // the free corner
}

CursorPlace cursorStep(CursorPlace from, CursorMove move, bool board)
{
    const grid::SquarePos s = squareOf(from);
    const bool across = move == CursorMove::Left || move == CursorMove::Right;
    const int step = move == CursorMove::Right || move == CursorMove::Down ? 1 : -1;
    // The squares in one line of reading: across the rows, or down the columns.
    for (int k = (across ? s.i * Side + s.j : s.j * Side + s.i) + step; k >= 0 && k < Side * Side; k += step) {
        const grid::SquarePos next = across ? grid::SquarePos{k % Side, k / Side} : grid::SquarePos{k / Side, k % Side};
        if (const std::optional<CursorPlace> place = placeAt(next, board))
            return *place;
    }
    return from;
}

} // namespace authoring
