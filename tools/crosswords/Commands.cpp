/*
 * Carries out the crossword commands: each parses its own arguments, works through the importers,
 * the solver and the record file, and returns an exit status. The shared helpers return false with
 * *status set, so a caller can simply return it or go on to the next input. Commands that take
 * several inputs raise the status with std::max, so a later success does not hide an earlier
 * refusal; this relies on Ok being the lowest value and worse results being higher. In import and
 * check, clues read from a puzzle file pass through parseAll, trimEmptyBorder and verdict::judge,
 * in that order.
 */
#include "Commands.h"

#include "Console.h"
#include "Generate.h"
#include "Help.h"

#include "core/crossword/database.h"
#include "core/crossword/importers.h"
#include "core/crossword/recordfile.h"
#include "core/crossword/solver.h"
#include "core/crossword/verdict.h"
#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"
#include "core/play/SolvedCrosswords.h"
#include "core/settings/Language.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMultiHash>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>

namespace commands {

using namespace console;

namespace {

// Only exactly 1 takes the singular, so 0 gives "0 records".
QString plural(qint64 n, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

// A record number from 1 to the count; false with *status set.
bool recordNumber(const QString& text, const Database& db, int* number, int* status)
{
    bool ok = false;
    // The text is tested before the database is touched, so "abc", "0" and "-3" are usage errors
    // even when the database cannot be read.
    const int n = text.toInt(&ok);
    if (!ok || n < 1) {
        *status = usage(QStringLiteral("\"%1\" is not a record number").arg(text));
        return false;
    }
    // A negative count means the file could not be read, which is kept apart from a readable
    // database with no records: the first ends in FileError, the second in Problems.
    const int count = recordfile::countRecords(db.path);
    if (count < 0) {
        err(QStringLiteral("gridelle-crosswords: %1 cannot be read\n").arg(db.shown));
        *status = FileError;
        return false;
    }
    if (count == 0) {
        err(QStringLiteral("gridelle-crosswords: %1 holds no records\n").arg(db.shown));
        *status = Problems;
        return false;
    }
    if (n > count) {
        *status = usage(QStringLiteral("there is no record %1; the database holds %2").arg(n).arg(count));
        return false;
    }
    *number = n;
    return true;
}

// The clues of record n; false with the problems given.
bool recordClues(const Database& db, int n, database::CrosswordRecord* record, solver::Clues* clues, int* status)
{
    bool tooLong = false;
    // tooLong tells two failures apart: a line over the size limit, where the message names the
    // record, and a file that cannot be read. Both end in FileError.
    if (!recordfile::readRecord(db.path, n, record, &tooLong)) {
        err(tooLong ? QStringLiteral("record %1: refused: its line is longer than %2 bytes; no record is\n")
                          .arg(n).arg(database::MaxRecordLine)
                    : QStringLiteral("gridelle-crosswords: %1 cannot be read\n").arg(db.shown));
        *status = FileError;
        return false;
    }
    QStringList problems;
    if (!importers::cluesFromRecord(*record, clues, &problems)) {
        for (const QString& p : problems)
            err(QStringLiteral("record %1: %2\n").arg(n).arg(p));
        *status = Problems;
        return false;
    }
    return true;
}

// Both no argument and more than one are usage errors. The text is passed on unparsed;
// recordNumber turns it into a number and checks its range.
bool oneNumber(const QCommandLineParser& parser, const QString& command, QString* number, int* status)
{
    if (parser.positionalArguments().size() != 1) {
        *status = usage(QStringLiteral("%1: name one record number").arg(command));
        return false;
    }
    *number = parser.positionalArguments().first();
    return true;
}

// The clue codes already in the database, by a hash of each: flat enough for
// a million records, exact because a hit is read again.
class KnownCodes {
public:
    // False when the database exists but cannot be read.
    bool load(const QString& path)
    {
        if (!QFileInfo::exists(path))
            return true; // the first import makes it
        recordfile::LineReader reader;
        if (!reader.open(path))
            return false;
        QByteArray line;
        // count_ goes up before the code is added, so numbers start at 1 as record numbers do.
        // Lines are taken one at a time and just the hash and number are kept, not the codes.
        while (reader.next(&line))
            add(recordfile::recordOfLine(line).code, ++count_);
        // next() ends the loop both at the end of the file and on a read error; failed() tells
        // which. Without this test a half-read database would let duplicates in.
        return !reader.failed();
    }
    // The number of a record with this code; 0 when none.
    int find(const QString& path, const QString& code) const
    {
        // Entries with the same key lie next to each other in a QMultiHash, so the walk stops at
        // the first other key. Two different codes can share a hash, hence the record is read
        // again and its whole code compared; a record that cannot be read counts as no match.
        for (auto it = numbers_.find(qHash(code)); it != numbers_.end() && it.key() == qHash(code); ++it) {
            database::CrosswordRecord record;
            if (recordfile::readRecord(path, it.value(), &record) && record.code == code)
                return it.value();
        }
        return 0;
    }
    // Does not change count_, which load raises itself. A multi-hash is needed because a plain
    // hash would let a second code with the same hash replace the first.
    void add(const QString& code, int number) { numbers_.insert(qHash(code), number); }
    int count() const { return count_; }

private:
    // Hash of a clue code to record number, from 1.
    QMultiHash<size_t, int> numbers_;
    // Records seen by load; it stays 0 when the database does not exist yet. import uses it to
    // work out the numbers of records not yet written.
    int count_ = 0;
};

// Makes a typed note fit a quoted field in a one-line record: double quotes become single ones,
// and simplified() trims the ends and turns line breaks and runs of spaces into one space. Thus a
// note of two lines, A and "B", becomes A 'B'.
QString noteText(QString note)
{
    note.replace('"', '\'');
    return note.simplified();
}

// The verdict's reasons, each clue line's with the file's line of it.
QString reasonsText(const importers::Puzzle& puzzle, const verdict::Verdict& v)
{
    QStringList reasons;
    for (const QString& reason : v.reasons)
        reasons << importers::withFileLine(puzzle, reason);
    return reasons.join(QStringLiteral("; "));
}

// A puzzle's own refusal; a file of one names it as the whole file's.
QString refusalText(const importers::Puzzle& puzzle)
{
    return puzzle.where.isEmpty() ? QStringLiteral("puzzle 1: ") + puzzle.refusal : puzzle.refusal;
}

// The start of a game ID: width, x or X, height and a colon, as in "10x15:". Only this prefix is
// matched here; the clues after it are left to the parser.
const QRegularExpression& gameIdArgument()
{
    static const QRegularExpression shape(QStringLiteral("^\\d+[xX]\\d+:"));
    return shape;
}

const QString SeedRefusal = QStringLiteral("a seed ID (WIDTHxHEIGHT#seed) carries no clues, only the seed a generator "
                                           "drew the puzzle from; give its game ID (WIDTHxHEIGHT:clues)");

// The bytes of a puzzle named on the command line: a game ID typed in
// place of a file that holds one, or the file. False with the message given
// and *status raised.
bool readPuzzleArgument(const QString& input, QByteArray* bytes, int* status)
{
    static const QRegularExpression seed(QStringLiteral("^\\d+[xX]\\d+#"));
    // An existing file wins over the reading as an ID, so a file whose name looks like a game ID
    // can still be opened. A lone "-" is never taken as typed and goes on to readInput.
    const bool typed = input != QLatin1String("-") && !QFileInfo::exists(input);
    if (typed && gameIdArgument().match(input).hasMatch()) {
        *bytes = input.toUtf8();
        return true;
    }
    if (typed && seed.match(input).hasMatch()) {
        // Caught here so that the user gets the reason; otherwise the text would go to readInput
        // as the name of a file that is known not to exist.
        err(QStringLiteral("%1: refused: %2\n").arg(input, SeedRefusal));
        *status = std::max<int>(*status, Problems);
        return false;
    }
    return readInput(input, bytes, status);
}

} // namespace


// Goes through the whole database in one pass, printing lines as they come, and sums up at the
// end. The result is Ok only when the file was read and no problem line was left after the grade
// lines are taken off.
int verify(Database db, const QStringList& args)
{
    QCommandLineParser parser;
    int status = Ok;
    if (!parseCommand(parser, QStringLiteral("verify"), args, &db, &status))
        return status;
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("verify takes no arguments"));
    int records = 0;
    qint64 problems = 0;
    // Each record's grade line comes in the same pass, before its problems.
    std::atomic<qint64> graded{0};
    // The first callback receives grade lines as well as problem lines and counts both. It adds to
    // a plain integer, so it must not run on two threads at once; graded is atomic and does not
    // have that limit.
    const bool read = importers::verifyPath(db.path, [&](const QString& line) {
        out(line + '\n');
        ++problems;
    }, &records, [&](const solver::Clues& clues, int number) {
        const QString line = generate::gradeLine(clues, number);
        if (!line.isEmpty())
            ++graded;
        return line;
    });
    // Takes the grade lines back out of the count. With 3 records graded and 4 lines printed,
    // problems goes from 4 to 1. Leaving this out would report a sound database as faulty.
    problems -= graded;
    if (!read) {
        err(QStringLiteral("gridelle-crosswords: %1 cannot be read\n").arg(db.shown));
        return FileError;
    }
    out(QStringLiteral("%1, %2\n").arg(plural(records, QStringLiteral("record"), QStringLiteral("records")),
                                       problems == 0 ? QStringLiteral("all sound")
                                                     : plural(problems, QStringLiteral("problem"), QStringLiteral("problems"))));
    return problems == 0 ? Ok : Problems;
}

// Works in two stages. The first reads, judges and collects puzzles, and a refusal there skips
// that puzzle or input but not the rest. The second appends what was accepted in a single call, so
// a failed write takes none of them and the order of the records follows the order of the
// arguments.
int import(Database db, const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption several(QStringLiteral("several"));
    const QCommandLineOption guessing(QStringLiteral("guessing"));
    const QCommandLineOption duplicate(QStringLiteral("duplicate"));
    const QCommandLineOption all(QStringLiteral("all"));
    const QCommandLineOption note(QStringLiteral("note"), QString(), QStringLiteral("TEXT"));
    parser.addOptions({several, guessing, duplicate, all, note});
    int status = Ok;
    if (!parseCommand(parser, QStringLiteral("import"), args, &db, &status))
        return status;
    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        return usage(QStringLiteral("import: name at least one puzzle file or game ID"));
    verdict::Allowance allowance;
    allowance.several = parser.isSet(several);
    allowance.guessing = parser.isSet(guessing);

    // Loaded once before the inputs are read, so an unreadable database ends the command before
    // any puzzle is judged.
    KnownCodes known;
    if (!known.load(db.path)) {
        err(QStringLiteral("gridelle-crosswords: %1 cannot be read\n").arg(db.shown));
        return FileError;
    }
    // Every accepted puzzle goes in at the end, in one append.
    struct Accepted {
        // The input's name, with the place inside the file added when the puzzle has one. It is
        // kept for the messages printed after the append.
        QString label;
        database::CrosswordRecord record;
        QString remark;
    };
    QList<Accepted> accepted;
    // Finds repeats among the inputs of this run, which KnownCodes cannot know because they are
    // not in the database yet.
    QHash<QString, int> acceptedCodes; // code, place in `accepted` from 1
    for (const QString& input : inputs) {
        QByteArray bytes;
        QString name = input == QLatin1String("-") ? QStringLiteral("standard input") : input;
        if (!readPuzzleArgument(input, &bytes, &status))
            continue;
        QList<importers::Puzzle> puzzles;
        QString reason;
        if (!importers::parseAll(bytes, &puzzles, &reason)) {
            err(QStringLiteral("%1: refused: %2\n").arg(name, reason));
            status = std::max<int>(status, Problems);
            continue;
        }
        // Without --all the whole file is refused, rather than its first puzzle being picked
        // silently.
        if (puzzles.size() > 1 && !parser.isSet(all)) {
            err(QStringLiteral("%1: refused: it holds %2 puzzles; --all imports each\n").arg(name).arg(puzzles.size()));
            status = std::max<int>(status, Problems);
            continue;
        }
        for (importers::Puzzle& puzzle : puzzles) {
            const QString label = puzzle.where.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, puzzle.where);
            if (!puzzle.refusal.isEmpty()) {
                err(QStringLiteral("%1: refused: %2\n").arg(label, refusalText(puzzle)));
                status = std::max<int>(status, Problems);
                continue;
            }
            for (const QString& warning : puzzle.warnings)
                err(QStringLiteral("%1: %2\n").arg(label, warning));
            verdict::Naming naming;
            // Trimming changes the clues in place, so it has to come before judging and before the
            // record is made. naming keeps how far the board moved, counted from 0: with
            // firstColumn 2 and a new width of 10, the message says columns 3 to 12.
            if (importers::trimEmptyBorder(&puzzle.clues, &naming))
                err(QStringLiteral("%1: empty lines at the edge dropped; the board is now %2x%3, columns %4 to %5 "
                                   "and rows %6 to %7 of the file\n")
                        .arg(label).arg(puzzle.clues.width).arg(puzzle.clues.height)
                        .arg(naming.firstColumn + 1).arg(naming.firstColumn + puzzle.clues.width)
                        .arg(naming.firstRow + 1).arg(naming.firstRow + puzzle.clues.height));
            const verdict::Verdict v = verdict::judge(puzzle.clues, allowance, naming);
            if (!v.accepted) {
                // A hint is given for the two kinds of refusal that an option can lift; for others
                // it stays empty.
                QString hint;
                if (v.kind == verdict::Kind::Several)
                    hint = QStringLiteral(" (--several accepts it)");
                else if (v.kind == verdict::Kind::NeedsGuessing)
                    hint = QStringLiteral(" (--guessing accepts it)");
                err(QStringLiteral("%1: refused: %2%3\n").arg(label, reasonsText(puzzle, v), hint));
                status = std::max<int>(status, Problems);
                continue;
            }
            // A note given with --note replaces the puzzle's own and applies to every puzzle of
            // the run. If the chosen one is empty, language text 22 stands in for it.
            QString text = parser.isSet(note) ? noteText(parser.value(note)) : importers::noteOf(puzzle);
            if (text.isEmpty())
                text = language::langText(22);
            const database::CrosswordRecord record = importers::recordFromClues(puzzle.clues, database::todayText(), text);
            // Two records count as the same when their clue codes are equal; date and note play no
            // part. With --duplicate neither the database nor this run's earlier puzzles are
            // looked at.
            if (!parser.isSet(duplicate)) {
                int same = known.find(db.path, record.code);
                // The number the earlier puzzle will get if nobody else appends meanwhile. With 40
                // records in the database and the match in second place among the accepted, the
                // message names record 42.
                if (!same && acceptedCodes.contains(record.code))
                    same = known.count() + acceptedCodes.value(record.code);
                if (same) {
                    err(QStringLiteral("%1: refused: record %2 holds the same clues (--duplicate imports it again)\n")
                            .arg(label).arg(same));
                    status = std::max<int>(status, Problems);
                    continue;
                }
            }
            // A warning, not a refusal. It comes after the duplicate test, so it is given only for
            // puzzles that go in.
            if (platform::decode(platform::encode(text)) != text)
                err(QStringLiteral("%1: the note \"%2\" holds characters the database cannot; they become '?'\n")
                        .arg(label, text));
            QString remark;
            if (v.kind == verdict::Kind::Several)
                remark = QStringLiteral(" (more than one solution)");
            else if (v.kind == verdict::Kind::NeedsGuessing)
                remark = QStringLiteral(" (needs guessing)");
            accepted.append({label, record, remark});
            // The size is taken after the append, so places start at 1 and a lookup that gives 0
            // means not found.
            acceptedCodes.insert(record.code, int(accepted.size()));
        }
    }
    // Nothing to add, so the database is not touched; status tells whether something was refused.
    if (accepted.isEmpty())
        return status;
    QList<database::CrosswordRecord> records;
    QStringList labels;
    for (const Accepted& a : accepted) {
        records << a.record;
        labels << a.label;
    }
    // Numbered as the database stands when they go in, whoever else appends.
    int first = 0;
    // first receives the number of the first new record and the others follow it: with first at
    // 41, three puzzles are reported as records 41, 42 and 43. A failed append returns FileError,
    // whatever status held before.
    if (!recordfile::appendRecords(db.path, records, &first)) {
        err(QStringLiteral("%1: cannot be written; it is left as it was, without %2\n")
                .arg(db.shown, labels.join(QStringLiteral(", "))));
        return FileError;
    }
    for (int i = 0; i < accepted.size(); ++i)
        out(QStringLiteral("%1: record %2%3\n").arg(accepted[i].label).arg(first + i).arg(accepted[i].remark));
    return status;
}

// Writes one record in another format. The option checks come before the record is looked up, and
// the bytes are complete before the target is opened, so a failure on the way leaves the target
// alone.
int exportRecord(Database db, const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"), QStringLiteral("non"));
    const QCommandLineOption target(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("K"), QStringLiteral("1"));
    parser.addOptions({format, target, scaleOption});
    int status = Ok;
    if (!parseCommand(parser, QStringLiteral("export"), args, &db, &status))
        return status;
    QString number;
    if (!oneNumber(parser, QStringLiteral("export"), &number, &status))
        return status;
    const QString kind = parser.value(format);
    // Checked here because the chain that makes the bytes ends in a plain else: an unknown format
    // would otherwise be written as non.
    if (kind != QLatin1String("non") && kind != QLatin1String("xml") && kind != QLatin1String("id") && kind != QLatin1String("png"))
        return usage(QStringLiteral("export: \"%1\" is not a format; use non, xml, id or png").arg(kind));
    bool scaleRead = false;
    const int scale = parser.value(scaleOption).toInt(&scaleRead);
    if (!scaleRead || scale < 1 || scale > 64)
        return usage(QStringLiteral("export: the scale \"%1\" is not a whole number from 1 to 64").arg(parser.value(scaleOption)));
    // isSet tells a typed --scale from the default of 1, so "--format xml" passes but "--format
    // xml --scale 1" is refused.
    if (parser.isSet(scaleOption) && kind != QLatin1String("png"))
        return usage(QStringLiteral("export: --scale is for --format png"));
    int n = 0;
    if (!recordNumber(number, db, &n, &status))
        return status;
    importers::Puzzle puzzle;
    database::CrosswordRecord record;
    if (!recordClues(db, n, &record, &puzzle.clues, &status))
        return status;
    // The title is made from the record number, and the record's note goes out as the author.
    puzzle.title = QStringLiteral("Crossword %1").arg(n);
    puzzle.author = record.note;
    QByteArray bytes;
    if (kind == QLatin1String("png")) {
        // The solved picture: only a record with one solution has one.
        const solver::Result result = solver::solve(puzzle.clues);
        // Several, timed out and contradictory all end here without output, each with its own
        // reason.
        if (result.outcome != solver::Outcome::Unique) {
            err(QStringLiteral("record %1: %2; there is no one picture to write\n").arg(n).arg(
                result.outcome == solver::Outcome::Several ? QStringLiteral("it has more than one solution")
                : result.outcome == solver::Outcome::TimedOut ? QStringLiteral("no solution found in time")
                                                              : QStringLiteral("no picture fits its clues")));
            return Problems;
        }
        bytes = importers::toPng(puzzle.clues.width, result.solution, scale);
    } else if (kind == QLatin1String("xml")) {
        bytes = importers::toXml(puzzle).toUtf8();
    } else if (kind == QLatin1String("id")) {
        bytes = (importers::toGameId(puzzle.clues) + '\n').toUtf8();
    } else {
        bytes = importers::toNon(puzzle).toUtf8();
    }
    const QString output = parser.value(target);
    // Writing over the database being read would replace every record by one.
    if (output != QLatin1String("-") && platform::sameFile(output, db.path))
        return usage(QStringLiteral("export: %1 is the database being read; it is left as it was").arg(output));
    return writeResult(output, bytes);
}

// Prints the solved summary first and then solves, so the summary appears even when no picture can
// be found. The exit status is Ok only for a single solution; with several, one picture is still
// shown but the result is Problems.
int show(Database db, const QStringList& args)
{
    QCommandLineParser parser;
    int status = Ok;
    const QCommandLineOption solvedOption(QStringLiteral("solved"), QString(), QStringLiteral("FILE"));
    parser.addOption(solvedOption);
    if (!parseCommand(parser, QStringLiteral("show"), args, &db, &status))
        return status;
    QString number;
    int n = 0;
    if (!oneNumber(parser, QStringLiteral("show"), &number, &status) || !recordNumber(number, db, &n, &status))
        return status;
    database::CrosswordRecord record;
    solver::Clues clues;
    if (!recordClues(db, n, &record, &clues, &status))
        return status;
    // The game's own list, or the one named (which then must read).
    QByteArray solvedBytes;
    if (parser.isSet(solvedOption) && !readInput(parser.value(solvedOption), &solvedBytes, &status))
        return status;
    // The summary is looked up by the record's clue code, not by its number, so it does not depend
    // on the record's place in the database.
    const play::SolvedList solved = parser.isSet(solvedOption) ? play::parseSolved(solvedBytes) : play::readSolved();
    out(QStringLiteral("record %1: %2\n").arg(n).arg(play::solvedSummary(solved.find(record.code))));
    const solver::Result result = solver::solve(clues);
    switch (result.outcome) {
    case solver::Outcome::Contradiction:
        err(QStringLiteral("record %1: no picture fits its clues\n").arg(n));
        return Problems;
    case solver::Outcome::TimedOut:
        err(QStringLiteral("record %1: no solution found in time\n").arg(n));
        return Problems;
    case solver::Outcome::Several:
        out(importers::pictureText(clues.width, result.solution));
        err(QStringLiteral("record %1: more than one solution; this is one of them\n").arg(n));
        return Problems;
    case solver::Outcome::Unique:
        // The grade is given only for a record with a single solution; the other outcomes return
        // without one.
        out(importers::pictureText(clues.width, result.solution) + generate::gradeText(grade::grade(clues)) + '\n');
        return Ok;
    }
    return Ok;
}

namespace {

// Reports its own failure and raises *status, which lets build go through the whole folder and
// name each bad file before it stops.
bool readDrawing(const QString& path, importers::Drawing* drawing, int* status)
{
    QByteArray bytes;
    if (!readInput(path, &bytes, status))
        return false;
    QString reason;
    if (!importers::parseDrawing(importers::decodeText(bytes), drawing, &reason)) {
        err(QStringLiteral("%1: %2\n").arg(path, reason));
        *status = std::max<int>(*status, Problems);
        return false;
    }
    return true;
}

// Single cells whose change leaves fewest cells open to line logic.
void suggest(const importers::Drawing& d)
{
    struct Change { int open; int cell; };
    std::vector<Change> changes;
    // Tries each cell in turn on a fresh copy of the picture and runs line logic again, so the
    // cost grows with the board: 20 by 20 means up to 400 runs.
    for (int i = 0; i < int(d.cells.size()); ++i) {
        solver::Picture p = d.cells;
        p[i] = p[i] == solver::Black ? solver::White : solver::Black;
        const solver::Clues clues = solver::cluesOf(d.width, d.height, p);
        bool usable = true;
        // Flipping a cell can empty a line of clues or split a run and push the line past
        // MaxClues; such a change is not offered.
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
    // The stable sort keeps equal changes in cell order, row by row from the top left, so the same
    // drawing gives the same list each time.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.open < b.open; });
    const int shown = std::min<int>(12, int(changes.size()));
    for (int k = 0; k < shown; ++k) {
        const int i = changes[k].cell;
        // Cells are numbered along the rows from 0 and shown from 1. In a drawing 5 wide, cell 17
        // is column 17 % 5 + 1 = 3 and row 17 / 5 + 1 = 4. The space after "fill" keeps the
        // columns level with "clear".
        out(QStringLiteral("  %1 column %2 row %3: %4 open\n")
                .arg(d.cells[i] == solver::Black ? QStringLiteral("clear") : QStringLiteral("fill "))
                .arg(i % d.width + 1).arg(i / d.width + 1).arg(changes[k].open));
    }
}

// A drawing has rows of '#' and '.' and headings with a colon.
bool looksDrawn(const QString& text)
{
    static const QRegularExpression row(QStringLiteral("^\\s*[#.]+\\s*$"), QRegularExpression::MultilineOption);
    static const QRegularExpression heading(QStringLiteral("^\\s*(title|note)\\s*:"),
                                            QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    if (text.trimmed().startsWith('<'))
        return false; // an XML puzzle, whose solution image may hold such rows
    // This pattern has no multiline option, so it looks at the start of the text only: "5 5" on
    // the first line counts as a size, but the same further down does not. It must be tested
    // before the row pattern, which a single "#" line would satisfy.
    static const QRegularExpression sizeFirst(QStringLiteral("^\\s*\\d+\\s+\\d+\\s*(\\n|$)"));
    if (sizeFirst.match(text).hasMatch())
        return false; // a puzzle format that starts with its size and may have a "#" line
    // One matching line is enough, so a drawing with a mistake in another row still goes to the
    // drawing parser and gets its message.
    return row.match(text).hasMatch() || heading.match(text).hasMatch();
}

// Checks a drawing, whose cells are known, so unlike checkPuzzles it can compare line logic with
// the intended picture and propose changes.
int checkDrawing(const QString& file, const QString& text, bool suggestions)
{
    importers::Drawing d;
    QString reason;
    if (!importers::parseDrawing(text, &d, &reason)) {
        err(QStringLiteral("%1: %2\n").arg(file, reason));
        return Problems;
    }
    const QStringList problems = importers::drawingProblems(d);
    out(QStringLiteral("%1: %2x%3, %4\n").arg(file).arg(d.width).arg(d.height)
            .arg(problems.isEmpty() ? QStringLiteral("line logic settles it") : problems.join(QStringLiteral("; "))));
    if (problems.isEmpty())
        return Ok;
    const solver::Clues clues = solver::cluesOf(d.width, d.height, d.cells);
    solver::Picture settled;
    solver::lineLogic(clues, &settled);
    // A drawing can have problems other than open cells. There is then nothing to mark with '?'
    // and nothing to suggest, so the problems already printed are the whole answer.
    if (settled.empty() || solver::undetermined(settled) == 0)
        return Problems;
    // The picture with the cells line logic leaves open shown as '?'.
    solver::Picture shown = d.cells;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (settled[i] == solver::Unknown)
            shown[i] = solver::Unknown;
    out(importers::pictureText(d.width, shown));
    if (suggestions)
        suggest(d);
    return Problems;
}

// Judges the puzzles with no allowances, so several solutions or a need to guess count as problems
// here, though import can be told to accept them. A refused puzzle does not stop the ones after
// it.
int checkPuzzles(const QString& file, const QByteArray& bytes)
{
    QList<importers::Puzzle> puzzles;
    QString reason;
    if (!importers::parseAll(bytes, &puzzles, &reason)) {
        err(QStringLiteral("%1: refused: %2\n").arg(file, reason));
        return Problems;
    }
    int status = Ok;
    for (importers::Puzzle& puzzle : puzzles) {
        const QString label = puzzle.where.isEmpty() ? file : QStringLiteral("%1 (%2)").arg(file, puzzle.where);
        if (!puzzle.refusal.isEmpty()) {
            err(QStringLiteral("%1: refused: %2\n").arg(label, refusalText(puzzle)));
            status = Problems;
            continue;
        }
        for (const QString& warning : puzzle.warnings)
            err(QStringLiteral("%1: %2\n").arg(label, warning));
        // Taken before the trim, so the report gives the size as the file has it. The picture
        // further down uses the trimmed width, which is the one its cells are laid out by.
        const int width = puzzle.clues.width, height = puzzle.clues.height;
        verdict::Naming naming;
        importers::trimEmptyBorder(&puzzle.clues, &naming);
        const verdict::Verdict v = verdict::judge(puzzle.clues, {}, naming);
        out(QStringLiteral("%1: %2x%3, %4\n").arg(label).arg(width).arg(height)
                .arg(v.reasons.isEmpty() ? QStringLiteral("line logic settles it") : reasonsText(puzzle, v)));
        if (v.kind == verdict::Kind::Sound)
            continue;
        status = Problems;
        // Shows how far line logic got, but only when it left cells open.
        if (!v.result.lineLogic.empty() && solver::undetermined(v.result.lineLogic) > 0)
            out(importers::pictureText(puzzle.clues.width, v.result.lineLogic));
    }
    return status;
}

} // namespace

// Makes a whole database from a folder of drawings, replacing the target rather than adding to it.
// For that reason a single unreadable drawing, an empty folder or a reported problem stops it
// before the write.
int build(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption target(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QString(), QStringLiteral("MM-DD-YYYY"));
    parser.addOptions({target, dateOption});
    int status = Ok;
    // No database is passed, since build and check do not work on one.
    if (!parseCommand(parser, QStringLiteral("build"), args, nullptr, &status))
        return status;
    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 1 || !parser.isSet(target))
        return usage(QStringLiteral("build: name the picture folder and -o FILE"));
    const QString folder = folders.first();
    const QString file = parser.value(target);
    const QString date = parser.isSet(dateOption) ? parser.value(dateOption) : database::todayText();
    // Today's date goes through the same test as a typed one. fromString also rejects days that do
    // not exist, such as 02-30-2024.
    if (!QDate::fromString(date, QStringLiteral("MM-dd-yyyy")).isValid())
        return usage(QStringLiteral("build: \"%1\" is not a date MM-DD-YYYY").arg(date));
    const QDir dir(folder);
    if (!dir.exists()) {
        err(QStringLiteral("%1: no such folder\n").arg(folder));
        return FileError;
    }
    QList<importers::Drawing> drawings;
    // Sorted by name, so the order of the drawings does not depend on how the file system lists
    // them.
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        importers::Drawing d;
        if (readDrawing(dir.filePath(name), &d, &status))
            drawings << d;
    }
    // Tested after the loop, not inside it, so that one run names all the drawings that fail.
    if (status != Ok)
        return status;
    // An empty build would leave an empty database in place of the old one.
    if (drawings.isEmpty()) {
        err(QStringLiteral("%1 holds no pictures; %2 is left as it was\n").arg(folder, file));
        return Problems;
    }
    QByteArray bytes;
    QStringList problems;
    if (!importers::shippedDatabase(drawings, date, &bytes, &problems)) {
        for (const QString& p : problems)
            err(p + '\n');
        return Problems;
    }
    // Returns before the closing message, so no text follows the database bytes.
    if (file == QLatin1String("-")) {
        outBytes(bytes);
        return Ok;
    }
    if (!platform::rewritePath(file, bytes)) {
        err(QStringLiteral("%1: cannot be written; it is left as it was\n").arg(file));
        return FileError;
    }
    out(QStringLiteral("%1 written to %2\n").arg(plural(drawings.size(), QStringLiteral("crossword"), QStringLiteral("crosswords")), file));
    return Ok;
}

// Takes drawings and puzzle files mixed, and game IDs typed in place of a file. An input that
// cannot be read is skipped and the rest are still checked.
int check(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption suggestOption(QStringLiteral("suggest"));
    parser.addOption(suggestOption);
    int status = Ok;
    if (!parseCommand(parser, QStringLiteral("check"), args, nullptr, &status))
        return status;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return usage(QStringLiteral("check: name at least one drawing or puzzle file"));
    for (const QString& file : files) {
        QByteArray bytes;
        if (!readPuzzleArgument(file, &bytes, &status))
            continue;
        const QString name = file == QLatin1String("-") ? QStringLiteral("standard input") : file;
        const QString text = importers::decodeText(bytes);
        // The picture test comes first because it works on the raw bytes; an image decoded as text
        // could by chance hold a line that looks like a drawn row. What does not look drawn goes
        // to the puzzle parser, which gets the bytes and not the decoded text.
        const int result = !importers::isPicture(bytes) && looksDrawn(text) ? checkDrawing(name, text, parser.isSet(suggestOption))
                                            : checkPuzzles(name, bytes);
        status = std::max(status, result);
    }
    return status;
}

} // namespace commands
