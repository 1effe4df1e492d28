#include "core/platform/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString resolve(const QString& name)
{
    QString relative = name;
    relative.replace('\\', '/');
    const QStringList parts = relative.split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString current = QDir::currentPath();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i == parts.size() - 1;
        // Data files live below the working directory and nowhere else.
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
        QString candidate = current + '/' + part;
        if (!QFileInfo::exists(candidate)) {
            const QStringList entries = QDir(current).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    candidate = current + '/' + entry;
                    break;
                }
            }
        }
        if (!last && !QFileInfo(candidate).isDir())
            return {};
        current = candidate;
    }
    return current;
}

bool readFile(const QString& name, QByteArray* bytes)
{
    return readPath(resolve(name), bytes);
}

bool rewriteFile(const QString& name, const QByteArray& bytes)
{
    return rewritePath(resolve(name), bytes);
}

bool appendFile(const QString& name, const QByteArray& bytes)
{
    return appendPath(resolve(name), bytes);
}

bool readPath(const QString& path, QByteArray* bytes)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

bool rewritePath(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir())
        return false;
    // A file its owner made read-only stays as it is, even though its folder
    // would let a new copy replace it.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails while commit() flushes is not
    // noticed, and the cut-short file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool appendPath(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    // Unbuffered, so that a failed write shows at once and resize() below
    // is not refused for want of a flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    const bool written = file.write(bytes) == bytes.size();
    if (!written) {
        // Never leave half a record behind.
        file.resize(before);
        file.close();
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QByteArray encode(const QString& text)
{
    // The upper half of the code page, learnt once from Qt's own decoder.
    static const QHash<char16_t, char> upper = [] {
        QHash<char16_t, char> map;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString c = decode(QByteArray(1, char(b)));
            if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter)
                map.insert(c.at(0).unicode(), char(b));
        }
        return map;
    }();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80) {
            out.append(char(u));
        } else {
            if (QChar::isHighSurrogate(u) && i + 1 < text.size()
                && QChar::isLowSurrogate(text.at(i + 1).unicode()))
                ++i; // one character, one '?'
            out.append(upper.value(u, '?'));
        }
    }
    return out;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype lf = text.indexOf('\n', start);
        if (lf < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype stop = lf;
        if (stop > start && text.at(stop - 1) == '\r')
            --stop;
        lines.append(text.mid(start, stop - start));
        start = lf + 1;
    }
    return lines;
}

QStringList listFiles(const QString& folder, const QString& pattern)
{
    const QString path = resolve(folder);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    QDir dir(path);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

} // namespace platform
