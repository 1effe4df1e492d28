// The whole program as a player and an author meet it: the real windows on a
// copy of the shipped data, driven by key strokes and clicks on their
// controls, with the user's side of every box scripted.
#include "app/Program.h"
#include "windows/SplashWindow.h"
#include "core/settings/Language.h"
#include "core/settings/Skins.h"
#include "windows/OptionsWindow.h"
#include "windows/EditorWindow.h"
#include "windows/GameWindow.h"
#include "windows/RecordsWindow.h"
#include "journeys/JourneySupport.h"
#include "core/platform/Random.h"
#include "core/platform/SingleCopy.h"
#include "support/Colours.h"
#include "support/OptionsFiles.h"
#include "support/WindowTest.h"
#include "widgets/Faces.h"
#include "windows/ChromeFiles.h"
#include "windows/HelpWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace journey;

namespace {

using colours::Red;
using colours::White;

// A 10 x 10 heart on a stand: every line holds a clue, so X = Y = 10.
const Picture Heart{{
    ".##....##.",
    "####..####",
    "##########",
    "##########",
    ".########.",
    "..######..",
    "...####...",
    "....##....",
    "....##....",
    "...####...",
}};

// A 4 x 3 frame, small enough to type into the editor.
const Picture Frame{{
    "####",
    "#..#",
    "####",
}};

QString codePage(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Line n (from 1) of a shipped language file.
QString languageLine(const QString& file, int n)
{
    return language::languageLines("languages\\" + file).value(n - 1);
}

// A tip draw r shows tip rint(12 r); the tips are lines 69 to 80.
QString tipLine(const QString& file, int tip)
{
    return languageLine(file, 68 + tip);
}

class Journey : public WindowTest {
protected:
    int shippedCrosswords = 0;

    void SetUp() override
    {
        copyShippedData(dir);
        shippedCrosswords = lineCount(fileBytes("Settings/gddb1.gdc"));
        freshProgram(ends);
    }
    void TearDown() override
    {
        clearProgram();
        EXPECT_EQ(ends, 0);
    }

    template <class T> static T* the(ui::WindowId id) { return ui::windowAs<T>(id); }
    static bool loaded(ui::WindowId id) { return ui::window(id) && ui::window(id)->isLoaded(); }
    static bool visible(ui::WindowId id) { return loaded(id) && ui::window(id)->widget()->isVisible(); }

    // The start as the shipped options have it: the splash, then the game.
    // The tip that the game window shows on loading is drawn from tipDraw.
    GameWindow* startProgram(double tipDraw = 0.0) { return startThroughSplash(tipDraw); }

    // The number of a crossword appended to the shipped database.
    int addCrossword(const Picture& p, const QString& date, const QString& note)
    {
        EXPECT_TRUE(database::appendRecord({date, note, p.code()}));
        return database::countCrosswords();
    }

    static void clickBoard(GameWindow* g, int column, int row)
    {
        clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(column, row)));
    }
    static QColor boardBack(GameWindow* g, int column, int row)
    {
        return g->controls.cells->back(GameWindow::boardCell(grid::boardIndex(column, row)));
    }

    // The player fills the picture cell by cell; the check, ticking behind,
    // stays silent until the last one. A few white cells are marked red on
    // the way, which the check does not count.
    void solve(GameWindow* g, const Picture& p, int seconds)
    {
        for (int s = 0; s < seconds; ++s)
            g->clockTick();
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < p.height(); ++r)
            for (int c = 0; c < p.width(); ++c)
                if (p.filled(c, r))
                    cells.push_back({c, r});
                else if ((r + c) % 3 == 0) {
                    clickBoard(g, c, r);
                    clickBoard(g, c, r);
                    ASSERT_EQ(boardBack(g, c, r), Red);
                }
        const qsizetype before = dialogs.shown.size();
        for (const auto& [c, r] : cells) {
            g->checkTick();
            ASSERT_EQ(dialogs.shown.size(), before) << "won before the last cell";
            clickBoard(g, c, r);
            ASSERT_EQ(boardBack(g, c, r), colours::Navy);
        }
        ASSERT_TRUE(g->controls.checkTimer->isActive());
        g->checkTick();
    }

    // The clue cells show the picture's clues, and only its lines are open.
    static void expectLaidOut(GameWindow* g, const Picture& p)
    {
        const auto clues = p.clues();
        for (int i = 0; i < grid::ClueCells; ++i)
            ASSERT_EQ(g->clueText(i), clues[i] ? QString::number(clues[i]) : QString()) << i;
        EXPECT_EQ(g->board.usedColumns(), p.width());
        EXPECT_EQ(g->board.usedRows(), p.height());
        for (int r = 0; r < grid::Size; ++r)
            for (int c = 0; c < grid::Size; ++c) {
                const int cell = GameWindow::boardCell(grid::boardIndex(c, r));
                const bool open = c < p.width() && r < p.height();
                ASSERT_EQ(g->controls.cells->isCellEnabled(cell), open) << c << "," << r;
                ASSERT_EQ(g->controls.cells->back(cell), open ? White : Red) << c << "," << r;
            }
        EXPECT_TRUE(g->controls.checkTimer->isActive());
        EXPECT_TRUE(g->controls.clockTimer->isActive());
        EXPECT_EQ(g->clock.seconds(), 0);
    }

    // The ten places as the record window shows them.
    static QStringList shownTable(RecordsWindow* w)
    {
        QStringList rows;
        for (int k = 0; k < 10; ++k)
            rows << w->controls.places[k].name->text() + "|" + w->controls.places[k].score->text() + "|" + w->controls.places[k].time->text();
        return rows;
    }
};

QStringList table(const QStringList& top)
{
    QStringList rows = top;
    while (rows.size() < 10) // the table always has ten places
        rows << "|0|0";
    return rows;
}

QByteArray recordFile(const QStringList& top)
{
    QByteArray text;
    for (const QString& row : table(top)) {
        const QStringList f = row.split('|');
        text += platform::encode("\"" + f[0] + "\"," + f[1] + "," + f[2] + "\r\n");
    }
    return text;
}

} // namespace

TEST_F(Journey, TheSplashPlaysWithTheLockTakenAndHandsOverToTheGame)
{
    GameWindow* g = nullptr;
    platform::setRandomSequence({0.5}); // the tip of the game's loading: 6
    program::start();

    SplashWindow* s = the<SplashWindow>(ui::WindowId::Splash);
    ASSERT_TRUE(s && s->isLoaded());
    EXPECT_TRUE(s->widget()->isVisible());
    EXPECT_TRUE(s->controls.frameTimer->isActive());
    EXPECT_FALSE(loaded(ui::WindowId::Game));
    // The single-copy lock is this copy's now: another start would be refused.
    QLockFile other(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/gridelle.lock");
    EXPECT_FALSE(other.tryLock(0));

    for (int tick = 1; tick <= 41; ++tick) {
        s->frameTick();
        ASSERT_FALSE(loaded(ui::WindowId::Game)) << tick;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    s->frameTick();
    flushDeletes();

    EXPECT_FALSE(s->isLoaded());
    g = the<GameWindow>(ui::WindowId::Game);
    ASSERT_TRUE(g && g->isLoaded());
    EXPECT_TRUE(g->controls.root->isVisible());
    // The shipped options: a tip, tool tips, the animated icon.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().kind, Shown::Message);
    EXPECT_EQ(dialogs.last().title, "Tip of the day");
    EXPECT_EQ(dialogs.last().text, tipLine("English.lng", 6));
    EXPECT_EQ(g->controls.newGameButton->toolTip(), "New game");
    EXPECT_EQ(g->controls.exitButton->toolTip(), "Exit game");
    EXPECT_TRUE(g->controls.iconTimer->isActive());
    EXPECT_TRUE(g->controls.root->hasBackgroundPicture());
    EXPECT_EQ(g->controls.root->windowTitle(), "Gridelle");
    EXPECT_EQ(g->crosswordCount, shippedCrosswords);
    EXPECT_GT(g->crosswordCount, 100);
    EXPECT_EQ(imageOf(g->controls.newGameButton->face()), imageOf(ui::builtinPicture(105)));
    // Nothing laid out yet: a white board and a stopped clock.
    for (int i = 0; i < grid::BoardCells; ++i)
        ASSERT_EQ(g->controls.cells->back(GameWindow::boardCell(i)), White);
    EXPECT_FALSE(g->controls.checkTimer->isActive());
    EXPECT_FALSE(g->controls.clockTimer->isActive());

    // The lock lasts as long as the program.
    EXPECT_FALSE(other.tryLock(0));
    EXPECT_FALSE(platform::anotherCopyRunning());
}

TEST_F(Journey, NewGameIsPlayedToTheRecordTable)
{
    const int heart = addCrossword(Heart, "11-27-2002", codePage("Мирела, художник"));
    GameWindow* g = startProgram();
    ASSERT_TRUE(g);
    dialogs.shown.clear();
    EXPECT_EQ(g->crosswordCount, heart);

    // F2: the random pick lands on the heart (a draw in [0, 1000) for this count).
    platform::setRandomSequence({(heart - 0.5) / 1000.0});
    key(g->controls.root, Qt::Key_F2);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(g->controls.dateLabel->text(), "11-27-2002");
    EXPECT_EQ(g->controls.authorNote->text(), codePage("Мирела, художник"));
    expectLaidOut(g, Heart);

    // Two minutes on a 10 x 10 board: 100 / 120 x 1000 = 833.33, kept as 833.
    dialogs.clickOk().type("Zoe");
    solve(g, Heart, 120);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, Shown::Message);
    EXPECT_EQ(dialogs.shown[0].text, "you vin");
    EXPECT_EQ(dialogs.shown[0].title, "");
    EXPECT_EQ(dialogs.shown[1].kind, Shown::Prompt);
    EXPECT_EQ(dialogs.shown[1].text, codePage("Запиши свое имя. Пусть потомки тебя помнят!"));
    EXPECT_EQ(dialogs.shown[1].title, "");
    EXPECT_EQ(dialogs.shown[1].answer, "");
    EXPECT_FALSE(g->controls.checkTimer->isActive());
    EXPECT_FALSE(g->controls.clockTimer->isActive());
    EXPECT_EQ(g->clock.seconds(), 120);

    EXPECT_EQ(fileBytes("Settings/gd.rec"), recordFile({"Zoe|833|120"}));
    RecordsWindow* w = the<RecordsWindow>(ui::WindowId::Records);
    ASSERT_TRUE(w && w->isLoaded());
    EXPECT_TRUE(w->widget()->isVisible());
    EXPECT_TRUE(g->controls.root->isVisible()); // the game stays behind it
    EXPECT_EQ(w->widget()->windowTitle(), "Recordsmens");
    EXPECT_EQ(w->controls.namesHeading->text(), "Names");
    EXPECT_EQ(shownTable(w), table({"Zoe|833|120"}));

    // The won board stays as it was and can still be marked; no second win.
    clickBoard(g, 1, 0);
    EXPECT_EQ(boardBack(g, 1, 0), Red);
    EXPECT_FALSE(g->controls.checkTimer->isActive());

    // A second game, slower: 100 / 300 x 1000 = 333.33, kept as 333, place 2.
    dialogs.shown.clear();
    key(g->controls.root, Qt::Key_F2);
    expectLaidOut(g, Heart);
    dialogs.clickOk().type(codePage("Макс, второй"));
    solve(g, Heart, 300);
    ASSERT_EQ(dialogs.shown.size(), 2);
    const QStringList both{"Zoe|833|120", codePage("Макс, второй|333|300")};
    EXPECT_EQ(fileBytes("Settings/gd.rec"), recordFile(both));
    // The record window was open: it is only raised, and shows the new
    // result once it has been closed and opened again.
    EXPECT_EQ(shownTable(w), table({"Zoe|833|120"}));
    w->widget()->close(); // its close box
    flushDeletes();
    EXPECT_FALSE(w->isLoaded());
    key(g->controls.root, Qt::Key_F10);
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(shownTable(w), table(both));
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(Journey, ACrosswordTypedInTheEditorIsSavedAndWon)
{
    GameWindow* g = startProgram();
    ASSERT_TRUE(g);
    key(g->controls.root, Qt::Key_F4);
    EXPECT_FALSE(g->isLoaded());
    EditorWindow* ed = the<EditorWindow>(ui::WindowId::Editor);
    ASSERT_TRUE(ed && ed->isLoaded());
    EXPECT_TRUE(ed->controls.root->isVisible());
    EXPECT_EQ(ed->controls.root->windowTitle(), "Editor");
    EXPECT_EQ(ed->crosswordCount, shippedCrosswords);
    dialogs.shown.clear();

    const auto clues = Frame.clues();
    auto type = [&](int cell, const QString& answer) {
        dialogs.type(answer);
        clickCell(ed->controls.clueCells, cell);
    };
    // The column clues first: the sums differ, so saving is barred.
    for (int i = 0; i < grid::RowClueBase; ++i)
        if (clues[i])
            type(i, QString::number(clues[i]));
    EXPECT_FALSE(ed->controls.saveButton->isEnabled());
    EXPECT_EQ(imageOf(ed->controls.saveButton->face()), imageOf(chromefiles::face({10, 102})));
    // Two slips, each told and undone.
    const int slip = grid::rowClue(1, 0);
    type(slip, "123");
    EXPECT_EQ(dialogs.last().text, "Data may includ only 2 symbols");
    EXPECT_EQ(dialogs.last().title, "Error");
    type(slip, "36");
    EXPECT_EQ(dialogs.last().text, "Maximym data content = 35");
    EXPECT_EQ(ed->controls.clueCells->text(slip), "");
    // A row that fills all 35 cells turns green; it is taken out again.
    const int full = grid::rowClue(20, 9);
    type(full, "35");
    EXPECT_EQ(ed->controls.clueCells->back(full), colours::Green);
    type(full, "0");
    for (int i = grid::RowClueBase; i < grid::ClueCells; ++i)
        if (clues[i])
            type(i, QString::number(clues[i]));
    // Equal sums: saving is allowed.
    EXPECT_TRUE(ed->controls.saveButton->isEnabled());
    EXPECT_EQ(imageOf(ed->controls.saveButton->face()), imageOf(chromefiles::face({9, 101})));
    EXPECT_EQ(ed->controls.clueCells->back(full), colours::ClueBack);

    // F7: the question, the note, one more line in the database.
    const QByteArray before = fileBytes("Settings/gddb1.gdc");
    dialogs.shown.clear();
    dialogs.clickOk().type("Ann, the author");
    key(ed->controls.root, Qt::Key_F7);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, "Are you sure?");
    EXPECT_EQ(dialogs.shown[0].title, "Saving crossword");
    EXPECT_EQ(dialogs.shown[1].text, "Input info about crosswords autor");
    EXPECT_EQ(dialogs.shown[1].title, "Autor info");
    const int number = shippedCrosswords + 1;
    EXPECT_EQ(ed->crosswordCount, number);
    EXPECT_EQ(fileBytes("Settings/gddb1.gdc"),
              before + "\"03-05-2003\",\"Ann, the author\",\"" + Frame.code().toLatin1() + "\"\r\n");

    // F3: back to the game, which counts the new crossword.
    key(ed->controls.root, Qt::Key_F3);
    EXPECT_FALSE(ed->isLoaded());
    g = the<GameWindow>(ui::WindowId::Game);
    ASSERT_TRUE(g->isLoaded());
    EXPECT_EQ(g->crosswordCount, number);

    // F3 in the game: its number.
    dialogs.shown.clear();
    dialogs.type(QString::number(number));
    key(g->controls.root, Qt::Key_F3);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().text, "Input number of crossword, 1 to " + QString::number(number));
    EXPECT_EQ(dialogs.last().title, "Opening crossword");
    EXPECT_EQ(g->controls.dateLabel->text(), "03-05-2003");
    EXPECT_EQ(g->controls.authorNote->text(), "Ann, the author");
    expectLaidOut(g, Frame);

    // 12 cells in 20 seconds: 0.6 x 900 = 540.
    dialogs.shown.clear();
    dialogs.clickOk().type("Ann");
    solve(g, Frame, 20);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, "you vin");
    EXPECT_EQ(fileBytes("Settings/gd.rec"), recordFile({"Ann|540|20"}));
    EXPECT_EQ(shownTable(the<RecordsWindow>(ui::WindowId::Records)), table({"Ann|540|20"}));
}

TEST_F(Journey, OptionsChosenShowInTheNextWindows)
{
    GameWindow* g = startProgram();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->controls.editorButton->toolTip(), "Start Editor");

    // Tool tips off.
    key(g->controls.root, Qt::Key_F5);
    EXPECT_FALSE(g->isLoaded());
    OptionsWindow* o = the<OptionsWindow>(ui::WindowId::Options);
    ASSERT_TRUE(o && o->isLoaded());
    EXPECT_EQ(o->controls.root->windowTitle(), "Optinos");
    EXPECT_TRUE(o->controls.selectPrompt->isVisible());
    EXPECT_EQ(o->controls.selectPrompt->text(), "Select Item");
    click(o->controls.generalPageButton);
    EXPECT_EQ(o->controls.root->windowTitle(), "General options");
    ASSERT_TRUE(o->controls.toolTipsBox->isVisible());
    EXPECT_EQ(o->controls.toolTipsBox->checkState(), Qt::Checked);
    QTest::mouseClick(o->controls.toolTipsBox, Qt::LeftButton, {}, QPoint(6, o->controls.toolTipsBox->height() / 2));
    EXPECT_EQ(o->controls.toolTipsBox->checkState(), Qt::Unchecked);
    click(o->controls.generalApplyButton);
    EXPECT_EQ(fileBytes("Settings/gd10.ini"), optionsFile("10100"));

    platform::setRandomSequence({0.0}); // no tip this time
    click(o->controls.gameButton);
    EXPECT_FALSE(o->isLoaded());
    g = the<GameWindow>(ui::WindowId::Game);
    ASSERT_TRUE(g->isLoaded());
    for (ui::PictureButton* b : {g->controls.newGameButton, g->controls.numberButton, g->controls.editorButton, g->controls.optionsButton, g->controls.helpButton, g->controls.exitButton})
        EXPECT_EQ(b->toolTip(), "");
    key(g->controls.root, Qt::Key_F4);
    EditorWindow* ed = the<EditorWindow>(ui::WindowId::Editor);
    ASSERT_TRUE(ed->isLoaded());
    for (ui::PictureButton* b : {ed->controls.openButton, ed->controls.saveButton, ed->controls.gameButton, ed->controls.optionsButton, ed->controls.helpButton,
                                 ed->controls.exitButton, ed->controls.newButton})
        EXPECT_EQ(b->toolTip(), "");

    // Russian: the options window's own caption changes at the next page switch.
    key(ed->controls.root, Qt::Key_F5);
    ASSERT_TRUE(o->isLoaded());
    EXPECT_EQ(o->controls.skinPageButton->toolTip(), "");
    click(o->controls.languagePageButton);
    ASSERT_TRUE(pick(o->controls.languageList, "Russian.lng"));
    EXPECT_EQ(o->controls.languageDescription->text(), languageLine("Russian.lng", 1));
    click(o->controls.languageApplyButton);
    EXPECT_EQ(language::langText(999), languageLine("Russian.lng", 1));
    EXPECT_EQ(o->controls.root->windowTitle(), "Languages");
    click(o->controls.generalPageButton);
    EXPECT_EQ(o->controls.root->windowTitle(), languageLine("Russian.lng", 31));

    // Another skin: previewed, applied, and on this window's buttons only
    // once each is pressed.
    click(o->controls.skinPageButton);
    ASSERT_TRUE(pick(o->controls.skinList, "Ocean.inf"));
    const QImage oceanNewGame = imageOf(chromefiles::pictureFile("skins\\Ocean\\newgame.bmp"));
    ASSERT_FALSE(oceanNewGame.isNull());
    EXPECT_EQ(imageOf(o->controls.skinPreview[0]->pixmap()), oceanNewGame);
    click(o->controls.skinApplyButton);
    EXPECT_EQ(skins::skinPicture(1), "skins\\Ocean\\newgame.bmp");
    EXPECT_EQ(imageOf(o->controls.skinPageButton->face()), imageOf(ui::builtinPicture(112)));
    QTest::mousePress(o->controls.skinPageButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(imageOf(o->controls.skinPageButton->face()), imageOf(chromefiles::pictureFile("skins\\Ocean\\skins_down.bmp")));
    QTest::mouseRelease(o->controls.skinPageButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(imageOf(o->controls.skinPageButton->face()), imageOf(chromefiles::pictureFile("skins\\Ocean\\skins.bmp")));
    EXPECT_EQ(imageOf(o->controls.gameButton->face()), imageOf(ui::builtinPicture(111))); // not pressed yet

    // The game: a Russian tip, Russian prompts, the new faces.
    dialogs.shown.clear();
    platform::setRandomSequence({0.5});
    click(o->controls.gameButton);
    g = the<GameWindow>(ui::WindowId::Game);
    ASSERT_TRUE(g->isLoaded());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.last().title, languageLine("Russian.lng", 35));
    EXPECT_EQ(dialogs.last().text, tipLine("Russian.lng", 6));
    EXPECT_EQ(imageOf(g->controls.newGameButton->face()), oceanNewGame);
    QTest::mousePress(g->controls.exitButton, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(imageOf(g->controls.exitButton->face()), imageOf(chromefiles::pictureFile("skins\\Ocean\\quit_down.bmp")));
    QTest::mouseRelease(g->controls.exitButton, Qt::LeftButton, {}, QPoint(200, 10)); // let go off the button: no exit
    EXPECT_EQ(imageOf(g->controls.exitButton->face()), imageOf(chromefiles::pictureFile("skins\\Ocean\\quit.bmp")));
    EXPECT_EQ(ends, 0);
    key(g->controls.root, Qt::Key_F3); // cancelled
    EXPECT_EQ(dialogs.last().text, languageLine("Russian.lng", 12) + QString::number(shippedCrosswords));
    EXPECT_EQ(dialogs.last().title, languageLine("Russian.lng", 13));
    key(g->controls.root, Qt::Key_F10);
    EXPECT_EQ(the<RecordsWindow>(ui::WindowId::Records)->widget()->windowTitle(), languageLine("Russian.lng", 19));
    key(g->controls.root, Qt::Key_F4);
    ed = the<EditorWindow>(ui::WindowId::Editor);
    EXPECT_EQ(ed->controls.root->windowTitle(), codePage("Редактор"));
    EXPECT_EQ(imageOf(ed->controls.saveButton->face()), imageOf(chromefiles::pictureFile("skins\\Ocean\\save.bmp")));
}

TEST_F(Journey, HelpOpensOverEachWindowWhichStays)
{
    GameWindow* g = startProgram();
    ASSERT_TRUE(g);
    HelpWindow* help = the<HelpWindow>(ui::WindowId::Help);
    auto expectHelpOver = [&](ui::WindowId below) {
        ASSERT_TRUE(help->isLoaded());
        EXPECT_TRUE(help->widget()->isVisible());
        EXPECT_EQ(help->widget()->windowTitle(), "Help");
        EXPECT_TRUE(help->controls.selectPrompt->isVisible());
        EXPECT_TRUE(visible(below));
    };

    key(g->controls.root, Qt::Key_F1);
    expectHelpOver(ui::WindowId::Game);
    // The show: the logo and the credits run; the game goes on beneath.
    QTest::mouseClick(help->controls.productName, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_FALSE(help->controls.selectPrompt->isVisible());
    EXPECT_TRUE(help->controls.logoTimer->isActive());
    EXPECT_TRUE(help->controls.creditsTimer->isActive());
    for (int t = 0; t < 5; ++t)
        help->logoTick();
    EXPECT_EQ(help->logoFrame, 204);
    key(g->controls.root, Qt::Key_F2);
    EXPECT_TRUE(g->controls.checkTimer->isActive());
    help->widget()->close(); // its close box
    flushDeletes();
    EXPECT_FALSE(help->isLoaded());
    EXPECT_TRUE(visible(ui::WindowId::Game));

    key(g->controls.root, Qt::Key_F4);
    EditorWindow* ed = the<EditorWindow>(ui::WindowId::Editor);
    ASSERT_TRUE(ed->isLoaded());
    dialogs.type("7");
    clickCell(ed->controls.clueCells, grid::columnClue(0, 9));
    key(ed->controls.root, Qt::Key_F1);
    expectHelpOver(ui::WindowId::Editor);
    EXPECT_EQ(ed->controls.clueCells->text(grid::columnClue(0, 9)), "7"); // the clues stay
    EXPECT_EQ(help->logoFrame, 204); // the logo goes on where it stopped
    help->widget()->close();
    flushDeletes();

    key(ed->controls.root, Qt::Key_F5);
    OptionsWindow* o = the<OptionsWindow>(ui::WindowId::Options);
    ASSERT_TRUE(o->isLoaded());
    click(o->controls.skinPageButton);
    // The options window takes no keys; its Help button opens help over it.
    key(o->controls.root, Qt::Key_F1);
    EXPECT_FALSE(help->isLoaded());
    click(o->controls.helpButton);
    expectHelpOver(ui::WindowId::Options);
    EXPECT_TRUE(o->controls.skinList->isVisible()); // its page stays
    EXPECT_TRUE(dialogs.shown.size() == 1 && dialogs.last().kind == Shown::Prompt); // only the clue typed
}
