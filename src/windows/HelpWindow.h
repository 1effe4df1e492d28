#pragma once
// The help window: the product name, and on a click on it the maker's
// animated logo and the scrolling credits.
#include "widgets/Windows.h"
#include "windows/HelpCredits.h"

#include <array>

class QLabel;
class QTimer;

class gdhelp : public ui::Window {
public:
    static constexpr int ClientWidth = 430;
    static constexpr int ClientHeight = 322;

    // Controls, while the window is loaded (nullptr otherwise).
    QWidget* root = nullptr;
    QLabel* Gridelle = nullptr;
    QWidget* Line1 = nullptr;
    QLabel* sta = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, credits::Labels> c{};
    QTimer* Timer1 = nullptr; // logo
    QTimer* Timer2 = nullptr; // animated icon
    QTimer* Timer3 = nullptr; // credits

    // Window variables: they outlive the widgets.
    int picthelp000 = 0;
    int flag = 0;
    int credline = 0;
    int namicon = 0;
    std::array<QString, credits::TextLines> credtext{};

    // Where the credit labels stand in this opening, in window units.
    credits::CreditLabels labels;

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
