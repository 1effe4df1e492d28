/*
 * Checks the conversions between doubles and text: a lenient parser that takes the number at the
 * start of a string, a compact writer and a locale-aware writer. The compact form must survive a
 * trip through the parser, and the locale form a trip through QLocale.
 */
#include "core/platform/Numbers.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Numbers, LeadingNumber)
{
    // Blanks are skipped even between digits, so "1 2" is 12. Parsing stops at the first character
    // that cannot continue the number: "1.5.2" gives 1.5 and "3e2" gives 3. No digits give 0.
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"x12", 0}, {".", 0}, {"-", 0}, {"+", 0}, {" ", 0},
        {"12", 12}, {"  12", 12}, {"1 2", 12}, {" 3 5 ", 35}, {"\t7", 7}, {"007", 7},
        {"12abc", 12}, {"35)", 35}, {"1,5", 1}, {"5-3", 5},
        {"-5", -5}, {"+5", 5}, {"- 5", -5}, {"--5", 0},
        {".5", 0.5}, {"-.5", -0.5}, {"2.5", 2.5}, {"2 . 5", 2.5}, {"1.5.2", 1.5}, {"3.", 3},
        {"3e2", 3}, {"1E5", 1}, {"0", 0}, {"36", 36},
        {"99999999999999999999", 1e20},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(platform::leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Numbers, ShortNumber)
{
    // Fifteen significant digits are kept, which turns 0.1 + 0.2 into .3. The zero before the
    // point is dropped and exponents are written out.
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0, "0"}, {1, "1"}, {100, "100"}, {-3, "-3"},
        {0.57, ".57"}, {-0.5, "-.5"}, {833.33, "833.33"}, {2041.67, "2041.67"},
        {2500.0 / 3, "833.333333333333"}, {1.0 / 3, ".333333333333333"}, {2.0 / 3, ".666666666666667"},
        {12345678.9, "12345678.9"}, {1e15, "1000000000000000"}, {1e20, "100000000000000000000"},
        {1e-5, ".00001"}, {-1.5e-7, "-.00000015"}, {0.1 + 0.2, ".3"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::shortNumber(c.value), c.text) << c.value;
}

TEST(Numbers, ShortNumberReadsBackAsTheSameNumber)
{
    for (double v : {0.57, 833.33, 2041.67, 1225.0, 17.5, 0.001, 4.25})
        EXPECT_DOUBLE_EQ(platform::leadingNumber(platform::shortNumber(v)), v) << v;
}

TEST(Numbers, LocalNumberHasNoGroupingAndReadsBack)
{
    const QLocale system = QLocale::system();
    for (double v : {0.0, 7.0, 1225.0, 1234567.0, 86399.0}) {
        const QString text = platform::localNumber(v);
        EXPECT_FALSE(text.contains(system.groupSeparator())) << text.toStdString();
        bool ok = false;
        EXPECT_EQ(system.toDouble(text, &ok), v) << text.toStdString();
        EXPECT_TRUE(ok);
    }
}

} // namespace
