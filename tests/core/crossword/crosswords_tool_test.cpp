// The crosswords tool as an author runs it: command lines, the exit code and
// message each gives, and what it leaves in the files.
#include "core/crossword/importers.h"
#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The board most cases use. Line logic settles it in 3 rounds, so it passes verify and imports
// without a flag. The columns come before the rows. This value, HouseId and HouseNon must describe
// the same board, because cases expect one to be refused as a duplicate of another or to get the
// same grade.
const solver::Clues House{5, 5, {{1}, {4}, {3, 1}, {4}, {1}}, {{1}, {3}, {5}, {1, 1}, {3}}};
// The ID lists the columns from left to right and then the rows, with slashes between lines and
// dots between the blocks of one line: 3.1 is the third column, three cells, a gap and one more.
const char* const HouseId = "5x5:1/4/3.1/4/1/1/3/5/1.1/3";

// Gives one record as the bytes a database holds, in its code page and closed with CR LF. Because
// the line end is included, records can be joined with + to make a database of several, and the
// fixed date keeps the bytes the same in every run.
QByteArray record(const solver::Clues& clues, const QString& note = QStringLiteral("Gridelle team"))
{
    return platform::encode(database::recordText(importers::recordFromClues(clues, "12-21-2026", note)));
}

// Here the rows come before the columns, and commas part the blocks. The author line carries a
// mail address in angle brackets, so that an import can show that only the name goes into the
// note.
const QByteArray HouseNon = "title \"Little House\"\nby \"Fixture Maker <maker@example.org>\"\nwidth 5\nheight 5\n"
                            "rows\n1\n3\n5\n1,1\n3\ncolumns\n1\n4\n3,1\n4\n1\n";

// The initial values stand for a run that did not come to an end: a tool that could not start or
// was killed at the time limit has finished false and exit -1, which no table expects.
struct ToolRun {
    bool finished = false;
    int exit = -1;
    QString out, err;
};

// Runs the tool in `folder` with a time limit: a read that never ends fails
// the test instead of hanging it.
ToolRun runTool(const QString& folder, const QStringList& args, const QByteArray& input = {},
            const std::function<void(QProcess&)>& setUp = {})
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    // setUp has to come before start(), because redirected streams and a child process modifier
    // only take effect for a process started afterwards.
    if (setUp)
        setUp(tool);
    tool.start(QStringLiteral(GRIDELLE_CROSSWORDS_TOOL), args);
    ToolRun run;
    if (!tool.waitForStarted(10000))
        return run;
    if (!input.isEmpty())
        tool.write(input);
    // Ends the tool's standard input once the bytes are written. Without it a command that reads
    // "-" would wait for more until the time limit.
    tool.closeWriteChannel();
    run.finished = tool.waitForFinished(20000);
    if (!run.finished) {
        tool.kill();
        tool.waitForFinished();
        return run;
    }
    // A tool that died of a signal is reported as -1, so a crash cannot pass for an exit code.
    run.exit = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

// One run of the tool within a case. `out` and `err` are looked for anywhere in the streams, so a
// message may hold more than the table shows, and an empty string matches whatever was printed.
struct Step {
    QStringList args;
    // In the tables below 0 means done, 1 that the content was refused or has a problem, 2 that
    // the command asked for something wrong, and 3 that a file or stream could not be read or
    // written.
    int exit;
    const char* out;       // part of standard output ("" for none wanted)
    const char* err;       // part of standard error
    QByteArray input = {}; // standard input
    // Needed because an empty `out` demands nothing: a refusal or an export to a file sets this to
    // show that no stray text reaches standard output.
    bool quiet = false;    // standard output must stay empty
};

struct File {
    QString name; // below the test folder; the tool runs in its "play" folder
    QByteArray bytes;
};

// The steps of a case share one folder and run in order, so a later step works on the files an
// earlier one left. The last members have default values, so a table row can leave them out.
struct Case {
    const char* what;
    std::vector<File> files;
    std::vector<Step> steps;
    std::vector<File> after = {}; // files that must then hold these bytes somewhere
    std::vector<std::pair<QString, QString>> symlinks = {}; // name, then the target it points to
    std::vector<std::pair<QString, QString>> hardLinks = {}; // name, then the file it is another name of
};

void runCase(const Case& c)
{
    TempDir dir;
    // The folder is made for every case: without --db the tool reads Settings/GDDB1.gdc below its
    // working folder, and one case names the folder itself as a database.
    QDir(dir.path()).mkpath(QStringLiteral("play/Settings"));
    for (const File& f : c.files)
        dir.write(f.name, f.bytes);
    // The links come after the files, since a hard link needs an existing target. Both calls take
    // the existing file first and the new name second.
    for (const auto& [name, target] : c.symlinks)
        EXPECT_TRUE(QFile::link(dir.path() + '/' + target, dir.path() + '/' + name)) << c.what;
    for (const auto& [name, target] : c.hardLinks)
        EXPECT_EQ(::link(QFile::encodeName(dir.path() + '/' + target).constData(),
                         QFile::encodeName(dir.path() + '/' + name).constData()), 0) << c.what;
    const QString play = dir.path() + QStringLiteral("/play");
    for (const Step& step : c.steps) {
        QStringList args;
        // Each argument is copied, because replace() changes the string in place and the table is
        // const. $DIR lets a row name an absolute path, although the temporary folder is known
        // only at run time.
        for (QString a : step.args)
            args << a.replace(QStringLiteral("$DIR"), dir.path());
        const std::string line = std::string(c.what) + ": " + args.join(' ').toStdString();
        const ToolRun run = runTool(play, args, step.input);
        // A run over the time limit ends this case only: ASSERT_TRUE returns from runCase(), and
        // the calling loop goes on with the next case.
        ASSERT_TRUE(run.finished) << line;
        EXPECT_EQ(run.exit, step.exit) << line << "\nout: " << run.out.toStdString() << "\nerr: " << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(step.out))) << line << "\nout: " << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(step.err))) << line << "\nerr: " << run.err.toStdString();
        if (step.quiet)
            EXPECT_EQ(run.out.toStdString(), "") << line;
    }
    // A row of `after` needs only the telling part of a file, such as a quoted note, and not the
    // date or the encoded clues around it.
    for (const File& f : c.after)
        EXPECT_TRUE(dir.read(f.name).contains(f.bytes))
            << c.what << ": " << f.name.toStdString() << " holds " << dir.read(f.name).left(200).toStdString();
}

} // namespace

// The tool runs in "play", so a relative --db counts from there and ../x.gdc is the file in the
// test folder. The option may stand before or after the command.
TEST(CrosswordsTool, DatabaseIsThePathAsTyped)
{
    const QByteArray house = record(House);
    // A missing database is an error for the commands that read one, exit 3, while import creates
    // it. An empty file can be read but holds no record, exit 1, and asking for record 2 of 1 is a
    // wrong request, exit 2.
    const Case cases[] = {
        {"above the working folder", {{"x.gdc", house}},
         {{{"--db", "../x.gdc", "verify"}, 0, "1 record, all sound", ""},
          {{"show", "1", "--db", "../x.gdc"}, 0, "..#..\n.###.\n#####\n.#.#.\n.###.\n", ""}}},
        {"absolute", {{"x.gdc", house}}, {{{"--db", "$DIR/x.gdc", "export", "1", "--format", "id"}, 0, HouseId, ""}}},
        {"import makes a new one elsewhere", {},
         {{{"--db", "../new.gdc", "import", HouseId}, 0, ": record 1", ""}, {{"--db", "../new.gdc", "verify"}, 0, "1 record, all sound", ""}},
         {{"new.gdc", "\"Anonim\""}}},
        {"the game's own below the working folder", {{"play/Settings/GDDB1.gdc", house}},
         {{{"verify"}, 0, "1 record, all sound", ""}}},
        {"missing", {}, {{{"--db", "../none.gdc", "verify"}, 3, "", "../none.gdc cannot be read", {}, true},
                         {{"--db", "../none.gdc", "show", "1"}, 3, "", "cannot be read"}}},
        {"a folder", {}, {{{"--db", "Settings", "verify"}, 3, "", "Settings cannot be read"}}},
        {"empty", {{"x.gdc", ""}}, {{{"--db", "../x.gdc", "show", "1"}, 1, "", "holds no records"}}},
        {"no such record", {{"x.gdc", house}}, {{{"--db", "../x.gdc", "show", "2"}, 2, "", "there is no record 2; the database holds 1"}}},
    };
    // Each case gets a temporary folder of its own, so one row's x.gdc is unknown to the next and
    // record numbers start again from 1.
    for (const Case& c : cases)
        runCase(c);
}

// The findings of verify are its result, so they go to standard output even when they are
// problems; a wrong command line goes to standard error.
TEST(CrosswordsTool, VerifyReportsOnStandardOutput)
{
    const QByteArray house = record(House);
    // Each line of this 2 by 2 board has the clue 1, and either diagonal fits, so the record has
    // two solutions.
    const QByteArray twins = record({2, 2, {{1}, {1}}, {{1}, {1}}});
    // Problems are counted over the whole database: one twins record gives 1, two give 2. A note
    // of one blank counts as empty; that record is still graded, and the grade line adds nothing
    // to the count.
    const Case cases[] = {
        {"one problem", {{"x.gdc", house + twins}},
         {{{"--db", "../x.gdc", "verify"}, 1, "record 2: it has more than one solution\n2 records, 1 problem\n", ""}}},
        {"two problems", {{"x.gdc", twins + twins}}, {{{"--db", "../x.gdc", "verify"}, 1, "2 records, 2 problems\n", ""}}},
        {"a record's grade comes before its problems",
         {{"x.gdc", record(House, QStringLiteral(" "))}},
         {{{"--db", "../x.gdc", "verify"}, 1,
           "record 1: grade 2: line logic, 3 rounds\nrecord 1: the author note is empty\n1 record, 1 problem\n", ""}}},
        {"takes no arguments", {{"x.gdc", house}}, {{{"--db", "../x.gdc", "verify", "x"}, 2, "", "verify takes no arguments"}}},
    };
    for (const Case& c : cases)
        runCase(c);
}

// The cases look at the record number or refusal printed, the exit code, and the note as it ends
// up in the database. Three refusals name the flag that lifts them: --duplicate, --guessing and
// --several.
TEST(CrosswordsTool, ImportNotesRulesAndDuplicates)
{
    // Stands in the database before the duplicate case, so that importing HouseId meets the same
    // clues in another form.
    const QByteArray house = record(House);
    // On a line of 4 cells the clue 1.1 can lie on cells 1 and 3, 1 and 4 or 2 and 4, and the
    // clues 2 and 1 move as freely. No cell looks the same in all placements, so line logic cannot
    // settle even one of the 16.
    const QByteArray guessingId = "4x4:1.1/2/1/1/1.1/1.1/1/1";
    // The three bytes of the name are not valid UTF-8, so the text has to be taken as code page
    // 1251, and the same bytes must come out in the database's note.
    const QByteArray cyrillic = "by \"\xCA\xEE\xF2\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n"; // "Кот" in code page 1251
    // With --all each puzzle is judged by itself: in mixed.pbn 2, 3 and 4 are refused, 1 and 5
    // become records 1 and 2, and the exit code is still 1. Empty edge lines are cut off, but
    // messages keep the file's numbering: 4x3 with columns 0, 1, 1, 0 and rows 0, 2, 0 becomes the
    // 2 by 1 board of columns 2 to 3 and row 2. In a note a double quote becomes a single one, and
    // a character outside the code page becomes '?'.
    const Case cases[] = {
        {"the note is the author alone", {{"house.non", HouseNon}},
         {{{"--db", "../x.gdc", "import", "../house.non"}, 0, "../house.non: record 1\n", ""}},
         {{"x.gdc", ",\"Fixture Maker\",\""}}},
        {"--note", {{"house.non", HouseNon}},
         {{{"--db", "../x.gdc", "import", "--note", "Ann \"A\" Lee", "../house.non"}, 0, "record 1", ""}},
         {{"x.gdc", ",\"Ann 'A' Lee\",\""}}},
        {"a game ID has no author", {}, {{{"--db", "../x.gdc", "import", HouseId}, 0, "record 1", ""}}, {{"x.gdc", ",\"Anonim\",\""}}},
        {"standard input", {}, {{{"--db", "../x.gdc", "import", "-"}, 0, "standard input: record 1", "", HouseNon}}},
        {"1251 text", {{"cat.non", cyrillic}}, {{{"--db", "../x.gdc", "import", "../cat.non"}, 0, "record 1", ""}},
         {{"x.gdc", ",\"\xCA\xEE\xF2\",\""}}},
        {"duplicate", {{"x.gdc", house}},
         {{{"--db", "../x.gdc", "import", HouseId}, 1, "", "refused: record 1 holds the same clues (--duplicate imports it again)", {}, true},
          {{"--db", "../x.gdc", "import", "--duplicate", HouseId}, 0, "record 2", ""}}},
        {"duplicate within one run", {},
         {{{"--db", "../x.gdc", "import", HouseId, HouseId}, 1, ": record 1\n", "refused: record 1 holds the same clues"}}},
        {"needs guessing", {},
         {{{"--db", "../x.gdc", "import", guessingId}, 1, "", "line logic alone leaves 16 cells open; it needs guessing (--guessing accepts it)", {}, true},
          {{"--db", "../x.gdc", "import", "--guessing", guessingId}, 0, "record 1 (needs guessing)", ""},
          {{"--db", "../x.gdc", "verify"}, 1, "record 1: line logic alone leaves 16 cells open", ""}}},
        {"several", {},
         {{{"--db", "../x.gdc", "import", "2x2:1/1/1/1"}, 1, "", "more than one solution (--several accepts it)"},
          {{"--db", "../x.gdc", "import", "--several", "2x2:1/1/1/1"}, 0, "record 1 (more than one solution)", ""}}},
        {"several IDs", {{"ids.txt", QByteArray(HouseId) + "\n1x1:1/1\n"}},
         {{{"--db", "../x.gdc", "import", "../ids.txt"}, 1, "", "../ids.txt: refused: it holds 2 puzzles; --all imports each", {}, true},
          {{"--db", "../x.gdc", "import", "--all", "../ids.txt"}, 0, "../ids.txt (line 1): record 1\n../ids.txt (line 2): record 2\n", ""}}},
        {"a collection, one refused", {{"set.pbn", "<puzzleset><puzzle><clues type=\"columns\"><line><count>1</count></line></clues>"
                                                  "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle><puzzle>"
                                                  "<clues type=\"columns\"><line><count>1</count></line><line><count>1</count></line></clues>"
                                                  "<clues type=\"rows\"><line><count>1</count></line><line><count>1</count></line></clues>"
                                                  "</puzzle></puzzleset>"}},
         {{{"--db", "../x.gdc", "import", "--all", "../set.pbn"}, 1, "../set.pbn (puzzle 1): record 1", "../set.pbn (puzzle 2): refused: it has more than one solution"}}},
        {"a collection is judged puzzle by puzzle",
         {{"mixed.pbn", "<puzzleset>"
                        "<puzzle><clues type=\"columns\"><line><count>1</count></line></clues><clues type=\"rows\"><line><count>1</count></line></clues></puzzle>\n"
                        "<puzzle><clues type=\"columns\"><line><count color=\"red\">1</count></line></clues>"
                        "<clues type=\"rows\"><line><count>1</count></line></clues></puzzle>\n"
                        "<puzzle type=\"triddler\"><clues type=\"columns\"><line><count>1</count></line></clues></puzzle>\n"
                        "<puzzle><clues type=\"columns\"><line><count>1</count></line></clues><clues type=\"rows\"><line><count>1</count></line></clues>"
                        "<solution><image>|.|</image></solution></puzzle>\n"
                        "<puzzle><clues type=\"columns\"><line><count>2</count></line></clues><clues type=\"rows\"><line><count>1</count></line>"
                        "<line><count>1</count></line></clues></puzzle>"
                        "</puzzleset>"}},
         {{{"--db", "../x.gdc", "import", "--all", "../mixed.pbn"}, 1, "../mixed.pbn (puzzle 1): record 1\n../mixed.pbn (puzzle 5): record 2\n",
            "../mixed.pbn (puzzle 2): refused: it is a colour puzzle; only black and white ones fit\n"
            "../mixed.pbn (puzzle 3): refused: a puzzle of type \"triddler\" is not a grid\n"
            "../mixed.pbn (puzzle 4): refused: the clues of column 1 are 1 but the goal gives 0\n"},
          {{"check", "../mixed.pbn"}, 1, "../mixed.pbn (puzzle 1): 1x1, line logic settles it\n../mixed.pbn (puzzle 5): 1x2, line logic settles it\n",
           "../mixed.pbn (puzzle 3): refused: a puzzle of type \"triddler\" is not a grid"},
          {{"--db", "../x.gdc", "verify"}, 0, "2 records, all sound", ""}}},
        {"edge lines are named as the file has them", {},
         {{{"--db", "../x.gdc", "import", "4x3:0/2/1.1/0/0/2/2"}, 1, "", "refused: column 3 needs 3 cells but the board has 2"},
          {{"--db", "../x.gdc", "import", "4x3:0/1/1/0/0/2/0"}, 0, "record 1",
           "the board is now 2x1, columns 2 to 3 and rows 2 to 2 of the file"}}},
        {"a note the code page cannot hold", {},
         {{{"--db", "../x.gdc", "import", "--note", "Ann ☺ Lee", HouseId}, 0, "record 1", "holds characters the database cannot; they become '?'"}},
         {{"x.gdc", ",\"Ann ? Lee\",\""}}},
        {"counts all of one colour under another default are black and white",
         {{"plus.xml", "<puzzleset><puzzle type=\"grid\" defaultcolor=\"white\"><color name=\"white\" char=\".\">fff</color>"
                       "<color name=\"black\" char=\"#\">000</color><clues type=\"columns\"><line><count color=\"black\">1</count></line>"
                       "<line><count color=\"black\">3</count></line><line><count color=\"black\">1</count></line></clues>"
                       "<clues type=\"rows\"><line><count color=\"black\">1</count></line><line><count color=\"black\">3</count></line>"
                       "<line><count color=\"black\">1</count></line></clues><solution><image>|.#.|\n|###|\n|.#.|</image></solution>"
                       "</puzzle></puzzleset>"}},
         {{{"--db", "../x.gdc", "import", "../plus.xml"}, 0, "../plus.xml: record 1", ""},
          {{"check", "../plus.xml"}, 0, "3x3, line logic settles it", ""}}},
        {"two colours in the counts are a colour puzzle",
         {{"two.xml", "<puzzleset><puzzle defaultcolor=\"white\"><clues type=\"columns\"><line><count color=\"black\">1</count></line></clues>"
                      "<clues type=\"rows\"><line><count color=\"red\">1</count></line></clues></puzzle></puzzleset>"}},
         {{{"--db", "../x.gdc", "import", "../two.xml"}, 1, "", "../two.xml: refused: puzzle 1: it is a colour puzzle; only black and white ones fit"}}},
        {"character references in XML give their characters", {{"e.xml", "<?xml version=\"1.0\"?>\n<puzzleset><puzzle><author>Ren&eacute;e"
                                                                  " &#233;&#xE9; &copy; &amp; Z&zzz;</author><clues type=\"columns\"><line><count>1</count>"
                                                                  "</line></clues><clues type=\"rows\"><line><count>1</count></line></clues></puzzle></puzzleset>"}},
         {{{"--db", "../x.gdc", "import", "../e.xml"}, 0, "../e.xml: record 1",
           "../e.xml: line 2: \"&zzz;\" names no character this reader knows; it is dropped\n"
           "../e.xml: the note \"Renée éé © & Z\" holds characters the database cannot; they become '?'"}},
         {{"x.gdc", ",\"Ren?e ?? \xA9 & Z\",\""}}},
        {"escapes of a .non string give their characters", {{"e.non", "by \"Ann \\\"Q\\\" Lee \\\\ x\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n"}},
         {{{"--db", "../x.gdc", "import", "../e.non"}, 0, "../e.non: record 1", ""}}, {{"x.gdc", ",\"Ann 'Q' Lee \\ x\",\""}}},
        {"a FILE that is missing and no ID", {}, {{{"--db", "../x.gdc", "import", "nothing.non"}, 3, "", "nothing.non: no such file"}}},
    };
    // A refused import must leave the database alone: in the guessing and several rows the
    // accepted import that follows the refusal still becomes record 1.
    for (const Case& c : cases)
        runCase(c);
}

// A refusal has to name the file, the line or puzzle as the file counts it, and the reason. For a
// puzzle that can be read but not solved, check prints the size and the fault on standard output,
// where import refuses it on standard error.
TEST(CrosswordsTool, RefusalsSayWhatTheFileIsNot)
{
    const Case cases[] = {
        {"empty", {{"a.non", ""}}, {{{"--db", "../x.gdc", "import", "../a.non"}, 1, "", "../a.non: refused: the file is empty"}}},
        {"binary", {{"a.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}},
         {{{"--db", "../x.gdc", "import", "../a.png"}, 1, "", "../a.png: refused: the PNG is cut short"}}},
        {"another program's format", {{"a.mk", "5 5\n1\n3\n5\n1 1\n3\n#\n1\n4\n3 1\n4\n1\n"}},
         {{{"--db", "../x.gdc", "import", "../a.mk"}, 1, "", "refused: it is not a .non text, an XML puzzle or a game ID (line 1: \"5 5\")"}}},
        {"a clue line that cannot fit is named by the file's line", {{"a.non", "width 3\nheight 1\nrows\n1\ncolumns\n0\n1\n2\n"},
                                                                    {"a.xml", "<puzzleset><puzzle>\n<clues type=\"columns\">\n<line><count>1</count></line>\n"
                                                                              "<line><count>2</count></line>\n</clues>\n<clues type=\"rows\">\n"
                                                                              "<line><count>1</count><count>1</count><count>1</count></line>\n"
                                                                              "</clues></puzzle></puzzleset>\n"}},
         {{{"--db", "../x.gdc", "import", "../a.non"}, 1, "", "../a.non: refused: line 8: column 3 needs 2 cells but the board has 1; the column clues add up to 3"},
          {{"check", "../a.non"}, 1, "../a.non: 3x1, line 8: column 3 needs 2 cells but the board has 1", ""},
          {{"--db", "../x.gdc", "import", "../a.xml"}, 1, "",
           "../a.xml: refused: line 4: column 2 needs 2 cells but the board has 1; line 7: row 1 needs 5 cells but the board has 2"}}},
        {"nested too deep", {{"deep.xml", "<puzzleset><puzzle><title>" + QByteArray("<i>").repeated(70000) + QByteArray("</i>").repeated(70000)
                                              + "</title></puzzle></puzzleset>"}},
         {{{"--db", "../x.gdc", "import", "../deep.xml"}, 1, "", "../deep.xml: refused: line 1: nested deeper than 64 elements"},
          {{"check", "../deep.xml"}, 1, "", "nested deeper than 64 elements"}}},
        {"formats this tool does not read are named",
         {{"a.toml", "# made by hand\n[puzzle]\nwidth = 2\nheight = 1\nrows = [[2]]\ncolumns = [[1], [1]]\n"},
          {"b.mk", "2 1\n2\n#\n1\n1\n"}, {"c.nin", "2 1\n2\n1\n1\n"},
          {"g.gif", QByteArray("GIF89a\1\0\1\0\0\0\0;", 14)}},
         {{{"--db", "../x.gdc", "import", "../a.toml"}, 1, "", "../a.toml: refused: it is not a .non text, an XML puzzle or a game ID "
                                                          "(line 1: \"# made by hand\"); it looks like a TOML file, which this tool does not read"},
          {{"check", "../b.mk"}, 1, "", "../b.mk: refused: it is not a .non text, an XML puzzle or a game ID (line 1: \"2 1\"); it looks like the .mk format"},
          {{"check", "../c.nin"}, 1, "", "it looks like the .nin format, which this tool does not read"},
          {{"check", "../g.gif"}, 1, "", "it is a binary file, not a puzzle text (a GIF picture, which this tool does not read)"}}},
        {"simple JSON", {{"a.json", "{\"title\": \"Bar\", \"author\": \"Ann Lee\", \"cols\": [[1], [1]], \"rows\": [[2]]}\n"},
                         {"b.json", "{\"clues\": {\"column_clues\": [[1], [1], [1]], \"row_clues\": [[3]]}}"},
                         {"set.json", "[{\"columns\": [[1]], \"rows\": [[1]]}, {\"columns\": [[1]], \"rows\": [[\"x\"]]}, 7]"},
                         {"bad.json", "{\"columns\": [[1]],\n \"rows\": [[1]"}},
         {{{"--db", "../x.gdc", "import", "../a.json"}, 0, "../a.json: record 1", ""},
          {{"--db", "../x.gdc", "export", "1"}, 0, "by \"Ann Lee\"", ""},
          {{"check", "../b.json"}, 0, "../b.json: 3x1, line logic settles it", ""},
          {{"--db", "../x.gdc", "import", "--all", "../set.json"}, 1, "../set.json (puzzle 1): record 2",
           "../set.json (puzzle 2): refused: row 1: \"x\" is not a block length\n../set.json (puzzle 3): refused: it is not a puzzle object"},
          {{"check", "../bad.json"}, 1, "", "../bad.json: refused: line 2: malformed JSON"}}},
        {"solution pictures: PBM and PGM, plain and raw",
         {{"plus.pbm", "P1\n# a plus\n3 3\n010\n1 1 1\n010\n"}, {"plus-raw.pbm", QByteArray("P4\n3 3\n\x40\xE0\x40", 11)},
          {"plus.pgm", "P2\n3 3\n255\n250 3 250\n0 0 0\n255 10 255\n"}, {"plus-raw.pgm", QByteArray("P5 3 3 255\n\xFF\0\xFF\0\0\0\xFF\0\xFF", 20)},
          {"twins.pbm", "P1 2 2 1 0 0 1"}, {"cut.pbm", "P1 3 3 0 1 0 1"}, {"huge.pbm", "P4 100000 100000\n"}},
         {{{"--db", "../x.gdc", "import", "../plus.pbm"}, 0, "../plus.pbm: record 1", ""},
          {{"check", "../plus-raw.pbm", "../plus.pgm", "../plus-raw.pgm"}, 0,
           "../plus-raw.pbm: 3x3, line logic settles it\n../plus.pgm: 3x3, line logic settles it\n../plus-raw.pgm: 3x3, line logic settles it\n", ""},
          {{"--db", "../x.gdc", "import", "../plus-raw.pgm"}, 1, "", "refused: record 1 holds the same clues"},
          {{"--db", "../x.gdc", "import", "../twins.pbm"}, 1, "", "../twins.pbm: refused: it has more than one solution (--several accepts it)"},
          {{"--db", "../x.gdc", "import", "--several", "../twins.pbm"}, 0, "record 2 (more than one solution)", ""},
          {{"check", "../cut.pbm"}, 1, "", "../cut.pbm: refused: the picture's pixels are cut short or damaged (pixel 5 of 9)"},
          {{"check", "../huge.pbm"}, 1, "", "../huge.pbm: refused: the picture is 100000x100000 pixels; pictures larger than 35x35 are refused"}}},
        {"a goal picture alone gives the clues",
         {{"plus.non", "title \"Plus\"\nwidth 3\nheight 3\ngoal \"010111010\"\n"},
          {"plus.xml", "<puzzleset><puzzle><color name=\"black\" char=\"#\">000</color><solution><image>\n|.#.|\n|###|\n|.#.|\n"
                       "</image></solution></puzzle></puzzleset>"},
          {"ragged.xml", "<puzzleset><puzzle><solution><image>|.X.|\n|XX|</image></solution></puzzle></puzzleset>"},
          {"short.non", "width 3\nheight 3\ngoal \"0101\"\n"}},
         {{{"--db", "../x.gdc", "import", "../plus.non"}, 0, "../plus.non: record 1", ""},
          {{"--db", "../x.gdc", "import", "../plus.xml"}, 1, "", "../plus.xml: refused: record 1 holds the same clues"},
          {{"check", "../plus.xml"}, 0, "../plus.xml: 3x3, line logic settles it", ""},
          {{"check", "../ragged.xml"}, 1, "", "../ragged.xml: refused: puzzle 1: the solution's rows are not all 3 cells wide"},
          {{"check", "../short.non"}, 1, "", "../short.non: refused: line 3: the goal holds 4 cells, not 9"}}},
        {"the tournaments' text format", {{"set.txt", "$1\n2\n2\n2\n2\n\n$2\n1\t1\n1\n1\t1\n1\t1\n1\n1\t1\n$3\n1\nx\n$4\n1\n1\n1\n"}, {"one.txt", "$7\n1\n1\n"}},
         {{{"--db", "../x.gdc", "import", "../set.txt"}, 1, "", "../set.txt: refused: it holds 4 puzzles; --all imports each", {}, true},
          {{"--db", "../x.gdc", "import", "--all", "../set.txt"}, 1, "../set.txt (puzzle $1): record 1\n../set.txt (puzzle $2): record 2\n",
           "../set.txt (puzzle $3): refused: line 16: \"x\" is not a block length\n"
           "../set.txt (puzzle $4): refused: line 17: 3 lines of clues, not as many columns as rows\n"},
          {{"check", "../set.txt"}, 1, "../set.txt (puzzle $1): 2x2, line logic settles it\n../set.txt (puzzle $2): 3x3, line logic settles it\n", ""},
          {{"check", "../one.txt"}, 0, "../one.txt: 1x1, line logic settles it", ""}}},
        {"the .g text format",
         {{"house.g", "A little house.\n: rows\n1\n3\n5\n1 1\n3\n: columns\n1\n4\n3 1\n4\n1\n: end\n"},
          {"colour.g", "#d\n  a:a  black\n  b:b  red\n:\n1a 1b\n:\n1a\n1b\n"}},
         {{{"check", "../house.g"}, 0, "../house.g: 5x5, line logic settles it", ""},
          {{"--db", "../x.gdc", "import", "../house.g"}, 0, "../house.g: record 1", ""},
          {{"--db", "../x.gdc", "import", "../colour.g"}, 1, "",
           "../colour.g: refused: line 1: it is a colour puzzle; only black and white ones fit"}}},
        {"upper-case X", {{"a.txt", "5X5:1/4/3.1/4/1/1/3/5/1.1/3\n"}},
         {{{"--db", "../x.gdc", "import", "../a.txt"}, 1, "", "the size \"5X5\" needs a lower-case x: 5x5"}}},
        {"a word among the column lines", {{"a.non", "width 2\nheight 1\nrows\n2\ncolumns\n1\none\n"}},
         {{{"--db", "../x.gdc", "import", "../a.non"}, 1, "", "refused: line 7: \"one\" is not a block length"}}},
        {"a goal against its clues", {{"a.non", "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal 01\n"}},
         {{{"--db", "../x.gdc", "import", "../a.non"}, 1, "", "refused: line 6: the clues of column 1 are 1 but the goal gives 0"},
          {{"check", "../a.non"}, 1, "", "line 6: the clues of column 1 are 1 but the goal gives 0"}}},
    };
    // The order of the steps matters in the picture and goal rows: the first import makes record
    // 1, and the same plus from another format is then refused as its duplicate, which proves that
    // both readers gave equal clues.
    for (const Case& c : cases)
        runCase(c);
}

TEST(CrosswordsTool, ExportEveryFormatAndBack)
{
    // The Cyrillic note is stored in the code page and printed as UTF-8, so it passes through both
    // conversions on its way out and back.
    const QByteArray cat = record(House, QStringLiteral("Кот Мурзик"));
    // The target of -o is refused when it leads to the database under any of the names tried: a
    // path through play/.., a symbolic link, a hard link, or x.gdc itself while the link is the
    // database. The bytes must be unchanged afterwards. A PNG shows the solution, so a record with
    // two solutions has none to write; at scale 4 the 5 cells of the house make 20 pixels each
    // way, the size in the expected header.
    const Case cases[] = {
        {"id", {{"x.gdc", cat}}, {{{"--db", "../x.gdc", "export", "1", "--format", "id"}, 0, "5x5:1/4/3.1/4/1/1/3/5/1.1/3\n", ""}}},
        // Each export read back is the same record: its clues are found in the database.
        {"the same record from every format", {{"x.gdc", cat}},
         {{{"--db", "../x.gdc", "export", "1", "--format", "id", "-o", "../one.id"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "../one.id"}, 1, "", "../one.id: refused: record 1 holds the same clues"},
          {{"--db", "../x.gdc", "export", "1", "--format", "xml", "-o", "../one.xml"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "../one.xml"}, 1, "", "../one.xml: refused: record 1 holds the same clues"},
          {{"--db", "../x.gdc", "export", "1", "-o", "../one.non"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "../one.non"}, 1, "", "../one.non: refused: record 1 holds the same clues"}}},
        {"non keeps the note", {{"x.gdc", cat}},
         {{{"--db", "../x.gdc", "export", "1", "-o", "../one.non"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "--duplicate", "../one.non"}, 0, "record 2", ""},
          {{"--db", "../x.gdc", "export", "2"}, 0, "by \"Кот Мурзик\"\n", ""}}},
        {"xml keeps the note", {{"x.gdc", cat}},
         {{{"--db", "../x.gdc", "export", "1", "--format", "xml", "-o", "-"}, 0, "<author>Кот Мурзик</author>", ""},
          {{"--db", "../x.gdc", "export", "1", "--format", "xml", "-o", "../one.xml"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "--duplicate", "../one.xml"}, 0, "record 2", ""},
          {{"--db", "../x.gdc", "export", "2", "--format", "xml"}, 0, "<author>Кот Мурзик</author>", ""}}},
        {"never onto the database being read", {{"x.gdc", cat}},
         {{{"--db", "../x.gdc", "export", "1", "-o", "../x.gdc"}, 2, "", "export: ../x.gdc is the database being read; it is left as it was", {}, true},
          {{"--db", "../x.gdc", "export", "1", "--format", "xml", "-o", "$DIR/play/../x.gdc"}, 2, "", "is the database being read"},
          {{"--db", "../x.gdc", "export", "1", "-o", "../link.non"}, 2, "", "../link.non is the database being read"},
          {{"--db", "../link.non", "export", "1", "--format", "id", "-o", "../x.gdc"}, 2, "", "../x.gdc is the database being read"},
          {{"--db", "../x.gdc", "export", "1", "-o", "../other.name"}, 2, "", "../other.name is the database being read"},
          {{"--db", "../x.gdc", "verify"}, 0, "1 record, all sound", ""}},
         {{"x.gdc", cat}}, {{"link.non", "x.gdc"}}, {{"other.name", "x.gdc"}}},
        {"a backslash in the note comes back", {{"x.gdc", record(House, QStringLiteral("Ann \\ Lee"))}},
         {{{"--db", "../x.gdc", "export", "1", "-o", "../one.non"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "--duplicate", "../one.non"}, 0, "record 2", ""},
          {{"--db", "../x.gdc", "export", "2"}, 0, "by \"Ann \\\\ Lee\"\n", ""}}},
        {"a game ID carries no note, as the help says", {{"x.gdc", cat}},
         {{{"help", "export"}, 0, "A game ID carries\nno note: it imports with \"Anonim\"", ""},
          {{"--db", "../x.gdc", "export", "1", "--format", "id", "-o", "../one.id"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "--duplicate", "../one.id"}, 0, "record 2", ""},
          {{"--db", "../x.gdc", "export", "2"}, 0, "by \"Anonim\"\n", ""}}},
        {"the solved picture as PNG", {{"x.gdc", cat + record({2, 2, {{1}, {1}}, {{1}, {1}}})}},
         {{{"--db", "../x.gdc", "export", "1", "--format", "png", "--scale", "4", "-o", "../house.png"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "export", "2", "--format", "png"}, 1, "", "record 2: it has more than one solution; there is no one picture to write", {}, true},
          {{"--db", "../x.gdc", "export", "1", "--format", "png", "--scale", "0"}, 2, "", "the scale \"0\" is not a whole number from 1 to 64"},
          {{"--db", "../x.gdc", "export", "1", "--format", "png", "--scale", "65"}, 2, "", "the scale \"65\" is not a whole number from 1 to 64"},
          {{"--db", "../x.gdc", "export", "1", "--scale", "2"}, 2, "", "--scale is for --format png"}},
         {{"house.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x14\0\0\0\x14\x08\0", 26)}}},
        {"a bad format", {{"x.gdc", cat}}, {{{"--db", "../x.gdc", "export", "1", "--format", "gif"}, 2, "", "\"gif\" is not a format; use non, xml, id or png"}}},
        {"a bad number", {{"x.gdc", cat}}, {{{"--db", "../x.gdc", "export", "one"}, 2, "", "\"one\" is not a record number"}}},
    };
    for (const Case& c : cases)
        runCase(c);
}

// check judges a puzzle without a database. A drawing is judged by the clues it gives and not by
// its picture: hard.txt shows its own solution, yet line logic leaves all 16 cells open and the
// exit code is 1. Cells left open are printed as question marks.
TEST(CrosswordsTool, CheckReadsDrawingsAndPuzzles)
{
    // The build row makes sure that a folder without pictures does not replace a database with an
    // empty one. A seed ID has # where a game ID has a colon, and it is refused alike as an
    // argument of check or import and inside a file.
    const Case cases[] = {
        {"a drawing", {{"plus.txt", "title: Plus\nnote: Gridelle team\n.#.\n###\n.#.\n"}},
         {{{"check", "../plus.txt"}, 0, "../plus.txt: 3x3, line logic settles it\n", ""}}},
        {"a puzzle", {{"house.non", HouseNon}}, {{{"check", "../house.non"}, 0, "../house.non: 5x5, line logic settles it\n", ""}}},
        {"a game ID on standard input", {}, {{{"check", "-"}, 1, "standard input: 2x2, it has more than one solution\n??\n??\n", "", "2x2:1/1/1/1"}}},
        {"build never empties a database", {{"x.gdc", "\"12-21-2026\",\"old\",\"x\"\r\n"}, {"pictures/readme.md", "no pictures here"}},
         {{{"build", "../pictures", "-o", "../x.gdc"}, 1, "", "../pictures holds no pictures; ../x.gdc is left as it was", {}, true}},
         {{"x.gdc", "\"12-21-2026\",\"old\",\"x\"\r\n"}}},
        {"a game ID on the command line", {}, {{{"check", HouseId}, 0, "5x5:1/4/3.1/4/1/1/3/5/1.1/3: 5x5, line logic settles it\n", ""}}},
        {"a seed ID carries no clues", {{"seed.txt", "10x10#8812345\n"}},
         {{{"check", "10x10#8812345"}, 1, "", "10x10#8812345: refused: a seed ID (WIDTHxHEIGHT#seed) carries no clues, only the seed a generator "
                                             "drew the puzzle from; give its game ID (WIDTHxHEIGHT:clues)", {}, true},
          {{"--db", "../x.gdc", "import", "10x10#8812345"}, 1, "", "a seed ID (WIDTHxHEIGHT#seed) carries no clues"},
          {{"check", "../seed.txt"}, 1, "", "../seed.txt: refused: line 1: a seed ID (WIDTHxHEIGHT#seed) carries no clues"}}},
        {"a drawing that needs guessing", {{"hard.txt", "title: Hard\nnote: x\n#.#.\n.#.#\n.#..\n#...\n"}},
         {{{"check", "../hard.txt"}, 1, "line logic alone leaves 16 cells open\n????\n", ""}}},
    };
    for (const Case& c : cases)
        runCase(c);
}

// Wrong use gives exit 2 with the message on standard error and nothing on standard output, so a
// script that reads the output does not take an error for a result. Help that was asked for is a
// result: exit 0, on standard output.
TEST(CrosswordsTool, CommandLineConventions)
{
    const Case cases[] = {
        {"--help", {}, {{{"--help"}, 0, "Usage: gridelle-crosswords [--db FILE] COMMAND", ""}}},
        {"help COMMAND", {}, {{{"help", "import"}, 0, "--guessing", ""}, {{"import", "--help"}, 0, "--duplicate", ""},
                              {{"--help", "export"}, 0, "--format FORMAT", ""}}},
        {"help of nothing known", {}, {{{"help", "frobnicate"}, 2, "", "help: unknown command \"frobnicate\"", {}, true}}},
        {"unknown command", {}, {{{"frobnicate"}, 2, "", "unknown command \"frobnicate\"\nTry 'gridelle-crosswords help'.", {}, true}}},
        {"unknown option", {}, {{{"verify", "--fast"}, 2, "", "verify: Unknown option 'fast'", {}, true},
                                {{"--fast"}, 2, "", "Unknown option 'fast'", {}, true}}},
        {"no command", {}, {{{}, 2, "", "name a command", {}, true}}},
        {"option without its value", {}, {{{"export", "1", "-o"}, 2, "", "Missing value after '-o'", {}, true}}},
    };
    for (const Case& c : cases)
        runCase(c);

    TempDir dir;
    const ToolRun version = runTool(dir.path(), {"--version"});
    EXPECT_EQ(version.exit, 0);
    // Only the form is checked, two or three numbers with points between them after the tool's
    // name, so the test does not depend on the version built.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^gridelle-crosswords \\d+\\.\\d+(\\.\\d+)?\n$")).match(version.out).hasMatch())
        << version.out.toStdString();
}

// Reading a FIFO or a device would never end: each reads as a file that is
// not there.
TEST(CrosswordsTool, NeverReadsWhatIsNotARegularFile)
{
    TempDir dir;
    const QString fifo = dir.path() + QStringLiteral("/fifo");
    // The pipe must exist, or the cases below would only test a missing file. Nothing opens it for
    // writing, so a plain open for reading would block.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    struct Case {
        QStringList args;
        const char* err;
    } cases[] = {
        {{"--db", fifo, "verify"}, "cannot be read"},
        {{"--db", fifo, "show", "1"}, "cannot be read"},
        {{"--db", fifo, "export", "1"}, "cannot be read"},
        {{"--db", fifo, "import", HouseId}, "cannot be read"},
        {{"--db", "/dev/zero", "show", "1"}, "cannot be read"},
        {{"--db", "x.gdc", "import", fifo}, "fifo: not a regular file"},
        {{"--db", "x.gdc", "import", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"check", fifo}, "not a regular file"},
    };
    for (const Case& c : cases) {
        // The time limit in runTool() turns a blocked open or an endless read into a run that did
        // not finish, which the next line reports.
        const ToolRun run = runTool(dir.path(), c.args);
        ASSERT_TRUE(run.finished) << c.args.join(' ').toStdString();
        // The x.gdc of the import rows does not exist, which import accepts, so there the 3 can
        // come only from the puzzle argument.
        EXPECT_EQ(run.exit, 3) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.err))) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
}

// A write that fails says so, exits 3 and leaves the old file as it was.
TEST(CrosswordsTool, FailedWritesAreReportedAndLoseNothing)
{
    TempDir dir;
    const QByteArray house = record(House);
    dir.write("x.gdc", house);
    dir.write("pictures/plus.txt", "title: Plus\nnote: Gridelle team\n.#.\n###\n.#.\n");
    // 4000 bytes that none of the commands would write, so an equal read-back proves that a file
    // was neither replaced nor cut short.
    const QByteArray old(4000, 'o');

    // Standard output on a full device.
    for (const QStringList& args : {QStringList{"--db", "x.gdc", "export", "1"}, QStringList{"--db", "x.gdc", "verify"},
                                    QStringList{"--db", "x.gdc", "export", "1", "-o", "-"}}) {
        // Every write to /dev/full fails as on a full disk. Output can sit in a buffer until the
        // end, so the tool has to notice a failure there too, or it would exit with 0. With
        // standard output sent away, the message can only be found on standard error.
        const ToolRun run = runTool(dir.path(), args, {}, [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); });
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exit, 3) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("standard output cannot be written"))) << run.err.toStdString();
    }

    // A disk that fills part-way: the file size limit stops the write.
    auto fullDisk = [](QProcess& p) {
        // The modifier runs in the child between fork and exec, so the limit binds the tool alone
        // and not the test process, which still has files of its own to write.
        p.setChildProcessModifier([] {
            // A write past the limit raises SIGXFSZ, which by default kills the process. An
            // ignored signal stays ignored across exec, so the tool gets a failed write instead
            // and can report it.
            std::signal(SIGXFSZ, SIG_IGN);
            // 64 bytes are less than each command below has to write, so a write can begin and is
            // then stopped.
            const rlimit limit{64, 64};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    };
    struct Case {
        QStringList args;
        const char* file;
    } cases[] = {
        {{"build", "pictures", "-o", "built.gdc", "--date", "12-21-2026"}, "built.gdc"},
        {{"--db", "x.gdc", "export", "1", "-o", "out.non"}, "out.non"},
        {{"--db", "x.gdc", "export", "1", "--format", "xml", "-o", "out.xml"}, "out.xml"},
        {{"--db", "old.gdc", "import", HouseId}, "old.gdc"},
    };
    for (const Case& c : cases) {
        // Every output file exists beforehand, so "left as it was" can be checked byte by byte.
        dir.write(QString::fromLatin1(c.file), old);
        const ToolRun run = runTool(dir.path(), c.args, {}, fullDisk);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exit, 3) << c.args.join(' ').toStdString() << ": " << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("%1: cannot be written; it is left as it was").arg(c.file))) << run.err.toStdString();
        EXPECT_EQ(dir.read(QString::fromLatin1(c.file)), old) << c.file;
    }
    // And without the limit the same commands write their files.
    for (const Case& c : cases) {
        // The files still hold the old bytes from the loop above, so a change now shows that the
        // limit was the only thing that stopped these commands.
        const ToolRun run = runTool(dir.path(), c.args);
        EXPECT_EQ(run.exit, 0) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_NE(dir.read(QString::fromLatin1(c.file)), old) << c.file;
    }
    // The file from build is also complete: one drawing made one record, and it passes verify.
    EXPECT_EQ(runTool(dir.path(), {"--db", "built.gdc", "verify"}).out, "record 1: grade 1: line logic, 2 rounds\n1 record, all sound\n");
}

// The same size, grade and seed must give the same crossword: 12x9 with seed 7, made a second
// time, is refused because its clues are already in the database, while seed 8 becomes record 2.
TEST(CrosswordsTool, GenerateAndGrade)
{
    const QByteArray house = record(House);
    // Without --db the result goes to standard output or to -o; with --db it becomes a record
    // under the rules of import, so a grade 4 needs --guessing, and -o beside it is refused. Three
    // IDs make records 1 to 3 and the two puzzles of the XML set 4 and 5. A .non text holds one
    // crossword, so --count 2 needs another format. Without --grade the grade is 3, and a seed
    // that was not given is told on standard error, so that the run can be repeated.
    const Case cases[] = {
        {"a .non text on standard output", {},
         {{{"generate", "10x10", "--seed", "5"}, 0, "by \"Generated\"\nwidth 10\nheight 10\n", ""},
          {{"generate", "7x12", "--seed", "5", "--symmetric", "--grade", "1"}, 0, "width 7\nheight 12\n", ""}}},
        {"the same seed gives the same crossword", {},
         {{{"generate", "12x9", "--seed", "7", "-o", "../a.non"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "../a.non"}, 0, "../a.non: record 1\n", ""},
          {{"--db", "../x.gdc", "generate", "12x9", "--seed", "7"}, 1, "", "12x9 grade 3 seed 7: refused: record 1 holds the same clues"},
          {{"--db", "../x.gdc", "generate", "12x9", "--seed", "8"}, 0, "12x9 grade 3 seed 8: record 2, grade 3: line logic", ""},
          {{"--db", "../x.gdc", "verify"}, 0, "record 1: grade 3: line logic", ""}},
         {{"x.gdc", ",\"Generated\",\""}}},
        {"several as game IDs and as one XML set, each read back", {},
         {{{"generate", "8x8", "--count", "3", "--seed", "1", "--format", "id", "-o", "../ids.txt"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "--all", "../ids.txt"}, 0, "../ids.txt (line 3): record 3\n", ""},
          {{"generate", "9x6", "--count", "2", "--seed", "1", "--format", "xml", "-o", "../set.xml"}, 0, "", "", {}, true},
          {{"--db", "../x.gdc", "import", "--all", "../set.xml"}, 0, "../set.xml (puzzle 2): record 5\n", ""},
          {{"grade", "../ids.txt"}, 0, "../ids.txt (line 2): grade 3: line logic", ""}}},
        {"a grade that needs probing is checked like any import", {},
         {{{"--db", "../x.gdc", "generate", "10x10", "--grade", "4", "--seed", "2"}, 1, "",
           "it needs guessing (--guessing accepts it)", {}, true},
          {{"--db", "../x.gdc", "generate", "10x10", "--grade", "4", "--seed", "2", "--guessing"}, 0,
           "record 1, grade 4: line logic leaves", ""},
          {{"--db", "../x.gdc", "grade", "1"}, 0, "record 1: grade 4: line logic leaves", ""},
          {{"--db", "../x.gdc", "verify"}, 1, "record 1: grade 4", ""}}},
        {"grade of a record, a file and a game ID", {{"x.gdc", house}, {"house.non", HouseNon}},
         {{{"--db", "../x.gdc", "grade", "1", "../house.non", HouseId}, 0,
           "record 1: grade 2: line logic, 3 rounds\n../house.non: grade 2: line logic, 3 rounds\n"
           "5x5:1/4/3.1/4/1/1/3/5/1.1/3: grade 2", ""},
          {{"--db", "../x.gdc", "show", "1"}, 0, "#####\n.#.#.\n.###.\ngrade 2: line logic, 3 rounds\n", ""},
          {{"grade", "2x2:1/1/1/1"}, 1, "2x2:1/1/1/1: no grade: it has more than one solution", ""},
          {{"--db", "../x.gdc", "grade", "2"}, 2, "", "there is no record 2; the database holds 1"},
          {{"grade", "../none.non"}, 3, "", "../none.non: no such file"}}},
        {"no seed: one from the clock, told", {}, {{{"generate", "5x5", "--format", "id"}, 0, "5x5:", "seed "}}},
        {"bad usage", {},
         {{{"generate", "4x10"}, 2, "", "generate: 4x10 is not a size from 5x5 to 35x35", {}, true},
          {{"generate", "ten"}, 2, "", "generate: name one size WxH", {}, true},
          {{"generate", "10x10", "--grade", "6"}, 2, "", "\"6\" is not a grade from 1 to 5", {}, true},
          {{"generate", "10x10", "--count", "2"}, 2, "", "a .non text holds one crossword", {}, true},
          {{"generate", "10x10", "--format", "png"}, 2, "", "\"png\" is not a format", {}, true},
          {{"--db", "../x.gdc", "generate", "10x10", "-o", "../a.non"}, 2, "", "--db appends to the database", {}, true},
          {{"grade"}, 2, "", "grade: name a record number", {}, true},
          {{"help", "generate"}, 0, "--symmetric", ""},
          {{"grade", "--help"}, 0, "5  probing again and again", ""}}},
    };
    for (const Case& c : cases)
        runCase(c);
}

// One writer stalls while it holds the folder's lock, longer than any wait a
// writer used to give up after; the tool started meanwhile waits its turn,
// says so once, and both records end up in the database.
TEST(CrosswordsTool, WaitsForAnotherWriterAndLosesNothing)
{
    TempDir dir;
    const QByteArray house = record(House);
    const QByteArray plus = record({3, 3, {{1}, {3}, {1}}, {{1}, {3}, {1}}}, QStringLiteral("Stalled writer"));
    dir.write("x.gdc", house);
    const QString db = dir.path() + QStringLiteral("/x.gdc");
    // Declared outside the callback because the process has to outlive it: it starts while the
    // lock is held and ends after the release.
    QProcess tool;
    // appendToFile() calls the function under the lock and then appends the bytes it returns, so
    // all that happens in the lambda comes before the second record is in the file.
    const bool appended = platform::appendToFile(db, [&](int) {
        // Under the lock: the tool starts and finds the folder taken.
        tool.start(QStringLiteral(GRIDELLE_CROSSWORDS_TOOL), {"--db", db, "import", "1x1:1/1"});
        // The sleep counts as waiting time only once the tool is running; otherwise its start
        // could use up part of it.
        tool.waitForStarted(10000);
        QThread::msleep(4500);
        return plus;
    });
    EXPECT_TRUE(appended);
    ASSERT_TRUE(tool.waitForFinished(20000));
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1String("waiting for another writer")), 1) << err.toStdString();
    // Record 3 and not 2: the house is 1 and the stalled writer's record 2, so the tool must count
    // the records after it has the lock and not before the wait.
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardOutput()).contains(QLatin1String("record 3")));
    const QByteArray after = dir.read("x.gdc");
    EXPECT_TRUE(after.startsWith(house + plus)) << after.toStdString();
    const QString dot = importers::recordFromClues({1, 1, {{1}}, {{1}}}, {}, {}).code;
    // The comparison starts at the note, so the date that the tool wrote does not matter.
    EXPECT_TRUE(after.endsWith(",\"Anonim\",\"" + dot.toLatin1() + "\"\r\n")) << after.toStdString();
    EXPECT_EQ(after.count("\r\n"), 3);
}

// Two imports at once: each numbers its records as the database stands when
// they go in, so every number is printed once and names the record it
// printed.
TEST(CrosswordsTool, ImportsAtOnceNumberTheirRecordsRight)
{
    TempDir dir;
    dir.write("x.gdc", record(House));
    QByteArray columns, rows; // 1xK and Kx1 boards: line logic settles each
    QHash<QString, QString> codeOf;
    // Makes 15 boards of each shape. For k = 3 they are 1x3:3/1/1/1, one full column, and
    // 3x1:1/1/1/3, one full row. k starts at 2 because a 1x1 board is the same in both shapes, and
    // the second import of it would be refused as a duplicate.
    for (int k = 2; k <= 16; ++k) {
        const QString tall = QStringLiteral("1x%1:%1").arg(k) + QStringLiteral("/1").repeated(k);
        const QString wide = QStringLiteral("%1x1:").arg(k) + QStringLiteral("1/").repeated(k) + QString::number(k);
        columns += tall.toLatin1() + '\n';
        rows += wide.toLatin1() + '\n';
        for (const QString& id : {tall, wide}) {
            importers::Puzzle p;
            QString reason;
            ASSERT_TRUE(importers::parseGameId(id, &p, &reason)) << reason.toStdString();
            // The encoded clues of each ID serve later to tell which puzzle a line of the database
            // holds.
            codeOf.insert(id, importers::recordFromClues(p.clues, {}, {}).code);
        }
    }
    dir.write("tall.txt", columns);
    dir.write("wide.txt", rows);
    const QString db = dir.path() + QStringLiteral("/x.gdc");
    QProcess first, second;
    // Both start while the folder is taken, then race for it.
    ASSERT_TRUE(platform::appendToFile(db, [&](int) {
        // Both tools start inside the callback, so neither can get the lock before the other is
        // running.
        first.start(QStringLiteral(GRIDELLE_CROSSWORDS_TOOL), {"--db", db, "import", "--all", dir.path() + "/tall.txt"});
        second.start(QStringLiteral(GRIDELLE_CROSSWORDS_TOOL), {"--db", db, "import", "--all", dir.path() + "/wide.txt"});
        first.waitForStarted(10000);
        second.waitForStarted(10000);
        // A second gives both tools time to reach the lock, so that they compete as soon as it is
        // free.
        QThread::msleep(1000);
        // An empty array appends nothing: the call is used for its lock alone, and the house stays
        // the only record until the tools write.
        return QByteArray();
    }));
    ASSERT_TRUE(first.waitForFinished(30000));
    ASSERT_TRUE(second.waitForFinished(30000));
    QList<QByteArray> lines;
    QFile file(db);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 32); // 31 records and the empty rest after the last line end
    // Shared by both tools, so a number printed by one and again by the other is caught too.
    QSet<int> numbers;
    for (QProcess* tool : {&first, &second}) {
        EXPECT_EQ(tool->exitCode(), 0);
        const QByteArray id = (tool == &first ? columns : rows);
        static const QRegularExpression printed(QStringLiteral("\\(line (\\d+)\\): record (\\d+)\n"));
        const QString out = QString::fromUtf8(tool->readAllStandardOutput());
        auto it = printed.globalMatch(out);
        int seen = 0;
        for (; it.hasNext(); ++seen) {
            const auto m = it.next();
            const QString puzzle = QString::fromLatin1(id.split('\n').at(m.captured(1).toInt() - 1));
            const int n = m.captured(2).toInt();
            EXPECT_FALSE(numbers.contains(n)) << "record " << n << " printed twice";
            numbers.insert(n);
            // Record 1 is the house, and 15 + 15 imports take the numbers 2 to 31. The two tools'
            // records may come in blocks or mixed; what counts is that a number names the right
            // line. The bounds also keep lines[n - 1] inside the list.
            ASSERT_GE(n, 2);
            ASSERT_LE(n, 31);
            EXPECT_TRUE(lines[n - 1].contains(codeOf.value(puzzle).toLatin1())) << "record " << n << " is not " << puzzle.toStdString();
        }
        // If the expression matched nothing, the loop would check nothing and pass; the count
        // makes sure that all 15 puzzles were seen.
        EXPECT_EQ(seen, 15) << out.toStdString();
    }
}

// Every read has a bound no real file comes near: an endless input, a file
// that claims gigabytes, a database of one endless line are refused or
// judged in flat memory, never read whole. The tool runs in 512 MB here, so
// a reader that keeps what it reads dies of it.
TEST(CrosswordsTool, ReadsAreBounded)
{
    TempDir dir;
    // resize() lengthens the file without writing the bytes, so where the file system keeps sparse
    // files the gigabytes cost hardly any disk space or time.
    auto sparse = [&](const QString& name, qint64 size) {
        QFile f(dir.path() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
    };
    sparse(QStringLiteral("huge.non"), qint64(8) << 30);
    sparse(QStringLiteral("line.gdc"), qint64(1) << 30); // one line of zeros, no line end
    // Between two sound records stands a line of 17 MB, over the limit of 16777216 bytes, which is
    // 16 MB. The reader must get past it without keeping it and still number the record after it
    // as 3.
    dir.write("long.gdc", record(House) + QByteArray(17 << 20, 'x') + "\r\n" + record(House));
    auto smallMemory = [](QProcess& p) {
        // The limit is set in the child, so the test process keeps its memory. It caps the whole
        // address space, so holding the 1 GB line or growing a buffer for endless input makes an
        // allocation fail.
        p.setChildProcessModifier([] {
            const rlimit limit{512u << 20, 512u << 20};
            setrlimit(RLIMIT_AS, &limit);
        });
    };
    // Exit 3 is for input given up as too large, and 1 for verify, which reads on and counts an
    // overlong line as a problem. line.gdc has two problems, its length and the missing line end;
    // long.gdc has one, and its record 3 can still be exported.
    struct Case {
        QStringList args;
        int exit;
        const char* out;
        const char* err;
        bool endless = false; // standard input is /dev/zero
    } cases[] = {
        {{"check", "-"}, 3, "", "standard input: refused: it goes on past 64 MB; no puzzle file is that large", true},
        {{"--db", "x.gdc", "import", "-"}, 3, "", "standard input: refused: it goes on past 64 MB", true},
        {{"check", "huge.non"}, 3, "", "huge.non: refused: it is larger than 64 MB; no puzzle file is that large"},
        {{"--db", "x.gdc", "import", "huge.non"}, 3, "", "huge.non: refused: it is larger than 64 MB"},
        {{"--db", "line.gdc", "verify"}, 1, "record 1: the line is longer than 16777216 bytes; no record is\nthe last record does not end with CR LF\n1 record, 2 problems", ""},
        {{"--db", "line.gdc", "show", "1"}, 3, "", "record 1: refused: its line is longer than 16777216 bytes; no record is"},
        {{"--db", "long.gdc", "verify"}, 1,
         "record 1: grade 2: line logic, 3 rounds\nrecord 2: the line is longer than 16777216 bytes; no record is\n"
         "record 3: grade 2: line logic, 3 rounds\n3 records, 1 problem", ""},
        {{"--db", "long.gdc", "export", "3", "--format", "id"}, 0, HouseId, ""},
    };
    for (const Case& c : cases) {
        const std::string line = c.args.join(' ').toStdString();
        // The memory limit applies to every row. /dev/zero supplies zeros without end, so the tool
        // has to stop by itself at 64 MB; no end of input will come to stop it.
        const ToolRun run = runTool(dir.path(), c.args, {}, [&](QProcess& p) {
            smallMemory(p);
            if (c.endless)
                p.setStandardInputFile(QStringLiteral("/dev/zero"));
        });
        ASSERT_TRUE(run.finished) << line;
        EXPECT_EQ(run.exit, c.exit) << line << "\nout: " << run.out.toStdString() << "\nerr: " << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.out))) << line << "\nout: " << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err))) << line << "\nerr: " << run.err.toStdString();
    }
}
