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

class SplashWindow : public ui::Window {
public:
    // The logo frames: built-in pictures 200 to 240, one a tick.
    static constexpr int FirstFrame = 200;
    static constexpr int FrameCount = 41;
    static constexpr int FrameInterval = 80; // ms

    // Ticks that showed a frame: 0 when the program starts; the tick after
    // the last frame hands over to the game.
    int frameTicks = 0;

    struct Controls {
        StretchedPicture* logo = nullptr;
        QTimer* frameTimer = nullptr;
    };
    Controls controls;

    void frameTick();

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;
};
