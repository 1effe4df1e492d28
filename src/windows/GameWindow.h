#pragma once
// The game window: the board and its clue cells as the game model has them,
// the buttons, the timers of the clock, the solve check and the hint's flash,
// and the win that follows. The rules, the extras' among them, are in
// play::Game; the window shows what each of its operations changed.
#include "core/crossword/RecordAppender.h"
#include "core/crossword/grid.h"
#include "core/play/Cursor.h"
#include "core/play/GeneratedCrosswords.h"
#include "core/play/Game.h"
#include "core/play/KeptGame.h"
#include "widgets/Chrome.h"
#include "widgets/Palette.h"
#include "widgets/Windows.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class QKeyEvent;
class QLabel;
class QTimer;

namespace keyboardcursor {
class Ring;
} // namespace keyboardcursor
namespace ui {
class CellArray;
class PictureButton;
} // namespace ui

class GameWindow : public ui::Window {
public:
    // Window variables: they keep their values while the window is closed.
    int crosswordCount = 0;
    int iconFrame = 0;
    ui::DragState drag;

    // The game in play, the extras' switches as the window loaded them; a
    // window that loads starts from a fresh board, the clock where it stood.
    play::Game game;
    const play::Board& board = game.board();
    const play::Clock& clock = game.clock();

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
        QTimer* flashTimer = nullptr;
    };
    Controls controls;

    static constexpr QPoint GridOrigin{6, 33};
    static inline const QColor& ClueBack = ui::ClueBack;
    // The ground of a finished line's clue cells: a soft grey.
    static inline const QColor FinishedClueBack{208, 208, 208};
    // The hinted cell alternates with this colour while it flashes.
    static inline const QColor HintFlash{255, 255, 0};
    static constexpr int FlashPhaseMs = 250;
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
    // Undo and redo act on the press of their standard keys.
    void keyPress(const QKeyEvent& event);
    void cellClick(int cell); // index into the cell array
    // The cell array's presses, for drag painting (array indexes).
    void cellPress(int cell);
    void pressMove(QPoint position);
    void pressRelease();
    void undo();
    void redo();
    // F8: a hint, or a message when there is none.
    void hint();
    void iconTick();
    void clockTick();
    void checkTick();
    // One phase of the hinted cell's flash (the flash timer's tick).
    void flashTick();

    // The player's place, each part behind its extra: the kept game, the
    // solved line under the date. Controls made only with their extra on.
    struct PlaceControls {
        QLabel* solvedLine = nullptr;
        QLabel* gradeLine = nullptr;
        QTimer* keepTimer = nullptr;
        keyboardcursor::Ring* cursorFrame = nullptr;
    };
    PlaceControls placeControls;
    static constexpr int KeepIntervalMs = 10000;
    static constexpr QRect SolvedLinePlace{6, 111, 118, 19};
    // The crossword's grade, under the solved line and above the row clues.
    static constexpr QRect GradeLinePlace{6, 130, 118, 19};
    // Keeping on: writes "Settings\game.sav" when the game is worth keeping
    // and changed since it was last written or read. The window closing,
    // Quit, the program's end and the keep timer call it.
    void keepGame();

    // Keyboard play: the cursor, framed in a colour of its own around the
    // cell (never over it), its column's and row's clues marked.
    play::Cursor cursor;
    static inline const QColor CursorClueBack{255, 216, 160};
    // Arrows, Home, End, Space and Return with keyboard play on; true when
    // the key was the cursor's.
    bool cursorKey(const QKeyEvent& event);
    // Shift let go: a painting from the keyboard ends (one undo step).
    void cursorShiftReleased();

    // The board square (column, row) under a point of the window, off the
    // board too (then outside 0..34).
    static QPoint boardSquareAt(QPoint position);

    // Generated crosswords, with their extra on. F9 asks for a size and a
    // grade (the last answer offered, kept while the program runs) and has
    // the crossword made off the window's thread; the game in play is
    // dropped at once. Ctrl+S keeps the generated crossword in play in the
    // database, once.
    void generateCrossword();
    void keepGeneratedCrossword();
    // The maker's answers: the crossword laid out, none found, and still
    // making after a frame ("Generating..." on the note line).
    void layOutGenerated(const generator::Crossword& crossword);
    void generationFailed();
    void showGenerating();
    QString generateAnswer = play::FirstGenerateAnswer;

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
    void showBoardCell(int i);
    void showBoard();
    // A crossword on its way is forgotten.
    void stopGenerating();
    // The clues, note and date of the crossword laid out shown, the check and
    // the clock started.
    void showLaidOut(const play::GameChange& change);
    std::unique_ptr<play::CrosswordMaker> maker_;
    // Shows what one operation of the game changed.
    void showChange(const play::GameChange& change);
    void showLine(int line, bool finished);
    // Both timers stop, "you vin", the solve goes to the record table and
    // the record window opens over the game.
    void win();

    void createPlace();
    // At loading, before the tip: the kept game laid out again, or dropped
    // with a message when its crossword is gone.
    void returnKeptGame();
    void showSolvedLine();
    // A crossword laid out: the solved line, and the kept game replaced.
    void placeLaidOut();
    // A win: into the solved list; the kept game removed.
    void placeWon();
    // The crossword drawn by New Game: among the unsolved with that extra on.
    int drawNewGame() const;
    void closePlace();
    // The frame, the clue marks and the screen reader's focus after the
    // cursor left board cell `before` (-1: it was hidden).
    void showCursor(int before);
    void markCursorLines(int cell, bool marked);
    void cursorToClick(int cell);
    void hideCursor();
    bool keyboardPainting_ = false;
    std::optional<play::KeptGame> lastKept_;
    // Won since it was laid out: clicks after the win do not make it a game
    // to keep again.
    bool won_ = false;

    int flashPhase_ = 0;

    // Ctrl+S's append waits on a worker while another writer holds the lock.
    // Each laying out, load and close counts one on, so a late answer never
    // marks another crossword as kept.
    int layoutSerial_ = 0;
    bool keeping_ = false; // an append on its way: Ctrl+S waits for its answer
    // Last, so it goes first: no answer comes into a half-gone window.
    database::RecordAppender keeper_;
};
