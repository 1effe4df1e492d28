/*
 * Drives the options window through its own buttons, lists and boxes and checks what it shows and
 * which bytes it writes. Each window test puts skin, language or settings files into a temporary
 * directory before opening the window, since the lists and boxes are filled while it loads. It
 * then chooses a page, changes something, presses that page's Apply and reads the resulting file
 * back. Failures are provoked by removing or renaming the settings folder, or by deleting a listed
 * file after loading. The game and the editor are stubs, and the value mapping of the check boxes
 * is tested without a window.
 */
#include "app/Program.h"
#include "core/settings/Language.h"
#include "windows/OptionsWindow.h"
#include "windows/OptionsView.h"
#include "core/platform/DataFiles.h"
#include "support/Colours.h"
#include "support/OptionsFiles.h"
#include "support/Pictures.h"
#include "support/ScriptedDialogs.h"
#include "support/StubWindow.h"
#include "support/TempDir.h"
#include "widgets/Faces.h"
#include "widgets/PictureButton.h"
#include "widgets/Windows.h"
#include "windows/ChromeFiles.h"
#include "windows/HelpWindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A skin file of `count` entries, one a line; `pictures` names some of them.
QByteArray skinFile(int count, const QMap<int, QString>& pictures = {})
{
    // Keys count from 1 like the entries, and a key above count is dropped. skinFile(41, {{2,
    // "x"}}) gives "none", "x" and 39 more "none". Names go in as they are, so one with a comma
    // must bring its own quotes.
    QString text;
    for (int k = 1; k <= count; ++k)
        text += pictures.value(k, QStringLiteral("none")) + QStringLiteral("\r\n");
    return platform::encode(text);
}

// A language file: the description, then text n on line n + 1.
QByteArray languageFile(const QString& description, int lines, const QString& prefix)
{
    // The loop starts at 1 because the description takes the first line: lines = 80 gives the
    // description and texts 1 to 79. After splitting, the zero-based index of a line is therefore
    // its text number.
    QString text = description + QStringLiteral("\r\n");
    for (int n = 1; n < lines; ++n)
        text += prefix + QString::number(n) + QStringLiteral("\r\n");
    return platform::encode(text);
}

// Fixture holding the temporary directory, the recorder for message dialogs and a counter for
// requests to end the program. Tests write their files before calling open().
class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback captures this fixture, so TearDown must take it out again before the
        // fixture is destroyed.
        ui::setEndProgram([this] { ++ended; });
        program::registerAllWindows();
        // Comes after the real registrations, so that these two ids lead to stubs.
        registerStubs({ui::WindowId::Game, ui::WindowId::Editor});
        dir.mkdir("settings");
    }
    void TearDown() override
    {
        // Windows go first, while the registrations and the end-program callback are still in
        // place; a callback made during the reset then still finds a live fixture.
        ui::resetWindows();
        ui::registerWindow(ui::WindowId::Game, nullptr);
        ui::registerWindow(ui::WindowId::Editor, nullptr);
        ui::setEndProgram(nullptr);
    }
    OptionsWindow* open()
    {
        // The pointer stays usable after the window is closed, and tests ask it isLoaded() then.
        // Its controls are to be used only while it is loaded.
        ui::open(ui::WindowId::Options);
        return ui::windowAs<OptionsWindow>(ui::WindowId::Options);
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 8)); }
    static void select(QListWidget* list, const QString& name)
    {
        // The assertion leaves this helper, not the calling test, which goes on after a missing or
        // doubled name with the selection it had.
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->setCurrentItem(items.first()); // selects it, as a click or an arrow key does
    }

    TempDir dir;
    // Tests expect its list to stay empty, because the window reports its failures in a caption, a
    // description or the previews and not in a dialog.
    ScriptedDialogs dialogs;
    // Counts calls of the end-program callback; closing the options window must leave it at 0.
    int ended = 0;
};

} // namespace

TEST(OptionsView, CheckBoxShowsEveryValue)
{
    // The braces hold a value and whether it was present, so {} stands for a line that is missing
    // from the file.
    EXPECT_EQ(optionsview::checkState({}), Qt::Unchecked); // absent
    EXPECT_EQ(optionsview::checkState({0, true}), Qt::Unchecked);
    EXPECT_EQ(optionsview::checkState({1, true}), Qt::Checked);
    // The mapping isn't reversible: 2 to 9 are all shown grayed, but a grayed box gives 2. A 7 in
    // the file thus becomes a 2 once it is applied.
    for (int v = 2; v <= 9; ++v)
        EXPECT_EQ(optionsview::checkState({v, true}), Qt::PartiallyChecked) << v;
    EXPECT_EQ(optionsview::optionValue(Qt::Unchecked), 0);
    EXPECT_EQ(optionsview::optionValue(Qt::Checked), 1);
    EXPECT_EQ(optionsview::optionValue(Qt::PartiallyChecked), 2);
}

TEST_F(OptionsWindowTest, LoadingShowsThePromptAndToolTipsOnlyWhenAsked)
{
    // b.inf is written first, yet A.INF must come first in the list, so the order isn't that of
    // creation. The upper-case extension must be accepted and readme.txt left out.
    dir.write("skins/b.inf", skinFile(41));
    dir.write("skins/A.INF", skinFile(41));
    dir.write("skins/readme.txt", "x");
    dir.write("languages/Russian.lng", languageFile("R", 80, "r"));
    // The fourth digit is the tool-tip option: 1 in "10217" and 0 in "01000". The same character
    // later picks the row of expected box states.
    for (const char* ttt : {"0", "1"}) {
        dir.write("settings/gd10.ini", optionsFile(ttt[0] == '1' ? "10217" : "01000"));
        OptionsWindow* o = open();
        ASSERT_TRUE(o->isLoaded());
        EXPECT_EQ(o->controls.root->size(), QSize(OptionsWindow::ClientWidth, OptionsWindow::ClientHeight));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(o->controls.root->minimumSize(), o->controls.root->maximumSize());
        EXPECT_FALSE(o->controls.root->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(o->controls.root->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(o->controls.root->windowTitle(), "Optinos");
        EXPECT_TRUE(o->controls.selectPrompt->isVisible());
        EXPECT_EQ(o->controls.selectPrompt->text(), "Select Item");
        EXPECT_EQ(o->controls.selectPrompt->geometry(), QRect(117, 90, 361, 82));
        // The description label is visible on the start page although it is empty. The general
        // page hides it.
        EXPECT_TRUE(o->controls.languageDescription->isVisible());
        EXPECT_TRUE(o->controls.languageDescription->text().isEmpty());
        EXPECT_TRUE(o->controls.columnRule->isVisible());
        EXPECT_TRUE(o->controls.navigationRule->isVisible());

        // The buttons and tips below are matched by index, so both lists must keep the same order.
        const OptionsWindow::Controls& c = o->controls;
        const QList<ui::PictureButton*> shown = {c.skinPageButton, c.languagePageButton, c.generalPageButton,
                                                 c.gameButton,     c.editorButton,       c.helpButton};
        const QStringList tips = {"Skin Browser", "Language browser", "General settings",
                                  "Open game window", "Start Editor", "Start help"};
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i]->isVisible()) << i;
            EXPECT_EQ(shown[i]->toolTip(), ttt[0] == '1' ? tips[i] : QString()) << ttt << i;
            // A screen reader names the button whatever the tool-tip option.
            EXPECT_EQ(shown[i]->accessibleName(), tips[i]) << ttt << i;
        }
        // Controls of the pages not yet chosen have neither visibility nor a tip, with the
        // tool-tip option on as well as off.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 c.generalApplyButton, c.skinApplyButton, c.languageApplyButton, c.animatedIconBox, c.noSplashBox,
                 c.skinList, c.languageList, c.skinPreview[0], c.skinPreview[14]}) {
            EXPECT_FALSE(hidden->isVisible());
            EXPECT_TRUE(hidden->toolTip().isEmpty());
        }
        EXPECT_EQ(o->controls.skinPageButton->face().toImage(), ui::builtinPicture(112).toImage());
        EXPECT_EQ(o->controls.helpButton->geometry(), QRect(6, 282, 82, 21));
        EXPECT_EQ(o->controls.generalApplyButton->geometry(), QRect(396, 279, 82, 22));

        // The boxes show the file: 1 ticked, 0 unticked, 2 and a hand-edited 7 grayed.
        const Qt::CheckState expected[2][5] = {
            {Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked},
            {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked, Qt::PartiallyChecked}};
        // The order is that of the lines in the file. "10217" reads as ticked, unticked, grayed,
        // ticked, grayed, and "01000" ticks the second box alone.
        const QCheckBox* boxes[5] = {c.animatedIconBox, c.manyStartsBox, c.tipsBox, c.toolTipsBox, c.noSplashBox};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(boxes[i]->checkState(), expected[ttt[0] - '0'][i]) << ttt << i;
        EXPECT_EQ(o->controls.animatedIconBox->text(), "Animate icon");
        EXPECT_EQ(o->controls.noSplashBox->text(), "Don't Show Splash Screen");

        ASSERT_EQ(o->controls.skinList->count(), 2);
        EXPECT_EQ(o->controls.skinList->item(0)->text(), "A.INF");
        EXPECT_EQ(o->controls.skinList->item(1)->text(), "b.inf");
        ASSERT_EQ(o->controls.languageList->count(), 1);
        EXPECT_EQ(o->controls.languageList->item(0)->text(), "Russian.lng");
        // Closing lets the next round load afresh; a window still open would not show that the new
        // options file is read.
        o->close();
    }
}

namespace {
// Whether any pixel of an area has a colour.
bool anyPixel(const QImage& image, QRect area, QColor colour)
{
    // bottom() and right() of a QRect are the last row and column inside it, hence <=. For the
    // prompt that means x from 117 to 477 and y from 90 to 171. The area must lie within the
    // image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
} // namespace

TEST_F(OptionsWindowTest, DrawsTheNavyGroundTheRedRulesAndThePrompt)
{
    OptionsWindow* o = open();
    // grab() renders the widget into a pixmap, so the colours don't depend on what covers the
    // window on the screen.
    const QImage shot = o->controls.root->grab().toImage();
    EXPECT_EQ(shot.pixelColor(300, 250), colours::Navy);
    // This point and the next prove that the upright rule covers columns 93 and 94, and that it
    // reaches up to row 10.
    EXPECT_EQ(shot.pixelColor(93, 150), colours::Red);  // between the buttons and the pages
    EXPECT_EQ(shot.pixelColor(94, 10), colours::Red);
    EXPECT_EQ(shot.pixelColor(50, 235), colours::Red);  // above the window buttons
    EXPECT_EQ(shot.pixelColor(50, 237), colours::Navy);
    const QRect prompt(117, 90, 361, 82);
    // bottomRight() is (477, 171), the last pixel inside, so the probe is at (475, 169), just
    // within the prompt's corner.
    EXPECT_EQ(shot.pixelColor(prompt.bottomRight() - QPoint(2, 2)), colours::Red);
    // The text is looked for by its colour anywhere in the prompt, because the exact position of
    // the letters depends on the font.
    EXPECT_TRUE(anyPixel(shot, prompt, colours::Purple)); // "Select Item"
    o->showGeneralPage();
    // A new picture has to be grabbed, since the first one doesn't follow the page switch.
    EXPECT_FALSE(anyPixel(o->controls.root->grab().toImage(), prompt, colours::Purple));
}

TEST_F(OptionsWindowTest, WithoutASkinEveryButtonShowsItsBuiltInFaces)
{
    OptionsWindow* o = open();
    const auto& c = o->controls;
    // Each row holds the picture numbers of the released and the pressed face. The three Apply
    // buttons share 114 and 131, and they are checked while their pages are hidden.
    struct Row { ui::PictureButton* button; int normal; int pressed; } rows[] = {
        {c.skinPageButton, 112, 128},     {c.languagePageButton, 115, 129}, {c.generalPageButton, 116, 130},
        {c.gameButton, 111, 119},         {c.editorButton, 107, 126},       {c.helpButton, 109, 121},
        {c.generalApplyButton, 114, 131}, {c.skinApplyButton, 114, 131},    {c.languageApplyButton, 114, 131},
    };
    for (const Row& r : rows) {
        // Checked before the press and again after the release, so the face has to change and also
        // come back.
        EXPECT_EQ(r.button->face().toImage(), ui::builtinPicture(r.normal).toImage()) << r.normal;
        QTest::mousePress(r.button, Qt::RightButton, {}, QPoint(5, 5)); // no command, only the face
        EXPECT_EQ(r.button->face().toImage(), ui::builtinPicture(r.pressed).toImage()) << r.pressed;
        QTest::mouseRelease(r.button, Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_EQ(r.button->face().toImage(), ui::builtinPicture(r.normal).toImage()) << r.normal;
    }
}

TEST_F(OptionsWindowTest, PagesKeepWhatTheyShowed)
{
    // Entry 2 of the skin is red, and it shows in skinPreview[1]: entries count from 1, preview
    // slots from 0.
    dir.write("skins/red.bmp", pictureBytes(Qt::red));
    dir.write("skins/one.inf", skinFile(41, {{2, "skins\\red.bmp"}}));
    // The quotes keep the comma inside the description. Without them it would end at "Test".
    dir.write("languages/Test.lng", languageFile("\"Test, with commas\"", 80, "t"));
    OptionsWindow* o = open();

    click(o->controls.generalPageButton);
    EXPECT_EQ(o->controls.root->windowTitle(), "General options");
    EXPECT_FALSE(o->controls.selectPrompt->isVisible());
    EXPECT_TRUE(o->controls.animatedIconBox->isVisible());
    EXPECT_TRUE(o->controls.generalApplyButton->isVisible());
    EXPECT_FALSE(o->controls.languageDescription->isVisible());
    // There is no options file in this test, so the box starts unticked and one click ticks it.
    QTest::mouseClick(o->controls.tipsBox, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(o->controls.tipsBox->checkState(), Qt::Checked);

    click(o->controls.skinPageButton);
    EXPECT_EQ(o->controls.root->windowTitle(), "Skin Browser");
    EXPECT_FALSE(o->controls.animatedIconBox->isVisible());
    EXPECT_TRUE(o->controls.skinList->isVisible());
    EXPECT_TRUE(o->controls.skinApplyButton->isVisible());
    EXPECT_TRUE(o->controls.skinPreview[7]->isVisible());
    select(o->controls.skinList, "one.inf");
    // The centre pixel is enough to tell the single-coloured test picture from a built-in one.
    EXPECT_EQ(centre(o->controls.skinPreview[1]->pixmap()), QColor(Qt::red));

    click(o->controls.languagePageButton);
    EXPECT_EQ(o->controls.root->windowTitle(), "Languages");
    EXPECT_FALSE(o->controls.skinList->isVisible());
    EXPECT_FALSE(o->controls.skinPreview[1]->isVisible());
    EXPECT_TRUE(o->controls.languageDescription->isVisible());
    select(o->controls.languageList, "Test.lng");
    EXPECT_EQ(o->controls.languageDescription->text(), "Test, with commas");

    // The second round changes nothing and presses no Apply, so the tick, the selected skin with
    // its preview, and the description must all have been kept by the window itself.
    click(o->controls.generalPageButton);
    EXPECT_EQ(o->controls.tipsBox->checkState(), Qt::Checked);
    click(o->controls.skinPageButton);
    EXPECT_EQ(o->controls.skinList->currentItem()->text(), "one.inf");
    EXPECT_EQ(centre(o->controls.skinPreview[1]->pixmap()), QColor(Qt::red));
    click(o->controls.languagePageButton);
    EXPECT_EQ(o->controls.languageDescription->text(), "Test, with commas");
    // The prompt belongs to the freshly loaded window and doesn't return once a page has been
    // chosen.
    EXPECT_FALSE(o->controls.selectPrompt->isVisible());
}

TEST_F(OptionsWindowTest, GeneralApplyWritesTheFiveLines)
{
    // The digits stand for animated icon 0, many starts 1, tips 2, tool tips 7 and splash 0, so
    // one file covers unticked, ticked and two kinds of grayed.
    dir.write("settings/gd10.ini", optionsFile("01270"));
    OptionsWindow* o = open();
    click(o->controls.generalPageButton);
    // Unticked and ticked boxes turn over; a grayed one is ticked by a click,
    // and a grayed one left alone stays grayed.
    for (QCheckBox* box : {o->controls.animatedIconBox, o->controls.manyStartsBox, o->controls.tipsBox})
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 6));
    click(o->controls.generalApplyButton);
    // After the three clicks the digits are 1, 0, 1, 2, 0. The whole file is compared, so the
    // order of the lines, the two spaces and the CRLF endings count as well.
    EXPECT_EQ(dir.read("settings/gd10.ini"), QByteArray("Animated icon =  1\r\n"
                                                        "To permit some starts =  0\r\n"
                                                        "Tips of the day =  1\r\n"
                                                        "Tool tips =  2\r\n" // the 7 read is neither on nor off
                                                        "Don't Show Splash =  0\r\n"));
    EXPECT_EQ(o->controls.root->windowTitle(), "General options");

    const OptionsWindow::Controls& c = o->controls;
    // Includes the tool-tip box that was grayed so far, so the file must turn from mixed values
    // into five ones.
    for (QCheckBox* box : {c.animatedIconBox, c.manyStartsBox, c.tipsBox, c.toolTipsBox, c.noSplashBox})
        box->setCheckState(Qt::Checked);
    click(o->controls.generalApplyButton);
    EXPECT_EQ(dir.read("settings/gd10.ini"), optionsFile("11111"));
    // Reads the values back with the program's own reader, which must find under its keys what
    // Apply has written.
    for (const char* key : {"aicon", "mstarts", "tips", "ttt", "splash"})
        EXPECT_EQ(options::readOption(key), 1) << key;
}

TEST_F(OptionsWindowTest, GeneralApplyThatCannotWriteSaysSo)
{
    // The folder is still empty here, which rmdir requires. Apply must not create it again.
    QDir(dir.path()).rmdir("settings");
    OptionsWindow* o = open();
    click(o->controls.generalPageButton);
    click(o->controls.generalApplyButton);
    EXPECT_FALSE(dir.exists("settings/gd10.ini"));
    EXPECT_EQ(o->controls.root->windowTitle(), "Error");
    // The error stays in the caption until a page is chosen, and choosing the same page is enough.
    click(o->controls.generalPageButton);
    EXPECT_EQ(o->controls.root->windowTitle(), "General options");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(OptionsWindowTest, PreviewFallsBackToTheSlotsOwnPictures)
{
    dir.write("skins/red.bmp", pictureBytes(Qt::red));
    dir.write("skins/blue.bmp", pictureBytes(Qt::blue));
    // 21 entries are one too few for a preview, so even the red picture in entry 1 must not
    // appear.
    dir.write("skins/short.inf", skinFile(21, {{1, "skins\\red.bmp"}}));
    // With 22 entries the skin is just long enough. Entry 2 gives slot 1 and entry 15 gives slot
    // 14. Entry 3 names a file that doesn't exist, so slot 2 shows its fallback, 103. Entry 16 is
    // red as well, but the table expects it in no slot.
    dir.write("skins/first.inf", skinFile(22, {{2, "skins\\red.bmp"}, {3, "skins\\missing.bmp"},
                                               {15, "skins\\blue.bmp"}, {16, "skins\\red.bmp"}}));
    // The copy names real pictures, so if its contents were still shown after the deletion, slots
    // 1 and 14 would give it away.
    QFile::copy(dir.path() + "/skins/first.inf", dir.path() + "/skins/gone.inf");
    // The quoted empty entry and the 21 others make 22, so the file isn't rejected as too short,
    // and its blank first entry is what gets tested.
    dir.write("skins/blank.inf", "\"\"\r\n" + skinFile(21));
    OptionsWindow* o = open();
    click(o->controls.skinPageButton);

    struct Case { const char* file; QMap<int, QColor> pictures; QSet<int> blank; } cases[] = {
        {"short.inf", {}, {}},                              // fewer than 22 entries: all fallbacks
        {"first.inf", {{1, Qt::red}, {14, Qt::blue}}, {}}, // "none" in entry 1 shows 101; a picture
                                                            // file that is missing, the fallback
        {"blank.inf", {}, {0}},                             // an empty entry shows nothing
        {"gone.inf", {}, {}},                               // deleted after the list was filled
    };
    // Removed after loading, so the name is still in the list and can be selected.
    QFile::remove(dir.path() + "/skins/gone.inf");
    // The order helps: blank.inf follows first.inf, so a red or blue picture left over from the
    // earlier selection would fail.
    for (const Case& c : cases) {
        select(o->controls.skinList, c.file);
        for (int n = 0; n < optionsview::PreviewSlots; ++n) {
            const QPixmap shown = o->controls.skinPreview[n]->pixmap();
            if (c.blank.contains(n))
                EXPECT_TRUE(shown.isNull()) << c.file << " slot " << n;
            else if (c.pictures.contains(n))
                EXPECT_EQ(centre(shown), c.pictures[n]) << c.file << " slot " << n;
            else
                EXPECT_EQ(shown.toImage(), ui::builtinPicture(std::min(101 + n, 114)).toImage())
                    << c.file << " slot " << n;
        }
    }
    EXPECT_EQ(o->controls.skinPreview[0]->geometry(), QRect(177, 42, 82, 21));
    EXPECT_EQ(o->controls.skinPreview[1]->pos(), QPoint(420, 0));
    EXPECT_EQ(o->controls.skinPreview[9]->pos(), QPoint(96, 42));
    EXPECT_EQ(o->controls.skinPreview[14]->pos(), QPoint(420, 21));
    // The counter itself: 101 upwards, never above 114.
    const auto plan = optionsview::previewSlots("skins\\short.inf");
    for (int n = 0; n < optionsview::PreviewSlots; ++n) {
        EXPECT_EQ(plan[n].entry, "none");
        EXPECT_EQ(plan[n].fallback, n < 14 ? 101 + n : 114) << n;
    }
    // Looking through skins must not change the current one; that is left to Apply.
    EXPECT_FALSE(dir.exists("settings/skin.ini"));
}

TEST_F(OptionsWindowTest, SkinApplyCopiesFortyOneEntriesAndButtonsTakeThemWhenNextPressed)
{
    dir.write("skins/green.bmp", pictureBytes(Qt::green));
    dir.write("skins/blue.bmp", pictureBytes(Qt::blue));
    dir.write("skins/red.bmp", pictureBytes(Qt::red));
    // Entry 1 is the only red one and 15 the only green one, so a red or green face tells which
    // entry it came from. Entry 2 has a comma within its quotes, and entry 42 lies past the 41
    // that are copied.
    QMap<int, QString> pictures = {{1, "skins\\red.bmp"},   {2, "\"skins\\a, b.bmp\""}, {15, "skins\\green.bmp"},
                                   {30, "skins\\blue.bmp"}, {36, "skins\\blue.bmp"},    {42, "extra"}};
    dir.write("skins/new.inf", skinFile(45, pictures));
    dir.write("skins/short.inf", skinFile(40, {{1, "skins\\red.bmp"}}));
    OptionsWindow* o = open();
    // A free-standing button, using the same face source as the game window's, shows how a button
    // outside the options window takes a new skin.
    ui::PictureButton newgame(nullptr, 0, 0); // a face of the game window
    newgame.setFaces(skins::face::GameNewGame, skins::face::GameNewGamePressed, &chromefiles::face);
    // Without this the button would have no face yet to compare with after Apply.
    newgame.showNormalFace();
    const QImage gameFace = newgame.face().toImage();
    const QImage skinsFace = o->controls.skinPageButton->face().toImage();

    click(o->controls.skinPageButton);
    click(o->controls.skinApplyButton); // nothing selected
    EXPECT_FALSE(dir.exists("settings/skin.ini"));
    // With nothing selected, Apply leaves the previews empty and doesn't even show the failure
    // picture.
    EXPECT_TRUE(o->controls.skinPreview[0]->pixmap().isNull());

    select(o->controls.skinList, "new.inf");
    click(o->controls.skinApplyButton);
    QByteArray expected;
    // Each copied entry is written in quotes, so none becomes "none" in quotes. Entry 2 already
    // has its own and must not get a second pair. Stopping at 41 leaves out the last four of the
    // 45 entries.
    for (int k = 1; k <= 41; ++k)
        expected += (k == 2 ? QByteArray("\"skins\\a, b.bmp\"")
                            : '"' + pictures.value(k, "none").toLatin1() + '"') + "\r\n";
    EXPECT_EQ(dir.read("settings/skin.ini"), expected);
    // Counts the expected text itself, to be sure that the comma in entry 2 doesn't split a line
    // in two.
    EXPECT_EQ(platform::splitLines(platform::decode(expected)).size(), 41);

    // Nothing is redrawn: the new faces come with the next press and release.
    EXPECT_EQ(o->controls.skinPageButton->face().toImage(), skinsFace);
    EXPECT_EQ(newgame.face().toImage(), gameFace);
    // A press fetches the pressed face and a release the normal one, both from the new skin, so
    // one click brings a button fully up to date.
    QTest::mousePress(&newgame, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(centre(newgame.face()), QColor(Qt::blue));
    QTest::mouseRelease(&newgame, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(centre(newgame.face()), QColor(Qt::red));
    QTest::mousePress(o->controls.skinPageButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(centre(o->controls.skinPageButton->face()), QColor(Qt::blue));
    QTest::mouseRelease(o->controls.skinPageButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(centre(o->controls.skinPageButton->face()), QColor(Qt::green));

    // A skin too short to apply leaves the current one as it was, and the
    // preview says so.
    select(o->controls.skinList, "short.inf");
    // 40 entries are enough for the preview, which asks for 22, so the red picture appears. Apply
    // asks for 41 and refuses the same file.
    EXPECT_EQ(centre(o->controls.skinPreview[0]->pixmap()), QColor(Qt::red));
    click(o->controls.skinApplyButton);
    EXPECT_EQ(dir.read("settings/skin.ini"), expected);
    for (QLabel* slot : o->controls.skinPreview)
        EXPECT_EQ(slot->pixmap().toImage(), ui::builtinPicture(113).toImage());

    // So does a skin that cannot be written.
    select(o->controls.skinList, "new.inf");
    // The folder now holds skin.ini, so it can't be removed with rmdir and is renamed instead. The
    // assertion stops the test if that fails, as Apply could then still write.
    ASSERT_TRUE(QDir(dir.path()).rename("settings", "elsewhere"));
    click(o->controls.skinApplyButton);
    EXPECT_FALSE(dir.exists("settings"));
    for (QLabel* slot : o->controls.skinPreview)
        EXPECT_EQ(slot->pixmap().toImage(), ui::builtinPicture(113).toImage());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(OptionsWindowTest, LanguageApplyCopiesEightyLinesAndTheNextTextSpeaksIt)
{
    // The shipped Russian file, with lines beyond the 80th that are never copied.
    QFile shipped(sourcePath("data/languages/Russian.lng"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray russian = shipped.readAll();
    const QStringList lines = platform::splitLines(platform::decode(russian));
    // The count has to be exactly 80, so that the two lines appended below are numbers 81 and 82
    // and must be missing from the copy.
    ASSERT_EQ(lines.size(), 80);
    dir.write("languages/Russian.lng", russian + platform::encode(QStringLiteral("Лишняя строка\r\nЕщё одна\r\n")));
    dir.write("languages/Quoted.lng", languageFile("\"English, British\"", 80, "e"));
    dir.write("languages/Plain.lng", languageFile("Deutsch, Standard", 80, "d"));
    // One line short of 80: its description can still be shown, but it can't be applied.
    dir.write("languages/Short.lng", languageFile("Short", 79, "s"));
    dir.write("languages/Empty.lng", "");
    dir.write("languages/Gone.lng", languageFile("Gone", 80, "g"));
    OptionsWindow* o = open();
    // Deleted after the lists were filled, so the name can be selected though the file is gone.
    QFile::remove(dir.path() + "/languages/Gone.lng");
    click(o->controls.languagePageButton);

    click(o->controls.languageApplyButton); // nothing selected
    // Apply without a selection neither writes a file nor shows an error.
    EXPECT_FALSE(dir.exists("settings/lang.ini"));
    EXPECT_TRUE(o->controls.languageDescription->text().isEmpty());

    select(o->controls.languageList, "Quoted.lng");
    // Quotes protect the comma here, while the unquoted description of the next file is cut at it.
    EXPECT_EQ(o->controls.languageDescription->text(), "English, British");
    select(o->controls.languageList, "Plain.lng");
    EXPECT_EQ(o->controls.languageDescription->text(), "Deutsch"); // up to the first comma
    select(o->controls.languageList, "Russian.lng");
    EXPECT_EQ(o->controls.languageDescription->text(), lines[0]);
    click(o->controls.languageApplyButton);
    // Every line is wrapped in quotes as a whole. The two appended lines aren't in this list, so
    // the comparison fails if they are copied.
    QString expected;
    for (const QString& line : lines)
        expected += '"' + line + QStringLiteral("\"\r\n");
    EXPECT_EQ(dir.read("settings/lang.ini"), platform::encode(expected));
    EXPECT_EQ(o->controls.root->windowTitle(), "Languages"); // until the next page switch
    click(o->controls.generalPageButton);
    // Index 30 is text 30, the caption of the general page, because the description takes index 0.
    // The literal below pins the same text independently of the file.
    EXPECT_EQ(o->controls.root->windowTitle(), lines[30]);
    EXPECT_EQ(o->controls.root->windowTitle(), QStringLiteral("Общие настройки"));
    click(o->controls.languagePageButton);

    // Files that cannot become the current language change nothing.
    struct Case { const char* file; const char* description; } cases[] = {
        {"Short.lng", "Short"}, {"Empty.lng", ""}, {"Gone.lng", ""}};
    // Selecting a file first shows its own description, or nothing when it is empty or gone. Apply
    // then replaces that with the error text and leaves lang.ini as it was.
    for (const Case& c : cases) {
        select(o->controls.languageList, c.file);
        EXPECT_EQ(o->controls.languageDescription->text(), c.description) << c.file;
        click(o->controls.languageApplyButton);
        EXPECT_EQ(dir.read("settings/lang.ini"), platform::encode(expected)) << c.file;
        EXPECT_EQ(o->controls.languageDescription->text(), QStringLiteral("Ошибка")) << c.file; // "Error" in the current language
    }

    // Nor does one that cannot be written (the texts are the built-in ones now).
    select(o->controls.languageList, "Quoted.lng");
    // The rename takes lang.ini away together with the folder, which is why the error below is in
    // English again.
    ASSERT_TRUE(QDir(dir.path()).rename("settings", "elsewhere"));
    click(o->controls.languageApplyButton);
    EXPECT_FALSE(dir.exists("settings"));
    EXPECT_EQ(o->controls.languageDescription->text(), "Error");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(OptionsWindowTest, NavigationAndTheCloseBox)
{
    OptionsWindow* o = open();
    click(o->controls.helpButton);
    auto* help = ui::windowAs<HelpWindow>(ui::WindowId::Help);
    ASSERT_TRUE(help && help->isLoaded());
    EXPECT_TRUE(help->controls.root->isVisible());
    // Help opens beside the options window, which stays loaded. The game and the editor, tested
    // next, close it.
    EXPECT_TRUE(o->isLoaded());
    help->close();

    const ui::WindowId targets[] = {ui::WindowId::Game, ui::WindowId::Editor};
    for (ui::WindowId target : targets) {
        // Each round has to open the window again, because going to the game or the editor has
        // closed it.
        o = open();
        click(target == ui::WindowId::Game ? o->controls.gameButton : o->controls.editorButton);
        EXPECT_TRUE(ui::window(target)->isLoaded());
        EXPECT_FALSE(o->isLoaded());
        // Closes the stub, so that the next round doesn't start with the other window still
        // loaded.
        ui::window(target)->close();
    }

    o = open();
    // Leaves the start page on purpose; only then does the prompt expected at the end prove a
    // fresh loading.
    click(o->controls.generalPageButton);
    o->controls.root->close(); // the title bar's close box
    EXPECT_FALSE(o->isLoaded());
    // Closing the options window by its title bar ends that window and not the program.
    EXPECT_EQ(ended, 0);
    // Objects given to deleteLater() wait for the event loop, which doesn't run between these
    // lines, so their deletion is carried out by hand before the window is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    o = open(); // loaded afresh
    EXPECT_TRUE(o->controls.selectPrompt->isVisible());
    EXPECT_EQ(o->controls.root->windowTitle(), "Optinos");
}
