#include "app/Program.h"
#include "core/platform/SingleCopy.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::quietMissingRuntimeFolder();
    QApplication app(argc, argv);
    subs::setUpApplication();
    subs::registerAllWindows();
    subs::Main();
    // An option value other than 0 and 1 opens no window: the program ends.
    if (!subs::anyWindowLoaded())
        return 0;
    return app.exec();
}
