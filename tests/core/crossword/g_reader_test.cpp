// The .g text format: what it reads, and the line each refusal names.
#include "core/crossword/importers.h"

#include <gtest/gtest.h>

namespace {

// The little house: rows 1, 3, 5, 1 1, 3; columns 1, 4, 3 1, 4, 1.
const solver::Clues House{5, 5, {{1}, {4}, {3, 1}, {4}, {1}}, {{1}, {3}, {5}, {1, 1}, {3}}};

// A text that must be accepted, with the clues it must give. Clues lists columns before rows,
// while the .g text has its rows first, so the two appear here in opposite order.
struct Read {
    const char* what;
    QByteArray text;
    solver::Clues clues;
};

// A text that must be refused. The reason is compared whole, so a change of wording or of the line
// number in it fails the test.
struct Refused {
    const char* what;
    QByteArray text;
    const char* reason;
};

} // namespace

TEST(GReader, ReadsBlackAndWhitePuzzles)
{
    // A blank line inside a section is a row or column without blocks, as in the last case, where
    // it makes the second row. Blank lines at the end of the file are dropped instead, or the
    // third case would gain four columns.
    const Read cases[] = {
        {"commentary, labelled separators and an end",
         "A little house, drawn for this test.\nIt has a roof and a door.\n\n: rows ----\n1\n3\n5\n1 1\n3\n"
         ": columns ----\n1\n4\n3 1\n4\n1\n: end ----\n\nWords after the end: 7 x\n",
         House},
        {"bare separators, numbers right-aligned by blanks and tabs, CR LF",
         ":\r\n  1\r\n  3\r\n  5\r\n1\t 1\r\n  3\r\n:\r\n  1\r\n  4\r\n3   1\r\n  4\r\n  1\r\n", House},
        {"comment lines anywhere, blank lines at the file's end",
         "# made for the test\n:\n1\n3\n# the middle row\n5\n1 1\n3\n:\n1\n4\n3 1\n4\n1\n\n\n\n", House},
        {"a blank line and 0 are lines without blocks", ":\n1\n\n:\n1\n0\n", {2, 2, {{1}, {}}, {{1}, {}}}},
    };
    for (const Read& c : cases) {
        importers::Puzzle p;
        QString reason;
        ASSERT_TRUE(importers::parseAny(c.text, &p, &reason)) << c.what << ": " << reason.toStdString();
        EXPECT_EQ(p.clues.width, c.clues.width) << c.what;
        EXPECT_EQ(p.clues.height, c.clues.height) << c.what;
        EXPECT_EQ(p.clues.columns, c.clues.columns) << c.what;
        EXPECT_EQ(p.clues.rows, c.clues.rows) << c.what;
    }
    // The file's line of each clue line, for the refusals that name one.
    importers::Puzzle p;
    ASSERT_TRUE(importers::parseG(QString::fromLatin1(cases[0].text), &p, nullptr));
    // Lines count from 1 and include the commentary: two lines of words, a blank and the ':' line
    // come first, so the rows start at 5. The second ':' line is 10, so the columns start at 11.
    EXPECT_EQ(p.rowLines, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(p.columnLines, (std::vector<int>{11, 12, 13, 14, 15}));
}

TEST(GReader, RefusalsNameTheLine)
{
    QByteArray longSection = ":\n1\n:\n";
    for (int i = 0; i < 1001; ++i)
        longSection += "1\n";
    // A clue needs the sum of its blocks plus one white cell between neighbours, so 1 1 1 needs 5.
    // The board's width is the number of column lines read, which is why a file cut in its columns
    // is blamed on a row: two columns remain and the row with 3 no longer fits. A file cut in its
    // rows is reported at the last line that is not blank.
    const Refused cases[] = {
        {"a colour table", "A colour test.\n#d\n   a:a  #000000  black\n   b:b  #FF0000  red\n:\n1a 1b\n:\n1a\n1b\n",
         "line 2: it is a colour puzzle; only black and white ones fit"},
        {"a coloured block without a table", ":\n1\n2r\n:\n1\n1\n", "line 3: it is a colour puzzle; only black and white ones fit"},
        {"a triddler", "#t\n:\n1\n:\n1\n", "line 1: it is a triddler (triangular cells); only square ones fit"},
        {"cut in the rows", "A little house.\n: rows\n1\n3\n5\n1 1\n\n",
         "line 6: the file ends in the rows, with no ':' line before the columns"},
        {"cut in the columns: a row outgrows the board", ":\n1\n3\n5\n1 1\n3\n:\n1\n4\n",
         "line 3: row 2 needs 3 cells but the board has 2"},
        {"a column outgrows the board", ":\n1\n1\n:\n1 1 1\n", "line 5: column 1 needs 5 cells but the board has 2"},
        {"a word among the columns", ":\n1\n:\n1\nx\n", "line 5: \"x\" is not a block length"},
        {"no rows", "Nothing here.\n:\n:\n1\n", "line 3: no row stands before this ':' line"},
        {"no columns", ":\n1\n:\n\n", "line 3: no column follows this ':' line"},
        {"more columns than any board", longSection, "line 1004: more columns than any board has"},
        {"more blocks than any board", ":\n" + QByteArray("1 ").repeated(1001) + "\n:\n1\n",
         "line 2: more blocks than any board has cells"},
    };
    for (const Refused& c : cases) {
        importers::Puzzle p;
        QString reason;
        EXPECT_FALSE(importers::parseAny(c.text, &p, &reason)) << c.what;
        EXPECT_EQ(reason.toStdString(), c.reason) << c.what;
    }
}
