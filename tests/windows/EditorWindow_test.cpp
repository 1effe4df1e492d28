/*
 * Opens the editor on a scratch folder of made-up files and checks it from outside: cell texts,
 * line colours, button faces, dialogs shown, and the bytes in the database file. A fixture writes
 * the skin and registers the editor beside stub windows; tests add options or records first,
 * because the editor reads them while loading. Dialog answers are queued before the click or key
 * that opens the dialog, and then compared with the recorded list. Cells 0 to 349 are column clues
 * and 350 to 699 row clues, ten to a line, so line n owns cells 10n to 10n + 9. The last test also
 * runs a second writer thread against the database lock.
 */
#include "app/Program.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/platform/FileAccess.h"
#include "core/platform/Random.h"
#include "support/Colours.h"
#include "support/GameFixtures.h"
#include "support/OptionsFiles.h"
#include "support/Pictures.h"
#include "support/StubWindow.h"
#include "support/WindowTest.h"
#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"
#include "windows/EditorWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace {

using colours::Green;
using colours::LightRed;
const QColor Normal = colours::ClueBack; // a line with nothing to say

// Every face of the skin is a plain picture of its own colour, so a button's
// face tells which picture index it was loaded for.
QColor faceColour(int index)
{
    // Each index from 1 to 41 gets its own colour, and the channels stay within 0 to 255: index 1
    // gives (6, 249, 128) and index 41 gives (246, 9, 128). An index above 42 would push the green
    // channel below zero and give an invalid colour.
    return QColor(6 * index, 255 - 6 * index, 128);
}

// Turns a button's picture back into the skin index by comparing its centre pixel with faceColour
// for 1 to 41. 0 means the centre gave no valid colour, and -1 a colour that belongs to none of
// the faces, so neither can pass for a real index.
int faceIndex(const QPixmap& face)
{
    const QColor c = centre(face);
    if (!c.isValid())
        return 0;
    for (int k = 1; k <= 41; ++k)
        if (c == faceColour(k))
            return k;
    return -1;
}

// Clue cells and their values; all others 0.
using CellValues = std::vector<std::pair<int, int>>;

// Builds the stored text of a grid from the few cells that matter. The braces set all values to 0
// first, so unnamed cells count as empty; if a cell is named twice the later value wins.
QString code(const CellValues& cells)
{
    grid::Values values{};
    for (auto [i, value] : cells)
        values[i] = value;
    return codeOf(values);
}

// Fixture for all tests below. Its members are public because the table in
// ButtonsAndKeysSwitchWindows holds lambdas that reach into the fixture from outside. `ed` is
// valid only after openEditor, and has to be fetched again once the windows are reset.
class EditorWindowTest : public WindowTest {
public:
    EditorWindow* ed = nullptr;

    void SetUp() override
    {
        // The pictures and the skin file that names them must be on disk before any window loads,
        // so this comes ahead of every openEditor. The bounds match the search in faceIndex; a
        // face outside them would be reported as -1.
        for (int k = 1; k <= 41; ++k)
            dir.write(QStringLiteral("Settings/face%1.bmp").arg(k), pictureBytes(faceColour(k)));
        dir.write("Settings/skin.ini", skinFile([](int k) { return "Settings\\face" + QByteArray::number(k) + ".bmp"; }));
        ui::registerWindow(ui::WindowId::Editor, [] { return new EditorWindow; });
        registerStubs();
    }

    static void registerStubs() { ::registerStubs({ui::WindowId::Game, ui::WindowId::Options, ui::WindowId::Help}); }

    void TearDown() override
    {
        // The windows go first, while their registrations still stand, and the registrations after
        // them. The null date at the end keeps a day set by one test from reaching the next.
        ui::resetWindows();
        dropWindows({ui::WindowId::Editor, ui::WindowId::Game, ui::WindowId::Options, ui::WindowId::Help});
        platform::setToday(QDate());
    }

    void openEditor()
    {
        // Opening by id takes the same way as the program, and the pointer is looked up
        // afterwards, since the window may be made only by this call. A failed ASSERT leaves this
        // helper alone, not the calling test, so the test body would still run on.
        ui::open(ui::WindowId::Editor);
        ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
        ASSERT_TRUE(ed && ed->isLoaded());
    }

    // Clicks the middle of a cell in the coordinates of the cell array. The prompt opens and is
    // answered inside this call, so the answer has to be queued beforehand; `type` does both in
    // that order.
    void clickCell(int i) { QTest::mouseClick(ed->controls.clueCells, Qt::LeftButton, {}, ed->controls.clueCells->cellRect(i).center()); }
    void type(int i, const QString& text)
    {
        dialogs.type(text);
        clickCell(i);
    }
    // The point (40, 10) lies inside every button, as each is 82 by 21.
    void click(ui::PictureButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 10)); }
    // Sends the release alone, because the function keys act on release; no press comes before it.
    void key(Qt::Key k) { QTest::keyRelease(ed->controls.root, k); }

    QStringList cellTexts() const
    {
        QStringList t;
        for (int i = 0; i < 700; ++i)
            t.append(ed->controls.clueCells->text(i));
        return t;
    }
    // The back colour of every line, or an invalid colour when its cells differ.
    QList<QColor> lineColours() const
    {
        // Gives 70 entries, columns 0 to 34 and then rows 35 to 69. A line whose cells disagree
        // turns invalid and stays so, since no valid colour equals an invalid one. Such an entry
        // can't match Normal, Green or LightRed, so a half-coloured line fails the comparison.
        QList<QColor> c;
        for (int n = 0; n < 70; ++n) {
            QColor line = ed->controls.clueCells->back(10 * n);
            for (int k = 1; k < 10; ++k)
                if (ed->controls.clueCells->back(10 * n + k) != line)
                    line = QColor();
            c.append(line);
        }
        return c;
    }
};

} // namespace

TEST_F(EditorWindowTest, LoadsAtItsPlaceWithItsFacesTipsCaptionAndCount)
{
    // Three records, so that the count read while loading can be told from the single record
    // written for the second loading.
    dir.write("Settings/gddb1.gdc", databaseLine("01-02-2003", "a", code({})) + databaseLine("01-02-2003", "b", code({}))
                                         + databaseLine("01-02-2003", "c", code({})));
    dir.write("settings/gd10.ini", optionsFile("00011")); // tool tips on
    dir.write("Settings/back.bmp", pictureBytes(Qt::yellow, QSize(40, 40)));
    // This replaces the plain editor factory from SetUp, but also registers the real other
    // windows. The stubs must therefore be registered again after it, not before.
    program::registerAllWindows(); // the program's own registration makes the editor
    registerStubs();
    openEditor();

    QWidget* root = ed->widget();
    EXPECT_EQ(root, ed->controls.root);
    EXPECT_EQ(root->pos(), QPoint(196, 0));
    EXPECT_EQ(root->size(), QSize(552, 586));
    EXPECT_TRUE(root->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(root->windowTitle(), "Editor");
    EXPECT_TRUE(ed->controls.root->hasBackgroundPicture());
    EXPECT_EQ(ed->crosswordCount, 3);
    EXPECT_FALSE(ed->controls.iconTimer->isActive());

    // The buttons stand 81 apart and are 82 wide, so neighbours share one pixel column: the first
    // covers x 6 to 87 and the second starts at 87. The loop checks place, face index, tip and
    // enabled state for each.
    struct Button { ui::PictureButton* b; QPoint at; int face; const char* tip; } buttons[] = {
        {ed->controls.openButton, {6, 9}, 8, "Open crossword"},     {ed->controls.saveButton, {87, 9}, 9, "Save crossword"},
        {ed->controls.gameButton, {168, 9}, 12, "Open game window"}, {ed->controls.optionsButton, {249, 9}, 11, "Start options"},
        {ed->controls.helpButton, {330, 9}, 14, "Start help"},       {ed->controls.exitButton, {411, 9}, 13, "Exit game"},
        {ed->controls.newButton, {6, 33}, 7, "New crossword"},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.b->geometry(), QRect(b.at, QSize(82, 21))) << b.tip;
        EXPECT_EQ(faceIndex(b.b->face()), b.face) << b.tip;
        EXPECT_EQ(b.b->toolTip(), b.tip);
        EXPECT_TRUE(b.b->isEnabled());
    }

    // Neighbouring cells lie 12 apart though each is 13 wide, so they share a border. Column clues
    // run downwards: cell 349 is column 34, place 9, at x = 126 + 34 * 12 = 534 and y = 30 + 9 *
    // 12 = 138. Row clues run across: cell 699 is row 34, place 9, at x = 6 + 108 = 114 and y =
    // 150 + 408 = 558.
    ASSERT_EQ(ed->controls.clueCells->count(), 700);
    EXPECT_EQ(ed->controls.clueCells->cellRect(0), QRect(126, 30, 13, 13));
    EXPECT_EQ(ed->controls.clueCells->cellRect(9), QRect(126, 138, 13, 13));
    EXPECT_EQ(ed->controls.clueCells->cellRect(349), QRect(534, 138, 13, 13));
    EXPECT_EQ(ed->controls.clueCells->cellRect(350), QRect(6, 150, 13, 13));
    EXPECT_EQ(ed->controls.clueCells->cellRect(359), QRect(114, 150, 13, 13));
    EXPECT_EQ(ed->controls.clueCells->cellRect(699), QRect(114, 558, 13, 13));
    // The cell array starts at the window's own corner, so cell rectangles can be read as window
    // coordinates too.
    EXPECT_EQ(ed->controls.clueCells->mapTo(root, QPoint(0, 0)), QPoint(0, 0));
    for (int i = 0; i < 700; ++i) {
        ASSERT_TRUE(ed->controls.clueCells->text(i).isEmpty());
        ASSERT_EQ(ed->controls.clueCells->back(i), Normal);
    }

    // Another loading reads the options and the database anew.
    ed->close();
    // All three sources change while the editor is closed: options, background picture and
    // database. Anything kept from the first loading would show up as a running tip, an old
    // picture or a count of 3.
    dir.write("settings/gd10.ini", optionsFile("10001")); // the icon on, tool tips off
    QFile::remove(dir.path() + "/Settings/back.bmp");
    dir.write("Settings/gddb1.gdc", databaseLine("01-02-2003", "a", code({})));
    openEditor();
    EXPECT_TRUE(ed->controls.iconTimer->isActive());
    EXPECT_EQ(ed->controls.iconTimer->interval(), 50);
    EXPECT_FALSE(ed->controls.root->hasBackgroundPicture());
    EXPECT_TRUE(ed->controls.openButton->toolTip().isEmpty());
    EXPECT_TRUE(ed->controls.newButton->toolTip().isEmpty());
    EXPECT_EQ(ed->crosswordCount, 1);
}

TEST_F(EditorWindowTest, CellPromptStoresTheAnswerAndRejectsLongOrLargeTexts)
{
    openEditor();
    const QString tooLong = "Data may includ only 2 symbols";
    const QString tooLarge = "Maximym data content = 35";
    enum Act { Cancel, AcceptDefault, Type };
    // Each case gives the text already in the cell, the answer to the prompt, the text afterwards
    // and the messages expected. Length is tested at two characters and value at 35: "123" is too
    // long, "36" fits but is too large, "35" and "-5" stay. Cell 14 differs from cell 13 because
    // pressing OK on the untouched prompt returns its default of one blank, and that blank is
    // stored.
    struct Case { int cell; QString before; Act act; QString typed; QString after; QStringList messages; } cases[] = {
        {345, "", Cancel, "", "", {}},
        {12, "12", Cancel, "", "12", {}},
        {13, "12", Type, "", "12", {}}, // the field cleared: as Cancel
        {14, "12", AcceptDefault, "", " ", {}},
        {0, "", Type, "123", "", {tooLong}}, // no second message for the emptied cell
        {1, "", Type, "1234", "", {tooLong}},
        {2, "", Type, "36", "", {tooLarge}},
        {3, "", Type, "99", "", {tooLarge}},
        {4, "", Type, "35", "35", {}},
        {5, "", Type, "-5", "-5", {}},
        {6, "", Type, "ab", "ab", {}},
        {699, "7", Type, "3a", "3a", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Sets the starting text directly, without a prompt, so the list cleared on the next line
        // holds just the dialogs of this case.
        ed->setClue(c.cell, c.before);
        dialogs.shown.clear();
        if (c.act == Cancel)
            dialogs.clickCancel();
        else if (c.act == AcceptDefault)
            dialogs.clickOk();
        else
            dialogs.type(c.typed);
        bool transparentWhileAsked = false;
        QStringList shownWithMessage; // a refused text stays in sight until answered
        // Runs while a dialog is up, the one moment at which the passing states can be seen: the
        // cell is transparent during the prompt and holds the refused text during the message.
        // Both are gone by the time clickCell returns.
        dialogs.whileShown = [&](const Shown& s) {
            if (s.kind == Shown::Prompt)
                transparentWhileAsked = ed->controls.clueCells->isTransparent(c.cell);
            else
                shownWithMessage.append(ed->controls.clueCells->text(c.cell));
        };
        clickCell(c.cell);
        // The callback refers to locals of this round of the loop, so it is taken away before they
        // go out of scope.
        dialogs.whileShown = nullptr;

        ASSERT_GE(dialogs.shown.size(), 1);
        const Shown& p = dialogs.shown[0];
        EXPECT_EQ(p.kind, Shown::Prompt);
        EXPECT_EQ(p.text, "Input content" + QString::number(c.cell));
        EXPECT_EQ(p.title, "Gridelle Editor" + QString::number(c.cell));
        EXPECT_EQ(p.answer, " ");
        EXPECT_TRUE(transparentWhileAsked);
        EXPECT_FALSE(ed->controls.clueCells->isTransparent(c.cell));
        EXPECT_EQ(ed->controls.clueCells->text(c.cell), c.after);
        QStringList messages;
        // Entry 0 is the prompt; everything after it must be an error message, gathered in order.
        // A refused text brings exactly one, also when it is both too long and above 35, as "123"
        // and "1234" are.
        for (qsizetype k = 1; k < dialogs.shown.size(); ++k) {
            const Shown& m = dialogs.shown[k];
            EXPECT_EQ(m.kind, Shown::Message);
            EXPECT_EQ(m.title, "Error");
            EXPECT_EQ(m.buttons, ui::Buttons::Ok);
            messages.append(m.text);
        }
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(shownWithMessage, c.messages.isEmpty() ? QStringList() : QStringList{c.typed});
    }
    // Every queued answer was used up, so no case skipped its prompt and left an answer for the
    // next one.
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(EditorWindowTest, EveryEntryRecolorsTheLinesAndSetsTheSaveState)
{
    const int col0 = 0, row0 = 35;
    // A line needs the sum of its clues plus one for each counted clue that isn't in the last
    // place: 17 and 17 in cells 358 and 359 need 17 + 1 + 17 = 35. A need of 34 or 35 shows green
    // and more than 35 light red; 33 stays normal. Saving is allowed when no line is light red and
    // the column sum equals the row sum. So 35 in cell 0 needs 36 and bars saving although both
    // sums are 35.
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> entries; // typed in this order
        std::vector<std::pair<int, QColor>> lines;    // all other lines stay normal
        bool allowed;
    } cases[] = {
        {"35 next to the board fills the line", {{9, "35"}, {359, "35"}}, {{col0, Green}, {row0, Green}}, true},
        {"35 far from the board needs 36", {{0, "35"}, {359, "35"}}, {{col0, LightRed}, {row0, Green}}, false},
        {"17 and 17 need 35", {{358, "17"}, {359, "17"}, {9, "34"}}, {{col0, Green}, {row0, Green}}, true},
        {"17 and 18 need 36", {{358, "17"}, {359, "18"}, {9, "35"}}, {{col0, Green}, {row0, LightRed}}, false},
        {"nine ones and 16 need 34",
         {{350, "1"}, {351, "1"}, {352, "1"}, {353, "1"}, {354, "1"}, {355, "1"}, {356, "1"}, {357, "1"},
          {358, "1"}, {359, "16"}, {9, "25"}},
         {{row0, Green}},
         true},
        {"unequal sums bar saving without a colour", {{9, "20"}, {359, "21"}}, {}, false},
        {"a negative clue counts with its gap", {{358, "-2"}, {359, "35"}, {9, "33"}}, {{row0, Green}}, true},
        {"fractions are not rounded", {{358, ".5"}, {359, "33"}, {0, ".5"}, {9, "33"}}, {}, true},
        {"fraction sums compare exactly", {{9, ".5"}, {19, ".5"}, {359, "1"}}, {}, true},
        {"letters count 0", {{9, "ab"}, {19, "-"}}, {}, true},
        {"an empty grid may be saved", {{5, ""}}, {}, true},
        {"the check starts afresh each time",
         {{0, "35"}, {369, "5"}, {0, " "}, {9, "35"}, {359, "30"}},
         {{col0, Green}},
         true},
        {"several lines", {{9, "35"}, {19, "35"}, {28, "20"}, {29, "20"}, {359, "35"}, {369, "35"}, {379, "34"}, {389, "7"}},
         {{0, Green}, {1, Green}, {2, LightRed}, {35, Green}, {36, Green}, {37, Green}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh loading for each case, closed again at the end, keeps clues of one case out of
        // the sums of the next.
        openEditor();
        for (const auto& [cell, text] : c.entries)
            type(cell, text);
        // All 70 lines are compared, not just the ones named, so a colour on a line that should
        // have none fails as well.
        QList<QColor> expected(70, Normal);
        for (const auto& [line, colour] : c.lines)
            expected[line] = colour;
        EXPECT_EQ(lineColours(), expected);
        EXPECT_EQ(ed->controls.saveButton->isEnabled(), c.allowed);
        EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), c.allowed ? 9 : 10);
        // Each entry opens one prompt, so a count equal to the number of entries leaves no room
        // for a message.
        EXPECT_EQ(dialogs.shown.size(), qsizetype(c.entries.size())); // no message: colours only
        dialogs.shown.clear();
        ed->close();
    }
}

TEST_F(EditorWindowTest, BarredSaveButtonIgnoresPressesButF7StillSaves)
{
    dir.write("Settings/gddb1.gdc", "");
    openEditor();
    // The sums are 20 and 21, and neither line is long enough for a colour, so the unequal sums
    // alone bar the button.
    type(9, "20");
    type(359, "21");
    ASSERT_FALSE(ed->controls.saveButton->isEnabled());
    dialogs.shown.clear();

    // Press and release are sent apart so that the face can be read in between. A barred button
    // keeps face 10 throughout, while an enabled one changes from 9 to 24 and back.
    QTest::mousePress(ed->controls.saveButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 10); // no pressed face
    QTest::mouseRelease(ed->controls.saveButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 10);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dir.read("Settings/gddb1.gdc").isEmpty());

    platform::setToday(QDate(2002, 12, 21));
    // Answers are used in the order queued: OK for the question, then the note for the prompt that
    // follows it.
    dialogs.clickOk().type("me");
    key(Qt::Key_F7);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"),
              databaseLine("12-21-2002", "me", code({{9, 20}, {359, 21}})));
    EXPECT_EQ(ed->crosswordCount, 1);
    // Saving changes no clue, so the sums still differ and the button stays barred afterwards.
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 10);
    EXPECT_FALSE(ed->controls.saveButton->isEnabled());

    // Once allowed, the button shows its pressed face and saves on a click.
    type(359, "20");
    ASSERT_TRUE(ed->controls.saveButton->isEnabled());
    QTest::mousePress(ed->controls.saveButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 24);
    // The answer is queued only now because the question opens on the release, not on the press.
    dialogs.clickCancel();
    QTest::mouseRelease(ed->controls.saveButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 9);
    EXPECT_EQ(dialogs.last().text, "Are you sure?");
}

TEST_F(EditorWindowTest, NewEmptiesTheGridAndF2AsksFirst)
{
    const QByteArray db = databaseLine("01-02-2003", "a", code({}));
    dir.write("Settings/gddb1.gdc", db);
    openEditor();
    // Leaves something of each kind to clear. Column 0 needs 36 and is light red, row 0 and column
    // 1 are green, and the sums are 69 and 35, so Save is barred as well.
    auto enterClues = [&] {
        type(0, "35");
        type(359, "35");
        type(19, "34");
    };
    enterClues();
    const QStringList texts = cellTexts();
    const QList<QColor> colours = lineColours();
    ASSERT_FALSE(ed->controls.saveButton->isEnabled());
    dialogs.shown.clear();

    // Cancelling must leave texts, colours and the Save state as they were, hence the copies taken
    // above.
    dialogs.clickCancel();
    key(Qt::Key_F2);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, "Are you sure?");
    EXPECT_EQ(dialogs.last().title, "Creating new crossword");
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(cellTexts(), texts);
    EXPECT_EQ(lineColours(), colours);
    EXPECT_FALSE(ed->controls.saveButton->isEnabled());

    const QStringList empty(700, QString());
    const QList<QColor> normal(70, Normal);
    dialogs.clickOk();
    key(Qt::Key_F2);
    EXPECT_EQ(cellTexts(), empty);
    EXPECT_EQ(lineColours(), normal);
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 9);

    // The grid is filled again, since F2 has just emptied it and the button would otherwise have
    // nothing to clear.
    enterClues();
    dialogs.shown.clear();
    click(ed->controls.newButton);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(cellTexts(), empty);
    EXPECT_EQ(lineColours(), normal);
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 9);
    EXPECT_EQ(ed->crosswordCount, 1);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), db);
}

TEST_F(EditorWindowTest, SaveAppendsOneWholeRecordAndCountsIt)
{
    QByteArray db;
    // Twelve different records, so the appended one has to come after existing data and the count
    // has to pass from 12 to 13. The whole file is compared each time, which also shows that the
    // older records keep their bytes.
    for (int k = 1; k <= 12; ++k)
        db += databaseLine("01-02-2003", QString::number(k), code({{k, k}}));
    dir.write("Settings/gddb1.gdc", db);
    platform::setToday(QDate(2003, 3, 5));
    openEditor();
    // Both sides add up to 45. Column 1 and row 1 hold their 10 one place away from the board and
    // need 11, so no line is too long.
    type(9, "35");
    type(18, "10");
    type(359, "35");
    type(368, "10");
    // The letters sit in column 0, which already needs 35. Were they counted as a clue, their gap
    // would make it 36 and bar the Save used below.
    type(7, "ab"); // no number: value 0
    dialogs.shown.clear();

    // Cancel at the question: nothing at all.
    dialogs.clickCancel();
    click(ed->controls.saveButton);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().kind, Shown::Message);
    EXPECT_EQ(dialogs.last().text, "Are you sure?");
    EXPECT_EQ(dialogs.last().title, "Saving crossword");
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), db);
    EXPECT_EQ(ed->crosswordCount, 12);

    const QString clues = code({{9, 35}, {18, 10}, {359, 35}, {368, 10}});
    // The stored text has one character for each cell, empty ones included, so its length is the
    // same for every grid.
    ASSERT_EQ(clues.size(), 700);
    const QStringList texts = cellTexts();
    dialogs.shown.clear();
    dialogs.clickOk().type("Ann, from Riga");
    click(ed->controls.saveButton);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.last().kind, Shown::Prompt);
    EXPECT_EQ(dialogs.last().text, "Input info about crosswords autor");
    EXPECT_EQ(dialogs.last().title, "Autor info");
    EXPECT_EQ(dialogs.last().answer, "");
    // The record is spelled out here: three quoted fields parted by commas, the date as month, day
    // and year, and CR LF at the end. The quotes let the note carry a comma of its own.
    db += "\"03-05-2003\",\"Ann, from Riga\",\"" + clues.toLatin1() + "\"\r\n";
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), db);
    EXPECT_EQ(ed->crosswordCount, 13);
    EXPECT_EQ(ed->clues().value(9), 35);
    EXPECT_EQ(ed->clues().value(7), 0);
    EXPECT_EQ(cellTexts(), texts);
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());

    key(Qt::Key_F6); // Cancel
    EXPECT_EQ(dialogs.last().text, "Input number of crossword13");

    // The same grid again with no note: a second record carrying text 22.
    dialogs.clickOk().type("");
    click(ed->controls.saveButton);
    // An empty note is stored as "Anonim"; the clues are the same as before, and saving equal
    // grids twice is allowed.
    db += "\"03-05-2003\",\"Anonim\",\"" + clues.toLatin1() + "\"\r\n";
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), db);
    EXPECT_EQ(ed->crosswordCount, 14);

    // An empty grid, and a note with a double quote, which the record cannot hold.
    click(ed->controls.newButton);
    dialogs.clickOk().type("say \"hi, there\" twice");
    click(ed->controls.saveButton);
    // Double quotes in the note become single ones, because a double quote ends a field. A cell of
    // value 0 is stored as a blank, so the empty grid is 700 of them.
    db += "\"03-05-2003\",\"say 'hi, there' twice\",\"" + QByteArray(700, ' ') + "\"\r\n";
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), db);
    EXPECT_EQ(ed->crosswordCount, 15);
    // The window's own count, the count taken from the file and the last readable record must
    // agree. Record numbers start at 1, so 15 is the last.
    EXPECT_EQ(database::countCrosswords(), 15);
    const database::CrosswordRecord back = database::readRecord(15);
    EXPECT_EQ(back.note, "say 'hi, there' twice");
    EXPECT_EQ(back.code, QString(700, ' '));
}

TEST_F(EditorWindowTest, SaveWithoutTheDatabaseOrItsFolder)
{
    platform::setToday(QDate(2003, 3, 5));
    openEditor();
    type(9, "5");
    type(359, "5");
    dialogs.shown.clear();

    // No database yet: it is made with the one record.
    ASSERT_FALSE(dir.exists("Settings/gddb1.gdc"));
    dialogs.clickOk().type("x");
    click(ed->controls.saveButton);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), databaseLine("03-05-2003", "x", code({{9, 5}, {359, 5}})));
    EXPECT_EQ(ed->crosswordCount, 1);
    // Just the question and the note prompt: making the missing file brings no message.
    EXPECT_EQ(dialogs.shown.size(), 2);

    // No Settings folder: the message, no folder made, nothing counted.
    ASSERT_TRUE(QDir(dir.path() + "/Settings").removeRecursively());
    dialogs.shown.clear();
    dialogs.clickOk().type("y");
    key(Qt::Key_F7);
    // The failure shows only after both dialogs were answered, so the message is the third. The
    // count and the typed clues must outlive it, so that the author loses no work.
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.last().kind, Shown::Message);
    EXPECT_EQ(dialogs.last().text, "Error reading data base");
    EXPECT_EQ(dialogs.last().title, "Saving error");
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::Ok);
    EXPECT_EQ(ed->crosswordCount, 1);
    EXPECT_FALSE(dir.exists("Settings"));
    EXPECT_EQ(ed->controls.clueCells->text(9), "5");
}

TEST_F(EditorWindowTest, OpenLaysOutARecordByItsNumber)
{
    // The first record uses the very last column and row cell, so a layout that stops short would
    // show. Its sums are 3 and 3, and it is the one record that may be saved again as it stands.
    // The other two each have one line that is too long.
    const CellValues stored[] = {
        {{349, 3}, {699, 3}},
        {{9, 35}, {359, 35}, {358, 12}},
        {{0, 35}, {359, 35}},
    };
    dir.write("Settings/gddb1.gdc",
              databaseLine("01-01-2003", "one", code(stored[0])) + databaseLine("02-02-2003", "two", code(stored[1]))
                  + databaseLine("03-03-2003", "three", code(stored[2])));
    // The cells show each value typed out, and nothing for the rest.
    auto texts = [](const CellValues& cells) {
        QStringList t(700, QString());
        for (auto [cell, value] : cells)
            t[cell] = QString::number(value);
        return t;
    };
    enum Act { Type, Cancel };
    // `record` holds the number of the record laid out, 0 when the answer is passed over in
    // silence, or -1 when the message appears. An answer is read as a leading number and rounded,
    // halves upwards: "2.5" opens record 3, "1x" opens record 1, and "3.5" becomes 4, beyond the
    // three records. Zero, negative numbers and plain letters open nothing and bring no message.
    constexpr int Nothing = 0, OutOfRange = -1;
    struct Case { Act act; QString answer; int record; } cases[] = {
        {Type, "2", 2},          {Type, "2.5", 3},          {Type, " 1", 1},      {Type, "3", 3},
        {Type, "1x", 1},         {Type, "4", OutOfRange},   {Type, "3.5", OutOfRange},
        {Type, "0", Nothing},    {Type, "-1", Nothing},     {Type, "abc", Nothing}, {Type, "", Nothing},
        {Cancel, "", Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        openEditor();
        // One clue in column 0 and none in the rows bars Save. If nothing is opened, this clue and
        // the barred state must stay; if a record is opened, cell 5 must be emptied with the rest.
        type(5, "7");
        const QStringList before = cellTexts();
        const QList<QColor> colours = lineColours();
        dialogs.shown.clear();
        if (c.act == Type)
            dialogs.type(c.answer);
        else
            dialogs.clickCancel();
        click(ed->controls.openButton);

        ASSERT_GE(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].kind, Shown::Prompt);
        EXPECT_EQ(dialogs.shown[0].text, "Input number of crossword3");
        EXPECT_EQ(dialogs.shown[0].title, "Opening crossword");
        EXPECT_EQ(dialogs.shown[0].answer, "");
        if (c.record == OutOfRange) {
            ASSERT_EQ(dialogs.shown.size(), 2);
            EXPECT_EQ(dialogs.last().text, "Input bad crossword number. Max number = 3");
            EXPECT_EQ(dialogs.last().title, "Opening error");
            EXPECT_EQ(dialogs.last().buttons, ui::Buttons::Ok);
        } else {
            EXPECT_EQ(dialogs.shown.size(), 1);
        }
        if (c.record <= 0) {
            EXPECT_EQ(cellTexts(), before);
            EXPECT_EQ(lineColours(), colours);
            EXPECT_FALSE(ed->controls.saveButton->isEnabled());
        } else {
            // The stored list counts from 0 and the record numbers from 1.
            EXPECT_EQ(cellTexts(), texts(stored[c.record - 1]));
            QList<QColor> expected(70, Normal);
            if (c.record == 2) {
                expected[0] = Green;
                expected[35] = LightRed; // 12 and 35 need 48
            } else if (c.record == 3) {
                expected[0] = LightRed;
                expected[35] = Green;
            }
            EXPECT_EQ(lineColours(), expected);
            EXPECT_EQ(ed->controls.saveButton->isEnabled(), c.record == 1);
            EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), c.record == 1 ? 9 : 10);
        }
        EXPECT_EQ(ed->crosswordCount, 3);
        ed->close();
    }
}

TEST_F(EditorWindowTest, ButtonsAndKeysSwitchWindows)
{
    dir.write("Settings/gddb1.gdc", databaseLine("01-02-2003", "a", code({})));
    // The table is built before the editor is opened, so each action takes the fixture and reads
    // `t.ed` when it runs. Capturing the pointer here would keep its early null value. An empty
    // `target` means that no window may open.
    struct Case {
        const char* name;
        std::function<void(EditorWindowTest&)> act;
        std::optional<ui::WindowId> target;
        bool editorStays;
    } cases[] = {
        {"help button", [](EditorWindowTest& t) { t.click(t.ed->controls.helpButton); }, ui::WindowId::Help, true},
        {"F1", [](EditorWindowTest& t) { t.key(Qt::Key_F1); }, ui::WindowId::Help, true},
        {"game button", [](EditorWindowTest& t) { t.click(t.ed->controls.gameButton); }, ui::WindowId::Game, false},
        {"F3", [](EditorWindowTest& t) { t.key(Qt::Key_F3); }, ui::WindowId::Game, false},
        {"options button", [](EditorWindowTest& t) { t.click(t.ed->controls.optionsButton); }, ui::WindowId::Options, false},
        {"F5", [](EditorWindowTest& t) { t.key(Qt::Key_F5); }, ui::WindowId::Options, false},
        {"F4 does nothing", [](EditorWindowTest& t) { t.key(Qt::Key_F4); }, std::nullopt, true},
        {"F8 does nothing", [](EditorWindowTest& t) { t.key(Qt::Key_F8); }, std::nullopt, true},
        {"A does nothing", [](EditorWindowTest& t) { t.key(Qt::Key_A); }, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor();
        // The clue tells a window that stayed open from one loaded anew, as it survives only in
        // the first.
        type(9, "12");
        dialogs.shown.clear();
        c.act(*this);
        EXPECT_TRUE(dialogs.shown.isEmpty());
        if (c.target) {
            auto* target = ui::windowAs<StubWindow>(*c.target);
            ASSERT_TRUE(target);
            EXPECT_TRUE(target->isLoaded());
            EXPECT_TRUE(target->widget()->isVisible());
            EXPECT_EQ(target->loads, 1);
            target->close();
            // The stub lives on from case to case, so its counter is set back for the later case
            // that opens the same window.
            target->loads = 0;
        }
        // An empty target equals no window id, so for keys that do nothing all three windows are
        // checked to be closed.
        for (ui::WindowId other : {ui::WindowId::Game, ui::WindowId::Options, ui::WindowId::Help})
            if (other != c.target)
                EXPECT_FALSE(ui::window(other)->isLoaded());
        EXPECT_EQ(ed->isLoaded(), c.editorStays);
        if (c.editorStays) {
            EXPECT_EQ(ed->controls.clueCells->text(9), "12");
        } else {
            // The clues went with the window: the next loading starts empty.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            dir.write("Settings/gddb1.gdc", databaseLine("01-02-2003", "a", code({})) + databaseLine("01-02-2003", "b", code({})));
            openEditor();
            EXPECT_EQ(ed->controls.clueCells->text(9), "");
            EXPECT_TRUE(ed->controls.saveButton->isEnabled());
            EXPECT_EQ(ed->crosswordCount, 2);
            // Puts the single record back, since the second one served only to show that the count
            // is read again.
            dir.write("Settings/gddb1.gdc", databaseLine("01-02-2003", "a", code({})));
        }
        ed->close();
    }

    openEditor();
    type(9, "12");
    click(ed->controls.exitButton);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ed->isLoaded()); // ending closes nothing one by one
}

TEST_F(EditorWindowTest, AClosedEditorForgetsItsCluesForTheCheckAndTheSave)
{
    platform::setToday(QDate(2003, 3, 5));
    openEditor();
    // Sums of 35 and 20 bar Save. If they, or the 7 set after closing, were still held, the next
    // check would bar Save again and the saved record would not be blank.
    type(9, "35");
    type(359, "20");
    ASSERT_FALSE(ed->controls.saveButton->isEnabled());
    ed->close();
    ed->setClue(19, "7"); // nothing to type into while closed

    // The next loading checks and saves only what is typed into it.
    openEditor();
    // Cancelling a prompt adds no clue, so whatever the colours show afterwards can come only from
    // clues held over from before.
    dialogs.clickCancel();
    clickCell(5);
    EXPECT_EQ(lineColours(), QList<QColor>(70, Normal));
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());
    EXPECT_EQ(cellTexts(), QStringList(700, QString()));
    dialogs.clickOk().type("x");
    key(Qt::Key_F7);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), databaseLine("03-05-2003", "x", code({})));
}

TEST_F(EditorWindowTest, PressesOffTheCellsDragTheWindow)
{
    openEditor();
    const QPoint start = ed->controls.root->pos();
    // A press on a cell opens its prompt and starts no drag.
    clickCell(360);
    EXPECT_FALSE(ed->drag.active);
    EXPECT_EQ(dialogs.shown.size(), 1);

    // The empty board and the lines belong to the background.
    const QPoint board(300, 300);
    QTest::mousePress(ed->controls.clueCells, Qt::LeftButton, {}, board);
    EXPECT_TRUE(ed->drag.active);
    EXPECT_EQ(ed->drag.grabX, 300);
    EXPECT_EQ(ed->drag.grabY, 300);
    // Built by hand because a drag needs the left button among those held, while the button that
    // caused the event is none. The pointer goes 100 to the right of the grab point, so the window
    // must move by the same amount.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 300), ed->controls.clueCells->mapToGlobal(QPointF(400, 300)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(ed->controls.clueCells, &move);
    EXPECT_EQ(ed->controls.root->pos(), start + QPoint(100, 0));
    QTest::mouseRelease(ed->controls.clueCells, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_FALSE(ed->drag.active);
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(EditorWindowTest, ASavedCrosswordDecodesToTheTypedClues)
{
    // A 5 by 5 frame with a dot in the middle, clues next to the board.
    const std::vector<std::vector<int>> columns = {{5}, {1, 1}, {1, 1, 1}, {1, 1}, {5}};
    // The picture is symmetric about its diagonal, so its row clues equal its column clues and
    // both sides add up to 17.
    const std::vector<std::vector<int>> rows = columns;
    std::array<int, 700> expected{};
    std::vector<std::pair<int, QString>> entries;
    auto place = [&](int first, const std::vector<int>& clues) {
        for (size_t k = 0; k < clues.size(); ++k) {
            // Clues are pushed against the board, the last one in place 9. For the three clues of
            // column 2, `first` is 20 and they go into cells 27, 28 and 29. Those are typed as
            // "01", " 1" and "1", each within the two characters a cell takes.
            const int cell = first + 9 - int(clues.size() - 1 - k);
            expected[cell] = clues[k];
            // Texts as an author may type them: a leading zero or a blank.
            const QString text = cell % 3 == 0 ? "0" + QString::number(clues[k])
                                 : cell % 3 == 1 ? " " + QString::number(clues[k])
                                                 : QString::number(clues[k]);
            entries.push_back({cell, text});
        }
    };
    for (int c = 0; c < 5; ++c)
        place(grid::columnClue(c, 0), columns[c]);
    for (int r = 0; r < 5; ++r)
        place(grid::rowClue(r, 0), rows[r]);

    platform::setToday(QDate(2002, 11, 27));
    openEditor();
    for (const auto& [cell, text] : entries)
        type(cell, text);
    ASSERT_TRUE(ed->controls.saveButton->isEnabled());
    dialogs.clickOk().type("frame");
    click(ed->controls.saveButton);

    ASSERT_EQ(ed->crosswordCount, 1);
    const database::CrosswordRecord saved = database::readRecord(ed->crosswordCount);
    EXPECT_EQ(saved.date, "11-27-2002");
    EXPECT_EQ(saved.note, "frame");
    ASSERT_EQ(saved.code.size(), 700);
    // Compares all 700 values, so a clue stored in the wrong cell fails as surely as a wrong
    // number. The typed zeros and blanks must have left no trace in the values.
    const std::array<int, 700> values = codec::decodeAll(saved.code);
    EXPECT_EQ(values, expected);
    EXPECT_EQ(grid::playableWidth(values), 5);
    EXPECT_EQ(grid::playableHeight(values), 5);
}

// Another copy of the program holds the folder's lock while it writes. Save
// waits for its turn without stopping the window: the window goes on taking
// clues and a second Save, each Save is appended once, in its order, after
// the other writer's record, and a Save whose window is closed meanwhile
// still lands.
TEST_F(EditorWindowTest, SaveWaitingForAnotherWriterKeepsTheWindowAnswering)
{
    const QByteArray db = databaseLine("01-02-2003", "a", code({}));
    dir.write("Settings/gddb1.gdc", db);
    const QString path = dir.path() + "/Settings/gddb1.gdc";
    platform::setToday(QDate(2003, 3, 5));
    openEditor();
    type(9, "5");
    type(359, "5");
    dialogs.shown.clear();

    // The other writer appends under the lock until it is let go.
    auto holdLock = [&](const QByteArray& line, std::promise<void>& held, std::shared_future<void> release) {
        return std::thread([&held, release, path, line] {
            platform::appendToFile(path, [&](int) {
                held.set_value();
                release.wait();
                return line;
            });
        });
    };
    const QByteArray other = databaseLine("03-04-2003", "other", code({}));
    std::promise<void> held, release;
    std::thread writer = holdLock(other, held, release.get_future().share());
    // Without this wait Save could get the lock before the other writer, and the order of records
    // checked below would depend on chance. From here to the join the checks are EXPECT, since
    // returning early would destroy a thread not yet joined, and that ends the program.
    held.get_future().wait();

    dialogs.clickOk().type("first");
    click(ed->controls.saveButton);
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), db); // still waiting
    EXPECT_EQ(ed->crosswordCount, 1);
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());
    EXPECT_EQ(faceIndex(ed->controls.saveButton->face()), 9);
    // The window answers: a click types a clue, a timer fires, a second Save asks.
    type(19, "7");
    EXPECT_EQ(ed->controls.clueCells->text(19), "7");
    bool fired = false;
    QTimer::singleShot(0, ed->controls.root, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 2000));
    dialogs.clickOk().type("second");
    key(Qt::Key_F7);
    EXPECT_EQ(dialogs.shown.size(), 5); // two questions, two notes, the clue: no message
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"), db);

    // The lock is let go before the join; the other way round, the thread would wait for the
    // release and the test for the thread.
    release.set_value();
    writer.join();
    // qWaitFor handles events while it waits, which lets the window take in the finished saves.
    // The count goes from 1 to 3 although the file then holds 4 records, as the other writer's
    // record is not counted here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ed->crosswordCount == 3; }, 20000)); // its own two
    const QString first = code({{9, 5}, {359, 5}});
    const QString second = code({{9, 5}, {19, 7}, {359, 5}});
    EXPECT_EQ(dir.read("Settings/gddb1.gdc"),
              db + other + databaseLine("03-05-2003", "first", first) + databaseLine("03-05-2003", "second", second));
    EXPECT_EQ(dialogs.shown.size(), 5);

    // Closed while it waits: the record lands all the same, and nothing
    // calls into the gone window.
    std::promise<void> held2, release2;
    std::thread writer2 = holdLock(other, held2, release2.get_future().share());
    held2.get_future().wait();
    dialogs.clickOk().type("third");
    key(Qt::Key_F7);
    // The window is destroyed with its Save still waiting, and `ed` is cleared because it would
    // point at a deleted object.
    ui::resetWindows();
    ed = nullptr;
    release2.set_value();
    writer2.join();
    // No clue has changed since the second Save, so the third record carries the same grid text.
    // With no window left to count, the file itself is watched for the record's arrival.
    const QByteArray third = databaseLine("03-05-2003", "third", second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dir.read("Settings/gddb1.gdc").endsWith(third); }, 20000));
    QTest::qWait(50); // any queued answer would come now
    // One record from the start, the other writer's two and three Saves make six line ends, so
    // none was lost or written twice.
    EXPECT_EQ(dir.read("Settings/gddb1.gdc").count("\r\n"), 6);
}
