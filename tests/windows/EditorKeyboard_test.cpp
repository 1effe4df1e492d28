// Keyboard play in the editor: the cursor's frame, Return's prompt and
// Space's drawing on the real window, what a screen reader is told, and
// with the extra off the keys doing what they always did.
#include "core/authoring/EditorCursor.h"
#include "core/crossword/grid.h"
#include "core/settings/Extras.h"
#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"
#include "support/Colours.h"
#include "support/EditorWithExtras.h"
#include "widgets/CellArray.h"
#include "widgets/Palette.h"
#include "widgets/PictureButton.h"
#include "windows/EditorWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using authoring::CursorPlace;

constexpr CursorPlace col(int column, int place) { return {CursorPlace::Area::Clue, grid::columnClue(column, place)}; }
constexpr CursorPlace row(int r, int place) { return {CursorPlace::Area::Clue, grid::rowClue(r, place)}; }
constexpr CursorPlace boardPlace(int column, int r) { return {CursorPlace::Area::Board, grid::boardIndex(column, r)}; }

class EditorKeyboardTest : public EditorWithExtras {
public:
    void press(Qt::Key k, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(ed->controls.root, &event);
    }
    void stroke(Qt::Key k)
    {
        QTest::keyClick(ed->controls.root, k);
    }
    // Right or Left until the cursor is on the place (the first arrow shows it).
    void goTo(CursorPlace place)
    {
        if (!ed->cursor())
            stroke(Qt::Key_Right);
        const bool later = authoring::squareOf(place).i * 45 + authoring::squareOf(place).j
                           > authoring::squareOf(*ed->cursor()).i * 45 + authoring::squareOf(*ed->cursor()).j;
        for (int k = 0; k < 2100 && ed->cursor() != place; ++k)
            stroke(later ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(ed->cursor(), place);
    }
    QImage shot() const
    {
        QApplication::processEvents();
        return ed->controls.root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// The pixels that differ between two pictures of the window lie in the frame
// round `cell` (in window pixels), and every pixel of that frame not under
// `hidden` shows the cursor's colour.
void expectFrameOnly(const QImage& before, const QImage& after, QRect cell, QRect hidden = {})
{
    ASSERT_EQ(before.size(), after.size());
    const QRect outer = cell.adjusted(-1, -1, 1, 1);
    const QRect inside = cell.adjusted(1, 1, -1, -1); // the cell's own look
    int framePixels = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QPoint p(x, y);
            const bool onFrame = outer.contains(p) && !inside.contains(p);
            if (onFrame && !hidden.contains(p)) {
                ASSERT_EQ(QColor(after.pixel(p)), ui::CursorFrame) << x << ", " << y;
                ++framePixels;
            } else if (!onFrame || hidden.contains(p)) {
                ASSERT_EQ(QColor(after.pixel(p)), QColor(before.pixel(p))) << x << ", " << y;
            }
        }
    EXPECT_GT(framePixels, 0);
}

} // namespace

TEST_F(EditorKeyboardTest, WithTheExtraOffArrowsReturnAndSpaceChangeNothing)
{
    openEditor(extrasFileWith({"Editor drawing"}));
    ed->drawCell(grid::boardIndex(2, 2), true);
    const QImage before = shot();
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Left,
                      Qt::Key_Up, Qt::Key_Space})
        stroke(k);
    EXPECT_FALSE(ed->cursor());
    EXPECT_EQ(cells()->cursorCell(), -1);
    EXPECT_EQ(board()->cursorCell(), -1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(ed->drawing()[grid::boardIndex(2, 2)]);
    EXPECT_EQ(std::count(ed->drawing().begin(), ed->drawing().end(), true), 1);
    EXPECT_EQ(shot(), before);
}

TEST_F(EditorKeyboardTest, ArrowsShowAndMoveAFrameThatLeavesTheCellInSight)
{
    openEditor(extrasFileWith({"Keyboard play"}));
    ed->setClue(grid::columnClue(5, 4), "12");
    const QImage plain = shot();
    EXPECT_FALSE(ed->cursor());
    // The first arrow only shows the cursor, next to the board in the first column.
    stroke(Qt::Key_Up);
    EXPECT_EQ(ed->cursor(), col(0, 9));
    EXPECT_EQ(cells()->cursorCell(), grid::columnClue(0, 9));
    expectFrameOnly(plain, shot(), cells()->cellRect(grid::columnClue(0, 9)));
    for (int k = 0; k < 5; ++k)
        stroke(Qt::Key_Up);
    for (int k = 0; k < 5; ++k)
        stroke(Qt::Key_Right);
    EXPECT_EQ(ed->cursor(), col(5, 4));
    // The old frame is gone, the new one stands round the clue "12".
    expectFrameOnly(plain, shot(), cells()->cellRect(grid::columnClue(5, 4)));
    EXPECT_EQ(cells()->cursorFrame(grid::columnClue(5, 4)), cells()->cellRect(grid::columnClue(5, 4)).adjusted(-1, -1, 1, 1));
    // A held arrow runs on.
    press(Qt::Key_Down, true);
    press(Qt::Key_Down, true);
    EXPECT_EQ(ed->cursor(), col(5, 6));
    // The first place across keeps it from Left, the first down from Up.
    goTo(col(0, 0));
    stroke(Qt::Key_Left);
    EXPECT_EQ(ed->cursor(), col(0, 0));
    stroke(Qt::Key_Up);
    EXPECT_EQ(ed->cursor(), row(34, 9)); // up the columns, over the corner
    goTo(row(0, 0));
    stroke(Qt::Key_Up);
    EXPECT_EQ(ed->cursor(), row(0, 0));
    // Across the corner to the row clues, and the board passed over.
    goTo(col(34, 9));
    stroke(Qt::Key_Right);
    EXPECT_EQ(ed->cursor(), row(0, 0));
    expectFrameOnly(plain, shot(), cells()->cellRect(grid::rowClue(0, 0)));
}

TEST_F(EditorKeyboardTest, ReturnOpensThePromptOfTheClueUnderTheCursorAsAClickDoes)
{
    openEditor(extrasFileWith({"Keyboard play"}));
    const int cell = grid::rowClue(2, 9);
    dialogs.clickCancel();
    QTest::mouseClick(cells(), Qt::LeftButton, {}, cells()->cellRect(cell).center());
    ASSERT_EQ(dialogs.shown.size(), 1);
    const Shown byClick = dialogs.last();

    // Return before any arrow: no cursor, no prompt.
    stroke(Qt::Key_Return);
    EXPECT_EQ(dialogs.shown.size(), 1);
    goTo(row(2, 9));
    dialogs.type("4");
    press(Qt::Key_Return);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.last().kind, Shown::Prompt);
    EXPECT_EQ(dialogs.last().text, byClick.text);
    EXPECT_EQ(dialogs.last().title, byClick.title);
    EXPECT_EQ(dialogs.last().answer, byClick.answer);
    EXPECT_EQ(cells()->text(cell), "4");
    EXPECT_EQ(ed->clues().text(cell), "4");
    // The grid is checked as after a click: row 2 adds up to 4, the columns to 0.
    EXPECT_FALSE(ed->controls.saveButton->isEnabled());
    // Its release and a held key's repeats open nothing more.
    QTest::keyRelease(ed->controls.root, Qt::Key_Return);
    press(Qt::Key_Return, true);
    EXPECT_EQ(dialogs.shown.size(), 2);
    // The entry rule answers as for a click; Enter on the keypad is Return.
    dialogs.type("36");
    press(Qt::Key_Enter);
    ASSERT_EQ(dialogs.shown.size(), 4);
    EXPECT_EQ(dialogs.last().text, language::langText(text::ClueTooLarge));
    EXPECT_EQ(cells()->text(cell), ""); // a refused entry empties the cell
    EXPECT_EQ(cells()->back(cell), ui::ClueBack);
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());
    // Space on a clue draws nothing and asks nothing.
    press(Qt::Key_Space);
    EXPECT_EQ(dialogs.shown.size(), 4);
}

TEST_F(EditorKeyboardTest, WithDrawingTheCursorCrossesTheBoardAndSpaceDrawsTheCellUnderIt)
{
    openEditor(extrasFileWith({"Editor drawing", "Keyboard play"}));
    const QImage plain = shot();
    stroke(Qt::Key_Down); // shown at column 0's last place
    stroke(Qt::Key_Down);
    EXPECT_EQ(ed->cursor(), boardPlace(0, 0));
    EXPECT_EQ(cells()->cursorCell(), -1);
    EXPECT_EQ(board()->cursorCell(), grid::boardIndex(0, 0));
    for (int k = 0; k < 6; ++k)
        stroke(Qt::Key_Right);
    stroke(Qt::Key_Down);
    stroke(Qt::Key_Down);
    ASSERT_EQ(ed->cursor(), boardPlace(6, 2));
    const int cell = grid::boardIndex(6, 2);
    const QRect inWindow = board()->cellRect(cell).translated(EditorWindow::BoardArea.topLeft());
    expectFrameOnly(plain, shot(), inWindow);

    press(Qt::Key_Space);
    EXPECT_TRUE(ed->drawing()[cell]);
    EXPECT_TRUE(board()->showsFilled(cell));
    EXPECT_FALSE(ed->editor().stroking()); // one cell, as a click
    EXPECT_EQ(cells()->text(grid::columnClue(6, 9)), "1");
    EXPECT_EQ(cells()->text(grid::rowClue(2, 9)), "1");
    // The frame leaves the filled cell in sight.
    const QImage filled = shot();
    EXPECT_EQ(QColor(filled.pixel(inWindow.center())), colours::Navy);
    EXPECT_EQ(QColor(filled.pixel(inWindow.topLeft() + QPoint(2, 2))), colours::Navy);
    EXPECT_EQ(QColor(filled.pixel(inWindow.topLeft())), ui::CursorFrame);
    // A held Space is one step; Return draws nothing and asks nothing.
    press(Qt::Key_Space, true);
    press(Qt::Key_Return);
    EXPECT_TRUE(ed->drawing()[cell]);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    press(Qt::Key_Space);
    EXPECT_FALSE(ed->drawing()[cell]);
    EXPECT_EQ(cells()->text(grid::columnClue(6, 9)), "");
    // Return on a clue while drawing asks nothing, as a click.
    for (int k = 0; k < 3; ++k)
        stroke(Qt::Key_Up);
    EXPECT_EQ(ed->cursor(), col(6, 9));
    // Its frame is whole, also where the drawing board lies over it.
    expectFrameOnly(plain, shot(), cells()->cellRect(grid::columnClue(6, 9)));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(board()->cursorCell(), -1);
    EXPECT_EQ(cells()->cursorCell(), grid::columnClue(6, 9));
    // Drawing turned off while the cursor is on the board takes it away.
    stroke(Qt::Key_Down);
    EXPECT_EQ(ed->cursor(), boardPlace(6, 0));
    EditorWindow::ExtraSwitches on = ed->extrasOn;
    on[int(options::Extra::EditorDrawing)] = false;
    ed->applyExtras(on);
    EXPECT_FALSE(ed->cursor());
    EXPECT_EQ(cells()->cursorCell(), -1);
    stroke(Qt::Key_Down);
    EXPECT_EQ(ed->cursor(), col(0, 9));
}

TEST_F(EditorKeyboardTest, AClickTakesAShownCursorToTheClickedCell)
{
    openEditor(extrasFileWith({"Keyboard play"}));
    QTest::mouseClick(cells(), Qt::LeftButton, {}, cells()->cellRect(grid::columnClue(3, 3)).center());
    EXPECT_FALSE(ed->cursor()); // the mouse alone shows no cursor
    stroke(Qt::Key_Left);
    QTest::mouseClick(cells(), Qt::LeftButton, {}, cells()->cellRect(grid::rowClue(8, 2)).center());
    EXPECT_EQ(ed->cursor(), row(8, 2));
    EXPECT_EQ(cells()->cursorCell(), grid::rowClue(8, 2));
    stroke(Qt::Key_Right);
    EXPECT_EQ(ed->cursor(), row(8, 3));
}

TEST_F(EditorKeyboardTest, TheCursorCellIsTheScreenReadersFocus)
{
    openEditor(extrasFileWith({"Editor drawing", "Keyboard play"}));
    QAccessibleInterface* clues = QAccessible::queryAccessibleInterface(cells());
    QAccessibleInterface* drawn = QAccessible::queryAccessibleInterface(board());
    EXPECT_EQ(clues->focusChild(), nullptr);
    EXPECT_EQ(drawn->focusChild(), nullptr);

    ed->drawCell(grid::boardIndex(6, 0), true);
    ed->drawCell(grid::boardIndex(6, 2), true); // column 6 asks for 1 1
    goTo(col(6, 9));
    ASSERT_NE(clues->focusChild(), nullptr);
    EXPECT_EQ(clues->focusChild()->text(QAccessible::Name), "1");
    EXPECT_TRUE(clues->focusChild()->state().focused);
    EXPECT_FALSE(clues->child(grid::columnClue(6, 8))->state().focused);
    stroke(Qt::Key_Up);
    EXPECT_EQ(clues->focusChild()->text(QAccessible::Name), "1");
    EXPECT_EQ(clues->indexOfChild(clues->focusChild()), grid::columnClue(6, 8));

    for (int k = 0; k < 4; ++k)
        stroke(Qt::Key_Down);
    ASSERT_EQ(ed->cursor(), boardPlace(6, 2));
    EXPECT_EQ(clues->focusChild(), nullptr);
    ASSERT_NE(drawn->focusChild(), nullptr);
    EXPECT_EQ(drawn->focusChild()->text(QAccessible::Name), "row 3, column 7, filled");
    press(Qt::Key_Space);
    EXPECT_EQ(drawn->focusChild()->text(QAccessible::Name), "row 3, column 7, empty");
    stroke(Qt::Key_Right);
    EXPECT_EQ(drawn->focusChild()->text(QAccessible::Name), "row 3, column 8, empty");
}
