#pragma once
// Sound clue codes for tests: 700 characters of the code table, a different
// code for every number.
#include "core/crossword/codec.h"

#include <QString>

inline QString sampleClueCode(int n)
{
    QString c;
    for (int i = 0; i < codec::ClueCount; ++i)
        c.append(QChar(codec::Table[(i * 7 + n) % 36]));
    c[1] = QChar(codec::Table[(n / 36) % 36]); // numbers 36 apart differ too
    return c;
}
