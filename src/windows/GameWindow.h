#pragma once
// The game window: the board with its clue cells, laying out a crossword
// (new game, game number), marking cells, the clock and the solve check.
#include "core/crossword/grid.h"
#include "widgets/Chrome.h"
#include "widgets/Windows.h"

#include <QString>

class QLabel;
class QTimer;

namespace ui {
class CellArray;
class PictureButton;
} // namespace ui

class gdgame : public ui::Window {
public:
    // Window variables: they keep their values while the window is closed.
    int colcross = 0;
    int X = 0;
    int Y = 0;
    int timeingame = 0;
    int namicon = 0;
    ui::DragState drag;

    // The controls, null while the window is closed. The clue cells ct and
    // the board cells Tochka are one painted array: ct first, then Tochka,
    // so a board cell owns the pixel it shares with a clue cell.
    ui::ChromeWidget* root = nullptr;
    ui::CellArray* cells = nullptr;
    QLabel* autorinfo = nullptr;
    QLabel* sozdan = nullptr;
    ui::PictureButton* newgame = nullptr;
    ui::PictureButton* gamenomer = nullptr;
    ui::PictureButton* starteditor = nullptr;
    ui::PictureButton* startopt = nullptr;
    ui::PictureButton* starthelp = nullptr;
    ui::PictureButton* exitgame = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* gametime = nullptr;
    QTimer* vinopr = nullptr;

    static constexpr QPoint GridOrigin{6, 33};
    static constexpr int ctIndex(int i) { return i; }
    static constexpr int TochkaIndex(int i) { return grid::ClueCells + i; }
    const QString& ctText(int i) const;
    const QString& TochkaText(int i) const;

    // Events, public so that tests and benchmarks can drive them.
    void newgameClick();
    void gamenomerClick();
    void starteditorClick();
    void startoptClick();
    void starthelpClick();
    void exitgameClick();
    void keyRelease(int key);
    void cellClick(int cell); // index into cells
    void Timer1Tick();
    void gametimeTick();
    void vinoprTick();

    // Every board cell white, clickable and empty.
    void resetBoard();
    // Record ceil(n) of the database into the clue cells and labels, the
    // unused lines blocked, X and Y set, the game started.
    void layOut(double n);
    bool boardSolved() const;

protected:
    QWidget* create() override;
    void onLoad() override;
    void onClose() override;
};
