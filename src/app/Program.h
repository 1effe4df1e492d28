#pragma once

namespace subs {

// Registers the factories of all the program's windows.
void registerAllWindows();

// The start-up: opens the game window at once or the splash first.
void Main();

// True when Main opened a window.
bool anyWindowLoaded();

} // namespace subs
