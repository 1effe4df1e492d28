/*
 * Turns a typed answer or a random draw into a record number, and joins the catalogue texts around
 * the question with the number of crosswords. Both ways round a fraction up, so record 3 covers
 * everything above 2 up to 3.
 */
#include "core/play/CrosswordChoice.h"

#include "core/crossword/database.h"
#include "core/platform/Numbers.h"
#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"

#include <cmath>

namespace play {

CrosswordChoice chooseCrossword(const QString& answer, int count)
{
    const double n = platform::leadingNumber(answer);
    // Written as a negation so that a NaN would end here too, along with zero and negative
    // numbers.
    if (!(n > 0))
        return {};
    // Compared before rounding up: with 10 crosswords, 9.2 opens record 10 while 10.5 is out of
    // range.
    if (n > count)
        return {CrosswordChoice::Kind::OutOfRange, 0};
    return {CrosswordChoice::Kind::Record, int(std::ceil(n))};
}

QString crosswordNumberPrompt(int count)
{
    return Language::LangText(Text::CrosswordNumberPrompt) + QString::number(count);
}

QString crosswordNumberTitle()
{
    return Language::LangText(Text::CrosswordNumberTitle);
}

QString badCrosswordNumberText(int count)
{
    return Language::LangText(Text::BadCrosswordNumber) + QString::number(count);
}

QString openingErrorTitle()
{
    return Language::LangText(Text::OpeningErrorTitle);
}

int drawCrossword(int count)
{
    const double r = database::RandomNumber(count);
    // A draw of exactly 0 would read no record at all.
    return r > 0 ? int(std::ceil(r)) : 1;
}

} // namespace play
