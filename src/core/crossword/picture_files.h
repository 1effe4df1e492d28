#pragma once
// Solution pictures as puzzles: PNG, PBM/PGM/PPM (plain and raw), XPM and
// uncompressed BMP, decoded here so that core needs no image library. (The
// solved picture is written as a PNG by puzzle_writers.)
#include "core/crossword/puzzle.h"

#include <QByteArray>
#include <QString>

namespace importers {

// Whether the bytes start as one of the pictures read here.
bool isPicture(const QByteArray& bytes);

// The puzzle a picture draws, one pixel a cell: a pixel is filled when its
// luminance, laid over white by its alpha, is below half (so transparent is
// white). The clues are the picture's and the picture is the goal. A picture
// wider or higher than a board (MaxSide) is refused before it is decoded.
bool parsePicture(const QByteArray& bytes, Puzzle* puzzle, QString* reason);

// The CRC-32 a PNG chunk ends with, over its type and then its body.
quint32 crc32(QByteArrayView a, QByteArrayView b = {});

} // namespace importers
