/*
 * Writes text as UTF-8 to the standard streams and notes a short write of the results in a flag
 * that is never cleared, which finish() reports after the last output.
 */
#include "Console.h"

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
    // Buffered bytes can fail as late as the flush, so a write that looked complete may turn out
    // lost here.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        outLost = true;
    return !outLost;
}

bool readStandardInput(QByteArray* bytes)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return false;
    *bytes = in.readAll();
    return in.error() == QFileDevice::NoError;
}

} // namespace console
