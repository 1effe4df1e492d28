// Counting the crossword database and reading its last record, each beside
// the shell tool that does the same job on the same file (wc -l, tail -n 1),
// so the ratio shows in one run. Then the editor's Save at 100,000 and at
// 1,000,000 records (the line to a journal, then to the file's end), beside
// a bare append of the same line.
#include "core/crossword/codec.h"
#include "core/crossword/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int Records = 100000;

// A working directory holding a database of `records` records of
// 700-character codes; `distinct` of them differ, the rest repeat them in
// turn (a large file is written quickly).
struct Database {
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
    explicit Database(int records = Records, int distinct = Records)
    {
        QDir(dir.path()).mkdir(QStringLiteral("Settings"));
        path = dir.path() + QStringLiteral("/Settings/gddb1.gdc");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        unsigned seed = 12345;
        QByteArray block;
        for (int i = 1; i <= distinct; ++i) {
            std::array<double, codec::ClueCount> values{};
            for (double& v : values) {
                seed = seed * 1103515245u + 12345u;
                v = (seed >> 16) % 36;
            }
            database::CrosswordRecord record{QStringLiteral("11-27-2002"),
                                         QStringLiteral("Crossword %1, by the bench").arg(i),
                                         codec::CluesToCode(values)};
            const QByteArray line = database::recordText(record).toLatin1();
            file.write(line);
            if (distinct < records)
                block += line;
        }
        for (int written = distinct; written < records; written += distinct)
            if (file.write(block) != block.size())
                std::abort();
        bytes = file.size();
        file.close();
        if (records == Records)
            QDir::setCurrent(dir.path());
    }
};

Database& database()
{
    static Database db;
    return db;
}

// Runs a tool with its output thrown away and waits for it.
void runTool(std::vector<const char*> argv)
{
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
}

void setBytes(benchmark::State& state)
{
    state.counters["MB"] = double(database().bytes) / 1e6;
}

void BM_CountCrosswords(benchmark::State& state)
{
    database();
    int count = 0;
    for (auto _ : state) {
        count = database::CountCrosswords();
        benchmark::DoNotOptimize(count);
    }
    if (count != Records)
        state.SkipWithError("wrong count");
    setBytes(state);
}

void BM_wc_l(benchmark::State& state)
{
    const QByteArray path = database().path.toLocal8Bit();
    for (auto _ : state)
        runTool({"wc", "-l", path.constData()});
    setBytes(state);
}

void BM_ReadLastRecord(benchmark::State& state)
{
    database();
    database::CrosswordRecord record;
    for (auto _ : state) {
        record = database::readRecord(Records);
        benchmark::DoNotOptimize(record);
    }
    if (record.note != QStringLiteral("Crossword %1, by the bench").arg(Records) || record.code.size() != 700)
        state.SkipWithError("wrong record");
    setBytes(state);
}

void BM_tail_n_1(benchmark::State& state)
{
    const QByteArray path = database().path.toLocal8Bit();
    for (auto _ : state)
        runTool({"tail", "-n", "1", path.constData()});
    setBytes(state);
}

// The least that finding line N can cost without an index: every byte before
// it has to be read. The whole file through the same 128 KiB reads, no search.
void BM_ReadWholeFileOnly(benchmark::State& state)
{
    const QString path = database().path;
    static char buffer[128 * 1024];
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            std::abort();
        qint64 total = 0;
        qint64 got;
        while ((got = file.read(buffer, sizeof buffer)) > 0)
            total += got;
        benchmark::DoNotOptimize(total);
    }
    setBytes(state);
}

// Also the first record and one in the middle, for the shape of the cost.
void BM_ReadRecord(benchmark::State& state)
{
    database();
    const int n = int(state.range(0));
    for (auto _ : state) {
        database::CrosswordRecord record = database::readRecord(n);
        benchmark::DoNotOptimize(record);
    }
}

database::CrosswordRecord savedRecord()
{
    std::array<double, codec::ClueCount> values{};
    for (int i = 0; i < codec::ClueCount; ++i)
        values[i] = i % 36;
    return {QStringLiteral("12-22-2026"), QStringLiteral("Saved by the bench"), codec::CluesToCode(values)};
}

// The database on disk, as it is between an author's saves: the last save's
// new file has been written out.
void settle()
{
    const int fd = ::open(database().path.toLocal8Bit().constData(), O_RDONLY);
    if (fd < 0 || ::fdatasync(fd) != 0)
        std::abort();
    ::close(fd);
}

// Each save adds one record: the file grows by a line an iteration. `rest`:
// the disk has caught up before each save; otherwise saves follow each other
// at once and each also waits for the writing out of the one before.
void saveRecords(benchmark::State& state, bool rest)
{
    database();
    const database::CrosswordRecord record = savedRecord();
    for (auto _ : state) {
        if (rest) {
            state.PauseTiming();
            settle();
            state.ResumeTiming();
        }
        if (!database::appendRecord(record))
            state.SkipWithError("save failed");
    }
    if (database::readRecord(database::CountCrosswords()).note != record.note)
        state.SkipWithError("the saved record is not the last");
    setBytes(state);
}
void BM_SaveRecord(benchmark::State& state)
{
    saveRecords(state, true);
}
void BM_SaveRecordBackToBack(benchmark::State& state)
{
    saveRecords(state, false);
}

// The editor's Save on a database of 1,000,000 records (some 720 MB), made
// once on first use by repeating a thousand lines: a save must cost the
// same whatever the database's size.
void BM_SaveRecordAtAMillion(benchmark::State& state)
{
    static Database large(1000000, 1000);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(large.dir.path());
    const database::CrosswordRecord record = savedRecord();
    for (auto _ : state) {
        state.PauseTiming();
        const int fd = ::open(large.path.toLocal8Bit().constData(), O_RDONLY);
        if (fd < 0 || ::fdatasync(fd) != 0)
            std::abort();
        ::close(fd);
        state.ResumeTiming();
        if (!database::appendRecord(record))
            state.SkipWithError("save failed");
    }
    state.counters["MB"] = double(QFileInfo(large.path).size()) / (1 << 20);
    QDir::setCurrent(previous);
}

// What a save cannot beat: the line appended in place, no copy (and no
// promise about a kill).
void BM_AppendInPlaceOnly(benchmark::State& state)
{
    const QByteArray line = database::recordText(savedRecord()).toLatin1();
    for (auto _ : state) {
        QFile file(database().path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
            || file.write(line) != line.size())
            std::abort();
    }
    setBytes(state);
}

} // namespace

BENCHMARK(BM_CountCrosswords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_wc_l)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLastRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_tail_n_1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadWholeFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadRecord)->Arg(1)->Arg(Records / 2)->Unit(benchmark::kMillisecond)->UseRealTime();
// Last: they add records.
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveRecordBackToBack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveRecordAtAMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_AppendInPlaceOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
