#pragma once
// The extras the player chose, in "Settings\extras.ini": one line each in
// the general options' layout ("Undo =  1"). Every extra is off unless its
// line says exactly 1, so a missing file leaves the program as it always was.
#include <QString>
#include <array>

namespace options {

inline const QString ExtrasFile = QStringLiteral("Settings\\extras.ini");

enum class Extra : int {
    DragPainting,
    Undo,
    FinishedLines,
    Hints,
    EditorDrawing,
    SolverVerdict,
    EditorImport,
    KeepGame,
    SolvedCrosswords,
    KeyboardPlay,
    GeneratedCrosswords,
};
constexpr int ExtraCount = 11;

using ExtraSwitches = std::array<bool, ExtraCount>;

// The name the file gives an extra: "Drag painting", "Undo", ...
QString extraName(Extra extra);

// Read anew on every call, like the general options.
bool extraOn(Extra extra);
ExtraSwitches readExtras();

// One line an extra in a fixed order, CR LF each: the later extras' lines
// come after the first seven, which read and write as they always did.
QString extrasText(const ExtraSwitches& on);
// Replaces the whole file; false (the old file kept) when it cannot.
bool writeExtras(const ExtraSwitches& on);

} // namespace options
