#pragma once
// The options window: general options, skins with a preview, languages with
// their description, and the way on to the game, the editor and help.
#include "windows/OptionsView.h"
#include "widgets/Windows.h"

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
namespace ui {
class PictureButton;
}

class gdopt : public ui::Window {
public:
    // The window's inner area: the smallest that shows every control whole
    // (the right preview column ends at 502, the language list at 313).
    static constexpr int ClientWidth = 502;
    static constexpr int ClientHeight = 313;

    // Controls, while the window is loaded (nullptr otherwise).
    QWidget* root = nullptr;
    ui::PictureButton* SkinBrowser = nullptr;
    ui::PictureButton* startlangbrowser = nullptr;
    ui::PictureButton* startgeneral = nullptr;
    ui::PictureButton* startgame = nullptr;
    ui::PictureButton* starteditor = nullptr;
    ui::PictureButton* starthelp = nullptr;
    ui::PictureButton* genapply = nullptr;
    ui::PictureButton* sbapply = nullptr;
    ui::PictureButton* lbapply = nullptr;
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;
    QLabel* sta = nullptr;
    QCheckBox* aniicon = nullptr;
    QCheckBox* Manystarts = nullptr;
    QCheckBox* stateTips = nullptr;
    QCheckBox* StateTTT = nullptr;
    QCheckBox* ShowSplash = nullptr;
    QListWidget* skinlist = nullptr;
    std::array<QLabel*, optionsview::PreviewSlots> skinimage{};
    QListWidget* langlist = nullptr;
    QLabel* langinfo = nullptr;

    // Handlers, public so that tests can drive them.
    void showGeneralPage();
    void showSkinPage();
    void showLanguagePage();
    void applyGeneral();
    void previewSkin();
    void applySkin();
    void describeLanguage();
    void applyLanguage();
    void goToGame();
    void goToEditor();
    void showHelp();

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;

private:
    enum class Page { General, Skins, Languages };
    void showPage(Page page);
    QString selected(const QListWidget* list) const;
};
