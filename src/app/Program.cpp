/*
 * Sets up the application, registers the window factories, opens the first window and makes the
 * game window keep its game when the program ends. Setup needs an existing application object, and
 * start() opens windows by id, so it relies on the factories being registered first. Qt's quit and
 * session signals reach keepThePlace() directly, while SIGTERM travels as one byte through a
 * socket pair into the event loop, because a signal handler may not run Qt code.
 */
#include "app/Program.h"

#include "core/settings/Options.h"
#include "widgets/Faces.h"
#include "widgets/Windows.h"
#include "windows/EditorWindow.h"
#include "windows/GameWindow.h"
#include "windows/HelpWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/RecordsWindow.h"
#include "windows/SplashWindow.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTranslator>
#include <csignal>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace program {

namespace {

// The signal handler only writes here; the event loop does the rest.
int termSignal[2] = {-1, -1};

void onTermSignal(int)
{
    const char byte = 1;
    // write() is async-signal-safe; its result goes unused because the handler could do nothing
    // about a failure.
    [[maybe_unused]] const auto written = ::write(termSignal[1], &byte, 1);
}

} // namespace

void setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Gridelle"));
    QGuiApplication::setWindowIcon(ui::programIcon());
    loadQtTranslations();
    keepThePlaceAtTheEnd();
}

void keepThePlace()
{
    if (auto* game = ui::windowAs<GameWindow>(ui::WindowId::Game); game && game->isLoaded())
        game->keepGame();
}

void keepThePlaceAtTheEnd()
{
    static bool watching = false;
    // Without an application object nothing is marked as watched, so a later call, made once it
    // exists, can still connect.
    if (watching || !qGuiApp)
        return;
    watching = true;
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, qGuiApp, [] { keepThePlace(); });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp, [](QSessionManager&) { keepThePlace(); });
    // If no socket pair can be made, the quit and session connections above still work and SIGTERM
    // keeps its existing action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, termSignal) != 0)
        return;
    auto* notifier = new QSocketNotifier(termSignal[0], QSocketNotifier::Read, qGuiApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qGuiApp, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(termSignal[0], &byte, 1);
        keepThePlace();
        // Ends as it always did on SIGTERM: by the signal.
        std::signal(SIGTERM, SIG_DFL);
        // With the default action restored this ends the process; with onTermSignal still
        // installed it would only write another byte.
        std::raise(SIGTERM);
    });
    // Installed last, so the handler cannot run while termSignal still holds -1.
    struct sigaction action = {};
    action.sa_handler = onTermSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

void loadQtTranslations()
{
    static QTranslator* qtWords = nullptr;
    if (qtWords) {
        // installTranslator() takes no ownership, so the static pointer is what lets a repeated
        // call remove and free the old translator.
        QCoreApplication::removeTranslator(qtWords);
        delete qtWords;
        qtWords = nullptr;
    }
    auto words = std::make_unique<QTranslator>();
    if (words->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Released only on success: after a failed load unique_ptr frees the translator and
        // qtWords stays null.
        qtWords = words.release();
        QCoreApplication::installTranslator(qtWords);
    }
}

void registerAllWindows()
{
    // Each window of the program adds its factory here.
    ui::registerWindow(ui::WindowId::Game, [] { return new GameWindow; });
    ui::registerWindow(ui::WindowId::Records, [] { return new RecordsWindow; });
    ui::registerWindow(ui::WindowId::Splash, [] { return new SplashWindow; });
    ui::registerWindow(ui::WindowId::Editor, [] { return new EditorWindow; });
    ui::registerWindow(ui::WindowId::Options, [] { return new OptionsWindow; });
    ui::registerWindow(ui::WindowId::Help, [] { return new HelpWindow; });
}

void start()
{
    // Two tests, made independently: a value other than 0 and 1 opens nothing.
    if (options::readOption(options::key::NoSplash) == 1)
        ui::open(ui::WindowId::Game);
    if (options::readOption(options::key::NoSplash) == 0)
        ui::open(ui::WindowId::Splash);
}

bool anyWindowLoaded()
{
    // The start-up opens one of these two, or none.
    for (ui::WindowId id : {ui::WindowId::Game, ui::WindowId::Splash})
        if (ui::Window* w = ui::window(id); w && w->isLoaded())
            return true;
    return false;
}

} // namespace program
