/*
 * Starts the program with different options files and checks which window comes up, steps the
 * splash to its hand-over, and tries a start while another holder has the lock. The Startup
 * fixture registers the windows and frees the single-copy lock before each of its tests, then
 * resets both afterwards. Splash ticks are called by hand, so the frames need no waiting. The last
 * test stands outside the fixture and checks the application's name and icon.
 */
#include "app/Program.h"
#include "core/settings/Options.h"
#include "windows/SplashWindow.h"
#include "windows/GameWindow.h"
#include "core/platform/SingleCopy.h"
#include "support/OptionsFiles.h"
#include "support/WindowTest.h"
#include "widgets/Faces.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QLockFile>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Startup : public WindowTest {
protected:
    // Holds the rival lock for as long as it is set; TearDown() drops it, so later tests find the
    // lock free.
    std::unique_ptr<QLockFile> otherCopy;

    void SetUp() override
    {
        dir.mkdir("Settings");
        program::registerAllWindows();
        platform::releaseSingleCopyLock();
    }
    void TearDown() override
    {
        ui::resetWindows();
        platform::releaseSingleCopyLock();
        otherCopy.reset();
    }
    // Another copy of the program: the lock taken by someone else.
    void startAnotherCopy()
    {
        // The path has to be the one the program locks, or the refusal test would see no other
        // copy.
        otherCopy = std::make_unique<QLockFile>(
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/gridelle.lock");
        // 0 means no waiting. A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(otherCopy->tryLock(0));
    }
    static bool loaded(ui::WindowId id) { return ui::window(id)->isLoaded(); }
    static SplashWindow& theSplash() { return *ui::windowAs<SplashWindow>(ui::WindowId::Splash); }
    QStringList files() const
    {
        QStringList list;
        QDirIterator it(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            list << it.next();
        // Directory order is not fixed, so the list is sorted to make two listings comparable.
        list.sort();
        return list;
    }
};

} // namespace

TEST_F(Startup, MainOpensTheGameTheSplashOrNothing)
{
    // Of the fifth lines tried, 1 opens the game, 0 the splash and 2 neither window, so the value
    // is not a plain yes or no.
    struct Case { const char* options; bool game; bool splash; } cases[] = {
        {"1\r\n0\r\n0\r\n0\r\n1\r\n", true, false},
        {"1\r\n0\r\n0\r\n0\r\n0\r\n", false, true},
        {nullptr, false, true},                    // no options file: absent
        {"1\r\n0\r\n0\r\n1\r\n", false, true},     // four lines: absent
        {"1\r\n0\r\n0\r\n0\r\n1 \r\n", false, true}, // a blank after the digit reads 0
        {"1\r\n0\r\n0\r\n0\r\n2\r\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options ? c.options : "(no file)");
        if (c.options)
            dir.write("Settings/gd10.ini", c.options);
        program::start();
        EXPECT_EQ(loaded(ui::WindowId::Game), c.game);
        EXPECT_EQ(loaded(ui::WindowId::Splash), c.splash);
        EXPECT_EQ(program::anyWindowLoaded(), c.game || c.splash);
        EXPECT_TRUE(dialogs.shown.isEmpty());
        // The next case must start with no window loaded and the lock free, or this case's window
        // would count in it.
        ui::resetWindows();
        platform::releaseSingleCopyLock();
    }
}

TEST_F(Startup, SplashPlaysFrames200To240ThenHandsOver)
{
    program::start();
    SplashWindow& s = theSplash();
    QWidget* w = s.widget();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(w->size(), QSize(383, 147));
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Halving odd sizes rounds, so the centres may be a pixel apart.
    EXPECT_LE(std::abs(w->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(w->geometry().center().y() - screen.center().y()), 1);
    EXPECT_EQ(s.controls.logo->geometry(), QRect(0, 0, 382, 146));
    // Drawn at twice its size and in colour, though the window takes no input.
    w->repaint();
    const QImage shown = w->grab().toImage();
    const QImage first = ui::builtinPicture(200).toImage();
    // The even coordinates halve exactly: widget pixel (380, 144) shows picture pixel (190, 72).
    for (QPoint p : {QPoint(0, 0), QPoint(100, 60), QPoint(380, 144)})
        EXPECT_EQ(shown.pixelColor(p), first.pixelColor(p / 2)) << p.x() << "," << p.y();
    EXPECT_EQ(s.controls.frameTimer->interval(), 80);
    EXPECT_TRUE(s.controls.frameTimer->isActive());

    auto frame = [&] { return s.controls.logo->pixmap().toImage(); };
    ASSERT_FALSE(ui::builtinPicture(200).isNull());
    EXPECT_EQ(frame(), ui::builtinPicture(200).toImage());
    // Taken now because onClose() clears controls; a QPointer also turns null if the timer is
    // deleted, which the check after the hand-over relies on.
    QPointer<QTimer> timer = s.controls.frameTimer;
    // Tick 1 shows picture 200 again and tick 41 shows 240; the game must stay unloaded through
    // all 41.
    for (int tick = 1; tick <= 41; ++tick) {
        s.frameTick();
        ASSERT_EQ(frame(), ui::builtinPicture(200 + tick - 1).toImage()) << tick;
        ASSERT_FALSE(loaded(ui::WindowId::Game));
    }
    EXPECT_EQ(s.frameTicks, 41);

    s.frameTick(); // the 42nd: the game window, frame 241 never shown
    EXPECT_TRUE(loaded(ui::WindowId::Game));
    EXPECT_TRUE(ui::window(ui::WindowId::Game)->widget()->isVisible());
    EXPECT_FALSE(s.isLoaded());
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive());
    // The hand-over returns before counting, so the counter stays at 41.
    EXPECT_EQ(s.frameTicks, 41);
    EXPECT_EQ(ends, 0);
}

TEST_F(Startup, ASecondCopyIsRefusedUnlessAllowed)
{
    dir.write("Settings/gd10.ini", optionsFile("10000"));
    startAnotherCopy();
    const QStringList before = files();

    program::start();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().kind, Shown::Message);
    EXPECT_EQ(dialogs.last().text, "Program alrady run!");
    EXPECT_EQ(dialogs.last().title, ""); // the program's own title
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::Ok);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(loaded(ui::WindowId::Splash));
    EXPECT_FALSE(loaded(ui::WindowId::Game));
    EXPECT_FALSE(program::anyWindowLoaded());
    // Compares names only: a refused start neither adds nor removes a file.
    EXPECT_EQ(files(), before);
    ui::resetWindows();
    // Cleared so that the next empty check speaks for the second start alone.
    dialogs.shown.clear();

    // "mstarts" 1: the splash plays.
    dir.write("Settings/gd10.ini", "1\r\n1\r\n0\r\n0\r\n0\r\n");
    program::start();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(loaded(ui::WindowId::Splash));
    EXPECT_TRUE(theSplash().controls.frameTimer->isActive());
    ui::resetWindows();

    // "splash" 1: the game at once, no check whatever "mstarts" says.
    dir.write("Settings/gd10.ini", "1\r\n0\r\n0\r\n0\r\n1\r\n");
    program::start();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(loaded(ui::WindowId::Game));
    EXPECT_FALSE(loaded(ui::WindowId::Splash));
    // Counted over the whole test: the 1 is from the refused start, and the two later starts added
    // none.
    EXPECT_EQ(ends, 1);
}

TEST(Application, CaptionsCarryNoDisplayNameOfTheProgram)
{
    const QString before = QCoreApplication::applicationName();
    program::setUpApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), "Gridelle");
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    // A display name set of its own is appended by the platform to every
    // caption ("Editor — Gridelle" in the task bar); unset, it follows the name.
    QCoreApplication::setApplicationName("probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    // The name is shared by the whole process, so later tests must find it as it was.
    QCoreApplication::setApplicationName(before);
}
