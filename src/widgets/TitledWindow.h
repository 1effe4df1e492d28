#pragma once
// The windows with a title bar (options, help): a fixed single border,
// minimise and close boxes, no maximise box, the navy ground.
#include <QWidget>

namespace ui {

class Window;

// A top-level window of a fixed client size, placed where the system puts
// new windows. Its close box closes `owner` the way a closing button would
// (timers stopped, widgets dropped, variables kept); the program ends when
// no window of it remains open.
QWidget* makeTitledWindow(Window* owner, int width, int height);

} // namespace ui
