// Keyboard play in the editor: the cursor over the clue cells and, with
// drawing on, over the board; Return asks for a clue as a click does, Space
// flips a drawn cell.
#include "support/StubWindow.h"
#include "support/WindowTest.h"
#include "widgets/CellArray.h"
#include "windows/EditorWindow.h"
#include "windows/KeyboardCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

class EditorKeyboard : public WindowTest {
protected:
    EditorWindow* ed = nullptr;

    EditorKeyboard()
    {
        dir.mkdir("Settings");
        ui::registerWindow(ui::WindowId::Editor, [] { return new EditorWindow; });
        registerStubs({ui::WindowId::Game, ui::WindowId::Options, ui::WindowId::Help});
    }
    ~EditorKeyboard() override
    {
        ui::resetWindows();
        dropWindows({ui::WindowId::Editor, ui::WindowId::Game, ui::WindowId::Options, ui::WindowId::Help});
    }
    void open(const QByteArray& extras)
    {
        dir.write("Settings/extras.ini", extras);
        ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
        ui::open(ui::WindowId::Editor);
        ASSERT_TRUE(ed && ed->isLoaded());
    }
    void press(Qt::Key key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(ed->controls.root, &e);
    }
    QRect ringAround(QRect cell) const { return cell.adjusted(-2, -2, 2, 2); }
};

TEST_F(EditorKeyboard, ArrowsMoveOverTheCluesAndReturnAsksForTheClueUnderIt)
{
    open("Keyboard play =  1\r\n");
    keyboardcursor::Ring* ring = ed->controls.cursorFrame;
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->isVisible());
    press(Qt::Key_Right); // the first arrow only shows it
    const int nextToBoard = grid::columnClue(0, 9);
    EXPECT_EQ(ed->cursor.place().index, nextToBoard);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry(), ringAround(ed->controls.clueCells->cellRect(nextToBoard)));
    press(Qt::Key_Down); // no drawing: the board holds no cell for it
    EXPECT_EQ(ed->cursor.place().index, nextToBoard);
    press(Qt::Key_Up);
    press(Qt::Key_Right);
    const int clue = grid::columnClue(1, 8);
    EXPECT_EQ(ed->cursor.place().index, clue);

    dialogs.type("7");
    press(Qt::Key_Return);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, Shown::Prompt);
    EXPECT_EQ(ed->controls.clueCells->text(clue), "7");
    EXPECT_EQ(ed->clues().text(clue), "7");
    press(Qt::Key_Space); // nothing on a clue cell
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(EditorKeyboard, WithDrawingOnSpaceFlipsTheBoardCellUnderIt)
{
    open("Editor drawing =  1\r\nKeyboard play =  1\r\n");
    press(Qt::Key_Down);
    press(Qt::Key_Down); // from the clue next to the board onto it
    press(Qt::Key_Right);
    ASSERT_TRUE(ed->cursor.place().board);
    const int cell = grid::boardIndex(1, 0);
    EXPECT_EQ(ed->cursor.place().index, cell);
    EXPECT_EQ(ed->controls.cursorFrame->geometry(),
              ringAround(ed->controls.drawingBoard->cellRect(cell).translated(ed->controls.drawingBoard->pos())));
    press(Qt::Key_Space);
    EXPECT_TRUE(ed->drawing()[cell]);
    EXPECT_EQ(ed->controls.clueCells->text(grid::columnClue(1, 9)), "1");
    EXPECT_EQ(ed->controls.clueCells->text(grid::rowClue(0, 9)), "1");
    press(Qt::Key_Space);
    EXPECT_FALSE(ed->drawing()[cell]);
    EXPECT_EQ(ed->controls.clueCells->text(grid::columnClue(1, 9)), "");
    press(Qt::Key_Return); // no prompt on the board
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(EditorKeyboard, WithoutKeyboardPlayTheKeysDoNothing)
{
    open("Editor drawing =  1\r\n");
    EXPECT_FALSE(ed->controls.cursorFrame);
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return})
        press(k);
    EXPECT_FALSE(ed->cursor.shown());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    for (int i = 0; i < grid::BoardCells; ++i)
        ASSERT_FALSE(ed->drawing()[i]);
}

} // namespace
