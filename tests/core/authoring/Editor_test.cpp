// The editor model whole, without a window: what the editor window's tests
// see on the screen, here as the model's state and the changes it reports.
#include "core/authoring/Editor.h"
#include "core/crossword/codec.h"
#include "support/DrawnSquares.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using authoring::ClueVerdict;
using authoring::Editor;
using authoring::EditorChange;

// Collects the filled cells as (column, row) pairs, the inverse of cell(), so that a test can
// compare the whole board with a picture in one EXPECT_EQ and a stray cell anywhere fails it.
Squares drawn(const Editor& editor)
{
    Squares s;
    for (int i = 0; i < grid::BoardCells; ++i)
        if (editor.drawing()[i])
            s.insert({grid::boardColumn(i), grid::boardRow(i)});
    return s;
}

// Every clue text is the picture's clue, and the clue values with it.
void expectClues(const Editor& editor, const Squares& picture, const char* what)
{
    const grid::Values expected = cluesOf(picture);
    // ASSERT_EQ ends this helper at the first wrong cell instead of listing one after another; the
    // calling test goes on, because a fatal failure only returns from the function it stands in.
    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_EQ(editor.clues().text(i), clueText(expected[i])) << what << ": clue cell " << i;
    EXPECT_EQ(editor.clues().values(), expected) << what;
}

int cell(Square s)
{
    return grid::boardIndex(s.first, s.second);
}

// Drawing is off in a new Editor, and press() and draw() then do nothing, so tests that draw have
// to start from here.
Editor drawingEditor()
{
    Editor editor;
    editor.setDrawing(true);
    return editor;
}

// Runs each stroke as press, moves and release, and gathers what the steps report. The pressed
// cell sets what the whole stroke does: pressed empty it fills, pressed filled it empties. With
// cells 0, 1, 3 and 4 of row 0 filled, a press on 0 and a move to 3 empty 0, 1 and 3; cell 2 was
// empty already and is not reported, and 4 was not reached.
TEST(Editor, StrokesDrawAlongTheirLineAndTheCluesFollow)
{
    // A stroke that has gone along a row keeps to it: from (2, 2) over (4, 2) to (5, 4) only the
    // column of the last point counts, so row 2 is filled from 2 to 5. A move to column 40 stops
    // at 34. Going back over filled cells reports nothing.
    struct Case {
        const char* what;
        Squares before;
        Square pressAt;
        std::vector<Square> moves;
        Squares after;
        std::vector<int> changed; // cells the steps report, in order
    } cases[] = {
        {"a click fills one cell", {}, {3, 2}, {}, {{3, 2}}, {cell({3, 2})}},
        {"a click on a filled cell empties it", {{3, 2}, {4, 2}}, {3, 2}, {}, {{4, 2}}, {cell({3, 2})}},
        {"a stroke fills every cell passed, a jump too", {}, {1, 4}, {{2, 4}, {5, 4}}, rowSquares(1, 5, 4),
         {cell({1, 4}), cell({2, 4}), cell({3, 4}), cell({4, 4}), cell({5, 4})}},
        {"a stroke down a column", {}, {6, 0}, {{6, 1}, {6, 3}}, {{6, 0}, {6, 1}, {6, 2}, {6, 3}},
         {cell({6, 0}), cell({6, 1}), cell({6, 2}), cell({6, 3})}},
        {"a stroke from a filled cell empties, passing empty cells unchanged", {{0, 0}, {1, 0}, {3, 0}, {4, 0}},
         {0, 0}, {{3, 0}}, {{4, 0}}, {cell({0, 0}), cell({1, 0}), cell({3, 0})}},
        {"a pointer wandering off the line keeps to it", {}, {2, 2}, {{4, 2}, {5, 4}}, rowSquares(2, 5, 2),
         {cell({2, 2}), cell({3, 2}), cell({4, 2}), cell({5, 2})}},
        {"going back keeps what was drawn", {}, {2, 9}, {{5, 9}, {3, 9}}, rowSquares(2, 5, 9),
         {cell({2, 9}), cell({3, 9}), cell({4, 9}), cell({5, 9})}},
        {"past the board's edge the last column is the end", {}, {32, 10}, {{40, 10}}, rowSquares(32, 34, 10),
         {cell({32, 10}), cell({33, 10}), cell({34, 10})}},
    };
    for (const Case& c : cases) {
        Editor editor = drawingEditor();
        // The cells before the stroke are set with draw() and its changes are dropped, so that
        // `changed` holds only what the stroke reports.
        for (const Square& s : c.before)
            editor.draw(cell(s), true);
        std::vector<int> changed;
        auto note = [&](const EditorChange& change) {
            changed.insert(changed.end(), change.drawnCells.begin(), change.drawnCells.end());
            // Each drawn cell's column and row are rewritten, and nothing else.
            for (const int cellDrawn : change.drawnCells)
                for (const int line : {grid::boardColumn(cellDrawn), grid::Size + grid::boardRow(cellDrawn)})
                    EXPECT_NE(std::find(change.cluedLines.begin(), change.cluedLines.end(), line),
                              change.cluedLines.end())
                        << c.what << ": line " << line;
            EXPECT_FALSE(change.allClues || change.wholeDrawing) << c.what;
        };
        note(editor.press(cell(c.pressAt)));
        EXPECT_TRUE(editor.stroking()) << c.what;
        for (const Square& s : c.moves)
            note(editor.strokeTo(s.first, s.second));
        editor.release();
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_EQ(drawn(editor), c.after) << c.what;
        expectClues(editor, c.after, c.what);
        // A move after the release draws nothing more.
        EXPECT_EQ(editor.strokeTo(c.pressAt.first, c.pressAt.second + 5), EditorChange{}) << c.what;
        EXPECT_EQ(drawn(editor), c.after) << c.what;
    }
}

// An EditorChange equal to a default one means that nothing changed. Drawing and typing exclude
// each other: takesTyping() is true while drawing is off and false while it is on.
TEST(Editor, WithoutDrawingTheBoardTakesNothingAndTypingIsTaken)
{
    Editor editor;
    EXPECT_TRUE(editor.takesTyping());
    EXPECT_EQ(editor.press(cell({1, 1})), EditorChange{});
    EXPECT_EQ(editor.draw(cell({1, 1}), true), EditorChange{});
    EXPECT_FALSE(editor.stroking());
    EXPECT_TRUE(drawn(editor).empty());

    // Off the board, or drawing a cell as it already is, changes nothing either.
    Editor drawing = drawingEditor();
    EXPECT_FALSE(drawing.takesTyping());
    // -1 and BoardCells are the nearest indexes outside the board at either end.
    EXPECT_EQ(drawing.press(-1), EditorChange{});
    EXPECT_EQ(drawing.press(grid::BoardCells), EditorChange{});
    EXPECT_EQ(drawing.draw(cell({1, 1}), false), EditorChange{});
}

TEST(Editor, DrawnCluesAreCheckedAndSavedAsTheyStand)
{
    Editor editor = drawingEditor();
    editor.press(cell({0, 0}));
    editor.strokeTo(34, 0);
    editor.release();
    // This lone cell leaves row 1 empty and gives column 0 a second block. Both totals come to 36,
    // 35 + 1 over the rows and 34 + 2 over the columns, so the sheet is allowed.
    editor.draw(cell({0, 2}), true);
    Squares picture = rowSquares(0, 34, 0);
    picture.insert({0, 2});
    expectClues(editor, picture, "drawn");
    const authoring::GridCheck check = editor.check();
    EXPECT_EQ(check.lines[grid::Size + 0], authoring::LineLook::Full); // row 0: 35
    EXPECT_EQ(check.lines[grid::Size + 1], authoring::LineLook::Normal);
    EXPECT_TRUE(check.allowed());

    const database::CrosswordRecord record = editor.record("01-02-2027", "", "Anonim");
    EXPECT_EQ(record.date, "01-02-2027");
    EXPECT_EQ(record.note, "Anonim");
    EXPECT_EQ(codec::decodeAll(record.code), cluesOf(picture));
}

TEST(Editor, TurningDrawingOffKeepsTheCluesAndTypingComesBack)
{
    Editor editor = drawingEditor();
    const Squares picture{{0, 0}, {1, 0}, {1, 1}};
    for (const Square& s : picture)
        editor.draw(cell(s), true);
    // Turning drawing off empties the board but keeps the clues as numbers, so the whole drawing
    // is reported as changed and the clues are not.
    const EditorChange off = editor.setDrawing(false);
    EXPECT_TRUE(off.wholeDrawing);
    EXPECT_FALSE(off.allClues);
    EXPECT_TRUE(drawn(editor).empty());
    expectClues(editor, picture, "after drawing went off");
    EXPECT_TRUE(editor.takesTyping());
    EXPECT_EQ(editor.enter(grid::columnClue(5, 9), "4").verdict, authoring::Entry::Accepted);
    EXPECT_EQ(editor.clues().values()[grid::columnClue(5, 9)], 4);
}

// Follows whole sets of clues coming in while drawing is on or being turned on. When a picture
// fits, it becomes the drawing and the clues are rewritten from it; when none fits, the drawing is
// emptied and the clues stay as they came.
TEST(Editor, CluesComingInWholeBecomeTheDrawingWhenAPictureFitsThem)
{
    const Squares picture{{0, 0}, {1, 0}, {1, 1}};
    // Column 0 needs three rows; the rows give two: no picture.
    grid::Values none{};
    // The totals agree, two cells each way, so comparing sums cannot reject these clues. Column 0
    // needs 1 + 1 + 1 = 3 rows, yet only rows 0 and 1 have a cell.
    none[grid::columnClue(0, 8)] = 1;
    none[grid::columnClue(0, 9)] = 1;
    none[grid::rowClue(0, 9)] = 1;
    none[grid::rowClue(1, 9)] = 1;
    // A blocked column (place 9 empty) with a clue farther out: the picture
    // has it white, and so do the clues that follow the picture.
    grid::Values blocked = cluesOf(picture);
    blocked[grid::columnClue(2, 3)] = 5;
    enum How { New, Open, Load, DrawingOn };
    struct Case {
        const char* what;
        How how;
        grid::Values clues;
        Squares drawing;
        grid::Values after;
    } cases[] = {
        {"open a picture", Open, cluesOf(picture), picture, cluesOf(picture)},
        {"load a picture", Load, cluesOf(picture), picture, cluesOf(picture)},
        {"turn drawing on over a picture's clues", DrawingOn, cluesOf(picture), picture, cluesOf(picture)},
        {"open clues no picture fits", Open, none, {}, none},
        {"turn drawing on over clues no picture fits", DrawingOn, none, {}, none},
        {"a blocked line's clues give way to the picture", Load, blocked, picture, cluesOf(picture)},
        {"new", New, cluesOf(picture), {}, {}},
    };
    for (const Case& c : cases) {
        Editor editor;
        // The DrawingOn case must start with drawing off, because there the switch itself is the
        // step under test.
        if (c.how != DrawingOn)
            editor.setDrawing(true);
        // With drawing on, this stray cell must be gone from the result, which shows that the old
        // drawing is replaced and not added to. In the DrawingOn case the call does nothing.
        editor.draw(cell({20, 20}), true);
        EditorChange change;
        switch (c.how) {
        case New:
            editor.load(c.clues);
            change = editor.newCrossword();
            break;
        case Open:
            change = editor.open(codec::cluesToCode(c.clues));
            break;
        case Load:
            change = editor.load(c.clues);
            break;
        case DrawingOn:
            // Drawing is still off here, so load() keeps the clues as they are and only the switch
            // after it looks for a picture.
            editor.load(c.clues);
            change = editor.setDrawing(true);
            break;
        }
        EXPECT_TRUE(change.wholeDrawing) << c.what;
        // Turning drawing on changes the clues only when a picture was drawn.
        EXPECT_EQ(change.allClues, c.how != DrawingOn || !c.drawing.empty()) << c.what;
        EXPECT_EQ(drawn(editor), c.drawing) << c.what;
        EXPECT_EQ(editor.clues().values(), c.after) << c.what;
    }

    // Without drawing the clues come in as they are.
    Editor plain;
    const EditorChange change = plain.load(blocked);
    EXPECT_TRUE(change.allClues);
    EXPECT_FALSE(change.wholeDrawing);
    EXPECT_EQ(plain.clues().values(), blocked);
    EXPECT_TRUE(drawn(plain).empty());
}

// requestVerdict() first checks the numbers as typed and calls the solver only if they pass. A 35
// at the far place of column 0 needs 35 cells and a gap, 36 in all, so it is refused for its
// length although both totals are 35. A .5 on each side passes the sum check but is stored as 0,
// so the solver gets an empty sheet and answers NoClues.
TEST(Editor, TheSheetsOwnCheckAnswersBeforeTheSolverIsAsked)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        bool asked;
        ClueVerdict verdict;
    } cases[] = {
        {"no clues", {}, true, ClueVerdict::NoClues},
        {"one cell", {{grid::columnClue(0, 9), "1"}, {grid::rowClue(0, 9), "1"}}, true, ClueVerdict::LineLogic},
        {"a line too long", {{grid::columnClue(0, 0), "35"}, {grid::rowClue(0, 9), "35"}}, false,
         ClueVerdict::LineTooLong},
        {"totals that differ", {{grid::columnClue(0, 9), "2"}, {grid::rowClue(0, 9), "1"}}, false,
         ClueVerdict::TotalsDiffer},
        // As typed the totals agree; as saved the fractions are empty cells.
        {"fractions", {{grid::columnClue(0, 9), ".5"}, {grid::rowClue(0, 9), ".5"}}, true, ClueVerdict::NoClues},
        // As typed the totals differ, which the solver never hears of.
        {"a fraction against nothing", {{grid::columnClue(0, 9), ".5"}}, false, ClueVerdict::TotalsDiffer},
    };
    for (const Case& c : cases) {
        Editor editor;
        for (const auto& [cellTyped, text] : c.typed)
            editor.enter(cellTyped, QString::fromLatin1(text));
        bool asked = false;
        // The lambda does the solver's part at once and notes that it was called. It must be given
        // the stored whole numbers, not the typed ones.
        const ClueVerdict verdict = editor.requestVerdict([&](const grid::Values& values) {
            asked = true;
            EXPECT_EQ(values, editor.clues().values()) << c.what;
            return authoring::verdictFor(values, 0);
        });
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(verdict, c.verdict) << c.what;
        EXPECT_EQ(editor.shownVerdict(), c.verdict) << c.what;
    }
}

// Follows a verdict that comes later: requestVerdict() leaves Checking, and settleVerdict() shows
// the answer and returns true only while that request is still waiting.
TEST(Editor, ALateAnswerIsShownOnlyForTheCluesItAnswers)
{
    auto later = [](const grid::Values&) { return ClueVerdict::Checking; };
    Editor editor;
    editor.setText(grid::columnClue(0, 9), "1");
    editor.setText(grid::rowClue(0, 9), "1");
    EXPECT_EQ(editor.requestVerdict(later), ClueVerdict::Checking);
    EXPECT_TRUE(editor.settleVerdict(ClueVerdict::LineLogic));
    EXPECT_EQ(editor.shownVerdict(), ClueVerdict::LineLogic);

    // The clues change to a verdict the sheet settles itself: the answer
    // still on its way is not shown.
    EXPECT_EQ(editor.requestVerdict(later), ClueVerdict::Checking);
    // A column total of 9 against a row total of 1 is settled by the sheet itself, which ends the
    // wait for the earlier answer.
    editor.setText(grid::columnClue(0, 9), "9");
    EXPECT_EQ(editor.requestVerdict(later), ClueVerdict::TotalsDiffer);
    EXPECT_FALSE(editor.settleVerdict(ClueVerdict::LineLogic));
    EXPECT_EQ(editor.shownVerdict(), ClueVerdict::TotalsDiffer);

    // Nor after the line went, or the window closed.
    editor.setText(grid::columnClue(0, 9), "1");
    // With the totals equal again a new request goes out. Without one waiting, the refusal below
    // would prove nothing about verdictLineGone(), and the same holds for the request before
    // close().
    editor.requestVerdict(later);
    editor.verdictLineGone();
    EXPECT_FALSE(editor.settleVerdict(ClueVerdict::Several));
    editor.requestVerdict(later);
    editor.close();
    EXPECT_FALSE(editor.settleVerdict(ClueVerdict::Several));
}

TEST(Editor, CloseForgetsTheCluesAndTheDrawing)
{
    Editor editor = drawingEditor();
    // The press is not released, so close() has to end a stroke in progress as well as clear the
    // drawing.
    editor.press(cell({2, 2}));
    editor.close();
    EXPECT_FALSE(editor.drawingOn());
    EXPECT_FALSE(editor.stroking());
    EXPECT_TRUE(drawn(editor).empty());
    EXPECT_EQ(editor.clues().values(), grid::Values{});
    // The texts are checked apart from the values, since a text such as .5 is stored as 0 too and
    // would pass the comparison above.
    for (int i = 0; i < grid::ClueCells; ++i)
        ASSERT_TRUE(editor.clues().text(i).isEmpty()) << i;
}

TEST(Editor, APuzzleFileLoadsOrSaysWhyNot)
{
    TempDir dir;
    // The game ID's first column is empty and goes with the trimmed edge;
    // the fault still names the column as the file counts it.
    QByteArray manyInColumn = "2x21:0/1.1.1.1.1.1.1.1.1.1.1/";
    // Eleven 1s with gaps between them need 11 + 10 = 21 rows, exactly the height, so the column
    // is at fault only in its number of blocks. The even rows, 0 to 20, carry those eleven cells.
    for (int r = 0; r < 21; ++r) {
        manyInColumn += r % 2 ? "0" : "1";
        manyInColumn += r < 20 ? "/" : "\n";
    }
    dir.write("puzzles/tall.non", "width 1\nheight 36\nrows\n" + QByteArray("1\n").repeated(36) + "columns\n36\n");
    dir.write("puzzles/corner.txt", "3x2:0/1/1/0/2\n");
    dir.write("puzzles/many.txt", manyInColumn);
    // One byte past the limit, so that the size is the reason given and not the content, which is
    // no puzzle either.
    dir.write("puzzles/huge.non", QByteArray(int(authoring::LargestPuzzleFile) + 1, 'x'));
    dir.write("puzzles/words.txt", "a shopping list\nmilk\n");
    // Row 0 and column 0 are blank, as in corner.txt; both files trim to the same 2 by 1 board and
    // share one expected result.
    dir.write("puzzles/corner.pbm", "P1 3 2 000 011\n");
    dir.write("puzzles/wide.pbm", "P1 40 1 " + QByteArray(40, '1'));
    const QString folder = dir.path() + "/puzzles/";
    grid::Values corner{};
    corner[grid::columnClue(0, 9)] = 1;
    corner[grid::columnClue(1, 9)] = 1;
    corner[grid::rowClue(0, 9)] = 2;

    using Outcome = authoring::PuzzleImport::Outcome;
    struct Case {
        const char* what;
        QString path;
        Outcome outcome;
        QString said; // the file name or the reason
        grid::Values after;
    } cases[] = {
        {"a game ID with empty edge lines, which go", folder + "corner.txt", Outcome::Loaded, "", corner},
        {"a picture, its dark pixels filled", folder + "corner.pbm", Outcome::Loaded, "", corner},
        {"too tall", folder + "tall.non", Outcome::Refused, "1 by 36 is larger than 35 by 35", {}},
        {"a picture too wide", folder + "wide.pbm", Outcome::Refused,
         "the picture is 40x1 pixels; pictures larger than 35x35 are refused (one pixel is one cell; nothing is scaled)", {}},
        {"too many blocks, named as the file counts", folder + "many.txt", Outcome::Refused,
         "column 2 has 11 blocks; at most 10 fit", {}},
        {"too large to read", folder + "huge.non", Outcome::Refused, "it is larger than 4 MB", {}},
        {"a missing file", folder + "gone.non", Outcome::Unreadable, "gone.non", {}},
    };
    for (const Case& c : cases) {
        Editor editor;
        EditorChange change;
        const authoring::PuzzleImport result = editor.importPuzzle(c.path, &change);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        // An unreadable file is told by its name alone and a refused one by its reason; for a
        // loaded one the reason is empty.
        EXPECT_EQ(c.outcome == Outcome::Unreadable ? result.fileName : result.reason, c.said) << c.what;
        EXPECT_EQ(change.allClues, c.outcome == Outcome::Loaded) << c.what;
        EXPECT_EQ(editor.clues().values(), c.after) << c.what;
    }
    // What the importers refuse, they say why.
    Editor editor;
    // The 7 stands in the sheet before the import, so a refusal that cleared or half filled it
    // would show.
    editor.setText(grid::columnClue(0, 9), "7");
    EditorChange change;
    const authoring::PuzzleImport words = editor.importPuzzle(folder + "words.txt", &change);
    EXPECT_EQ(words.outcome, Outcome::Refused);
    EXPECT_FALSE(words.reason.isEmpty());
    EXPECT_EQ(change, EditorChange{});
    EXPECT_EQ(editor.clues().text(grid::columnClue(0, 9)), "7");
}

} // namespace
