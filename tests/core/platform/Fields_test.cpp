/*
 * Pins down a comma-separated text format from both sides, reading and writing. Tables of raw text
 * go through readFields, which gathers the fields of all lines into one flat list, while
 * FieldReader is stepped by hand to mix single fields with whole-line reads. The writing helpers
 * are checked alone, and then a written record is read back, so the two sides must agree.
 */
#include "core/platform/Fields.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    const char* text;
    QStringList fields;
};

TEST(Fields, ReadByTheFieldRules)
{
    // A comma promises another field, so "a,\r\nb" gives an empty one in the middle. A line end
    // closes a field without promising more, so text ending in \r\n adds nothing.
    const FieldCase cases[] = {
        {"", {}},
        {"a,b,c", {"a", "b", "c"}},
        {"\"a,b\",\"c d\"\r\n", {"a,b", "c d"}},
        {"  \"  padded  \"  ,x", {"  padded  ", "x"}},
        {"\"a\"junk after, x", {"a", "x"}},
        {"\"a\"b\"c\",d", {"a", "d"}},              // a quote inside ends the field
        {"\"a\" tail\r\nb", {"a", "b"}},           // skipping stops at the line end
        {"  plain  , next\t ,last", {"plain", "next", "last"}},
        {"\t x", {"x"}},
        {"one two\r\nthree", {"one two", "three"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"\"\"\r\n\"\"\r\n", {"", ""}},
        {"\r\n\r\n", {"", ""}},
        {"\"unclosed, still\r\nnext", {"unclosed, still", "next"}},
        {"a\rb,c", {"a\rb", "c"}},                 // a lone CR is text
        {"\"x\"\n\"y\"", {"x", "y"}},
        {"\"11-27-2002\",\"Anonim\",\" 1)p\"\r\n", {"11-27-2002", "Anonim", " 1)p"}},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(platform::readFields(QString::fromLatin1(c.text)), c.fields) << c.text;
}

TEST(Fields, NextLineTakesTheRestOfTheLine)
{
    // Taking "a" also consumes its comma, so nextLine starts at "b". Unlike next, nextLine keeps
    // commas and outer blanks.
    platform::FieldReader reader(QStringLiteral("a,b, c\r\n d,e \nlast"));
    QString s;
    ASSERT_TRUE(reader.next(&s));
    EXPECT_EQ(s, "a");
    ASSERT_TRUE(reader.nextLine(&s));
    EXPECT_EQ(s, "b, c");
    ASSERT_TRUE(reader.nextLine(&s));
    EXPECT_EQ(s, " d,e ");
    ASSERT_TRUE(reader.next(&s));
    EXPECT_EQ(s, "last");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.next(&s));
    EXPECT_FALSE(reader.nextLine(&s));
}

TEST(Fields, WrittenTextIsQuotedWithoutInnerQuotesOrLineEnds)
{
    // An inner quote would end the field on reading, hence the apostrophes. CR and LF each become
    // one space, so \r\n leaves two.
    EXPECT_EQ(platform::quoted("plain, with comma"), "\"plain, with comma\"");
    EXPECT_EQ(platform::quoted("say \"hi\""), "\"say 'hi'\"");
    EXPECT_EQ(platform::quoted("two\r\nlines"), "\"two  lines\"");
    EXPECT_EQ(platform::quoted(""), "\"\"");
}

TEST(Fields, NumbersAreWrittenPlain)
{
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0, "0"}, {7, "7"}, {0.5, "0.5"}, {-0.25, "-0.25"}, {833.33, "833.33"},
        {123456, "123456"}, {1e16, "10000000000000000"}, {0.0001, "0.0001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::plainNumber(c.value), c.text) << c.value;
}

TEST(Fields, WrittenRecordReadsBack)
{
    const QString line = platform::recordLine(
        {platform::quoted("Jo, \"the\" best"), platform::plainNumber(2041.67), platform::quoted("1:05")});
    EXPECT_EQ(line, "\"Jo, 'the' best\",2041.67,\"1:05\"\r\n");
    // Record borders are lost in the flat list: two records of three fields give six.
    EXPECT_EQ(platform::readFields(line + line),
              (QStringList{"Jo, 'the' best", "2041.67", "1:05", "Jo, 'the' best", "2041.67", "1:05"}));
}

} // namespace
