/*
 * Turns clue values into characters and back through one table, in which a value is the index of
 * its character: 10 is ')' and 35 is 'p'.
 */
#include "core/crossword/codec.h"

#include <cmath>

namespace codec {

QString CluesToCode(const std::array<double, ClueCount>& values)
{
    QString code;
    code.reserve(ClueCount);
    for (double v : values) {
        // The range is tested before the cast, so int(v) stays inside the table.
        const bool whole = std::isfinite(v) && v >= 0 && v <= 35 && v == std::floor(v);
        code.append(QChar(whole ? Table[int(v)] : ' '));
    }
    return code;
}

int CodeToClue(const QString& code, int p)
{
    if (p < 1 || p > code.size())
        return 0;
    const char16_t c = code.at(p - 1).unicode();
    for (int v = 0; v < 36; ++v)
        if (Table[v] == c)
            return v;
    return 0;
}

std::array<int, ClueCount> decodeAll(const QString& code)
{
    std::array<int, ClueCount> values{};
    for (int i = 0; i < ClueCount; ++i)
        values[i] = CodeToClue(code, i + 1);
    return values;
}

} // namespace codec
