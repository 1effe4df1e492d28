/*
 * Tests the five general options, stored one per line in settings/gd10.ini. A key selects a line
 * by position and the text before the value is not checked, so many cases use made-up names such
 * as "a". The last character of the line is the value. With fewer than five lines, or an unknown
 * key, the result is absent, which compares equal to 0 but can be told apart by its present flag.
 */
#include "core/settings/Options.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The order is that of the lines in the file: Keys[i] belongs to line i + 1, and the tests index
// their expected values the same way.
const char* const Keys[5] = {"aicon", "mstarts", "tips", "ttt", "splash"};
const char* const Ini = "settings/gd10.ini";

// The label tells the calls apart, because a failure inside this helper reports the same source
// position for each of them.
void expectAbsent(const options::OptionValue& v, const std::string& where)
{
    EXPECT_FALSE(v.present) << where;
    EXPECT_TRUE(v == 0) << where;
    EXPECT_FALSE(v == 1) << where;
}

TEST(Options, WrittenFileReadsBack)
{
    TempDir dir;
    dir.mkdir("settings");
    ASSERT_TRUE(options::writeOptions({1, 1, 1, 1, 1}));
    EXPECT_EQ(dir.read(Ini), "Animated icon =  1\r\n"
                             "To permit some starts =  1\r\n"
                             "Tips of the day =  1\r\n"
                             "Tool tips =  1\r\n"
                             "Don't Show Splash =  1\r\n");
    for (const char* key : Keys)
        EXPECT_TRUE(options::readOption(key) == 1) << key;

    // Each key reads its own line, and a rewrite replaces the whole file.
    ASSERT_TRUE(options::writeOptions({0, 1, 2, 0, 1}));
    const int expected[5] = {0, 1, 2, 0, 1};
    for (int i = 0; i < 5; ++i) {
        const options::OptionValue v = options::readOption(Keys[i]);
        EXPECT_TRUE(v.present) << Keys[i];
        EXPECT_EQ(v.value, expected[i]) << Keys[i];
    }
}

TEST(Options, LastCharacterOfTheLineCarriesTheValue)
{
    struct Case { const char* line1; int value; };
    // In "= 10" the last character is 0, so the value is 0, and a last character that is no digit
    // also gives 0. An empty line still counts as present.
    const Case cases[] = {
        {"Animated icon =  1", 1},
        {"Animated icon =  1 ", 0},     // a trailing blank
        {"Animated icon =  2", 2},      // hand-edited, kept as read
        {"Animated icon =  9", 9},
        {"Animated icon =  x", 0},
        {"Animated icon = 10", 0},
        {"7", 7},
        {"", 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write(Ini, QByteArray(c.line1) + "\r\nb =  0\r\nc =  0\r\nd =  0\r\ne =  0\r\n");
        const options::OptionValue v = options::readOption("aicon");
        EXPECT_TRUE(v.present) << c.line1;
        EXPECT_EQ(v.value, c.value) << c.line1;
    }
}

TEST(Options, ShortMissingOrUnknownGivesAbsent)
{
    TempDir dir;
    for (const char* key : Keys)
        expectAbsent(options::readOption(key), std::string("no file: ") + key);

    // The missing fifth line makes the first four options absent too, although their own lines are
    // there.
    dir.write(Ini, "a =  1\r\nb =  1\r\nc =  1\r\nd =  1\r\n");
    for (const char* key : Keys)
        expectAbsent(options::readOption(key), std::string("four lines: ") + key);

    // With a lone CR ending no line, the file is a single line and so too short.
    dir.write(Ini, "a =  1\rb =  1\rc =  1\rd =  1\re =  1\r\n"); // a lone CR ends no line
    expectAbsent(options::readOption("aicon"), "lone CRs");

    dir.write(Ini, "a =  1\r\nb =  1\r\nc =  1\r\nd =  1\r\ne =  1\r\n");
    for (const char* key : {"Aicon", "AICON", "aicon ", "", "splash2", "tip"})
        expectAbsent(options::readOption(key), std::string("key '") + key + "'");
}

TEST(Options, ExtraLinesAndOtherLineEndsAreFine)
{
    TempDir dir;
    // Lines after the fifth are ignored, and bare LF and CR LF may be mixed.
    dir.write("SETTINGS/GD10.INI", "a =  1\nb =  0\nc =  1\nd =  0\ne =  1\nf =  0\r\nmore\r\n");
    const int expected[5] = {1, 0, 1, 0, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(options::readOption(Keys[i]) == expected[i]) << Keys[i];
    // The fifth line without its line end is still read.
    dir.write("SETTINGS/GD10.INI", "a =  0\r\nb =  0\r\nc =  0\r\nd =  0\r\ne =  1");
    EXPECT_TRUE(options::readOption("splash") == 1);
}

TEST(Options, WriteWithoutSettingsFolderFailsAndCreatesNothing)
{
    TempDir dir;
    EXPECT_FALSE(options::writeOptions({1, 0, 1, 0, 1}));
    EXPECT_FALSE(dir.exists("settings"));
    expectAbsent(options::readOption("aicon"), "after failed write");
}

} // namespace
