// What a screen reader learns of the windows: every picture button is a
// button named by its tool-tip text, whatever the tool-tip option says, and
// the board and the clue cells are tables.
#include "app/Program.h"
#include "support/OptionsFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"
#include "widgets/Windows.h"

#include <QAccessible>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// One row of expectations for a window. The names form a set, so two buttons with the same name
// count once, while buttons without a name are counted apart in unnamedButtons.
struct WindowCase {
    const char* name;
    ui::WindowId id;
    QSet<QString> buttonNames; // the Apply buttons carry no text
    int unnamedButtons;
    int tables;
};

QSet<QString> namesOf(std::initializer_list<const char*> texts)
{
    QSet<QString> names;
    for (const char* t : texts)
        names.insert(QString::fromLatin1(t));
    return names;
}

} // namespace

TEST(Accessibility, ButtonsAreNamedByTheirToolTipTextsAndCellsAreTables)
{
    const WindowCase cases[] = {
        {"game", ui::WindowId::Game,
         namesOf({"New game", "New game #", "Start Editor", "Start options", "Start help", "Exit game"}), 0, 1},
        {"editor", ui::WindowId::Editor,
         namesOf({"Open crossword", "Save crossword", "Open game window", "Start options", "Start help", "Exit game",
                  "New crossword"}),
         0, 1},
        {"options", ui::WindowId::Options,
         namesOf({"Skin Browser", "Language browser", "General settings", "Open game window", "Start Editor",
                  "Start help", "Extras: drag painting, undo, hints and more"}),
         4, 0},
    };
    ScriptedDialogs dialogs;
    // An empty hook takes the place of ending the program while the test closes windows. It stays
    // until resetWindows has run and is only then taken back.
    ui::setEndProgram([] {});
    program::registerAllWindows();
    for (const char* toolTips : {"0", "1"}) {
        TempDir dir;
        // The fourth of the five characters is the tool-tip option: "00001" in the first round,
        // "00011" in the second. The file has to be written before ui::open, as the windows of
        // this round are to show that choice.
        dir.write("Settings/gd10.ini", optionsFile((std::string("000") + toolTips + "1").c_str()));
        for (const WindowCase& c : cases) {
            ui::open(c.id);
            QWidget* root = ui::window(c.id)->widget();
            ASSERT_NE(root, nullptr) << c.name;
            QSet<QString> names;
            int unnamed = 0;
            for (ui::PictureButton* b : root->findChildren<ui::PictureButton*>()) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(a->role(), QAccessible::Button) << c.name;
                const QString name = a->text(QAccessible::Name);
                if (name.isEmpty())
                    ++unnamed;
                else
                    names.insert(name);
                // With the option on, the tip equals the accessible name, so a button without a
                // name has an empty tip too. With it off every tip is empty, yet the names
                // compared below stay the same in both rounds.
                EXPECT_EQ(b->toolTip(), toolTips[0] == '1' ? name : QString()) << c.name;
            }
            EXPECT_EQ(names, c.buttonNames) << c.name << " tool tips " << toolTips;
            EXPECT_EQ(unnamed, c.unnamedButtons) << c.name;
            int tables = 0;
            for (ui::CellArray* cells : root->findChildren<ui::CellArray*>()) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cells);
                EXPECT_EQ(a->role(), QAccessible::Table) << c.name;
                EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << c.name;
                // Every cell counts as a child of the table, so a screen reader can reach each
                // one.
                EXPECT_EQ(a->childCount(), cells->count()) << c.name;
                ++tables;
            }
            EXPECT_EQ(tables, c.tables) << c.name;
            // Closed inside the loop, so the second round opens the window again under the other
            // option.
            ui::window(c.id)->close();
        }
    }
    ui::resetWindows();
    ui::setEndProgram(nullptr);
}
