#pragma once
// What the journeys through the real windows share: a working directory made
// from the shipped data, known crosswords drawn as pictures, real gestures on
// the windows' controls, and the program's state set up and cleared.
#include "app/Program.h"
#include "core/crossword/database.h"
#include "core/crossword/grid.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Random.h"
#include "core/platform/SingleCopy.h"
#include "support/Pictures.h"
#include "support/ScriptedDialogs.h"
#include "support/ClueValues.h"
#include "support/TempDir.h"
#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"
#include "widgets/Windows.h"
#include "windows/GameWindow.h"
#include "windows/SplashWindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace journey {

// Every file of the shipped data/ into the working directory, as a first
// start of the program finds it.
inline void copyShippedData(const TempDir& dir)
{
    const QString from = sourcePath("data");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(dir.path() + '/' + relative).absolutePath());
        QFile::copy(path, dir.path() + '/' + relative);
        QFile::setPermissions(dir.path() + '/' + relative,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                  | QFileDevice::ReadOther);
    }
}

inline QByteArray fileBytes(const QString& relative)
{
    QFile f(QDir::current().filePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lines of a file as the program counts them (text after the last line end is a line).
inline int lineCount(const QByteArray& bytes)
{
    return int(bytes.count('\n')) + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
}

// A crossword drawn as rows of '#' (filled) and '.' (white).
struct Picture {
    std::vector<const char*> rows;
    int width() const { return int(std::strlen(rows.front())); }
    int height() const { return int(rows.size()); }
    bool filled(int column, int row) const { return rows[row][column] == '#'; }

    // Each line's runs of filled cells, the last next to the board.
    Clues lines() const
    {
        Clues lines;
        for (int c = 0; c < width(); ++c)
            lines.columns.append(runs([&](int r) { return filled(c, r); }, height()));
        for (int r = 0; r < height(); ++r)
            lines.rows.append(runs([&](int c) { return filled(c, r); }, width()));
        return lines;
    }
    // The clue values of its 700 clue cells.
    grid::Values clues() const { return clueValues(lines()); }
    QString code() const { return clueCode(lines()); }
    int cells() const { return width() * height(); }

private:
    template <class Filled> static QList<int> runs(Filled filled, int length)
    {
        QList<int> r;
        int run = 0;
        for (int k = 0; k < length; ++k) {
            if (filled(k)) {
                ++run;
            } else if (run) {
                r.append(run);
                run = 0;
            }
        }
        if (run)
            r.append(run);
        return r;
    }
};

// ---- Real gestures -----------------------------------------------------------

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A key stroke on a window: acted on at its release.
inline void key(QWidget* window, Qt::Key k)
{
    QTest::keyClick(window, k);
    flushDeletes();
}

inline void click(ui::PictureButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 10));
    flushDeletes();
}

inline void clickCell(ui::CellArray* cells, int index)
{
    QTest::mouseClick(cells, Qt::LeftButton, {}, cells->cellRect(index).center());
}

// Clicks a file's row in a file list, as the player picks it.
inline bool pick(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchFixedString);
    if (items.isEmpty())
        return false;
    list->scrollToItem(items.first());
    const QRect row = list->visualItemRect(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    return list->currentItem() == items.first() && items.first()->isSelected();
}

// ---- The program's state around a test ----------------------------------------

constexpr ui::WindowId AllWindows[] = {ui::WindowId::Game,  ui::WindowId::Editor,  ui::WindowId::Options,
                                       ui::WindowId::Help,  ui::WindowId::Records, ui::WindowId::Splash};

// Every window registered anew, ending the program counted in ends instead,
// the single-copy lock free, and today 5 March 2003.
inline void freshProgram(int& ends)
{
    ui::resetWindows(); // no window object of an earlier test
    program::registerAllWindows();
    ui::setEndProgram([&ends] { ++ends; });
    platform::releaseSingleCopyLock();
    platform::setToday(QDate(2003, 3, 5));
}

// No window, factory, end handler, lock, scripted draw or fixed day left for
// the next test.
inline void clearProgram()
{
    ui::resetWindows();
    for (ui::WindowId id : AllWindows)
        ui::registerWindow(id, nullptr);
    ui::setEndProgram(nullptr);
    platform::releaseSingleCopyLock();
    platform::setRandomSequence({});
    platform::setToday(QDate());
}

// The start the shipped options give, the tip of the day drawn from tipDraw:
// the splash runs its 42 frames and hands over to the game window (nullptr
// when it does not).
inline GameWindow* startThroughSplash(double tipDraw = 0.0)
{
    platform::setRandomSequence({tipDraw});
    program::start();
    auto* s = ui::windowAs<SplashWindow>(ui::WindowId::Splash);
    if (!s || !s->isLoaded())
        return nullptr;
    for (int tick = 1; tick <= 42; ++tick)
        s->frameTick();
    flushDeletes();
    return ui::windowAs<GameWindow>(ui::WindowId::Game);
}

// The top left of the board as rows of '#' (filled), 'x' (marked) and '.',
// each ended by '|', over the picture's size.
inline QString boardText(const GameWindow* g, const Picture& size)
{
    QString text;
    for (int r = 0; r < size.height(); ++r) {
        for (int c = 0; c < size.width(); ++c) {
            const play::CellState s = g->board.cell(grid::boardIndex(c, r));
            text += s == play::CellState::Filled ? '#' : s == play::CellState::Marked ? 'x' : '.';
        }
        text += '|';
    }
    return text;
}

// A journey on a copy of the shipped data with the program set up around
// it and boxes answered from a script; `added` is the number of a crossword
// it appends as the editor saves one.
class ShippedDataJourney : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    int ends = 0;

    void SetUp() override
    {
        copyShippedData(dir);
        freshProgram(ends);
    }
    void TearDown() override { clearProgram(); }
    int append(const Picture& picture, const QString& note)
    {
        EXPECT_TRUE(database::appendRecord({"12-01-2002", note, picture.code()}));
        return database::countCrosswords();
    }
};

} // namespace journey
