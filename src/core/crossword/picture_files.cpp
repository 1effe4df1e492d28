/*
 * Turns the bytes of a PNG, PBM, PGM, PPM, BMP or XPM picture into a puzzle whose goal is the
 * picture itself. parsePicture picks a decoder by the opening bytes, and the decoders rely on that
 * check instead of repeating it. Each one passes the declared size to sizeFits before it builds
 * tables or cells, then reduces the pixels to black or white and leaves them in a Bitmap, top row
 * first. parsePicture derives the clues from those cells and writes the caller's puzzle only after
 * decoding has succeeded.
 */
#include "core/crossword/picture_files.h"

#include "core/crossword/puzzle_text.h"

#include <QHash>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace importers {

using text::fail;

namespace {

// Pixels as a decoder hands them over, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    // Holds width * height entries once a decoder has returned true; the pixel at x, y is entry y
    // * width + x. After a failure it may be partly filled, and parsePicture then drops it.
    solver::Picture cells;
};

// Channels from 0 to 1; alpha lays the colour over white.
signed char shade(double r, double g, double b, double alpha = 1.0)
{
    // In thousandths, whose weights add up to 1000 exactly: a grey of one half is white.
    const double luminance = 299 * r + 587 * g + 114 * b;
    // Pure red gives 299 and is black, pure green gives 587 and is white. Black at alpha 0.5 gives
    // 0 + 500, which is not below 500, so it is white.
    return luminance * alpha + 1000 * (1.0 - alpha) < 500 ? solver::Black : solver::White;
}

// A declared size is judged before anything is allocated for it.
bool sizeFits(qint64 width, qint64 height, QString* reason)
{
    if (width < 1 || height < 1)
        return fail(reason, QStringLiteral("the picture has no pixels (%1x%2)").arg(width).arg(height));
    // The decoders' later casts to int and their products of width, height and pixel size rest on
    // this limit.
    if (width > MaxSide || height > MaxSide)
        return fail(reason, QStringLiteral("the picture is %1x%2 pixels; pictures larger than %3x%3 are refused "
                                           "(one pixel is one cell; nothing is scaled)")
                                .arg(width).arg(height).arg(MaxSide));
    return true;
}

// Works byte by byte, so neither the machine's byte order nor the alignment of p matters. The
// caller must have checked that four bytes are there. The bytes 00 00 01 02 give 258.
quint32 be32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
quint32 le32(const uchar* p) { return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0]; }
// The result is unsigned, so a signed field has to be cast back, as readBmp does with the height
// in a 12-byte header.
quint32 le16(const uchar* p) { return quint32(p[1]) << 8 | p[0]; }

const uchar* bytesOf(QByteArrayView v) { return reinterpret_cast<const uchar*>(v.data()); }

// ---- PNG

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
// Compressed picture data past this is more than any board's picture needs
// (35 by 35 at 16-bit RGBA is under 10 KB raw), and bounds what inflating it may
// grow to.
constexpr qsizetype MaxPngData = 32 * 1024;

// Picks the neighbour nearest to a + b - c: left (a), above (b) or upper left (c). Ties go to a,
// then b; the PNG format fixes that order, so the comparisons must stay <=. With 10, 20 and 15 the
// estimate is 15, the distances are 5, 5 and 0, and c is chosen.
int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes each row's filter in place; false on a filter type that is none.
bool unfilter(QByteArray* raw, int rows, qsizetype rowBytes, int pixelBytes)
{
    uchar* data = reinterpret_cast<uchar*>(raw->data());
    for (int y = 0; y < rows; ++y) {
        // A stored row is one filter byte and then rowBytes of data. The caller must have checked
        // that raw holds that many bytes for each of the rows.
        uchar* line = data + y * (rowBytes + 1);
        // The first data byte of the row before, past its filter byte. The filters need that row
        // already restored, so the rows must be worked from the top down.
        const uchar* above = y > 0 ? line - (rowBytes + 1) + 1 : nullptr;
        const int type = line[0];
        uchar* row = line + 1;
        for (qsizetype i = 0; i < rowBytes; ++i) {
            // The neighbours lie one whole pixel back, not one byte, and count as 0 outside the
            // picture. For 8-bit RGB pixelBytes is 3, so byte 4, the second pixel's green, looks
            // back to byte 1.
            const int a = i >= pixelBytes ? row[i - pixelBytes] : 0;
            const int b = above ? above[i] : 0;
            const int c = above && i >= pixelBytes ? above[i - pixelBytes] : 0;
            switch (type) {
            case 0: break;
            case 1: row[i] = uchar(row[i] + a); break;
            case 2: row[i] = uchar(row[i] + b); break;
            // The sum of a and b is an int and keeps its ninth bit before halving: 200 and 100
            // give 150. Only the final addition wraps at 256, as in the other filters.
            case 3: row[i] = uchar(row[i] + (a + b) / 2); break;
            case 4: row[i] = uchar(row[i] + paeth(a, b, c)); break;
            default: return false;
            }
        }
    }
    return true;
}

bool readPng(QByteArrayView v, Bitmap* out, QString* reason)
{
    const uchar* bytes = bytesOf(v);
    qsizetype at = PngSignature.size();
    bool header = false;
    int width = 0, height = 0, depth = 0, colourType = 0;
    struct Entry { double r, g, b, a; };
    std::vector<Entry> palette;
    std::vector<int> transparent; // the one grey or RGB value tRNS makes transparent
    QByteArray data;
    for (bool ended = false; !ended;) {
        // A chunk takes at least 12 bytes: length, type and CRC, four each. Data that runs out
        // before IEND fails here, so the loop also ends on a file without one.
        if (v.size() - at < 12)
            return fail(reason, QStringLiteral("the PNG is cut short"));
        const quint32 length = be32(bytes + at);
        // Compared by subtraction, because adding 12 to a length near the 32-bit limit could wrap
        // round and pass. After the test above the difference cannot be negative.
        if (length > quint32(v.size() - at - 12))
            return fail(reason, QStringLiteral("the PNG is cut short"));
        const QByteArrayView type = v.sliced(at + 4, 4);
        const QByteArrayView body = v.sliced(at + 8, length);
        const uchar* b = bytes + at + 8;
        if (crc32(type, body) != be32(b + length))
            return fail(reason, QStringLiteral("the PNG's chunk \"%1\" is damaged (its CRC is wrong)").arg(QString::fromLatin1(type)));
        at += 12 + qsizetype(length);
        // The branches below use the size and colour type, so the header has to come before any
        // other chunk.
        if (!header && type != "IHDR")
            return fail(reason, QStringLiteral("the PNG does not start with its header"));
        if (type == "IHDR") {
            if (header || length != 13)
                return fail(reason, QStringLiteral("the PNG's header is damaged"));
            header = true;
            if (!sizeFits(be32(b), be32(b + 4), reason))
                return false;
            width = int(be32(b));
            height = int(be32(b + 4));
            depth = b[8];
            colourType = b[9];
            const bool depthFits = (colourType == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16))
                                   || (colourType == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8))
                                   || ((colourType == 2 || colourType == 4 || colourType == 6) && (depth == 8 || depth == 16));
            // Bytes 10 and 11 are the compression and filter methods, for which PNG defines only
            // 0. Byte 12 may be 1 at this point, so that an interlaced picture gets its own
            // message below.
            if (!depthFits || b[10] != 0 || b[11] != 0 || b[12] > 1)
                return fail(reason, QStringLiteral("the PNG's header is damaged (colour type %1 at depth %2)").arg(colourType).arg(depth));
            if (b[12] == 1)
                return fail(reason, QStringLiteral("interlaced PNG pictures are not read; save it without interlacing"));
        } else if (type == "PLTE") {
            if (length % 3 != 0 || length == 0 || length > 3 * 256)
                return fail(reason, QStringLiteral("the PNG's palette is damaged"));
            // Entries start opaque and a later tRNS lowers their alpha. A second PLTE starts over
            // and loses any alpha set before it.
            palette.clear();
            for (quint32 i = 0; i < length; i += 3)
                palette.push_back({b[i] / 255.0, b[i + 1] / 255.0, b[i + 2] / 255.0, 1.0});
        } else if (type == "tRNS") {
            if (colourType == 3) {
                // Entries past the end of a short tRNS stay opaque, and alpha bytes beyond the
                // palette are passed over.
                for (quint32 i = 0; i < length && i < palette.size(); ++i)
                    palette[i].a = b[i] / 255.0;
            } else if ((colourType == 0 && length == 2) || (colourType == 2 && length == 6)) {
                transparent.clear(); // a second tRNS replaces the first
                // Each value takes two bytes whatever the depth, so a grey gives one number and an
                // RGB colour three.
                for (quint32 i = 0; i < length; i += 2)
                    transparent.push_back(int(b[i]) << 8 | b[i + 1]);
            }
        } else if (type == "IDAT") {
            // One compressed stream may be split over several IDAT chunks, so the limit applies to
            // their sum and is tested before the append.
            if (data.size() + qsizetype(length) > MaxPngData)
                return fail(reason, QStringLiteral("the PNG's picture data is larger than any %1x%2 picture needs").arg(width).arg(height));
            data.append(body);
        } else if (type == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            // Bit 0x20 is clear in an upper-case letter, and an upper-case first letter marks a
            // chunk the picture cannot be read without. Unknown chunks that start in lower case
            // are passed over.
            return fail(reason, QStringLiteral("the PNG holds a chunk \"%1\" that must be understood and is not").arg(QString::fromLatin1(type)));
        }
    }
    if (colourType == 3 && palette.empty())
        return fail(reason, QStringLiteral("the PNG has no palette"));
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const int bitsPerPixel = channels * depth;
    // Rows fill whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2. With the filter byte that
    // makes 3 a row, so 10 such rows are expected to hold 30.
    const qsizetype rowBytes = (qsizetype(width) * bitsPerPixel + 7) / 8;
    const qsizetype expected = height * (rowBytes + 1);
    // qUncompress wants the unpacked size as four big-endian bytes ahead of the zlib stream. PNG
    // data does not carry them, so they are put in front.
    QByteArray packed(4, '\0');
    qToBigEndian(quint32(expected), packed.data());
    QByteArray raw = data.isEmpty() ? QByteArray() : qUncompress(packed + data);
    // The size has to be tested first, since unfilter walks all rows without a bounds check.
    // Pixels smaller than a byte are filtered against the byte before, hence the minimum of 1.
    if (raw.size() < expected || !unfilter(&raw, height, rowBytes, std::max(1, bitsPerPixel / 8)))
        return fail(reason, QStringLiteral("the PNG's picture data is damaged or cut short"));
    const uchar* pixels = bytesOf(raw);
    const int top = (1 << depth) - 1;
    auto sample = [&](int y, int index) {
        const uchar* row = pixels + y * (rowBytes + 1) + 1;
        if (depth == 16)
            return int(row[2 * index]) << 8 | row[2 * index + 1];
        if (depth == 8)
            return int(row[index]);
        // Small samples are packed from the high bit down. At depth 2, index 5 starts at bit 10,
        // so it sits in byte 1 and moves down by 8 - 2 - 2 = 4. These depths divide 8, so no
        // sample crosses into the next byte.
        const int bit = index * depth;
        return (row[bit / 8] >> (8 - depth - bit % 8)) & top;
    };
    out->width = width;
    out->height = height;
    out->cells.clear();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int s[4] = {};
            for (int c = 0; c < channels; ++c)
                s[c] = sample(y, x * channels + c);
            if (colourType == 3) {
                // The depth can allow more indexes than the palette has entries, so each index is
                // checked before the lookup.
                if (s[0] >= int(palette.size()))
                    return fail(reason, QStringLiteral("the PNG's pixel at %1,%2 uses colour %3 of a palette of %4")
                                            .arg(x + 1).arg(y + 1).arg(s[0]).arg(palette.size()));
                const Entry& e = palette[std::size_t(s[0])];
                out->cells.push_back(shade(e.r, e.g, e.b, e.a));
                continue;
            }
            const double m = top;
            // Compares the samples before they are scaled, as tRNS gives them in the picture's own
            // depth. The list is empty for the types with an alpha channel of their own, and
            // std::equal would call an empty list a match, so that is ruled out first.
            const bool clear = !transparent.empty() && std::equal(transparent.begin(), transparent.end(), s);
            if (colourType == 0 || colourType == 4)
                out->cells.push_back(shade(s[0] / m, s[0] / m, s[0] / m, clear ? 0.0 : colourType == 4 ? s[1] / m : 1.0));
            else
                out->cells.push_back(shade(s[0] / m, s[1] / m, s[2] / m, clear ? 0.0 : colourType == 6 ? s[3] / m : 1.0));
        }
    }
    return true;
}

// ---- PBM, PGM and PPM

bool readNetpbm(QByteArrayView v, Bitmap* out, QString* reason)
{
    // isPicture has already seen a digit from 1 to 6 here and a byte after it, so v[1] exists.
    const char kind = v[1];
    qsizetype at = 2;
    // May stop at the end of the data, so its callers test `at` before they read a byte.
    auto skip = [&] {
        while (at < v.size()) {
            if (v[at] == '#') {
                while (at < v.size() && v[at] != '\n' && v[at] != '\r')
                    ++at;
            } else if (QChar::isSpace(uchar(v[at]))) {
                ++at;
            } else {
                return;
            }
        }
    };
    // A decimal number, held back from overflowing.
    auto number = [&](qint64* n) {
        skip();
        if (at >= v.size() || v[at] < '0' || v[at] > '9')
            return false;
        *n = 0;
        // The cap lies far above any accepted size or sample. An overlong number is still read to
        // its last digit, and the range checks that follow then refuse it.
        while (at < v.size() && v[at] >= '0' && v[at] <= '9') {
            *n = std::min<qint64>(*n * 10 + (v[at] - '0'), qint64(1) << 40);
            ++at;
        }
        return true;
    };
    qint64 width = 0, height = 0, top = 1;
    if (!number(&width) || !number(&height))
        return fail(reason, QStringLiteral("the picture's header is damaged (no width and height)"));
    if (!sizeFits(width, height, reason))
        return false;
    const bool bits = kind == '1' || kind == '4';
    if (!bits && (!number(&top) || top < 1 || top > 65535))
        return fail(reason, QStringLiteral("the picture's header is damaged (its largest value is not 1 to 65535)"));
    const int channels = kind == '3' || kind == '6' ? 3 : 1;
    // Kinds 1 to 3 spell their samples as text and 4 to 6 store them as bytes, each in the order
    // bit, grey, colour.
    const bool plain = kind <= '3';
    const qint64 samples = width * height * channels;
    std::vector<int> values;
    values.reserve(std::size_t(samples));
    if (plain) {
        for (qint64 i = 0; i < samples; ++i) {
            qint64 n = 0;
            if (bits) {
                skip(); // plain PBM digits need no blanks between them
                if (at >= v.size() || (v[at] != '0' && v[at] != '1'))
                    return fail(reason, QStringLiteral("the picture's pixels are cut short or damaged (pixel %1 of %2)").arg(i + 1).arg(samples));
                n = v[at++] - '0';
            } else if (!number(&n) || n > top) {
                return fail(reason, QStringLiteral("the picture's pixels are cut short or damaged (value %1 of %2)").arg(i + 1).arg(samples));
            }
            values.push_back(int(n));
        }
    } else {
        ++at; // the one blank that ends the header
        // Raw PBM rows are padded to whole bytes, so 10 pixels take 2. Other samples take two
        // bytes once top passes 255: 10 RGB pixels then take 10 * 3 * 2 = 60.
        const qsizetype rowBytes = bits ? (width + 7) / 8 : width * channels * (top > 255 ? 2 : 1);
        // When the header ends the file, `at` has just stepped one past the end, so it is compared
        // before the subtraction.
        if (at > v.size() || v.size() - at < rowBytes * height)
            return fail(reason, QStringLiteral("the picture's pixels are cut short"));
        const uchar* data = bytesOf(v) + at;
        for (qint64 y = 0; y < height; ++y) {
            const uchar* row = data + y * rowBytes;
            // The highest bit is the leftmost pixel, and a two-byte sample has its high byte
            // first.
            for (qint64 i = 0; i < width * channels; ++i)
                values.push_back(bits ? (row[i / 8] >> (7 - i % 8)) & 1
                                 : top > 255 ? int(row[2 * i]) << 8 | row[2 * i + 1] : int(row[i]));
        }
    }
    out->width = int(width);
    out->height = int(height);
    out->cells.clear();
    for (qint64 i = 0; i < width * height; ++i) {
        if (bits) {
            // A 1 is black in PBM, the reverse of the grey and colour kinds, where 0 is darkest.
            // That is why bits do not go through shade.
            out->cells.push_back(values[std::size_t(i)] ? solver::Black : solver::White);
        } else {
            const int* s = values.data() + i * channels;
            const double m = double(top);
            out->cells.push_back(channels == 1 ? shade(s[0] / m, s[0] / m, s[0] / m)
                                               : shade(s[0] / m, s[1] / m, s[2] / m));
        }
    }
    return true;
}

// ---- BMP

bool readBmp(QByteArrayView v, Bitmap* out, QString* reason)
{
    const uchar* bytes = bytesOf(v);
    // 26 bytes cover the 14-byte file header and the shortest picture header, of 12. The longer
    // kinds are tested again below before their further fields are read.
    if (v.size() < 26)
        return fail(reason, QStringLiteral("the BMP is cut short"));
    const quint32 offset = le32(bytes + 10);
    const quint32 headerSize = le32(bytes + 14);
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = 0, used = 0;
    int entryBytes = 4;
    if (headerSize == 12) {
        width = le16(bytes + 18);
        height = qint16(le16(bytes + 20));
        bits = int(le16(bytes + 24));
        entryBytes = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (v.size() < 54)
            return fail(reason, QStringLiteral("the BMP is cut short"));
        width = qint32(le32(bytes + 18));
        height = qint32(le32(bytes + 22));
        bits = int(le16(bytes + 28));
        compression = le32(bytes + 30);
        used = le32(bytes + 46);
    } else {
        return fail(reason, QStringLiteral("the BMP's header is damaged or of a kind this tool does not read"));
    }
    // A negative height is a picture stored top row first.
    const bool topDown = height < 0;
    // The sign has to be noted first, as it is lost here. In 64 bits even the lowest 32-bit height
    // can be negated.
    height = std::abs(height);
    if (!sizeFits(width, height, reason))
        return false;
    if (compression == 1 || compression == 2)
        return fail(reason, QStringLiteral("run-length compressed BMP pictures are not read; save it uncompressed"));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return fail(reason, QStringLiteral("%1-bit BMP pictures are not read; save it with 1, 4, 8, 24 or 32 bits a pixel").arg(bits));
    // Compression 3 and 6 leave the pixels unpacked; masks tell which bits of a pixel belong to
    // each channel.
    const bool fields = compression == 3 || compression == 6;
    if (compression != 0 && !(fields && bits == 32))
        return fail(reason, QStringLiteral("BMP pictures compressed this way (%1) are not read; save it uncompressed").arg(compression));
    // Channel masks: the header's own, or after a 40-byte header.
    quint32 masks[4] = {0xFF0000u, 0xFF00u, 0xFFu, 0};
    if (fields) {
        // A header of 52 bytes or more contains the masks, at 14 + 40 = 54; after a 40-byte header
        // they follow at that same place. The fourth, for alpha, is read from 56 bytes on or with
        // compression 6.
        const qsizetype at = headerSize >= 52 ? 54 : 14 + headerSize;
        const int count = headerSize >= 56 || compression == 6 ? 4 : 3;
        if (v.size() < at + 4 * count)
            return fail(reason, QStringLiteral("the BMP is cut short"));
        for (int i = 0; i < count; ++i)
            masks[i] = le32(bytes + at + 4 * i);
    }
    std::vector<std::array<double, 3>> palette;
    if (bits <= 8) {
        const quint32 most = 1u << bits;
        // A count of 0 stands for the full table, 256 entries at 8 bits. A smaller table is
        // allowed, so pixel indexes are checked against it later.
        const quint32 count = used == 0 ? most : used;
        if (count > most)
            return fail(reason, QStringLiteral("the BMP's palette is damaged (%1 colours at %2 bits)").arg(count).arg(bits));
        const qsizetype at = 14 + qsizetype(headerSize);
        if (v.size() < at + qsizetype(count) * entryBytes)
            return fail(reason, QStringLiteral("the BMP is cut short"));
        for (quint32 i = 0; i < count; ++i) {
            const uchar* e = bytes + at + i * entryBytes;
            palette.push_back({e[2] / 255.0, e[1] / 255.0, e[0] / 255.0});
        }
    }
    // Rows are padded to a multiple of four bytes. 10 pixels at 24 bits are 240 bits, and (240 +
    // 31) / 32 * 4 gives 32 bytes for 30 of data.
    const qsizetype stride = (width * bits + 31) / 32 * 4;
    if (offset > quint32(v.size()) || v.size() - offset < stride * height)
        return fail(reason, QStringLiteral("the BMP is cut short"));
    auto channel = [](quint32 pixel, quint32 mask) {
        if (mask == 0)
            return 0.0;
        int shift = 0;
        // Ends because the mask is not 0 here. Dividing by the shifted mask brings a channel of
        // any width to 0 to 1: mask 0xFF00 on pixel 0x123456 gives 0x34 / 0xFF, or 52 / 255.
        while (!((mask >> shift) & 1))
            ++shift;
        return double((pixel & mask) >> shift) / double(mask >> shift);
    };
    out->width = int(width);
    out->height = int(height);
    out->cells.clear();
    for (qint64 y = 0; y < height; ++y) {
        // Unless the file is top-down its first stored row is the bottom one, so y = 0 takes
        // stored row height - 1.
        const uchar* row = bytes + offset + stride * (topDown ? y : height - 1 - y);
        for (qint64 x = 0; x < width; ++x) {
            if (bits <= 8) {
                const int bit = int(x * bits);
                const quint32 index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= palette.size())
                    return fail(reason, QStringLiteral("the BMP's pixel at %1,%2 uses colour %3 of a palette of %4")
                                            .arg(x + 1).arg(y + 1).arg(index).arg(palette.size()));
                const auto& e = palette[index];
                out->cells.push_back(shade(e[0], e[1], e[2]));
            } else if (bits == 24) {
                const uchar* p = row + 3 * x;
                out->cells.push_back(shade(p[2] / 255.0, p[1] / 255.0, p[0] / 255.0));
            } else {
                // Without an alpha mask the pixel counts as opaque, whatever its remaining bits
                // hold.
                const quint32 p = le32(row + 4 * x);
                out->cells.push_back(shade(channel(p, masks[0]), channel(p, masks[1]), channel(p, masks[2]),
                                           masks[3] ? channel(p, masks[3]) : 1.0));
            }
        }
    }
    return true;
}

// ---- XPM

// The next C string of an XPM file after `*at`, comments passed over.
bool nextString(QByteArrayView v, qsizetype* at, QByteArrayView* string)
{
    // Works on a copy, so `*at` and `*string` change only when a string is found. `*at` then lies
    // past the closing quote, ready for the next call.
    qsizetype i = *at;
    while (i < v.size()) {
        // Tested only between strings, since a string is taken whole below. A pixel row that
        // contains these two characters is therefore not cut.
        if (v.sliced(i).startsWith("/*")) {
            const qsizetype end = v.indexOf("*/", i + 2);
            if (end < 0)
                return false;
            i = end + 2;
        } else if (v[i] == '"') {
            const qsizetype end = v.indexOf('"', i + 1);
            if (end < 0)
                return false;
            *string = v.sliced(i + 1, end - i - 1);
            *at = end + 1;
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

// An XPM colour from 0 to 1 each channel: #RGB of 1 to 4 digits a channel,
// "None" (transparent, so white) or a few plain names.
bool xpmColour(const QByteArray& value, std::array<double, 3>* rgb)
{
    const QByteArray name = value.toLower();
    static const QHash<QByteArray, std::array<double, 3>> named = {
        {"none", {1, 1, 1}}, {"white", {1, 1, 1}}, {"black", {0, 0, 0}}, {"gray", {0.75, 0.75, 0.75}},
        {"grey", {0.75, 0.75, 0.75}}, {"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}},
        {"yellow", {1, 1, 0}}, {"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}},
    };
    if (named.contains(name)) {
        *rgb = named.value(name);
        return true;
    }
    // #FF8000 gives 6 / 3 = 2 digits a channel. #12345 gives 1 and fails the size test, as 1 + 3 *
    // 1 is not 6. An empty name fails for want of the '#'.
    const qsizetype digits = (name.size() - 1) / 3;
    if (!name.startsWith('#') || name.size() != 1 + 3 * digits || digits < 1 || digits > 4)
        return false;
    for (int c = 0; c < 3; ++c) {
        bool ok = false;
        // Divided below by the largest number of that many digits, so F, FF and FFFF all become 1.
        const uint n = name.mid(1 + c * digits, digits).toUInt(&ok, 16);
        if (!ok)
            return false;
        (*rgb)[std::size_t(c)] = n / double((1u << (4 * digits)) - 1);
    }
    return true;
}

constexpr qint64 MaxXpmColours = 65536;

bool readXpm(QByteArrayView v, Bitmap* out, QString* reason)
{
    // isXpm has already found the marker, which is 9 characters long.
    qsizetype at = v.indexOf("/* XPM */") + 9;
    QByteArrayView string;
    if (!nextString(v, &at, &string))
        return fail(reason, QStringLiteral("the XPM picture holds no values"));
    // Only the first four fields are used; further ones are ignored.
    const QList<QByteArray> values = string.toByteArray().simplified().split(' ');
    qint64 numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = i < values.size();
        numbers[i] = ok ? values[i].toLongLong(&ok) : 0;
        if (!ok)
            return fail(reason, QStringLiteral("the XPM picture's values \"%1\" are not width, height, colours and characters a pixel")
                                    .arg(QString::fromLatin1(string.toByteArray().left(40))));
    }
    const auto [width, height, colours, perPixel] = numbers;
    if (!sizeFits(width, height, reason))
        return false;
    if (perPixel < 1 || perPixel > 8 || colours < 1)
        return fail(reason, QStringLiteral("the XPM picture's values \"%1\" are damaged").arg(QString::fromLatin1(string.toByteArray().left(40))));
    // Far more than any picture of a board's size declares; it bounds the table.
    if (colours > MaxXpmColours)
        return fail(reason, QStringLiteral("the XPM picture declares %1 colours; more than %2 are refused").arg(colours).arg(MaxXpmColours));
    QHash<QByteArray, signed char> shades;
    for (qint64 i = 0; i < colours; ++i) {
        if (!nextString(v, &at, &string))
            return fail(reason, QStringLiteral("the XPM picture is cut short in its colours"));
        // The pixel's characters may themselves be blanks, so they are cut off by count before the
        // rest is simplified and split.
        if (string.size() < perPixel)
            return fail(reason, QStringLiteral("the XPM picture's colour \"%1\" is damaged").arg(QString::fromLatin1(string)));
        // Keys and values after the pixel's characters; the colour key is wanted.
        const QList<QByteArray> words = string.sliced(perPixel).toByteArray().simplified().split(' ');
        // The order of the keys decides, not their order in the string: "m black c red" gives red.
        // The first value found stops the search.
        QByteArray chosen;
        for (const char* key : {"c", "g", "g4", "m"})
            for (qsizetype w = 0; chosen.isEmpty() && w + 1 < words.size(); ++w)
                if (words[w] == key)
                    chosen = words[w + 1];
        std::array<double, 3> rgb{};
        if (!xpmColour(chosen, &rgb))
            return fail(reason, QStringLiteral("the XPM picture's colour \"%1\" is not one this tool knows; write it as #RRGGBB")
                                    .arg(QString::fromLatin1(chosen.isEmpty() ? string.toByteArray() : chosen)));
        // Colours are judged once here, so a pixel needs only a lookup. If the same characters are
        // declared twice, the later colour replaces the earlier.
        shades.insert(string.first(perPixel).toByteArray(), shade(rgb[0], rgb[1], rgb[2]));
    }
    out->width = int(width);
    out->height = int(height);
    out->cells.clear();
    for (qint64 y = 0; y < height; ++y) {
        if (!nextString(v, &at, &string))
            return fail(reason, QStringLiteral("the XPM picture is cut short (row %1 of %2)").arg(y + 1).arg(height));
        // An exact length keeps each slice below inside the string: 10 pixels of 2 characters need
        // 20.
        if (string.size() != width * perPixel)
            return fail(reason, QStringLiteral("the XPM picture's row %1 holds %2 characters, not %3").arg(y + 1).arg(string.size()).arg(width * perPixel));
        for (qint64 x = 0; x < width; ++x) {
            const QByteArray key = string.sliced(x * perPixel, perPixel).toByteArray();
            if (!shades.contains(key))
                return fail(reason, QStringLiteral("the XPM picture's row %1 uses \"%2\", which is no colour of it").arg(y + 1).arg(QString::fromLatin1(key)));
            out->cells.push_back(shades.value(key));
        }
    }
    return true;
}

bool isXpm(const QByteArray& bytes)
{
    // Blanks before the marker are allowed, which is why readXpm searches for it instead of
    // starting at 0.
    return bytes.trimmed().startsWith("/* XPM */");
}

bool isBmp(const QByteArray& bytes)
{
    // 18 bytes are needed to read the header size at bytes 14 to 17. Two letters alone could open
    // an ordinary text, so that size has to fit too.
    if (bytes.size() < 18 || !bytes.startsWith("BM"))
        return false;
    const quint32 header = le32(bytesOf(bytes) + 14);
    return header == 12 || (header >= 40 && header <= 124);
}

} // namespace

quint32 crc32(QByteArrayView a, QByteArrayView b)
{
    // Each entry is the effect of one byte, worked out bit by bit on the first call and kept.
    // Entry 128 reaches 1 after seven shifts, and the eighth step makes it 0xEDB88320.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Both parts run through one register, so the result is that of a and b joined, without a
    // copy. An empty part changes nothing.
    quint32 c = 0xFFFFFFFFu;
    for (QByteArrayView part : {a, b})
        for (char ch : part)
            c = table[(c ^ uchar(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool isPicture(const QByteArray& bytes)
{
    if (bytes.startsWith(PngSignature))
        return true;
    // The third byte keeps out text that merely starts alike, such as "P10".
    if (bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6'
        && (QChar::isSpace(uchar(bytes[2])) || bytes[2] == '#'))
        return true;
    return isBmp(bytes) || isXpm(bytes);
}

bool parsePicture(const QByteArray& bytes, Puzzle* puzzle, QString* reason)
{
    Bitmap bitmap;
    bool read = false;
    // isPicture is true for every format here, so it means a PBM, PGM or PPM only once the other
    // three are ruled out.
    if (bytes.startsWith(PngSignature))
        read = readPng(bytes, &bitmap, reason);
    else if (isBmp(bytes))
        read = readBmp(bytes, &bitmap, reason);
    else if (isXpm(bytes))
        read = readXpm(bytes, &bitmap, reason);
    else if (isPicture(bytes))
        read = readNetpbm(bytes, &bitmap, reason);
    else
        return fail(reason, QStringLiteral("it is not a picture this tool reads"));
    if (!read)
        return false;
    Puzzle p;
    p.clues = solver::cluesOf(bitmap.width, bitmap.height, bitmap.cells);
    p.goal = bitmap.cells;
    *puzzle = p;
    return true;
}

} // namespace importers
