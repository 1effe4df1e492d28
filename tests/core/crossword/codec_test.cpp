/*
 * Tests the text form of a crossword, 700 clue cells written as one character each. cluesToCode()
 * writes the values, codeToClue() reads the character at one position and decodeAll() reads them
 * all. The whole numbers from 0 to 35 have a character, with the blank for 0. Another number is
 * written as a blank and another character is read as 0, so neither direction reports an error.
 */
#include "core/crossword/codec.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

using Values = std::array<double, codec::ClueCount>;

// The table written out independently of the one in the code.
const QString Characters = QStringLiteral(" 123456789)!@#$%^&*(abcdefghijklmnop");

TEST(Codec, EveryValueHasItsOwnCharacter)
{
    ASSERT_EQ(Characters.size(), 36);
    for (int v = 0; v <= 35; ++v) {
        Values values{};
        // The value goes into the first and the last cell, so that a code shifted by one shows at
        // either end.
        values[0] = v;
        values[699] = v;
        const QString code = codec::cluesToCode(values);
        ASSERT_EQ(code.size(), 700);
        EXPECT_EQ(code.at(0), Characters.at(v)) << v;
        EXPECT_EQ(code.at(699), Characters.at(v)) << v;
        // Positions in codeToClue() count from 1, unlike the indexes of the values and of at().
        EXPECT_EQ(codec::codeToClue(QString(Characters.at(v)), 1), v);
    }
    Values one{};
    one[5] = 35;
    one[6] = 10;
    const QString code = codec::cluesToCode(one);
    EXPECT_EQ(code.mid(4, 4), QStringLiteral(" p) "));
}

TEST(Codec, EmptyCrosswordIsSevenHundredBlanks)
{
    const QString code = codec::cluesToCode(Values{});
    EXPECT_EQ(code, QString(700, ' '));
    for (int v : codec::decodeAll(code))
        EXPECT_EQ(v, 0);
}

TEST(Codec, ValueWithoutCharacterIsWrittenAsBlank)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {-1.0, -0.5, 0.5, 2.5, 35.5, 36.0, 100.0, 1e12, nan, inf, -inf}) {
        Values values{};
        values[0] = bad;   // first cell: nothing before it to repeat
        values[1] = 7;
        values[2] = bad;   // after a good value: no repeat of it
        values[3] = 35;
        values[4] = bad;
        const QString code = codec::cluesToCode(values);
        ASSERT_EQ(code.size(), 700) << bad;
        EXPECT_EQ(code.left(6), QStringLiteral(" 7 p  ")) << bad;
    }
}

TEST(Codec, DecodingOtherCharactersOrPositionsGivesEmpty)
{
    // Position 7 is the last character here, the bracket that stands for 10; positions 0, -1, 8
    // and 701 lie outside the text and give 0. The digit 0 at position 3 is not in the table,
    // because an empty cell is a blank.
    const QString code = QStringLiteral("pP0q\"A)");
    struct Case { int position; int value; };
    const Case cases[] = {
        {1, 35}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 10},
        {0, 0}, {-1, 0}, {8, 0}, {701, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codec::codeToClue(code, c.position), c.value) << c.position;
    for (QChar other : {QChar(0x0430), QChar(0), QChar('\t'), QChar('~'), QChar('-')})
        EXPECT_EQ(codec::codeToClue(QString(other), 1), 0) << int(other.unicode());
}

TEST(Codec, ShortCodeDecodesWithEmptyCellsBeyondItsEnd)
{
    const std::array<int, 700> values = codec::decodeAll(QStringLiteral("12p"));
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 35);
    for (int i = 3; i < 700; ++i)
        ASSERT_EQ(values[i], 0) << i;
    EXPECT_EQ(codec::codeToClue(QString(700, 'p'), 701), 0);
    EXPECT_EQ(codec::codeToClue(QString(700, 'p'), 700), 35);
}

TEST(Codec, RoundTrip)
{
    Values values{};
    // 7 and 36 have no common factor, so each block of 36 cells takes every value once, and i / 36
    // shifts the next block by one so that neighbouring blocks differ.
    for (int i = 0; i < 700; ++i)
        values[i] = (i * 7 + i / 36) % 36;
    const std::array<int, 700> back = codec::decodeAll(codec::cluesToCode(values));
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(back[i], int(values[i])) << i;
}

} // namespace

namespace {

TEST(Codec, StoredClueIsWhatTheCodeKeepsOfANumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double typed; int stored; } cases[] = {
        {0, 0}, {1, 1}, {35, 35}, {36, 0}, {-1, 0}, {-0.0, 0}, {0.5, 0}, {34.999, 0}, {1e10, 0},
        {inf, 0}, {-inf, 0}, {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codec::storedClue(c.typed), c.stored) << c.typed;
        Values one{};
        one[3] = c.typed;
        EXPECT_EQ(codec::decodeAll(codec::cluesToCode(one))[3], c.stored) << c.typed;
    }
    // Whole numbers write alike from either kind of values.
    grid::Values whole{};
    Values real{};
    // The range goes two past the table on both sides, so the whole and the real values must also
    // agree on what becomes a blank.
    for (int i = 0; i < codec::ClueCount; ++i)
        real[i] = whole[i] = i % 40 - 2; // -2 .. 37
    EXPECT_EQ(codec::cluesToCode(whole), codec::cluesToCode(real));
}

} // namespace
