// Writers killed at random moments: after every SIGKILL the record table is
// one whole version (the old one or a newer one) and the database is the
// lines it had plus whole new lines, never a cut one. A write that finishes
// afterwards leaves no temporary behind.
#include "Versions.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <spawn.h>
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

TEST(CrashConsistency, DatabaseAppendKilledAtRandom)
{
    TempDir dir;
    dir.mkdir("Settings");
    QRandomGenerator random(20261223);
    int lines = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        runAndKill("append", quint32(lines + 1), random);
        const QByteArray now = dir.read("Settings/gddb1.gdc");
        const int whole = wholeLines(now);
        ASSERT_GE(whole, 0) << "kill " << kill << ": a cut or changed line (" << now.size() << " bytes)";
        ASSERT_GE(whole, lines) << "kill " << kill << ": lines were lost";
        lines = whole;
        if (now.size() > 4 * 1024 * 1024) { // start afresh: each save copies the whole file
            dir.write("Settings/gddb1.gdc", "");
            lines = 0;
        }
    }
    runAndKill("append", quint32(lines + 1), random, true);
    EXPECT_EQ(wholeLines(dir.read("Settings/gddb1.gdc")), lines + 1);
    EXPECT_EQ(temporaries(dir), QStringList{});
}

} // namespace
