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
    initResources();
    return QIcon(QStringLiteral(":/icon/gridelle.png"));
}

} // namespace ui
