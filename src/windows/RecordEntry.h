#pragma once
// A won game's way into the record table: the holder's name is asked only
// when the solve earns a place.
#include <QString>

namespace records {

// The fixed prompt for a record holder's name (not a catalogue text).
QString namePrompt();

// Scores the solve, asks for a name when it earns a place, and rewrites the
// table in every case (a table edited by hand comes back in its written form).
void enterSolve(double seconds, double cells);

} // namespace records
