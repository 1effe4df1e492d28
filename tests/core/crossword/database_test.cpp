/*
 * Checks the crossword database, a text file with one record of quoted, comma-separated fields per
 * line, by counting, reading and appending records and by drawing a random record number. The
 * tests write raw bytes into a TempDir and then call database functions that mostly take no path,
 * so the TempDir object must stay alive for as long as they are called. Exact bytes are compared
 * wherever the file format matters. The random draws and today's date are replaced through
 * platform for the whole process, so the tests that set them also reset them.
 */
#include "core/crossword/database.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Random.h"
#include "support/Damage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <cmath>
#include <set>

namespace {

const char* const Db = "settings/gddb1.gdc"; // the folder as it ships, in small letters

// Builds a record with every field quoted and CR LF at the end. Nothing is escaped, so the
// arguments must hold no quote. Because the ending is two bytes, chopped(2) removes it whole and
// chopped(1) leaves a lone CR.
QByteArray line(const char* date, const char* note, const char* code)
{
    return QByteArray("\"") + date + "\",\"" + note + "\",\"" + code + "\"\r\n";
}

// The code begins with a blank on purpose: blanks inside quotes belong to the field and must
// survive reading.
const QByteArray R1 = line("11-27-2002", "first", " 1p");
const QByteArray R2 = line("01-02-2003", "second", "@@");
const QByteArray R3 = line("12-31-2004", "third", "abc");

void expectRecordEmpty(const database::CrosswordRecord& r)
{
    EXPECT_TRUE(r.date.isEmpty() && r.note.isEmpty() && r.code.isEmpty());
}

TEST(Database, CountsLines)
{
    // The count is the number of LF bytes, plus one if bytes follow the last LF. "a\r\nb" has one
    // LF and a tail, so 2; a CR by itself adds nothing.
    struct Case { const char* what; QByteArray bytes; int count; };
    const Case cases[] = {
        {"three records", R1 + R2 + R3, 3},
        {"one more empty line", R1 + R2 + R3 + "\r\n", 4},
        {"last record without line end", R1 + R2 + R3.chopped(2), 3},
        {"empty lines count", "\r\n\r\n", 2},
        {"bare LF ends a line", "a\nb\n", 2},
        {"lone CR does not", "a\rb\rc\r\n", 1},
        {"text after last line end", "a\r\nb", 2},
        {"empty file", "", 0},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a file from the case before cannot affect the count.
        TempDir dir;
        dir.write(Db, c.bytes);
        EXPECT_EQ(database::countCrosswords(), c.count) << c.what;
    }
}

TEST(Database, MissingFileOrFolderCountsZero)
{
    TempDir dir;
    EXPECT_EQ(database::countCrosswords(), 0);
    // The folder now exists but the file does not, which is a separate way for the lookup to fail.
    dir.mkdir("Settings");
    EXPECT_EQ(database::countCrosswords(), 0);
}

// A FIFO without a writer or a device that reads zeros for ever is no
// database: it counts and reads as a missing file, at once, and a save
// leaves it alone.
TEST(Database, FifoOrDeviceReadsAsMissing)
{
    for (const badfiles::Damage kind : {badfiles::Damage::Fifo, badfiles::Damage::Device}) {
        TempDir dir;
        dir.mkdir("Settings");
        const QString path = dir.path() + "/Settings/gddb1.gdc";
        ASSERT_TRUE(badfiles::makeNotAFile(kind, path));
        // The guard must be in place before the first call on this path: an ordinary open of a
        // FIFO for reading waits for a writer, and a device of endless zeros never reports an end
        // of file, so a mistake here would hang the whole run.
        badfiles::HangGuard guard(20, kind == badfiles::Damage::Fifo ? "the database on a FIFO" : "the database on a device");
        EXPECT_EQ(database::countCrosswords(), 0);
        EXPECT_EQ(database::countRecords("settings\\GDDB1.gdc"), 0);
        expectRecordEmpty(database::readRecord(1));
        EXPECT_FALSE(database::appendRecord({"01-01-2010", "x", "1"}));
        // A false result from appendRecord is not enough, as the path could still have been
        // replaced by a plain file; so the kind of the node is checked last.
        EXPECT_TRUE(badfiles::stillNotAFile(kind, path));
    }
}

TEST(Database, FileIsFoundWhateverTheCaseOfItsName)
{
    TempDir dir;
    // Folder and file are both in capitals, unlike Db. On a file system that tells cases apart,
    // only a lookup that ignores case in both parts finds them.
    dir.write("SETTINGS/GDDB1.GDC", R1 + R2);
    EXPECT_EQ(database::countCrosswords(), 2);
    EXPECT_EQ(database::readRecord(2).note, "second");
}

void expectRecord(const database::CrosswordRecord& r, const char* date, const char* note, const char* code,
                  const std::string& where)
{
    EXPECT_EQ(r.date, date) << where;
    EXPECT_EQ(r.note, note) << where;
    EXPECT_EQ(r.code, code) << where;
}

TEST(Database, ReadsRecordCeilN)
{
    TempDir dir;
    dir.write(Db, R1 + R2 + R3);
    // A record number may have a fraction and is rounded up, so 1.2 reads record 2. This matches
    // randomNumber, whose results above 0 and up to the maximum then spread over records 1 to the
    // maximum. 2.0000001 giving the third record shows that no tolerance is applied.
    struct Case { double n; const char* note; };
    const Case cases[] = {
        {1, "first"}, {2, "second"}, {3, "third"}, {1.2, "second"}, {2.5, "third"},
        {0.0001, "first"}, {2.0000001, "third"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(database::readRecord(c.n).note, c.note) << c.n;
    expectRecord(database::readRecord(1), "11-27-2002", "first", " 1p", "record 1");
    expectRecord(database::readRecord(3), "12-31-2004", "third", "abc", "record 3");
}

TEST(Database, NoRecordGivesEmptyFields)
{
    TempDir dir;
    dir.write(Db, R1 + R2);
    // Each value misses in its own way: -0.5 rounds up to zero, 3.0 is one past the two records,
    // 1e12 does not fit a 32-bit int, and NaN compares false with everything, so a test such as n
    // <= 0 would let it through.
    for (double n : {0.0, -1.0, -0.5, 3.0, 1e12, std::nan("")})
        expectRecord(database::readRecord(n), "", "", "", "n = " + std::to_string(n));
    dir.write(Db, "");
    expectRecord(database::readRecord(1), "", "", "", "empty file");
}

TEST(Database, OneRecordFile)
{
    TempDir dir;
    // The only record has a long code and no line end, so the last field must be closed by the end
    // of the file without losing a byte.
    const QString code(700, 'p');
    dir.write(Db, line("03-05-2003", "solo", code.toLatin1().constData()).chopped(2));
    const database::CrosswordRecord r = database::readRecord(1);
    EXPECT_EQ(r.date, "03-05-2003");
    EXPECT_EQ(r.note, "solo");
    EXPECT_EQ(r.code, code);
}

TEST(Database, DamagedLineYieldsItsOwnFieldsOnly)
{
    TempDir dir;
    // A short line leaves its code empty instead of borrowing from the next line, a fourth field
    // is dropped, and unquoted fields lose the blanks around them. All six lines count, even the
    // empty one, so a record's number stays equal to its line's number and the damage does not
    // shift R3.
    dir.write(Db, R1 + "\"05-05-2005\",\"short\"\r\n" + "\"a\",\"b\",\"c\",\"extra\"\r\n" + "\r\n"
                  + "plain , unquoted,  code \r\n" + R3);
    EXPECT_EQ(database::countCrosswords(), 6);
    expectRecord(database::readRecord(2), "05-05-2005", "short", "", "short line");
    expectRecord(database::readRecord(3), "a", "b", "c", "long line");
    expectRecord(database::readRecord(4), "", "", "", "empty line");
    expectRecord(database::readRecord(5), "plain", "unquoted", "code", "unquoted");
    expectRecord(database::readRecord(6), "12-31-2004", "third", "abc", "after the damage");
}

// A line longer than any record (a damaged file, a disk of zeros) is a
// damaged record with empty fields, read no further than the bound; the
// records around it read as ever.
TEST(Database, EndlessLineIsADamagedRecord)
{
    TempDir dir;
    // 17 << 20 makes a note of 17 MiB. The line still counts as one, so the third record keeps its
    // number although the second yields nothing.
    dir.write(Db, R1 + "\"01-02-2003\",\"" + QByteArray(17 << 20, 'n') + "\",\"x\"\r\n" + R3);
    EXPECT_EQ(database::countCrosswords(), 3);
    EXPECT_EQ(database::readRecord(1).note, "first");
    expectRecordEmpty(database::readRecord(2));
    EXPECT_EQ(database::readRecord(3).note, "third");
    // Exactly as long as the bound is still a record.
    dir.write(Db, "\"d\",\"" + QByteArray(database::MaxRecordLine - 10, 'n') + "\",\"x\"\r\n");
    // The 10 taken off are the line's other bytes: five in "d"," before the note and five in ","x"
    // after it. The line therefore measures MaxRecordLine without its CR LF, which shows that the
    // bound leaves the line end out.
    EXPECT_EQ(database::readRecord(1).code, "x");
}

TEST(Database, AppendedRecordsReadBack)
{
    TempDir dir;
    dir.mkdir("settings");
    // 699 blanks before the one visible letter: trimming the code on writing or reading would
    // shorten it and fail the comparison.
    const QString code = QString(699, ' ') + 'p';
    const database::CrosswordRecord records[] = {
        {"03-05-2003", "Anna, with a comma", code},
        {"03-06-2003", "said \"hi\"", code},
        {"03-07-2003", QString::fromUtf8("Анна, автор"), code},
        {"03-08-2003", "", code},
    };
    for (const database::CrosswordRecord& r : records)
        ASSERT_TRUE(database::appendRecord(r));
    EXPECT_EQ(database::countCrosswords(), 4);
    EXPECT_EQ(database::readRecord(1).note, "Anna, with a comma");
    EXPECT_EQ(database::readRecord(1).code, code);
    // A double quote is stored as a single one, because a raw one would close the field early. The
    // note therefore does not come back exactly as given.
    EXPECT_EQ(database::readRecord(2).note, "said 'hi'");
    EXPECT_EQ(database::readRecord(2).code, code); // the quote did not shift the fields
    EXPECT_EQ(database::readRecord(3).note, QString::fromUtf8("Анна, автор"));
    EXPECT_EQ(database::readRecord(4).date, "03-08-2003");
    EXPECT_EQ(database::readRecord(4).note, "");

    // Reading back alone would also pass if writer and reader shared the same wrong encoding, so
    // the bytes in the file are compared too.
    const QByteArray bytes = dir.read(Db);
    EXPECT_TRUE(bytes.startsWith("\"03-05-2003\",\"Anna, with a comma\",\"" + code.toLatin1() + "\"\r\n"));
    EXPECT_TRUE(bytes.contains("\"03-07-2003\",\"\xC0\xED\xED\xE0, \xE0\xE2\xF2\xEE\xF0\",")); // code page 1251
}

TEST(Database, AppendEndsAnUnendedLastLineFirst)
{
    // Only the missing part of a line end is added. With both bytes gone, CR LF is written first;
    // after a lone CR only the LF, or the line would end in CR CR LF. A complete line end or an
    // empty file gets nothing extra, since that would create an empty record.
    struct Case { QByteArray before; QByteArray after; };
    const QByteArray added = line("01-01-2010", "new", "1");
    const Case cases[] = {
        {R1.chopped(2), R1 + added},
        {R1.chopped(1), R1 + added},       // cut after the CR
        {R1, R1 + added},
        {"", added},
        {R1 + QByteArray(1, '\0'), R1 + QByteArray(1, '\0') + "\r\n" + added}, // a NUL is a last byte too
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write(Db, c.before);
        ASSERT_TRUE(database::appendRecord({"01-01-2010", "new", "1"}));
        EXPECT_EQ(dir.read(Db), c.after) << c.before.toStdString();
        // The count is also the number of the last line, so this proves that the new record stands
        // on a line of its own.
        EXPECT_EQ(database::readRecord(database::countCrosswords()).note, "new");
    }
}

TEST(Database, AppendCreatesTheFileButNotTheFolder)
{
    TempDir dir;
    EXPECT_FALSE(database::appendRecord({"01-01-2010", "x", "1"}));
    // Both spellings are checked, as either could have been created on a file system that tells
    // cases apart.
    EXPECT_FALSE(dir.exists("settings"));
    EXPECT_FALSE(dir.exists("Settings"));
    dir.mkdir("SETTINGS");
    EXPECT_TRUE(database::appendRecord({"01-01-2010", "x", "1"}));
    // The new file goes into the folder that was found, whatever its case, and gets its own name
    // in small letters.
    EXPECT_TRUE(dir.exists("SETTINGS/gddb1.gdc"));
}

TEST(Database, RecordLineAndDate)
{
    EXPECT_EQ(database::recordText({"11-27-2002", "a note", "1 2"}), "\"11-27-2002\",\"a note\",\"1 2\"\r\n");
    // CR and LF each become one blank, hence two blanks here. Left in, they would split the note
    // over two lines and so make two records.
    EXPECT_EQ(database::recordText({"x", "two\r\nlines", "c"}), "\"x\",\"two  lines\",\"c\"\r\n");
    // The text is month, day, year, padded with zeros to two, two and four digits, so the year 999
    // gives 0999.
    struct Case { QDate date; const char* text; };
    const Case cases[] = {
        {QDate(2003, 3, 5), "03-05-2003"}, {QDate(2002, 11, 27), "11-27-2002"},
        {QDate(2026, 12, 31), "12-31-2026"}, {QDate(999, 1, 9), "01-09-0999"},
    };
    for (const Case& c : cases) {
        platform::setToday(c.date);
        EXPECT_EQ(database::todayText(), c.text);
    }
    // The null date takes away the fixed day, which would otherwise stay set for later tests in
    // the same process.
    platform::setToday(QDate());
}

class RandomPick : public ::testing::Test {
protected:
    // TearDown runs even when an ASSERT has ended the test early, so a scripted sequence cannot
    // leak into the next test.
    void TearDown() override { platform::setRandomSequence({}); }
};

TEST_F(RandomPick, RangeIsTheSmallestPowerAboveTheMaximum)
{
    // The range is a power of ten strictly above the maximum and at least 100: 99 uses 100, but
    // 100 already uses 1000. For 250 the scripted draw is 249.5 / 1000 = 0.2495.
    struct Case { int max; double range; };
    const Case cases[] = {
        {1, 100}, {99, 100}, {100, 1000}, {250, 1000}, {999, 1000},
        {1000, 10000}, {9999, 10000}, {10000, 100000}, {99999, 100000},
    };
    for (const Case& c : cases) {
        // The draw (max - 0.5) / range gives max - 0.5; a larger range would
        // reject it, a smaller one give less. The 0 after it ends a wrong run.
        platform::setRandomSequence({(c.max - 0.5) / c.range, 0.0});
        EXPECT_NEAR(database::randomNumber(c.max), c.max - 0.5, 1e-9) << c.max;
    }
}

TEST_F(RandomPick, DrawsAboveTheMaximumAreRejected)
{
    // With range 1000 these draws mean 900, 250.1 and 250. The first two are rejected and the
    // third is taken, so the maximum itself is allowed.
    platform::setRandomSequence({0.9, 0.2501, 0.25});
    EXPECT_DOUBLE_EQ(database::randomNumber(250), 250);
    // With range 100 these mean 50, 1.1 and 0.5, so even a maximum of 1 goes through the same
    // rejection.
    platform::setRandomSequence({0.5, 0.011, 0.005});
    EXPECT_DOUBLE_EQ(database::randomNumber(1), 0.5);
    platform::setRandomSequence({0.0});
    EXPECT_EQ(database::randomNumber(7), 0);
}

TEST_F(RandomPick, EveryRecordCanComeUp)
{
    // An empty sequence means real draws instead of scripted ones.
    platform::setRandomSequence({});
    for (int max : {1, 250}) {
        std::set<int> seen;
        // With even draws, 100 * max accepted numbers miss a given record with a chance of about e
        // to the power -100, so the test does not fail by bad luck.
        for (int i = 0; i < 100 * max; ++i) {
            const double r = database::randomNumber(max);
            ASSERT_GE(r, 0);
            ASSERT_LE(r, max);
            // Rounded up just as readRecord does it, so the set holds the records that would
            // really be read.
            seen.insert(int(std::ceil(r)));
        }
        seen.erase(0); // only an exact 0 draw
        EXPECT_EQ(int(seen.size()), max);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), max);
    }
}

TEST_F(RandomPick, NoRecordsGivesZeroAtOnce)
{
    // With a maximum of 0 or less hardly any draw could be accepted, so the answer must come
    // before the rejection loop starts.
    platform::setRandomSequence({0.5});
    EXPECT_EQ(database::randomNumber(0), 0);
    EXPECT_EQ(database::randomNumber(-3), 0);
}

} // namespace
