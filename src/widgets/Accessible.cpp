#include "widgets/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace ui {

namespace {

QHash<QString, AccessibleFactory>& factories()
{
    static QHash<QString, AccessibleFactory> made;
    return made;
}

// Qt asks with each class name from the object's own up to QObject; a
// window made as a plain widget would otherwise be a bare client area.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (const auto it = factories().constFind(className); it != factories().constEnd())
        return (*it)(object);
    if (className == QLatin1String("QWidget") && object->isWidgetType()
        && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void registerAccessible(const char* className, AccessibleFactory make)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    factories().insert(QLatin1String(className), make);
}

QString boardCellName(int row, int column, SpokenState state)
{
    static const QString words[] = {QString(), QStringLiteral("empty"), QStringLiteral("filled"),
                                    QStringLiteral("marked"), QStringLiteral("blocked")};
    QString name = QStringLiteral("row %1, column %2").arg(row).arg(column);
    if (state != SpokenState::Untold)
        name += QStringLiteral(", ") + words[int(state)];
    return name;
}

} // namespace ui
