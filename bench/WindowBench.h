#pragma once
// What the window benchmarks share: dialogs that answer at once, the icon
// frames of a working directory, and the program set up around the runs.
#include "app/Program.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/platform/DataFiles.h"
#include "core/settings/Options.h"
#include "core/settings/WindowFiles.h"
#include "widgets/Dialogs.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace windowbench {

inline const std::filesystem::path SourceDir = std::filesystem::path(__FILE__).parent_path().parent_path();

inline QString shippedData()
{
    return QString::fromStdString((SourceDir / "data").string());
}

// The database of the working directory: one 35 x 35 crossword whose every
// line is one run of 35 (every cell open); its record.
inline database::CrosswordRecord writeFullCrossword()
{
    std::array<double, codec::ClueCount> full{};
    for (int line = 0; line < grid::Lines; ++line)
        full[line * grid::Places + 9] = grid::Size;
    const database::CrosswordRecord record{"03-06-2003", "Full", codec::cluesToCode(full)};
    platform::rewriteFile(database::DatabaseFile, platform::encode(database::recordText(record)));
    return record;
}

// A working directory of its own, made current, with the general options
// (no splash) and the full crossword as its database.
struct FullCrosswordFolder {
    QTemporaryDir dir;
    database::CrosswordRecord record;
    FullCrosswordFolder()
    {
        QDir(dir.path()).mkpath("Settings");
        QDir::setCurrent(dir.path());
        options::writeOptions({0, 1, 0, 0, 1});
        record = writeFullCrossword();
    }
};

// Answers every box at once and counts them.
struct QuietDialogs final : ui::Dialogs {
    int shown = 0;
    ui::Answer message(const QString&, const QString&, ui::Buttons) override
    {
        ++shown;
        return ui::Answer::Ok;
    }
    QString prompt(const QString&, const QString&, const QString&) override
    {
        ++shown;
        return {};
    }
};

// The shipped icon frames in folder/icons (which must exist), or small
// frames made here where the shipped ones cannot be copied.
inline void copyIconFrames(const QString& folder)
{
    const QString data = shippedData();
    for (int i = 0; i < windowfiles::IconFrameCount; ++i) {
        const QString name = "/icons/" + QString::number(i);
        if (!QFile::copy(data + name, folder + name)) {
            QImage frame(32, 32, QImage::Format_ARGB32);
            frame.fill(QColor(i * 2, 0, 128));
            frame.save(folder + name, "ICO");
        }
    }
}

// Runs the benchmarks on the offscreen platform (unless another is asked
// for) with every window registered; dialogs, when given, answer every box.
inline int runWindowBenchmarks(int argc, char** argv, ui::Dialogs* dialogs = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (dialogs)
        ui::setDialogs(dialogs);
    program::registerAllWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ui::resetWindows();
    return 0;
}

} // namespace windowbench
