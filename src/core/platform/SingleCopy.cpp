#include "core/platform/SingleCopy.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
std::unique_ptr<QLockFile>& heldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

bool runtimeFolderSet()
{
    return !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

// Without a session's runtime folder (ssh, su) the lock lives in a folder of
// the user's own below the temporary folder. Anyone may make a folder there, so
// one that is not a real folder of ours, closed to everyone else, is not used.
QString ownLockFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/gridelle-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return {};
    return folder;
}

QtMessageHandler earlierHandler = nullptr;

void dropMissingRuntimeNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (earlierHandler)
        earlierHandler(type, context, message);
}
} // namespace

QString singleCopyLockFolder()
{
    if (!runtimeFolderSet())
        return ownLockFolder();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool anotherCopyRunning()
{
    if (heldLock())
        return false;
    const QString folder = singleCopyLockFolder();
    if (folder.isEmpty())
        return false; // nowhere safe to tell: let this copy run
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/gridelle.lock"));
    lock->setStaleLockTime(0); // a crashed holder is found by its dead PID
    if (lock->tryLock(0)) {
        heldLock() = std::move(lock);
        return false;
    }
    return lock->error() == QLockFile::LockFailedError;
}

void releaseSingleCopyLock()
{
    heldLock().reset();
}

void quietMissingRuntimeFolder()
{
    if (runtimeFolderSet())
        return;
    QtMessageHandler previous = qInstallMessageHandler(dropMissingRuntimeNotice);
    if (previous != dropMissingRuntimeNotice)
        earlierHandler = previous;
}

} // namespace platform
