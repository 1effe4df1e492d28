#pragma once
// The colours the windows paint, as a user sees them.
#include <QColor>

namespace colours {
inline const QColor White(255, 255, 255);
inline const QColor Navy(0, 0, 128);       // every window's ground
inline const QColor Red(255, 0, 0);        // marked cells, rules, prompts
inline const QColor Purple(128, 0, 128);   // prompt text
inline const QColor ClueBack(192, 192, 255);
inline const QColor Green(0, 255, 0);      // a full line in the editor
inline const QColor LightRed(255, 128, 128); // a line too long
} // namespace colours
