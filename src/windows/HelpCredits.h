#pragma once
// The help window's show: the logo frames and the scrolling credits, in the
// window's own unit (one unit is 20/3 pixels).
#include <QString>
#include <array>

namespace credits {

constexpr double PixelsPerUnit = 20.0 / 3.0;
constexpr int Labels = 11;     // c(0) to c(10)
constexpr int ShownLines = 26; // credtext indices 0 to 25 take part in the show
constexpr int TextLines = 51;

// Pixels of a coordinate in units, to the nearest pixel.
int toPixels(double units);

// The eleven credit labels: c(0) moves along the top, c(1) to c(9) climb,
// c(10) slides in along the bottom. Only `left` of c(0) and c(10) and `top`
// of c(1) to c(9) ever change.
struct CreditLabels {
    std::array<double, Labels> left{};
    std::array<double, Labels> top{};
    std::array<QString, Labels> caption{};

    // The placing of a fresh opening.
    static CreditLabels initial();

    // One tick of the credits timer. True when a new line entered c(10).
    bool tick(const std::array<QString, TextLines>& credtext, int& credline);
};

// One tick of the logo timer: the frame to show (200 to 241), running up to
// 241 and back down to 200.
int logoTick(int& picthelp000, int& flag);

} // namespace credits
