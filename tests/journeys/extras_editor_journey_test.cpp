// The editor's extras from the player's side, on the shipped data: with every
// extra chosen, a picture is drawn, judged, saved, a puzzle file imported
// and saved; with no extras file the same keys and gestures do what they
// always did.
#include "app/Program.h"
#include "journeys/JourneySupport.h"
#include "support/EditorExtrasSupport.h"
#include "windows/EditorWindow.h"
#include "windows/GameWindow.h"
#include "windows/SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// Drawn on the board in three strokes: an L of seven cells.
const Picture Corner{{
    "#....",
    "#....",
    "#....",
    "#####",
}};

// What tests/journeys/fixtures/boat.non holds.
const Picture Boat{{
    "...#....",
    "..##....",
    ".###....",
    "########",
    ".######.",
}};

class EditorExtrasJourney : public ::testing::Test {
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

    // The program as the shipped options start it, then F4 to the editor.
    EditorWindow* startInEditor()
    {
        auto* g = startThroughSplash();
        if (!g || !g->isLoaded())
            return nullptr;
        key(g->controls.root, Qt::Key_F4);
        auto* ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
        dialogs.shown.clear();
        return ed && ed->isLoaded() ? ed : nullptr;
    }

    // A pointer event on the window at board square (column, row), delivered
    // to whatever control lies there, as the windowing system would.
    static void pointer(EditorWindow* ed, QEvent::Type type, int column, int row, Qt::MouseButtons held)
    {
        const QPoint inWindow(6 + grid::Square * (grid::Places + column) + 6, 30 + grid::Square * (grid::Places + row) + 6);
        QWidget* target = ed->controls.root->childAt(inWindow);
        if (!target)
            target = ed->controls.root;
        static QWidget* grabber = nullptr; // the press's widget takes the moves and the release
        if (type == QEvent::MouseButtonPress)
            grabber = target;
        if (type != QEvent::MouseButtonPress && grabber)
            target = grabber;
        const QPointF local = target->mapFrom(ed->controls.root, QPointF(inWindow));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, target->mapToGlobal(local), button, held, {});
        QApplication::sendEvent(target, &event);
        if (type == QEvent::MouseButtonRelease)
            grabber = nullptr;
    }
    static void stroke(EditorWindow* ed, std::pair<int, int> from, std::pair<int, int> to)
    {
        pointer(ed, QEvent::MouseButtonPress, from.first, from.second, Qt::LeftButton);
        pointer(ed, QEvent::MouseMove, to.first, to.second, Qt::LeftButton);
        pointer(ed, QEvent::MouseButtonRelease, to.first, to.second, Qt::NoButton);
    }

    static QString verdictOnceSettled(EditorWindow* ed)
    {
        QElapsedTimer waited;
        waited.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (ed->shownVerdict() == authoring::ClueVerdict::Checking && waited.elapsed() < 10000);
        return ed->controls.verdictLine->text();
    }

    static void expectClues(EditorWindow* ed, const Picture& p, const char* what)
    {
        const auto clues = p.clues();
        for (int i = 0; i < grid::ClueCells; ++i)
            ASSERT_EQ(ed->controls.clueCells->text(i), clues[i] ? QString::number(clues[i]) : QString())
                << what << ": clue cell " << i;
    }

    // Save with its question and the author's note.
    void save(EditorWindow* ed, const QString& note)
    {
        dialogs.clickOk().type(note);
        click(ed->controls.saveButton);
    }
};

TEST_F(EditorExtrasJourney, WithEveryExtraOnAPictureIsDrawnJudgedSavedAndAPuzzleFileImported)
{
    dir.write("Settings/extras.ini", allExtrasOn());
    EditorWindow* ed = startInEditor();
    ASSERT_TRUE(ed);
    ASSERT_TRUE(ed->drawingOn());
    ASSERT_TRUE(ed->controls.verdictLine);
    EXPECT_EQ(ed->controls.verdictLine->text(), "Not checked yet: no clues");
    const int shipped = ed->crosswordCount;

    // One cell: one picture. A second cell apart from it: two pictures fit.
    stroke(ed, {0, 3}, {0, 3});
    EXPECT_EQ(verdictOnceSettled(ed), "One picture, found by line logic");
    stroke(ed, {3, 0}, {3, 0});
    EXPECT_EQ(verdictOnceSettled(ed), "More than one picture fits");
    // Taken back, and the L drawn in strokes: one picture again.
    stroke(ed, {3, 0}, {3, 0});
    stroke(ed, {0, 0}, {0, 2});
    stroke(ed, {1, 3}, {4, 3});
    expectClues(ed, Corner, "the drawn L");
    EXPECT_EQ(verdictOnceSettled(ed), "One picture, found by line logic");
    EXPECT_TRUE(dialogs.shown.isEmpty());

    save(ed, "Ann");
    ASSERT_EQ(ed->crosswordCount, shipped + 1);
    EXPECT_EQ(database::readRecord(shipped + 1).code, Corner.code());
    EXPECT_EQ(database::readRecord(shipped + 1).note, "Ann");

    // F8: the boat's clues replace the L, and the board shows the boat.
    dialogs.shown.clear();
    dialogs.files << sourcePath("tests/journeys/fixtures/boat.non");
    key(ed->controls.root, Qt::Key_F8);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join('\n').toStdString();
    expectClues(ed, Boat, "the imported boat");
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 9; ++c)
            ASSERT_EQ(ed->drawing()[grid::boardIndex(c, r)], c < Boat.width() && r < Boat.height() && Boat.filled(c, r))
                << c << "," << r;
    EXPECT_EQ(verdictOnceSettled(ed), "One picture, found by line logic");

    save(ed, "Ben");
    ASSERT_EQ(ed->crosswordCount, shipped + 2);
    EXPECT_EQ(database::readRecord(shipped + 2).code, Boat.code());
    EXPECT_EQ(database::readRecord(shipped + 2).date, "03-05-2003");
    EXPECT_EQ(lineCount(fileBytes("Settings/gddb1.gdc")), shipped + 2);
}

TEST_F(EditorExtrasJourney, WithoutAnExtrasFileF8AClickAndADragOnTheBoardChangeNothing)
{
    ASSERT_FALSE(dir.exists("Settings/extras.ini"));
    EditorWindow* ed = startInEditor();
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->drawingOn());
    EXPECT_EQ(ed->controls.verdictLine, nullptr);
    const QByteArray database = fileBytes("Settings/gddb1.gdc");
    auto shot = [&] { return ed->controls.root->grab().toImage(); };
    const QImage before = shot();

    dialogs.files << sourcePath("tests/journeys/fixtures/boat.non");
    key(ed->controls.root, Qt::Key_F8);
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // A click on a board square is a press on the window's background.
    stroke(ed, {4, 4}, {4, 4});
    EXPECT_FALSE(ed->drag.active);
    EXPECT_EQ(shot(), before);

    // A drag there moves the window, as a drag on the background always did.
    const QPoint placed = ed->controls.root->pos();
    pointer(ed, QEvent::MouseButtonPress, 4, 4, Qt::LeftButton);
    EXPECT_TRUE(ed->drag.active);
    pointer(ed, QEvent::MouseMove, 9, 4, Qt::LeftButton);
    pointer(ed, QEvent::MouseButtonRelease, 9, 4, Qt::NoButton);
    EXPECT_FALSE(ed->drag.active);
    EXPECT_EQ(ed->controls.root->pos(), placed + QPoint(5 * grid::Square, 0));

    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_TRUE(ed->controls.clueCells->text(i).isEmpty()) << i;
    EXPECT_EQ(shot(), before);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(fileBytes("Settings/gddb1.gdc"), database);
    EXPECT_FALSE(dir.exists("Settings/extras.ini"));
}

} // namespace
