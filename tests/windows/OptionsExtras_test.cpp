// The options window's Extras page: its button, a box for each extra, and
// the Apply that writes "Settings\extras.ini".
#include "app/Program.h"
#include "core/settings/Language.h"
#include "support/OptionsFiles.h"
#include "support/Pictures.h"
#include "support/StubWindow.h"
#include "support/WindowTest.h"
#include "widgets/Faces.h"
#include "widgets/PictureButton.h"
#include "windows/OptionsWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The position in this table is the number of an extra throughout these tests: digit k of
// extrasFile, box k of extraBoxes and row k of the expected tables all mean the same extra. Moving
// a line therefore means moving the entries in those places too.
const char* const ExtraLines[] = {"Drag painting", "Undo", "Finished lines", "Hints",
                                  "Editor drawing", "Solver verdict", "Editor import",
                                  "Keep the game", "Solved crosswords", "Keyboard play",
                                  "Generated crosswords"};
// Taken from the table, so a further line raises the count by itself. It bounds the loops, and
// Extras - 1 is the last box, 10 with the eleven lines here.
constexpr int Extras = int(std::size(ExtraLines));

// The lines as the file keeps them, one digit each ("1000101"): as many
// lines as digits, so a file of before has seven.
QByteArray extrasFile(const char* digits)
{
    // The loop ends at the last digit or at the last known line, whichever comes first, so surplus
    // digits are dropped. "01" gives "Drag painting =  0" and "Undo =  1", each with two spaces
    // after the equals sign and a CRLF. The tests compare whole files, so those bytes matter.
    QByteArray text;
    for (int i = 0; digits[i] && i < Extras; ++i)
        text += QByteArray(ExtraLines[i]) + " =  " + digits[i] + "\r\n";
    return text;
}

QByteArray shippedFile(const QString& relative)
{
    // A file that can't be opened gives an empty array and no failure here, so the caller has to
    // notice it through its later checks.
    QFile f(sourcePath("data/" + relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fixture for a real options window over a temporary directory. A test writes its files to dir
// first and then calls open(), because the window takes its settings from them while loading.
class OptionsExtras : public WindowTest {
protected:
    void SetUp() override
    {
        // The real windows are registered first and the stubs after them, so that Game and Editor
        // end up as stubs.
        program::registerAllWindows();
        registerStubs({ui::WindowId::Game, ui::WindowId::Editor});
        // Apply needs this folder to write into. The test of a failing Apply gets its failure by
        // removing it again.
        dir.mkdir("Settings");
    }
    void TearDown() override
    {
        // The windows are reset while the stubs are still registered, and the two registrations go
        // afterwards.
        ui::resetWindows();
        dropWindows({ui::WindowId::Game, ui::WindowId::Editor});
    }
    OptionsWindow& open()
    {
        // The pointer is dereferenced unchecked, so the window must exist once ui::open returns. A
        // second call after close() loads the settings files again.
        ui::open(ui::WindowId::Options);
        return *ui::windowAs<OptionsWindow>(ui::WindowId::Options);
    }
    // The point lies inside both an 82 by 21 button and a 16 pixel high row. Tests that toggle a
    // box click at (6, 6) instead, near its left edge.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 8)); }
    // QPixmap has no comparison operator, while QImage compares pixel by pixel, hence the
    // conversion.
    static QImage faceOf(const ui::PictureButton* b) { return b->face().toImage(); }
};

} // namespace

TEST_F(OptionsExtras, TheExtrasButtonStandsUnderGeneralWithItsOwnFacesWhateverTheSkin)
{
    // A skin that names a picture for every index: the other buttons take it,
    // the Extras button has no index and keeps its built-in faces.
    dir.write("skins/red.bmp", pictureBytes(Qt::red));
    dir.write("Settings/skin.ini", skinFile([](int) { return QByteArray("skins\\red.bmp"); }));

    // The fourth digit of the options file is the tool-tip line, so "00010" turns tips on and
    // "00000" leaves them off. Each round writes the file before opening the window.
    for (const char* ttt : {"0", "1"}) {
        dir.write("Settings/gd10.ini", optionsFile(ttt[0] == '1' ? "00010" : "00000"));
        OptionsWindow& o = open();
        const OptionsWindow::Controls& c = o.controls;
        ui::PictureButton* b = c.extrasPageButton;
        EXPECT_EQ(b->geometry(), QRect(3, 88, 82, 21));
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(faceOf(b), ui::builtinPicture(132).toImage());
        // Red on the General button proves that the skin is in force. Without it the built-in face
        // expected above would prove nothing.
        EXPECT_EQ(centre(c.generalPageButton->face()), QColor(Qt::red));
        QTest::mousePress(b, Qt::RightButton, {}, QPoint(5, 5)); // the face only, no page
        EXPECT_EQ(faceOf(b), ui::builtinPicture(133).toImage());
        QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_EQ(faceOf(b), ui::builtinPicture(132).toImage());
        // The prompt is still there after the right-button press and release, so no page was
        // opened by them.
        EXPECT_TRUE(c.selectPrompt->isVisible());

        const QString tip = "Extras: drag painting, undo, hints and more";
        // The tool tip follows the option, but the accessible name is set either way, so a screen
        // reader can name the button with tips switched off.
        EXPECT_EQ(b->toolTip(), ttt[0] == '1' ? tip : QString()) << ttt;
        EXPECT_EQ(b->accessibleName(), tip) << ttt;
        EXPECT_TRUE(c.extrasApplyButton->toolTip().isEmpty());

        // Drawn where it stands, between General and the red rule.
        const QImage shot = c.root->grab().toImage();
        // QImage equality also compares the pixel format, so the cut-out is converted to RGB32
        // first. copy() counts device pixels, so the rectangle matches the widget's geometry at a
        // pixel ratio of 1.
        EXPECT_EQ(shot.copy(3, 88, 82, 21).convertToFormat(QImage::Format_RGB32), imageOf(ui::builtinPicture(132)));
        o.close();
    }
}

TEST_F(OptionsExtras, ThePageShowsABoxForEachExtraAndHidesTheOthers)
{
    // Three lines out of eleven, and their values must reach boxes 1, 3 and 6. That works only if
    // lines are found by their names and not by their place in the file.
    dir.write("Settings/extras.ini", "Undo =  1\r\nHints =  2\r\nEditor import =  1\r\n");
    OptionsWindow& o = open();
    const OptionsWindow::Controls& c = o.controls;
    for (QCheckBox* box : c.extraBoxes)
        EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(c.extrasApplyButton->isVisible());

    click(c.extrasPageButton);
    EXPECT_EQ(c.root->windowTitle(), "Extras");
    EXPECT_FALSE(c.selectPrompt->isVisible());
    const QStringList texts = {"Drag painting: paint a row or column in one drag",
                               "Undo and redo (Ctrl+Z, Ctrl+Y)",
                               "Grey out the clues of finished lines",
                               "Hints (F8), 30 seconds each",
                               "Draw the picture in the editor",
                               "Solver verdict in the editor",
                               "Import puzzle files in the editor (F8)",
                               "Keep an unfinished game for the next start",
                               "Remember solved crosswords; New Game skips them",
                               "Play from the keyboard (arrows, Space, Return)",
                               "Generated crosswords (F9): new pictures on demand"};
    // From the second row on, the tops are 21 apart: row k stands at 24 + 21 * (k - 1), so row 10
    // is at 213 and ends above the Apply button at 279. The first row sits 18 above the second.
    const QRect places[] = {{102, 6, 394, 16},   {102, 24, 394, 16},  {102, 45, 394, 16},  {102, 66, 394, 16},
                            {102, 87, 394, 16},  {102, 108, 394, 16}, {102, 129, 394, 16}, {102, 150, 394, 16},
                            {102, 171, 394, 16}, {102, 192, 394, 16}, {102, 213, 394, 16}};
    // "2" is off; the later extras are absent from this file.
    const bool ticked[] = {false, true, false, false, false, false, true, false, false, false, false};
    // An assertion, because the loop below indexes extraBoxes and would run past its end if there
    // were fewer boxes.
    ASSERT_EQ(c.extraBoxes.size(), std::size(places));
    for (int k = 0; k < Extras; ++k) {
        QCheckBox* box = c.extraBoxes[k];
        EXPECT_TRUE(box->isVisible()) << k;
        EXPECT_EQ(box->geometry(), places[k]) << k;
        EXPECT_EQ(box->text(), texts[k]) << k;
        EXPECT_EQ(box->checkState(), ticked[k] ? Qt::Checked : Qt::Unchecked) << k;
        // With two states a value such as the 2 of "Hints" can't appear grayed, as it does on the
        // general page.
        EXPECT_FALSE(box->isTristate()) << k;
        // Inside the window, clear of the Apply button, each text whole.
        EXPECT_TRUE(QRect(0, 0, OptionsWindow::ClientWidth, OptionsWindow::ClientHeight).contains(places[k])) << k;
        EXPECT_FALSE(places[k].intersects(c.extrasApplyButton->geometry())) << k;
        // The size hint is the width the whole text needs, so a text longer than the 394 pixel row
        // fails here instead of being cut off on screen.
        EXPECT_LE(box->sizeHint().width(), box->width()) << k;
    }
    // The general page's Apply place.
    EXPECT_EQ(c.extrasApplyButton->geometry(), QRect(396, 279, 82, 22));
    EXPECT_TRUE(c.extrasApplyButton->isVisible());
    EXPECT_EQ(faceOf(c.extrasApplyButton), ui::builtinPicture(114).toImage());
    // The list holds several widget classes, so its element type is spelled out; the compiler
    // can't deduce one from mixed pointers.
    for (QWidget* hidden : std::initializer_list<QWidget*>{c.animatedIconBox, c.generalApplyButton, c.skinList,
                                                            c.skinPreview[0], c.skinApplyButton, c.languageList,
                                                            c.languageDescription, c.languageApplyButton})
        EXPECT_FALSE(hidden->isVisible());

    // Every other page hides the extras, which keep their ticks meanwhile.
    QTest::mouseClick(c.extraBoxes[0], Qt::LeftButton, {}, QPoint(6, 6));
    // Each row pairs a page button with a widget that belongs to that page, and with the caption
    // the page sets.
    struct Page {
        ui::PictureButton* button;
        QWidget* shown;
        const char* caption;
    } pages[] = {{c.generalPageButton, c.generalApplyButton, "General options"},
                 {c.skinPageButton, c.skinApplyButton, "Skin Browser"},
                 {c.languagePageButton, c.languageApplyButton, "Languages"}};
    // Goes to each page and back, so both directions of every switch are checked, and the tick
    // just made on box 0 has to survive three round trips.
    for (const Page& p : pages) {
        click(p.button);
        EXPECT_EQ(c.root->windowTitle(), p.caption);
        EXPECT_TRUE(p.shown->isVisible()) << p.caption;
        for (QCheckBox* box : c.extraBoxes)
            EXPECT_FALSE(box->isVisible()) << p.caption;
        EXPECT_FALSE(c.extrasApplyButton->isVisible()) << p.caption;
        click(c.extrasPageButton);
        EXPECT_FALSE(p.shown->isVisible()) << p.caption;
        EXPECT_TRUE(c.extraBoxes[Extras - 1]->isVisible()) << p.caption;
    }
    EXPECT_EQ(c.extraBoxes[0]->checkState(), Qt::Checked);
    EXPECT_FALSE(dir.read("Settings/extras.ini").contains("Drag painting")); // nothing written before Apply
}

TEST_F(OptionsExtras, ApplyWritesEveryLineAndLeavesTheOptionsFileAlone)
{
    // The 2 and the 7 are deliberate: a general Apply turns a 7 into a 2, so a stray rewrite of
    // this file would show in the comparison below.
    dir.write("Settings/gd10.ini", optionsFile("10217"));
    dir.write("Settings/extras.ini", extrasFile("0100001"));
    OptionsWindow& o = open();
    const OptionsWindow::Controls& c = o.controls;
    click(c.extrasPageButton);
    // The seven digits 0100001 count as 01000010000 over eleven boxes. Turning over 0, 1, 3 and 8
    // gives 10010010100, the file expected after Apply. Box 6 keeps its tick untouched.
    for (int k : {0, 1, 3, 8}) // drag painting, hints and solved crosswords on, undo off
        QTest::mouseClick(c.extraBoxes[k], Qt::LeftButton, {}, QPoint(6, 6));
    click(c.extrasApplyButton);
    EXPECT_EQ(dir.read("Settings/extras.ini"), extrasFile("10010010100"));
    EXPECT_EQ(dir.read("Settings/gd10.ini"), optionsFile("10217"));
    EXPECT_EQ(c.root->windowTitle(), "Extras");
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Every box ticked, then none.
    for (Qt::CheckState state : {Qt::Checked, Qt::Unchecked}) {
        // Setting the states directly makes the outcome independent of what the clicks above left
        // behind.
        for (QCheckBox* box : c.extraBoxes)
            box->setCheckState(state);
        click(c.extrasApplyButton);
        EXPECT_EQ(dir.read("Settings/extras.ini"),
                  extrasFile(state == Qt::Checked ? "11111111111" : "00000000000"));
    }
    // Nothing chosen: the file of before, the four new lines after it.
    EXPECT_EQ(dir.read("Settings/extras.ini"),
              extrasFile("0000000") + "Keep the game =  0\r\nSolved crosswords =  0\r\n"
                                      "Keyboard play =  0\r\nGenerated crosswords =  0\r\n");
    // The next loading shows what was applied.
    o.close();
    // Written while the window is closed and in the seven-line form, so the reopened window must
    // take its ticks from the file and not from the state it had before.
    dir.write("Settings/extras.ini", extrasFile("0010000"));
    OptionsWindow& again = open();
    EXPECT_EQ(again.controls.extraBoxes[2]->checkState(), Qt::Checked);
    EXPECT_EQ(again.controls.extraBoxes[1]->checkState(), Qt::Unchecked);
}

TEST_F(OptionsExtras, WithoutTheFileEveryBoxIsOffAndNothingIsWritten)
{
    // Visiting the page and leaving it again must not create the file; writing is left to Apply.
    OptionsWindow& o = open();
    click(o.controls.extrasPageButton);
    for (QCheckBox* box : o.controls.extraBoxes)
        EXPECT_EQ(box->checkState(), Qt::Unchecked) << box->text().toStdString();
    click(o.controls.generalPageButton);
    o.close();
    EXPECT_FALSE(dir.exists("Settings/extras.ini"));
}

TEST_F(OptionsExtras, AnApplyThatCannotWriteSaysSoInTheCaption)
{
    // rmdir removes empty folders only, so this has to happen before anything is written into
    // Settings.
    QDir(dir.path()).rmdir("Settings");
    OptionsWindow& o = open();
    click(o.controls.extrasPageButton);
    o.controls.extraBoxes[0]->setCheckState(Qt::Checked);
    click(o.controls.extrasApplyButton);
    EXPECT_EQ(o.controls.root->windowTitle(), "Error");
    EXPECT_FALSE(dir.exists("Settings/extras.ini"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Choosing the page again sets its caption anew, which is how the error message goes away.
    click(o.controls.extrasPageButton);
    EXPECT_EQ(o.controls.root->windowTitle(), "Extras");
}

TEST_F(OptionsExtras, TheTextsFollowTheChosenLanguage)
{
    // Both parts of each language are copied: the .lng file that applyLanguage is given, and the
    // .ext companion that holds the texts of the extras.
    for (const char* name : {"English.lng", "Russian.lng", "English.ext", "Russian.ext"})
        dir.write(QString("languages/") + name, shippedFile(QString("languages/") + name));
    // Switches tool tips on; otherwise the tip compared further down would be empty.
    dir.write("Settings/gd10.ini", optionsFile("00010"));
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));
    OptionsWindow& o = open();
    const OptionsWindow::Controls& c = o.controls;
    click(c.extrasPageButton);
    EXPECT_EQ(c.root->windowTitle(), QString::fromUtf8("Дополнения"));
    EXPECT_EQ(c.extraBoxes[1]->text(), QString::fromUtf8("Отмена и возврат хода (Ctrl+Z, Ctrl+Y)"));
    // The enumerator serves as the box index, so its value must agree with the order of the boxes.
    EXPECT_EQ(c.extraBoxes[int(options::Extra::KeyboardPlay)]->text(),
              QString::fromUtf8("Игра с клавиатуры (стрелки, пробел, Enter)"));
    EXPECT_EQ(c.extrasPageButton->toolTip(),
              QString::fromUtf8("Дополнения: закраска протяжкой, отмена хода, подсказки и другое"));
    // Each Russian text fits its box.
    for (QCheckBox* box : c.extraBoxes)
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
    o.close();

    // Without a companion file a language keeps the built-in English texts.
    QFile::remove(dir.path() + "/languages/Russian.ext");
    // Russian is still the applied language here. The English caption shows that the companion is
    // looked up again in the languages folder, not kept from the first opening.
    OptionsWindow& again = open();
    click(again.controls.extrasPageButton);
    EXPECT_EQ(again.controls.root->windowTitle(), "Extras");
}
