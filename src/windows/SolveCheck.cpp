#include "windows/SolveCheck.h"

#include "windows/RecordTable.h"
#include "core/platform/Numbers.h"
#include "widgets/Dialogs.h"
#include "widgets/Windows.h"

#include <QTimer>

namespace solvecheck {

double leadingValue(const QString& text)
{
    return platform::leadingNumber(text);
}

void startGame(QTimer* vinopr, QTimer* gametime, int& timeingame)
{
    vinopr->start();
    timeingame = 0;
    gametime->start();
}

void success(QTimer* vinopr, QTimer* gametime, int timeingame, int X, int Y)
{
    // Stopped first, so no later tick reports the same board again while the
    // boxes below wait, and the time stays what it was.
    vinopr->stop();
    gametime->stop();
    ui::message(QStringLiteral("you vin"), QString(), ui::Buttons::Ok);
    subs::AddRecord(timeingame, double(X) * double(Y));
    ui::open(ui::WindowId::Winners);
}

} // namespace solvecheck
