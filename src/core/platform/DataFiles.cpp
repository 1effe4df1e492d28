/*
 * Gives the program its data files by name and converts the text they hold. Functions that take a
 * name pass it through resolve, which looks below the working directory without regard to letter
 * case, and then share the path functions or the file access helpers with callers that have a path
 * already. The path is worked out anew on each call, so it follows a change of the working
 * directory. Reading and writing deal in bytes; decode, encode and splitLines are separate steps
 * for the caller.
 */
#include "core/platform/DataFiles.h"

#include "core/platform/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString resolve(const QString& name)
{
    QString relative = name;
    relative.replace('\\', '/');
    // Empty parts are dropped, so a leading slash does not make the name absolute: "/a/b" is
    // looked up as a/b below the working directory.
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
        // An exact spelling wins, and the folder is listed only when there is none. On a system
        // that tells case apart, "Settings" can then find "SETTINGS"; the first match in the
        // listing is taken.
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
        // Only the last part may be missing. It then keeps the spelling it was given, so a new
        // file can be created under that name.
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

bool updateFile(const QString& name, const std::function<bool(const QByteArray* old, QByteArray* bytes)>& change)
{
    return changeFile(resolve(name), change);
}

bool appendFile(const QString& name, const QByteArray& bytes)
{
    return appendPath(resolve(name), bytes);
}

bool readPath(const QString& path, QByteArray* bytes, bool* tooLarge)
{
    ReadableFile file(path);
    const bool read = file.readAll(bytes);
    if (tooLarge)
        *tooLarge = file.tooLarge();
    return read;
}

bool rewritePath(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, bytes);
}

bool appendPath(const QString& path, const QByteArray& bytes)
{
    // The last byte of the file is ignored: these bytes are added exactly as given.
    return appendToFile(path, [&](int) { return bytes; });
}

bool appendLines(const QString& name, const QByteArray& lines)
{
    // A file ending in "abc" gets CR LF before the new lines, one ending in a lone CR only the LF
    // that completes the pair. After LF, or when the last byte is given as -1, nothing is put in
    // between.
    return appendToFile(resolve(name), [&](int last) {
        // A last line without its line end (a hand-edited file) would
        // swallow the first new line: end that line first.
        if (last == '\r')
            return '\n' + lines;
        if (last != '\n' && last != -1)
            return "\r\n" + lines;
        return lines;
    });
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
            // A byte that decodes to no character of its own is left out, so encode never produces
            // it.
            if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter)
                map.insert(c.at(0).unicode(), char(b));
        }
        return map;
    }();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // Below 0x80 the code page agrees with ASCII, and the table is not needed.
        if (u < 0x80) {
            out.append(char(u));
        } else {
            // Skips the second half of the pair; u still holds the first half, which the table
            // lacks, so one '?' comes out. A lone half gives one '?' as well.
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
    // Text that ends in a line end stops here with start equal to n, so "a\r\n" is one line and
    // not two.
    while (start < n) {
        qsizetype lf = text.indexOf('\n', start);
        if (lf < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype stop = lf;
        // Only one CR is taken off, and stop > start keeps the look back within the current line.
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
    // resolve also returns a path for a last part that does not exist, or for a plain file, so the
    // folder is checked here.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    QDir dir(path);
    dir.setNameFilters({pattern});
    // Hidden files are listed too. The result holds bare names without the folder.
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

} // namespace platform
