#pragma once
// Built-in pictures by number and button faces through the current skin.
#include <QIcon>
#include <QPixmap>

namespace ui {

// Built-in picture 101..131 (button faces) or 200..241 (logo frames).
QPixmap builtinPicture(int number);
// The program's own 32 x 32 icon.
QIcon programIcon();

// The face for a picture index: the current skin's picture file, or the
// built-in picture when the skin says "none" or its file cannot be read. An
// empty skin entry gives no picture.
QPixmap LoadFace(int index, int builtin);

// A picture file named by a skin (relative to the working directory, with
// backslashes, or absolute); null when it cannot be read.
QPixmap loadPictureFile(const QString& name);

} // namespace ui
