/*
 * Reads plain and raw PBM and PGM pictures into a puzzle whose goal is the picture and whose clues
 * are taken from it. parsePortableMap walks the bytes once through a MapReader, whose methods
 * share one position. The calls must therefore follow the file: header numbers, then rawStart if
 * the file is raw, then the pixels. The puzzle is written only after the last pixel has been read.
 */
#include "core/crossword/picture_reader.h"

#include "core/crossword/puzzle_text.h"

namespace importers {

using namespace text;

namespace {

// No picture of a crossword comes near this side; a larger one is refused
// before its pixels are read.
constexpr int MaxPictureSide = 1000;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The header's fields and the pixels after them, read one at a time.
class MapReader {
public:
    explicit MapReader(const QByteArray& bytes) : bytes_(bytes) {}
    // The next number of the header (blanks and '#' comments between);
    // false when there is none.
    bool number(int* value)
    {
        skipBlanks();
        qint64 v = 0;
        int digits = 0;
        // At most nine digits are taken, so the value fits an int. A tenth makes the result false
        // instead of splitting the number in two.
        while (at_ < bytes_.size() && bytes_[at_] >= '0' && bytes_[at_] <= '9' && digits < 9) {
            v = v * 10 + (bytes_[at_++] - '0');
            ++digits;
        }
        *value = int(v);
        return digits > 0 && (at_ >= bytes_.size() || !(bytes_[at_] >= '0' && bytes_[at_] <= '9'));
    }
    // A plain PBM pixel: '0' or '1', blanks between allowed but not needed.
    bool bit(bool* black)
    {
        skipBlanks();
        if (at_ >= bytes_.size() || (bytes_[at_] != '0' && bytes_[at_] != '1'))
            return false;
        *black = bytes_[at_++] == '1';
        return true;
    }
    // After the header of a raw file: one blank, then the bytes.
    bool rawStart()
    {
        // Takes exactly one blank and no comment, as the next byte may be a pixel that merely
        // looks like one.
        if (at_ >= bytes_.size() || !isSpace(bytes_[at_]))
            return false;
        ++at_;
        return true;
    }
    qsizetype left() const { return bytes_.size() - at_; }
    // Counts from the current position without a bounds check; the caller compares left() first.
    unsigned char byte(qsizetype k) const { return static_cast<unsigned char>(bytes_[at_ + k]); }
    void skip(qsizetype n) { at_ += n; }

private:
    void skipBlanks()
    {
        while (at_ < bytes_.size()) {
            if (isSpace(bytes_[at_])) {
                ++at_;
            } else if (bytes_[at_] == '#') {
                while (at_ < bytes_.size() && bytes_[at_] != '\n')
                    ++at_;
            } else {
                break;
            }
        }
    }
    // A reference, not a copy, so the bytes must outlive the reader.
    const QByteArray& bytes_;
    qsizetype at_ = 2; // after the magic number
};

} // namespace

bool isPortableMap(const QByteArray& bytes)
{
    // The colour kinds 3 and 6 are not accepted.
    return bytes.size() >= 3 && bytes[0] == 'P' && (bytes[1] == '1' || bytes[1] == '2' || bytes[1] == '4' || bytes[1] == '5')
           && isSpace(bytes[2]);
}

bool parsePortableMap(const QByteArray& bytes, Puzzle* puzzle, QString* reason)
{
    if (!isPortableMap(bytes))
        return fail(reason, QStringLiteral("it is not a PBM or PGM picture"));
    const char kind = bytes[1];
    const bool grey = kind == '2' || kind == '5';
    MapReader in(bytes);
    int width = 0, height = 0, maximum = 1;
    // Evaluated left to right, which is the header's order. PBM has no maximum, so it stays 1.
    if (!in.number(&width) || !in.number(&height) || (grey && !in.number(&maximum)))
        return fail(reason, QStringLiteral("the picture's size is not given"));
    if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide)
        return fail(reason, QStringLiteral("a picture of %1x%2 pixels is no crossword").arg(width).arg(height));
    if (maximum < 1 || maximum > 65535)
        return fail(reason, QStringLiteral("%1 is not a grey level's maximum").arg(maximum));
    solver::Picture cells;
    cells.reserve(std::size_t(width) * std::size_t(height));
    const qsizetype pixels = qsizetype(width) * height;
    const int sampleBytes = maximum > 255 ? 2 : 1;
    if (kind == '1' || kind == '2') {
        for (qsizetype i = 0; i < pixels; ++i) {
            bool black = false;
            int level = 0;
            if (kind == '1' ? !in.bit(&black) : !in.number(&level))
                return fail(reason, QStringLiteral("the picture ends after %1 of its %2 pixels").arg(i).arg(pixels));
            // Doubling avoids a fraction: with a maximum of 255, level 127 gives 254 and is black,
            // 128 gives 256 and is white. A nine-digit level doubled still fits an int.
            if (kind == '2')
                black = level * 2 < maximum; // dark
            cells.push_back(black ? solver::Black : solver::White);
        }
    } else {
        const qsizetype rowBytes = kind == '4' ? (width + 7) / 8 : qsizetype(width) * sampleBytes;
        // Covers all rows at once, so the loops below can call byte without a test of their own.
        if (!in.rawStart() || in.left() < rowBytes * height)
            return fail(reason, QStringLiteral("the picture ends before its last pixel"));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bool black;
                if (kind == '4') {
                    // The highest bit is the leftmost pixel: x = 10 is in byte 1, moved down by 7
                    // - 2 = 5.
                    black = (in.byte(x / 8) >> (7 - x % 8)) & 1;
                } else {
                    const int level = sampleBytes == 1 ? in.byte(x) : in.byte(2 * x) * 256 + in.byte(2 * x + 1);
                    black = level * 2 < maximum;
                }
                cells.push_back(black ? solver::Black : solver::White);
            }
            // Moves by the whole row, which also passes over the padding bits at the end of a raw
            // PBM row.
            in.skip(rowBytes);
        }
    }
    Puzzle p;
    p.clues = solver::cluesOf(width, height, cells);
    p.goal = cells;
    *puzzle = p;
    return true;
}

} // namespace importers
