#pragma once
// The editor window of a test, opened over an extras file of the test's
// choosing in a working directory of its own, with every box scripted.
#include "support/EditorExtrasSupport.h"
#include "support/StubWindow.h"
#include "support/TempDir.h"
#include "widgets/Windows.h"
#include "windows/EditorWindow.h"

#include <gtest/gtest.h>

class EditorWithExtras : public ::testing::Test {
public:
    TempDir dir;
    FileDialogs dialogs;
    EditorWindow* ed = nullptr;

    void SetUp() override
    {
        dir.mkdir("Settings");
        ui::setEndProgram([] {});
        ui::registerWindow(ui::WindowId::Editor, [] { return new EditorWindow; });
        registerStubs({ui::WindowId::Game, ui::WindowId::Options, ui::WindowId::Help});
    }

    void TearDown() override
    {
        ui::resetWindows();
        for (ui::WindowId id : {ui::WindowId::Editor, ui::WindowId::Game, ui::WindowId::Options, ui::WindowId::Help})
            ui::registerWindow(id, nullptr);
        ui::setEndProgram(nullptr);
    }

    void openEditor(const QByteArray& extras)
    {
        dir.write("Settings/extras.ini", extras);
        ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
        ui::open(ui::WindowId::Editor);
        ASSERT_TRUE(ed && ed->isLoaded());
    }

    ui::CellArray* cells() const { return ed->controls.clueCells; }
    EditorWindow::DrawingBoard* board() const { return ed->controls.drawingBoard; }
};
