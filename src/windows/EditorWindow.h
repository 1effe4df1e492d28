#pragma once
// The crossword editor: the author types clue numbers into the 700 clue
// cells, every entry re-checks the whole grid, and Save appends the
// crossword to the database.
#include "windows/ClueCheck.h"
#include "widgets/Chrome.h"
#include "widgets/Windows.h"

#include <array>

class QTimer;
namespace ui {
class CellArray;
class PictureButton;
} // namespace ui

class Gdeditor : public ui::Window {
public:
    // Controls, while the window is loaded (nullptr otherwise).
    ui::ChromeWidget* root = nullptr;
    ui::CellArray* ct = nullptr;
    ui::PictureButton* opencross = nullptr;
    ui::PictureButton* save = nullptr;
    ui::PictureButton* startgame = nullptr;
    ui::PictureButton* startopt = nullptr;
    ui::PictureButton* starthelp = nullptr;
    ui::PictureButton* editorexit = nullptr;
    ui::PictureButton* Newcross = nullptr;
    QTimer* Timer1 = nullptr;

    // Window variables: they outlive the widgets.
    int a = 0; // crosswords in the database
    std::array<double, grid::ClueCells> cluevalues{};
    int namicon = 0;
    ui::DragState drag;

    // Handlers, public so that tests and benchmarks can drive them.
    void enterCell(int i);
    void keyReleased(int key);
    void newCross();
    void openCross();
    void saveCross();
    void goToGame();
    void goToOptions();
    void showHelp();
    void exitProgram();
    void iconTick();

    // Recolours the lines and sets the save state from the current clues.
    void wholeGridCheck();
    // The same without touching the save button.
    cluecheck::GridCheck colourLines();
    void setSaveAllowed(bool allowed);
    bool saveAllowed() const { return saveAllowed_; }

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;

private:
    bool saveAllowed_ = true;
};
