/*
 * Describes painted buttons and cell arrays to Qt's accessibility layer through a factory that
 * picks an interface by class name. A cell has no object of its own, so its interface holds the
 * array and an index and asks the array for text, place and state at each query. The table creates
 * these interfaces on demand, remembers their ids and deletes them when it goes.
 */
#include "widgets/Accessible.h"

#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace ui {

namespace {

class ButtonInterface : public QAccessibleWidget {
public:
    explicit ButtonInterface(PictureButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // The press arrives as the button's own clicked signal, without mouse events; other action
        // names do nothing.
        if (name == pressAction())
            emit static_cast<PictureButton*>(widget())->clicked();
    }
};

// One cell of a cell array; it has no object of its own.
class CellInterface : public QAccessibleInterface {
public:
    CellInterface(CellArray* cells, int index) : cells_(cells), index_(index) {}

    // A reader may hold a cell after its array is destroyed, which clears the guarded pointer, or
    // after the array was refilled with fewer cells.
    bool isValid() const override { return cells_ && index_ < cells_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return cells_ ? cells_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(cells_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? cells_->text(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = cells_->cellRect(index_);
        // The array gives the rectangle in its own coordinates, while accessibility clients expect
        // screen coordinates.
        return QRect(cells_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.disabled = isValid() && !cells_->isCellEnabled(index_);
        return s;
    }
    int index() const { return index_; }

private:
    QPointer<CellArray> cells_;
    int index_;
};

class CellArrayInterface : public QAccessibleWidget {
public:
    explicit CellArrayInterface(CellArray* cells) : QAccessibleWidget(cells, QAccessible::Table) {}
    ~CellArrayInterface() override
    {
        // Registered interfaces stay in Qt's cache until deleted by id, and cells have no QObject
        // whose end would remove them.
        for (QAccessible::Id id : std::as_const(children_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return cells()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= cells()->count())
            return nullptr;
        // Made when first asked for: a board has 1925 cells.
        auto it = children_.constFind(index);
        // A cell asked for again gives the interface registered the first time, so its identity
        // stays stable.
        if (it == children_.constEnd())
            it = children_.insert(index, QAccessible::registerAccessibleInterface(new CellInterface(cells(), index)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const CellInterface*>(child);
        // The parent test turns away a cell that belongs to another array, whose index would mean
        // nothing here.
        return cell && cell->parent() == this ? cell->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int i = cells()->cellAt(cells()->mapFromGlobal(QPoint(x, y)));
        // A point on no cell gives null.
        return i < 0 ? nullptr : child(i);
    }

private:
    CellArray* cells() const { return static_cast<CellArray*>(widget()); }
    // Mutable because child() is const yet fills it on demand.
    mutable QHash<int, QAccessible::Id> children_;
};

// Qt passes the class name with its namespace, so the names here must match in full. Null leaves
// the object to Qt's other handling.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ui::PictureButton"))
        return new ButtonInterface(static_cast<PictureButton*>(object));
    if (className == QLatin1String("ui::CellArray"))
        return new CellArrayInterface(static_cast<CellArray*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A local static is initialised once, so the factory is registered a single time however many
    // controls call this.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

} // namespace ui
