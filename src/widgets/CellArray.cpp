#include "widgets/CellArray.h"

#include "core/crossword/grid.h"
#include "widgets/Palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QStaticText>

namespace ui {

namespace {

// One cell of a cell array; it has no object of its own.
class CellInterface : public QAccessibleInterface {
public:
    CellInterface(CellArray* cells, int index) : cells_(cells), index_(index) {}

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
        return t == QAccessible::Name && isValid() ? cells_->spokenName(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = cells_->cellRect(index_);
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
        if (it == children_.constEnd())
            it = children_.insert(index, QAccessible::registerAccessibleInterface(new CellInterface(cells(), index)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const CellInterface*>(child);
        return cell && cell->parent() == this ? cell->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int i = cells()->cellAt(cells()->mapFromGlobal(QPoint(x, y)));
        return i < 0 ? nullptr : child(i);
    }

private:
    CellArray* cells() const { return static_cast<CellArray*>(widget()); }
    mutable QHash<int, QAccessible::Id> children_;
};

QAccessibleInterface* makeInterface(QObject* object)
{
    return new CellArrayInterface(static_cast<CellArray*>(object));
}

} // namespace

CellArray::CellArray(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
    font_ = font();
    font_.setPixelSize(9);
    registerAccessible(staticMetaObject.className(), makeInterface);
}

void CellArray::setCells(const QVector<QRect>& rects, const QColor& back, const QColor& fore)
{
    cells_.clear();
    cells_.reserve(rects.size());
    for (const QRect& r : rects)
        cells_.append(Cell{r, {}, back, fore});
    update();
}

void CellArray::setText(int i, const QString& text)
{
    Cell& c = cells_[i];
    if (c.text == text)
        return;
    c.text = text;
    update(c.rect);
}

void CellArray::setBack(int i, const QColor& colour)
{
    Cell& c = cells_[i];
    if (c.back == colour)
        return;
    c.back = colour;
    update(c.rect);
}

void CellArray::setFore(int i, const QColor& colour)
{
    Cell& c = cells_[i];
    if (c.fore == colour)
        return;
    c.fore = colour;
    update(c.rect);
}

void CellArray::setCellEnabled(int i, bool enabled)
{
    cells_[i].enabled = enabled;
}

void CellArray::setTransparent(int i, bool transparent)
{
    Cell& c = cells_[i];
    if (c.transparent == transparent)
        return;
    c.transparent = transparent;
    update(c.rect);
}

void CellArray::setCellFont(const QFont& font)
{
    font_ = font;
    texts_.clear();
    update();
}

void CellArray::setCellAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void CellArray::setGrid(QPoint origin)
{
    grid_ = true;
    origin_ = origin;
    update();
}

QString CellArray::spokenName(int i) const
{
    const Cell& c = cells_[i];
    if (grid_) {
        // The board's squares follow the clue places, down and across.
        const QPoint square = c.rect.topLeft() - origin_;
        const int column = square.x() / grid::Square - grid::Places;
        const int row = square.y() / grid::Square - grid::Places;
        if (column >= 0 && row >= 0 && column < grid::Size && row < grid::Size
            && c.rect == squareRect(origin_, grid::boardSquare(grid::boardIndex(column, row))))
            return boardCellName(row + 1, column + 1, c.spoken);
    }
    return c.text;
}

int CellArray::cellAt(QPoint p) const
{
    // Neighbours overlap by one pixel; the later cell is drawn on top.
    for (int i = int(cells_.size()) - 1; i >= 0; --i)
        if (cells_[i].rect.contains(p))
            return i;
    return -1;
}

void CellArray::paintGrid(QPainter& painter, const QRect& area) const
{
    constexpr int step = grid::Square;
    constexpr int lines = grid::Size + grid::Places; // squares per side
    auto fill = [&](const QRect& r) {
        if (r.intersects(area))
            painter.fillRect(r, Qt::black);
    };
    for (int k = 0; k <= lines; ++k) {
        // The lines between clue places run along the board only.
        const int start = (k >= 1 && k < grid::Places) ? grid::Places : 0;
        const int length = step * (lines - start) + 1;
        // A thick line is centred on its grid position.
        const int width = grid::lineWidth(k, true);
        const int x = origin_.x() + step * k - (width == 3 ? 1 : 0);
        fill(QRect(x, origin_.y() + step * start, width, length));
        const int height = grid::lineWidth(k, false);
        const int y = origin_.y() + step * k - (height == 3 ? 1 : 0);
        fill(QRect(origin_.x() + step * start, y, length, height));
    }
}

void CellArray::drawCellText(QPainter& painter, const Cell& c) const
{
    // Laying out the same few texts (clue numbers) for every cell of every
    // repaint costs more than the rest of the painting: keep them laid out.
    auto it = texts_.constFind(c.text);
    if (it == texts_.constEnd()) {
        if (texts_.size() > 4096)
            texts_.clear();
        QStaticText text(c.text);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font_);
        it = texts_.insert(c.text, text);
    }
    const QRectF r(c.rect);
    QSizeF size = it->size();
    // Neighbouring cells share their edge column with a grid line: a text
    // keeps one clear column inside each, or "10" beside "10" reads "1010".
    // A text wider than that is narrowed to fit, never cut.
    const qreal room = r.width() - 2 * TextMargin;
    const qreal narrowing = size.width() > room ? room / size.width() : 1.0;
    size.setWidth(size.width() * narrowing);
    qreal x = r.left() + TextMargin;
    if (alignment_ & Qt::AlignHCenter)
        x = r.left() + (r.width() - size.width()) / 2;
    else if (alignment_ & Qt::AlignRight)
        x = r.right() + 1 - TextMargin - size.width();
    qreal y = r.top();
    if (alignment_ & Qt::AlignVCenter)
        y = r.top() + (r.height() - size.height()) / 2;
    else if (alignment_ & Qt::AlignBottom)
        y = r.bottom() + 1 - size.height();
    const bool tall = size.height() > r.height();
    if (tall)
        painter.setClipRect(c.rect); // a text never spills into its neighbours
    if (narrowing < 1.0) {
        painter.save();
        painter.translate(qRound(x), qRound(y));
        painter.scale(narrowing, 1.0);
        painter.drawStaticText(QPointF(0, 0), *it);
        painter.restore();
    } else {
        painter.drawStaticText(QPointF(qRound(x), qRound(y)), *it);
    }
    if (tall)
        painter.setClipping(false);
}

void CellArray::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.setFont(font_);
    for (const Cell& c : cells_) {
        if (!c.rect.intersects(area))
            continue;
        if (!c.transparent)
            painter.fillRect(c.rect, c.back);
        if (!c.text.isEmpty()) {
            painter.setPen(c.fore);
            drawCellText(painter, c);
        }
    }
    // Each cell overlaps the grid line beside it: the lines go on top, or
    // the board would show none of them.
    if (grid_)
        paintGrid(painter, area);
}

void CellArray::mousePressEvent(QMouseEvent* event)
{
    const int i = cellAt(event->position().toPoint());
    if (i < 0 || !cells_[i].enabled) {
        // Lines and the gaps between cells belong to the window's background.
        event->ignore();
        pressed_ = -1;
        pressTaken_ = false;
        primaryHeld_ = false;
        return;
    }
    pressed_ = event->button() == Qt::LeftButton ? i : -1;
    pressTaken_ = true;
    event->accept();
    if (event->button() == Qt::LeftButton) {
        primaryHeld_ = true;
        emit cellPressed(i);
    }
}

void CellArray::mouseMoveEvent(QMouseEvent* event)
{
    if (primaryHeld_) {
        const QPoint p = event->position().toPoint();
        emit pressMoved(cellAt(p), p);
    }
    QWidget::mouseMoveEvent(event); // on to the window, as before
}

void CellArray::mouseReleaseEvent(QMouseEvent* event)
{
    const bool endsHold = primaryHeld_ && event->button() == Qt::LeftButton;
    if (endsHold)
        primaryHeld_ = false;
    releaseCell(event);
    if (endsHold)
        emit pressReleased();
}

void CellArray::releaseCell(QMouseEvent* event)
{
    const int i = cellAt(event->position().toPoint());
    const int pressed = pressed_;
    pressed_ = -1;
    if (!pressTaken_ && !afterDouble_) {
        // The press went to the background (a drag): so does its release.
        event->ignore();
        return;
    }
    pressTaken_ = false;
    if (afterDouble_) {
        afterDouble_ = false; // the release that ends a double click is no click
        return;
    }
    if (event->button() == Qt::LeftButton && i >= 0 && i == pressed && cells_[i].enabled)
        emit cellClicked(i);
}

void CellArray::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int i = cellAt(event->position().toPoint());
    if (i < 0 || !cells_[i].enabled) {
        event->ignore();
        pressTaken_ = false;
        primaryHeld_ = false;
        return;
    }
    pressTaken_ = true;
    if (event->button() != Qt::LeftButton) {
        event->accept(); // a press on a cell, though no click
        return;
    }
    // A double click delivers its click first; some event sources send the
    // double click before the first release.
    const bool clickPending = pressed_ == i;
    pressed_ = -1;
    afterDouble_ = true;
    if (clickPending)
        emit cellClicked(i);
    emit cellDoubleClicked(i);
    primaryHeld_ = true;
    emit cellPressed(i);
}

} // namespace ui
