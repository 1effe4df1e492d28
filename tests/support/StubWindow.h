#pragma once
// A stand-in for a window that a test does not look into: it loads an empty
// widget and counts its loadings, so a test sees that a switch reached it.
#include "widgets/Windows.h"

#include <QWidget>
#include <initializer_list>

struct StubWindow : ui::Window {
    int loads = 0;
    QWidget* create() override { return new QWidget; }
    void onLoad() override { ++loads; }
};

// Registers a stub for each window; dropWindows takes them away again.
inline void registerStubs(std::initializer_list<ui::WindowId> ids)
{
    for (ui::WindowId id : ids)
        ui::registerWindow(id, [] { return new StubWindow; });
}

// No factory left for these windows (stub or real) for the next test.
inline void dropWindows(std::initializer_list<ui::WindowId> ids)
{
    for (ui::WindowId id : ids)
        ui::registerWindow(id, nullptr);
}
