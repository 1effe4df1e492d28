#include "Inputs.h"

#include "Console.h"

#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"

#include <QFileInfo>

#include <algorithm>

namespace commands {

using namespace console;

// Reads a file the author named ("-" is standard input); false with the
// message given and *status raised.
bool readInput(const QString& name, QByteArray* bytes, int* status)
{
    bool tooLarge = false;
    if (name == QLatin1String("-")) {
        if (console::readStandardInput(bytes, &tooLarge))
            return true;
        err(tooLarge ? QStringLiteral("standard input: refused: it goes on past %1 MB; no puzzle file is that large\n")
                           .arg(platform::MaxWholeRead >> 20)
                     : QStringLiteral("standard input cannot be read\n"));
    } else if (platform::readPath(name, bytes, &tooLarge)) {
        return true;
    } else if (tooLarge) {
        err(QStringLiteral("%1: refused: it is larger than %2 MB; no puzzle file is that large\n")
                .arg(name).arg(platform::MaxWholeRead >> 20));
    } else {
        const QFileInfo info(name);
        err(QStringLiteral("%1: %2\n").arg(name, !info.exists() ? QStringLiteral("no such file")
                                                  : !info.isFile() ? QStringLiteral("not a regular file")
                                                                   : QStringLiteral("cannot be read")));
    }
    *status = std::max<int>(*status, FileError);
    return false;
}

} // namespace commands
