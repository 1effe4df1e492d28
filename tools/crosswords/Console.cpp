/*
 * Carries results to standard output and messages to standard error. out hands its text as UTF-8
 * to outBytes, which notes a short write in outLost and lets the command go on. finish belongs
 * after the last output: it flushes and tells whether anything was lost.
 */
#include "Console.h"

#include "core/platform/FileAccess.h"

#include <QFile>

#include <cstdio>

namespace console {

namespace {
bool outLost = false;
}

void outBytes(const QByteArray& bytes)
{
    if (!bytes.isEmpty() && std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        outLost = true;
}

void out(const QString& text)
{
    outBytes(text.toUtf8());
}

void err(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int usage(const QString& message)
{
    err(QStringLiteral("gridelle-crosswords: %1\nTry 'gridelle-crosswords help'.\n").arg(message));
    return BadUsage;
}

bool finish()
{
    // A write may succeed into the buffer and fail only on its way out, so the flush counts too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        outLost = true;
    return !outLost;
}

bool readStandardInput(QByteArray* bytes, bool* tooLarge)
{
    *tooLarge = false;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return false;
    QByteArray all;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        // Tested before appending, so exactly MaxWholeRead bytes still pass.
        if (all.size() + n > platform::MaxWholeRead) {
            *tooLarge = true;
            return false;
        }
        all.append(buffer, qsizetype(n));
    }
    *bytes = all;
    return in.error() == QFileDevice::NoError;
}

} // namespace console
