#pragma once
// A press, moves with the primary button held, and the release, as a drag
// of the pointer makes them (QTest's own moves carry no held button).
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

inline void pressAt(QWidget* widget, QPoint pos)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
}

inline void moveHeld(QWidget* widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), widget->mapToGlobal(QPointF(pos)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
}

inline void releaseAt(QWidget* widget, QPoint pos)
{
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}
