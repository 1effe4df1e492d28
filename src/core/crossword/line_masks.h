#pragma once
// One line of a crossword as bit masks: the exact line logic every search
// here is built on.
#include "core/crossword/solver.h"

#include <cstdint>
#include <vector>

namespace solver::masks {

using Mask = std::uint64_t;

inline Mask low(int n) { return n >= 64 ? ~Mask(0) : (Mask(1) << n) - 1; }

// Without a popcount instruction in the target, std::popcount is a library
// call; this is inlined.
inline int bitCount(Mask m)
{
    m = m - ((m >> 1) & 0x5555555555555555ull);
    m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((m * 0x0101010101010101ull) >> 56);
}

// Exact line logic over bit masks. F[j] (bit i: cells 0..i-1 hold blocks
// 0..j-1) from the left, G[j] (bit i: cells i..n-1 hold blocks j..k-1) from
// the right, the same sweep on the mirrored line. A cell may be white where
// some F[j] and G[j] meet across it, and black where a fitting placement of
// a block covers it. About k * longest block word operations.
// False when no arrangement fits.
bool lineMasks(const int* b, int k, int n, Mask black, Mask white, Mask* newBlack, Mask* newWhite);

// Searches meet the same line states over and over; a table of recent
// answers saves most of the line solving.
class LineCache {
public:
    LineCache() : slots_(std::size_t(1) << Bits) {}

    bool solve(int line, const Line& blocks, int n, Mask black, Mask white, Mask* nb, Mask* nw)
    {
        const std::uint64_t h = (black * 0x9E3779B97F4A7C15ull) ^ (white * 0xC2B2AE3D27D4EB4Full)
            ^ (std::uint64_t(line + 1) * 0x165667B19E3779F9ull);
        Slot& slot = slots_[std::size_t(h >> (64 - Bits))];
        if (slot.line == line && slot.black == black && slot.white == white) {
            *nb = slot.newBlack;
            *nw = slot.newWhite;
            return slot.fits;
        }
        const bool fits = lineMasks(blocks.data(), int(blocks.size()), n, black, white, nb, nw);
        slot = {black, white, fits ? *nb : 0, fits ? *nw : 0, line, fits};
        return fits;
    }

private:
    struct Slot {
        Mask black = 0, white = 0, newBlack = 0, newWhite = 0;
        int line = -1;
        bool fits = false;
    };
    static constexpr int Bits = 16;
    std::vector<Slot> slots_;
};

} // namespace solver::masks
