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

class OptionsWindow : public ui::Window {
public:
    // The window's inner area: the smallest that shows every control whole
    // (the right preview column ends at 502, the language list at 313).
    static constexpr int ClientWidth = 502;
    static constexpr int ClientHeight = 313;

    // Controls, while the window is loaded; all null otherwise.
    struct Controls {
        QWidget* root = nullptr;
        ui::PictureButton* skinPageButton = nullptr;
        ui::PictureButton* languagePageButton = nullptr;
        ui::PictureButton* generalPageButton = nullptr;
        ui::PictureButton* gameButton = nullptr;
        ui::PictureButton* editorButton = nullptr;
        ui::PictureButton* helpButton = nullptr;
        ui::PictureButton* generalApplyButton = nullptr;
        ui::PictureButton* skinApplyButton = nullptr;
        ui::PictureButton* languageApplyButton = nullptr;
        QWidget* columnRule = nullptr;     // between the buttons and the pages
        QWidget* navigationRule = nullptr; // above the three window buttons
        QLabel* selectPrompt = nullptr;
        QCheckBox* animatedIconBox = nullptr;
        QCheckBox* manyStartsBox = nullptr;
        QCheckBox* tipsBox = nullptr;
        QCheckBox* toolTipsBox = nullptr;
        QCheckBox* noSplashBox = nullptr;
        QListWidget* skinList = nullptr;
        std::array<QLabel*, optionsview::PreviewSlots> skinPreview{};
        QListWidget* languageList = nullptr;
        QLabel* languageDescription = nullptr;
        // The extras: their page button, a box for each and their Apply.
        ui::PictureButton* extrasPageButton = nullptr;
        std::array<QCheckBox*, options::ExtraCount> extraBoxes{};
        ui::PictureButton* extrasApplyButton = nullptr;
    };
    Controls controls;

    // Handlers, public so that tests can drive them.
    void showGeneralPage();
    void showSkinPage();
    void showLanguagePage();
    void showExtrasPage();
    void applyGeneral();
    void applyExtras();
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
    enum class Page { General, Skins, Languages, Extras };
    void showPage(Page page);
    QString selected(const QListWidget* list) const;
};
