// A crossword typed and saved in the editor, then laid out by its number in
// the game window: the same clues, and filling its picture wins.
#include "app/Program.h"
#include "core/crossword/grid.h"
#include "windows/EditorWindow.h"
#include "windows/GameWindow.h"
#include "journeys/JourneySupport.h"
#include "core/platform/Random.h"
#include "support/WindowTest.h"
#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A 6 by 4 picture; '#' is a filled cell.
const journey::Picture Drawn{{
    "######",
    "#..#.#",
    "#.##.#",
    "######",
}};
constexpr int Width = 6;
constexpr int Height = 4;

class EditorToGame : public WindowTest {
protected:
    void SetUp() override
    {
        dir.mkdir("Settings");
        journey::freshProgram(ends); // today 5 March 2003
    }
    void TearDown() override
    {
        journey::clearProgram();
        EXPECT_EQ(ends, 0);
    }
};

} // namespace

TEST_F(EditorToGame, ASavedCrosswordPlaysWithTheSameCluesAndCanBeWon)
{
    // The clues of the picture, runs next to the board (place 9 last).
    const std::array<int, grid::ClueCells> expected = Drawn.clues();

    ui::open(ui::WindowId::Editor);
    auto* ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
    ASSERT_TRUE(ed && ed->isLoaded());
    for (int i = 0; i < grid::ClueCells; ++i) {
        if (!expected[i])
            continue;
        dialogs.type(QString::number(expected[i]));
        journey::clickCell(ed->controls.clueCells, i);
    }
    ASSERT_TRUE(ed->controls.saveButton->isEnabled());
    dialogs.clickOk().type("Ann");
    journey::click(ed->controls.saveButton);
    ASSERT_EQ(ed->crosswordCount, 1);

    journey::click(ed->controls.gameButton);
    EXPECT_FALSE(ed->isLoaded());
    auto* g = ui::windowAs<GameWindow>(ui::WindowId::Game);
    ASSERT_TRUE(g && g->isLoaded());
    EXPECT_EQ(g->crosswordCount, 1);

    dialogs.shown.clear();
    dialogs.type("1");
    journey::click(g->controls.numberButton);
    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_EQ(g->clueText(i), expected[i] ? QString::number(expected[i]) : QString()) << i;
    EXPECT_EQ(g->board.usedColumns(), Width);
    EXPECT_EQ(g->board.usedRows(), Height);
    EXPECT_EQ(g->controls.dateLabel->text(), "03-05-2003");
    EXPECT_EQ(g->controls.authorNote->text(), "Ann");
    EXPECT_TRUE(g->controls.checkTimer->isActive());

    // Fill the picture; the check finds it solved only once it is complete.
    for (int r = 0; r < Height; ++r)
        for (int c = 0; c < Width; ++c)
            if (Drawn.filled(c, r)) {
                g->checkTick();
                journey::clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(c, r)));
            }
    EXPECT_FALSE(dialogs.texts().contains("you vin"));
    g->checkTick();
    EXPECT_TRUE(dialogs.texts().contains("you vin"));
    EXPECT_FALSE(g->controls.checkTimer->isActive());
}

