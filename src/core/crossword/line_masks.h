#pragma once
// One line of a crossword as bit masks: the exact line logic every search
// here is built on.
#include "core/crossword/solver_types.h"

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

// Whether any arrangement fits: the first half of lineMasks.
bool lineFits(const int* b, int k, int n, Mask black, Mask white);

// Searches meet the same line states over and over; a table of recent
// answers saves most of the line solving. Most lookups miss the processor's
// caches, so a line of up to PackedSide cells (nearly every board) takes a
// slot of two words: its state and line number in one, the answer in the
// other.
class LineCache {
public:
    static constexpr int PackedSide = 28;

    LineCache() : packed_(std::size_t(1) << Bits) {}

    // A sweep asks for the slots of all its lines first, so that their loads
    // overlap.
    void prefetch(int line, int n, Mask black, Mask white) const
    {
        if (n <= PackedSide)
            __builtin_prefetch(&packed_[slotOf(packedKey(line, black, white))]);
    }

    bool solve(int line, const Line& blocks, int n, Mask black, Mask white, Mask* nb, Mask* nw)
    {
        if (n > PackedSide)
            return solveWide(line, blocks, n, black, white, nb, nw);
        const std::uint64_t key = packedKey(line, black, white);
        Packed& slot = packed_[slotOf(key)];
        if (slot.key == key) {
            if (slot.answer == NoFit)
                return false;
            *nb = slot.answer & low(PackedSide);
            *nw = slot.answer >> PackedSide;
            return true;
        }
        const bool fits = lineMasks(blocks.data(), int(blocks.size()), n, black, white, nb, nw);
        slot = {key, fits ? *nb | (*nw << PackedSide) : NoFit};
        return fits;
    }

private:
    // Line numbers below 255; 0 is an empty slot.
    static std::uint64_t packedKey(int line, Mask black, Mask white)
    {
        return black | (white << PackedSide) | (std::uint64_t(line + 1) << (2 * PackedSide));
    }

    static std::size_t slotOf(std::uint64_t key)
    {
        const std::uint64_t h = key * 0x9E3779B97F4A7C15ull;
        return std::size_t((h ^ (h >> 29)) >> (64 - Bits));
    }

    bool solveWide(int line, const Line& blocks, int n, Mask black, Mask white, Mask* nb, Mask* nw)
    {
        if (wide_.empty())
            wide_.resize(std::size_t(1) << Bits);
        const std::uint64_t h = (black * 0x9E3779B97F4A7C15ull) ^ (white * 0xC2B2AE3D27D4EB4Full)
            ^ (std::uint64_t(line + 1) * 0x165667B19E3779F9ull);
        Wide& slot = wide_[std::size_t(h >> (64 - Bits))];
        if (slot.line == line && slot.black == black && slot.white == white) {
            *nb = slot.newBlack;
            *nw = slot.newWhite;
            return slot.fits;
        }
        const bool fits = lineMasks(blocks.data(), int(blocks.size()), n, black, white, nb, nw);
        slot = {black, white, fits ? *nb : 0, fits ? *nw : 0, line, fits};
        return fits;
    }

    // A fitting answer never has a cell both black and white.
    static constexpr std::uint64_t NoFit = ~std::uint64_t(0);
    struct Packed {
        std::uint64_t key = 0;
        std::uint64_t answer = 0;
    };
    struct Wide {
        Mask black = 0, white = 0, newBlack = 0, newWhite = 0;
        int line = -1;
        bool fits = false;
    };
    static constexpr int Bits = 16;
    std::vector<Packed> packed_;
    std::vector<Wide> wide_; // made on the first line longer than PackedSide
};

} // namespace solver::masks
