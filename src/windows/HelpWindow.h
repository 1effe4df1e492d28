#pragma once
// The help window: the product name, and on a click on it the maker's
// animated logo and the scrolling credits.
#include "widgets/Windows.h"
#include "windows/HelpCredits.h"

#include <array>

class QLabel;
class QTimer;

class HelpWindow : public ui::Window {
public:
    static constexpr int ClientWidth = 430;
    static constexpr int ClientHeight = 322;

    // Controls, while the window is loaded; all null otherwise.
    struct Controls {
        QWidget* root = nullptr;
        QLabel* productName = nullptr; // a click on it starts the show
        QWidget* rule = nullptr;       // right of the product name
        QLabel* selectPrompt = nullptr;
        QLabel* logo = nullptr;
        std::array<QLabel*, credits::Labels> creditLabels{};
        QTimer* logoTimer = nullptr;
        QTimer* iconTimer = nullptr;
        QTimer* creditsTimer = nullptr;
    };
    Controls controls;

    // Window variables: they outlive the widgets.
    int logoFrame = 0;
    int logoRunsBack = 0; // 1 while the logo frames count down
    int nextCreditLine = 0;
    int iconFrame = 0;
    std::array<QString, credits::TextLines> creditLines{};

    // Where the credit labels stand in this opening, in window units.
    credits::CreditLabels creditPlaces;

    // Handlers, public so that tests can drive them.
    void startShow();
    void logoTick();
    void iconTick();
    void creditsTick();

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;

private:
    void placeCredits();
};
