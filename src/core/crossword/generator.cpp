#include "core/crossword/generator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace generator {

namespace {

using solver::Black;
using solver::Picture;
using solver::White;

// xoshiro256**, seeded through splitmix64: the same numbers everywhere, and
// nothing shared between callers.
class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (std::uint64_t& s : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = z ^ (z >> 31);
        }
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // [0, 1)
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double a, double b) { return a + (b - a) * uniform(); }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

// How busy the picture is: harder grades come from more, smaller shapes and
// a few holes cut into them.
struct Style {
    double radius;    // of a shape, as a share of the shorter side
    double density;   // shapes per (radius * side)^2 of the board
    double holeShare; // shapes that cut instead of adding
};

Style styleFor(int grade, Random& random)
{
    switch (grade) {
    case 1:
        return {random.between(0.35, 0.55), random.between(0.6, 1.0), 0.0};
    case 2:
        return {random.between(0.25, 0.40), random.between(0.8, 1.3), random.between(0.0, 0.15)};
    case 3:
        return {random.between(0.18, 0.32), random.between(1.0, 1.6), random.between(0.1, 0.25)};
    case 4:
        return {random.between(0.14, 0.26), random.between(1.2, 1.8), random.between(0.15, 0.3)};
    default:
        return {random.between(0.10, 0.22), random.between(1.3, 2.0), random.between(0.2, 0.35)};
    }
}

class Painter {
public:
    Painter(int width, int height, bool symmetric) : w_(width), h_(height), symmetric_(symmetric) {}

    // A field of smooth bumps, cut at the level that gives the black share.
    Picture paint(const Style& style, double share, Random& random)
    {
        const int shorter = std::min(w_, h_);
        const double r = std::max(1.6, style.radius * shorter);
        const int shapes = std::max(1, int(std::lround(style.density * double(w_) * h_ / (r * r * 3.0))));
        std::vector<double> field(std::size_t(w_) * h_, 0.0);
        for (int k = 0; k < shapes; ++k) {
            const double cx = random.between(-0.5, w_ - 0.5);
            const double cy = random.between(-0.5, h_ - 0.5);
            const double rx = r * random.between(0.6, 1.5);
            const double ry = r * random.between(0.6, 1.5);
            const double angle = random.between(0.0, 3.14159265358979);
            const double weight = random.uniform() < style.holeShare ? -1.2 : random.between(0.7, 1.3);
            bump(field, cx, cy, rx, ry, angle, weight);
            if (symmetric_)
                bump(field, w_ - 1 - cx, cy, rx, ry, -angle, weight);
        }
        // Sums taken in another order differ in their last bits: the right
        // half is made the mirror of the left exactly.
        if (symmetric_)
            for (int y = 0; y < h_; ++y)
                for (int x = 0; x < w_ / 2; ++x)
                    field[std::size_t(y) * w_ + (w_ - 1 - x)] = field[std::size_t(y) * w_ + x];
        // The level: the cell value at the share asked, counted from the top.
        std::vector<double> sorted = field;
        const std::size_t at = std::min(sorted.size() - 1, std::size_t(double(sorted.size()) * share));
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(at), sorted.end(), std::greater<>());
        const double level = sorted[at];
        Picture p(field.size(), White);
        for (std::size_t i = 0; i < field.size(); ++i)
            p[i] = field[i] > level ? Black : White;
        smooth(p);
        dropSpecks(p);
        fillEmptyLines(p);
        return p;
    }

private:
    void bump(std::vector<double>& field, double cx, double cy, double rx, double ry, double angle, double weight) const
    {
        const double cs = std::cos(angle), sn = std::sin(angle);
        const double reach = std::max(rx, ry);
        const int x0 = std::max(0, int(std::floor(cx - reach))), x1 = std::min(w_ - 1, int(std::ceil(cx + reach)));
        const int y0 = std::max(0, int(std::floor(cy - reach))), y1 = std::min(h_ - 1, int(std::ceil(cy + reach)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double dx = x - cx, dy = y - cy;
                const double u = (dx * cs + dy * sn) / rx, v = (dy * cs - dx * sn) / ry;
                const double d2 = u * u + v * v;
                if (d2 < 1.0)
                    field[std::size_t(y) * w_ + x] += weight * (1.0 - d2) * (1.0 - d2);
            }
    }

    bool black(const Picture& p, int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && p[std::size_t(y) * w_ + x] == Black;
    }

    // Each cell takes the colour of most of its 3 x 3 block: ragged edges go.
    void smooth(Picture& p) const
    {
        Picture out = p;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                int blacks = 0, cells = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (x + dx < 0 || y + dy < 0 || x + dx >= w_ || y + dy >= h_)
                            continue;
                        ++cells;
                        blacks += black(p, x + dx, y + dy);
                    }
                if (2 * blacks > cells)
                    out[std::size_t(y) * w_ + x] = Black;
                else if (2 * blacks < cells)
                    out[std::size_t(y) * w_ + x] = White;
            }
        p = std::move(out);
    }

    // Areas of one or two cells, black or white, take the colour around them,
    // all at once (so that a mirrored picture stays mirrored).
    void dropSpecks(Picture& p) const
    {
        std::vector<int> seen(p.size(), 0), area, specks;
        for (std::size_t start = 0; start < p.size(); ++start) {
            if (seen[start])
                continue;
            const signed char colour = p[start];
            area.assign(1, int(start));
            seen[start] = 1;
            for (std::size_t k = 0; k < area.size(); ++k) {
                const int x = area[k] % w_, y = area[k] / w_;
                const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= w_ || n[1] >= h_)
                        continue;
                    const std::size_t i = std::size_t(n[1]) * w_ + n[0];
                    if (!seen[i] && p[i] == colour) {
                        seen[i] = 1;
                        area.push_back(int(i));
                    }
                }
            }
            if (area.size() < 3)
                specks.insert(specks.end(), area.begin(), area.end());
        }
        for (int i : specks)
            p[std::size_t(i)] = p[std::size_t(i)] == Black ? White : Black;
    }

    // A line without black grows a tapering cap from the nearest line that
    // has some: each step keeps the cells whose two neighbours along the
    // line are black too (or all, when that leaves none).
    void fillEmptyLines(Picture& p) const
    {
        capLines(p, h_, w_, [&](int line, int along) -> signed char& { return p[std::size_t(line) * w_ + along]; });
        capLines(p, w_, h_, [&](int line, int along) -> signed char& { return p[std::size_t(along) * w_ + line]; });
        // Columns are capped from the left, which a mirror does not see: the
        // right half takes the left's caps.
        if (symmetric_)
            for (int y = 0; y < h_; ++y)
                for (int x = 0; x < w_ / 2; ++x)
                    p[std::size_t(y) * w_ + (w_ - 1 - x)] = p[std::size_t(y) * w_ + x];
    }

    template <typename Cell>
    static void capLines(Picture&, int lines, int length, Cell cell)
    {
        auto empty = [&](int line) {
            for (int i = 0; i < length; ++i)
                if (cell(line, i) == Black)
                    return false;
            return true;
        };
        for (int line = 0; line < lines; ++line) {
            if (!empty(line))
                continue;
            // The nearest line with black, toward the middle first.
            int from = -1;
            const int toward = line < lines / 2 ? 1 : -1;
            for (int d = 1; d < lines && from < 0; ++d)
                for (int s : {toward, -toward}) {
                    const int o = line + s * d;
                    if (o >= 0 && o < lines && !empty(o)) {
                        from = o;
                        break;
                    }
                }
            if (from < 0)
                return; // a blank picture; refused later
            const int step = from < line ? 1 : -1;
            for (int l = from + step; l != line + step; l += step) {
                std::vector<signed char> kept(std::size_t(length), White);
                bool any = false;
                for (int i = 0; i < length; ++i) {
                    const bool b = cell(l - step, i) == Black && (i == 0 || cell(l - step, i - 1) == Black)
                        && (i == length - 1 || cell(l - step, i + 1) == Black);
                    kept[std::size_t(i)] = b ? Black : White;
                    any = any || b;
                }
                for (int i = 0; i < length; ++i)
                    if (cell(l, i) != Black)
                        cell(l, i) = any ? kept[std::size_t(i)] : cell(l - step, i);
            }
        }
    }

    const int w_, h_;
    const bool symmetric_;
};

// Whether the game can hold the picture: no line without black, none with
// more than ten blocks, and a black share in range.
bool usable(const solver::Clues& clues, const Picture& p)
{
    for (const auto* lines : {&clues.columns, &clues.rows})
        for (const solver::Line& l : *lines)
            if (l.empty() || int(l.size()) > MaxBlocks)
                return false;
    const double share = blackShare(p);
    return share >= MinBlackShare && share <= MaxBlackShare;
}

// Cells turned in one picture before the next is painted.
constexpr int MaxTurns = 6;

// An Unknown cell picked at random; -1 when there is none.
int pickOpen(const Picture& settled, Random& random)
{
    int count = 0, picked = -1;
    for (std::size_t i = 0; i < settled.size(); ++i)
        // Reservoir sampling: one pass, each open cell alike.
        if (settled[i] == solver::Unknown && random.uniform() * ++count < 1.0)
            picked = int(i);
    return picked;
}

} // namespace

Failure generate(const Request& request, Crossword* crossword)
{
    if (request.width < MinSide || request.height < MinSide || request.width > MaxSide || request.height > MaxSide)
        return Failure::BadSize;
    if (request.grade < grade::Easiest || request.grade > grade::Hardest)
        return Failure::BadGrade;
    Random random(request.seed ^ (std::uint64_t(request.width) << 48) ^ (std::uint64_t(request.height) << 40)
                  ^ (std::uint64_t(request.grade) << 32) ^ (request.symmetric ? 1ull << 56 : 0));
    Painter painter(request.width, request.height, request.symmetric);
    grade::Options options;
    options.lineLogicOnly = request.grade <= 3;
    // Probing is proof enough: a picture it cannot settle is turned, not
    // searched.
    options.skipSearch = true;
    const int cells = request.width * request.height;
    for (int attempt = 1; attempt <= request.attempts; ++attempt) {
        const Style style = styleFor(request.grade, random);
        const double share = random.between(0.44, 0.60);
        Picture p = painter.paint(style, share, random);
        // A picture that is too hard as it stands often comes right when a
        // cell that the reasoning leaves open is turned: the clues then say
        // more just where they said too little.
        for (int turn = 0; turn <= MaxTurns; ++turn) {
            solver::Clues clues = solver::cluesOf(request.width, request.height, p);
            if (!usable(clues, p))
                break;
            grade::Grading g = grade::grade(clues, options);
            if (g.grade == request.grade) {
                crossword->width = request.width;
                crossword->height = request.height;
                crossword->picture = std::move(p);
                crossword->clues = std::move(clues);
                crossword->grading = std::move(g);
                crossword->attempts = attempt;
                return Failure::None;
            }
            if (g.lineOpen == 0 || (!options.lineLogicOnly && g.probeOpen == 0))
                break; // settled, in another grade: turning more cells seldom helps
            const int cell = pickOpen(g.settled, random);
            if (cell < 0 || cell >= cells)
                break;
            const signed char turned = p[std::size_t(cell)] == Black ? White : Black;
            p[std::size_t(cell)] = turned;
            if (request.symmetric)
                p[std::size_t(cell - cell % request.width + request.width - 1 - cell % request.width)] = turned;
        }
    }
    return Failure::NoneFound;
}

double pictureLikeness(int width, int height, const solver::Picture& cells)
{
    if (width < 1 || height < 1 || cells.size() != std::size_t(width) * height)
        return 0.0;
    int agreeing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const signed char own = cells[std::size_t(y) * width + x];
            int same = 0, around = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || x + dx < 0 || y + dy < 0 || x + dx >= width || y + dy >= height)
                        continue;
                    ++around;
                    same += cells[std::size_t(y + dy) * width + x + dx] == own;
                }
            agreeing += 2 * same > around;
        }
    return double(agreeing) / double(width * height);
}

double blackShare(const solver::Picture& cells)
{
    if (cells.empty())
        return 0.0;
    return double(std::count(cells.begin(), cells.end(), Black)) / double(cells.size());
}

} // namespace generator
