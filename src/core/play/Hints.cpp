/*
 * Compares the player's board with what line logic proves from the clues, and picks one cell to
 * hint. The candidate list keeps wrong cells ahead of cells still to fill, and the choice relies
 * on that order.
 */
#include "core/play/Hints.h"

#include "core/crossword/clue_lines.h"

namespace play {

std::vector<Hint> hintCandidates(const Cells& board, const grid::Values& values)
{
    const solver::Clues clues = cluelines::boardClues(values);
    solver::Picture proven;
    if (clues.width == 0 || !solver::lineLogic(clues, &proven))
        return {};
    std::vector<Hint> wrong, toFill;
    for (int r = 0; r < clues.height; ++r) {
        for (int c = 0; c < clues.width; ++c) {
            // The proven picture is packed by the crossword's own width, while the board has its
            // own indexing, so the two need separate indices.
            const int cell = grid::boardIndex(c, r);
            const signed char known = proven[std::size_t(r) * clues.width + c];
            const CellState has = board[cell];
            if (known == solver::White && has == CellState::Filled)
                wrong.push_back({cell, CellState::Marked});
            else if (known == solver::Black && has == CellState::Marked)
                wrong.push_back({cell, CellState::Filled});
            else if (known == solver::Black && has == CellState::Empty)
                toFill.push_back({cell, CellState::Filled});
        }
    }
    wrong.insert(wrong.end(), toFill.begin(), toFill.end());
    return wrong;
}

Hint chooseHint(const Cells& board, const grid::Values& values, std::uint32_t seed)
{
    const std::vector<Hint> all = hintCandidates(board, values);
    if (all.empty())
        return {};
    // The wrong cells lead the list; pick among them alone while there are any.
    std::size_t wrong = 0;
    // Wrong candidates are Filled or Marked on the board, so the first Empty one ends their group.
    while (wrong < all.size() && board[all[wrong].cell] != CellState::Empty)
        ++wrong;
    const std::size_t pool = wrong > 0 ? wrong : all.size();
    // With 2 wrong cells among 9 candidates, seed 7 gives 7 % 2 = 1, the second wrong cell.
    return all[seed % pool];
}

} // namespace play
