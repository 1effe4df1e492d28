/*
 * Runs the single-copy lock without XDG_RUNTIME_DIR, where it has to fall back to a per-user
 * folder under the temporary directory. The fixture redirects the environment and captures Qt
 * messages, so each test can inspect the folder, its permissions and anything printed.
 * Environment, message handler and lock belong to the whole process, so SetUp and TearDown must
 * stay in step.
 */
#include "core/platform/SingleCopy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A Qt message handler is a plain function without a context argument, so the captured messages
// live in a static list.
QStringList& heard()
{
    static QStringList messages;
    return messages;
}

void listen(QtMsgType, const QMessageLogContext&, const QString& message)
{
    heard().append(message);
}

// An ssh or su session: no runtime folder, and a temporary folder of the test's own.
class NoRuntimeFolder : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QByteArray runtime, tmpdir;
    QtMessageHandler before = nullptr;
    QString own;

    void SetUp() override
    {
        // The old values must be read before they are overwritten below, as TearDown needs them.
        runtime = qgetenv("XDG_RUNTIME_DIR");
        tmpdir = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        // For user id 1000 this is gridelle-1000 inside the temporary folder.
        own = temp.path() + QStringLiteral("/gridelle-%1").arg(::getuid());
        platform::releaseSingleCopyLock();
        heard().clear();
        before = qInstallMessageHandler(listen);
    }
    void TearDown() override
    {
        qInstallMessageHandler(before);
        platform::releaseSingleCopyLock();
        qputenv("XDG_RUNTIME_DIR", runtime);
        // A null array means the variable was unset, which differs from set but empty.
        if (tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
    }
    // Uses lstat so that a link is reported as a link, not as its target. A missing path gives 0,
    // which is no folder.
    static mode_t modeOf(const QString& path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
    }
};

TEST_F(NoRuntimeFolder, TheLockLivesInAPrivateFolderAndNothingIsPrinted)
{
    EXPECT_FALSE(platform::anotherCopyRunning());
    EXPECT_EQ(platform::singleCopyLockFolder(), own);
    EXPECT_TRUE(S_ISDIR(modeOf(own)));
    EXPECT_EQ(modeOf(own) & 0777, 0700u);
    EXPECT_TRUE(QFile::exists(own + "/gridelle.lock"));
    EXPECT_TRUE(heard().isEmpty()) << heard().join('\n').toStdString();

    // A second copy finds the lock there.
    platform::releaseSingleCopyLock();
    QLockFile other(own + "/gridelle.lock");
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_TRUE(platform::anotherCopyRunning());
}

TEST_F(NoRuntimeFolder, AnOpenFolderOfOursIsClosedToOthers)
{
    ASSERT_TRUE(QDir().mkpath(own));
    // The mode passed through mkpath depends on the umask; chmod makes the folder open to everyone
    // for certain.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    EXPECT_FALSE(platform::anotherCopyRunning());
    EXPECT_EQ(modeOf(own) & 0777, 0700u);
}

// Someone else got there first: a link or a file in the folder's place is never used.
TEST_F(NoRuntimeFolder, WhatIsNotARealFolderIsLeftAlone)
{
    struct Case {
        const char* what;
        bool link;
    };
    for (const Case c : {Case{"a link to another folder", true}, Case{"a plain file", false}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir elsewhere;
        // Clears what the previous round left. For a link, only the link goes, not its target.
        QFile::remove(own);
        if (c.link) {
            ASSERT_TRUE(QFile::link(elsewhere.path(), own));
        } else {
            QFile file(own);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(platform::singleCopyLockFolder(), QString());
        EXPECT_FALSE(platform::anotherCopyRunning()); // the copy starts
        // Nothing may have been written through the link.
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        EXPECT_TRUE(heard().isEmpty()) << heard().join('\n').toStdString();
        platform::releaseSingleCopyLock();
    }
}

// Qt's own start-up notice about the missing folder is dropped; every other message passes.
TEST_F(NoRuntimeFolder, OnlyTheMissingFolderNoticeIsDropped)
{
    // Must follow SetUp, so that messages the filter lets through still reach listen.
    platform::quietMissingRuntimeFolder();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'");
    qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/x");
    // Same opening words as the dropped notice, but the severity differs, so it passes.
    qInfo("QStandardPaths: XDG_RUNTIME_DIR not set, but as information");
    EXPECT_EQ(heard(), QStringList({"QStandardPaths: wrong permissions on runtime directory /tmp/x",
                                    "QStandardPaths: XDG_RUNTIME_DIR not set, but as information"}));
}

} // namespace
