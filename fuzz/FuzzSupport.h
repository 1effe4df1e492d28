#pragma once
// What every fuzz target shares: one private working directory for the whole
// run (the readers resolve their files below the current directory), a way to
// put the fuzzed bytes into a data file, and a check that aborts the run.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

namespace fuzz {

// Stops the run with a message; libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(cond)                                                              \
    do {                                                                              \
        if (!(cond)) {                                                                \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__,   \
                         __LINE__);                                                   \
            __builtin_trap();                                                         \
        }                                                                             \
    } while (0)

// The working directory, made once, with the folders the program expects.
inline const QString& workDir()
{
    static const QString path = [] {
        static QTemporaryDir dir;
        if (!dir.isValid())
            __builtin_trap();
        QDir::setCurrent(dir.path());
        for (const char* folder : {"Settings", "languages", "skins", "icons"})
            QDir().mkpath(dir.path() + '/' + folder);
        return dir.path();
    }();
    return path;
}

// A path below the working directory ('/' between folders).
inline QString inWork(const QString& relative)
{
    return workDir() + '/' + relative;
}

inline void writeBytes(const QString& relative, const QByteArray& bytes)
{
    QFile f(inWork(relative));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        __builtin_trap();
}

inline void removeFile(const QString& relative)
{
    QFile::remove(inWork(relative));
}

// The bytes of a file, or a null array when it does not exist.
inline QByteArray readBytes(const QString& relative)
{
    QFile f(inWork(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

inline bool exists(const QString& relative)
{
    return QFileInfo::exists(inWork(relative));
}

inline QByteArray asBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A file written as the program writes lines of quoted entries: `count` lines,
// each one double quote, text without a quote or line end, a double quote, CR LF.
inline bool isQuotedLines(const QByteArray& bytes, int count)
{
    int lines = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", i);
        if (end < 0)
            return false;
        const QByteArray line = bytes.mid(i, end - i);
        if (line.size() < 2 || !line.startsWith('"') || !line.endsWith('"'))
            return false;
        const QByteArray inner = line.mid(1, line.size() - 2);
        if (inner.contains('"') || inner.contains('\r') || inner.contains('\n'))
            return false;
        ++lines;
        i = end + 2;
    }
    return lines == count;
}

} // namespace fuzz
