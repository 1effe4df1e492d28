#pragma once

namespace program {

// Names the program and gives it its icon. No display name is set apart
// from the name: the platform would append it to every window's caption.
void setUpApplication();

// Qt's own words (the OK and Cancel of message boxes and prompts) in the
// language of the current locale, from Qt's translations; the game's texts
// come from its language files. Replaces what an earlier call loaded.
void loadQtTranslations();

// Registers the factories of all the program's windows.
void registerAllWindows();

// The start-up: opens the game window at once or the splash first.
void start();

// The game window keeps its game (with that extra on) when the program ends
// through Qt (the last window closed by the desktop, the session manager's
// quit) and on SIGTERM, after which the program still ends by the signal.
// Called by setUpApplication; once is enough.
void keepThePlaceAtTheEnd();
// What each of those ends does: the game window, if loaded, keeps its game.
void keepThePlace();

// True when the start-up opened a window.
bool anyWindowLoaded();

} // namespace program
