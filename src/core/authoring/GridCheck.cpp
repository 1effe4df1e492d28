/*
 * Measures the cells each line needs and adds up the column and row clues, with one template for
 * typed numbers and stored values. A line that is too long or unequal sums make the result refuse
 * saving.
 */
#include "core/authoring/GridCheck.h"

#include "core/crossword/lines.h"

#include <span>

namespace authoring {

LineLook lookOf(double need)
{
    if (need > grid::Size)
        return LineLook::TooLong;
    // The comparison is exact: a need of 34.5 is Normal.
    if (need == grid::Size - 1 || need == grid::Size)
        return LineLook::Full;
    return LineLook::Normal;
}

namespace {
template <class Number>
GridCheck checkOf(const std::array<Number, grid::ClueCells>& values)
{
    GridCheck result;
    grid::ClueTotals<double> totals;
    for (int n = 0; n < grid::Lines; ++n) {
        const std::span<const Number, grid::Places> line(values.data() + grid::Places * n, grid::Places);
        const LineLook look = lookOf(grid::lineNeed(line));
        result.lines[n] = look;
        if (look == LineLook::TooLong)
            result.tooLong = true;
        totals.add(grid::isColumnClue(grid::Places * n), line);
    }
    result.columnSum = totals.columns;
    result.rowSum = totals.rows;
    result.sumsDiffer = !totals.agree();
    return result;
}
} // namespace

GridCheck check(const TypedNumbers& numbers)
{
    return checkOf(numbers);
}

GridCheck check(const grid::Values& values)
{
    return checkOf(values);
}

} // namespace authoring
