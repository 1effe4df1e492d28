// The editor's extras on the real window: drawing on the board with the
// clues following, the verdict line, and puzzle files by F8.
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/crossword/grid.h"
#include "core/platform/DataFiles.h"
#include "core/settings/Language.h"
#include "support/DrawnSquares.h"
#include "support/EditorExtrasSupport.h"
#include "support/EditorWithExtras.h"
#include "support/StubWindow.h"
#include "support/TempDir.h"
#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"
#include "windows/EditorWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

const QColor White(255, 255, 255);
const QColor Navy(0, 0, 128);
const QColor ClueBack(192, 192, 255);
// Background of the clue cells of a line that its clues fill completely, such as a single 35.
const QColor Green(0, 255, 0);

// Drives the open editor by board squares. Gestures go to the drawing board as mouse events,
// drawAll goes round them through the editor's own call, and results are read both from the
// editor's drawing and from what the cells show.
class EditorExtrasTest : public EditorWithExtras {
public:
    // The middle of board square (column, row) in the drawing board's pixels;
    // squares off the board lie beyond its cells, 12 pixels a square.
    QPoint at(Square s) const
    {
        // The first terms give the place in the window: the squares start at (6, 30), grid::Places
        // squares of clues come before the board, and the last 6 is half a square. Square (3, 2)
        // has its middle at x = 6 + 12 * 13 + 6 = 168 and y = 30 + 12 * 12 + 6 = 180; subtracting
        // the corner of BoardArea turns this into the board widget's own position.
        return QPoint(6 - EditorWindow::BoardArea.x() + grid::Square * (grid::Places + s.first) + 6,
                      30 - EditorWindow::BoardArea.y() + grid::Square * (grid::Places + s.second) + 6);
    }

    // button is the one that changes with this event and held the ones down after it, so a press
    // names its button in both, a move has only held and a release only button. The event is
    // delivered directly and handled before the call returns.
    void send(QEvent::Type type, Square s, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF p(at(s));
        QMouseEvent event(type, p, board()->mapToGlobal(p), button, held, {});
        QApplication::sendEvent(board(), &event);
    }
    void press(Square s, Qt::MouseButton button = Qt::LeftButton) { send(QEvent::MouseButtonPress, s, button, button); }
    void moveHeld(Square s) { send(QEvent::MouseMove, s, Qt::NoButton, Qt::LeftButton); }
    void release(Square s, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, s, button, Qt::NoButton);
    }

    Squares drawn() const
    {
        Squares s;
        for (int i = 0; i < grid::BoardCells; ++i)
            if (ed->drawing()[i])
                s.insert({grid::boardColumn(i), grid::boardRow(i)});
        return s;
    }

    // Every clue cell shows the picture's clues, and every board cell its state.
    void expectShows(const Squares& picture, const char* what)
    {
        // A failing ASSERT leaves only this helper, at the first wrong cell, and the calling test
        // goes on after it.
        const grid::Values expected = cluesOf(picture);
        for (int i = 0; i < grid::ClueCells; ++i)
            ASSERT_EQ(cells()->text(i), clueText(expected[i])) << what << ": clue cell " << i;
        for (int i = 0; i < grid::BoardCells; ++i)
            ASSERT_EQ(board()->showsFilled(i), picture.count({grid::boardColumn(i), grid::boardRow(i)}) > 0)
                << what << ": board cell " << i;
    }

    void drawAll(const Squares& squares)
    {
        for (const Square& s : squares)
            ed->drawCell(grid::boardIndex(s.first, s.second), true);
    }

    void settleVerdict()
    {
        // Events are handled at least once before the verdict is looked at. The ten-second limit
        // turns a check that does not end into a failed comparison in the caller instead of a
        // hanging test.
        QElapsedTimer waited;
        waited.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (ed->shownVerdict() == authoring::ClueVerdict::Checking && waited.elapsed() < 10000);
    }
    QString verdictLine() const { return ed->controls.verdictLine->text(); }
};

TEST_F(EditorExtrasTest, StrokesOnTheBoardDrawAndTheCluesFollow)
{
    openEditor(extrasFileWith({"Editor drawing"}));
    ASSERT_NE(board(), nullptr);
    enum Gesture { Click, Stroke, DoubleClick, RightClick };
    // The press decides what the stroke does: on an empty cell it fills, on a filled one it
    // empties. The first move to another square fixes the line, and later positions count only
    // along it: from (2, 2) over (4, 2) to (5, 4) the result is columns 2 to 5 of row 2.
    struct Case {
        const char* what;
        Squares before;
        Gesture gesture;
        Square pressAt;
        std::vector<Square> moves;
        Squares after;
    } cases[] = {
        {"a click fills one cell", {}, Click, {3, 2}, {}, {{3, 2}}},
        {"a click on a filled cell empties it", {{3, 2}, {4, 2}}, Click, {3, 2}, {}, {{4, 2}}},
        {"a stroke along a row fills every cell passed, a jump too", {}, Stroke, {1, 4}, {{2, 4}, {5, 4}},
         rowSquares(1, 5, 4)},
        {"a stroke down a column", {}, Stroke, {6, 0}, {{6, 1}, {6, 3}}, {{6, 0}, {6, 1}, {6, 2}, {6, 3}}},
        {"a stroke from a filled cell empties", rowSquares(0, 4, 0), Stroke, {0, 0}, {{3, 0}}, {{4, 0}}},
        {"a pointer wandering off the line keeps to it", {}, Stroke, {2, 2}, {{4, 2}, {5, 4}}, rowSquares(2, 5, 2)},
        {"going back along the line keeps what was drawn", {}, Stroke, {2, 9}, {{5, 9}, {3, 9}}, rowSquares(2, 5, 9)},
        {"past the board's edge the last column is the end", {}, Stroke, {32, 10}, {{40, 10}}, rowSquares(32, 34, 10)},
        {"a double click flips the cell twice", {}, DoubleClick, {7, 7}, {}, {}},
        {"a right click draws nothing", {}, RightClick, {1, 1}, {}, {}},
    };
    for (const Case& c : cases) {
        ed->newCrossword();
        drawAll(c.before);
        switch (c.gesture) {
        case Click:
        case Stroke:
            press(c.pressAt);
            // The moves may skip squares, as a fast pointer does: from (2, 4) straight to (5, 4),
            // columns 3 and 4 must be filled as well. A move to column 40 ends at the last column,
            // 34.
            for (const Square& s : c.moves)
                moveHeld(s);
            release(c.moves.empty() ? c.pressAt : c.moves.back());
            break;
        // A double click arrives as press, release, double-click event, release. The first press
        // fills the cell, and the double-click event must act as a second press and empty it
        // again.
        case DoubleClick: {
            press(c.pressAt);
            release(c.pressAt);
            const QPointF p(at(c.pressAt));
            QMouseEvent dbl(QEvent::MouseButtonDblClick, p, board()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(board(), &dbl);
            release(c.pressAt);
            break;
        }
        case RightClick:
            press(c.pressAt, Qt::RightButton);
            release(c.pressAt, Qt::RightButton);
            break;
        }
        EXPECT_EQ(drawn(), c.after) << c.what;
        expectShows(c.after, c.what);
        // A move after the release draws nothing more.
        moveHeld({c.pressAt.first, c.pressAt.second + 5});
        // That move still reports the left button as held, so only the release seen before can
        // have ended the stroke.
        EXPECT_EQ(drawn(), c.after) << c.what << ", after the release";
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(ed->drag.active); // presses on the board never drag the window
}

TEST_F(EditorExtrasTest, DrawnCluesAreCheckedColouredAndSavedAsTyped)
{
    openEditor(extrasFileWith({"Editor drawing"}));
    // The window counted the records when it opened, so after emptying the file its count is set
    // by hand to match.
    dir.write("Settings/gddb1.gdc", "");
    ed->crosswordCount = 0;
    // Row 0 full: its clue 35 fills the line (green); every column holds a 1.
    press({0, 0});
    moveHeld({34, 0});
    release({34, 0});
    // One more square in row 2 gives column 0 two blocks, 1 and 1, and leaves row 1 empty as the
    // line to compare colours with.
    ed->drawCell(grid::boardIndex(0, 2), true);
    const Squares picture = [] {
        Squares s = rowSquares(0, 34, 0);
        s.insert({0, 2});
        return s;
    }();
    expectShows(picture, "drawn");
    for (int k = 0; k < grid::Places; ++k) {
        EXPECT_EQ(cells()->back(grid::rowClue(0, k)), Green) << k;
        EXPECT_EQ(cells()->back(grid::rowClue(1, k)), ClueBack) << k;
    }
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());

    dialogs.clickOk().type("Ann");
    QTest::keyClick(ed->controls.root, Qt::Key_F7);
    ASSERT_EQ(ed->crosswordCount, 1);
    // The codec takes doubles, so the clues are copied over. The stored code must equal the one
    // made from the same clues without going through the editor.
    std::array<double, grid::ClueCells> expected{};
    const grid::Values v = cluesOf(picture);
    std::copy(v.begin(), v.end(), expected.begin());
    EXPECT_EQ(database::readRecord(1).code, codec::cluesToCode(expected));
    EXPECT_EQ(database::readRecord(1).note, "Ann");
}

TEST_F(EditorExtrasTest, WhileDrawingClueCellsTakeNoTypingAndTurningItOffKeepsTheClues)
{
    openEditor(extrasFileWith({"Editor drawing"}));
    const Squares picture{{0, 0}, {1, 0}, {1, 1}};
    drawAll(picture);
    // This cell is the place next to the board and holds the 1 of column 0. While drawing, the
    // clues come from the picture, so a typed value would make the two disagree.
    QTest::mouseClick(cells(), Qt::LeftButton, {}, cells()->cellRect(grid::columnClue(0, 9)).center());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "no prompt while drawing";
    expectShows(picture, "after a click on a clue cell");

    ed->applyExtras({});
    EXPECT_EQ(board(), nullptr);
    const grid::Values expected = cluesOf(picture);
    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_EQ(cells()->text(i), clueText(expected[i])) << i;
    // The same kind of click now opens the prompt. Column 5 was empty in the picture, so the 4 can
    // only come from the typing.
    dialogs.type("4");
    QTest::mouseClick(cells(), Qt::LeftButton, {}, cells()->cellRect(grid::columnClue(5, 9)).center());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(cells()->text(grid::columnClue(5, 9)), "4");
}

TEST_F(EditorExtrasTest, OpenAndNewSetTheDrawingFromTheClues)
{
    // Record 1: a picture of three cells; record 2: clues no picture fits
    // (column 0 needs three rows, the rows give two).
    const Squares picture{{0, 0}, {1, 0}, {1, 1}};
    std::array<double, grid::ClueCells> first{}, second{};
    const grid::Values v = cluesOf(picture);
    std::copy(v.begin(), v.end(), first.begin());
    // Both totals are 2, so the clues look consistent until they are solved: 1, 1 in column 0
    // needs an empty row between the blocks, but the ones stand in the neighbouring rows 0 and 1.
    second[grid::columnClue(0, 8)] = 1;
    second[grid::columnClue(0, 9)] = 1;
    second[grid::rowClue(0, 9)] = 1;
    second[grid::rowClue(1, 9)] = 1;
    dir.write("Settings/gddb1.gdc", (database::recordText({"01-01-2003", "a", codec::cluesToCode(first)})
                                     + database::recordText({"01-01-2003", "b", codec::cluesToCode(second)}))
                                        .toLatin1());
    openEditor(extrasFileWith({"Editor drawing"}));
    ASSERT_EQ(ed->crosswordCount, 2);

    dialogs.type("1");
    QTest::keyClick(ed->controls.root, Qt::Key_F6);
    EXPECT_EQ(drawn(), picture);
    expectShows(picture, "record 1");

    dialogs.type("2");
    QTest::keyClick(ed->controls.root, Qt::Key_F6);
    // The picture of record 1 was on the board until now; it must go without taking the clues of
    // record 2 with it.
    EXPECT_TRUE(drawn().empty()) << "no picture to draw";
    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_EQ(cells()->text(i), second[i] ? QStringLiteral("1") : QString()) << "the clues stay as stored: " << i;

    drawAll(picture);
    ed->newCrossword();
    expectShows({}, "after New");
}

TEST_F(EditorExtrasTest, TheVerdictLineSaysWhatTheCluesAllow)
{
    openEditor(extrasFileWith({"Solver verdict"}));
    ASSERT_NE(ed->controls.verdictLine, nullptr);
    EXPECT_EQ(verdictLine(), "Not checked yet: no clues");
    // Each case types its clues cell by cell; place 9 is the one next to the board, and an earlier
    // block goes into place 8. The clues 1 and 1 in both directions fit either diagonal of a 2 by
    // 2 square, hence more than one picture.
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        const char* line;
    } cases[] = {
        {"one cell", {{grid::columnClue(0, 9), "1"}, {grid::rowClue(0, 9), "1"}}, "One picture, found by line logic"},
        {"two on a diagonal",
         {{grid::columnClue(0, 9), "1"}, {grid::columnClue(1, 9), "1"}, {grid::rowClue(0, 9), "1"}, {grid::rowClue(1, 9), "1"}},
         "More than one picture fits"},
        {"a column longer than the rows allow",
         {{grid::columnClue(0, 8), "1"}, {grid::columnClue(0, 9), "1"}, {grid::rowClue(0, 9), "1"}, {grid::rowClue(1, 9), "1"}},
         "No picture fits these clues"},
        {"a line too long", {{grid::columnClue(0, 0), "35"}, {grid::rowClue(0, 9), "35"}}, "Not checked yet: a line is too long"},
        {"totals that differ", {{grid::columnClue(0, 9), "2"}, {grid::rowClue(0, 9), "1"}}, "Not checked yet: the totals differ"},
        // Fractions are stored as empty cells: the saved crossword has no clues.
        {"fractions", {{grid::columnClue(0, 9), ".5"}, {grid::rowClue(0, 9), ".5"}}, "Not checked yet: no clues"},
    };
    for (const Case& c : cases) {
        ed->newCrossword();
        for (const auto& [cell, text] : c.typed) {
            // The answer is queued before the click, because the click opens the prompt, which
            // takes its answer from the queue.
            dialogs.type(QString::fromLatin1(text));
            QTest::mouseClick(cells(), Qt::LeftButton, {}, cells()->cellRect(cell).center());
        }
        settleVerdict();
        EXPECT_EQ(verdictLine(), c.line) << c.what;
    }
}

TEST_F(EditorExtrasTest, ASlowVerdictSaysStillCheckingAndAnOlderAnswerNeverReplacesANewerLine)
{
    ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
    ed->verdictFrameMs = 0; // nothing is solved between events
    openEditor(extrasFileWith({"Solver verdict", "Editor drawing"}));
    ed->drawCell(grid::boardIndex(2, 3), true);
    ed->checkVerdict();
    EXPECT_EQ(verdictLine(), "Still checking...");
    settleVerdict();
    EXPECT_EQ(verdictLine(), "One picture, found by line logic");

    // While the next answer is on its way the clues change to a verdict the
    // window settles itself; the late answer is not shown.
    ed->drawCell(grid::boardIndex(3, 3), true);
    // Row 3 now has the clue 2 and columns 2 and 3 a 1 each, which line logic solves: LineLogic is
    // the answer that will arrive late.
    ed->checkVerdict();
    ASSERT_EQ(verdictLine(), "Still checking...");
    ed->applyExtras({false, false, false, false, false, true, false}); // drawing off, clues kept
    // The columns now add up to 9 + 1 + 1 = 11 and the rows to 2.
    ed->setClue(grid::columnClue(0, 9), "9");                           // totals now differ
    ed->checkVerdict();
    EXPECT_EQ(verdictLine(), "Not checked yet: the totals differ");
    // The worker's answer comes in and is dropped.
    QElapsedTimer waited;
    // settleVerdict would return too early here, since the shown verdict is no longer Checking;
    // the checker itself has to be watched.
    waited.start();
    while (ed->controls.verdictCheck->checking() && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Proves that the late answer did arrive. Without this the unchanged line below would say
    // nothing.
    ASSERT_EQ(ed->controls.verdictCheck->current(), authoring::ClueVerdict::LineLogic);
    QApplication::processEvents();
    EXPECT_EQ(verdictLine(), "Not checked yet: the totals differ");
}

TEST_F(EditorExtrasTest, TheExtrasPaintOnlyTheirOwnPlaces)
{
    openEditor(extrasFileWith({}));
    const QImage plain = ed->controls.root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ui::resetWindows();
    openEditor(extrasFileWith({"Solver verdict", "Editor drawing"}));
    ed->drawCell(grid::boardIndex(0, 0), true);
    QApplication::processEvents();
    const QImage shown = ed->controls.root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plain.size(), shown.size());

    // A difference is allowed in three places, and each is counted: without the counts the test
    // would pass if an extra painted nothing.
    int verdictPixels = 0, boardPixels = 0, cluePixels = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == shown.pixel(x, y))
                continue;
            const QPoint p(x, y);
            if (EditorWindow::VerdictPlace.contains(p))
                ++verdictPixels;
            else if (EditorWindow::BoardArea.contains(p))
                ++boardPixels;
            else if (cells()->cellRect(grid::columnClue(0, 9)).contains(p) || cells()->cellRect(grid::rowClue(0, 9)).contains(p))
                ++cluePixels; // the drawn cell's clues
            else
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") changed outside the extras' places";
        }
    EXPECT_GT(verdictPixels, 0);
    EXPECT_GT(boardPixels, 0);
    EXPECT_GT(cluePixels, 0);
    // The verdict line keeps to the free area, clear of the New button and the clues.
    EXPECT_TRUE(EditorWindow::FreeArea.contains(EditorWindow::VerdictPlace));
    EXPECT_FALSE(EditorWindow::VerdictPlace.intersects(ed->controls.newButton->geometry()));
    EXPECT_FALSE(EditorWindow::VerdictPlace.intersects(cells()->cellRect(grid::columnClue(0, 0))));
    EXPECT_FALSE(EditorWindow::VerdictPlace.intersects(cells()->cellRect(grid::rowClue(0, 0))));

    // Filled navy, empty white, and the board's grid lines still on top.
    auto pixel = [&](QPoint p) { return QColor(shown.pixel(p)); };
    // cellRect counts from the board widget's corner, the screenshot from the window's, hence the
    // shift by the corner of BoardArea.
    const QRect filled = board()->cellRect(grid::boardIndex(0, 0)).translated(EditorWindow::BoardArea.topLeft());
    const QRect empty = board()->cellRect(grid::boardIndex(1, 0)).translated(EditorWindow::BoardArea.topLeft());
    EXPECT_EQ(pixel(filled.center()), Navy);
    EXPECT_EQ(pixel(empty.center()), White);
    EXPECT_EQ(pixel(QPoint(empty.left(), empty.center().y())), QColor(Qt::black)); // the line between them
    const QRect fifth = board()->cellRect(grid::boardIndex(5, 0)).translated(EditorWindow::BoardArea.topLeft());
    EXPECT_EQ(pixel(QPoint(fifth.left() - 1, fifth.center().y())), QColor(Qt::black)); // thick line
}

TEST_F(EditorExtrasTest, F8LoadsAPuzzleFileOrSaysWhyNot)
{
    const QByteArray house = "width 5\nheight 5\nrows\n1\n3\n5\n1,1\n3\ncolumns\n1\n4\n3,1\n4\n1\n";
    const QByteArray houseXml = "<puzzleset><puzzle><clues type=\"columns\">"
                                "<line><count>2</count></line><line><count>1</count></line></clues>"
                                "<clues type=\"rows\"><line><count>2</count></line><line><count>1</count></line>"
                                "</clues></puzzle></puzzleset>";
    QByteArray wide = "width 36\nheight 1\nrows\n36\ncolumns\n";
    for (int i = 0; i < 36; ++i)
        wide += "1\n";
    // Row 0: eleven single blocks in 21 columns; the columns alternate 2 and 0.
    QByteArray many = "width 21\nheight 2\nrows\n1,1,1,1,1,1,1,1,1,1,1\n21\ncolumns\n";
    // Eleven blocks and ten gaps make 21, so row 0 fits its width. Even columns hold two cells and
    // odd ones one, 22 + 10 = 32, the same as 11 + 21 for the rows, which leaves the number of
    // blocks as the reason for the refusal.
    for (int i = 0; i < 21; ++i)
        many += i % 2 ? "1\n" : "2\n";
    dir.write("puzzles/house.non", house);
    dir.write("puzzles/pair.xml", houseXml);
    QByteArray entityXml = houseXml;
    // The unknown entity sits in the title, so dropping it cannot change the clues, and the file
    // still loads, with a warning.
    entityXml.replace("<puzzle>", "<puzzle><title>Caf&zork;</title>");
    dir.write("puzzles/entity.xml", entityXml);
    dir.write("puzzles/corner.txt", "3x2:0/1/1/0/2\n");
    dir.write("puzzles/wide.non", wide);
    dir.write("puzzles/many.non", many);
    dir.write("puzzles/words.txt", "a shopping list\nmilk\n");
    // Ends with a slash, so the folder case has no file name left for its message to show.
    const QString folder = dir.path() + "/puzzles/";

    auto columns = [](std::vector<std::vector<int>> lines, std::vector<std::vector<int>> rows) {
        grid::Values v{};
        auto put = [&](int first, const std::vector<int>& blocks) {
            // Blocks are pushed to the end of a line's places, next to the board: {3, 1} goes to
            // places 8 and 9, a single 4 to place 9. The places before them stay 0, which means no
            // clue.
            for (std::size_t k = 0; k < blocks.size(); ++k)
                v[first + grid::Places - int(blocks.size()) + int(k)] = blocks[k];
        };
        for (std::size_t c = 0; c < lines.size(); ++c)
            put(grid::columnClue(int(c), 0), lines[c]);
        for (std::size_t r = 0; r < rows.size(); ++r)
            put(grid::rowClue(int(r), 0), rows[r]);
        return v;
    };
    // The clues each case starts with, a 7 for column 0 and one for row 0. A refused or cancelled
    // file must leave exactly these.
    const grid::Values before = columns({{7}}, {{7}});
    struct Case {
        const char* what;
        QString file; // empty: the dialog is cancelled
        const char* message; // nullptr: loaded without a word
        grid::Values after;
    } cases[] = {
        {"a .non file", folder + "house.non", nullptr,
         columns({{1}, {4}, {3, 1}, {4}, {1}}, {{1}, {3}, {5}, {1, 1}, {3}})},
        {"an XML file", folder + "pair.xml", nullptr, columns({{2}, {1}}, {{2}, {1}})},
        {"an XML file with a character dropped from its title", folder + "entity.xml",
         "Loaded with warnings: line 1: \"&zork;\" names no character this reader knows; it is dropped",
         columns({{2}, {1}}, {{2}, {1}})},
        {"a game ID with empty edge lines, which go", folder + "corner.txt", nullptr, columns({{1}, {1}}, {{2}})},
        {"too wide", folder + "wide.non", "This puzzle cannot be loaded: 36 by 1 is larger than 35 by 35", before},
        {"too many blocks", folder + "many.non", "This puzzle cannot be loaded: row 1 has 11 blocks; at most 10 fit",
         before},
        {"a missing file", folder + "gone.non", "This file cannot be read: gone.non", before},
        {"a folder", folder, "This file cannot be read: ", before},
        {"cancelled", QString(), nullptr, before},
    };
    openEditor(extrasFileWith({"Editor import"}));
    for (const Case& c : cases) {
        ed->newCrossword();
        ed->setClue(grid::columnClue(0, 9), "7");
        ed->setClue(grid::rowClue(0, 9), "7");
        dialogs.shown.clear();
        dialogs.asked.clear();
        if (!c.file.isEmpty())
            dialogs.files << c.file;
        QTest::keyClick(ed->controls.root, Qt::Key_F8);
        ASSERT_EQ(dialogs.asked.size(), 1) << c.what;
        EXPECT_EQ(dialogs.asked[0].first, "Import a puzzle");
        EXPECT_EQ(dialogs.asked[0].second, "Puzzle files (*.non *.xml *.txt);;All files (*)");
        if (c.message) {
            ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
            EXPECT_EQ(dialogs.last().text, c.message) << c.what;
            EXPECT_EQ(dialogs.last().title, "Import") << c.what;
            EXPECT_EQ(dialogs.last().buttons, ui::Buttons::Ok) << c.what;
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty()) << c.what;
        }
        for (int i = 0; i < grid::ClueCells; ++i)
            ASSERT_EQ(cells()->text(i), clueText(c.after[i])) << c.what << ": clue cell " << i;
    }

    // A file the importers refuse: their reason follows the text.
    dialogs.shown.clear();
    dialogs.files << folder + "words.txt";
    QTest::keyClick(ed->controls.root, Qt::Key_F8);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.last().text.startsWith("This puzzle cannot be loaded: ")) << dialogs.last().text.toStdString();
    EXPECT_GT(dialogs.last().text.size(), QString("This puzzle cannot be loaded: ").size());
}

TEST_F(EditorExtrasTest, TheExtrasSpeakTheChosenLanguage)
{
    // The program looks for its languages below the current directory, so the shipped files are
    // copied in; sourcePath is absolute and still finds them from there.
    for (const char* name : {"Russian.lng", "Russian.ext"}) {
        QFile shipped(sourcePath(QStringLiteral("data/languages/") + name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        dir.write(QStringLiteral("languages/") + name, shipped.readAll());
    }
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));
    QByteArray ext;
    ASSERT_TRUE(platform::readFile("languages\\Russian.ext", &ext));
    const QStringList russian = platform::splitLines(platform::decode(ext));
    // Index 20 is read below, so at least 21 lines are needed. The expected texts come from the
    // file and not from literals.
    ASSERT_GE(russian.size(), 21);

    openEditor(extrasFileWith({"Solver verdict", "Editor import"}));
    EXPECT_EQ(verdictLine(), russian[18]); // no clues yet
    QTest::keyClick(ed->controls.root, Qt::Key_F8);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].first, russian[20]);
    // If this text were still the English one, the comparison before would prove nothing about the
    // language.
    EXPECT_NE(russian[20], "Import a puzzle");
}

TEST_F(EditorExtrasTest, F8AsksNothingWithoutTheImportExtra)
{
    openEditor(extrasFileWith({"Editor drawing", "Solver verdict"}));
    // A file waits in the queue, so an F8 that did ask would get an answer and go on to read it;
    // both lists must stay empty.
    dialogs.files << dir.path() + "/none.non";
    QTest::keyClick(ed->controls.root, Qt::Key_F8);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

} // namespace
