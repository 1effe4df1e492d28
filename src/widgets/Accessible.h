#pragma once
// What a screen reader learns of the painted controls. Each control says what
// it is in its own file and registers that here, so this file knows none of
// them: a picture button is a button, a cell array a table of cells. Here
// live the registry, the words a board cell is told by, and the rule that
// a top-level window is a window to a screen reader.
#include <QString>

class QAccessibleInterface;
class QObject;

namespace ui {

// Makes the interface of one control; the object is of the registered class.
using AccessibleFactory = QAccessibleInterface* (*)(QObject* object);

// Registers the interface of a class by its name as Qt gives it ("ui::CellArray").
// A control calls it when made; registering a class again changes nothing.
void registerAccessible(const char* className, AccessibleFactory make);

// The state a board cell is told by, as its owner knows it; Untold leaves
// the state out.
enum class SpokenState : unsigned char { Untold, Empty, Filled, Marked, Blocked };

// "row 3, column 7, filled": rows and columns counted from 1 at the board's
// top left.
QString boardCellName(int row, int column, SpokenState state);

} // namespace ui
