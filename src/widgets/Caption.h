#pragma once
// A window caption as the task bar shows it. On X11 the platform gives a
// window whose caption is empty the program's name instead ("Gridelle");
// a window handed to keepEmptyCaption shows an empty caption as empty.
class QWidget;

namespace ui {

void keepEmptyCaption(QWidget* window);

} // namespace ui
