/*
 * Turns clue texts into numbers and judges the whole clue grid from them. The ten values of a line
 * give the board cells it needs, that need gives the line's look, and the looks together with the
 * two clue totals decide whether the grid may be saved. No state is kept between calls.
 */
#include "windows/ClueCheck.h"

#include "core/platform/Numbers.h"

namespace cluecheck {

QColor backOf(LineLook look)
{
    switch (look) {
    case LineLook::Full:
        return FullBack;
    case LineLook::TooLong:
        return TooLongBack;
    case LineLook::Normal:
        break;
    }
    return NormalBack;
}

double cellValue(const QString& text)
{
    // Most cells are empty or hold one or two digits: skip the general parse.
    const qsizetype n = text.size();
    if (n == 0)
        return 0;
    const char16_t c0 = text.at(0).unicode();
    if (c0 >= '0' && c0 <= '9') {
        if (n == 1)
            return c0 - '0';
        // The one-character return above makes index 1 valid here; "12" gives 1 * 10 + 2.
        const char16_t c1 = text.at(1).unicode();
        if (n == 2 && c1 >= '0' && c1 <= '9')
            return (c0 - '0') * 10 + (c1 - '0');
    }
    return platform::leadingNumber(text);
}

double lineNeed(const double* places)
{
    double need = 0;
    for (int k = 0; k < grid::Places; ++k)
        need += places[k];
    // Values 3 and 2 in places 8 and 9 need 3 + 2 + 1 = 6 cells.
    for (int k = 0; k < grid::Places - 1; ++k)
        if (places[k] != 0)
            need += 1;
    return need;
}

LineLook lookOf(double need)
{
    if (need > 35)
        return LineLook::TooLong;
    if (need == 34 || need == 35)
        return LineLook::Full;
    return LineLook::Normal;
}

GridCheck check(const Values& values)
{
    GridCheck result;
    for (int n = 0; n < grid::Lines; ++n) {
        const LineLook look = lookOf(lineNeed(values.data() + grid::Places * n));
        result.lines[n] = look;
        if (look == LineLook::TooLong)
            result.tooLong = true;
    }
    for (int i = 0; i < grid::RowClueBase; ++i)
        result.columnSum += values[i];
    for (int i = grid::RowClueBase; i < grid::ClueCells; ++i)
        result.rowSum += values[i];
    result.sumsDiffer = result.columnSum != result.rowSum;
    return result;
}

} // namespace cluecheck
