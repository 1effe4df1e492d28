// The crosswords tool's show tells whether the record is solved, from the
// game's list or the one named with --solved.
#ifdef GRIDELLE_CROSSWORDS_TOOL
#include "core/crossword/recordfile.h"
#include "core/play/SolvedCrosswords.h"
#include "support/TempDir.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The two streams are kept apart, so a test can tell an answer from a refusal.
struct ToolRun {
    int exit = -1;
    QString out, err;
};

// The tool run to its end in `folder`; an exit of -1 when it did not end.
ToolRun tool(const QString& folder, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(GRIDELLE_CROSSWORDS_TOOL), args);
    // Closing its input gives the tool an end of file, so it cannot sit waiting for input.
    p.closeWriteChannel();
    // waitForFinished fails on a timeout of 20 seconds or a tool that did not start. A crash does
    // count as finished, so the exit status is asked as well.
    const bool ended = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit;
    if (!ended) {
        p.kill();
        // Waits for the killed process to be gone before p is destroyed.
        p.waitForFinished();
    }
    return {ended ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The clues of Picture, columns first and then rows. Its third column is filled in rows 1 to 3 and
// 5, giving 3.1, and its fourth row .#.#. gives 1.1.
const char* const House = "5x5:1/4/3.1/4/1/1/3/5/1.1/3";
const char* const Picture = "..#..\n.###.\n#####\n.#.#.\n.###.\n";

} // namespace

TEST(SolvedShow, ShowSaysWhetherTheRecordIsSolved)
{
    TempDir dir;
    QDir(dir.path()).mkpath("play/Settings");
    const QString play = dir.path() + "/play";
    ASSERT_EQ(tool(play, {"import", House}).exit, 0);
    database::CrosswordRecord record;
    // The record is read back for its code, which the lists below need as their key.
    ASSERT_TRUE(recordfile::readRecord(play + "/Settings/gddb1.gdc", 1, &record));

    auto listOf = [](const QString& code, int seconds) {
        // The local variable play does not get in the way: a name before :: is looked up only
        // among namespaces and types.
        play::SolvedList list;
        list.recordWin(code, seconds, 520, "01-02-2027");
        return play::solvedText(list);
    };
    QString other = record.code;
    // Changes one character, choosing 2 where a 1 stands, so the code is sure to differ from the
    // record's.
    other[0] = other[0] == '1' ? '2' : '1';
    ASSERT_EQ(mkfifo((dir.path() + "/fifo").toLocal8Bit().constData(), 0600), 0);

    struct Case {
        const char* what;
        QByteArray own;   // the game's Settings\solved.txt (none when empty)
        QByteArray named; // ../named.txt (none when empty)
        QStringList args;
        int exit;
        const char* out;
        const char* err;
    };
    // A list named with --solved replaces the game's own and is not merged with it. If it cannot
    // be read the tool exits with 3, whereas a missing game list only means not solved. Options
    // may stand before or after the command and the record number.
    const Case cases[] = {
        {"no list", {}, {}, {"show", "1"}, 0, "record 1: not solved yet\n", ""},
        {"solved in the game's list", listOf(record.code, 192), {}, {"show", "1"}, 0,
         "record 1: solved in 3:12, best score 520, on 01-02-2027\n", ""},
        {"another crossword solved", listOf(other, 192), {}, {"show", "1"}, 0, "record 1: not solved yet\n", ""},
        {"the named list, not the game's", listOf(other, 192), listOf(record.code, 3725),
         {"show", "1", "--solved", "../named.txt"}, 0, "record 1: solved in 1:02:05", ""},
        {"the game's solved, the named not", listOf(record.code, 192), listOf(other, 5),
         {"--db", "Settings/gddb1.gdc", "show", "--solved", "../named.txt", "1"}, 0, "record 1: not solved yet", ""},
        {"a named list that is missing", {}, {}, {"show", "1", "--solved", "../none.txt"}, 3, "", "no such file"},
        {"a named FIFO", {}, {}, {"show", "1", "--solved", "../fifo"}, 3, "", "not a regular file"},
    };
    for (const Case& c : cases) {
        // Both lists are removed first, since a case without one writes nothing and would
        // otherwise find the list of the case before.
        QFile::remove(play + "/Settings/solved.txt");
        QFile::remove(dir.path() + "/named.txt");
        if (!c.own.isEmpty())
            dir.write("play/Settings/solved.txt", c.own);
        if (!c.named.isEmpty())
            dir.write("named.txt", c.named);
        const ToolRun run = tool(play, c.args);
        EXPECT_EQ(run.exit, c.exit) << c.what << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << c.what << "\n" << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(c.err)) << c.what << "\n" << run.err.toStdString();
        if (c.exit == 0)
            EXPECT_TRUE(run.out.contains(QString(Picture) + "grade ")) << c.what; // the picture as before, then its grade
    }
}
#endif
