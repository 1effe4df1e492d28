/*
 * Checks how the switches of the extras go to Settings/extras.ini and come back: exact bytes on
 * writing, lines matched by name on reading. The calls under test take no folder, so a TempDir has
 * to be made before them. ExtraSwitches holds the switches in the order their lines are written,
 * and the value of an Extra is its index there. A missing file, a missing line or a value other
 * than a plain 1 reads as off.
 */
#include "core/settings/Extras.h"

#include "core/settings/Options.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using options::Extra;

const Extra AllExtras[] = {Extra::DragPainting, Extra::Undo, Extra::FinishedLines, Extra::Hints,
                           Extra::EditorDrawing, Extra::SolverVerdict, Extra::EditorImport,
                           Extra::KeepGame, Extra::SolvedCrosswords, Extra::KeyboardPlay,
                           Extra::GeneratedCrosswords};
// Stops the build when an extra is added to the program but not to this list, so the loop over it
// cannot quietly miss one. It compares the counts, not the entries.
static_assert(std::size(AllExtras) == options::ExtraCount);

// The seven lines every file held before the later extras came.
const QByteArray FirstSevenOff = "Drag painting =  0\r\n"
                                 "Undo =  0\r\n"
                                 "Finished lines =  0\r\n"
                                 "Hints =  0\r\n"
                                 "Editor drawing =  0\r\n"
                                 "Solver verdict =  0\r\n"
                                 "Editor import =  0\r\n";

TEST(Extras, AllOffWithoutTheFile)
{
    TempDir dir;
    // The folder is there but extras.ini is not, which has to read as all off.
    dir.mkdir("Settings");
    for (Extra e : AllExtras)
        EXPECT_FALSE(options::extraOn(e)) << options::extraName(e).toStdString();
    EXPECT_EQ(options::readExtras(), options::ExtraSwitches{});
}

TEST(Extras, WrittenFileReadsBackLineByLine)
{
    TempDir dir;
    dir.mkdir("Settings");
    // Switches 1, 3, 6, 7, 9 and 11 are on, so Drag painting and Generated crosswords, the first
    // and last lines, both end in 1.
    ASSERT_TRUE(options::writeExtras({true, false, true, false, false, true, true, false, true, false, true}));
    EXPECT_EQ(dir.read("Settings/extras.ini"), "Drag painting =  1\r\n"
                                               "Undo =  0\r\n"
                                               "Finished lines =  1\r\n"
                                               "Hints =  0\r\n"
                                               "Editor drawing =  0\r\n"
                                               "Solver verdict =  1\r\n"
                                               "Editor import =  1\r\n"
                                               "Keep the game =  0\r\n"
                                               "Solved crosswords =  1\r\n"
                                               "Keyboard play =  0\r\n"
                                               "Generated crosswords =  1\r\n");
    EXPECT_EQ(options::readExtras(),
              (options::ExtraSwitches{true, false, true, false, false, true, true, false, true, false, true}));
    // Read anew each time: a rewrite shows at the next call.
    ASSERT_TRUE(options::writeExtras({false, true, false, false, false, false, false}));
    // Both values are the reverse of the first write, so anything held over from it would show
    // here.
    EXPECT_FALSE(options::extraOn(Extra::DragPainting));
    EXPECT_TRUE(options::extraOn(Extra::Undo));
}

TEST(Extras, TheLaterExtrasComeAfterTheSevenLinesOfBefore)
{
    TempDir dir;
    dir.mkdir("Settings");
    // All off: the file of before, the four lines added after it.
    ASSERT_TRUE(options::writeExtras({}));
    EXPECT_EQ(dir.read("Settings/extras.ini"), FirstSevenOff + "Keep the game =  0\r\n"
                                                               "Solved crosswords =  0\r\n"
                                                               "Keyboard play =  0\r\n"
                                                               "Generated crosswords =  0\r\n");
    // A file of the seven lines only, every one on: the later four read off.
    dir.write("Settings/extras.ini", QByteArray(FirstSevenOff).replace(" 0", " 1"));
    // The replace above hits the second blank and the digit of "=  0", which keeps the spacing.
    // Seven values for eleven switches leave the last four false.
    options::ExtraSwitches firstSeven{true, true, true, true, true, true, true};
    EXPECT_EQ(options::readExtras(), firstSeven);
    // Each later line on its own, among the seven.
    struct Case {
        const char* line;
        Extra extra;
    };
    const Case cases[] = {{"Keep the game =  1", Extra::KeepGame},
                          {"Solved crosswords =  1", Extra::SolvedCrosswords},
                          {"Keyboard play =  1", Extra::KeyboardPlay},
                          {"Generated crosswords =  1", Extra::GeneratedCrosswords}};
    for (const Case& c : cases) {
        // The added line stands eighth whatever its usual place: Generated crosswords, written
        // eleventh, must be found by name and not by line number.
        dir.write("Settings/extras.ini", FirstSevenOff + c.line + "\r\n");
        options::ExtraSwitches want{};
        want[int(c.extra)] = true;
        EXPECT_EQ(options::readExtras(), want) << c.line;
        EXPECT_TRUE(options::extraOn(c.extra)) << c.line;
        EXPECT_EQ(options::extraName(c.extra) + " =  1", c.line);
    }
}

TEST(Extras, OnlyExactlyOneIsOn)
{
    struct Case {
        const char* line;
        bool on;
    };
    // Blanks around name and value do not count, but both must then match whole: "11" and "1x"
    // begin with 1 and are still off, and neither "Hints more" nor "Hint" passes for Hints.
    const Case cases[] = {
        {"Hints =  1", true},
        {"Hints = 1", true},
        {"Hints=1", true},
        {"  Hints =  1  ", true},
        {"Hints =  0", false},
        {"Hints =  2", false},
        {"Hints =  11", false},
        {"Hints =  1x", false},
        {"Hints =  -1", false},
        {"Hints =", false},
        {"Hints 1", false},
        {"hints =  1", false},       // the names are exact
        {"Hints more =  1", false},
        {"Hint =  1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Both neighbours are on, so a bad line that ended the reading early would turn Editor
        // import off.
        dir.write("Settings/extras.ini", QByteArray("Undo =  1\r\n") + c.line + "\r\nEditor import =  1");
        EXPECT_EQ(options::extraOn(Extra::Hints), c.on) << c.line;
        // The lines around it keep their own values, the last one without a line end.
        EXPECT_TRUE(options::extraOn(Extra::Undo)) << c.line;
        EXPECT_TRUE(options::extraOn(Extra::EditorImport)) << c.line;
        EXPECT_FALSE(options::extraOn(Extra::DragPainting)) << c.line;
    }
}

TEST(Extras, AnyOrderAndTheFirstLineOfANameCounts)
{
    TempDir dir;
    // The file is found although folder and name differ in case, and a bare LF ends a line too.
    // Undo is 0 first and 1 later, so it stays off.
    dir.write("settings/EXTRAS.INI", "Editor import =  1\nUndo =  0\nUndo =  1\nDrag painting =  1\n");
    EXPECT_EQ(options::readExtras(), (options::ExtraSwitches{true, false, false, false, false, false, true}));
}

TEST(Extras, WritingLeavesTheGeneralOptionsAlone)
{
    TempDir dir;
    dir.mkdir("Settings");
    ASSERT_TRUE(options::writeOptions({1, 0, 1, 1, 0}));
    const QByteArray options = dir.read("Settings/gd10.ini");
    // The local variable called options does no harm here: variables are passed over when the name
    // before :: is looked up.
    ASSERT_TRUE(options::writeExtras({true, true, true, true, true, true, true}));
    EXPECT_EQ(dir.read("Settings/gd10.ini"), options);
    EXPECT_TRUE(options::readOption("aicon") == 1);
    EXPECT_TRUE(options::readOption("mstarts") == 0);
}

TEST(Extras, NoFolderNoFile)
{
    TempDir dir;
    // Writing does not make the folder. It returns false, and the read below shows that the
    // refused values are not kept in memory either.
    EXPECT_FALSE(options::writeExtras({true, true, true, true, true, true, true}));
    EXPECT_FALSE(dir.exists("Settings"));
    EXPECT_FALSE(options::extraOn(Extra::Undo));
}

} // namespace
