// gridelle-crosswords: checks, imports, exports and builds crossword databases.
#include "core/crossword/database.h"
#include "core/crossword/importers.h"
#include "core/crossword/solver.h"
#include "core/settings/Language.h"
#include "core/platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

enum Exit { Ok = 0, Problems = 1, BadUsage = 2, FileError = 3 };

const char* const Usage = R"(Usage: gridelle-crosswords [--db FILE] COMMAND [ARGUMENTS]

Commands:
  verify                  check every record of the database
  import [--several] FILE...
                          append each puzzle as a record dated today; FILE is a
                          .non text, an XML puzzle or a text holding a game ID
                          (WxH:columns/rows); --several accepts a puzzle with
                          more than one solution
  export N [-o FILE]      record N as a .non text (standard output without -o)
  show N                  the solution of record N, '#' black and '.' white
  build DIR -o FILE [--date MM-DD-YYYY]
                          a new database from the pictures DIR/*.txt, smallest
                          board first (the date defaults to today)
  check [--suggest] FILE...
                          whether line logic settles each picture file, and the
                          cells it leaves open ('?'); --suggest lists single
                          cells whose change would help
  help                    this text

The database is Settings\gddb1.gdc below the working directory, or FILE with --db.

Exit status:
  0  done, nothing wrong
  1  problems found, a puzzle refused, or a record without a unique solution
  2  bad usage (unknown command or option, missing or bad argument)
  3  a file could not be read or written
)";

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

int usageError(const QString& message)
{
    err() << "gridelle-crosswords: " << message << "\n"
          << "Try 'gridelle-crosswords help'.\n";
    return BadUsage;
}

// The database as the user named it, for messages.
QString shownDatabase = subs::DatabaseFile;

// Data files are named relative to the working directory; a path given on
// the command line may be anywhere.
QString dataName(const QString& path)
{
    return QDir::current().relativeFilePath(QFileInfo(path).absoluteFilePath());
}

bool readBytes(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

// A record number: a whole number from 1 to the count.
bool recordNumber(const QString& text, const QString& db, int* number, int* status)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1) {
        *status = usageError(QStringLiteral("\"%1\" is not a record number").arg(text));
        return false;
    }
    const int count = subs::countRecords(db);
    if (count == 0) {
        err() << "gridelle-crosswords: " << shownDatabase << " holds no records\n";
        *status = platform::resolve(db).isEmpty() || !QFileInfo::exists(platform::resolve(db)) ? FileError : Problems;
        return false;
    }
    if (n > count) {
        *status = usageError(QStringLiteral("there is no record %1; the database holds %2").arg(n).arg(count));
        return false;
    }
    *number = n;
    return true;
}

int verify(const QString& db)
{
    if (!QFileInfo(platform::resolve(db)).isFile()) {
        err() << "gridelle-crosswords: " << shownDatabase << " cannot be read\n";
        return FileError;
    }
    int records = 0;
    const QStringList problems = importers::verifyDatabase(db, &records);
    for (const QString& p : problems)
        out() << p << "\n";
    out() << records << (records == 1 ? " record" : " records") << ", "
          << (problems.isEmpty() ? QStringLiteral("all sound") : QStringLiteral("%1 problems").arg(problems.size()))
          << "\n";
    return problems.isEmpty() ? Ok : Problems;
}

QString importNote(const importers::Puzzle& puzzle)
{
    QStringList parts;
    if (!puzzle.title.isEmpty())
        parts << puzzle.title;
    if (!puzzle.author.isEmpty())
        parts << QStringLiteral("by ") + puzzle.author;
    if (parts.isEmpty())
        return Language::LangText(22);
    return parts.join(' ');
}

int import(const QString& db, const QStringList& args)
{
    importers::Acceptance rules;
    QStringList files;
    for (const QString& a : args) {
        if (a == QLatin1String("--several"))
            rules.several = true;
        else if (a.startsWith('-') && a.size() > 1)
            return usageError(QStringLiteral("import: unknown option %1").arg(a));
        else
            files << a;
    }
    if (files.isEmpty())
        return usageError(QStringLiteral("import: name at least one puzzle file"));
    int status = Ok;
    for (const QString& file : files) {
        QByteArray bytes;
        if (!readBytes(file, &bytes)) {
            err() << file << ": cannot be read\n";
            status = std::max<int>(status, FileError);
            continue;
        }
        importers::Puzzle puzzle;
        QString reason;
        if (!importers::parseAny(bytes, &puzzle, &reason)) {
            err() << file << ": refused: " << reason << "\n";
            status = std::max<int>(status, Problems);
            continue;
        }
        if (importers::trimEmptyBorder(&puzzle.clues))
            err() << file << ": empty lines at the edge dropped; the board is now "
                  << puzzle.clues.width << "x" << puzzle.clues.height << "\n";
        solver::Result result;
        if (!importers::accept(puzzle.clues, rules, &reason, &result)) {
            err() << file << ": refused: " << reason << "\n";
            status = std::max<int>(status, Problems);
            continue;
        }
        const subs::CrosswordRecord record =
            importers::recordFromClues(puzzle.clues, subs::todayText(), importNote(puzzle));
        if (!subs::appendRecordTo(db, record)) {
            err() << file << ": " << shownDatabase << " cannot be written\n";
            return FileError;
        }
        out() << file << ": record " << subs::countRecords(db)
              << (result.outcome == solver::Outcome::Several ? " (more than one solution)" : "") << "\n";
    }
    return status;
}

int exportRecord(const QString& db, const QStringList& args)
{
    QString number, target;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-o")) {
            if (++i >= args.size())
                return usageError(QStringLiteral("export: -o needs a file name"));
            target = args[i];
        } else if (args[i].startsWith('-') && args[i].size() > 1) {
            return usageError(QStringLiteral("export: unknown option %1").arg(args[i]));
        } else if (number.isEmpty()) {
            number = args[i];
        } else {
            return usageError(QStringLiteral("export: one record number only"));
        }
    }
    if (number.isEmpty())
        return usageError(QStringLiteral("export: name a record number"));
    int n = 0, status = Ok;
    if (!recordNumber(number, db, &n, &status))
        return status;
    const subs::CrosswordRecord record = subs::readRecordFrom(db, n);
    importers::Puzzle puzzle;
    QStringList problems;
    if (!importers::cluesFromRecord(record, &puzzle.clues, &problems)) {
        for (const QString& p : problems)
            err() << "record " << n << ": " << p << "\n";
        return Problems;
    }
    puzzle.title = QStringLiteral("Crossword %1").arg(n);
    puzzle.author = record.note;
    const QByteArray text = importers::toNon(puzzle).toUtf8();
    if (target.isEmpty()) {
        out() << QString::fromUtf8(text);
        return Ok;
    }
    if (!writeBytes(target, text)) {
        err() << target << ": cannot be written\n";
        return FileError;
    }
    return Ok;
}

int show(const QString& db, const QStringList& args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("show: name one record number"));
    int n = 0, status = Ok;
    if (!recordNumber(args[0], db, &n, &status))
        return status;
    solver::Clues clues;
    QStringList problems;
    if (!importers::cluesFromRecord(subs::readRecordFrom(db, n), &clues, &problems)) {
        for (const QString& p : problems)
            err() << "record " << n << ": " << p << "\n";
        return Problems;
    }
    const solver::Result result = solver::solve(clues);
    switch (result.outcome) {
    case solver::Outcome::Contradiction:
        err() << "record " << n << ": no picture fits its clues\n";
        return Problems;
    case solver::Outcome::TimedOut:
        err() << "record " << n << ": no solution found in time\n";
        return Problems;
    case solver::Outcome::Several:
        out() << importers::pictureText(clues.width, result.solution);
        err() << "record " << n << ": more than one solution; this is one of them\n";
        return Problems;
    case solver::Outcome::Unique:
        out() << importers::pictureText(clues.width, result.solution);
        return Ok;
    }
    return Ok;
}

bool readDrawing(const QString& path, importers::Drawing* drawing, int* status)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes)) {
        err() << path << ": cannot be read\n";
        *status = std::max<int>(*status, FileError);
        return false;
    }
    QString reason;
    if (!importers::parseDrawing(QString::fromUtf8(bytes), drawing, &reason)) {
        err() << path << ": " << reason << "\n";
        *status = std::max<int>(*status, Problems);
        return false;
    }
    return true;
}

int build(const QStringList& args)
{
    QString folder, target, date = subs::todayText();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-o") || args[i] == QLatin1String("--date")) {
            if (i + 1 >= args.size())
                return usageError(QStringLiteral("build: %1 needs a value").arg(args[i]));
            (args[i] == QLatin1String("-o") ? target : date) = args[i + 1];
            ++i;
        } else if (args[i].startsWith('-') && args[i].size() > 1) {
            return usageError(QStringLiteral("build: unknown option %1").arg(args[i]));
        } else if (folder.isEmpty()) {
            folder = args[i];
        } else {
            return usageError(QStringLiteral("build: one folder only"));
        }
    }
    if (folder.isEmpty() || target.isEmpty())
        return usageError(QStringLiteral("build: name the picture folder and -o FILE"));
    if (!QDate::fromString(date, QStringLiteral("MM-dd-yyyy")).isValid())
        return usageError(QStringLiteral("build: \"%1\" is not a date MM-DD-YYYY").arg(date));
    const QDir dir(folder);
    if (!dir.exists()) {
        err() << folder << ": no such folder\n";
        return FileError;
    }
    QList<importers::Drawing> drawings;
    int status = Ok;
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        importers::Drawing d;
        if (readDrawing(dir.filePath(name), &d, &status))
            drawings << d;
    }
    if (status != Ok)
        return status;
    QByteArray bytes;
    QStringList problems;
    if (!importers::shippedDatabase(drawings, date, &bytes, &problems)) {
        for (const QString& p : problems)
            err() << p << "\n";
        return Problems;
    }
    if (!writeBytes(target, bytes)) {
        err() << target << ": cannot be written\n";
        return FileError;
    }
    out() << drawings.size() << " crosswords written to " << target << "\n";
    return Ok;
}

// Single cells whose change leaves fewest cells open to line logic.
void suggest(const importers::Drawing& d)
{
    struct Change { int open; int cell; };
    std::vector<Change> changes;
    for (int i = 0; i < int(d.cells.size()); ++i) {
        solver::Picture p = d.cells;
        p[i] = p[i] == solver::Black ? solver::White : solver::Black;
        const solver::Clues clues = solver::cluesOf(d.width, d.height, p);
        bool usable = true;
        for (const auto* lines : {&clues.columns, &clues.rows})
            for (const solver::Line& l : *lines)
                usable = usable && !l.empty() && int(l.size()) <= importers::MaxClues;
        if (!usable)
            continue;
        solver::Picture settled;
        if (!solver::lineLogic(clues, &settled))
            continue;
        changes.push_back({solver::undetermined(settled), i});
    }
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.open < b.open; });
    const int shown = std::min<int>(12, int(changes.size()));
    for (int k = 0; k < shown; ++k) {
        const int i = changes[k].cell;
        out() << "  " << (d.cells[i] == solver::Black ? "clear" : "fill ") << " column " << i % d.width + 1
              << " row " << i / d.width + 1 << ": " << changes[k].open << " open\n";
    }
}

int check(const QStringList& args)
{
    bool suggestions = false;
    QStringList files;
    for (const QString& a : args) {
        if (a == QLatin1String("--suggest"))
            suggestions = true;
        else if (a.startsWith('-') && a.size() > 1)
            return usageError(QStringLiteral("check: unknown option %1").arg(a));
        else
            files << a;
    }
    if (files.isEmpty())
        return usageError(QStringLiteral("check: name at least one picture file"));
    int status = Ok;
    for (const QString& file : files) {
        importers::Drawing d;
        if (!readDrawing(file, &d, &status))
            continue;
        const QStringList problems = importers::drawingProblems(d);
        out() << file << ": " << d.width << "x" << d.height << ", "
              << (problems.isEmpty() ? QStringLiteral("line logic settles it") : problems.join("; ")) << "\n";
        if (problems.isEmpty())
            continue;
        status = std::max<int>(status, Problems);
        const solver::Clues clues = solver::cluesOf(d.width, d.height, d.cells);
        solver::Picture settled;
        solver::lineLogic(clues, &settled);
        if (settled.empty() || solver::undetermined(settled) == 0)
            continue;
        // The picture with the cells line logic leaves open shown as '?'.
        solver::Picture shown = d.cells;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (settled[i] == solver::Unknown)
                shown[i] = solver::Unknown;
        out() << importers::pictureText(d.width, shown);
        if (suggestions)
            suggest(d);
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString db = subs::DatabaseFile;
    while (!args.isEmpty() && args.first().startsWith('-')) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--db")) {
            if (args.isEmpty())
                return usageError(QStringLiteral("--db needs a file name"));
            shownDatabase = args.takeFirst();
            db = dataName(shownDatabase);
        } else if (option == QLatin1String("-h") || option == QLatin1String("--help")) {
            out() << Usage;
            return Ok;
        } else {
            return usageError(QStringLiteral("unknown option %1").arg(option));
        }
    }
    if (args.isEmpty())
        return usageError(QStringLiteral("name a command"));
    const QString command = args.takeFirst();
    if (command == QLatin1String("help")) {
        out() << Usage;
        return Ok;
    }
    if (command == QLatin1String("verify"))
        return args.isEmpty() ? verify(db) : usageError(QStringLiteral("verify takes no arguments"));
    if (command == QLatin1String("import"))
        return import(db, args);
    if (command == QLatin1String("export"))
        return exportRecord(db, args);
    if (command == QLatin1String("show"))
        return show(db, args);
    if (command == QLatin1String("build"))
        return build(args);
    if (command == QLatin1String("check"))
        return check(args);
    return usageError(QStringLiteral("unknown command \"%1\"").arg(command));
}
