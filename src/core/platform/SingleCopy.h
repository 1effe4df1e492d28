#pragma once

#include <QString>

namespace platform {

// True when another copy of the program holds the single-copy lock. The first
// call takes the lock for this process when it is free and keeps it until exit.
bool anotherCopyRunning();
// Tests: drop the lock this process holds.
void releaseSingleCopyLock();

// The folder that holds the lock: the session's runtime folder, or without
// one a private folder of the user's own below the temporary folder (made if
// missing); empty when no safe folder can be had.
QString singleCopyLockFolder();

// Before the application object is made: without a session's runtime folder
// Qt would print a notice at start-up that the player cannot act on, since
// the lock uses a folder of its own then. Other messages pass on.
void quietMissingRuntimeFolder();

} // namespace platform
