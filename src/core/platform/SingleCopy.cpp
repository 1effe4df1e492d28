#include "core/platform/SingleCopy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace platform {

namespace {
std::unique_ptr<QLockFile>& heldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

bool anotherCopyRunning()
{
    if (heldLock())
        return false;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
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

} // namespace platform
