#pragma once
// Olsak's .g text format, black and white puzzles only, as its files show it:
// - lines before the first line that starts with ':' are commentary, free
//   text; a line that starts with '#' is a comment line anywhere, except a
//   "#d" line (the table of a colour puzzle's colours, refused as a colour
//   puzzle) and a "#t" line (a triddler, triangular cells, refused);
// - a line that starts with ':' is a separator, any text after the ':' a
//   label (":rows ----", ": columns"); the first opens the row section, one
//   line a row from the top, the second the column section, one line a column
//   from the left, a third ends the puzzle (the rest is commentary again);
// - a line's blocks are numbers separated by blanks (spaces, tabs, any
//   number of them, so the numbers may stand right-aligned); a blank line or
//   "0" is a line without blocks; a block with a letter after it ("3y") is
//   a colour puzzle's;
// - without a third separator the columns run to the file's end, blank lines
//   at the very end dropped.
// Every refusal names the file's line; a line whose blocks need more cells
// than the board has is refused.
#include "core/crossword/puzzle.h"

#include <QString>
#include <QStringList>

namespace importers {

// Whether the text's lines look like a .g file: a line that starts with ':'.
bool looksLikeG(const QStringList& lines);
bool parseG(const QString& text, Puzzle* puzzle, QString* reason);

} // namespace importers
