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

// True when the start-up opened a window.
bool anyWindowLoaded();

} // namespace program
