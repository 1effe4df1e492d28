// gridelle-crosswords: checks, imports, exports and builds crossword databases.
#include "Commands.h"
#include "Console.h"
#include "Generate.h"
#include "Help.h"

#include "core/crossword/database.h"
#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

using namespace console;

// Options are settled first, then the first positional argument picks the handler, whose return
// value becomes the exit status. Parsing stops at the command, so in "--db x.db show 5" the parser
// takes --db and show receives only "5".
int run(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption db(QStringLiteral("db"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({db, helpOption, version});
    // Options after the command are the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse() only reports a failure, where process() would end the program itself and skip the
    // finish() call in main.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // Tested before help and the command, so "--version verify" prints the version and verifies
    // nothing.
    if (parser.isSet(version)) {
        out(QStringLiteral("gridelle-crosswords %1\n").arg(QStringLiteral(GRIDELLE_VERSION)));
        return Ok;
    }
    QStringList args = parser.positionalArguments();
    if (parser.isSet(helpOption) && args.isEmpty()) {
        out(help::text());
        return Ok;
    }
    if (args.isEmpty())
        return usage(QStringLiteral("name a command"));
    const QString command = args.takeFirst();
    // "--help verify" is turned into "verify --help", so the command answers for its own help.
    if (parser.isSet(helpOption))
        args.prepend(QStringLiteral("--help"));
    // The game's own database below the working directory, or the author's
    // file exactly as typed.
    commands::Database database{platform::resolve(database::DatabaseFile), database::DatabaseFile};
    // Both fields take the typed path as it stands, without platform::resolve.
    if (parser.isSet(db))
        database = {parser.value(db), parser.value(db)};

    if (command == QLatin1String("help")) {
        if (args.size() > 1)
            return usage(QStringLiteral("help: name one command"));
        const QString text = help::text(args.value(0));
        if (text.isEmpty())
            return usage(QStringLiteral("help: unknown command \"%1\"").arg(args.value(0)));
        out(text);
        return Ok;
    }
    if (command == QLatin1String("verify"))
        return commands::verify(database, args);
    if (command == QLatin1String("import"))
        return commands::import(database, args);
    if (command == QLatin1String("export"))
        return commands::exportRecord(database, args);
    if (command == QLatin1String("show"))
        return commands::show(database, args);
    if (command == QLatin1String("build"))
        return commands::build(args);
    if (command == QLatin1String("check"))
        return commands::check(args);
    // Without --db the handler gets an empty Database, not the default one the other commands
    // receive.
    if (command == QLatin1String("generate"))
        return generate::generate(parser.isSet(db) ? database : commands::Database{}, args);
    if (command == QLatin1String("grade"))
        return generate::grade(database, args);
    return usage(QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before run() so that it covers waits in any command. It writes only when first is true,
    // and to the error stream, which keeps the notice out of the command's output.
    platform::setLockWait([](bool first) {
        if (first)
            err(QStringLiteral("gridelle-crosswords: waiting for another writer of the folder to finish\n"));
    });
    const int status = run(app.arguments());
    // Must follow run(), when all output has been produced. A failure here replaces the command's
    // status, so even an Ok run ends with FileError.
    if (!finish()) {
        err(QStringLiteral("gridelle-crosswords: standard output cannot be written\n"));
        return FileError;
    }
    return status;
}
