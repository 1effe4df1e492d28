#pragma once
// The crossword editor: the author types clue numbers into the 700 clue
// cells, every entry re-checks the whole grid, and Save appends the
// crossword to the database. The rules live in the clue sheet; this window
// shows the sheet's cells and looks and asks the author.
#include "core/authoring/ClueSheet.h"
#include "core/play/DragLine.h"
#include "core/authoring/PictureClues.h"
#include "core/authoring/ClueVerdict.h"
#include "widgets/Chrome.h"
#include "widgets/Windows.h"

#include <QStringList>

class QLabel;
class QTimer;
namespace editorextras {
class DrawingBoard;
}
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
        // The extras' controls, present only while their extra is on.
        editorextras::DrawingBoard* drawingBoard = nullptr;
        QLabel* verdictLine = nullptr;
        extras::VerdictCheck* verdictCheck = nullptr;
        QTimer* verdictTimer = nullptr; // gathers a drag's cells into one check
    };
    Controls controls;

    // Window variables: they outlive the widgets.
    int crosswordCount = 0; // crosswords in the database
    int iconFrame = 0;
    ui::DragState drag;
    // The extras chosen when the window loaded, indexed by options::Extra
    // (whose header stays out of here: tests name their own helpers "options").
    static constexpr int ExtraKinds = 11;
    using ExtraSwitches = std::array<bool, ExtraKinds>;
    ExtraSwitches extrasOn{};
    // The most a verdict may solve between two events before it goes on in
    // the background (tests set 0 to see the answer come later).
    int verdictFrameMs = 15;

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

    // Extras (EditorExtras.cpp). Sets up the chosen ones; turning drawing
    // off keeps the clues it made.
    void applyExtras(const ExtraSwitches& on);
    bool drawingOn() const { return controls.drawingBoard != nullptr; }
    const extras::Drawing& drawing() const { return drawing_; }
    // A left press on board cell `cell` flips it and starts a stroke; moves
    // over board squares while it is held give the passed cells its state.
    void pressBoardCell(int cell);
    void strokeTo(int column, int row);
    void endStroke();
    // One drawn cell: the clues of its column and row follow the picture.
    void drawCell(int cell, bool filled);
    // F8: a puzzle file's clues into the cells.
    void importPuzzle();
    // Asks for the verdict on the current clues once pending events are handled.
    void cluesChanged();
    // The verdict line now (the timer's work).
    void checkVerdict();
    extras::Verdict shownVerdict() const { return shownVerdict_; }

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;

private:
    QString extraText(int number) const;
    void showVerdict(extras::Verdict verdict);
    void showClueTexts();
    // After clues came in whole (Open, import): the drawing becomes a picture
    // they allow, when there is one.
    // True when it does.
    bool drawingFromClues();

    authoring::ClueSheet clues_;
    extras::Drawing drawing_{};
    play::DragLine stroke_;
    QStringList extraTexts_;
    extras::Verdict shownVerdict_ = extras::Verdict::NoClues;
    bool awaitingVerdict_ = false; // the verdict check owes an answer for the shown clues
};
