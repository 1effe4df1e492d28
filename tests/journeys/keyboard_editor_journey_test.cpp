// An author with keyboard play on types a whole crossword's clues with the
// keys alone (arrows to each clue cell, Return, the value typed into the
// prompt), saves it with F7, and the database holds it.
#include "app/Program.h"
#include "journeys/JourneySupport.h"
#include "support/EditorExtrasSupport.h"
#include "windows/EditorWindow.h"
#include "windows/GameWindow.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace journey;

namespace {

const Picture Boat{{
    "...#....",
    "..##....",
    ".###....",
    "########",
    ".######.",
}};

class KeyboardEditorJourney : public ::testing::Test {
protected:
    TempDir dir;
    FileDialogs dialogs;
    int ends = 0;

    void SetUp() override
    {
        copyShippedData(dir);
        freshProgram(ends);
    }
    void TearDown() override
    {
        clearProgram();
        EXPECT_EQ(ends, 0);
    }
};

// The square a clue cell stands on, counted as the text is read.
int readingOrder(int clueCell)
{
    const grid::SquarePos s = grid::clueSquare(clueCell);
    return s.i * (grid::Size + grid::Places) + s.j;
}

} // namespace

TEST_F(KeyboardEditorJourney, AnAuthorTypesAWholeCrosswordsCluesFromTheKeyboardAndSavesIt)
{
    dir.write("Settings/extras.ini", extrasFileWith({"Keyboard play"}));
    GameWindow* g = startThroughSplash();
    ASSERT_TRUE(g && g->isLoaded());
    key(g->controls.root, Qt::Key_F4);
    auto* ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
    ASSERT_TRUE(ed && ed->isLoaded());
    dialogs.shown.clear();
    const int shipped = ed->crosswordCount;
    QWidget* window = ed->controls.root;

    // The clue cells to type, in the order they are read.
    const grid::Values clues = Boat.clues();
    std::vector<int> toType;
    for (int i = 0; i < grid::ClueCells; ++i)
        if (clues[i])
            toType.push_back(i);
    std::sort(toType.begin(), toType.end(), [](int a, int b) { return readingOrder(a) < readingOrder(b); });
    ASSERT_EQ(toType.size(), 13u); // a clue for each of 8 columns and 5 rows

    int arrows = 0;
    key(window, Qt::Key_Right); // shows the cursor
    ++arrows;
    for (const int cell : toType) {
        // Down a column's places where the next clue is below, else along.
        while (ed->cursor() && ed->cursor()->index != cell && arrows < 5000) {
            const grid::SquarePos at = grid::clueSquare(ed->cursor()->index), to = grid::clueSquare(cell);
            key(window, at.j == to.j && at.i < to.i ? Qt::Key_Down
                        : readingOrder(ed->cursor()->index) < readingOrder(cell) ? Qt::Key_Right
                                                                                 : Qt::Key_Left);
            ++arrows;
        }
        ASSERT_EQ(ed->controls.clueCells->cursorCell(), cell);
        dialogs.type(QString::number(clues[cell]));
        key(window, Qt::Key_Return);
        ASSERT_EQ(ed->controls.clueCells->text(cell), QString::number(clues[cell])) << cell;
    }
    EXPECT_LT(arrows, 900);
    // Every prompt was the clue entry's, and nothing refused.
    ASSERT_EQ(dialogs.shown.size(), int(toType.size()));
    for (const Shown& s : dialogs.shown)
        EXPECT_EQ(s.kind, Shown::Prompt);
    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_EQ(ed->clues().values()[i], clues[i]) << i;
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());

    // F7: the question and the author's note, and the crossword is in.
    dialogs.clickOk().type("Kay");
    key(window, Qt::Key_F7);
    ASSERT_EQ(ed->crosswordCount, shipped + 1);
    EXPECT_EQ(database::readRecord(shipped + 1).code, Boat.code());
    EXPECT_EQ(database::readRecord(shipped + 1).note, "Kay");
    EXPECT_EQ(database::readRecord(shipped + 1).date, "03-05-2003");
    EXPECT_EQ(lineCount(fileBytes("Settings/gddb1.gdc")), shipped + 1);
}
