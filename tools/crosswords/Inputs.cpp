#include "Inputs.h"

#include "Console.h"
#include "Help.h"

#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>

namespace commands {

using namespace console;

namespace {

const QCommandLineOption DbOption(QStringLiteral("db"), QString(), QStringLiteral("FILE"));
const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});

} // namespace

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

// Parses a command's own options; false when the command is not to run, with
// *status set (a bad option, or its help shown).
bool parseCommand(QCommandLineParser& parser, const QString& command, const QStringList& args, Database* db,
                  int* status)
{
    parser.addOption(HelpOption);
    if (db)
        parser.addOption(DbOption);
    if (!parser.parse(QStringList{QStringLiteral("gridelle-crosswords")} + args)) {
        *status = usage(QStringLiteral("%1: %2").arg(command, parser.errorText()));
        return false;
    }
    if (parser.isSet(HelpOption)) {
        out(help::text(command));
        *status = Ok;
        return false;
    }
    if (db && parser.isSet(DbOption))
        *db = {parser.value(DbOption), parser.value(DbOption)};
    return true;
}

// Writes a result to the file named with -o, or to standard output.
int writeResult(const QString& target, const QByteArray& bytes)
{
    if (target.isEmpty() || target == QLatin1String("-")) {
        outBytes(bytes);
        return Ok;
    }
    if (!platform::rewritePath(target, bytes)) {
        err(QStringLiteral("%1: cannot be written; it is left as it was\n").arg(target));
        return FileError;
    }
    return Ok;
}

} // namespace commands
