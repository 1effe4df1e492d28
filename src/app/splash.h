#pragma once
// The start-up window: the single-copy rule, then the logo frames, then the
// game window.
#include "ui/Windows.h"

class QLabel;
class QTimer;

class splash : public ui::Window {
public:
    // The frame counter: 0 when the program starts, one more each tick.
    int v = 0;

    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1Tick();

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;
};
