// Solution pictures read as puzzles (PNG, PBM/PGM/PPM, XPM, BMP) and the
// solved picture written as a PNG: each decoder over every depth it reads and
// over damaged files, then the crosswords tool and the editor's import.
#include "core/crossword/importers.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// PNG stores its numbers high byte first, so be(35) gives 00 00 00 23. The array gets its four
// bytes before qToBigEndian writes into it, since that call fills raw memory and cannot grow the
// array.
QByteArray be(quint32 n)
{
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

// Low byte first, as BMP stores its numbers, with `bytes` from 1 to 4. Cutting from the left keeps
// the low bytes: le(1, 2) is 01 00, and le(0xFF0000, 3) is 00 00 FF, which is the blue, green, red
// order of a 24-bit pixel.
QByteArray le(quint32 n, int bytes = 4)
{
    QByteArray b(4, '\0');
    qToLittleEndian(n, b.data());
    return b.left(bytes);
}

// A PNG chunk is length, type, body, CRC. The length counts the body alone while the CRC covers
// type and body, so a chunk with an empty body still takes 12 bytes.
QByteArray chunk(const QByteArray& type, const QByteArray& body)
{
    return be(quint32(body.size())) + type + body + be(importers::crc32(type, body));
}

// The body must come to 13 bytes: two sizes of four, then depth, colour type, compression, filter
// method and interlace, one byte each. Nothing is checked here, so the damaged cases can pass
// sizes and depths that no sound PNG has.
QByteArray header(quint32 width, quint32 height, int depth, int colourType, int interlace = 0)
{
    return chunk("IHDR", be(width) + be(height) + char(depth) + char(colourType) + '\0' + '\0' + char(interlace));
}

// Samples packed from the high bit, each row led by its filter byte (0).
QByteArray rows(const std::vector<std::vector<int>>& samples, int depth)
{
    QByteArray raw;
    for (const auto& row : samples) {
        raw.append('\0');
        // Rounded up to whole bytes, as each PNG row starts on a byte: 3 samples at depth 1 take 1
        // byte, 35 take 5. A row counts samples and not pixels, so three RGB pixels are nine
        // entries.
        QByteArray packed((qsizetype(row.size()) * depth + 7) / 8, '\0');
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Sixteen-bit samples take two bytes, high byte first: 32768 becomes 80 00.
            if (depth == 16) {
                packed[2 * i] = char(row[i] >> 8);
                packed[2 * i + 1] = char(row[i]);
            } else {
                // Sample 1 at depth 2 starts at bit 2 and is shifted left by 8 - 2 - 2 = 4, next
                // to sample 0 in the top two bits. At depth 8 the shift is 0. A sample must fit
                // its depth, or its extra bits would run into its neighbour.
                const std::size_t bit = i * depth;
                packed[bit / 8] = char(packed[bit / 8] | row[i] << (8 - depth - bit % 8));
            }
        }
        raw += packed;
    }
    return raw;
}

// `before` goes between the header and the data, where PNG wants a palette and transparency.
// qCompress puts a four-byte length of its own ahead of the zlib stream; mid(4) drops it, because
// IDAT holds the bare stream.
QByteArray png(const QByteArray& ihdr, const QByteArray& raw, const QByteArray& before = {})
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + ihdr + before + chunk("IDAT", qCompress(raw).mid(4)) + chunk("IEND", {});
}

// A BMP of a palette or true-colour picture, bottom row first unless topDown.
// `pixels` are palette indexes, or 0xRRGGBB (0xAARRGGBB at 32 bits).
QByteArray bmp(int bits, const std::vector<std::vector<quint32>>& pixels, const QByteArray& palette = {},
               bool topDown = false, quint32 compression = 0, const QByteArray& masks = {})
{
    // The first row sets the width, so there must be at least one row and the others must be as
    // long.
    const int width = int(pixels[0].size()), height = int(pixels.size());
    // BMP rows are padded to a multiple of four bytes: three pixels at 24 bits are 72 bits, (72 +
    // 31) / 32 * 4 = 12 bytes, of which nine hold pixels.
    const int stride = (width * bits + 31) / 32 * 4;
    QByteArray data;
    for (int r = 0; r < height; ++r) {
        const auto& row = pixels[std::size_t(topDown ? r : height - 1 - r)];
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            // From 16 bits up a pixel fills whole bytes. The piece put in is as long as the piece
            // it replaces, so the line keeps its padded length.
            if (bits >= 16) {
                line.replace(x * bits / 8, bits / 8, le(row[std::size_t(x)], bits / 8));
            } else {
                // Smaller pixels are packed from the high bit, as in PNG: at 4 bits, pixel 0 is
                // shifted by 4 and pixel 1 by 0, both in byte 0.
                const int bit = x * bits;
                line[bit / 8] = char(line[bit / 8] | row[std::size_t(x)] << (8 - bits - bit % 8));
            }
        }
        data += line;
    }
    // Where the pixels start: 14 bytes of file header, 40 of picture header, then masks and
    // palette. With the two-colour palette and no masks that is 62.
    const quint32 offset = quint32(14 + 40 + masks.size() + palette.size());
    // These eleven fields must add up to the 40 bytes that the first one declares. A negative
    // height marks the top row as first; two rows are then stored as 0xFFFFFFFE. The colour count
    // comes from the palette's length at four bytes a colour, so a case can declare too many
    // colours by passing a longer palette.
    const QByteArray info = le(40) + le(quint32(width)) + le(quint32(topDown ? -height : height)) + le(1, 2) + le(quint32(bits), 2)
                            + le(compression) + le(quint32(data.size())) + le(0) + le(0) + le(quint32(palette.size() / 4)) + le(0);
    return "BM" + le(offset + quint32(data.size())) + le(0) + le(offset) + info + masks + palette + data;
}

// Each colour is blue, green, red and an unused byte. The length is given because the text starts
// with a zero byte, where a plain C string would end.
const QByteArray BlackWhite("\0\0\0\0\xFF\xFF\xFF\0", 8); // BMP palette: 0 black, 1 white

// The house: five by five.
const char* const HouseText = "..#..\n.###.\n#####\n.#.#.\n.###.\n";
// In this format 1 is black. The digits are packed on some lines and spaced on others, and one
// line holds two rows, so the reader has to count digits and cannot go by line ends.
const QByteArray HousePbm = "P1\n# a house\n5 5\n00100\n0 1 1 1 0\n11111 01010\n01110\n";

// One file and what must come of it. A null `picture` means the bytes must be refused with a
// reason that contains `refusal`; when a picture is given, `refusal` is not looked at.
struct Decoded {
    const char* what;
    QByteArray bytes;
    const char* picture; // '#' filled, '.' white; or nullptr when refused
    const char* refusal = "";
};

// Runs one case through isPicture and parsePicture. The ASSERT leaves only this helper when it
// fails, so the calling loop still goes on to its other cases; `what` tells them apart in the
// output.
void expectDecoded(const Decoded& c)
{
    importers::Puzzle puzzle;
    QString reason;
    // Asked of the damaged files too: they must still be recognised as pictures, so that the user
    // gets the decoder's reason for refusing them.
    EXPECT_TRUE(importers::isPicture(c.bytes)) << c.what;
    const bool read = importers::parsePicture(c.bytes, &puzzle, &reason);
    if (!c.picture) {
        EXPECT_FALSE(read) << c.what;
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.refusal))) << c.what << ": " << reason.toStdString();
        return;
    }
    ASSERT_TRUE(read) << c.what << ": " << reason.toStdString();
    EXPECT_EQ(importers::pictureText(puzzle.clues.width, puzzle.goal).toStdString(), c.picture) << c.what;
    // The clues are worked out again from the decoded cells, so a reader that got the picture
    // right but swapped or misread its clues would fail here.
    const solver::Clues clues = solver::cluesOf(puzzle.clues.width, puzzle.clues.height, puzzle.goal);
    EXPECT_EQ(puzzle.clues.columns, clues.columns) << c.what;
    EXPECT_EQ(puzzle.clues.rows, clues.rows) << c.what;
}

} // namespace

TEST(PictureFiles, PngEveryDepthAndColourType)
{
    // Named and static because the case keeps only a pointer to its characters, which must stay
    // alive until the loop has compared them.
    static const std::string Filled = QByteArray(QByteArray(35, '#') + '\n').repeated(35).toStdString();
    // The filter cases give this picture as well. Their first row, Sub over 00 FF 01, adds the
    // byte to the left modulo 256: 0, 255, 0. Up then adds the byte above to FF 01 FF: 255, 0,
    // 255. Average and Paeth reach the same row, because 01 is added to 255 in the middle and FF
    // to 0 on either side.
    const char* const picture = "#.#\n.#.\n";
    // Dark and light samples at each depth: 0 and the top, and either side of half.
    const Decoded cases[] = {
        {"grey 1", png(header(3, 2, 1, 0), rows({{0, 1, 0}, {1, 0, 1}}, 1)), picture},
        {"grey 2", png(header(3, 2, 2, 0), rows({{1, 2, 0}, {3, 1, 2}}, 2)), picture},
        {"grey 4", png(header(3, 2, 4, 0), rows({{7, 8, 0}, {15, 7, 8}}, 4)), picture},
        {"grey 8, half is white", png(header(3, 2, 8, 0), rows({{127, 128, 0}, {255, 0, 200}}, 8)), picture},
        {"grey 16", png(header(3, 2, 16, 0), rows({{32767, 32768, 0}, {65535, 0, 65535}}, 16)), picture},
        {"RGB 8 (red is dark, green light)", png(header(3, 2, 8, 2), rows({{255, 0, 0, 0, 255, 0, 0, 0, 0}, {255, 255, 255, 0, 0, 255, 0, 255, 255}}, 8)), picture},
        {"RGB 16", png(header(3, 2, 16, 2), rows({{0, 0, 0, 65535, 65535, 65535, 0, 0, 0}, {65535, 65535, 65535, 0, 0, 0, 65535, 65535, 65535}}, 16)), picture},
        {"grey and alpha 8: transparent is white", png(header(3, 2, 8, 4), rows({{0, 255, 0, 0, 0, 255}, {0, 0, 0, 255, 255, 255}}, 8)), picture},
        {"grey and alpha 16", png(header(3, 2, 16, 4), rows({{0, 65535, 65535, 65535, 0, 65535}, {0, 0, 0, 65535, 0, 0}}, 16)), picture},
        {"RGBA 8", png(header(3, 2, 8, 6), rows({{0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 255}, {9, 9, 9, 0, 9, 9, 9, 255, 255, 255, 255, 255}}, 8)), picture},
        {"RGBA 16", png(header(3, 2, 16, 6), rows({{0, 0, 0, 65535, 0, 0, 0, 0, 0, 0, 0, 65535}, {0, 0, 0, 0, 0, 0, 0, 65535, 0, 0, 0, 0}}, 16)), picture},
        {"palette 1", png(header(3, 2, 1, 3), rows({{1, 0, 1}, {0, 1, 0}}, 1), chunk("PLTE", QByteArray("\xFF\xFF\xFF\0\0\0", 6))), picture},
        {"palette 2 with a transparent black", png(header(3, 2, 2, 3), rows({{1, 2, 3}, {2, 3, 0}}, 2),
                                                  chunk("PLTE", QByteArray("\0\0\0\0\0\x40\xFF\xFF\xFF\x10\x10\x10", 12)) + chunk("tRNS", QByteArray("\0", 1))),
         "#.#\n.#.\n"},
        {"palette 4", png(header(3, 2, 4, 3), rows({{9, 1, 9}, {1, 9, 1}}, 4), chunk("PLTE", QByteArray(30, '\xFF').replace(27, 3, QByteArray(3, '\0')))), picture},
        {"palette 8", png(header(3, 2, 8, 3), rows({{200, 0, 200}, {0, 200, 0}}, 8), chunk("PLTE", QByteArray(603, '\xEE').replace(600, 3, QByteArray(3, '\x20')))), picture},
        {"grey with a transparent value", png(header(3, 2, 8, 0), rows({{0, 5, 0}, {5, 0, 5}}, 8), chunk("tRNS", QByteArray("\0\5", 2))), picture},
        {"RGB, the second transparent value stands", png(header(3, 2, 8, 2), rows({{1, 1, 1, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 0, 0, 0}}, 8),
                                                         chunk("tRNS", QByteArray("\0\1\0\1\0\1", 6)) + chunk("tRNS", QByteArray(6, '\0'))), picture},
        {"RGB with a transparent value", png(header(3, 2, 8, 2), rows({{1, 1, 1, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 0, 0, 0}}, 8), chunk("tRNS", QByteArray("\0\0\0\0\0\0", 6))), picture},
        // Rows 2 filtered Sub then Up, Average and Paeth: worked out by hand.
        {"filters Sub and Up", png(header(3, 2, 8, 0), QByteArray("\x01\x00\xFF\x01\x02\xFF\x01\xFF", 8)), picture},
        {"filter Average", png(header(3, 2, 8, 0), QByteArray("\x01\x00\xFF\x01\x03\xFF\x01\xFF", 8)), picture},
        {"filter Paeth", png(header(3, 2, 8, 0), QByteArray("\x01\x00\xFF\x01\x04\xFF\x01\xFF", 8)), picture},
        {"an unknown chunk that may be passed over", png(header(3, 2, 1, 0), rows({{0, 1, 0}, {1, 0, 1}}, 1), chunk("teXt", "a")), picture},
        {"the largest board", png(header(35, 35, 1, 0), rows(std::vector<std::vector<int>>(35, std::vector<int>(35, 0)), 1)),
         Filled.c_str()},
    };
    for (const Decoded& c : cases)
        expectDecoded(c);
}

TEST(PictureFiles, DamagedPngsAreRefused)
{
    // The closing IEND chunk is 12 bytes long. Leaving off 12 therefore removes exactly that
    // chunk, and leaving off 20 also cuts into the one before it.
    const QByteArray good = importers::toPng(3, {1, 0, 1, 0, 1, 0});
    QByteArray badCrc = good;
    // The signature takes 8 bytes, the header chunk 25, and the length and type of IDAT 8 more, so
    // its body starts at 41. Flipping one bit at 43 leaves length and type whole, and the CRC is
    // what fails.
    badCrc[43] = char(badCrc[43] ^ 1); // inside the IDAT body
    // Sound data for a 3 by 2 picture at one bit. The cases that use it have their fault in the
    // header or in the chunks, so the refusal must come from there and not from the pixels.
    const QByteArray one = rows({{0, 1, 0}, {1, 0, 1}}, 1);
    const Decoded cases[] = {
        {"cut in a chunk", good.left(good.size() - 20), nullptr, "the PNG is cut short"},
        {"no end", good.left(good.size() - 12), nullptr, "the PNG is cut short"},
        {"only the signature", good.left(8), nullptr, "the PNG is cut short"},
        {"a wrong CRC", badCrc, nullptr, "the PNG's chunk \"IDAT\" is damaged (its CRC is wrong)"},
        {"a huge declared size", png(header(100000, 100000, 8, 0), {}), nullptr,
         "the picture is 100000x100000 pixels; pictures larger than 35x35 are refused"},
        {"one side past the board", png(header(36, 1, 1, 0), rows({std::vector<int>(36, 0)}, 1)), nullptr, "the picture is 36x1 pixels"},
        {"the largest declared size", png(header(0xFFFFFFFF, 0xFFFFFFFF, 8, 0), {}), nullptr, "pictures larger than 35x35 are refused"},
        {"zero size", png(header(0, 5, 1, 0), {}), nullptr, "the picture has no pixels (0x5)"},
        {"interlaced", png(header(3, 2, 1, 0, 1), one), nullptr, "interlaced PNG pictures are not read"},
        {"a depth its colour type has not", png(header(3, 2, 4, 2), one), nullptr, "the PNG's header is damaged (colour type 2 at depth 4)"},
        {"no header first", QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IDAT", "x") + chunk("IEND", {}), nullptr, "does not start with its header"},
        {"a filter that is none", png(header(3, 2, 8, 0), QByteArray("\x05\0\0\0\0\0\0\0", 8)), nullptr, "damaged or cut short"},
        {"too few rows", png(header(3, 2, 8, 0), QByteArray("\0\0\0\0", 4)), nullptr, "damaged or cut short"},
        {"no picture data", QByteArray("\x89PNG\r\n\x1a\n", 8) + header(3, 2, 1, 0) + chunk("IEND", {}), nullptr, "damaged or cut short"},
        {"data that does not inflate", QByteArray("\x89PNG\r\n\x1a\n", 8) + header(3, 2, 1, 0) + chunk("IDAT", "not zlib at all") + chunk("IEND", {}),
         nullptr, "damaged or cut short"},
        {"more data than a board needs", QByteArray("\x89PNG\r\n\x1a\n", 8) + header(3, 2, 1, 0) + chunk("IDAT", QByteArray(40000, 'x')) + chunk("IEND", {}),
         nullptr, "the PNG's picture data is larger than any 3x2 picture needs"},
        {"no palette", png(header(3, 2, 1, 3), one), nullptr, "the PNG has no palette"},
        {"a colour past the palette", png(header(3, 2, 2, 3), rows({{0, 3, 0}, {0, 0, 0}}, 2), chunk("PLTE", QByteArray(6, '\0'))), nullptr,
         "the PNG's pixel at 2,1 uses colour 3 of a palette of 2"},
        {"a chunk that must be understood", png(header(3, 2, 1, 0), one, chunk("ABCD", "")), nullptr, "the PNG holds a chunk \"ABCD\" that must be understood"},
    };
    for (const Decoded& c : cases)
        expectDecoded(c);
}

TEST(PictureFiles, NetpbmPlainAndRaw)
{
    // Where a largest value is given, half of it counts as white: of a largest 10, 5 and 6 are
    // white and 4 is black.
    const char* const picture = "#.#\n.#.\n";
    // Raw cases with zero bytes give their length, since a plain literal would stop at the first
    // zero. In P4 each row fills whole bytes: A0 is 101 and five unused bits, and nine pixels need
    // two bytes. The huge size has twenty digits, more than 64 bits hold, and must be refused as
    // too large instead of wrapping round to a small number.
    const Decoded cases[] = {
        {"P1 with a comment and digits packed", HousePbm, HouseText},
        {"P1 on CR LF lines", "P1\r\n3 2\r\n1 0 1\r\n0 1 0\r\n", picture},
        {"P2", "P2 3 2 10\n0 5 4\n10 4 6\n", picture},
        {"P2 at 16 bits", "P2\n3 2\n65535\n0 65535 0\n65535 0 65535\n", picture},
        {"P3 (red dark, green light)", "P3\n3 2\n255\n255 0 0  0 255 0  0 0 0\n255 255 255  0 0 0  0 255 0\n", picture},
        {"P4", QByteArray("P4\n3 2\n\xA0\x40", 9), picture},
        {"P4 a row of more than a byte", QByteArray("P4 9 1 \xFF\x80", 9), "#########\n"},
        {"P5", QByteArray("P5\n3 2\n255\n\x00\xFF\x00\xFF\x00\xFF", 17), picture},
        {"P5 at 16 bits", QByteArray("P5 3 2 65535\n\x00\x00\xFF\xFF\x00\x00\xFF\xFF\x00\x00\xFF\xFF", 25), picture},
        {"P6", QByteArray("P6 3 2 255 \0\0\0\xFF\xFF\xFF\0\0\0\xFF\xFF\xFF\0\0\0\xFF\xFF\xFF", 29), picture},
        {"P1 cut", "P1\n3 2\n1 0 1\n0 1\n", nullptr, "cut short or damaged (pixel 6 of 6)"},
        {"P2 a value past the largest", "P2\n3 2\n9\n0 5 4\n10 4 6\n", nullptr, "cut short or damaged (value 4 of 6)"},
        {"P4 cut", QByteArray("P4\n3 2\n\xA0", 8), nullptr, "the picture's pixels are cut short"},
        {"P5 cut", QByteArray("P5\n3 2\n255\n\x00\xFF", 13), nullptr, "the picture's pixels are cut short"},
        {"P5 no pixels at all", "P5\n3 2\n255", nullptr, "the picture's pixels are cut short"},
        {"huge", "P4\n99999999999999999999 99999999999999999999\n", nullptr, "pictures larger than 35x35 are refused"},
        {"zero", "P1\n0 3\n", nullptr, "the picture has no pixels (0x3)"},
        {"no size", "P1\n# nothing\n", nullptr, "the picture's header is damaged (no width and height)"},
        {"largest value zero", "P2 1 1 0\n0\n", nullptr, "its largest value is not 1 to 65535"},
    };
    for (const Decoded& c : cases)
        expectDecoded(c);
}

TEST(PictureFiles, BmpEveryDepth)
{
    const char* const picture = "#.#\n.#.\n";
    // Indexes into BlackWhite, so 0 is a filled cell and 1 an empty one.
    const std::vector<std::vector<quint32>> indexes = {{0, 1, 0}, {1, 0, 1}};
    // Pure red must count as dark and pure green as light, so the reader has to weigh the
    // channels. If red and blue were read the wrong way round, these colours would not show it.
    const std::vector<std::vector<quint32>> colours = {{0x000000, 0xFFFFFF, 0xFF0000}, {0x00FF00, 0x101010, 0xFFFFFF}};
    // Two colours and 14 more white ones make the full 16 of a 4-bit picture, so index 15 is
    // inside the palette and white.
    QByteArray sixteen = BlackWhite + QByteArray(14 * 4, '\xFF');
    QByteArray core = bmp(1, indexes, BlackWhite); // the same picture under the 12-byte header
    // The old header has two-byte sizes and three-byte colours: 14 + 12 + 6 = 32 is where the
    // pixels start, and 8 more bytes end the file at 40. Those 8 are the two padded rows taken
    // from the end of the picture built above.
    core = "BM" + le(quint32(14 + 12 + 6 + 8)) + le(0) + le(14 + 12 + 6) + le(12) + le(3, 2) + le(2, 2) + le(1, 2) + le(1, 2)
           + QByteArray("\0\0\0\xFF\xFF\xFF", 6) + core.right(8);
    // Red, green and blue, in the order in which they follow the 40-byte header. The alpha case
    // adds a fourth mask.
    const QByteArray masks = le(0xFF0000) + le(0xFF00) + le(0xFF);
    // Without an alpha mask the top byte of a 32-bit pixel is ignored: 0x00FFFFFF is white and 0
    // is black. The file cut by one byte loses only row padding and is still refused. Bytes 18 to
    // 25 hold width and height; the huge height, 0x80000000, is the lowest signed number, whose
    // size has no positive 32-bit int, yet the message must show 2147483648.
    const Decoded cases[] = {
        {"1 bit", bmp(1, indexes, BlackWhite), picture},
        {"4 bits", bmp(4, {{0, 15, 0}, {15, 0, 15}}, sixteen), picture},
        {"8 bits", bmp(8, indexes, BlackWhite), picture},
        {"24 bits (red is dark, green light)", bmp(24, colours), picture},
        {"32 bits", bmp(32, {{0xFF000000, 0xFFFFFFFF, 0}, {0x00FFFFFF, 0x7F7F7F, 0xFFFFFF}}), picture},
        {"32 bits with masks", bmp(32, {{0x000000, 0xFFFFFF, 0x000000}, {0xFFFFFF, 0x000000, 0xFFFFFF}}, {}, false, 3, masks), picture},
        {"32 bits, alpha: transparent is white", bmp(32, {{0xFF000000, 0x00000000, 0xFF000000}, {0xFFFFFFFF, 0xFF000000, 0x00000000}}, {}, false, 6,
                                                       masks + le(0xFF000000)), picture},
        {"top row first", bmp(8, indexes, BlackWhite, true), picture},
        {"the 12-byte header", core, picture},
        {"run-length compressed", bmp(8, indexes, BlackWhite, false, 1), nullptr, "run-length compressed BMP pictures are not read"},
        {"16 bits", bmp(16, {{0, 0, 0}, {0, 0, 0}}), nullptr, "16-bit BMP pictures are not read"},
        {"masks at 24 bits", bmp(24, colours, {}, false, 3), nullptr, "BMP pictures compressed this way (3) are not read"},
        {"cut", bmp(24, colours).chopped(1), nullptr, "the BMP is cut short"},
        {"cut in its header", bmp(24, colours).left(30), nullptr, "the BMP is cut short"},
        {"a palette cut", bmp(8, indexes, BlackWhite).left(14 + 40 + 4), nullptr, "the BMP is cut short"},
        {"a colour past the palette", bmp(8, {{0, 2, 0}, {0, 0, 0}}, BlackWhite), nullptr, "the BMP's pixel at 2,1 uses colour 2 of a palette of 2"},
        {"a palette larger than its depth", bmp(1, indexes, BlackWhite + BlackWhite), nullptr, "the BMP's palette is damaged (4 colours at 1 bits)"},
        {"huge", bmp(24, colours).replace(18, 8, le(0x7FFFFFFF) + le(0x80000000)), nullptr, "the picture is 2147483647x2147483648 pixels"},
        {"zero", bmp(24, colours).replace(18, 4, le(0)), nullptr, "the picture has no pixels (0x2)"},
    };
    for (const Decoded& c : cases)
        expectDecoded(c);
}

TEST(PictureFiles, XpmColoursAndDamage)
{
    const char* const picture = "#.#\n.#.\n";
    // `body` brings its own quotes and commas, which lets a case leave out rows or end inside an
    // open string.
    auto xpm = [](const QByteArray& values, const QByteArray& body) {
        return "/* XPM */\nstatic char *x[] = {\n/* columns rows colours chars */\n\"" + values + "\",\n" + body + "};\n";
    };
    // Two colours, black and transparent, the second read as white. Cases that pass this alone
    // have no pixel rows, so their refusal must come from the values line or from the count of
    // colours.
    const QByteArray colours = "\"a c #000000\",\n\"b c None\",\n";
    // The two-character case has spaces inside its colour keys, so a row must be cut by width and
    // not at blanks: "g ##r " is green, black, red, which reads as ".##".
    const Decoded cases[] = {
        {"one character a pixel", xpm("3 2 2 1", colours + "\"aba\",\n\"bab\"\n"), picture},
        {"two characters, names and short and long hex", xpm("3 2 4 2", "\"  c white\",\n\"##\tc black\",\n\"r  c #F00\",\n\"g  c #0000FFFF0000\",\n"
                                                                      "\"##  ##\",\n\"g ##r \"\n"),
         "#.#\n.##\n"},
        {"the colour key chosen over mono", xpm("3 2 2 1", "\"a m white c black\",\n\"b c #FFFFFF m black\",\n\"aba\",\n\"bab\"\n"), picture},
        {"huge", xpm("100000 100000 2 1", colours), nullptr, "the picture is 100000x100000 pixels"},
        {"too many colours", xpm("3 2 65537 4", colours), nullptr, "the XPM picture declares 65537 colours; more than 65536 are refused"},
        {"zero", xpm("0 2 2 1", colours), nullptr, "the picture has no pixels (0x2)"},
        {"values that are not numbers", xpm("three 2 2 1", colours), nullptr, "are not width, height, colours and characters a pixel"},
        {"no values", "/* XPM */\nstatic char *x[] = {};\n", nullptr, "the XPM picture holds no values"},
        {"a colour it does not know", xpm("3 2 2 1", "\"a c papayawhip\",\n\"b c None\",\n\"aba\",\n\"bab\"\n"), nullptr,
         "the XPM picture's colour \"papayawhip\" is not one this tool knows"},
        {"cut in its colours", xpm("3 2 3 1", colours), nullptr, "the XPM picture is cut short in its colours"},
        {"cut in its rows", xpm("3 2 2 1", colours + "\"aba\",\n\"ba"), nullptr, "the XPM picture is cut short (row 2 of 2)"},
        {"a short row", xpm("3 2 2 1", colours + "\"aba\",\n\"ba\"\n"), nullptr, "the XPM picture's row 2 holds 2 characters, not 3"},
        {"a pixel of no colour", xpm("3 2 2 1", colours + "\"aba\",\n\"bzb\"\n"), nullptr, "the XPM picture's row 2 uses \"z\", which is no colour of it"},
    };
    for (const Decoded& c : cases)
        expectDecoded(c);
}

TEST(PictureFiles, WrittenPngReadsBackAtEveryScale)
{
    const solver::Picture house = {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0};
    importers::Puzzle back;
    QString reason;
    ASSERT_TRUE(importers::parsePicture(importers::toPng(5, house), &back, &reason)) << reason.toStdString();
    EXPECT_EQ(importers::pictureText(5, back.goal).toStdString(), HouseText);
    ASSERT_TRUE(importers::parsePicture(importers::toPng(5, house, 3), &back, &reason)) << reason.toStdString();
    // Asserted because the next lines index row 6 and column 7, which a smaller picture might not
    // have.
    ASSERT_EQ(back.clues.width, 15);
    // At three pixels a cell, pixel row 6 lies in cell row 2, the full row of the house: 5 * 3 =
    // 15.
    EXPECT_EQ(back.clues.rows[6], (solver::Line{15}));
    // Pixel column 7 lies in cell column 2, whose runs of 3 and 1 become 9 and 3.
    EXPECT_EQ(back.clues.columns[7], (solver::Line{9, 3}));
    // Past the board it is a picture all the same, which the reader refuses.
    const QByteArray large = importers::toPng(5, house, 64);
    EXPECT_TRUE(large.startsWith("\x89PNG"));
    // Five cells at 64 pixels each make 320, far past the 35 that the reader accepts.
    EXPECT_FALSE(importers::parsePicture(large, &back, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("the picture is 320x320 pixels"))) << reason.toStdString();
}

namespace {

// What one run of the tool gave. `exit` stays -1 when the program did not start, did not end in
// time or crashed, and no step expects -1, so such a run fails its step.
struct ToolAnswer {
    int exit = -1;
    QString out, err;
    QByteArray bytes; // standard output as it came
};

// Runs the tool inside `folder`, so the steps can use bare file names, and waits at most 20
// seconds for it.
ToolAnswer tool(const QString& folder, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(GRIDELLE_CROSSWORDS_TOOL), args);
    ToolAnswer r;
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exit = p.exitCode();
    // Reading empties the channel, so the bytes are kept first and the text is made from them. A
    // PNG on standard output would not survive the conversion from UTF-8.
    r.bytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.bytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(PictureFiles, ToolChecksImportsAndExportsPictures)
{
    TempDir dir;
    const solver::Picture cells = {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0};
    dir.write(QStringLiteral("house.png"), importers::toPng(5, cells));
    dir.write(QStringLiteral("house.pbm"), HousePbm);
    // Two filled cells on a diagonal: each row and column has the clue 1, which the other diagonal
    // fits as well. That makes it the smallest case of several solutions.
    dir.write(QStringLiteral("twins.pbm"), "P1 2 2 10 01");
    dir.write(QStringLiteral("wide.xpm"), "/* XPM */\n\"36 1 1 1\",\n\"a c black\",\n\"" + QByteArray(36, 'a') + "\"\n");
    // Two pixels take six bytes and two of padding, so the cut removes just the padding.
    dir.write(QStringLiteral("cut.bmp"), bmp(24, {{0, 0}}).chopped(2));
    // Goal pictures without clues: the clues are derived from them.
    dir.write(QStringLiteral("goal.non"), "title \"House\"\nwidth 5\nheight 5\ngoal \"0010001110111110101001110\"\n");
    dir.write(QStringLiteral("goal.xml"), "<puzzleset><puzzle><solution><image>\n|..X..|\n|.XXX.|\n|XXXXX|\n|.X.X.|\n|.XXX.|\n"
                                          "</image></solution></puzzle></puzzleset>\n");
    dir.write(QStringLiteral("ragged.xml"), "<puzzleset><puzzle><solution><image>|..X|\n|.X|</image></solution></puzzle></puzzleset>");
    dir.write(QStringLiteral("short.non"), "width 2\nheight 2\ngoal 011\n");
    // `out` and `err` are pieces that the output must contain. An empty one matches any output, so
    // it does not say that the channel stayed silent.
    struct Step {
        QStringList args;
        int exit;
        const char* out;
        const char* err;
    };
    // The steps run in order on one database, x.gdc, and depend on the record numbers given
    // before: house.pbm becomes 1, the twins 2 and the accepted duplicate 3. A new import in
    // between would shift them. The exported id lists the columns first, 1/4/3.1/4/1, then the
    // rows, 1/3/5/1.1/3.
    const Step steps[] = {
        {{"check", "house.pbm"}, 0, "house.pbm: 5x5, line logic settles it\n", ""},
        {{"check", "twins.pbm"}, 1, "twins.pbm: 2x2, it has more than one solution\n??\n??\n", ""},
        {{"check", "wide.xpm"}, 1, "", "wide.xpm: refused: the picture is 36x1 pixels; pictures larger than 35x35 are refused"},
        {{"check", "cut.bmp"}, 1, "", "cut.bmp: refused: the BMP is cut short"},
        {{"--db", "x.gdc", "import", "house.pbm"}, 0, "house.pbm: record 1\n", ""},
        {{"--db", "x.gdc", "export", "1", "--format", "id"}, 0, "5x5:1/4/3.1/4/1/1/3/5/1.1/3\n", ""},
        {{"--db", "x.gdc", "import", "house.png"}, 1, "", "house.png: refused: record 1 holds the same clues"},
        {{"--db", "x.gdc", "import", "twins.pbm"}, 1, "", "more than one solution (--several accepts it)"},
        {{"--db", "x.gdc", "import", "--several", "twins.pbm"}, 0, "twins.pbm: record 2 (more than one solution)", ""},
        {{"--db", "x.gdc", "export", "1", "--format", "png", "-o", "again.png"}, 0, "", ""},
        {{"--db", "x.gdc", "import", "again.png"}, 1, "", "again.png: refused: record 1 holds the same clues"},
        {{"--db", "x.gdc", "export", "2", "--format", "png", "-o", "twins.png"}, 1, "",
         "record 2: it has more than one solution; there is no one picture to write"},
        {{"check", "goal.non", "goal.xml"}, 0, "goal.non: 5x5, line logic settles it\ngoal.xml: 5x5, line logic settles it\n", ""},
        {{"--db", "x.gdc", "import", "goal.non", "goal.xml"}, 1, "",
         "goal.non: refused: record 1 holds the same clues (--duplicate imports it again)\ngoal.xml: refused: record 1 holds the same clues"},
        {{"--db", "x.gdc", "import", "--duplicate", "goal.xml"}, 0, "goal.xml: record 3", ""},
        {{"--db", "x.gdc", "export", "3", "--format", "id"}, 0, "5x5:1/4/3.1/4/1/1/3/5/1.1/3\n", ""},
        {{"check", "ragged.xml"}, 1, "", "ragged.xml: refused: puzzle 1: the solution's rows are not all 3 cells wide"},
        {{"check", "short.non"}, 1, "", "short.non: refused: line 3: the goal holds 3 cells, not 4"},
    };
    // EXPECT lets the later steps run after a failure, but those that need a record may then fail
    // too; the first failing line is the one to look at.
    for (const Step& s : steps) {
        const ToolAnswer r = tool(dir.path(), s.args);
        const std::string line = s.args.join(' ').toStdString();
        EXPECT_EQ(r.exit, s.exit) << line << "\nout: " << r.out.toStdString() << "\nerr: " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(s.out))) << line << "\nout: " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(s.err))) << line << "\nerr: " << r.err.toStdString();
    }
    // Compared byte for byte with the writer's own output, which also shows that export without
    // --scale uses the default scale of toPng.
    EXPECT_EQ(dir.read(QStringLiteral("again.png")), importers::toPng(5, cells));
    // Scaled, to standard output: the picture K pixels a cell.
    const ToolAnswer scaled = tool(dir.path(), {"--db", "x.gdc", "export", "1", "--format", "png", "--scale", "7"});
    EXPECT_EQ(scaled.exit, 0);
    // Checked on the raw bytes, so any message mixed into standard output would fail here.
    EXPECT_EQ(scaled.bytes, importers::toPng(5, cells, 7));
    // A record of several solutions has no one picture: nothing is written.
    EXPECT_FALSE(dir.exists(QStringLiteral("twins.png")));
}
