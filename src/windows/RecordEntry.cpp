/*
 * Passes a solve's figures to the core record code along with a callback, so the name dialog opens
 * only if that code calls it.
 */
#include "windows/RecordEntry.h"

#include "core/play/RecordTable.h"
#include "widgets/Dialogs.h"

namespace records {

QString namePrompt()
{
    return QStringLiteral("Запиши свое имя. Пусть потомки тебя помнят!");
}

void enterSolve(double seconds, double cells)
{
    play::enterSolve(seconds, cells, [] { return ui::prompt(namePrompt(), QString()); });
}

} // namespace records
