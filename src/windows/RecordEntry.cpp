/*
 * Turns a solve's time and cell count into a score, finds its place in the stored table, asks for
 * a name if there is one and writes the table back.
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
    play::RecordTable table = play::readRecords();
    const double score = play::score(seconds, cells);
    const int place = play::placeFor(table, score);
    if (place >= 0)
        play::insertAt(table, place, play::Record{ui::prompt(namePrompt(), QString()), score, seconds});
    play::writeRecords(table);
}

} // namespace records
