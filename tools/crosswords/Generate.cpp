/*
 * Makes crosswords from consecutive seeds and tells how hard given ones are. generate checks its
 * options first; then, with a database, each crossword is judged, compared with the clues already
 * there and appended at once, while without one its text waits in a list that is written whole
 * after the loop. grade turns each argument into puzzles, from a record number, a game ID or a
 * file, and prints a line for each. Both go on after a refused puzzle, keeping the highest exit
 * status, but stop when the database cannot be read or written.
 */
#include "Generate.h"

#include "Inputs.h"
#include "Console.h"
#include "Help.h"

#include "core/crossword/database.h"
#include "core/crossword/generator.h"
#include "core/crossword/importers.h"
#include "core/crossword/recordfile.h"
#include "core/crossword/verdict.h"
#include "core/platform/DataFiles.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <vector>

namespace generate {

using namespace console;

namespace {

// Outcomes not named here fall to the default, so a new one would read as clues that no picture
// fits until it gets its own case.
QString noPictureText(solver::Outcome outcome)
{
    switch (outcome) {
    case solver::Outcome::Several:
        return QStringLiteral("no grade: it has more than one solution");
    case solver::Outcome::TimedOut:
        return QStringLiteral("no grade: no solution found in time");
    default:
        return QStringLiteral("no grade: no picture fits its clues");
    }
}

QString plural(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// The clue codes of a database by their hashes, to find a duplicate without
// holding every code.
bool loadCodes(const QString& path, QSet<size_t>* codes, int* count)
{
    *count = 0;
    if (!QFileInfo::exists(path))
        return true; // the first append makes it
    recordfile::LineReader reader;
    if (!reader.open(path))
        return false;
    QByteArray line;
    while (reader.next(&line)) {
        codes->insert(qHash(recordfile::recordOfLine(line).code));
        // Counted apart from the hashes: two records with the same code leave one hash but take
        // two record numbers.
        ++*count;
    }
    return !reader.failed();
}

// Settles a hash hit by comparing the codes themselves, since different codes may share a hash.
// Records count from 1, so 0 means no match; a record that cannot be read is passed over.
int sameRecord(const QString& path, const QString& code, int count)
{
    for (int n = 1; n <= count; ++n) {
        database::CrosswordRecord record;
        if (recordfile::readRecord(path, n, &record) && record.code == code)
            return n;
    }
    return 0;
}

// Several XML puzzles of one puzzle each as one set.
QString xmlSet(const QStringList& documents)
{
    if (documents.size() == 1)
        return documents.first();
    QString puzzles;
    for (const QString& doc : documents) {
        // The space after the name keeps a longer element name with the same beginning, such as
        // puzzleset, from matching.
        const qsizetype begin = doc.indexOf(QLatin1String("<puzzle "));
        const qsizetype end = doc.lastIndexOf(QLatin1String("</puzzle>"));
        if (begin >= 0 && end > begin)
            puzzles += doc.mid(begin, end + 9 - begin) + '\n';
    }
    // The first document lends everything around its puzzle, and the others give only their puzzle
    // elements. The 9 is the length of the closing tag, so the cut falls just behind it.
    const QString& first = documents.first();
    const qsizetype head = first.indexOf(QLatin1String("<puzzle "));
    const qsizetype tail = first.lastIndexOf(QLatin1String("</puzzle>")) + 9;
    return first.left(head) + puzzles + first.mid(tail).trimmed() + '\n';
}

} // namespace

// The tests go from the cheapest method to the dearest, and each relies on the ones before it
// having failed. With grade 4, 12 cells left by line logic, none left by probing and 2 tries, the
// text is "grade 4: line logic leaves 12 cells open; probing settles them in 2 tries".
QString gradeText(const grade::Grading& g)
{
    if (g.grade == 0)
        return noPictureText(g.outcome);
    if (g.lineOpen == 0)
        return QStringLiteral("grade %1: line logic, %2").arg(g.grade).arg(plural(g.rounds, "round", "rounds"));
    if (g.probeOpen == 0)
        return QStringLiteral("grade %1: line logic leaves %2 open; probing settles them in %3")
            .arg(g.grade).arg(plural(g.lineOpen, "cell", "cells"), plural(g.probeSteps, "try", "tries"));
    return QStringLiteral("grade %1: line logic leaves %2 open, probing %3; a search settles the rest")
        .arg(g.grade).arg(plural(g.lineOpen, "cell", "cells")).arg(g.probeOpen);
}

int generate(const commands::Database& named, const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption gradeOption(QStringLiteral("grade"), QString(), QStringLiteral("G"), QStringLiteral("3"));
    const QCommandLineOption count(QStringLiteral("count"), QString(), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("S"));
    const QCommandLineOption symmetric(QStringLiteral("symmetric"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"), QStringLiteral("non"));
    const QCommandLineOption target(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption guessing(QStringLiteral("guessing"));
    const QCommandLineOption duplicate(QStringLiteral("duplicate"));
    parser.addOptions({gradeOption, count, seedOption, symmetric, format, target, guessing, duplicate});
    // A copy, because parseCommand overwrites it when --db stands among the command's own options.
    commands::Database db = named;
    int status = Ok;
    if (!commands::parseCommand(parser, QStringLiteral("generate"), args, &db, &status))
        return status;

    // At most three digits a side, so the conversions below cannot overflow; the range itself is
    // tested after them.
    static const QRegularExpression sizeShape(QStringLiteral("^(\\d{1,3})[xX](\\d{1,3})$"));
    // With no argument or more than one, the empty match stands in and fails the same test as a
    // misshapen size.
    const QRegularExpressionMatch size =
        parser.positionalArguments().size() == 1 ? sizeShape.match(parser.positionalArguments().first()) : QRegularExpressionMatch();
    if (!size.hasMatch())
        return usage(QStringLiteral("generate: name one size WxH, such as 15x15"));
    generator::Request request;
    request.width = size.captured(1).toInt();
    request.height = size.captured(2).toInt();
    if (request.width < generator::MinSide || request.height < generator::MinSide || request.width > generator::MaxSide
        || request.height > generator::MaxSide)
        return usage(QStringLiteral("generate: %1 is not a size from 5x5 to 35x35").arg(size.captured(0)));
    bool ok = false;
    request.grade = parser.value(gradeOption).toInt(&ok);
    if (!ok || request.grade < grade::Easiest || request.grade > grade::Hardest)
        return usage(QStringLiteral("generate: \"%1\" is not a grade from 1 to 5").arg(parser.value(gradeOption)));
    const int crosswords = parser.value(count).toInt(&ok);
    if (!ok || crosswords < 1 || crosswords > 100000)
        return usage(QStringLiteral("generate: \"%1\" is not a count from 1 to 100000").arg(parser.value(count)));
    std::uint64_t seed = 0;
    if (parser.isSet(seedOption)) {
        seed = parser.value(seedOption).toULongLong(&ok);
        if (!ok)
            return usage(QStringLiteral("generate: \"%1\" is not a seed (a whole number)").arg(parser.value(seedOption)));
    } else {
        // Kept below 1000000000 and printed, so that the run can be repeated with --seed. It goes
        // to standard error, since standard output may be carrying the puzzles.
        seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000ull;
        err(QStringLiteral("seed %1\n").arg(seed));
    }
    request.symmetric = parser.isSet(symmetric);
    const QString kind = parser.value(format);
    if (kind != QLatin1String("non") && kind != QLatin1String("xml") && kind != QLatin1String("id"))
        return usage(QStringLiteral("generate: \"%1\" is not a format; use non, xml or id").arg(kind));
    const bool toDatabase = !db.path.isEmpty();
    // Asks whether --format was given, not what it holds: its default is non, so the value alone
    // would not tell, and even an explicit --format non is refused beside --db.
    if (toDatabase && (parser.isSet(target) || parser.isSet(format)))
        return usage(QStringLiteral("generate: --db appends to the database; -o and --format write files"));
    if (!toDatabase && kind == QLatin1String("non") && crosswords > 1)
        return usage(QStringLiteral("generate: a .non text holds one crossword; use --format xml or id for several"));

    // The codes are loaded once, before the loop, and kept up to date by hand after each append; a
    // database that does not exist yet gives an empty set and no records.
    QSet<size_t> codes;
    int records = 0;
    if (toDatabase && !loadCodes(db.path, &codes, &records)) {
        err(QStringLiteral("gridelle-crosswords: %1 cannot be read\n").arg(db.shown));
        return FileError;
    }
    verdict::Allowance allowance;
    allowance.guessing = parser.isSet(guessing);
    QStringList written;
    for (int k = 0; k < crosswords; ++k) {
        // Each crossword has its own seed whether or not the ones before it succeeded: seed 100
        // with a count of 3 tries 100, 101 and 102, and a failure at 101 does not shift the last.
        // Any one of them can be made again alone from the seed in its label.
        request.seed = seed + std::uint64_t(k);
        const QString label = QStringLiteral("%1x%2 grade %3 seed %4%5")
                                  .arg(request.width).arg(request.height).arg(request.grade).arg(request.seed)
                                  .arg(request.symmetric ? QStringLiteral(" symmetric") : QString());
        generator::Crossword made;
        // A seed that yields nothing costs only its own crossword; the run goes on and ends with
        // at least Problems.
        if (generator::generate(request, &made) != generator::Failure::None) {
            err(QStringLiteral("%1: none found in %2 pictures\n").arg(label).arg(request.attempts));
            status = std::max<int>(status, Problems);
            continue;
        }
        // Without a database the crossword is neither judged nor compared, only turned into text.
        // Nothing is written until the loop ends, because several XML puzzles must first be merged
        // into one set.
        if (!toDatabase) {
            importers::Puzzle puzzle;
            puzzle.clues = made.clues;
            puzzle.title = QStringLiteral("Generated %1").arg(label);
            puzzle.author = QStringLiteral("Generated");
            written << (kind == QLatin1String("xml") ? importers::toXml(puzzle)
                        : kind == QLatin1String("id") ? importers::toGameId(puzzle.clues) + '\n'
                                                      : importers::toNon(puzzle));
            continue;
        }
        // Into the database by the rule every import meets.
        const verdict::Verdict v = verdict::judge(made.clues, allowance);
        if (!v.accepted) {
            // The hint appears only when guessing is the ground for refusal, as --guessing lifts
            // no other.
            err(QStringLiteral("%1: refused: %2%3\n").arg(label, v.reasons.join(QStringLiteral("; ")),
                                                          v.kind == verdict::Kind::NeedsGuessing ? QStringLiteral(" (--guessing accepts it)") : QString()));
            status = std::max<int>(status, Problems);
            continue;
        }
        const database::CrosswordRecord record =
            importers::recordFromClues(made.clues, database::todayText(), QStringLiteral("Generated"));
        // The set answers most cases without touching the file; only a hit costs a scan of the
        // records. When the scan finds no equal code, the hit was a mere hash collision and the
        // crossword is appended after all.
        if (!parser.isSet(duplicate) && codes.contains(qHash(record.code))) {
            if (const int same = sameRecord(db.path, record.code, records)) {
                err(QStringLiteral("%1: refused: record %2 holds the same clues (--duplicate appends it again)\n")
                        .arg(label).arg(same));
                status = std::max<int>(status, Problems);
                continue;
            }
        }
        // A failed append ends the run at once, and the records appended before it are not taken
        // back.
        if (!recordfile::appendRecord(db.path, record)) {
            err(QStringLiteral("%1: cannot be written; it is left as it was, without %2\n").arg(db.shown, label));
            return FileError;
        }
        // Lets a later crossword of this same run be refused as a duplicate of this one. The
        // raised count is both the number printed and the bound of the next scan: after 120
        // records the first append reports record 121.
        codes.insert(qHash(record.code));
        ++records;
        out(QStringLiteral("%1: record %2, %3\n").arg(label).arg(records).arg(gradeText(made.grading)));
    }
    // When every seed failed there is no text, and returning here keeps an existing -o file from
    // being replaced by an empty one.
    if (toDatabase || written.isEmpty())
        return status;
    const QByteArray bytes = (kind == QLatin1String("xml") ? xmlSet(written) : written.join(QString())).toUtf8();
    const int wrote = commands::writeResult(parser.value(target), bytes);
    // A failed write outranks a crossword that was not found, so FileError replaces Problems.
    return wrote == Ok ? status : wrote;
}

int grade(commands::Database db, const QStringList& args)
{
    QCommandLineParser parser;
    int status = Ok;
    if (!commands::parseCommand(parser, QStringLiteral("grade"), args, &db, &status))
        return status;
    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        return usage(QStringLiteral("grade: name a record number, a puzzle file or a game ID"));
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    static const QRegularExpression gameId(QStringLiteral("^\\d+[xX]\\d+:"));
    for (const QString& input : inputs) {
        QList<importers::Puzzle> puzzles;
        QString name = input;
        // An existing file wins over a record number, so a file named 12 is read as a puzzle and
        // not taken as record 12.
        if (number.match(input).hasMatch() && !QFileInfo::exists(input)) {
            // Digits too many for an int convert to 0, which the range test below turns away like
            // any other missing record.
            const int n = input.toInt();
            const int count = recordfile::countRecords(db.path);
            if (count < 0) {
                err(QStringLiteral("gridelle-crosswords: %1 cannot be read\n").arg(db.shown));
                return FileError;
            }
            database::CrosswordRecord record;
            importers::Puzzle puzzle;
            QStringList problems;
            if (n < 1 || n > count) {
                // usage prints the message and returns BadUsage, which is only folded into the
                // status here, so the remaining arguments are still graded.
                status = std::max<int>(status, usage(QStringLiteral("there is no record %1; the database holds %2").arg(input).arg(count)));
                continue;
            }
            if (!recordfile::readRecord(db.path, n, &record)) {
                err(QStringLiteral("gridelle-crosswords: %1 cannot be read\n").arg(db.shown));
                return FileError;
            }
            if (!importers::cluesFromRecord(record, &puzzle.clues, &problems)) {
                // Printed as a result and not as a message: a record whose clues cannot be read
                // still gets its line among the grades.
                out(QStringLiteral("record %1: no grade: %2\n").arg(n).arg(problems.join(QStringLiteral("; "))));
                status = std::max<int>(status, Problems);
                continue;
            }
            name = QStringLiteral("record %1").arg(n);
            puzzles << puzzle;
        } else {
            QByteArray bytes;
            QString reason;
            if (input == QLatin1String("-"))
                name = QStringLiteral("standard input");
            // An existing file comes before a game ID here too. Text that has the form of an ID
            // and names no file is parsed directly; everything else, "-" included, goes through
            // readInput, which has already given its message and raised the status when it fails.
            if (input != QLatin1String("-") && !QFileInfo::exists(input) && gameId.match(input).hasMatch())
                bytes = input.toUtf8();
            else if (!commands::readInput(input, &bytes, &status))
                continue;
            if (!importers::parseAll(bytes, &puzzles, &reason)) {
                err(QStringLiteral("%1: refused: %2\n").arg(name, reason));
                status = std::max<int>(status, Problems);
                continue;
            }
        }
        for (importers::Puzzle& puzzle : puzzles) {
            // Empty lines at the edge are dropped first, so the grade is that of the trimmed
            // board, for records and files alike.
            importers::trimEmptyBorder(&puzzle.clues);
            const grade::Grading g = grade::grade(puzzle.clues);
            // The place within the input tells apart the puzzles of a file that holds several.
            const QString label = puzzle.where.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, puzzle.where);
            out(QStringLiteral("%1: %2\n").arg(label, gradeText(g)));
            if (g.grade == 0)
                status = std::max<int>(status, Problems);
        }
    }
    return status;
}

// Returns the line without a line break and prints nothing, leaving the caller to choose when and
// in what order lines appear. The clues are graded as given, with no trimming.
QString gradeLine(const solver::Clues& clues, int number)
{
    const grade::Grading g = grade::grade(clues);
    return g.grade > 0 ? QStringLiteral("record %1: %2").arg(number).arg(gradeText(g)) : QString();
}

} // namespace generate
