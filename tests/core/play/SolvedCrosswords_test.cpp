/*
 * Checks the list of solved crosswords, from a single win in memory to the file
 * Settings/solved.txt. A win is filed under its clue code in normal form, and a later win on the
 * same crossword is merged into the entry already there. parseSolved and readSolved turn text into
 * a list, writeSolved puts a list on disk, and rememberWin does the whole round of reading,
 * merging and writing. The file tests create a TempDir and its Settings folder first, because a
 * win is not saved without that folder. The last tests cover the line of text shown for an entry.
 */
#include "core/play/SolvedCrosswords.h"

#include "core/crossword/codec.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Random.h"
#include "core/settings/Language.h"
#include "support/Damage.h"
#include "support/ClueCodes.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Only the code is quoted here. The rest goes in as it stands, so a test can leave out a field or
// spoil one.
QByteArray line(const QString& code, const char* rest)
{
    return "\"" + code.toLatin1() + "\"," + rest + "\r\n";
}

} // namespace

TEST(SolvedCrosswords, AWinKeepsTheBestTimeWithItsDateAndTheBestScore)
{
    // Time and score are judged apart, so one entry can join the time of one win with the score of
    // another. The date belongs to the time.
    struct Win {
        int seconds;
        double score;
        const char* date;
        // What the entry holds afterwards.
        int bestSeconds;
        double bestScore;
        const char* bestDate;
    };
    // The rows build on each other and must stay in this order. The third win, 150 seconds with
    // 510 points, beats 192 seconds but not 520 points, so it changes time and date and leaves the
    // score.
    const Win wins[] = {
        {192, 520, "01-02-2027", 192, 520, "01-02-2027"},  // the first win
        {250, 400, "01-03-2027", 192, 520, "01-02-2027"},  // slower, lower: nothing changes
        {150, 510, "01-04-2027", 150, 520, "01-04-2027"},  // faster: its time and date, the old score
        {150, 900, "01-05-2027", 150, 900, "01-04-2027"},  // as fast: the date of the first stays
        {-5, -1, "01-06-2027", 0, 900, "01-06-2027"},      // nonsense counts as nothing below zero
    };
    play::SolvedList list;
    EXPECT_EQ(list.find(sampleClueCode(0)), nullptr);
    for (const Win& w : wins) {
        list.recordWin(sampleClueCode(0), w.seconds, w.score, w.date);
        const play::Solved* s = list.find(sampleClueCode(0));
        ASSERT_NE(s, nullptr) << w.date;
        EXPECT_EQ(s->seconds, w.bestSeconds) << w.date;
        EXPECT_EQ(s->score, w.bestScore) << w.date;
        EXPECT_EQ(s->date, w.bestDate) << w.date;
    }
    EXPECT_EQ(list.entries().size(), 1u);
    EXPECT_FALSE(list.solved(sampleClueCode(1)));

    // Another crossword comes after; the first keeps its place.
    list.recordWin(sampleClueCode(1), 30, 10, "02-01-2027");
    // The size is asserted first, because the indexing below needs both entries to be there.
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0].code, sampleClueCode(0));
    EXPECT_EQ(list.entries()[1].code, sampleClueCode(1));
}

TEST(SolvedCrosswords, TheKeyIsTheCodeAsTheBoardReadsIt)
{
    // A cut code and one with a character outside the table mean the same
    // clues as the code with blanks there.
    QString full = sampleClueCode(3);
    const QString cut = full.left(500);
    QString padded = cut + QString(codec::ClueCount - 500, ' ');
    QString odd = padded;
    // Position 600 lies in the padding after the first 500 characters, so the bad character is the
    // only difference from padded.
    odd[600] = QChar('~');
    EXPECT_EQ(play::clueKey(full), full);
    EXPECT_EQ(play::clueKey(cut), padded);
    EXPECT_EQ(play::clueKey(odd), padded);
    EXPECT_TRUE(play::soundClueCode(full));
    // This check is stricter than clueKey: a code that clueKey would mend is still not sound. The
    // reading of damaged lines below depends on that difference.
    EXPECT_FALSE(play::soundClueCode(cut));
    EXPECT_FALSE(play::soundClueCode(odd));

    play::SolvedList list;
    // Recorded under the cut code and looked up under two other spellings, so the key has to be
    // formed both when storing and when searching.
    list.recordWin(cut, 60, 100, "01-01-2027");
    EXPECT_TRUE(list.solved(padded));
    EXPECT_TRUE(list.solved(odd));
    EXPECT_FALSE(list.solved(full));
}

TEST(SolvedCrosswords, WrittenAndReadBackEqual)
{
    TempDir dir;
    dir.mkdir("Settings");
    play::SolvedList list;
    list.recordWin(sampleClueCode(0), 192, 521.5, "01-02-2027");
    list.recordWin(sampleClueCode(5), 3600, 0.25, "12-31-2026");
    list.recordWin(sampleClueCode(9), 0, 90000, "");
    ASSERT_TRUE(play::writeSolved(list));
    // Compares the exact bytes: entries in the order they were recorded, numbers bare, the date
    // quoted even when it is empty, and CR LF after each entry.
    EXPECT_EQ(dir.read("Settings/solved.txt"),
              line(sampleClueCode(0), "192,521.5,\"01-02-2027\"") + line(sampleClueCode(5), "3600,0.25,\"12-31-2026\"")
                  + line(sampleClueCode(9), "0,90000,\"\""));
    EXPECT_EQ(play::readSolved(), list);
    // Read from a hand-edited file, a date is what writing can keep: a line
    // end or a double quote inside it would not come back the same.
    dir.write("Settings/solved.txt", line(sampleClueCode(1), "5,6,01-02-20\r7") + line(sampleClueCode(2), "5,6,a\"b"));
    const play::SolvedList edited = play::readSolved();
    ASSERT_EQ(edited.entries().size(), 2u);
    EXPECT_EQ(edited.entries()[0].date, "01-02-20 7");
    EXPECT_EQ(edited.entries()[1].date, "a'b");
    // The dates were cleaned while reading, the CR to a blank and the double quote to an
    // apostrophe, so a second round through the file must change nothing more.
    ASSERT_TRUE(play::writeSolved(edited));
    EXPECT_EQ(play::readSolved(), edited);
}

TEST(SolvedCrosswords, RememberingAWinReadsWritesAndDatesIt)
{
    TempDir dir;
    dir.mkdir("Settings");
    // Fixes the day, so the stored date is known. It is written month first: 2 January 2027
    // becomes 01-02-2027.
    platform::setToday(QDate(2027, 1, 2));
    ASSERT_TRUE(play::rememberWin(sampleClueCode(1), 300, 200));
    ASSERT_TRUE(play::rememberWin(sampleClueCode(2), 100, 50));
    // The second win on this crossword is faster, 250 against 300, but scores less, 150 against
    // 200. The entry becomes 250 and 200 and stays ahead of crossword 2.
    ASSERT_TRUE(play::rememberWin(sampleClueCode(1), 250, 150));
    platform::setToday({});
    const play::SolvedList list = play::readSolved();
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0], (play::Solved{sampleClueCode(1), 250, 200, "01-02-2027"}));
    EXPECT_EQ(list.entries()[1], (play::Solved{sampleClueCode(2), 100, 50, "01-02-2027"}));

    // Without the folder nothing is written, and the caller hears of it.
    TempDir bare;
    EXPECT_FALSE(play::rememberWin(sampleClueCode(1), 300, 200));
    EXPECT_FALSE(bare.exists("Settings"));
}

TEST(SolvedCrosswords, DamagedLinesArePassedOverTheSoundOnesKept)
{
    struct Case {
        const char* what;
        QByteArray text;
        bool kept; // whether sampleClueCode(4) reads as solved in 120 seconds
    };
    const QByteArray sound = line(sampleClueCode(4), "120,300,\"01-01-2027\"");
    // The failing cases spoil one thing each in an otherwise readable line. 1234567890 would still
    // fit a 32-bit int, so it is the limit of nine digits that turns it down. The unclosed quote
    // must end with its own line, or it would swallow the sound line after it.
    const Case cases[] = {
        {"sound", sound, true},
        {"without the last line end", sound.chopped(2), true},
        {"LF only", QByteArray(sound).replace("\r\n", "\n"), true},
        {"the code cut", line(sampleClueCode(4).left(699), "120,300,\"01-01-2027\""), false},
        {"the code too long", line(sampleClueCode(4) + "1", "120,300,\"01-01-2027\""), false},
        {"a letter outside the table", line(QString(sampleClueCode(4)).replace(0, 1, "~"), "120,300,\"d\""), false},
        {"no date field", line(sampleClueCode(4), "120,300"), false},
        {"seconds not a number", line(sampleClueCode(4), "12x,300,\"d\""), false},
        {"negative seconds", line(sampleClueCode(4), "-120,300,\"d\""), false},
        {"seconds beyond nine digits", line(sampleClueCode(4), "1234567890,300,\"d\""), false},
        {"score not a number", line(sampleClueCode(4), "120,abc,\"d\""), false},
        {"score empty", line(sampleClueCode(4), "120,,\"d\""), false},
        {"an empty line before", "\r\n" + sound, true},
        {"garbage before", QByteArray("\x01\xff\"\",,\r\n", 8) + sound, true},
        {"an unclosed quote before", "\"abc,1,2\r\n" + sound, true},
    };
    for (const Case& c : cases) {
        const play::SolvedList list = play::parseSolved(c.text);
        const play::Solved* s = list.find(sampleClueCode(4));
        EXPECT_EQ(s != nullptr, c.kept) << c.what;
        if (s && c.kept)
            EXPECT_EQ(s->seconds, 120) << c.what;
        // Counting the entries also catches a damaged line that was stored under some other key,
        // which find would not show.
        EXPECT_EQ(list.entries().size(), c.kept ? 1u : 0u) << c.what;
    }
    // A crossword named twice keeps the best of both.
    const play::SolvedList twice =
        play::parseSolved(line(sampleClueCode(4), "120,300,\"a\"") + line(sampleClueCode(4), "90,100,\"b\""));
    ASSERT_EQ(twice.entries().size(), 1u);
    // The second line brings the better time, 90 with its date b, and the first the better score,
    // 300.
    EXPECT_EQ(twice.entries()[0], (play::Solved{sampleClueCode(4), 90, 300, "b"}));
}

TEST(SolvedCrosswords, NothingSolvedWhenTheFileCannotBeRead)
{
    TempDir dir;
    dir.mkdir("Settings");
    const QString path = dir.path() + "/Settings/solved.txt";
    EXPECT_TRUE(play::readSolved().entries().empty()); // missing
    dir.write("Settings/solved.txt", "");
    EXPECT_TRUE(play::readSolved().entries().empty());
    QFile::remove(path);
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here. The kind of file must be known before a plain open.
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); // never opened for reading, no hang
    EXPECT_TRUE(play::readSolved().entries().empty());
    // A missing list may be started by the first win, but something unreadable in its place has to
    // make the win fail.
    EXPECT_FALSE(play::rememberWin(sampleClueCode(1), 10, 10)); // nor replaced
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()); // still the FIFO
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path)); // a folder of that name
    EXPECT_TRUE(play::readSolved().entries().empty());
    EXPECT_FALSE(play::rememberWin(sampleClueCode(1), 10, 10));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(SolvedCrosswords, AListThatCannotBeReadIsNotReplacedByOneWin)
{
    TempDir dir;
    dir.mkdir("Settings");
    const QByteArray held = line(sampleClueCode(1), "10,20,\"01-01-2027\"") + line(sampleClueCode(2), "30,40,\"01-01-2027\"");
    dir.write("Settings/solved.txt", held);
    const QString path = dir.path() + "/Settings/solved.txt";
    // The owner may still write, so it is the failed read that must stop the win from replacing
    // the two held entries.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    {
        // Some processes, such as those of root, read a file whatever its permission bits say. The
        // test means nothing there and is skipped.
        badfiles::NoPermissionOverride guard;
        if (!guard.binding())
            GTEST_SKIP() << "permission bits do not bind this process";
        EXPECT_TRUE(play::readSolved().entries().empty());
        EXPECT_FALSE(play::rememberWin(sampleClueCode(3), 5, 5));
    }
    // Reading is allowed again so that the bytes can be compared with those held before.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(dir.read("Settings/solved.txt"), held);
}

TEST(SolvedCrosswords, TheLineUnderTheDate)
{
    struct Case {
        int seconds;
        const char* time;
    };
    // Minutes are padded only after an hour: 3725 is 3600 + 2 * 60 + 5 and gives 1:02:05, while
    // 192 gives 3:12. A negative time shows as 0:00.
    const Case cases[] = {{0, "0:00"},       {9, "0:09"},        {192, "3:12"},       {600, "10:00"},
                          {3599, "59:59"},   {3600, "1:00:00"},  {3725, "1:02:05"},   {36000, "10:00:00"},
                          {-4, "0:00"}};
    TempDir dir; // no language: the built-in English texts
    for (const Case& c : cases) {
        EXPECT_EQ(play::solvedTimeText(c.seconds), c.time) << c.seconds;
        const play::Solved entry{sampleClueCode(0), c.seconds, 1, ""};
        EXPECT_EQ(play::solvedLine(&entry), QString("Solved in ") + c.time) << c.seconds;
    }
    EXPECT_EQ(play::solvedLine(nullptr), "Not solved yet");
}

TEST(SolvedCrosswords, TheLineInRussian)
{
    TempDir dir;
    for (const char* name : {"English.lng", "Russian.lng", "English.ext", "Russian.ext"}) {
        QFile f(sourcePath(QString("data/languages/") + name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        dir.write(QString("languages/") + name, f.readAll());
    }
    dir.mkdir("Settings");
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));
    const play::Solved entry{sampleClueCode(0), 192, 1, ""};
    EXPECT_EQ(play::solvedLine(&entry), QString::fromUtf8("Решён за 3:12"));
    EXPECT_EQ(play::solvedLine(nullptr), QString::fromUtf8("Ещё не решён"));
}
