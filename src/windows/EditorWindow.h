#pragma once
// The crossword editor: the author types clue numbers into the 700 clue
// cells, every entry re-checks the whole grid, and Save appends the
// crossword to the database. The rules live in authoring::Editor; this
// window shows its cells, looks and verdict and asks the author. Its
// extras, each off until the player turns it on: drawing the picture on the
// board with the clues following, a line that says what the clues allow,
// loading a puzzle file's clues (F8), and a keyboard cursor over the cells.
#include "core/crossword/RecordAppender.h"
#include "core/authoring/Editor.h"
#include "widgets/CellArray.h"
#include "widgets/Chrome.h"
#include "widgets/Windows.h"

#include <QRect>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QTimer;
namespace ui {
class PictureButton;
} // namespace ui

class EditorWindow : public ui::Window {
public:
    // The editor's free top-left rectangle, inside the grid lines: right of
    // the frame line (x 6..7), left of the board's thick line (x 125..127),
    // below the New button (y 33..53) and above the first row clues' line
    // (y 149..151).
    static constexpr QRect FreeArea{8, 55, 117, 94};
    // The verdict line, from the area's top: a short text stays clear of the
    // background picture's logo lower down, a long one wraps over it.
    static constexpr QRect VerdictPlace{10, 58, 113, 88};
    // The board squares of the window and their place in it: the thick lines
    // around them belong to the drawing board too.
    static constexpr QRect BoardArea{125, 149, 423, 423};

    class DrawingBoard;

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
        DrawingBoard* drawingBoard = nullptr;
        QLabel* verdictLine = nullptr;
        authoring::ClueVerdictCheck* verdictCheck = nullptr;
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
    // Saves: a Save that waits for another writer of the folder goes on in
    // the background, the window answering meanwhile.
    database::RecordAppender saver;

    // The clues typed or drawn since the window loaded; they go when it closes.
    const authoring::Editor& editor() const { return editor_; }
    const authoring::ClueSheet& clues() const { return editor_.clues(); }

    // Handlers, public so that tests and benchmarks can drive them.
    void enterCell(int cell);
    void keyPressed(int key, bool autoRepeat);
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

    // Extras. Sets up the chosen ones; turning drawing off keeps the clues
    // it made.
    void applyExtras(const ExtraSwitches& on);
    bool drawingOn() const { return editor_.drawingOn(); }
    const authoring::Drawing& drawing() const { return editor_.drawing(); }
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
    authoring::ClueVerdict shownVerdict() const { return editor_.shownVerdict(); }
    // Keyboard play: arrows move the cursor, Return opens the prompt of the
    // clue cell under it, Space draws the board cell under it.
    bool keyboardOn() const;
    void moveCursor(authoring::CursorMove move);
    std::optional<authoring::CursorPlace> cursor() const { return editor_.cursor(); }

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;

private:
    QString extraText(int number) const;
    void showVerdict(authoring::ClueVerdict verdict);
    void showClueTexts();
    // What a step of the editor changed, on the board and in the clue cells.
    void showChange(const authoring::EditorChange& change);
    // Drawn cells, their clues and the looks; the save face only when its
    // state changes.
    void showDrawn(const authoring::EditorChange& change);
    // The cursor's frame on the clue cells or the board, as the editor has it.
    void showCursor();
    // A click on a place takes a shown cursor there.
    void followClick(authoring::CursorPlace place);

    authoring::Editor editor_;
    QStringList extraTexts_;
};

// The 1225 board cells the author draws on: empty white, filled navy. A left
// press on a cell, the moves while it is held (as board squares, which may
// lie off the board) and its release go to the handlers; every other press on
// a cell is taken and does nothing, so it never drags the window.
class EditorWindow::DrawingBoard : public ui::CellArray {
public:
    // gridOrigin: the window's square (0, 0) in window pixels.
    DrawingBoard(QWidget* parent, QPoint gridOrigin);

    void showCell(int cell, bool filled);
    bool showsFilled(int cell) const;
    // The board square (column, row) under a point of this widget.
    QPoint squareAt(QPoint p) const;

    std::function<void(int cell)> onPress;
    std::function<void(int column, int row)> onMove;
    std::function<void()> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void press(QMouseEvent* event);
    QPoint origin_; // square (0, 0) in this widget's pixels
    bool stroke_ = false;
};
