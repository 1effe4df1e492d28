#include "core/crossword/lines.h"

#include "core/platform/Numbers.h"

namespace grid {

double cellValue(const QString& text)
{
    // Most cells are empty or hold one or two digits: skip the general parse.
    const qsizetype n = text.size();
    if (n == 0)
        return 0;
    const char16_t c0 = text.at(0).unicode();
    if (c0 >= '0' && c0 <= '9') {
        if (n == 1)
            return c0 - '0';
        const char16_t c1 = text.at(1).unicode();
        if (n == 2 && c1 >= '0' && c1 <= '9')
            return (c0 - '0') * 10 + (c1 - '0');
    }
    return platform::leadingNumber(text);
}

} // namespace grid
