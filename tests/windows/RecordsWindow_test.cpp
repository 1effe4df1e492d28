/*
 * Opens the records window on a prepared record file and checks its frame, its labels and the
 * pixels painted between them. The file has to be written before the window is opened, since the
 * table is read on loading and not when an open window is brought forward. The window object
 * outlives its widget: after a close it can still be asked for its state, and a later opening
 * fills the same object again.
 */
#include "app/Program.h"
#include "windows/RecordsWindow.h"
#include "core/platform/DataFiles.h"
#include "support/Colours.h"
#include "support/Labels.h"
#include "support/WindowTest.h"

#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

class RecordsWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        dir.mkdir("Settings");
        program::registerAllWindows();
    }
    // Loads the window or, if it is loaded already, brings it to the front. The pointer is
    // dereferenced unchecked, so the windows must have been registered in SetUp first.
    RecordsWindow& open()
    {
        ui::open(ui::WindowId::Records);
        return *ui::windowAs<RecordsWindow>(ui::WindowId::Records);
    }
};

} // namespace

TEST_F(RecordsWindowTest, ShowsTheTableAtItsPlaces)
{
    // Three records, one with a fractional score and no time; the rest missing.
    dir.write("Settings/gd.rec", platform::encode(QStringLiteral(
                                     "\"Анна\",833,120\r\n\"Bob, the great\",8.3,\r\n\"\",,\r\n")));
    RecordsWindow& w = open();
    QWidget* root = w.widget();

    EXPECT_EQ(root->windowTitle(), "Recordsmens");
    EXPECT_EQ(root->size(), QSize(312, 206));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(root->minimumSize(), root->maximumSize());
    const Qt::WindowFlags flags = root->windowFlags();
    // Qt::Tool shares bits with the other window types, so the whole type field is compared
    // instead of testing for a bit.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    struct Heading { QLabel* label; QRect place; const char* text; } headings[] = {
        {w.controls.namesHeading, {27, 3, 91, 16}, "Names"}, {w.controls.scoresHeading, {147, 3, 67, 16}, "Scores"}, {w.controls.timeHeading, {237, 3, 61, 16}, "Time"},
    };
    for (const Heading& h : headings) {
        EXPECT_EQ(h.label->geometry(), h.place);
        EXPECT_EQ(h.label->text(), h.text);
        EXPECT_EQ(h.label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(h.label->font().families().value(0), "Comic Sans MS");
        EXPECT_DOUBLE_EQ(h.label->font().pointSizeF(), 9.75);
        EXPECT_TRUE(h.label->font().italic());
        EXPECT_EQ(h.label->palette().color(QPalette::WindowText), colours::White);
    }

    for (int k = 0; k < 10; ++k) {
        // Rows are 18 pixels apart: the first starts at 27 and the last at 27 + 18 * 9 = 189,
        // ending at 202 within the height of 206.
        const int y = 27 + 18 * k;
        EXPECT_EQ(w.controls.places[k].name->geometry(), QRect(6, y, 127, 13));
        EXPECT_EQ(w.controls.places[k].score->geometry(), QRect(144, y, 76, 13));
        EXPECT_EQ(w.controls.places[k].time->geometry(), QRect(234, y, 67, 13));
        // The mask leaves out the vertical part of the alignment, which QLabel keeps in the same
        // value.
        EXPECT_EQ(w.controls.places[k].name->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(w.controls.places[k].score->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(w.controls.places[k].time->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_DOUBLE_EQ(w.controls.places[k].time->font().pointSizeF(), 8.25);
        // A label that filled its own background would cover the navy ground.
        EXPECT_FALSE(w.controls.places[k].score->autoFillBackground());
    }
    EXPECT_EQ(w.controls.places[0].name->text(), QStringLiteral("Анна"));
    EXPECT_EQ(w.controls.places[0].score->text(), "833");
    EXPECT_EQ(w.controls.places[0].time->text(), "120");
    EXPECT_EQ(w.controls.places[1].name->text(), "Bob, the great");
    // A fraction with the user's decimal point, no digits made up.
    EXPECT_EQ(w.controls.places[1].score->text(), "8" + QLocale::system().decimalPoint() + "3");
    // A missing time shows as an empty text, not as 0.
    EXPECT_EQ(w.controls.places[1].time->text(), "");
    for (int k = 2; k < 10; ++k)
        for (QLabel* field : {w.controls.places[k].name, w.controls.places[k].score, w.controls.places[k].time})
            EXPECT_EQ(field->text(), "") << k;

    // Navy ground, red lines.
    const QImage shot = root->grab().toImage();
    // The samples lie in gaps between the labels: x = 138 is between the names, which end at 133,
    // and the scores, which start at 144. They are widget coordinates and match the picture's
    // pixels at a device pixel ratio of 1.
    EXPECT_EQ(shot.pixelColor(2, 100), colours::Navy);
    EXPECT_EQ(shot.pixelColor(100, 21), colours::Red);  // under the headings
    EXPECT_EQ(shot.pixelColor(138, 150), colours::Red); // between names and scores
    EXPECT_EQ(shot.pixelColor(228, 200), colours::Red); // between scores and time
    // Three pixels below the red sample the ground is navy again, so the line stops short of the
    // bottom edge.
    EXPECT_EQ(shot.pixelColor(228, 203), colours::Navy);
}

TEST_F(RecordsWindowTest, ReadsTheTableWhenLoadedNotWhenBroughtToTheFront)
{
    dir.write("Settings/gd.rec", "\"first\",500,60\r\n");
    RecordsWindow& w = open();
    EXPECT_EQ(w.controls.places[0].name->text(), "first");

    dir.write("Settings/gd.rec", "\"second\",600,70\r\n");
    open();
    EXPECT_EQ(w.controls.places[0].name->text(), "first");

    w.widget()->close(); // the close box
    EXPECT_FALSE(w.isLoaded());
    // The control pointers must be cleared on closing, or they would point at deleted labels.
    EXPECT_EQ(w.controls.places[0].name, nullptr); // no control outlives its window
    EXPECT_EQ(w.controls.timeHeading, nullptr);
    open();
    EXPECT_EQ(w.controls.places[0].name->text(), "second");
}

TEST_F(RecordsWindowTest, ANameShowsAsTypedEvenWhenItLooksLikeMarkup)
{
    dir.write("Settings/gd.rec", "\"<b>Ann</b> &lt;3\",500,60\r\n");
    RecordsWindow& w = open();
    QLabel* name = w.controls.places[0].name;
    ASSERT_EQ(name->text(), "<b>Ann</b> &lt;3");
    // QLabel::text() returns the source string even when it is drawn as rich text, so the check
    // above cannot tell the two apart.
    expectShownAsTyped(name); // not as bold "Ann <3"
}
