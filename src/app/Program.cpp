/*
 * Prepares the Qt application, ties window ids to factories and opens the first window. The order
 * of calls matters: the factories are registered before start asks for a window by id. Afterwards
 * anyWindowLoaded tells main whether to enter the event loop or end.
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
#include <QTranslator>
#include <memory>

namespace program {

void setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Gridelle"));
    QGuiApplication::setWindowIcon(ui::programIcon());
    loadQtTranslations();
}

void loadQtTranslations()
{
    // Installing a translator does not hand over ownership, so this pointer keeps the installed
    // one for the next call to remove and delete.
    static QTranslator* qtWords = nullptr;
    if (qtWords) {
        QCoreApplication::removeTranslator(qtWords);
        delete qtWords;
        qtWords = nullptr;
    }
    // Held by the unique_ptr until loading succeeds; on failure it is freed, qtWords stays null
    // and Qt shows its built-in words.
    auto words = std::make_unique<QTranslator>();
    if (words->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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

// An absent option compares equal to 0, so without a readable options file the splash opens.
void start()
{
    // Two tests, made independently: a value other than 0 and 1 opens nothing.
    if (options::readOption(options::Key::NoSplash) == 1)
        ui::open(ui::WindowId::Game);
    if (options::readOption(options::Key::NoSplash) == 0)
        ui::open(ui::WindowId::Splash);
}

// An id without a window is skipped, and a window that exists but is not loaded does not count.
bool anyWindowLoaded()
{
    // The start-up opens one of these two, or none.
    for (ui::WindowId id : {ui::WindowId::Game, ui::WindowId::Splash})
        if (ui::Window* w = ui::window(id); w && w->isLoaded())
            return true;
    return false;
}

} // namespace program
