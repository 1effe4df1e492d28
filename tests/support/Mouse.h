#pragma once
// Mouse gestures as a user makes them (QTest::mouseDClick alone sends only
// the double-click event, not the press and release around it).
#include <QTest>

inline void doubleClick(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(widget, button, {}, pos);
    QTest::mouseRelease(widget, button, {}, pos);
    QTest::mouseDClick(widget, button, {}, pos);
    QTest::mouseRelease(widget, button, {}, pos);
}
