#pragma once
// The clues of a puzzle file for the editor (its import extra): read, parsed
// by the importers, trimmed of empty edge lines, and refused unless they fit
// the board.
#include "core/crossword/grid.h"
#include "core/crossword/solver.h"
#include "core/crossword/verdict.h"

#include <QString>
#include <QStringList>

namespace authoring {

// Read at most this much of a puzzle file: a picked film or disk image must
// not stall the editor.
constexpr qint64 LargestPuzzleFile = 4 * 1024 * 1024;

struct PuzzleImport {
    enum class Outcome { Loaded, Unreadable, Refused };
    Outcome outcome = Outcome::Refused;
    QString fileName;    // Unreadable: the file's name, without its folder
    QString reason;      // Refused: why, in the words the message ends with
    grid::Values values{}; // Loaded: the clues
    QStringList warnings;  // Loaded: what the file gave otherwise than it stands (a dropped character)
};

PuzzleImport importPuzzle(const QString& path);

// Whether the clues fit the editor: at most 35 by 35 and ten blocks a line.
// The reason names the first line at fault as the file counts it.
bool fitsBoard(const solver::Clues& clues, const verdict::Naming& naming, QString* reason);

} // namespace authoring
