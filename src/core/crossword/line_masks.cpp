#include "core/crossword/line_masks.h"

namespace solver::masks {

namespace {

// A line of n cells holds at most (n + 1) / 2 blocks.
constexpr int MaxBlocks = (MaxSide + 1) / 2;

// Cells 0..n-1 of a line in reverse order.
Mask reversed(Mask m, int n)
{
    m = ((m >> 1) & 0x5555555555555555ull) | ((m & 0x5555555555555555ull) << 1);
    m = ((m >> 2) & 0x3333333333333333ull) | ((m & 0x3333333333333333ull) << 2);
    m = ((m >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((m & 0x0F0F0F0F0F0F0F0Full) << 4);
    m = __builtin_bswap64(m);
    return n == 0 ? 0 : m >> (64 - n);
}

// Positions reachable from the seeds by moving right over cells in `open`:
// the carry of an addition runs along each stretch of open cells.
Mask spread(Mask seeds, Mask open)
{
    return ((((seeds & open) + open) ^ open) | seeds);
}

// F[j], bit i: cells 0..i-1 can hold blocks 0..j-1 and nothing else.
// Stops with false as soon as some block has nowhere to go (the later F[j]
// are then left unset): no arrangement fits.
bool prefixes(const int* b, int k, Mask notBlack, Mask notWhite, Mask* F)
{
    F[0] = spread(1, notBlack);
    for (int j = 1; j <= k; ++j) {
        const int len = b[j - 1];
        Mask fits = notWhite; // bit s: cells s..s+len-1 may all be black
        for (int t = 1; t < len; ++t)
            fits &= notWhite >> t;
        const Mask before = j == 1 ? F[0] : (F[j - 1] & notBlack) << 1;
        F[j] = spread((before & fits) << len, notBlack);
        if (!F[j])
            return false;
    }
    return true;
}

} // namespace

bool lineFits(const int* b, int k, int n, Mask black, Mask white)
{
    const Mask all = low(n);
    Mask F[MaxBlocks + 1];
    return prefixes(b, k, ~black & all, ~white & all, F) && ((F[k] >> n) & 1);
}

bool lineMasks(const int* b, int k, int n, Mask black, Mask white, Mask* newBlack, Mask* newWhite)
{
    const Mask all = low(n);
    const Mask notBlack = ~black & all;
    const Mask notWhite = ~white & all;
    Mask F[MaxBlocks + 1];
    if (!prefixes(b, k, notBlack, notWhite, F) || !((F[k] >> n) & 1))
        return false;
    int mirrored[MaxBlocks] = {};
    for (int j = 0; j < k; ++j)
        mirrored[j] = b[k - 1 - j];
    Mask R[MaxBlocks + 1];
    prefixes(mirrored, k, reversed(notBlack, n), reversed(notWhite, n), R);
    Mask G[MaxBlocks + 1];
    for (int j = 0; j <= k; ++j)
        G[j] = reversed(R[k - j], n + 1); // position p of the mirror is n - p here

    Mask mayWhite = 0;
    for (int j = 0; j <= k; ++j)
        mayWhite |= F[j] & (G[j] >> 1);
    mayWhite &= notBlack;
    Mask mayBlack = 0;
    for (int j = 0; j < k; ++j) {
        const int len = b[j];
        Mask fits = notWhite;
        for (int t = 1; t < len; ++t)
            fits &= notWhite >> t;
        const Mask before = j == 0 ? F[0] : (F[j] & notBlack) << 1;
        const Mask after = j == k - 1 ? G[k] : (G[j + 1] >> 1) & notBlack;
        const Mask starts = before & fits & (after >> len);
        for (int t = 0; t < len; ++t)
            mayBlack |= starts << t;
    }
    mayBlack &= all;
    *newBlack = ~mayWhite & all;
    *newWhite = ~mayBlack & all;
    return true;
}

} // namespace solver::masks
