/*
 * Checks the records of a database and reports their problems as text. verifyPath reads lines into
 * batches, lets several threads run lineProblems on them, then reports the findings in record
 * order. lineProblems looks at the line's form and passes the parsed record to checkRecord, which
 * verifyRecord also uses directly for a single record.
 */
#include "core/crossword/database_verify.h"

#include "core/crossword/record_clues.h"
#include "core/crossword/recordfile.h"
#include "core/crossword/verdict.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace importers {

namespace {

// The record's problems; *leadText gets what `lead` says of its clues.
QStringList checkRecord(const database::CrosswordRecord& record, int number, const RecordLead& lead,
                        QString* leadText)
{
    QStringList problems;
    const QString prefix = QStringLiteral("record %1: ").arg(number);
    static const QRegularExpression dateShape(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d\\d\\d$"));
    // Both tests are needed: the pattern holds the date to two, two and four digits, and the parse
    // rejects days that do not exist, such as 02-30-2002.
    if (!dateShape.match(record.date).hasMatch()
        || !QDate::fromString(record.date, QStringLiteral("MM-dd-yyyy")).isValid())
        problems << prefix + QStringLiteral("the date \"%1\" is not month-day-year").arg(record.date);
    if (record.note.trimmed().isEmpty())
        problems << prefix + QStringLiteral("the author note is empty");
    solver::Clues clues;
    QStringList structure;
    const bool sound = cluesFromRecord(record, &clues, &structure);
    for (const QString& s : structure)
        problems << prefix + s;
    // Without sound clues there is nothing to judge, so the lead and the verdict are skipped and
    // the problems found so far stand.
    if (!sound)
        return problems;
    if (lead)
        *leadText = lead(clues, number);
    for (const QString& reason : verdict::judge(clues).reasons)
        problems << prefix + reason;
    return problems;
}

// Everything wrong with line `number` of a database; `cut` when the line was
// longer than any record and only its start is at hand.
QStringList lineProblems(const QByteArray& line, bool cut, int number, const RecordLead& lead)
{
    // Just the start of the line is at hand, so checking its fields would add misleading problems.
    if (cut)
        return {QStringLiteral("record %1: the line is longer than %2 bytes; no record is").arg(number).arg(database::MaxRecordLine)};
    QStringList problems;
    const QString text = platform::decode(line);
    const int fields = int(platform::readFields(text).size());
    if (fields != 3)
        problems << QStringLiteral("record %1: %2 fields, not 3").arg(number).arg(fields);
    else if (text.count('"') != 6)
        problems << QStringLiteral("record %1: the fields are not each in double quotes").arg(number);
    QString leadText;
    problems << checkRecord(recordfile::recordOfLine(line), number, lead, &leadText);
    // The lead's text goes ahead of the record's problems, and is reported even when there are
    // none.
    if (!leadText.isEmpty())
        problems.prepend(leadText);
    return problems;
}

} // namespace

QStringList verifyRecord(const database::CrosswordRecord& record, int number)
{
    // The null leadText is allowed because the empty lead means it is never written.
    return checkRecord(record, number, {}, nullptr);
}

bool verifyPath(const QString& path, const std::function<void(const QString&)>& report, int* records,
                const RecordLead& lead)
{
    if (records)
        *records = 0;
    recordfile::LineReader reader;
    if (!reader.open(path))
        return false;
    // Records are judged a batch at a time on every core, and reported in
    // their order; memory stays that of one batch.
    constexpr int Batch = 1024;
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still gives one
    // worker.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    std::vector<QByteArray> lines(Batch);
    std::vector<char> cut(Batch);
    std::vector<QStringList> found(Batch);
    int count = 0;
    auto judgeBatch = [&](int size) {
        std::atomic<int> next{0};
        // count already includes this batch. With 2500 lines read and 452 in the batch, the first
        // is record 2049.
        const int first = count - size + 1;
        auto work = [&] {
            // The atomic counter hands each index to one thread, so no two write the same found
            // entry and no lock is needed. lead is called from several threads at once and must
            // allow that.
            for (int i; (i = next++) < size;)
                found[i] = lineProblems(lines[i], cut[i], first + i, lead);
        };
        std::vector<std::thread> threads;
        // Counting starts at 1 because the calling thread works too. An empty batch starts no
        // thread.
        for (int w = 1; w < std::min(workers, size); ++w)
            threads.emplace_back(work);
        work();
        for (std::thread& t : threads)
            t.join();
        // Reporting waits until the threads have joined, so report runs only on the calling thread
        // and in record order.
        for (int i = 0; i < size; ++i)
            for (const QString& problem : found[i])
                report(problem);
    };
    recordfile::LineReader::LineEnd end = recordfile::LineReader::CrLf;
    int filled = 0;
    // A batch of long (damaged) lines ends early, so that memory stays flat
    // whatever the lines' lengths.
    constexpr qsizetype BatchBytes = qsizetype(64) << 20;
    qsizetype batchBytes = 0;
    while (reader.next(&lines[filled], &end)) {
        cut[filled] = reader.cut();
        batchBytes += lines[filled].size();
        ++count;
        if (++filled == Batch || batchBytes >= BatchBytes) {
            judgeBatch(filled);
            for (int i = 0; i < filled; ++i)
                if (lines[i].capacity() > (64 << 10))
                    lines[i] = QByteArray(); // a long line's memory goes back at once
            filled = 0;
            batchBytes = 0;
        }
    }
    // The rest is judged before the read error is looked at, so problems may have been reported
    // even when the result is false; *records then stays 0.
    judgeBatch(filled);
    if (reader.failed())
        return false;
    if (count == 0)
        report(QStringLiteral("the database holds no records"));
    else if (end != recordfile::LineReader::CrLf)
        report(QStringLiteral("the last record does not end with CR LF"));
    if (records)
        *records = count;
    return true;
}

QStringList verifyDatabase(const QString& file, int* records)
{
    QStringList problems;
    // On failure the problems gathered so far are dropped for this one message.
    if (!verifyPath(platform::resolve(file), [&](const QString& p) { problems << p; }, records))
        return {QStringLiteral("%1 cannot be read").arg(file)};
    return problems;
}
} // namespace importers
