// Writers killed at random moments: after every SIGKILL the record table is
// one whole version (the old one or a newer one) and the database is the
// lines it had plus whole new lines, never a cut one. A write that finishes
// afterwards leaves no temporary behind.
#include "Versions.h"

#include "core/platform/DataFiles.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int Kills = 200;

// Starts the writer; waits until it has written once (or ended), then
// kills it after a random pause of up to two milliseconds. False when the
// writer ended on its own before it was killed.
bool runAndKill(const char* mode, quint32 from, QRandomGenerator& random, bool once = false)
{
    int out[2];
    if (::pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const QByteArray number = QByteArray::number(from);
    const char* argv[] = {CRASH_WRITER, mode, number.constData(), nullptr};
    QList<QByteArray> env;
    for (char** e = environ; *e; ++e)
        env << *e;
    if (once)
        env << "CRASH_WRITER_ONCE=1";
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, CRASH_WRITER, &actions, nullptr, const_cast<char**>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ADD_FAILURE() << "cannot start " << CRASH_WRITER;
        return false;
    }
    int status = 0;
    if (once) {
        ::close(out[0]);
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return false;
    }
    pollfd ready{out[0], POLLIN, 0};
    ::poll(&ready, 1, 5000);
    ::close(out[0]);
    ::usleep(useconds_t(random.bounded(2000)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    return WIFSIGNALED(status);
}

QStringList temporaries(const TempDir& dir)
{
    return QDir(dir.path() + "/Settings").entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("\\.[A-Za-z]{6}$"));
}

TEST(CrashConsistency, RecordTableRewriteKilledAtRandom)
{
    TempDir dir;
    dir.write("Settings/gd.rec", crash::tableVersion(1));
    QRandomGenerator random(20261222);
    quint32 last = 1;
    for (int kill = 0; kill < Kills; ++kill) {
        runAndKill("rewrite", last + 1, random);
        const QByteArray now = dir.read("Settings/gd.rec");
        const quint32 version = crash::versionOf(now);
        ASSERT_GE(version, last) << "kill " << kill << ": an older table came back";
        ASSERT_EQ(now, crash::tableVersion(version)) << "kill " << kill << ": the table is cut (" << now.size()
                                                     << " bytes of version " << version << ")";
        last = version;
    }
    // A rewrite that runs to its end clears what the kills left.
    runAndKill("rewrite", last + 1, random, true);
    EXPECT_EQ(dir.read("Settings/gd.rec"), crash::tableVersion(last + 1));
    EXPECT_EQ(temporaries(dir), QStringList{});
}

// The lines a database holds, all whole, from line 1 on; -1 for a cut or a
// changed one.
int wholeLines(const QByteArray& bytes)
{
    int k = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const QByteArray line = crash::databaseLine(quint32(k + 1));
        if (bytes.mid(at, line.size()) != line)
            return -1;
        at += line.size();
        ++k;
    }
    return k;
}

// What the program's readers find: the file as far as a journal left by a
// cut append allows.
QByteArray readAsTheProgramDoes(const TempDir& dir, const QString& name)
{
    QByteArray bytes;
    EXPECT_TRUE(platform::readPath(dir.path() + '/' + name, &bytes)) << name.toStdString();
    return bytes;
}

TEST(CrashConsistency, DatabaseAppendKilledAtRandom)
{
    TempDir dir;
    dir.mkdir("Settings");
    QRandomGenerator random(20261223);
    int lines = 0;
    int cutOnDisk = 0; // kills that left part of an append on disk, for the journal to settle
    for (int kill = 0; kill < Kills; ++kill) {
        runAndKill("append", quint32(lines + 1), random);
        const QByteArray now = readAsTheProgramDoes(dir, "Settings/gddb1.gdc");
        const int whole = wholeLines(now);
        ASSERT_GE(whole, 0) << "kill " << kill << ": a cut or changed line (" << now.size() << " bytes)";
        ASSERT_GE(whole, lines) << "kill " << kill << ": lines were lost";
        // On disk, beyond what readers see, at most the start of one more line.
        const QByteArray disk = dir.read("Settings/gddb1.gdc");
        ASSERT_TRUE(disk.startsWith(now)) << "kill " << kill;
        if (disk.size() > now.size()) {
            ++cutOnDisk;
            ASSERT_TRUE(crash::databaseLine(quint32(whole + 1)).startsWith(disk.mid(now.size()))) << "kill " << kill;
        }
        // A writer with nothing to add settles what the kill left: the cut
        // line finished (its journal was whole) or dropped.
        ASSERT_TRUE(platform::appendPath(dir.path() + "/Settings/gddb1.gdc", QByteArray()));
        const QByteArray settled = dir.read("Settings/gddb1.gdc");
        ASSERT_TRUE(settled == now || settled == now + crash::databaseLine(quint32(whole + 1)))
            << "kill " << kill << ": " << settled.size() << " bytes after settling " << now.size();
        ASSERT_FALSE(dir.exists("Settings/gddb1.gdc.journal"));
        lines = wholeLines(settled);
        if (now.size() > 4 * 1024 * 1024) { // start afresh: keeps the file small
            dir.write("Settings/gddb1.gdc", "");
            QFile::remove(dir.path() + "/Settings/gddb1.gdc.journal");
            lines = 0;
        }
    }
    runAndKill("append", quint32(lines + 1), random, true);
    const QByteArray disk = dir.read("Settings/gddb1.gdc");
    EXPECT_EQ(wholeLines(disk), lines + 1);
    EXPECT_EQ(readAsTheProgramDoes(dir, "Settings/gddb1.gdc"), disk);
    EXPECT_EQ(temporaries(dir), QStringList{});
    EXPECT_FALSE(dir.exists("Settings/gddb1.gdc.journal"));
    RecordProperty("cut_on_disk", cutOnDisk);
}

// An append killed by the file size limit (SIGXFSZ) in a child: a limit
// past the journal's size but short of the database's new end kills it
// between its journal and its last byte; a smaller one while it writes the
// journal.
void appendKilledAt(const QString& db, const QByteArray& line, rlim_t limit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        platform::appendPath(db, line);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the append was not killed: " << status;
}

TEST(CrashConsistency, AppendKilledBetweenJournalAndEnd)
{
    TempDir dir;
    dir.mkdir("Settings");
    const QString db = dir.path() + "/Settings/gddb1.gdc";
    const QByteArray one = crash::databaseLine(1) + crash::databaseLine(2);
    dir.write("Settings/gddb1.gdc", one);
    const QByteArray three = crash::databaseLine(3);
    const rlim_t limit = rlim_t(one.size() + three.size() / 2);
    ASSERT_GT(limit, rlim_t(three.size() + 100)); // the journal (the line and a short head) fits below it
    appendKilledAt(db, three, limit);
    // Part of the line on disk, a journal beside it; readers see the old file.
    const QByteArray disk = dir.read("Settings/gddb1.gdc");
    EXPECT_TRUE(disk.startsWith(one));
    EXPECT_GT(disk.size(), one.size());
    EXPECT_LT(disk.size(), one.size() + three.size());
    EXPECT_TRUE(three.startsWith(disk.mid(one.size())));
    EXPECT_TRUE(dir.exists("Settings/gddb1.gdc.journal"));
    EXPECT_EQ(readAsTheProgramDoes(dir, "Settings/gddb1.gdc"), one);
    // The next writer finishes the cut line before its own.
    ASSERT_TRUE(platform::appendPath(db, crash::databaseLine(4)));
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), one + three + crash::databaseLine(4));
    EXPECT_FALSE(dir.exists("Settings/gddb1.gdc.journal"));
}

TEST(CrashConsistency, AppendKilledWhileWritingItsJournal)
{
    TempDir dir;
    dir.mkdir("Settings");
    const QString db = dir.path() + "/Settings/gddb1.gdc";
    const QByteArray one = crash::databaseLine(1);
    dir.write("Settings/gddb1.gdc", one);
    const QByteArray two = crash::databaseLine(2);
    appendKilledAt(db, two, rlim_t(two.size() / 2));
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), one); // not touched
    EXPECT_TRUE(dir.exists("Settings/gddb1.gdc.journal"));
    EXPECT_EQ(readAsTheProgramDoes(dir, "Settings/gddb1.gdc"), one);
    ASSERT_TRUE(platform::appendPath(db, crash::databaseLine(3)));
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), one + crash::databaseLine(3));
    EXPECT_FALSE(dir.exists("Settings/gddb1.gdc.journal"));
}

} // namespace
