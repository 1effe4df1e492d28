/*
 * Steps the positions of the scrolling credit lines and the logo's frame number, one tick per
 * call; units stay fractional until toPixels() rounds them.
 */
#include "windows/HelpCredits.h"

#include <cmath>

namespace credits {

int toPixels(double units)
{
    return int(std::lround(units * PixelsPerUnit));
}

CreditLabels CreditLabels::initial()
{
    CreditLabels c;
    c.left[0] = 22.65;
    c.top[0] = 0;
    for (int k = 1; k <= 8; ++k) {
        c.left[k] = 22.58;
        c.top[k] = 4.83 * k;
    }
    c.left[9] = 22.65;
    c.top[9] = 42.75;
    c.left[10] = 64.5; // just beyond the right edge
    c.top[10] = 43.47;
    return c;
}

bool CreditLabels::tick(const std::array<QString, TextLines>& lines, int& nextLine)
{
    if (nextLine == ShownLines)
        nextLine = 0;
    bool entered = false;
    // Ten ticks of 6.5 take left[0] from 35 to 100, past 97, while each top falls by 10, so a
    // caption moved down one index keeps its place.
    if (left[0] > 97) {
        left[0] = 35;
        for (int k = 1; k <= 9; ++k)
            top[k] = 10 * k;
        left[10] = 100;
        for (int k = 0; k < 10; ++k)
            caption[k] = caption[k + 1];
        caption[10] = nextLine >= 0 && nextLine < TextLines ? lines[nextLine] : QString();
        ++nextLine;
        entered = true;
    }
    left[0] += 6.5;
    for (int k = 1; k <= 9; ++k)
        top[k] -= 1;
    left[10] -= 6.5;
    return entered;
}

// The frame swings between 200 and 241; a start at 0 jumps to 200.
int logoTick(int& frame, int& runsBack)
{
    if (runsBack == 1)
        --frame;
    else
        ++frame;
    if (frame < 201) {
        frame = 200;
        runsBack = 0;
    }
    if (frame == 241)
        runsBack = 1;
    return frame;
}

} // namespace credits
