#pragma once
// The pictures built into the program: button faces, logo frames, the icon.
#include <QIcon>
#include <QPixmap>

namespace ui {

// Built-in picture 101..131 (button faces) or 200..241 (logo frames).
QPixmap builtinPicture(int number);
// The program's own 32 x 32 icon.
QIcon programIcon();

} // namespace ui
