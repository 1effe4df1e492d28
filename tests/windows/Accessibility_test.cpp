// What a screen reader learns of the windows: every picture button is a
// button named by its tool-tip text, whatever the tool-tip option says, the
// board and the clue cells are tables, a board cell is told by its row,
// column and state, a clue cell by its value, and each window is a window.
#include "app/Program.h"
#include "core/crossword/grid.h"
#include "support/GameFixtures.h"
#include "support/OptionsFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"
#include "widgets/Windows.h"

#include <QAccessible>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// What one window must offer to a screen reader. Buttons without a name are counted apart, because
// a set could hold the empty name just once.
struct WindowCase {
    const char* name;
    ui::WindowId id;
    QSet<QString> buttonNames; // the Apply buttons carry no text
    int unnamedButtons;
    int tables;
};

// Turns the literals into a set, so the order in which a window creates its buttons does not
// matter. Two buttons of the same name count as one here.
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
    ui::setEndProgram([] {});
    program::registerAllWindows();
    // Both settings of the tool-tip option run against the same expected names: the option may
    // change what the mouse pointer shows, but not what the reader hears.
    for (const char* toolTips : {"0", "1"}) {
        TempDir dir;
        // The fourth digit is the tool-tip option, so the file is made from "00001" or "00011".
        // The temporary string lives until the end of the statement, which is long enough because
        // optionsFile copies the digits.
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
                // With the option on, the tool tip equals the name, which also holds for an
                // unnamed button, as both are empty. With it off the tool tip is empty although
                // the name stays.
                EXPECT_EQ(b->toolTip(), toolTips[0] == '1' ? name : QString()) << c.name;
            }
            EXPECT_EQ(names, c.buttonNames) << c.name << " tool tips " << toolTips;
            EXPECT_EQ(unnamed, c.unnamedButtons) << c.name;
            int tables = 0;
            // The table must have one child for each cell, so that a cell index and a child index
            // mean the same cell, as the tests below rely on.
            for (ui::CellArray* cells : root->findChildren<ui::CellArray*>()) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cells);
                EXPECT_EQ(a->role(), QAccessible::Table) << c.name;
                EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << c.name;
                EXPECT_EQ(a->childCount(), cells->count()) << c.name;
                ++tables;
            }
            EXPECT_EQ(tables, c.tables) << c.name;
            ui::window(c.id)->close();
        }
    }
    // The windows go first, while the end handler and the scripted dialogs are still in place.
    ui::resetWindows();
    ui::setEndProgram(nullptr);
}

namespace {

// The program's windows over a working directory without tips or splash.
class AccessibilityOfWindows : public ::testing::Test {
protected:
    // The members are built before this body runs, so the working directory is already there for
    // the options file. "00011" switches tips off, tool tips on and the "Don't Show Splash" entry
    // on.
    AccessibilityOfWindows()
    {
        ui::setEndProgram([] {});
        program::registerAllWindows();
        dir.write("Settings/gd10.ini", optionsFile("00011"));
    }
    // This body runs before the members are destroyed, so the windows go while their directory and
    // the scripted dialogs still exist.
    ~AccessibilityOfWindows() override
    {
        ui::resetWindows();
        ui::setEndProgram(nullptr);
    }

    ScriptedDialogs dialogs;
    TempDir dir;
};

} // namespace

TEST_F(AccessibilityOfWindows, EveryWindowIsAWindow)
{
    const std::pair<const char*, ui::WindowId> windows[] = {
        {"game", ui::WindowId::Game},   {"editor", ui::WindowId::Editor},   {"options", ui::WindowId::Options},
        {"help", ui::WindowId::Help},   {"records", ui::WindowId::Records}, {"splash", ui::WindowId::Splash},
    };
    for (const auto& [name, id] : windows) {
        ui::open(id);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ui::window(id)->widget());
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->role(), QAccessible::Window) << name;
        ui::window(id)->close();
    }
    // A plain widget inside a window stays what Qt makes of it.
    QWidget top;
    QWidget* inside = new QWidget(&top);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&top)->role(), QAccessible::Window);
    EXPECT_NE(QAccessible::queryAccessibleInterface(inside)->role(), QAccessible::Window);
}

TEST_F(AccessibilityOfWindows, GameBoardCellsAreToldByRowAndColumnAndClueCellsByTheirValues)
{
    // With a single record in the database, New game has just this crossword to choose from, which
    // gives the clue values checked below.
    dir.write("Settings/gddb1.gdc", databaseLine("01-02-2003", "author", clueCode(threeByOne())));
    ui::open(ui::WindowId::Game);
    QWidget* root = ui::window(ui::WindowId::Game)->widget();
    QAccessibleInterface* newGame = nullptr;
    for (ui::PictureButton* b : root->findChildren<ui::PictureButton*>())
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b); a->text(QAccessible::Name) == "New game")
            newGame = a;
    ASSERT_NE(newGame, nullptr);
    // Pressed through the accessibility interface, without a mouse event, as assistive software
    // would do it.
    newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    ui::CellArray* cells = root->findChild<ui::CellArray*>();
    ASSERT_NE(cells, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(cells);
    QHash<QString, QRect> places; // the board cells by the start of their names
    QList<QRect> clueThree, clueOne;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        const QString name = cell->text(QAccessible::Name);
        // The state at the end is optional, so a cell is found whatever it tells of itself: "row
        // 3, column 7, empty" and "row 3, column 7" both give the key "3,7".
        const QRegularExpressionMatch m = QRegularExpression("^row (\\d+), column (\\d+)(, .*)?$").match(name);
        if (m.hasMatch()) {
            const QString place = QString("%1,%2").arg(m.captured(1), m.captured(2));
            EXPECT_FALSE(places.contains(place)) << name.toStdString();
            places.insert(place, cell->rect());
        } else if (name == "3") {
            clueThree.append(cell->rect());
        } else if (name == "1") {
            clueOne.append(cell->rect());
        } else {
            // Clue cells without a value must have an empty name; any other wording lands here and
            // fails.
            EXPECT_EQ(name, "") << "cell " << i;
        }
    }
    ASSERT_EQ(places.size(), grid::BoardCells);
    const QPoint corner = places.value("1,1").topLeft();
    // Names count from 1, offsets from 0: row 3, column 7 must lie six squares right of the corner
    // and two below it.
    for (const auto& [row, column] : {std::pair{1, 35}, {3, 7}, {35, 1}, {35, 35}})
        EXPECT_EQ(places.value(QString("%1,%2").arg(row).arg(column)).topLeft(),
                  corner + QPoint(grid::Square * (column - 1), grid::Square * (row - 1)))
            << row << ", " << column;
    // Row 1 asks for 3 (next to it on the left), each of the first three
    // columns for 1 (just above it).
    ASSERT_EQ(clueThree.size(), 1);
    EXPECT_EQ(clueThree[0].topLeft(), corner - QPoint(grid::Square, 0));
    ASSERT_EQ(clueOne.size(), 3);
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(clueOne.contains(QRect(corner + QPoint(grid::Square * column, -grid::Square), clueOne[0].size())))
            << column;
}

// The owner tells each cell's state; the words are those a player uses.
TEST(Accessibility, ABoardCellIsToldByTheStateItsOwnerGives)
{
    QWidget window;
    window.resize(600, 600);
    auto* cells = new ui::CellArray(&window);
    cells->setGeometry(0, 0, 600, 600);
    const QPoint origin(4, 4);
    // j counts squares to the right and i downwards from the origin, clue places included. Square
    // (16, 12) is therefore column 7 of row 3 in the names: 16 - 10 = 6 and 12 - 10 = 2, told
    // counting from 1. Squares (9, 12) and (16, 9) still lie in the clue places.
    auto square = [&](int j, int i) {
        return QRect(origin + QPoint(grid::Square * j, grid::Square * i), QSize(grid::CellSize, grid::CellSize));
    };
    // Board squares start after the ten clue places.
    cells->setCells({square(16, 12), square(10, 10), square(44, 44), square(9, 12), square(16, 9)}, Qt::white, Qt::black);
    cells->setText(3, "4");
    cells->setText(4, "17");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(cells);
    // Without a grid the cells are not placed on a board.
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), "");
    // From here on a cell's rectangle can be turned into a row and a column; the interface fetched
    // earlier must notice the change.
    cells->setGrid(origin);
    window.show();

    const std::pair<ui::SpokenState, const char*> states[] = {
        {ui::SpokenState::Untold, "row 3, column 7"},          {ui::SpokenState::Empty, "row 3, column 7, empty"},
        {ui::SpokenState::Filled, "row 3, column 7, filled"},  {ui::SpokenState::Marked, "row 3, column 7, marked"},
        {ui::SpokenState::Blocked, "row 3, column 7, blocked"},
    };
    // The same cell is asked again after each change, so its name must follow the current state
    // and not the one of the first question.
    for (const auto& [state, name] : states) {
        cells->setSpokenState(0, state);
        EXPECT_EQ(table->child(0)->text(QAccessible::Name), name);
    }
    cells->setSpokenState(1, ui::SpokenState::Filled);
    cells->setSpokenState(2, ui::SpokenState::Empty);
    EXPECT_EQ(table->child(1)->text(QAccessible::Name), "row 1, column 1, filled");
    EXPECT_EQ(table->child(2)->text(QAccessible::Name), "row 35, column 35, empty");
    // Clue cells, beside and above the board, are told by their values.
    cells->setSpokenState(3, ui::SpokenState::Filled);
    // The state given to this clue cell adds no word to its value.
    EXPECT_EQ(table->child(3)->text(QAccessible::Name), "4");
    EXPECT_EQ(table->child(4)->text(QAccessible::Name), "17");
    // The state is only told: nothing is drawn or changed for it.
    EXPECT_EQ(cells->back(0), QColor(Qt::white));
    EXPECT_TRUE(cells->isCellEnabled(0));
}
