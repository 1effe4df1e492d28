#include "widgets/Faces.h"

static void initResources()
{
    // The pictures live in this static library: make sure they are registered.
    static const bool done = [] {
        Q_INIT_RESOURCE(gridelle);
        return true;
    }();
    (void)done;
}

namespace ui {

QPixmap builtinPicture(int number)
{
    initResources();
    return QPixmap(QStringLiteral(":/pictures/%1.bmp").arg(number));
}

QIcon programIcon()
{
    // Made once: reading its eight pictures took most of a window's
    // loading. Never destroyed, so no picture outlives the application
    // in a static destructor.
    static const QIcon* const icon = [] {
        initResources();
        // Every drawn size, so the task bar and the title bar each pick a sharp one.
        auto* made = new QIcon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            made->addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
        return made;
    }();
    return *icon;
}

} // namespace ui
