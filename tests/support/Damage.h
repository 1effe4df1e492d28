#pragma once
// Damaged data files for the tests that feed them to the program: the ways a
// file is damaged, the damaged contents, read-only that binds root too, FIFOs
// and devices in place of files, writes that fail part-way, a guard against
// a reader that never returns, and hashes of every file of a folder to show
// what changed.
#include "core/platform/DataFiles.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace badfiles {

// ReadOnlyFolder leaves the file itself writable. Fifo and Device put a FIFO
// (no writer) or a device that reads zeros for ever in the file's place;
// FullDisk lets every write stop part-way.
enum class Damage {
    Missing, Empty, CutMidLine, LongLine, Garbage, OtherCodePage, ReadOnlyFile, ReadOnlyFolder,
    Fifo, Device, FullDisk
};

struct DamageRow {
    const char* name;
    Damage kind;
};

// The names are the test names' second half.
inline constexpr DamageRow Damages[] = {
    {"Missing", Damage::Missing},           {"Empty", Damage::Empty},
    {"CutMidLine", Damage::CutMidLine},     {"LongLine", Damage::LongLine},
    {"Garbage", Damage::Garbage},           {"Utf8", Damage::OtherCodePage},
    {"ReadOnlyFile", Damage::ReadOnlyFile}, {"ReadOnlyFolder", Damage::ReadOnlyFolder},
    {"Fifo", Damage::Fifo},                 {"Device", Damage::Device},
    {"FullDisk", Damage::FullDisk},
};

inline bool readOnly(Damage d)
{
    return d == Damage::ReadOnlyFile || d == Damage::ReadOnlyFolder;
}

// Something other than a regular file stands where the file should be.
inline bool notAFile(Damage d)
{
    return d == Damage::Fifo || d == Damage::Device;
}

// ---- The damaged contents -------------------------------------------------

constexpr qsizetype LongLineBytes = 10 * 1024 * 1024;

// One line of 10 MB without a quote, comma or line end; made once.
inline const QByteArray& longLine()
{
    static const QByteArray line(LongLineBytes, 'x');
    return line;
}
inline QString longText()
{
    static const QString text = QString::fromLatin1(longLine());
    return text;
}

// 4 KB of binary garbage on one line: every byte value but LF and the comma
// (NUL, CR, double quotes, the code page's gap 0x98 ...), so that it is one
// line and at most one field, which makes the neutral answers certain. Each
// seed gives its own bytes.
inline QByteArray garbage(quint32 seed)
{
    QByteArray b;
    quint32 state = seed;
    while (b.size() < 4096) {
        state = state * 1103515245u + 12345u;
        const char c = char(state >> 23);
        if (c != '\n' && c != ',')
            b.append(c);
    }
    return b;
}

// Where cutMidLine takes the middle of a line ended by CR LF: of the line
// with its CR, or of its text alone.
enum class CutCr { Counted, NotCounted };

// Cut in the middle of the middle line (of a binary file: in the middle).
inline QByteArray cutMidLine(const QByteArray& good, bool binary, CutCr cr)
{
    if (binary)
        return good.left(good.size() / 2);
    QList<qsizetype> starts{0};
    for (qsizetype i = 0; i + 1 < good.size(); ++i)
        if (good[i] == '\n')
            starts.append(i + 1);
    const qsizetype start = starts[starts.size() / 2];
    qsizetype end = good.indexOf('\n', start);
    if (end < 0)
        end = good.size();
    if (cr == CutCr::NotCounted && end > start && good[end - 1] == '\r')
        --end;
    return good.left(start + (end - start) / 2);
}

// What a reader makes of UTF-8 bytes: it reads the code page it knows.
inline QString asCodePage(const QString& text)
{
    return platform::decode(text.toUtf8());
}

// UTF-8 text where a picture should be.
inline QByteArray textForPicture()
{
    return QString::fromUtf8("Это не картинка, это текст.\r\n").toUtf8();
}

// ---- Not a file -------------------------------------------------------------

inline bool makeFifo(const QString& path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A device that reads zeros for ever: a private node where the process may
// make one (so that no writer that goes wrong can touch /dev), else a link
// to /dev/zero.
inline bool makeZeroDevice(const QString& path)
{
    QFile::remove(path);
    const QByteArray p = QFile::encodeName(path);
    if (::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0)
        return true;
    return ::symlink("/dev/zero", p.constData()) == 0;
}

// A FIFO or a character device (through links); false for anything else.
inline bool isFifo(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}
inline bool isDevice(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

inline bool makeNotAFile(Damage d, const QString& path)
{
    return d == Damage::Fifo ? makeFifo(path) : makeZeroDevice(path);
}
inline bool stillNotAFile(Damage d, const QString& path)
{
    return d == Damage::Fifo ? isFifo(path) : isDevice(path);
}

// A reader that waits on a FIFO or reads a device for ever would hang the
// run: past the time given, the test process ends with a failure instead.
class HangGuard {
public:
    HangGuard(int seconds, std::string what)
        : thread_([this, seconds, what = std::move(what)] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
                  std::fprintf(stderr, "HANG: %s did not return within %d s\n", what.c_str(), seconds);
                  std::fflush(stderr);
                  std::_Exit(3);
              }
          })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// What a file below the working directory holds; something that is not a
// regular file is never opened (a FIFO would wait for a writer) and shows as
// this marker.
inline QByteArray bytesOf(const QString& relative)
{
    const QString path = QDir::current().filePath(relative);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return "<not a regular file>";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- Writes that stop part-way ---------------------------------------------

// Writes beyond this many bytes of a file fail (EFBIG), for root too: a
// full disk as far as the writer can tell.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// ---- Read-only, also for root ---------------------------------------------

// Root writes anything; without the file-permission capabilities in effect
// it meets the permission bits like anyone else. They stay permitted and come
// back when the guard ends.
class NoPermissionOverride {
public:
    NoPermissionOverride()
    {
        if (geteuid() != 0)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, data_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {data_[0], data_[1]};
        lowered[0].effective &= ~Mask;
        dropped_ = syscall(SYS_capset, &header, lowered) == 0;
    }
    ~NoPermissionOverride()
    {
        if (!dropped_)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, data_);
    }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

    // True when permission bits now bind this process.
    bool binding() const { return geteuid() != 0 || dropped_; }

private:
    static constexpr quint32 Mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    __user_cap_data_struct data_[2]{};
    bool dropped_ = false;
};

// ---- Every file of a folder -----------------------------------------------

// Every file below root and its hash. QDir::Files also lists links to
// devices, which the damage helpers make without root: only a regular file is
// read, as a device never ends and a FIFO waits for a writer.
inline QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray hash = "<not a regular file>";
        if (info.isFile()) {
            QFile f(path);
            hash = f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                               : QByteArray("unreadable");
        }
        files.insert(QDir(root).relativeFilePath(path), hash);
    }
    return files;
}

// Byte for byte, every file but those meant to be written; and no new ones.
inline void expectUnchangedBut(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after,
                               const QSet<QString>& written)
{
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (written.contains(it.key()))
            continue;
        ASSERT_TRUE(after.contains(it.key())) << it.key().toStdString() << " disappeared";
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString() << " changed";
    }
    for (auto it = after.begin(); it != after.end(); ++it)
        EXPECT_TRUE(before.contains(it.key()) || written.contains(it.key())) << it.key().toStdString() << " appeared";
}

} // namespace badfiles
