#pragma once
// What a screen reader learns of the painted controls: a picture button is a
// button (named by its command's text, pressed by the reader's press
// action), a cell array is a table whose cells are named by their texts.

namespace ui {

// Registers the accessibility factory; the controls call it, once is enough.
void installAccessibility();

} // namespace ui
