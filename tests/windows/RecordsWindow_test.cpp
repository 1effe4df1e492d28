#include "app/Program.h"
#include "windows/RecordsWindow.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Numbers.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class Winners : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    void SetUp() override
    {
        dir.mkdir("Settings");
        subs::registerAllWindows();
    }
    void TearDown() override { ui::resetWindows(); }
    winners& open()
    {
        ui::open(ui::WindowId::Winners);
        return *ui::windowAs<winners>(ui::WindowId::Winners);
    }
};

} // namespace

TEST_F(Winners, ShowsTheTableAtItsPlaces)
{
    // Three records, one with a fractional score and no time; the rest missing.
    dir.write("Settings/gd.rec", platform::encode(QStringLiteral(
                                     "\"Анна\",833,120\r\n\"Bob, the great\",8.3,\r\n\"\",,\r\n")));
    winners& w = open();
    QWidget* root = w.widget();

    EXPECT_EQ(root->windowTitle(), "Recordsmens");
    EXPECT_EQ(root->size(), QSize(312, 206));
    EXPECT_EQ(root->minimumSize(), root->maximumSize());
    const Qt::WindowFlags flags = root->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    struct Heading { QLabel* label; QRect place; const char* text; } headings[] = {
        {w.Label1, {27, 3, 91, 16}, "Names"}, {w.Label2, {147, 3, 67, 16}, "Scores"}, {w.Label3, {237, 3, 61, 16}, "Time"},
    };
    for (const Heading& h : headings) {
        EXPECT_EQ(h.label->geometry(), h.place);
        EXPECT_EQ(h.label->text(), h.text);
        EXPECT_EQ(h.label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(h.label->font().families().value(0), "Comic Sans MS");
        EXPECT_DOUBLE_EQ(h.label->font().pointSizeF(), 9.75);
        EXPECT_TRUE(h.label->font().italic());
        EXPECT_EQ(h.label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }

    for (int k = 0; k < 10; ++k) {
        const int y = 27 + 18 * k;
        EXPECT_EQ(w.rec[k][0]->geometry(), QRect(6, y, 127, 13));
        EXPECT_EQ(w.rec[k][1]->geometry(), QRect(144, y, 76, 13));
        EXPECT_EQ(w.rec[k][2]->geometry(), QRect(234, y, 67, 13));
        EXPECT_EQ(w.rec[k][0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(w.rec[k][1]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(w.rec[k][2]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(w.rec[k][0]->objectName(), "rec" + QString::number(k + 1) + "1");
        EXPECT_DOUBLE_EQ(w.rec[k][2]->font().pointSizeF(), 8.25);
        EXPECT_FALSE(w.rec[k][1]->autoFillBackground());
    }
    EXPECT_EQ(w.rec[0][0]->text(), QStringLiteral("Анна"));
    EXPECT_EQ(w.rec[0][1]->text(), platform::localNumber(833));
    EXPECT_EQ(w.rec[0][2]->text(), platform::localNumber(120));
    EXPECT_EQ(w.rec[1][0]->text(), "Bob, the great");
    EXPECT_EQ(w.rec[1][1]->text(), platform::localNumber(8.3));
    EXPECT_EQ(w.rec[1][2]->text(), "");
    for (int k = 2; k < 10; ++k)
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(w.rec[k][f]->text(), "") << k << f;

    // Navy ground, red lines.
    const QImage shot = root->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 100), QColor(0, 0, 128));
    EXPECT_EQ(shot.pixelColor(100, 21), QColor(255, 0, 0));  // Line3
    EXPECT_EQ(shot.pixelColor(138, 150), QColor(255, 0, 0)); // Line1
    EXPECT_EQ(shot.pixelColor(228, 200), QColor(255, 0, 0)); // Line2
    EXPECT_EQ(shot.pixelColor(228, 203), QColor(0, 0, 128));
}

TEST_F(Winners, ReadsTheTableWhenLoadedNotWhenBroughtToTheFront)
{
    dir.write("Settings/gd.rec", "\"first\",500,60\r\n");
    winners& w = open();
    EXPECT_EQ(w.rec[0][0]->text(), "first");

    dir.write("Settings/gd.rec", "\"second\",600,70\r\n");
    open();
    EXPECT_EQ(w.rec[0][0]->text(), "first");

    w.widget()->close(); // the close box
    EXPECT_FALSE(w.isLoaded());
    open();
    EXPECT_EQ(w.rec[0][0]->text(), "second");
}

TEST_F(Winners, ANameShowsAsTypedEvenWhenItLooksLikeMarkup)
{
    dir.write("Settings/gd.rec", "\"<b>Ann</b> &lt;3\",500,60\r\n");
    winners& w = open();
    QLabel* name = w.rec[0][0];
    ASSERT_EQ(name->text(), "<b>Ann</b> &lt;3");
    // Laid out as its characters, not as bold "Ann <3".
    auto hint = [&](Qt::TextFormat format) {
        QLabel l;
        l.setFont(name->font());
        l.setTextFormat(format);
        l.setText(name->text());
        return l.sizeHint();
    };
    ASSERT_NE(hint(Qt::PlainText), hint(Qt::RichText));
    EXPECT_EQ(name->sizeHint(), hint(Qt::PlainText));
}
