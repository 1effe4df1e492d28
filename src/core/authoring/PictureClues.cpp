/*
 * Turns a drawn picture into clue values, one line at a time. lineCluesFromPicture finds a line's
 * runs, and putLine copies them into that line's ten values, both for a whole picture and for the
 * two lines through one changed cell.
 */
#include "core/authoring/PictureClues.h"

#include "core/crossword/clue_lines.h"

#include <algorithm>

namespace authoring {

std::array<int, grid::Places> lineCluesFromPicture(const Drawing& picture, int line, bool* overfull)
{
    signed char cells[grid::Size];
    for (int k = 0; k < grid::Size; ++k)
        cells[k] = picture[cluelines::lineCell(line, k)] ? solver::Black : solver::White;
    const solver::Line runs = solver::lineClues(cells, grid::Size, 1);
    if (overfull)
        *overfull = runs.size() > std::size_t(grid::Places);
    std::array<int, grid::Places> places{};
    const int kept = int(std::min<std::size_t>(runs.size(), grid::Places));
    // Both sides are counted from their ends. Runs 3, 1 go to places 8 and 9; of twelve runs,
    // numbers 2 to 11 are kept and the first two dropped.
    for (int i = 0; i < kept; ++i)
        places[grid::Places - kept + i] = runs[runs.size() - kept + i];
    return places;
}

namespace {
void putLine(const Drawing& picture, int line, grid::Values* values, bool* overfull)
{
    const std::array<int, grid::Places> places = lineCluesFromPicture(picture, line, overfull);
    std::copy(places.begin(), places.end(), values->begin() + grid::Places * line);
}
} // namespace

PictureClues cluesFromPicture(const Drawing& picture)
{
    PictureClues result;
    for (int line = 0; line < grid::Lines; ++line) {
        bool overfull = false;
        putLine(picture, line, &result.values, &overfull);
        if (overfull)
            result.overfullLines.push_back(line);
    }
    return result;
}

void redrawLines(const Drawing& picture, int cell, grid::Values* values)
{
    putLine(picture, grid::boardColumn(cell), values, nullptr);
    putLine(picture, grid::Size + grid::boardRow(cell), values, nullptr);
}

} // namespace authoring
