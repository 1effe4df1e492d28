/*
 * Picks one tip by a random draw and reads the language catalogue field by field up to it before
 * showing it.
 */
#include "windows/TipWindow.h"

#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"
#include "core/platform/Random.h"
#include "widgets/Dialogs.h"

#include <cmath>

namespace tipoftheday {

// 0.125 gives 1.5 and so 2, while 0.375 gives 4.5 and so 4.
int tipNumber(double r)
{
    // rint rounds a half to the even neighbour in the default rounding mode.
    return int(std::rint(r * language::TipCount));
}

void showTip()
{
    QByteArray bytes;
    if (!platform::readFile(language::CatalogueFileSmallS, &bytes))
        return;
    platform::FieldReader reader(platform::decode(bytes));
    QString skipped;
    for (int line = 1; line < language::FirstTipLine; ++line)
        if (!reader.nextLine(&skipped))
            return;
    platform::stirRandom();
    const int n = tipNumber(platform::random());
    if (n == 0)
        return;
    QString tip;
    // Fields come in sequence, so tip n is reached by overwriting tip n times.
    for (int k = 1; k <= n; ++k)
        if (!reader.next(&tip))
            return;
    ui::message(tip, language::langText(text::TipTitle), ui::Buttons::Ok);
}

} // namespace tipoftheday
