#pragma once
// The game window: the board and its clue cells as the play model has them,
// the buttons, the clock and the solve check with the win that follows.
#include "core/crossword/grid.h"
#include "core/play/Board.h"
#include "widgets/Chrome.h"
#include "widgets/Windows.h"
#include "windows/GameExtras.h"

#include <QString>

class QLabel;
class QTimer;

namespace ui {
class CellArray;
class PictureButton;
} // namespace ui

class GameWindow : public ui::Window {
public:
    // Window variables: they keep their values while the window is closed.
    int crosswordCount = 0;
    play::Clock clock;
    int iconFrame = 0;
    ui::DragState drag;

    // The game in play; a window that loads starts from a fresh board.
    play::Board board;
    // What the player chose beyond the game itself; nothing unless chosen.
    GameExtras extras{*this};

    // The controls, all null while the window is closed. The clue cells and
    // the board cells are one painted array, clue cells first, so a board
    // cell owns the pixel it shares with a clue cell.
    struct Controls {
        ui::ChromeWidget* root = nullptr;
        ui::CellArray* cells = nullptr;
        QLabel* authorNote = nullptr;
        QLabel* dateLabel = nullptr;
        ui::PictureButton* newGameButton = nullptr;
        ui::PictureButton* numberButton = nullptr;
        ui::PictureButton* editorButton = nullptr;
        ui::PictureButton* optionsButton = nullptr;
        ui::PictureButton* helpButton = nullptr;
        ui::PictureButton* exitButton = nullptr;
        QTimer* iconTimer = nullptr;
        QTimer* clockTimer = nullptr;
        QTimer* checkTimer = nullptr;
    };
    Controls controls;

    static constexpr QPoint GridOrigin{6, 33};
    static inline const QColor ClueBack{192, 192, 255};
    // Indexes into the cell array of clue cell i and board cell i.
    static constexpr int clueCell(int i) { return i; }
    static constexpr int boardCell(int i) { return grid::ClueCells + i; }
    // The text clue cell i shows.
    const QString& clueText(int i) const;

    // Events, public so that tests and benchmarks can drive them.
    void newGame();
    void chooseCrossword();
    void openEditor();
    void openOptions();
    void openHelp();
    void exitProgram();
    void keyRelease(int key);
    void cellClick(int cell); // index into the cell array
    void iconTick();
    void clockTick();
    void checkTick();

    // Every board cell empty and open; the clues stay.
    void clearBoard();
    // Lays out a record of the database (lines without clues blocked) and
    // starts the game: the check runs, the clock from 0.
    void layOut(int record);

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;

private:
    friend class GameExtras;
    void showBoardCell(int i);
    void showBoard();
    // Both timers stop, "you vin", the solve goes to the record table and
    // the record window opens over the game.
    void win();
};
