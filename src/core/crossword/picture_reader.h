#pragma once
// Solution pictures as PBM and PGM files (plain and raw): dark pixels are
// filled cells, and the clues are the picture's own.
#include "core/crossword/puzzle.h"

#include <QByteArray>
#include <QString>

namespace importers {

// Whether the bytes start as a PBM or PGM file does.
bool isPortableMap(const QByteArray& bytes);
bool parsePortableMap(const QByteArray& bytes, Puzzle* puzzle, QString* reason);

} // namespace importers
