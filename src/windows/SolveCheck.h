#pragma once
// The game's solve check and clock: a board is solved when every column and
// every row holds as many filled cells as its clues add up to (counts only,
// not runs).
#include "core/crossword/grid.h"

#include <QString>

class QTimer;

namespace solvecheck {

double leadingValue(const QString& text);

// A cell's text as the check counts it: "" is 0, "1" is 1, "0" is 0.
inline double textValue(const QString& text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return 0;
    const char16_t a = text.at(0).unicode();
    if (n == 1 && a >= '0' && a <= '9')
        return a - '0';
    if (n == 2) {
        const char16_t b = text.at(1).unicode();
        if (a >= '0' && a <= '9' && b >= '0' && b <= '9')
            return (a - '0') * 10 + (b - '0');
    }
    return leadingValue(text);
}

// clue(i) is the text of clue cell i (0..699), board(i) of board cell i
// (0..1224). Stops at the first line that disagrees; nothing is kept between
// calls.
template <class ClueText, class BoardText>
bool solved(const ClueText& clue, const BoardText& board)
{
    using namespace grid;
    for (int c = 0; c < Size; ++c) {
        double sum = 0;
        for (int k = 0; k < Places; ++k)
            sum += textValue(clue(columnClue(c, k)));
        double filled = 0;
        for (int j = 0; j < Size; ++j)
            filled += textValue(board(boardIndex(c, j)));
        if (sum != filled)
            return false;
    }
    for (int r = 0; r < Size; ++r) {
        double sum = 0;
        for (int k = 0; k < Places; ++k)
            sum += textValue(clue(rowClue(r, k)));
        double filled = 0;
        for (int j = 0; j < Size; ++j)
            filled += textValue(board(boardIndex(j, r)));
        if (sum != filled)
            return false;
    }
    return true;
}

// A crossword was laid out: the check starts, the clock starts again from 0.
void startGame(QTimer* vinopr, QTimer* gametime, int& timeingame);
// One tick of the clock.
inline void clockTick(int& timeingame) { ++timeingame; }
// The game is won, in this order: both timers stop, "you vin", the result
// goes to the record table, the record window opens over the game.
void success(QTimer* vinopr, QTimer* gametime, int timeingame, int X, int Y);

} // namespace solvecheck
