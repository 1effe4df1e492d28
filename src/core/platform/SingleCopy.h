#pragma once

namespace platform {

// True when another copy of the program holds the single-copy lock. The first
// call takes the lock for this process when it is free and keeps it until exit.
bool anotherCopyRunning();
// Tests: drop the lock this process holds.
void releaseSingleCopyLock();

} // namespace platform
