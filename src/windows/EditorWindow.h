#pragma once
// The crossword editor: the author types clue numbers into the 700 clue
// cells, every entry re-checks the whole grid, and Save appends the
// crossword to the database. The rules live in the clue sheet; this window
// shows the sheet's cells and looks and asks the author.
#include "core/authoring/ClueSheet.h"
#include "widgets/Chrome.h"
#include "widgets/Windows.h"

class QTimer;
namespace ui {
class CellArray;
class PictureButton;
} // namespace ui

class EditorWindow : public ui::Window {
public:
    // The controls while the window is loaded; all nullptr otherwise.
    struct Controls {
        ui::ChromeWidget* root = nullptr;
        ui::CellArray* clueCells = nullptr;
        ui::PictureButton* openButton = nullptr;
        ui::PictureButton* saveButton = nullptr;
        ui::PictureButton* gameButton = nullptr;
        ui::PictureButton* optionsButton = nullptr;
        ui::PictureButton* helpButton = nullptr;
        ui::PictureButton* exitButton = nullptr;
        ui::PictureButton* newButton = nullptr;
        QTimer* iconTimer = nullptr;
    };
    Controls controls;

    // Window variables: they outlive the widgets.
    int crosswordCount = 0; // crosswords in the database
    int iconFrame = 0;
    ui::DragState drag;

    // The clues typed since the window loaded; they go when it closes.
    const authoring::ClueSheet& clues() const { return clues_; }

    // Handlers, public so that tests and benchmarks can drive them.
    void enterCell(int cell);
    void keyReleased(int key);
    void newCrossword();
    void openCrossword();
    void saveCrossword();
    void goToGame();
    void goToOptions();
    void showHelp();
    void exitProgram();
    void iconTick();

    // Recolours the lines and sets the save state from the current clues.
    void checkWholeGrid();
    // The same without touching the save button.
    authoring::GridCheck showLineLooks();
    void setSaveAllowed(bool allowed);
    // A clue text as if typed, without the prompt, the rule or the check.
    void setClue(int cell, const QString& text);

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;

private:
    authoring::ClueSheet clues_;
};
