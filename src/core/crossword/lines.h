#pragma once
// What the clues of one line ask of the board, and the totals of all lines:
// one routine for the editor's check and for the importers, whether a line
// comes as ten clue places (zeros for empty ones) or as its blocks alone.
#include <QString>
#include <iterator>
#include <ranges>

namespace grid {

// The value of a clue cell's text: the number it begins with, 0 for none.
double cellValue(const QString& text);

// The clues of a line added up, in order.
template <std::ranges::forward_range Clues>
constexpr auto lineTotal(const Clues& clues)
{
    std::ranges::range_value_t<Clues> total{};
    for (const auto& value : clues)
        total += value;
    return total;
}

// Board cells a line's clues take up, the clue next to the board last: their
// total plus one gap after each non-zero clue but the last one. For blocks
// written next to the board without empty places between them this is the
// least room the blocks and the single gaps between them need.
template <std::ranges::forward_range Clues>
constexpr auto lineNeed(const Clues& clues)
{
    // The total first, then the gaps one by one, so that fractions (which the
    // editor lets through) add up the same way every time.
    auto need = lineTotal(clues);
    auto last = std::ranges::begin(clues);
    const auto end = std::ranges::end(clues);
    if (last == end)
        return need;
    for (auto next = std::next(last); next != end; last = next, ++next)
        if (*last != 0)
            need += 1;
    return need;
}

// The column clues and the row clues of a crossword both count its filled
// cells, so a crossword whose totals differ has no picture.
template <class Number>
struct ClueTotals {
    Number columns{};
    Number rows{};

    template <std::ranges::forward_range Clues>
    constexpr void add(bool column, const Clues& clues)
    {
        Number& total = column ? columns : rows;
        for (const auto& value : clues)
            total += value;
    }
    constexpr bool agree() const { return columns == rows; }
};

} // namespace grid
