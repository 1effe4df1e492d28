#include "app/Program.h"
#include "ui/Faces.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gridelle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gridelle"));
    QApplication::setWindowIcon(ui::programIcon());
    subs::registerAllWindows();
    subs::Main();
    // An option value other than 0 and 1 opens no window: the program ends.
    if (!subs::anyWindowLoaded())
        return 0;
    return app.exec();
}
