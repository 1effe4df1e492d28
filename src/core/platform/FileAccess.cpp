#include "core/platform/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Every byte, through short writes and interruptions; at the file's own
// position, or from offset `at` when it is given.
bool writeAll(int fd, const char* data, qint64 size, off_t at = -1)
{
    while (size > 0) {
        const ssize_t n = at < 0 ? ::write(fd, data, size_t(size)) : ::pwrite(fd, data, size_t(size), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        if (at >= 0)
            at += n;
    }
    return true;
}

// Up to `size` bytes from the file's start, through short reads and
// interruptions; how many it got.
qint64 readFrom(int fd, char* into, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, into + got, size_t(size - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    return got;
}

// Opens an existing regular file without waiting on a FIFO; -1 otherwise.
int openRegular(const QByteArray& path, int flags, struct stat* st)
{
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// A link names the file it points to: that file is replaced and the link
// stays a link.
QByteArray finalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return QFile::encodeName(info.absoluteFilePath());
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

std::function<void(bool first)>& lockWait()
{
    static std::function<void(bool)> wait;
    return wait;
}

// A worker's own word that it waits, heard before the program's.
std::function<void(bool first)>& threadLockWait()
{
    thread_local std::function<void(bool)> wait;
    return wait;
}

// Every writer of a folder holds this while it writes, so that two copies of
// the program never append over each other, and a temporary met while it is
// held was left by a writer that died. A writer never goes on without it: it
// waits for the other writer, and gives up (writing nothing) only after
// GiveUpAfter.
class FolderLock {
public:
    static constexpr int PauseMs = 10;
    static constexpr int GiveUpAfterMs = 120 * 1000;

    explicit FolderLock(const QByteArray& folder)
    {
        fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return;
        for (int waited = 0; waited <= GiveUpAfterMs; waited += PauseMs) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                unlockable_ = true; // a file system without locks
                return;
            }
            if (threadLockWait())
                threadLockWait()(waited == 0);
            if (lockWait())
                lockWait()(waited == 0);
            const timespec pause{0, PauseMs * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }
    // Whether a write may go on: under the lock, or where there are no locks.
    bool mayWrite() const { return held_ || unlockable_ || fd_ < 0; }

private:
    int fd_ = -1;
    bool held_ = false;
    bool unlockable_ = false;
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isSmall(char c)
{
    return c >= 'a' && c <= 'z';
}

// Six letters that do not read as a word: not of one case, not a capital
// and then small letters.
bool looksRandom(const QByteArray& six)
{
    int small = 0;
    for (char c : six)
        small += isSmall(c);
    const bool capitalised = !isSmall(six[0]) && small == 5;
    return small != 0 && small != 6 && !capitalised;
}

QByteArray randomSuffix()
{
    QByteArray six(6, 'a');
    do {
        for (char& c : six) {
            const quint32 v = QRandomGenerator::global()->bounded(52u);
            c = char(v < 26 ? 'A' + v : 'a' + (v - 26));
        }
    } while (!looksRandom(six));
    return six;
}

// Temporaries of this file left behind by a writer that was killed. Only
// regular files of our own, with no other name, of exactly that naming.
void removeStaleTemporaries(const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    const QString name = QFile::decodeName(nameOf(target));
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(name, QFile::decodeName(entry->d_name)))
            continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid())
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file beside the target that becomes the target on commit().
class Temporary {
public:
    explicit Temporary(const QByteArray& target) : target_(target) {}
    ~Temporary()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // Made with the old file's permissions (or the usual ones for a new file).
    bool open(const struct stat* old)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray path = target_ + '.' + randomSuffix();
            fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
            if (fd_ >= 0) {
                path_ = path;
                break;
            }
            if (errno != EEXIST)
                return false;
        }
        if (fd_ < 0)
            return false;
        if (old) {
            ::fchmod(fd_, old->st_mode & 07777);
            if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
                (void)!::fchown(fd_, old->st_uid, old->st_gid); // best effort, as root
        }
        return true;
    }
    int fd() const { return fd_; }
    bool write(const QByteArray& bytes) { return writeAll(fd_, bytes.constData(), bytes.size()); }
    bool commit(bool flush)
    {
        if (flush && ::fdatasync(fd_) != 0)
            return false;
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0 || ::rename(path_.constData(), target_.constData()) != 0)
            return false;
        path_.clear();
        return true;
    }

private:
    QByteArray target_;
    QByteArray path_;
    int fd_ = -1;
};

// The folder takes no new file (read-only, immutable, no inode left): the
// only way left is to overwrite the file itself. Space is taken before the
// first byte is overwritten, and a write that fails puts the old bytes back,
// so a refusal or a full disk keeps the old file. What no one can promise
// here is the moment of a kill: one whose write lands in the short span
// between overwriting and cutting to length may leave new bytes followed by
// the old file's tail (a file under a page is overwritten in one step).
bool rewriteInPlace(const QByteArray& target, const QByteArray& bytes)
{
    struct stat st;
    const int fd = openRegular(target, O_RDWR, &st);
    if (fd < 0)
        return false;
    QByteArray old;
    old.resize(qsizetype(st.st_size));
    old.truncate(readFrom(fd, old.data(), old.size()));
    if (bytes.size() > old.size() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, bytes.size()) != 0
        && errno != EOPNOTSUPP) {
        ::close(fd);
        return false;
    }
    const bool written = writeAll(fd, bytes.constData(), bytes.size(), 0) && ::ftruncate(fd, bytes.size()) == 0 && ::fdatasync(fd) == 0;
    if (!written) {
        writeAll(fd, old.constData(), old.size(), 0);
        (void)!::ftruncate(fd, old.size());
    }
    return ::close(fd) == 0 && written;
}

// Copies the first `size` bytes of `from` to `to` in the kernel where it can.
// The disk starts on each piece while the next one is copied: the rename
// would otherwise wait for all of it to be handed over at once.
bool copyBytes(int from, int to, qint64 size)
{
    constexpr loff_t Piece = 8 << 20;
    loff_t in = 0;
    while (in < size) {
        const loff_t start = in;
        const ssize_t n = ::copy_file_range(from, &in, to, nullptr, size_t(std::min<loff_t>(Piece, size - in)), 0);
        if (n > 0) {
            ::sync_file_range(to, start, n, SYNC_FILE_RANGE_WRITE);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            return false; // the file got shorter under us
        break; // not supported here: copy by hand
    }
    constexpr qint64 Chunk = 64 * 1024;
    const std::unique_ptr<char[]> buffer(new char[Chunk]);
    while (in < size) {
        const ssize_t n = ::pread(from, buffer.get(), size_t(std::min(Chunk, size - in)), in);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || !writeAll(to, buffer.get(), n))
            return false;
        in += n;
    }
    return true;
}

// ---- The append journal ----------------------------------------------------
// An append writes its bytes to "name.journal" first, then to the end of the
// file, then removes the journal. A journal that is whole names the file (by
// device and inode), its size before the append and the bytes appended: a
// reader that meets one reads the file only up to that size (the old file),
// and the next writer finishes the append before its own. A journal cut
// short was written before the file was touched, and counts for nothing.

constexpr char JournalMagic[8] = {'G', 'R', 'D', 'J', 'R', 'N', 'L', '1'};

struct JournalHead {
    char magic[8];
    quint64 device;
    quint64 inode;
    quint64 oldSize;
    quint64 added;
    quint64 check; // over the fields above and the bytes
};

quint64 journalCheck(const JournalHead& head, const char* bytes, qint64 size)
{
    // FNV-1a, 64 bits: a cut or torn journal fails it.
    quint64 h = 14695981039346656037ull;
    auto mix = [&h](const char* p, qint64 n) {
        for (qint64 i = 0; i < n; ++i) {
            h ^= static_cast<unsigned char>(p[i]);
            h *= 1099511628211ull;
        }
    };
    mix(reinterpret_cast<const char*>(&head), qint64(offsetof(JournalHead, check)));
    mix(bytes, size);
    return h;
}

QByteArray journalOf(const QByteArray& file)
{
    return file + ".journal";
}

// The whole journal beside `file`, when there is one that is whole.
bool readJournal(const QByteArray& file, JournalHead* head, QByteArray* bytes)
{
    const int fd = ::open(journalOf(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool whole = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= qint64(sizeof(JournalHead))
        && st.st_size <= MaxWholeRead) {
        QByteArray all(qsizetype(st.st_size), Qt::Uninitialized);
        if (readFrom(fd, all.data(), all.size()) == all.size()) {
            std::memcpy(head, all.constData(), sizeof(JournalHead));
            const qint64 size = all.size() - qint64(sizeof(JournalHead));
            whole = std::memcmp(head->magic, JournalMagic, sizeof JournalMagic) == 0 && head->added == quint64(size)
                    && head->check == journalCheck(*head, all.constData() + sizeof(JournalHead), size);
            if (whole && bytes)
                *bytes = all.mid(sizeof(JournalHead));
        }
    }
    ::close(fd);
    return whole;
}

bool journalNames(const JournalHead& head, const struct stat& st)
{
    return head.device == quint64(st.st_dev) && head.inode == quint64(st.st_ino);
}

// Under the lock, before a write: finishes an append that a killed writer
// left cut (its journal is whole) and removes any journal. `fd` is the file
// open for writing; *st is brought up to date.
bool settleJournal(const QByteArray& file, int fd, struct stat* st)
{
    JournalHead head;
    QByteArray bytes;
    if (readJournal(file, &head, &bytes) && journalNames(head, *st) && quint64(st->st_size) >= head.oldSize) {
        if (!writeAll(fd, bytes.constData(), bytes.size(), off_t(head.oldSize))
            || ::ftruncate(fd, off_t(head.oldSize + head.added)) != 0 || ::fstat(fd, st) != 0)
            return false; // the journal stays for the next one
    }
    if (::unlink(journalOf(file).constData()) != 0 && errno != ENOENT)
        return false;
    return true;
}

// Whether an existing file may be written: a regular file its owner did not
// make read-only. `exists` tells whether there is one at all.
bool writableTarget(const QByteArray& target, struct stat* st, bool* exists)
{
    *exists = ::stat(target.constData(), st) == 0;
    if (!*exists)
        return errno == ENOENT;
    return S_ISREG(st->st_mode) && (st->st_mode & S_IWUSR);
}

// Where a rewrite or an append goes: the file a link names, its folder
// locked against the program's other writers, what stands there now, and
// the folder cleared of this file's stale temporaries. Usable when the path
// names a regular file that may be written, or nothing yet.
struct WriteTarget {
    explicit WriteTarget(const QString& path)
        : file(finalTarget(path)), lock(folderOf(file))
    {
        usable = !path.isEmpty() && lock.mayWrite() && writableTarget(file, &st, &exists);
        if (usable && lock.held())
            removeStaleTemporaries(file);
    }

    const QByteArray file;
    const FolderLock lock;
    struct stat st {};
    bool exists = false;
    bool usable = false;
};

// The append for a file that cannot be opened for writing in a folder that
// takes new files: the file is copied with the new bytes to a temporary that
// is renamed over it.
bool copyAndAppend(const WriteTarget& target, const std::function<QByteArray(int last)>& bytes)
{
    struct stat st;
    const int source = openRegular(target.file, O_RDONLY, &st);
    if (source < 0)
        return false;
    int last = -1;
    bool done = false;
    if (st.st_size > 0) {
        unsigned char byte = 0;
        if (::pread(source, &byte, 1, st.st_size - 1) != 1) {
            ::close(source);
            return false;
        }
        last = byte;
    }
    const QByteArray added = bytes(last);
    Temporary temp(target.file);
    if (temp.open(&st))
        done = copyBytes(source, temp.fd(), st.st_size) && temp.write(added) && temp.commit(false);
    ::close(source);
    return done;
}

} // namespace

ReadableFile::ReadableFile(const QString& path)
{
    if (path.isEmpty())
        return;
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    fd_ = openRegular(name, O_RDONLY, &st);
    if (fd_ < 0)
        return;
    size_ = st.st_size;
    // An append under way or cut by a kill has a whole journal beside the
    // file: only the bytes before it are read. Without one, a size that holds
    // still from before the look to after it is no append's middle (an
    // append's journal stands from before its first byte to after its last).
    char real[PATH_MAX];
    if (!::realpath(name.constData(), real))
        return;
    for (int attempt = 0; attempt < 100; ++attempt) {
        JournalHead head;
        if (readJournal(QByteArray(real), &head, nullptr) && journalNames(head, st)) {
            size_ = std::min<qint64>(st.st_size, qint64(head.oldSize));
            limit_ = size_;
            return;
        }
        struct stat again;
        if (::fstat(fd_, &again) != 0 || again.st_size == st.st_size) {
            size_ = st.st_size;
            limit_ = size_;
            return;
        }
        st = again;
    }
    size_ = st.st_size;
}

ReadableFile::~ReadableFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qint64 ReadableFile::read(char* into, qint64 most)
{
    if (fd_ < 0)
        return -1;
    if (limit_ >= 0)
        most = std::min(most, limit_ - position_);
    if (most <= 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, into, size_t(most));
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            position_ += n;
        return n;
    }
}

bool ReadableFile::readAll(QByteArray* bytes)
{
    if (fd_ < 0)
        return false;
    // The size is only a hint (a sparse file claims what it never fills, a
    // growing one more than it said): the bound holds for what is read.
    if (size_ > MaxWholeRead) {
        tooLarge_ = true;
        return false;
    }
    QByteArray all;
    all.reserve(qsizetype(size_) + 1);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = read(buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (all.size() + n > MaxWholeRead) {
            tooLarge_ = true;
            return false;
        }
        all.append(buffer, qsizetype(n));
    }
    *bytes = all.isNull() ? QByteArray("") : all;
    return true;
}

void setLockWait(std::function<void(bool first)> wait)
{
    lockWait() = std::move(wait);
}

void setThreadLockWait(std::function<void(bool first)> wait)
{
    threadLockWait() = std::move(wait);
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat first, second;
    if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(a).constData(), &first) != 0
        || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool isTemporaryOf(const QString& fileName, const QString& entry)
{
    if (fileName.isEmpty() || entry.size() != fileName.size() + 7 || !entry.startsWith(fileName)
        || entry.at(fileName.size()) != '.')
        return false;
    const QByteArray six = entry.right(6).toLatin1();
    for (char c : six)
        if (!isLetter(c))
            return false;
    return looksRandom(six);
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    WriteTarget target(path);
    if (!target.usable)
        return false;
    Temporary temp(target.file);
    if (!temp.open(target.exists ? &target.st : nullptr))
        return target.exists && rewriteInPlace(target.file, bytes);
    return temp.write(bytes) && temp.commit(true);
}

bool changeFile(const QString& path, const std::function<bool(const QByteArray* old, QByteArray* bytes)>& change)
{
    WriteTarget target(path);
    if (!target.usable)
        return false;
    QByteArray old, bytes;
    if (target.exists) {
        ReadableFile file(QFile::decodeName(target.file));
        if (!file.readAll(&old))
            return false;
    }
    if (!change(target.exists ? &old : nullptr, &bytes))
        return false;
    Temporary temp(target.file);
    if (!temp.open(target.exists ? &target.st : nullptr))
        return target.exists && rewriteInPlace(target.file, bytes);
    return temp.write(bytes) && temp.commit(true);
}

bool appendToFile(const QString& path, const std::function<QByteArray(int last)>& bytes)
{
    WriteTarget target(path);
    if (!target.usable)
        return false;
    struct stat& st = target.st;
    if (!target.exists) {
        // A new file is written beside and renamed: it appears whole or not at all.
        Temporary temp(target.file);
        return temp.open(nullptr) && temp.write(bytes(-1)) && temp.commit(false);
    }
    const int fd = openRegular(target.file, O_RDWR, &st);
    if (fd < 0)
        return copyAndAppend(target, bytes); // the file is not ours to write, its folder is
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (!settleJournal(target.file, fd, &st))
        return false;
    int last = -1;
    if (st.st_size > 0) {
        unsigned char byte = 0;
        if (::pread(fd, &byte, 1, st.st_size - 1) != 1)
            return false;
        last = byte;
    }
    const QByteArray added = bytes(last);
    if (added.isEmpty())
        return true;
    const QByteArray journal = journalOf(target.file);
    const int jfd = ::open(journal.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (jfd < 0) {
        // The folder takes no new file: appended in place, cut back when the
        // write fails (a kill can leave part of the new bytes).
        const bool written = writeAll(fd, added.constData(), added.size(), st.st_size);
        if (!written)
            (void)!::ftruncate(fd, st.st_size);
        return written;
    }
    JournalHead head{};
    std::memcpy(head.magic, JournalMagic, sizeof JournalMagic);
    head.device = quint64(st.st_dev);
    head.inode = quint64(st.st_ino);
    head.oldSize = quint64(st.st_size);
    head.added = quint64(added.size());
    head.check = journalCheck(head, added.constData(), added.size());
    // The journal is on disk before the file's first new byte: after a
    // crash of the machine too it tells what the file may hold beyond.
    const bool journaled = writeAll(jfd, reinterpret_cast<const char*>(&head), sizeof head)
                           && writeAll(jfd, added.constData(), added.size()) && ::fdatasync(jfd) == 0;
    if (::close(jfd) != 0 || !journaled) {
        ::unlink(journal.constData());
        return false;
    }
    if (!writeAll(fd, added.constData(), added.size(), st.st_size)) {
        (void)!::ftruncate(fd, st.st_size);
        ::unlink(journal.constData());
        return false;
    }
    // Left behind, the journal would only make the next writer write the
    // same bytes again.
    ::unlink(journal.constData());
    return true;
}

} // namespace platform
