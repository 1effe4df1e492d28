#pragma once
// The tip of the day: one of the twelve tips of the current language, drawn
// at random, in a message box.

namespace tipoftheday {

// Draws n from 0 to 12; 0, a missing catalogue or one that ends before tip n
// shows nothing.
void showTip();

// The draw: r times 12 rounded to the nearest whole number, a half to the
// even neighbour.
int tipNumber(double r);

} // namespace tipoftheday
