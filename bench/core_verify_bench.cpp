// verify over large databases: the tool itself, run as an author runs it,
// with its wall time and peak memory, and the one-pass routine in process.
// The records cycle through the shipped database, so each is a real
// crossword of 5 x 5 to 35 x 35.
#include "core/crossword/importers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

QByteArray shippedLines()
{
    const std::filesystem::path data =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "Settings" / "gddb1.gdc";
    QFile file(QString::fromStdString(data.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A database of `records` records, made once per size for the whole run.
QString database(int records)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (made.count(records))
        return made[records];
    const QByteArray shipped = shippedLines();
    const QList<QByteArray> lines = shipped.split('\n');
    const QString path = dir.path() + QStringLiteral("/db%1.gdc").arg(records);
    QFile file(path);
    if (shipped.isEmpty() || !file.open(QIODevice::WriteOnly))
        return {};
    const int shippedRecords = int(lines.size()) - 1; // the file ends with a line end
    for (int n = 0; n < records; ++n)
        file.write(lines[n % shippedRecords] + '\n');
    file.close();
    return made[records] = path;
}

// The tool beside the benchmark in the build tree.
QString tool()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(self).absolutePath() + QStringLiteral("/../tools/crosswords/gridelle-crosswords");
}

void VerifyTool(benchmark::State& state)
{
    const QString path = database(int(state.range(0)));
    const QByteArray program = tool().toLocal8Bit();
    if (path.isEmpty() || !QFileInfo(tool()).isExecutable()) {
        state.SkipWithError("no database or no tool");
        return;
    }
    const QByteArray db = path.toLocal8Bit();
    long peakKb = 0;
    for (auto _ : state) {
        const char* argv[] = {program.constData(), "--db", db.constData(), "verify", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ) != 0)
            std::abort();
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("verify did not find the database sound");
            return;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["records"] = double(state.range(0));
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
}

void VerifyPath(benchmark::State& state)
{
    const QString path = database(int(state.range(0)));
    int records = 0;
    long problems = 0;
    for (auto _ : state) {
        if (!importers::verifyPath(path, [&](const QString&) { ++problems; }, &records))
            std::abort();
    }
    if (problems != 0 || records != state.range(0))
        state.SkipWithError("wrong count or problems found");
    state.counters["records"] = double(records);
}

} // namespace

BENCHMARK(VerifyTool)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(VerifyTool)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(VerifyPath)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
