#pragma once
// What a test of real windows starts from: a working directory of its own,
// the user's side of every box scripted, and ending the program counted in
// ends instead of done. No window object outlives the test.
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/Windows.h"
#include <gtest/gtest.h>

class WindowTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    int ends = 0;

    WindowTest() { ui::setEndProgram([this] { ++ends; }); }
    ~WindowTest() override
    {
        ui::resetWindows();
        ui::setEndProgram(nullptr);
    }
};
