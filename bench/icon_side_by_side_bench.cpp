// The animated icon's cost beside a plain frame cycle, each program on an X
// server of its own, all at the same time: the game with its icon on; a bare
// window whose 50 ms timer sets the next of the same frames (decoded once);
// the same, growing its caption by a blank a tick and cutting it as the game
// does (the floor for a window that must show that caption); and a bare
// window whose 50 ms timer does nothing. Every process's CPU time and every
// X server's is read from /proc over the same stretch of wall time, so a
// machine busy with other work disturbs all of them alike.
//
//   icon_side_by_side_bench [--rounds=N] [--seconds=S] [--program=PATH]
//
// 5 rounds of 30 s unless told; --program runs another build of the game
// (an older one, to compare before and after under the same load).
//
// Not a test: it takes minutes and needs Xvfb.
#include "core/settings/Options.h"
#include "core/settings/WindowFiles.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// ---- The references, run in a child of this program ----

enum class Reference { Timer, Cycle, CaptionCycle };

// A bare window on a 50 ms timer; with frames, each tick makes the next one
// the window's icon, and with the caption it also grows that.
int runReference(Reference kind, const QString& frameFolder, int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<QIcon> frames;
    if (kind != Reference::Timer) {
        for (int i = 0; i < windowfiles::IconFrameCount; ++i) {
            QImageReader reader(frameFolder + '/' + QString::number(i));
            reader.setDecideFormatFromContent(true);
            const QImage image = reader.read();
            if (image.isNull()) {
                std::fprintf(stderr, "frame %d cannot be read\n", i);
                return 1;
            }
            frames.emplace_back(QPixmap::fromImage(image));
        }
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Gridelle"));
    window.resize(553, 586);
    window.show();
    std::size_t next = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (frames.empty())
            return;
        window.setWindowIcon(frames[next]);
        next = next + 1 == frames.size() ? 0 : next + 1;
        if (kind == Reference::CaptionCycle) {
            QString caption = window.windowTitle() + ' ';
            if (caption.size() > 500)
                caption.truncate(100);
            window.setWindowTitle(caption);
        }
    });
    timer.start();
    return app.exec();
}

// ---- Processes and their CPU time ----

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const char* folder,
            int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    for (const std::string& e : env)
        putenv(strdup(e.c_str()));
    if (folder && chdir(folder) != 0)
        _exit(127);
    // Quiet children: their chatter is not what is measured.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, 1);
        if (keepFd != 2)
            dup2(null, 2);
    }
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// CPU time of every thread of the process, in seconds: the scheduler's
// nanosecond count where the kernel keeps it, the clock ticks of stat
// otherwise.
double cpuSeconds(pid_t pid)
{
    double total = 0;
    bool precise = true;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        FILE* f = std::fopen((task.path() / "schedstat").c_str(), "r");
        unsigned long long ns = 0;
        if (!f || std::fscanf(f, "%llu", &ns) != 1)
            precise = false;
        if (f)
            std::fclose(f);
        total += double(ns) / 1e9;
    }
    if (precise && !error)
        return total;
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f)
        return 0;
    char line[4096] = {};
    const size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[n] = 0;
    const char* afterName = std::strrchr(line, ')');
    unsigned long long utime = 0, stime = 0;
    if (!afterName || std::sscanf(afterName + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                                  &stime) != 2)
        return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

bool alive(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

struct XServer {
    pid_t pid = -1;
    std::string display;
};

// An Xvfb on a free display, once it takes connections.
XServer startXServer()
{
    int ready[2];
    if (pipe(ready) != 0)
        return {};
    XServer x;
    x.pid = spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x768x24", "-nolisten",
                   "tcp"},
                  {}, nullptr, ready[1]);
    close(ready[1]);
    char number[32] = {};
    size_t got = 0;
    while (got < sizeof number - 1) {
        const ssize_t n = read(ready[0], number + got, sizeof number - 1 - got);
        if (n <= 0)
            break;
        got += size_t(n);
        if (std::memchr(number, '\n', got))
            break;
    }
    close(ready[0]);
    if (got == 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return {};
    }
    x.display = ":" + std::to_string(std::atoi(number));
    return x;
}

struct Subject {
    const char* name;
    XServer x;
    pid_t pid = -1;
};

int parse(const char* arg, const char* name, int fallback)
{
    const size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 ? std::atoi(arg + n) : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--reference=cycle") == 0)
        return runReference(Reference::Cycle, QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--reference=caption") == 0)
        return runReference(Reference::CaptionCycle, QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--reference=timer") == 0)
        return runReference(Reference::Timer, {}, argc, argv);

    int rounds = 5;
    int seconds = 30;
    std::string program = GRIDELLE_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        rounds = parse(argv[i], "--rounds=", rounds);
        seconds = parse(argv[i], "--seconds=", seconds);
        if (std::strncmp(argv[i], "--program=", 10) == 0)
            program = argv[i] + 10;
    }
    if (rounds < 1 || seconds < 1) {
        std::fprintf(stderr, "usage: %s [--rounds=N] [--seconds=S] [--program=PATH]\n", argv[0]);
        return 2;
    }

    // The game's working folder: the shipped data, the icon on, no splash,
    // no tip, and any number of copies (other runs may hold the lock).
    QTemporaryDir work;
    const QString data = QStringLiteral(GRIDELLE_SOURCE_DIR "/data");
    QDirIterator files(data, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = work.path() + from.mid(data.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }
    QDir::setCurrent(work.path());
    if (!options::writeOptions({1, 1, 0, 0, 1})) {
        std::fprintf(stderr, "cannot write the options\n");
        return 1;
    }
    const std::string folder = work.path().toStdString();
    const std::string frames = folder + "/icons";
    const std::string runtime = "XDG_RUNTIME_DIR=" + folder;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    enum { Game, Cycle, CaptionCycle, Timer };
    Subject subjects[] = {{"game"}, {"cycle"}, {"captioned"}, {"timer"}};
    const std::vector<std::string> commands[] = {
        {program},
        {self, "--reference=cycle", frames},
        {self, "--reference=caption", frames},
        {self, "--reference=timer"},
    };
    for (Subject& s : subjects) {
        s.x = startXServer();
        if (s.x.pid <= 0)
            return 1;
    }
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> env{"DISPLAY=" + subjects[i].x.display, "QT_QPA_PLATFORM=xcb", runtime};
        subjects[i].pid = spawn(commands[i], env, i == Game ? folder.c_str() : nullptr);
    }

    // Past the start and one whole cycle of the frames (5.55 s), so every
    // frame has been read once and the game sits idle.
    std::this_thread::sleep_for(std::chrono::seconds(8));
    bool ok = true;
    for (const Subject& s : subjects)
        if (!alive(s.pid) || !alive(s.x.pid)) {
            std::fprintf(stderr, "%s did not start\n", s.name);
            ok = false;
        }

    const auto printRow = [](const char* label, const double (&percent)[4][2]) {
        std::printf("%-6s", label);
        for (const auto& p : percent)
            std::printf(" %9.3f %9.3f", p[0], p[1]);
        const auto excess = [&percent](int over) {
            return percent[Game][0] + percent[Game][1] - percent[over][0] - percent[over][1];
        };
        std::printf(" %9.3f %9.3f\n", excess(Cycle), excess(CaptionCycle));
    };
    std::printf("per cent of one core, %d rounds of %d s, side by side; X: that program's X server\n", rounds,
                seconds);
    std::printf("%-6s", "round");
    for (const Subject& s : subjects)
        std::printf(" %9s %9s", s.name, "X");
    std::printf(" %9s %9s\n", "excess", "excess c.");
    double sums[4][2] = {};
    for (int round = 1; ok && round <= rounds; ++round) {
        double before[4][2];
        for (int i = 0; i < 4; ++i) {
            before[i][0] = cpuSeconds(subjects[i].pid);
            before[i][1] = cpuSeconds(subjects[i].x.pid);
        }
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        double used[4][2];
        for (int i = 0; i < 4; ++i) {
            used[i][0] = cpuSeconds(subjects[i].pid) - before[i][0];
            used[i][1] = cpuSeconds(subjects[i].x.pid) - before[i][1];
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double percent[4][2];
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) {
                percent[i][j] = 100.0 * used[i][j] / wall;
                sums[i][j] += percent[i][j];
            }
        printRow(std::to_string(round).c_str(), percent);
        std::fflush(stdout);
        for (const Subject& s : subjects)
            if (!alive(s.pid)) {
                std::fprintf(stderr, "%s ended during the run\n", s.name);
                ok = false;
            }
    }
    if (ok) {
        double mean[4][2];
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j)
                mean[i][j] = sums[i][j] / rounds;
        printRow("mean", mean);
        std::printf("excess: game + its X server above the frame cycle + its X server;\n"
                    "excess c.: the same above the frame cycle that grows its caption\n");
    }

    for (Subject& s : subjects) {
        for (pid_t pid : {s.pid, s.x.pid}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    return ok ? 0 : 1;
}
