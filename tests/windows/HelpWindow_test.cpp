/*
 * Tests of the help window: its first look, its texts in two languages, the icon timer's option,
 * and the show that a click starts, with a running logo and sliding credit lines. Each test opens
 * the window through the window registry and reads its controls and counters directly. The show is
 * stepped by calling logoTick and creditsTick by hand, so the counts do not hang on real time; the
 * restart test is the one that looks at the timers' remaining time. The window object outlives its
 * widgets: closing drops the controls, while the logo frame and the next credit line stay for the
 * next opening.
 */
#include "app/Program.h"
#include "core/settings/Language.h"
#include "core/platform/DataFiles.h"
#include "support/Colours.h"
#include "support/OptionsFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/Faces.h"
#include "widgets/Windows.h"
#include "windows/HelpCredits.h"
#include "windows/HelpWindow.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The tests share this setting: a temporary folder for the settings files, scripted dialogs, and a
// count of requests to end the program.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback holds this fixture, so TearDown has to take it back before the fixture is
        // gone.
        ui::setEndProgram([this] { ++ended; });
        program::registerAllWindows();
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the windows are reset while dir and
        // dialogs still exist.
        ui::resetWindows();
        ui::setEndProgram(nullptr);
    }
    // Opens the window, or brings it forward if it is loaded already. After a close the result
    // must be fetched again, as the tests do, before its controls are used.
    HelpWindow* open()
    {
        ui::open(ui::WindowId::Help);
        return ui::windowAs<HelpWindow>(ui::WindowId::Help);
    }
    // Clicks the product name, which swaps the prompt for the logo and credits and starts both of
    // their timers.
    static void click(HelpWindow* h) { QTest::mouseClick(h->controls.productName, Qt::LeftButton, {}, QPoint(40, 15)); }

    TempDir dir;
    ScriptedDialogs dialogs;
    int ended = 0;
};

// Ticks the credits until the next line enters c(10) (it then stands at
// 100 - 6.5 units); the line that entered.
QString ticksUntilEntry(HelpWindow* h, int* ticks)
{
    *ticks = 0;
    // Entry is told by the place of label 10, not by its text, because some credit lines are
    // blank. Ticking before the first check steps off the 93.5 left by the previous entry. The
    // exact comparison works since 93.5 has an exact binary form, and the cap of 100 ticks ends
    // the loop if no line enters.
    do {
        h->creditsTick();
        ++*ticks;
    } while (h->creditPlaces.left[10] != 93.5 && *ticks < 100);
    return h->controls.creditLabels[10]->text();
}

// A language file of 80 lines: 1 description, 67 texts and 12 tips. Each text carries its own
// number, so a control showing "T27" proves that it took text 27.
QByteArray catalogue()
{
    // Description, texts 1 to 64, texts 65 to 67, then the twelve tips.
    QString text = QStringLiteral("\"Test language\"\r\n");
    for (int n = 1; n <= 67; ++n)
        text += QStringLiteral("\"T%1\"\r\n").arg(n);
    for (int tip = 1; tip <= 12; ++tip)
        text += QStringLiteral("\"Tip %1\"\r\n").arg(tip);
    return platform::encode(text);
}

} // namespace

TEST_F(HelpWindowTest, OpensWithThePromptAndTheTextsOfTheCatalogue)
{
    HelpWindow* h = open();
    ASSERT_TRUE(h->isLoaded());
    EXPECT_EQ(h->controls.root->size(), QSize(430, 322));
    EXPECT_EQ(h->controls.root->windowTitle(), "Help");
    EXPECT_FALSE(h->controls.root->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(h->controls.root->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(h->controls.productName->text(), "Gridelle");
    EXPECT_TRUE(h->controls.selectPrompt->isVisible());
    EXPECT_EQ(h->controls.selectPrompt->text(), "Select Item");
    EXPECT_EQ(h->controls.selectPrompt->geometry(), QRect(114, 78, 307, 61));
    EXPECT_FALSE(h->controls.logo->isVisible());
    EXPECT_EQ(h->controls.logo->geometry(), QRect(225, 126, 88, 43));
    EXPECT_FALSE(h->controls.logoTimer->isActive());
    EXPECT_FALSE(h->controls.creditsTimer->isActive());
    EXPECT_EQ(h->controls.logoTimer->interval(), 100);
    EXPECT_EQ(h->controls.iconTimer->interval(), 50);
    EXPECT_EQ(h->controls.creditsTimer->interval(), 150);
    // Label 10 starts at x = 430, the width of the window, so it waits just outside the right
    // edge; the other ten stand in a column at x = 151.
    const QPoint placed[11] = {{151, 0},   {151, 32},  {151, 64},  {151, 97},  {151, 129}, {151, 161},
                               {151, 193}, {151, 225}, {151, 258}, {151, 285}, {430, 290}};
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(h->controls.creditLabels[k]->geometry(), QRect(placed[k], QSize(258, 16))) << k;
        EXPECT_FALSE(h->controls.creditLabels[k]->isVisible()) << k;
        EXPECT_TRUE(h->controls.creditLabels[k]->text().isEmpty()) << k;
    }
    EXPECT_EQ(h->creditLines[0], "Credits");
    EXPECT_EQ(h->creditLines[1], "Autor:    Mirela Tavonski");
    EXPECT_EQ(h->creditLines[8], "Sponsor:    The Gridelle team");
    EXPECT_EQ(h->creditLines[9], "Localizers:     Pavlo Yurnik");
    EXPECT_EQ(h->creditLines[11], "At creation of this program any");
    EXPECT_EQ(h->creditLines[12], "animal has not suffered");
    EXPECT_EQ(h->creditLines[14], "Gridelle");
    EXPECT_EQ(h->creditLines[15], language::builtinText(64));
    // Blank lines are part of the list. Index 50 shows that it reaches well past 25, the last line
    // that the show brings in.
    for (int i : {10, 13, 16, 17, 50})
        EXPECT_TRUE(h->creditLines[i].isEmpty()) << i;

    // The next opening of a run with a catalogue speaks its language.
    h->close();
    // The catalogue is written while the window is closed, because opening a loaded window would
    // not load its texts again.
    dir.write("Settings/lang.ini", catalogue());
    h = open();
    EXPECT_EQ(h->controls.root->windowTitle(), "T27");
    EXPECT_EQ(h->controls.productName->text(), "T28");
    EXPECT_EQ(h->controls.selectPrompt->text(), "T66");
    EXPECT_EQ(h->creditLines[0], "T53");
    EXPECT_EQ(h->creditLines[4], "T57:    Teo Lindqvast");
    // Text 65 is followed by spaces alone, while text 57 above gets a colon added.
    EXPECT_EQ(h->creditLines[9], "T65     Pavlo Yurnik");
    EXPECT_EQ(h->creditLines[14], "T26");
    EXPECT_EQ(h->creditLines[15], "T64");
}

TEST_F(HelpWindowTest, DrawsTheNavyGroundTheRedRuleAndThePrompt)
{
    HelpWindow* h = open();
    const QImage shot = h->controls.root->grab().toImage();
    EXPECT_EQ(shot.pixelColor(60, 200), colours::Navy);
    // The rule's left edge is at x = 105: that column is red and column 104 is still navy.
    EXPECT_EQ(shot.pixelColor(105, 200), colours::Red);
    EXPECT_EQ(shot.pixelColor(106, 7), colours::Red);
    EXPECT_EQ(shot.pixelColor(104, 200), colours::Navy);
    EXPECT_EQ(shot.pixelColor(116, 80), colours::Red); // the prompt's box
    // Counts over the whole prompt, x 114 to 420 and y 78 to 138, since the exact pixels of the
    // letters depend on the font.
    int purple = 0;
    for (int y = 78; y < 139; ++y)
        for (int x = 114; x < 421; ++x)
            purple += shot.pixelColor(x, y) == colours::Purple;
    EXPECT_GT(purple, 0); // "Select Item"
}

TEST_F(HelpWindowTest, IconTimerFollowsTheOption)
{
    // The absent case must come first, because the file written by a later case stays in the
    // folder. The first of the five characters is the option: "10000" and "20000" both run the
    // timer.
    struct Case { const char* value; bool running; } cases[] = {{nullptr, false}, {"0", false}, {"1", true}, {"2", true}};
    for (const Case& c : cases) {
        if (c.value)
            dir.write("settings/gd10.ini", optionsFile((std::string(c.value) + "0000").c_str()));
        // The option takes effect on opening, so each case opens the window anew and closes it
        // afterwards.
        HelpWindow* h = open();
        EXPECT_EQ(h->controls.iconTimer->isActive(), c.running) << (c.value ? c.value : "absent");
        h->close();
    }
}

TEST_F(HelpWindowTest, CreditsEnterOnTheThirteenthTickThenEveryTenAndWrapAfterTwentyFive)
{
    HelpWindow* h = open();
    click(h);
    EXPECT_FALSE(h->controls.selectPrompt->isVisible());
    EXPECT_TRUE(h->controls.logo->isVisible());
    EXPECT_TRUE(h->controls.logoTimer->isActive());
    EXPECT_TRUE(h->controls.creditsTimer->isActive());
    for (QLabel* label : h->controls.creditLabels)
        EXPECT_TRUE(label->isVisible());

    // Label 0 starts at 22.65 units (151 pixels) and moves right by 6.5 a tick: 94.15 after eleven
    // ticks, 100.65 after twelve. The first line enters on the tick after it has passed 100.
    for (int tick = 1; tick <= 12; ++tick) {
        h->creditsTick();
        EXPECT_TRUE(h->controls.creditLabels[10]->text().isEmpty()) << tick;
    }
    EXPECT_DOUBLE_EQ(h->creditPlaces.left[0], 22.65 + 12 * 6.5);
    EXPECT_DOUBLE_EQ(h->creditPlaces.top[3], 3 * 4.83 - 12);
    h->creditsTick();
    EXPECT_EQ(h->controls.creditLabels[10]->text(), "Credits");
    EXPECT_EQ(h->nextCreditLine, 1);
    // The new line's placing, in units and in pixels.
    EXPECT_DOUBLE_EQ(h->creditPlaces.left[0], 41.5);
    // The entering tick also makes the first step: label 10 stands at 100 - 6.5, label 0 at 35 +
    // 6.5, and labels 1 to 9 one unit above multiples of 10.
    EXPECT_DOUBLE_EQ(h->creditPlaces.left[10], 93.5);
    EXPECT_DOUBLE_EQ(h->creditPlaces.top[10], 43.47);
    for (int k = 1; k <= 9; ++k)
        EXPECT_DOUBLE_EQ(h->creditPlaces.top[k], 10 * k - 1) << k;
    // A unit is about 6.67 pixels and places are rounded: 93.5 units give 623, 41.5 give 277 and
    // 89 give 593.
    EXPECT_EQ(h->controls.creditLabels[10]->pos(), QPoint(623, 290));
    EXPECT_EQ(h->controls.creditLabels[9]->pos(), QPoint(151, 593));
    EXPECT_EQ(h->controls.creditLabels[0]->pos(), QPoint(277, 0));

    int ticks = 0;
    EXPECT_EQ(ticksUntilEntry(h, &ticks), "Autor:    Mirela Tavonski");
    // Nine steps of 6.5 bring label 10 from 93.5 to 35, and the tenth tick brings in the next
    // line.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(h->controls.creditLabels[9]->text(), "Credits");
    EXPECT_DOUBLE_EQ(h->creditPlaces.left[10], 35 + 58.5); // slides in from 100 towards 35

    // Blank lines take their ten ticks like the others, so the rhythm holds through the whole
    // list.
    for (int index = 2; index <= 25; ++index) {
        const QString entered = ticksUntilEntry(h, &ticks);
        EXPECT_EQ(ticks, 10) << index;
        EXPECT_EQ(entered, h->creditLines[index]) << index;
    }
    // The counter is left at 26 after the last line and goes back to the start when the next line
    // is due.
    EXPECT_EQ(h->nextCreditLine, 26);
    EXPECT_EQ(ticksUntilEntry(h, &ticks), "Credits"); // index 0 again
    EXPECT_EQ(h->nextCreditLine, 1);
    // Lines move up one label per new line: 9 lines after it entered, the
    // second round's first line stands where "Credits" of the first did.
    for (int line = 0; line < 9; ++line)
        ticksUntilEntry(h, &ticks);
    EXPECT_EQ(h->controls.creditLabels[1]->text(), "Credits");
}

TEST_F(HelpWindowTest, SecondClickAndSecondOpeningRestartNothing)
{
    HelpWindow* h = open();
    click(h);
    for (int tick = 0; tick < 30; ++tick) {
        h->logoTick();
        h->creditsTick();
    }
    QWidget* root = h->controls.root;
    // Lets some of both intervals pass, so that a restarted timer would show a longer remaining
    // time than the one noted here. The frame and line are read after the wait, in case a timer
    // fires during it.
    QTest::qWait(40);
    const int frame = h->logoFrame;
    const int line = h->nextCreditLine;
    const double left = h->creditPlaces.left[0];
    const int logoDue = h->controls.logoTimer->remainingTime();
    const int creditsDue = h->controls.creditsTimer->remainingTime();
    // Without time already used up, the comparisons at the end could not tell a restart from a
    // timer left running.
    ASSERT_LT(logoDue, 100);
    ASSERT_LT(creditsDue, 150);

    click(h);
    ui::open(ui::WindowId::Help); // brought to the front, not loaded again
    EXPECT_EQ(h->controls.root, root);
    EXPECT_FALSE(h->controls.selectPrompt->isVisible());
    EXPECT_EQ(h->logoFrame, frame);
    EXPECT_EQ(h->nextCreditLine, line);
    EXPECT_DOUBLE_EQ(h->creditPlaces.left[0], left);
    EXPECT_TRUE(h->controls.logoTimer->isActive());
    EXPECT_TRUE(h->controls.creditsTimer->isActive());
    // Not started over: the next ticks come no later than they were due.
    EXPECT_LE(h->controls.logoTimer->remainingTime(), logoDue);
    EXPECT_LE(h->controls.creditsTimer->remainingTime(), creditsDue);
}

TEST_F(HelpWindowTest, ReopeningStartsTheControlsAfreshAndContinuesTheShow)
{
    HelpWindow* h = open();
    click(h);
    for (int tick = 0; tick < 50; ++tick) {
        h->logoTick();
        h->creditsTick();
    }
    const int frame = h->logoFrame;
    const int flag = h->logoRunsBack;
    const int line = h->nextCreditLine;
    // Fifty ticks bring in four lines, on ticks 13, 23, 33 and 43.
    ASSERT_EQ(line, 4);

    // The guarded pointer turns null when the timer is deleted, so it can be checked after the
    // close.
    QPointer<QTimer> timer = h->controls.creditsTimer;
    h->controls.root->close(); // the title bar's close box
    EXPECT_FALSE(h->isLoaded());
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive());
    // The timer stops at once but its deletion is deferred; this carries it out without running an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());
    // Closing the help window does not end the program.
    EXPECT_EQ(ended, 0);

    h = open();
    EXPECT_TRUE(h->controls.selectPrompt->isVisible());
    EXPECT_FALSE(h->controls.logo->isVisible());
    EXPECT_FALSE(h->controls.logoTimer->isActive());
    EXPECT_FALSE(h->controls.creditsTimer->isActive());
    EXPECT_EQ(h->controls.creditLabels[0]->pos(), QPoint(151, 0));
    EXPECT_TRUE(h->controls.creditLabels[10]->text().isEmpty());
    EXPECT_EQ(h->logoFrame, frame);
    EXPECT_EQ(h->logoRunsBack, flag);
    EXPECT_EQ(h->nextCreditLine, line);

    click(h);
    h->logoTick();
    // A flag of 1 means the frames are counting down. After fifty ticks the logo is at 233 on its
    // way back, so the next frame is 232.
    EXPECT_EQ(h->logoFrame, flag == 1 ? frame - 1 : frame + 1);
    int ticks = 0;
    EXPECT_EQ(ticksUntilEntry(h, &ticks), h->creditLines[line]);
    // Thirteen ticks again, not ten: the labels are back at their opening places although the line
    // number carries on.
    EXPECT_EQ(ticks, 13);
}

TEST_F(HelpWindowTest, LogoRunsUpToTheLastFrameAndBackDown)
{
    // One cycle is 42 frames up and 40 down, 82 in all, because the end frames 200 and 241 are not
    // repeated at the turns. The two extra frames check that a third cycle begins.
    std::vector<int> expected;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int f = 200; f <= 241; ++f)
            expected.push_back(f);
        for (int f = 240; f >= 201; --f)
            expected.push_back(f);
    }
    expected.push_back(200);
    expected.push_back(201);
    ASSERT_EQ(expected.size(), 2 * 82 + 2u);

    HelpWindow* h = open();
    click(h);
    for (size_t tick = 0; tick < expected.size(); ++tick) {
        h->logoTick();
        ASSERT_EQ(h->logoFrame, expected[tick]) << "tick " << tick;
        // The pictures are compared as images, pixel by pixel, since pixmaps have no equality
        // operator.
        EXPECT_EQ(h->controls.logo->pixmap().toImage(), ui::builtinPicture(expected[tick]).toImage());
    }
}
