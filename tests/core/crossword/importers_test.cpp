/*
 * Checks the way of a puzzle from foreign text to a stored record and back. Parsers turn .non
 * text, XML and game IDs into clues, and the verdict rule decides whether those clues are
 * acceptable. Accepted clues become records with a code of 700 characters, which the verify
 * functions decode and judge again by the same rule. Drawings enter from the other side, as
 * pictures that are checked and packed into a database. Most tests are tables of inputs, each with
 * a part of the message it must cause, so a changed wording breaks them.
 */
#include "core/crossword/codec.h"
#include "core/crossword/grid.h"
#include "core/crossword/importers.h"
#include "core/platform/DataFiles.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file cannot be opened, so a caller that needs the content has to
// check for that itself.
QByteArray fixture(const QString& name)
{
    QFile f(sourcePath(QStringLiteral("tests/core/crossword/fixtures/") + name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The little house every format fixture describes.
const solver::Clues House{5, 5, {{1}, {4}, {3, 1}, {4}, {1}}, {{1}, {3}, {5}, {1, 1}, {3}}};

// The separator stands only between items, never at the end: repeated("1", 3, ",") gives "1,1,1".
QString repeated(const QString& item, int times, const QString& separator)
{
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts << item;
    return parts.join(separator);
}

// Takes a parsed puzzle through the rest of an import: empty edges are trimmed first, then the
// clues are judged without allowances. It works on a copy, so the caller's puzzle keeps its
// untrimmed clues.
bool refuses(const importers::Puzzle& puzzle, QString* reason)
{
    solver::Clues clues = puzzle.clues;
    importers::trimEmptyBorder(&clues);
    return !importers::accept(clues, {}, reason);
}

} // namespace

TEST(Importers, EachFormatReadsTheSamePuzzle)
{
    // parseAny is given bytes and no file name, so it has to tell the three formats apart by their
    // content.
    for (const char* name : {"house.non", "house.xml", "house.id"}) {
        const QByteArray bytes = fixture(QString::fromLatin1(name));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        importers::Puzzle p;
        QString reason;
        ASSERT_TRUE(importers::parseAny(bytes, &p, &reason)) << name << ": " << reason.toStdString();
        EXPECT_EQ(p.clues.width, 5) << name;
        EXPECT_EQ(p.clues.height, 5) << name;
        EXPECT_EQ(p.clues.columns, House.columns) << name;
        EXPECT_EQ(p.clues.rows, House.rows) << name;
        solver::Result result;
        EXPECT_TRUE(importers::accept(p.clues, {}, &reason, &result)) << name << ": " << reason.toStdString();
        EXPECT_EQ(result.outcome, solver::Outcome::Unique);
    }
}

TEST(Importers, TextFormatKeepsTitleAuthorAndCopyright)
{
    importers::Puzzle non, xml;
    QString reason;
    ASSERT_TRUE(importers::parseNon(QString::fromUtf8(fixture("house.non")), &non, &reason));
    EXPECT_EQ(non.title, "Little House");
    EXPECT_EQ(non.author, "Fixture Maker");
    EXPECT_EQ(non.copyright, "none");
    ASSERT_TRUE(importers::parseXml(fixture("house.xml"), &xml, &reason)) << reason.toStdString();
    EXPECT_EQ(xml.title, "Little House");
    EXPECT_EQ(xml.author, "Fixture Maker");
}

// What the text format writes, it reads back.
TEST(Importers, TextFormatRoundTrip)
{
    // Emptying row 2 makes the rows add up to 11 while the columns still add up to 14. The text is
    // read back all the same, because parsing does not compare the sums; accept does. The title's
    // double quotes come back as single ones, since double quotes delimit the text in this format.
    importers::Puzzle p;
    p.clues = House;
    p.clues.rows[1] = {}; // an empty line is written as 0
    p.title = QStringLiteral("Say \"cheese\"");
    importers::Puzzle back;
    QString reason;
    const QString text = importers::toNon(p);
    ASSERT_TRUE(importers::parseNon(text, &back, &reason)) << reason.toStdString();
    EXPECT_EQ(back.clues.rows, p.clues.rows);
    EXPECT_EQ(back.clues.columns, p.clues.columns);
    EXPECT_EQ(back.title, "Say 'cheese'");
}

TEST(Importers, RefusalsNameTheReason)
{
    // Each of these oversized puzzles breaks one limit and is consistent otherwise, so no other
    // message can come first. A board may be 35 lines wide or tall, and these have 36. In manyNon,
    // eleven single blocks with ten gaps fill the 21 columns exactly, and both sums are 32: 11 +
    // 21 for the rows, 11 twos and 10 ones for the columns.
    const QString wideNon = QStringLiteral("width 36\nheight 1\nrows\n36\ncolumns\n") + repeated("1", 36, "\n");
    const QString manyNon = QStringLiteral("width 21\nheight 2\nrows\n") + repeated("1", 11, ",")
                            + QStringLiteral("\n21\ncolumns\n") + repeated("2\n1", 10, "\n") + QStringLiteral("\n2\n");
    const QString tallXml = QStringLiteral("<puzzleset><puzzle><clues type=\"columns\"><line><count>36</count></line>"
                                           "</clues><clues type=\"rows\">")
                            + repeated("<line><count>1</count></line>", 36, "") + QStringLiteral("</clues></puzzle></puzzleset>");
    const QString manyId = QStringLiteral("21x2:") + repeated("2/1", 10, "/") + QStringLiteral("/2/")
                           + repeated("1", 11, ".") + QStringLiteral("/21");
    // Some inputs fail in the parser and others parse and fail only when judged; the table does
    // not say which. The empty row of the last case has matching sums, 6 and 6, and lies between
    // two filled rows, so trimming cannot remove it.
    struct Case {
        const char* what;
        QByteArray input;
        const char* reason; // part of the reason given
    } cases[] = {
        {"non colour", fixture("colour.non"), "colour"},
        {"non colour clue", "width 1\nheight 1\nrows\n1b\ncolumns\n1\n", "colour"},
        {"non too wide", wideNon.toUtf8(), "36 columns wide"},
        {"non too many blocks", manyNon.toUtf8(), "11 blocks"},
        {"non line count", "width 2\nheight 2\nrows\n1\ncolumns\n1\n1\n", "height is 2 but 1 row"},
        {"non no columns", "width 1\nheight 1\nrows\n1\n", "no columns"},
        {"non bad number", "width 1\nheight 1\nrows\n1;2\ncolumns\n1\n", "is not a block length"},
        {"non blocks outside", "width 1\nheight 1\n1\nrows\n1\ncolumns\n1\n", "holds blocks outside"},
        {"non two solutions", fixture("diagonal.non"), "more than one solution"},
        {"non no solution", "width 3\nheight 3\nrows\n1,1\n1\n1,1\ncolumns\n3\n1\n1\n", "no picture fits"},
        {"non does not fit", "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n", "needs 3 cells"},
        {"xml colour", fixture("colour.xml"), "colour"},
        {"xml malformed", fixture("broken.xml"), "malformed XML"},
        {"xml too tall", tallXml.toUtf8(), "36 rows tall"},
        {"xml bad count", "<puzzleset><puzzle><clues type=\"columns\"><line><count>a</count></line></clues></puzzle></puzzleset>", "not a block length"},
        {"xml two puzzles", "<puzzleset><puzzle><clues type=\"columns\"><line><count>1</count></line></clues>"
                            "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle><puzzle>"
                            "<clues type=\"columns\"><line><count>1</count></line></clues>"
                            "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle></puzzleset>", "holds 2 puzzles"},
        {"xml no clues", "<puzzleset><puzzle/></puzzleset>", "no column clues"},
        {"id line count", "2x2:1/1/1", "3 lines of clues"},
        {"id bad block", "1x1:1/z", "not a block length"},
        {"id too many blocks", manyId.toUtf8(), "11 blocks"},
        {"id two solutions", "2x2:1/1/1/1", "more than one solution"},
        {"id totals", "2x2:2/2/1/1", "column clues add up to 4 and the row clues to 2"},
        {"id interior empty line", "3x3:1.1/1.1/1.1/3/0/3", "row 2 is empty"},
    };
    for (const Case& c : cases) {
        importers::Puzzle p;
        QString reason;
        const bool parsed = importers::parseAny(c.input, &p, &reason);
        // If parsing failed, reason is already set. If it succeeded, the judgement must refuse the
        // puzzle and fill in the same string.
        if (parsed)
            EXPECT_TRUE(refuses(p, &reason)) << c.what;
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << c.what << ": " << reason.toStdString();
    }
}

TEST(Importers, SeveralSolutionsAcceptedWhenAllowed)
{
    importers::Puzzle p;
    QString reason;
    ASSERT_TRUE(importers::parseNon(QString::fromUtf8(fixture("diagonal.non")), &p, &reason));
    // The allowance changes the acceptance and not the finding: the outcome still reports several
    // solutions.
    solver::Result result;
    verdict::Allowance rules;
    rules.several = true;
    EXPECT_TRUE(importers::accept(p.clues, rules, &reason, &result));
    EXPECT_EQ(result.outcome, solver::Outcome::Several);
}

TEST(Importers, EmptyBorderLinesAreDropped)
{
    importers::Puzzle p;
    QString reason;
    // A game ID lists the columns first, so this is columns 0, 2, 1, 0 and rows 0, 2, 1. Dropping
    // columns 1 and 4 and row 1 leaves a 2x2 board.
    ASSERT_TRUE(importers::parseGameId(QStringLiteral("4x3:0/2/1/0/0/2/1"), &p, &reason)) << reason.toStdString();
    ASSERT_TRUE(importers::trimEmptyBorder(&p.clues));
    EXPECT_EQ(p.clues.width, 2);
    EXPECT_EQ(p.clues.height, 2);
    EXPECT_EQ(p.clues.columns, (std::vector<solver::Line>{{2}, {1}}));
    EXPECT_EQ(p.clues.rows, (std::vector<solver::Line>{{2}, {1}}));
    EXPECT_TRUE(importers::accept(p.clues, {}, &reason)) << reason.toStdString();
    // The result tells whether anything was dropped, so a second call on the trimmed clues gives
    // false.
    EXPECT_FALSE(importers::trimEmptyBorder(&p.clues));
}

TEST(Records, CluesStandNextToTheBoard)
{
    // Each line has ten places, numbered 0 to 9, and its blocks are pushed against the last one.
    // Column 1 with 3,1,2 therefore uses places 7, 8 and 9, and a single block sits at place 9.
    // Places without a block hold 0, and so does a column beyond the width.
    solver::Clues clues{2, 8, {{3, 1, 2}, {8}}, {{2}, {2}, {2}, {1}, {2}, {1}, {2}, {2}}};
    const auto values = importers::clueValues(clues);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(values[grid::columnClue(0, k)], 0) << k;
    EXPECT_EQ(values[grid::columnClue(0, 7)], 3);
    EXPECT_EQ(values[grid::columnClue(0, 8)], 1);
    EXPECT_EQ(values[grid::columnClue(0, 9)], 2);
    EXPECT_EQ(values[grid::columnClue(1, 9)], 8);
    EXPECT_EQ(values[grid::rowClue(3, 9)], 1);
    EXPECT_EQ(values[grid::rowClue(3, 8)], 0);
    EXPECT_EQ(values[grid::columnClue(2, 9)], 0);

    const database::CrosswordRecord record = importers::recordFromClues(clues, "12-21-2026", "Gridelle team");
    // The code has one character for each place: 35 columns and 35 rows of ten places make 700.
    // The first ten belong to column 1, with a blank for each empty place.
    EXPECT_EQ(record.code.size(), 700);
    EXPECT_EQ(record.code.mid(0, 10), QStringLiteral("       312"));
    // A record stores a date, a code and a note but no size, so width and height must be recovered
    // from the lines that hold clues.
    solver::Clues back;
    ASSERT_TRUE(importers::cluesFromRecord(record, &back));
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 8);
    EXPECT_EQ(back.columns, clues.columns);
    EXPECT_EQ(back.rows, clues.rows);
}

TEST(Records, LargestBoardRoundTrips)
{
    solver::Clues clues;
    clues.width = clues.height = 35;
    for (int i = 0; i < 35; ++i) {
        // Covers both extremes of a line: the longest block, 35, which must fit into one character
        // of the code, and ten blocks, which fill every place. The columns add up to 375 and the
        // rows to 1225, so no picture exists; only the conversion is under test here.
        clues.columns.push_back(i == 0 ? solver::Line{35} : solver::Line{1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        clues.rows.push_back({35});
    }
    solver::Clues back;
    ASSERT_TRUE(importers::cluesFromRecord(importers::recordFromClues(clues, "01-01-2026", "x"), &back));
    EXPECT_EQ(back.width, 35);
    EXPECT_EQ(back.columns, clues.columns);
    EXPECT_EQ(back.rows, clues.rows);
}

TEST(Records, VerifyFindsEachFault)
{
    const database::CrosswordRecord good = importers::recordFromClues(House, "12-21-2026", "Gridelle team");
    // The unchanged record must pass, so that a problem found below comes from the one change made
    // to it. The 7 is the record number the messages have to carry.
    ASSERT_TRUE(importers::verifyRecord(good, 7).isEmpty()) << importers::verifyRecord(good, 7).join("; ").toStdString();

    // Decodes the good code to its 700 numbers, replaces one and encodes them again. The code
    // stays well formed, so verification gets past the characters to the clues themselves.
    auto withValue = [&](int cell, int value) {
        std::array<double, 700> v{};
        const auto current = codec::decodeAll(good.code);
        std::copy(current.begin(), current.end(), v.begin());
        v[cell] = value;
        database::CrosswordRecord r = good;
        r.code = codec::cluesToCode(v);
        return r;
    };
    // Edits the fields of a copy directly, for faults such as a wrong date or a code of the wrong
    // length that cannot be made by replacing a clue value.
    auto changed = [&](auto change) {
        database::CrosswordRecord r = good;
        change(r);
        return r;
    };
    // Column 3 (blocks 3,1 at places 8,9) with a gap: 3 at place 7.
    database::CrosswordRecord gap = withValue(grid::columnClue(2, 8), 0);
    // withValue starts from the good record each time, so a second call would lose the first
    // change. This decodes the already changed code instead and leaves column 3 with 3, 0, 1 at
    // places 7, 8 and 9.
    gap = [&] {
        std::array<double, 700> v{};
        const auto current = codec::decodeAll(gap.code);
        std::copy(current.begin(), current.end(), v.begin());
        v[grid::columnClue(2, 7)] = 3;
        database::CrosswordRecord r = gap;
        r.code = codec::cluesToCode(v);
        return r;
    }();
    // Gives columns 1,1 / 2 / 1 / 1 and rows 1,1 / 1,1 / 1 / 1. The picture is the only one, but
    // no line on its own fixes a cell, so line logic ends with all 16 open.
    const solver::Clues fourByFour = solver::cluesOf(4, 4, {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0});

    // An unused line and a line beyond the board are different faults. Row 21 gets a number at
    // place 3 while its last place stays empty; column 10 has its last place filled, but the board
    // is five wide. In the case without a solution both sums are 5 and every line fits: rows 1 and
    // 3 must each blacken cell 3, yet column 3 allows a single block of 1.
    struct Case {
        const char* what;
        database::CrosswordRecord record;
        const char* problem;
    } cases[] = {
        {"year first", changed([](auto& r) { r.date = "2026-12-21"; }), "is not month-day-year"},
        {"no such day", changed([](auto& r) { r.date = "02-30-2026"; }), "is not month-day-year"},
        {"no note", changed([](auto& r) { r.note = "  "; }), "author note is empty"},
        {"short code", changed([](auto& r) { r.code.chop(1); }), "699 characters"},
        {"foreign character", changed([](auto& r) { r.code[5] = 'P'; }), "character 6 ('P')"},
        {"gap", gap, "column 3 has a gap"},
        {"clues in an unused line", withValue(grid::rowClue(20, 3), 4), "row 21 holds clues but is unused"},
        {"used line beyond the board", withValue(grid::columnClue(9, 9), 1), "column 10 holds clues but is beyond the board"},
        {"does not fit", withValue(grid::rowClue(2, 9), 6), "row 3 needs 6 cells but the board has 5"},
        {"totals", withValue(grid::rowClue(0, 9), 2), "add up to 14 and the row clues to 15"},
        {"no solution", importers::recordFromClues({3, 3, {{3}, {1}, {1}}, {{1, 1}, {1}, {1, 1}}}, "12-21-2026", "x"), "no picture fits"},
        {"two solutions", importers::recordFromClues({2, 2, {{1}, {1}}, {{1}, {1}}}, "12-21-2026", "x"), "more than one solution"},
        {"beyond line logic", importers::recordFromClues(fourByFour, "12-21-2026", "x"), "line logic alone leaves 16 cells open"},
        {"empty", changed([](auto& r) { r.code = QString(700, ' '); }), "no column is used"},
    };
    for (const Case& c : cases) {
        const QStringList problems = importers::verifyRecord(c.record, 7);
        ASSERT_FALSE(problems.isEmpty()) << c.what;
        // One change can cause several problems, so the expected one may stand anywhere in the
        // list, while the prefix is required of all of them.
        const QString all = problems.join('\n');
        EXPECT_TRUE(all.contains(QLatin1String(c.problem))) << c.what << ": " << all.toStdString();
        for (const QString& p : problems)
            EXPECT_TRUE(p.startsWith(QLatin1String("record 7: "))) << c.what << ": " << p.toStdString();
    }
}

TEST(Records, VerifyDatabaseNamesTheRecord)
{
    TempDir dir;
    const QString good = database::recordText(importers::recordFromClues(House, "12-21-2026", "Gridelle team"));
    // A record's text ends with CR LF. Cutting those two characters off makes room for a fourth
    // field before the line is closed again.
    const QString extra = good.left(good.size() - 2) + QStringLiteral(",\"more\"\r\n");
    // The file holds a good record, one with four fields, an empty line that counts as record 3
    // with 0 fields, and a good record without its line end.
    dir.write("Settings/gddb1.gdc", platform::encode(good + extra + QStringLiteral("\r\n") + good.left(good.size() - 2)));
    int records = 0;
    const QStringList problems = importers::verifyDatabase(database::DatabaseFile, &records);
    EXPECT_EQ(records, 4);
    const QString all = problems.join('\n');
    EXPECT_TRUE(all.contains("record 2: 4 fields, not 3")) << all.toStdString();
    EXPECT_TRUE(all.contains("record 3: 0 fields, not 3")) << all.toStdString();
    EXPECT_TRUE(all.contains("last record does not end with CR LF")) << all.toStdString();
    // Record 4 has sound fields, so its missing CR LF is reported for the last record of the file
    // and not under its number.
    EXPECT_FALSE(all.contains("record 1:")) << all.toStdString();
    EXPECT_FALSE(all.contains("record 4:")) << all.toStdString();

    dir.write("Settings/gddb1.gdc", platform::encode(good + good));
    EXPECT_TRUE(importers::verifyDatabase(database::DatabaseFile, &records).isEmpty());
    EXPECT_EQ(records, 2);
}

TEST(Drawings, ReadCheckAndShipInOrderOfSize)
{
    importers::Drawing big, small, broken;
    QString reason;
    // The blank line between the header and the picture is optional, and either line ending is
    // read: the first drawing has a blank line and LF, the second has no blank line and CR LF.
    ASSERT_TRUE(importers::parseDrawing("title: Plus\nnote: Gridelle team\n\n.#.\n###\n.#.\n", &small, &reason));
    EXPECT_EQ(small.width, 3);
    EXPECT_EQ(small.height, 3);
    ASSERT_TRUE(importers::parseDrawing("title: Bar\r\nnote: Gridelle team\r\n####\r\n#..#\r\n####\r\n", &big, &reason));
    EXPECT_TRUE(importers::drawingProblems(big).isEmpty());

    EXPECT_FALSE(importers::parseDrawing("title: T\nnote: n\n##\n#\n", &broken, &reason));
    EXPECT_TRUE(reason.contains("cells wide")) << reason.toStdString();
    EXPECT_FALSE(importers::parseDrawing("title: T\nnote: n\n#x\n", &broken, &reason));
    EXPECT_FALSE(importers::parseDrawing("note: n\n#\n", &broken, &reason));
    EXPECT_TRUE(reason.contains("no title"));

    // These drawings all parse; their faults show only in drawingProblems. The title is looked for
    // in the note without regard to case, so "cat" in the note gives away the title "Cat".
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"title: Gap\nnote: x\n#.#\n...\n###\n", "row 2 has no black cell"},
        {"title: Twins\nnote: x\n#.\n.#\n", "more than one solution"},
        {"title: Comb\nnote: x\n#.#.#.#.#.#.#.#.#.#.#\n#####################\n", "row 1 has 11 blocks"},
        {"title: Cat\nnote: a cat by Mira\n#\n", "gives away \"Cat\""},
        {"title: Hard\nnote: x\n#.#.\n.#.#\n.#..\n#...\n", "line logic alone leaves 16 cells open"},
    };
    for (const Case& c : cases) {
        importers::Drawing d;
        ASSERT_TRUE(importers::parseDrawing(QString::fromLatin1(c.text), &d, &reason)) << c.text;
        const QString all = importers::drawingProblems(d).join('\n');
        EXPECT_TRUE(all.contains(QLatin1String(c.problem))) << c.text << " -> " << all.toStdString();
    }

    QByteArray bytes;
    QStringList problems;
    // The drawings are passed with the larger one first, so record 1 being the 3x3 board proves
    // that the function sorts them. What it writes must also pass verification.
    ASSERT_TRUE(importers::shippedDatabase({big, small}, "12-21-2026", &bytes, &problems));
    TempDir dir;
    dir.write("Settings/gddb1.gdc", bytes);
    EXPECT_EQ(database::countRecords(database::DatabaseFile), 2);
    EXPECT_EQ(importers::verifyDatabase(database::DatabaseFile).join('\n').toStdString(), "");
    solver::Clues first;
    ASSERT_TRUE(importers::cluesFromRecord(database::readRecordFrom(database::DatabaseFile, 1), &first));
    EXPECT_EQ(first.width, 3); // the smaller board first

    importers::Drawing twins;
    ASSERT_TRUE(importers::parseDrawing("title: Twins\nnote: x\n#.\n.#\n", &twins, &reason));
    // One unfit drawing makes the whole database fail, even next to a good one, and the problem
    // starts with that drawing's title.
    EXPECT_FALSE(importers::shippedDatabase({big, twins}, "12-21-2026", &bytes, &problems));
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_TRUE(problems[0].startsWith("Twins: ")) << problems[0].toStdString();
}

// Text that is not UTF-8 is code page 1251; a byte-order mark is no part of it.
TEST(Importers, TextIsUtf8WithOrWithoutMarkElse1251)
{
    const QString cat = QStringLiteral("Кот Мурзик");
    const QByteArray body = "\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n";
    // The 1251 bytes are recognised because they are not valid UTF-8: the first letter is CA,
    // which opens a two-byte sequence, but EE follows and cannot continue it. The byte-order mark
    // is a string literal of its own because a hex escape takes in every hex digit after it, and
    // the b of "by" would be one.
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"utf-8", "by \"" + cat.toUtf8() + "\"" + body},
        {"utf-8 with mark", "\xEF\xBB\xBF" "by \"" + cat.toUtf8() + "\"" + body},
        {"1251", "by \"" + platform::encode(cat) + "\"" + body},
    };
    for (const Case& c : cases) {
        importers::Puzzle p;
        QString reason;
        ASSERT_TRUE(importers::parseAny(c.bytes, &p, &reason)) << c.what << ": " << reason.toStdString();
        EXPECT_EQ(p.author, cat) << c.what;
    }
    const QString xml = QStringLiteral("<puzzleset><puzzle><author>%1</author><clues type=\"columns\"><line><count>1</count>"
                                       "</line></clues><clues type=\"rows\"><line><count>1</count></line></clues></puzzle></puzzleset>").arg(cat);
    // The same text comes as plain UTF-8, with a mark, as 1251 without a declaration and as 1251
    // with one. The third form can be read only by falling back to 1251.
    for (const QByteArray& bytes : {xml.toUtf8(), QByteArray("\xEF\xBB\xBF") + xml.toUtf8(), platform::encode(xml),
                                    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>" + platform::encode(xml)}) {
        importers::Puzzle p;
        QString reason;
        ASSERT_TRUE(importers::parseAny(bytes, &p, &reason)) << reason.toStdString();
        EXPECT_EQ(p.author, cat);
    }
}

TEST(Importers, NoteIsTheAuthorAlone)
{
    // Mail addresses and links are dropped together with the brackets and commas around them, so
    // an author who is nothing but an address leaves an empty note. Double quotes become single
    // ones, as the fields of a record are delimited by double quotes. The title is set but must
    // not appear.
    struct Case {
        const char* author;
        const char* note;
    } cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"Ann Lee <ann@example.org>", "Ann Lee"},
        {"ann@example.org", ""},
        {"Ann Lee (ann@example.org), http://example.org/ann", "Ann Lee"},
        {"Say \"Ann\"", "Say 'Ann'"},
        {"", ""},
    };
    for (const Case& c : cases) {
        importers::Puzzle p;
        p.title = QStringLiteral("Spade");
        p.author = QString::fromUtf8(c.author);
        EXPECT_EQ(importers::noteOf(p), QString::fromUtf8(c.note)) << c.author;
    }
}

// What each export writes, the matching import reads back as the same clues
// and author.
TEST(Importers, EveryFormatBothWays)
{
    importers::Puzzle p;
    p.clues = House;
    p.title = QStringLiteral("Crossword 7");
    // The ampersand and angle brackets must be escaped in XML, and the Cyrillic letters must
    // survive the encoding.
    p.author = QStringLiteral("Кот Мурзик & <Ann>");
    importers::Puzzle fromNon, fromXml, fromId;
    QString reason;
    ASSERT_TRUE(importers::parseAny(importers::toNon(p).toUtf8(), &fromNon, &reason)) << reason.toStdString();
    ASSERT_TRUE(importers::parseAny(importers::toXml(p).toUtf8(), &fromXml, &reason)) << reason.toStdString();
    const QString id = importers::toGameId(p.clues);
    // Columns come first, then rows, with a slash between lines and a dot between blocks. The ID
    // has no room for title or author, so only the clues of fromId are compared.
    EXPECT_EQ(id, "5x5:1/4/3.1/4/1/1/3/5/1.1/3");
    ASSERT_TRUE(importers::parseAny(id.toUtf8(), &fromId, &reason)) << reason.toStdString();
    for (const importers::Puzzle* back : {&fromNon, &fromXml, &fromId}) {
        EXPECT_EQ(back->clues.width, 5);
        EXPECT_EQ(back->clues.columns, House.columns);
        EXPECT_EQ(back->clues.rows, House.rows);
    }
    EXPECT_EQ(fromNon.author, p.author);
    EXPECT_EQ(fromXml.author, p.author);
    EXPECT_EQ(fromXml.title, p.title);
}

// Refusals say what the file is, or is not, and name the line as it stands
// in the file.
TEST(Importers, RefusalsSayWhatIsWrongWhere)
{
    // The binary case gives its length because the string would otherwise end at the first zero
    // byte. In the first goal case, 0111 is read by rows as 01 and 11: both rows agree, but column
    // 1 has one black cell against a clue of 2. The line named is that of the clue and not of the
    // goal, and it depends on which section comes first.
    struct Case {
        const char* what;
        QByteArray input;
        const char* reason;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"blank", "\xEF\xBB\xBF\r\n  \n", "the file is empty"},
        {"a no-break space of 1251", "\xA0\n", "the file is empty"},
        {"binary", QByteArray("GIF89a\0\0", 8), "binary file"},
        {"another program's format", "5 5\n1\n3\n5\n1 1\n3\n#\n1\n4\n3 1\n4\n1\n", "is not a .non text, an XML puzzle or a game ID (line 1: \"5 5\")"},
        {"upper-case X", "5X5:1/4/3.1/4/1/1/3/5/1.1/3\n", "needs a lower-case x: 5x5"},
        {"two IDs", "1x1:1/1\n\n1x2:2/1/1\n", "holds 2 puzzles"},
        {"ID then other text", "1x1:1/1\nhello\n", "line 2 is not a game ID"},
        {"second ID broken", "1x1:1/1\n1x1:1/z\n", "line 2: row 1: \"z\" is not a block length"},
        {"word in a column line", "width 2\nheight 1\nrows\n2\ncolumns\n1\nx\n", "line 7: \"x\" is not a block length"},
        {"goal disagrees", "width 2\nheight 2\nrows\n1\n2\ncolumns\n2\n1\ngoal \"0111\"\n", "line 7: the clues of column 1 are 2 but the goal gives 1"},
        {"goal disagrees in a column first", "width 2\nheight 2\ncolumns\n1\n2\nrows\n2\n1\ngoal \"1110\"\n", "line 4: the clues of column 1 are 1 but the goal gives 2"},
        {"goal too short", "width 2\nheight 2\nrows\n2\n1\ncolumns\n2\n1\ngoal \"110\"\n", "line 9: the goal holds 3 cells, not 4"},
        {"xml goal disagrees", "<puzzleset><puzzle><clues type=\"columns\"><line><count>1</count></line><line></line></clues>"
                               "<clues type=\"rows\"><line><count>1</count></line></clues><solution><image>|.X|</image></solution>"
                               "</puzzle></puzzleset>", "the clues of column 1 are 1 but the goal gives 0"},
        {"xml second puzzle broken", "<puzzleset><puzzle><clues type=\"columns\"><line><count>1</count></line></clues>"
                                     "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle>\n<puzzle>\n"
                                     "<clues type=\"columns\"><line><count>b</count></line></clues></puzzle></puzzleset>",
         "puzzle 2: line 3: \"b\" is not a block length"},
    };
    for (const Case& c : cases) {
        importers::Puzzle p;
        QString reason;
        // Here parsing itself has to fail; none of these inputs may get as far as the judgement.
        EXPECT_FALSE(importers::parseAny(c.input, &p, &reason)) << c.what;
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.what << ": " << reason.toStdString();
    }
    // A goal that agrees is no fault.
    importers::Puzzle p;
    QString reason;
    // A goal is compared with the clues during parsing, so success means that they agree. The 25
    // cells of the 5x5 board show that the goal was read and not passed over.
    EXPECT_TRUE(importers::parseAny(fixture("house.non"), &p, &reason)) << reason.toStdString();
    EXPECT_EQ(p.goal.size(), 25u);
}

// Elements nested as deep as a file can make them: each reader walks them
// in a loop and refuses past its bound, wherever the nesting stands.
TEST(Importers, DeepNestingIsRefusedNotRecursed)
{
    // Puts a text under the given number of nested elements inside one element of the puzzle. The
    // clues that follow form a valid 1x1 crossword, so depth is the only ground for refusal.
    auto nested = [](const char* around, int levels) {
        return "<puzzleset><puzzle><" + QByteArray(around) + ">" + QByteArray("<b>").repeated(levels) + "x"
               + QByteArray("</b>").repeated(levels) + "</" + around + "><clues type=\"columns\"><line><count>1</count></line></clues>"
               "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle></puzzleset>";
    };
    // The list includes elements whose text the test never looks at, since the bound has to hold
    // for them too.
    for (const char* around : {"title", "author", "copyright", "solution", "note"}) {
        importers::Puzzle p;
        QString reason;
        EXPECT_FALSE(importers::parseAny(nested(around, 70000), &p, &reason)) << around;
        EXPECT_TRUE(reason.contains(QLatin1String("nested deeper than 64 elements"))) << around << ": " << reason.toStdString();
        // A few levels are read as before: the text of every child counts.
        ASSERT_TRUE(importers::parseAny(nested(around, 3), &p, &reason)) << around << ": " << reason.toStdString();
        if (QByteArray(around) == "title")
            EXPECT_EQ(p.title, QStringLiteral("x"));
    }
}

TEST(Importers, EveryPuzzleOfACollection)
{
    const QByteArray set = "<puzzleset><puzzle><title>One</title><clues type=\"columns\"><line><count>1</count></line></clues>"
                           "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle>"
                           "<puzzle><title>Two</title><clues type=\"columns\"><line><count>2</count></line></clues>"
                           "<clues type=\"rows\"><line><count>1</count></line><line><count>1</count></line></clues></puzzle></puzzleset>";
    QList<importers::Puzzle> puzzles;
    QString reason;
    ASSERT_TRUE(importers::parseAll(set, &puzzles, &reason)) << reason.toStdString();
    // The list is filled afresh by each call and not appended to: it is used three times and holds
    // 2, 2 and then 1 puzzles.
    ASSERT_EQ(puzzles.size(), 2);
    EXPECT_EQ(puzzles[0].title, "One");
    EXPECT_EQ(puzzles[0].where, "puzzle 1");
    EXPECT_EQ(puzzles[1].clues.height, 2);
    EXPECT_EQ(puzzles[1].where, "puzzle 2");

    ASSERT_TRUE(importers::parseAll("\n1x1:1/1\n\n2x1:1/1/1.1\n", &puzzles, &reason)) << reason.toStdString();
    ASSERT_EQ(puzzles.size(), 2);
    EXPECT_EQ(puzzles[0].where, "line 2");
    EXPECT_EQ(puzzles[1].where, "line 4");
    EXPECT_EQ(puzzles[1].clues.width, 2);

    ASSERT_TRUE(importers::parseAll("1x1:1/1", &puzzles, &reason));
    ASSERT_EQ(puzzles.size(), 1);
    // A puzzle that stands alone gets no place, as there is nothing to tell it apart from.
    EXPECT_EQ(puzzles[0].where, "");
}

// Import and verify share one rule; the author may allow what it refuses.
TEST(Verdict, OneRuleWithAllowances)
{
    const solver::Clues twins{2, 2, {{1}, {1}}, {{1}, {1}}};
    const solver::Clues guessing = solver::cluesOf(4, 4, {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0});
    // An allowance changes whether a puzzle is accepted, while the kind and the reasons stay as
    // they were. Each one covers its own kind: several does not admit a puzzle that needs
    // guessing, nor one without a picture or with unequal sums.
    verdict::Allowance several, guess;
    several.several = true;
    guess.guessing = true;
    struct Case {
        const char* what;
        solver::Clues clues;
        verdict::Allowance allowance;
        verdict::Kind kind;
        bool accepted;
        const char* reason;
    } cases[] = {
        {"sound", House, {}, verdict::Kind::Sound, true, ""},
        {"two pictures", twins, {}, verdict::Kind::Several, false, "more than one solution"},
        {"two pictures allowed", twins, several, verdict::Kind::Several, true, "more than one solution"},
        {"guessing", guessing, {}, verdict::Kind::NeedsGuessing, false, "line logic alone leaves 16 cells open"},
        {"guessing allowed", guessing, guess, verdict::Kind::NeedsGuessing, true, "needs guessing"},
        {"guessing is not several", guessing, several, verdict::Kind::NeedsGuessing, false, "needs guessing"},
        {"no picture", {3, 3, {{3}, {1}, {1}}, {{1, 1}, {1}, {1, 1}}}, several, verdict::Kind::NoPicture, false, "no picture fits"},
        {"sums", {2, 2, {{2}, {2}}, {{1}, {1}}}, several, verdict::Kind::Malformed, false, "add up to 4 and the row clues to 2"},
    };
    for (const Case& c : cases) {
        const verdict::Verdict v = verdict::judge(c.clues, c.allowance);
        EXPECT_EQ(v.kind, c.kind) << c.what;
        EXPECT_EQ(v.accepted, c.accepted) << c.what;
        EXPECT_TRUE(v.reasons.join(';').contains(QLatin1String(c.reason))) << c.what << ": " << v.reasons.join(';').toStdString();
        // verify reports exactly what import refuses without allowances
        const QStringList reported = importers::verifyRecord(importers::recordFromClues(c.clues, "12-21-2026", "x"), 1);
        // The allowance of the case plays no part here, so a puzzle that was accepted only by
        // allowance is still reported.
        EXPECT_EQ(reported.isEmpty(), c.kind == verdict::Kind::Sound) << c.what;
    }
}

// A board trimmed of empty edges names its lines as the file numbers them.
TEST(Verdict, TrimmedBoardNamesLinesAsTheFileHasThem)
{
    importers::Puzzle p;
    QString reason;
    // Columns 1 and 4 and row 1 are empty; column 3 cannot fit in two rows.
    ASSERT_TRUE(importers::parseGameId(QStringLiteral("4x3:0/2/1.1/0/0/2/2"), &p, &reason)) << reason.toStdString();
    verdict::Naming naming;
    // Trimming records how many lines it dropped at the left and at the top, and judge adds these
    // to its own numbers. The failing line is column 2 of the trimmed 2x2 board and is named
    // column 3. Its blocks 1,1 need 1 + 1 + 1 = 3 cells.
    ASSERT_TRUE(importers::trimEmptyBorder(&p.clues, &naming));
    EXPECT_EQ(naming.firstColumn, 1);
    EXPECT_EQ(naming.firstRow, 1);
    const verdict::Verdict v = verdict::judge(p.clues, {}, naming);
    // The whole text is compared, so this must be the only reason given.
    EXPECT_EQ(v.reasons.join(';'), "column 3 needs 3 cells but the board has 2");
}

// verify reads a database once, in batches, and reports in record order.
TEST(Records, VerifyPathInOnePassInOrder)
{
    TempDir dir;
    const QString good = database::recordText(importers::recordFromClues(House, "12-21-2026", "Gridelle team"));
    QString text;
    for (int n = 1; n <= 2100; ++n)
        text += n == 3 || n == 1500 || n == 2100 ? good.left(20) + QStringLiteral("\r\n") : good;
    // This last record is very long and has no CR LF, so it must be reported both under its number
    // and as an unfinished end.
    text += QStringLiteral("\"12-21-2026\",\"") + QString(300000, 'n') + QStringLiteral("\",\"x\"");
    dir.write("db.gdc", platform::encode(text));
    QStringList problems;
    int records = 0;
    ASSERT_TRUE(importers::verifyPath(dir.path() + "/db.gdc", [&](const QString& p) { problems << p; }, &records));
    EXPECT_EQ(records, 2101); // a 300,000-character line is one record
    QStringList numbers;
    // A record may have several problems, so the part before the first colon is taken once for
    // each. The message about the file's end has no colon and is kept whole.
    for (const QString& p : problems)
        if (!numbers.contains(p.section(':', 0, 0)))
            numbers << p.section(':', 0, 0);
    EXPECT_EQ(numbers, (QStringList{"record 3", "record 1500", "record 2100", "record 2101", "the last record does not end with CR LF"}));

    // The result tells whether the file could be read, not whether its records are good: it was
    // true above despite the problems, and is false for a missing file and for a directory.
    EXPECT_FALSE(importers::verifyPath(dir.path() + "/missing.gdc", [](const QString&) {}));
    EXPECT_FALSE(importers::verifyPath(dir.path(), [](const QString&) {}));
}

// The solved picture as a PNG: each chunk's check holds, the header gives
// the scaled size, and the image's rows are the cells, `scale` pixels each.
TEST(Importers, PngIsThePictureScaled)
{
    // Six cells at a width of 3 make two rows: black, white, white and black, black, white. The
    // picture is not symmetric, so swapped axes or colours would show.
    const solver::Picture cells{solver::Black, solver::White, solver::White, solver::Black, solver::Black, solver::White};
    for (int scale : {1, 3}) {
        const QByteArray png = importers::toPng(3, cells, scale);
        ASSERT_TRUE(png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
        // Reads four bytes, highest first, as PNG stores its numbers. The step through quint8 is
        // needed because char may be signed, and a byte such as 0x89 would otherwise fill the
        // upper bits with ones.
        auto number = [&](qsizetype at) {
            return quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 | quint32(quint8(png[at + 2])) << 8 | quint8(png[at + 3]);
        };
        QByteArray image;
        QStringList types;
        // Chunks start after the 8-byte signature. Each has 12 bytes besides its data: four for
        // the length, four for the type and four for the check.
        for (qsizetype at = 8; at + 12 <= png.size();) {
            const quint32 size = number(at);
            const QByteArray type = png.mid(at + 4, 4), data = png.mid(at + 8, size);
            types << QString::fromLatin1(type);
            // CRC-32 of the type and the data, bit by bit.
            quint32 crc = 0xFFFFFFFFu;
            for (char b : type + data) {
                crc ^= quint8(b);
                for (int k = 0; k < 8; ++k)
                    crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            }
            // The check covers type and data but not the length, and it is inverted at the end.
            // The stored value follows directly after the data.
            EXPECT_EQ(crc ^ 0xFFFFFFFFu, number(at + 8 + size)) << type.toStdString();
            if (type == "IHDR") {
                // The header's data opens with width and height, four bytes each. At scale 3 they
                // are 9 and 6.
                EXPECT_EQ(number(at + 8), quint32(3 * scale));
                EXPECT_EQ(number(at + 12), quint32(2 * scale));
                EXPECT_EQ(data.mid(8), QByteArray("\x08\0\0\0\0", 5)); // 8-bit grey, not interlaced
            }
            if (type == "IDAT")
                image += data;
            at += 12 + size;
        }
        EXPECT_EQ(types, (QStringList{"IHDR", "IDAT", "IEND"}));
        const int wide = 3 * scale;
        // qUncompress expects four bytes with the unpacked size before the stream. PNG does not
        // store them, so zeros are put there.
        const QByteArray rows = qUncompress(QByteArray("\0\0\0\0", 4) + image); // zlib stream, size unknown
        // Every pixel row is preceded by one filter byte. At scale 3 that makes (9 + 1) * 6 = 60
        // bytes.
        ASSERT_EQ(rows.size(), (wide + 1) * 2 * scale);
        for (int y = 0; y < 2 * scale; ++y) {
            // Filter type 0 leaves the bytes as they are; with another type they would be
            // differences and could not be compared with cells.
            EXPECT_EQ(rows[y * (wide + 1)], '\0') << "row " << y << " is filtered";
            // Dividing by the scale leads from a pixel back to its cell. At scale 3 the pixel x 4,
            // y 5 belongs to column 1 of row 1, index 1 * 3 + 1 = 4, which is black and so must be
            // 0.
            for (int x = 0; x < wide; ++x)
                EXPECT_EQ(quint8(rows[y * (wide + 1) + 1 + x]), cells[(y / scale) * 3 + x / scale] == solver::Black ? 0 : 255)
                    << x << "," << y;
        }
    }
}
