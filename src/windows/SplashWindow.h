#pragma once
// The start-up window: the single-copy rule, then the logo frames, then the
// game window.
#include "widgets/Windows.h"

#include <QPixmap>
#include <QWidget>

class QTimer;

// A picture stretched to fill its control, drawn in full colour even while
// its window is disabled.
class StretchedPicture : public QWidget {
public:
    using QWidget::QWidget;
    void setPixmap(const QPixmap& picture);
    const QPixmap& pixmap() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

class splash : public ui::Window {
public:
    // The frame counter: 0 when the program starts, one more each tick.
    int v = 0;

    StretchedPicture* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1Tick();

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;
};
