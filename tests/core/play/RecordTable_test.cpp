#include "core/platform/DataFiles.h"
#include "core/play/RecordTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace {

// Names are the one-based places, so t[2] is "3" and a test can tell where a record came from
// after a shift. Places beyond the given scores stay absent; the list must not be longer than the
// table.
play::RecordTable tableOf(const QList<double>& scores)
{
    play::RecordTable t;
    for (int k = 0; k < scores.size(); ++k)
        t[k] = {QString::number(k + 1), scores[k], 10.0 + k};
    return t;
}

} // namespace

// The raw score is cells / seconds * multiplier: 100 cells in 120 s give 100 / 120 * 1000 =
// 833.33. How many decimals survive the cut depends on the size: 833.33 becomes 833, 3.333 becomes
// 3.3 and .57 keeps both.
TEST(Score, BandsRateAndCut)
{
    struct Case { double time; double cells; double score; } cases[] = {
        {120, 100, 833},      // 833.33
        {30, 25, 750},
        {600, 400, 1000},     // raw 1000 keeps its magnitude
        {1800, 1225, 2041},   // raw 2041.67
        {100, 1225, 36750},
        {2000, 750, 900},     // 750 cells: 2400
        {1400, 625, 937},     // 625 cells: 2100, raw 937.5
        {1400, 624, 802},     // 624 cells: 1800, raw 802.28
        {2700, 10, 3.3},      // raw 3.333
        {1000, 25, 22},       // raw 22.5: cut, not rounded
        {30000, 19, .57},
        {0, 3, 2700},         // 0 seconds counts as 1
        {1, 3, 2700},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(play::score(c.time, c.cells), c.score) << c.time << " s, " << c.cells << " cells";

    // Neighbours such as 99 and 100 or 624 and 625 sit on both sides of a band edge, so moving
    // that limit by one cell shows up here.
    struct Band { double cells; double multiplier; } bands[] = {
        {1, 900}, {99, 900}, {100, 1000}, {224, 1000}, {225, 1100}, {300, 1200}, {400, 1500},
        {500, 1800}, {624, 1800}, {625, 2100}, {749, 2100}, {750, 2400}, {899, 2400},
        {900, 2700}, {1049, 2700}, {1050, 3000}, {1225, 3000},
    };
    for (const Band& b : bands)
        EXPECT_EQ(play::multiplier(b.cells), b.multiplier) << b.cells;
}

TEST(RecordTable, PlaceGoesBelowEqualScores)
{
    const play::RecordTable t = tableOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    // 700 meets an equal score at index 2 and goes below it, to 3, while 701 goes above it, to 2.
    // A score of 50 merely ties with the last place and gets -1.
    struct Case { double score; int place; } cases[] = {
        {1000, 0}, {850, 1}, {700, 3}, {701, 2}, {60, 9}, {50, -1}, {10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::placeFor(t, c.score), c.place) << c.score;
    // Absent scores compare as 0: anything positive takes place 1.
    EXPECT_EQ(play::placeFor(play::RecordTable{}, .5), 0);
    EXPECT_EQ(play::placeFor(play::RecordTable{}, 0), -1);

    // A table edited out of order: the new record goes in once, above the
    // run of lower scores at the bottom, and no record is lost or doubled.
    const play::RecordTable unordered = tableOf({10, 50});
    // Seen from the bottom, the absent scores count as 0 and lie below 30, then the 50 at index 1
    // ends the run, which gives 2. Taking the first lower score from the top would give 0, above
    // the 50.
    EXPECT_EQ(play::placeFor(unordered, 30), 2);

    play::RecordTable moved = t;
    play::insertAt(moved, 3, {"new", 700, 1});
    EXPECT_EQ(moved[2].name, "3");
    EXPECT_EQ(moved[3].name, "new");
    for (int k = 4; k < 10; ++k)
        EXPECT_EQ(moved[k].name, t[k - 1].name); // places 4..9 move down, place 10 leaves
}

TEST(RecordTable, EachLineIsOnePlaceWhateverItsFields)
{
    const std::optional<double> none;
    struct Expected { const char* name; std::optional<double> score; std::optional<double> time; };
    struct Case {
        const char* what;
        const char* text;
        QList<Expected> places; // from place 1; the rest are empty
    } cases[] = {
        {"as written", "\"Ann\",900,50\r\n\"Bob\",800,60\r\n", {{"Ann", 900, 50}, {"Bob", 800, 60}}},
        {"bare LF line ends", "\"Ann\",900,50\n\"Bob\",800,60\n", {{"Ann", 900, 50}, {"Bob", 800, 60}}},
        {"no closing quote: the field ends with its line", "\"Ann,900,50\r\n\"Bob\",800,60\r\n",
         {{"Ann,900,50", none, none}, {"Bob", 800, 60}}},
        {"a missing field", "\"Ann\",900\r\n\"Bob\",800,60\r\n", {{"Ann", 900, none}, {"Bob", 800, 60}}},
        {"a field too many, last line unended", "\"Ann\",900,50,7\r\n\"Bob\",800,60",
         {{"Ann", 900, 50}, {"Bob", 800, 60}}},
        {"an empty line keeps its place", "\r\n\"Bob\",800,60\r\n", {{"", none, none}, {"Bob", 800, 60}}},
        {"blanks, an unquoted name, text after the quote", "  \"a b\" , 204 ,  7\r\nplain,999,8\r\n\"c\"d,5,6\r\n",
         {{"a b", 204, 7}, {"plain", 999, 8}, {"c", 5, 6}}},
        {"empty numbers are absent, words read 0", "\"Ann\",,\r\n\"Bob\",abc,7\r\n",
         {{"Ann", none, none}, {"Bob", 0, 7}}},
        {"a CR inside a line is no line end", "\"A\rB\",1,2\r\n", {{"A\rB", 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const play::RecordTable t = play::parseRecords(QString::fromLatin1(c.text));
        for (int p = 0; p < play::RecordPlaces; ++p) {
            // Places past the listed ones must come out empty, so a stray record made from the
            // remains of a line is caught too.
            const Expected e = p < c.places.size() ? c.places[p] : Expected{"", none, none};
            EXPECT_EQ(t[p].name, QString::fromLatin1(e.name)) << p;
            EXPECT_EQ(t[p].score, e.score) << p;
            EXPECT_EQ(t[p].time, e.time) << p;
        }
    }

    // Only ten places: an eleventh line is not read.
    QString eleven;
    for (int k = 1; k <= 11; ++k)
        eleven += QString("\"p%1\",%2,1\r\n").arg(k).arg(100 - k);
    const play::RecordTable t = play::parseRecords(eleven);
    EXPECT_EQ(t[9].name, "p10");
}

TEST(RecordTable, WrittenAsTenLinesAndReadBackTheSame)
{
    play::RecordTable t;
    // Quotes turn into apostrophes, and CR and LF into a blank apiece. Left in, they would end the
    // field or the line early and push the later records to other places.
    t[0] = {"Ann \"the\"\r\nfirst", 1837500, 2};
    // The time of 0 is written as 0, while the absent score of the next record leaves its field
    // empty, so the two stay distinct when read back.
    t[1] = {"Bob", .5, 0};
    t[2] = {"Cy", std::nullopt, 30};
    EXPECT_EQ(play::recordsText(t),
              "\"Ann 'the'  first\",1837500,2\r\n\"Bob\",0.5,0\r\n\"Cy\",,30\r\n"
              "\"\",,\r\n\"\",,\r\n\"\",,\r\n\"\",,\r\n\"\",,\r\n\"\",,\r\n\"\",,\r\n");

    TempDir dir;
    dir.mkdir("Settings");
    ASSERT_TRUE(play::writeRecords(t));
    const play::RecordTable back = play::readRecords();
    EXPECT_EQ(back[0].name, "Ann 'the'  first");
    EXPECT_EQ(back[1].score, .5);
    EXPECT_EQ(back[2].score, std::nullopt);
    EXPECT_EQ(back[2].time, 30);
}

TEST(RecordTable, MissingFileOrFolderReadsEmptyAndCannotBeWritten)
{
    TempDir dir;
    for (const play::Record& r : play::readRecords()) {
        EXPECT_EQ(r.name, "");
        EXPECT_FALSE(r.score.has_value());
    }
    EXPECT_FALSE(play::writeRecords(tableOf({1})));
    EXPECT_FALSE(dir.exists("Settings"));
}

// Two copies of the game win on one play folder at once: the second enters
// its win while the first still waits for its player's name. The prompt
// holds no lock, and both wins stand.
TEST(RecordTable, TwoCopiesWinningAtOnceBothStand)
{
    TempDir dir;
    dir.mkdir("Settings");
    bool otherCopyDone = false;
    const bool entered = play::enterSolve(120, 100, [&] { // 833
        const pid_t other = ::fork();
        if (other == 0)
            ::_exit(play::enterSolve(30, 25, [] { return QStringLiteral("Bob"); }) ? 0 : 1); // 750
        // Waits for the other copy, a while at most: it must not need this
        // one's lock while the name is asked.
        int status = 0;
        for (int tries = 0; tries < 1000 && ::waitpid(other, &status, WNOHANG) == 0; ++tries)
            ::usleep(10 * 1000);
        if (::waitpid(other, &status, WNOHANG) == 0) {
            ::kill(other, SIGKILL);
            ::waitpid(other, &status, 0);
        }
        otherCopyDone = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return QStringLiteral("Ann");
    });
    EXPECT_TRUE(entered);
    EXPECT_TRUE(otherCopyDone);
    const play::RecordTable table = play::readRecords();
    EXPECT_EQ(table[0].name, "Ann");
    EXPECT_EQ(table[0].score, 833);
    EXPECT_EQ(table[1].name, "Bob");
    EXPECT_EQ(table[1].score, 750);
}
