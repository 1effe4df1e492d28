#include "widgets/Faces.h"

#include "core/settings/Skins.h"
#include "core/platform/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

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
    // Every drawn size, so the task bar and the title bar each pick a sharp one.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap loadPictureFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    QString path;
    if (QDir::isAbsolutePath(name) && QFileInfo::exists(name))
        path = name;
    else
        path = platform::resolve(name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

QPixmap LoadFace(int index, int builtin)
{
    const QString entry = Skins::SkinPicture(index);
    if (entry == QLatin1String("none"))
        return builtinPicture(builtin);
    if (entry.isEmpty())
        return {};
    QPixmap picture = loadPictureFile(entry);
    return picture.isNull() ? builtinPicture(builtin) : picture;
}

} // namespace ui
