/*
 * Converts clue values to a text code and back, using a value's position in Table as its
 * character. Writing goes through storedClue, which keeps the index within 0 to 35.
 */
#include "core/crossword/codec.h"

namespace codec {

namespace {
template <class Number>
QString codeOf(const std::array<Number, ClueCount>& values)
{
    QString code;
    code.reserve(ClueCount);
    for (const Number v : values)
        code.append(QChar(Table[storedClue(v)]));
    return code;
}
} // namespace

QString cluesToCode(const std::array<double, ClueCount>& values)
{
    return codeOf(values);
}

QString cluesToCode(const grid::Values& values)
{
    return codeOf(values);
}

int codeToClue(const QString& code, int p)
{
    if (p < 1 || p > code.size())
        return 0;
    const char16_t c = code.at(p - 1).unicode();
    // The bound of 36 leaves out the string's closing NUL, which would otherwise be found as value
    // 36.
    for (int v = 0; v < 36; ++v)
        if (Table[v] == c)
            return v;
    return 0;
}

grid::Values decodeAll(const QString& code)
{
    grid::Values values{};
    for (int i = 0; i < ClueCount; ++i)
        values[i] = codeToClue(code, i + 1);
    return values;
}

} // namespace codec
