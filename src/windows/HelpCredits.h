#pragma once
// The help window's show: the logo frames and the scrolling credits, in the
// window's own unit (one unit is 20/3 pixels).
#include <QString>
#include <array>

namespace credits {

constexpr double PixelsPerUnit = 20.0 / 3.0;
constexpr int Labels = 11;     // labels 0 to 10
constexpr int ShownLines = 26; // credit lines 0 to 25 take part in the show
constexpr int TextLines = 51;

// Pixels of a coordinate in units, to the nearest pixel.
int toPixels(double units);

// The eleven credit labels: label 0 moves along the top, 1 to 9 climb, 10
// slides in along the bottom. Only `left` of labels 0 and 10 and `top` of
// labels 1 to 9 ever change.
struct CreditLabels {
    std::array<double, Labels> left{};
    std::array<double, Labels> top{};
    std::array<QString, Labels> caption{};

    // The placing of a fresh opening.
    static CreditLabels initial();

    // One tick of the credits timer: a new line enters label 10 from
    // `lines` at `nextLine` when label 0 has passed the right. True then.
    bool tick(const std::array<QString, TextLines>& lines, int& nextLine);
};

// One tick of the logo timer: the frame to show (200 to 241), running up to
// 241 and back down to 200; runsBack is 1 on the way down.
int logoTick(int& frame, int& runsBack);

} // namespace credits
