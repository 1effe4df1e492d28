#include "app/Program.h"
#include "core/platform/SingleCopy.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::quietMissingRuntimeFolder();
    QApplication app(argc, argv);
    program::setUpApplication();
    program::registerAllWindows();
    program::start();
    // An option value other than 0 and 1 opens no window: the program ends.
    if (!program::anyWindowLoaded())
        return 0;
    return app.exec();
}
