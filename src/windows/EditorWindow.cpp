/*
 * Builds the puzzle editor's window and turns clicks, keys and drawing into edits of the clues.
 * editor_ holds the clues, the picture and the cursor; its editing methods return an EditorChange
 * that showChange() paints, after which the lines are checked and the Save button and the verdict
 * follow. create() comes first, then onLoad() for texts, faces and extras, and onClose() resets
 * controls. The pointers in controls are null while no window is loaded, so handlers test them
 * again after a dialog, during which the window may have gone.
 */
#include "windows/EditorWindow.h"

#include "core/crossword/database.h"
#include "core/play/CrosswordChoice.h"
#include "core/settings/Extras.h"
#include "core/settings/ExtrasTexts.h"
#include "core/settings/Language.h"
#include "core/settings/Options.h"
#include "core/settings/Skins.h"
#include "core/settings/TextNumbers.h"
#include "core/settings/WindowFiles.h"
#include "widgets/Caption.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "widgets/Palette.h"
#include "widgets/PictureButton.h"
#include "widgets/Chrome.h"
#include "windows/ChromeFiles.h"

#include <QFont>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <type_traits>

using language::langText;

namespace {

constexpr QRect Placement(196, 0, 552, 586);
constexpr QPoint GridOrigin(6, 30);
// This makes 20 ticks a second.
constexpr int IconInterval = 50; // ms

// How the line looks of the clue sheet show.
const QColor FullBack(0, 255, 0);
const QColor TooLongBack(255, 128, 128);

// The drawing board's cells and the verdict line.
const QColor EmptyBack = ui::White;
const QColor FilledBack = ui::Navy;
const QColor VerdictColour = ui::White;

// Normal leaves the switch for the shared return, so the function also has a result for a value
// that no case names.
QColor backOf(authoring::LineLook look)
{
    switch (look) {
    case authoring::LineLook::Full:
        return FullBack;
    case authoring::LineLook::TooLong:
        return TooLongBack;
    case authoring::LineLook::Normal:
        break;
    }
    return ui::ClueBack;
}

// The two faces of each button.
struct ButtonFaces {
    ui::FacePair normal;
    ui::FacePair pressed;
};
constexpr ButtonFaces OpenFaces{skins::face::EditorOpen, skins::face::EditorOpenPressed};
constexpr ButtonFaces SaveFaces{skins::face::EditorSave, skins::face::EditorSavePressed};
// Save has no pressed face in this state, because setSaveAllowed() disables the button whenever it
// shows this one.
constexpr ui::FacePair SaveBarredFace = skins::face::EditorSaveBarred;
constexpr ButtonFaces GameFaces{skins::face::EditorGame, skins::face::EditorGamePressed};
constexpr ButtonFaces OptionsFaces{skins::face::EditorOptions, skins::face::EditorOptionsPressed};
constexpr ButtonFaces HelpFaces{skins::face::EditorHelp, skins::face::EditorHelpPressed};
constexpr ButtonFaces ExitFaces{skins::face::EditorQuit, skins::face::EditorQuitPressed};
constexpr ButtonFaces NewFaces{skins::face::EditorNew, skins::face::EditorNewPressed};

QVector<QRect> clueCellRects()
{
    // The position in this list is the cell number that cellClicked reports and that setText() and
    // setBack() take, so the order must stay that of grid::clueSquare().
    QVector<QRect> rects;
    rects.reserve(grid::ClueCells);
    for (int i = 0; i < grid::ClueCells; ++i)
        rects.append(ui::squareRect(GridOrigin, grid::clueSquare(i)));
    return rects;
}

} // namespace

// Makes the controls only; captions, tips and button faces wait for onLoad(). The widgets are
// children of the root, which deletes them with itself.
QWidget* EditorWindow::create()
{
    Controls& c = controls;
    c.root = ui::makeFramelessWindow(&drag, Placement.x(), Placement.y(), Placement.width(), Placement.height());
    c.root->onKeyRelease = [this](int key) { keyReleased(key); };
    c.root->onKeyPress = [this](const QKeyEvent& e) { keyPressed(e.key(), e.isAutoRepeat()); };
    ui::keepEmptyCaption(c.root); // a language may leave the caption empty

    // The cells lie under the buttons; presses off the cells reach the window.
    c.clueCells = new ui::CellArray(c.root);
    // The cell widget covers the whole window, so its pixels are the window's and GridOrigin needs
    // no shift, unlike on the drawing board.
    c.clueCells->setGeometry(0, 0, Placement.width(), Placement.height());
    c.clueCells->setCells(clueCellRects(), ui::ClueBack, Qt::black);
    QFont font = ui::windowFont();
    font.setPixelSize(9);
    font.setStretch(QFont::Condensed); // two digits in a 13-pixel cell
    c.clueCells->setCellFont(font);
    c.clueCells->setGrid(GridOrigin);
    c.clueCells->setAccessibleName(QStringLiteral("Clues"));
    QObject::connect(c.clueCells, &ui::CellArray::cellClicked, c.clueCells, [this](int i) { enterCell(i); });

    // The button is also the context of its connection, so the link to the command ends when the
    // button is deleted. The command is a member pointer, which lets one lambda serve all seven
    // buttons.
    auto button = [this](int x, int y, ButtonFaces faces, void (EditorWindow::*command)()) {
        auto* b = new ui::PictureButton(controls.root, x, y, 82, 21);
        b->setFaces(faces.normal, faces.pressed, &chromefiles::face);
        QObject::connect(b, &ui::PictureButton::clicked, b, [this, command] { (this->*command)(); });
        return b;
    };
    // Buttons are 82 wide but stand 81 apart, so neighbours share a one-pixel edge: the first
    // covers x 6 to 87 and the second starts at 87.
    c.openButton = button(6, 9, OpenFaces, &EditorWindow::openCrossword);
    c.saveButton = button(87, 9, SaveFaces, &EditorWindow::saveCrossword);
    c.gameButton = button(168, 9, GameFaces, &EditorWindow::goToGame);
    c.optionsButton = button(249, 9, OptionsFaces, &EditorWindow::goToOptions);
    c.helpButton = button(330, 9, HelpFaces, &EditorWindow::showHelp);
    c.exitButton = button(411, 9, ExitFaces, &EditorWindow::exitProgram);
    c.newButton = button(6, 33, NewFaces, &EditorWindow::newCrossword);

    c.iconTimer = new QTimer(c.root);
    c.iconTimer->setInterval(IconInterval);
    QObject::connect(c.iconTimer, &QTimer::timeout, c.root, [this] { iconTick(); });
    c.iconTimer->start();
    return c.root;
}

// Needs the controls that create() made, and uses them without a test.
void EditorWindow::onLoad()
{
    Controls& c = controls;
    chromefiles::showBackground(c.root, windowfiles::EditorBackgroundFile);
    chromefiles::applyIconOption(c.iconTimer, c.root);
    const bool tips = options::readOption(options::key::ToolTips) == 1;
    c.openButton->setCommandText(langText(text::OpenCrosswordTip), tips);
    c.saveButton->setCommandText(langText(text::SaveCrosswordTip), tips);
    c.gameButton->setCommandText(langText(text::GameWindowTip), tips);
    c.optionsButton->setCommandText(langText(text::OptionsTip), tips);
    c.helpButton->setCommandText(langText(text::HelpTip), tips);
    c.exitButton->setCommandText(langText(text::ExitTip), tips);
    c.newButton->setCommandText(langText(text::NewCrosswordTip), tips);
    c.clueCells->setCellAlignment(Qt::AlignCenter);
    c.root->setWindowTitle(langText(text::EditorCaption));
    for (ui::PictureButton* b : {c.saveButton, c.newButton, c.openButton, c.optionsButton, c.helpButton,
                                 c.exitButton, c.gameButton})
        b->showNormalFace();
    crosswordCount = database::countCrosswords();
    // Comes after the loop that gives the buttons their normal faces: turning drawing on may check
    // the grid and bar Save, and the loop would then paint over the barred face.
    applyExtras(options::readExtras());
}

void EditorWindow::onClose()
{
    // Clearing the pointers is what tells a handler still waiting in a dialog that its window is
    // gone.
    controls = {};
    editor_.close();
}

void EditorWindow::iconTick()
{
    if (controls.root)
        chromefiles::iconTick(controls.root, iconFrame);
}

void EditorWindow::setClue(int cell, const QString& text)
{
    if (!controls.clueCells)
        return; // the clues live only while the window is loaded
    // The editor's clue and the cell on screen change together, so the text shown stays the text
    // that is checked and saved.
    editor_.setText(cell, text);
    controls.clueCells->setText(cell, text);
}

// Repaints the texts alone; the colours come from showLineLooks(). The window must be loaded.
void EditorWindow::showClueTexts()
{
    for (int i = 0; i < grid::ClueCells; ++i)
        controls.clueCells->setText(i, editor_.clues().text(i));
}

// Paints just what the change names, and for the picture only if there is a board. It checks
// nothing, so callers follow it with checkWholeGrid() or, for drawn cells, with the lighter steps
// of showDrawn().
void EditorWindow::showChange(const authoring::EditorChange& change)
{
    if (controls.drawingBoard) {
        if (change.wholeDrawing)
            for (int i = 0; i < grid::BoardCells; ++i)
                controls.drawingBoard->showCell(i, editor_.drawing()[i]);
        else
            for (const int cell : change.drawnCells)
                controls.drawingBoard->showCell(cell, editor_.drawing()[cell]);
    }
    // A change of all clues makes the list of single lines needless.
    if (change.allClues) {
        showClueTexts();
        return;
    }
    for (const int line : change.cluedLines)
        for (int k = 0; k < grid::Places; ++k) {
            const int cell = grid::Places * line + k;
            controls.clueCells->setText(cell, editor_.clues().text(cell));
        }
}

void EditorWindow::enterCell(int cell)
{
    // Done before the test for typing, so the keyboard cursor follows the click even when the cell
    // takes no text.
    followClick({authoring::CursorPlace::Area::Clue, cell});
    if (!editor_.takesTyping())
        return; // the clues follow the drawn picture
    controls.clueCells->setTransparent(cell, true);
    const QString number = QString::number(cell);
    const QString answer = ui::prompt(langText(text::ClueEntryPrompt) + number,
                                      langText(text::ClueEntryTitle) + number, QStringLiteral(" "));
    // The prompt waits for the user, and the window may have been closed meanwhile.
    if (!controls.clueCells)
        return;
    const authoring::EntryOutcome outcome = editor_.enter(cell, answer);
    // Shows the text as the editor took it, even a refused one. The plain back set here lasts
    // until checkWholeGrid() colours the cell by its line again.
    controls.clueCells->setText(cell, outcome.typed);
    controls.clueCells->setTransparent(cell, false);
    controls.clueCells->setBack(cell, ui::ClueBack);
    if (outcome.verdict != authoring::Entry::Accepted) {
        // The refused text stays in sight until the message is answered.
        const text::Number why =
            outcome.verdict == authoring::Entry::TooLong ? text::ClueTooLong : text::ClueTooLarge;
        ui::message(langText(why), langText(text::Error), ui::Buttons::Ok);
        if (!controls.clueCells)
            return;
        // A refused entry goes and the clue the editor still holds comes back.
        controls.clueCells->setText(cell, editor_.clues().text(cell));
    }
    checkWholeGrid();
}

// Colours every clue cell by the look of its whole line, so one bad line shows in all its places.
// The check is returned so that callers can decide on saving without running it twice.
authoring::GridCheck EditorWindow::showLineLooks()
{
    const authoring::GridCheck result = editor_.check();
    for (int i = 0; i < grid::ClueCells; ++i)
        controls.clueCells->setBack(i, backOf(result.lines[grid::clueLine(i)]));
    return result;
}

// Typed, opened, imported and cleared clues end here. Drawn cells go through showDrawn(), which
// does not load a button face for each cell.
void EditorWindow::checkWholeGrid()
{
    // One face load per check shows the outcome (and a newly chosen skin).
    setSaveAllowed(showLineLooks().allowed());
    cluesChanged();
}

// Face and enabled state change together; showDrawn() relies on this when it reads isEnabled() as
// the state last shown.
void EditorWindow::setSaveAllowed(bool allowed)
{
    const ui::FacePair face = allowed ? SaveFaces.normal : SaveBarredFace;
    controls.saveButton->setFace(chromefiles::face(face));
    controls.saveButton->setEnabled(allowed);
}

bool EditorWindow::keyboardOn() const
{
    return extrasOn[int(options::Extra::KeyboardPlay)];
}

// Arrow keys also act on auto-repeat, so a held key keeps moving the cursor. The function keys are
// handled on release, in keyReleased(), and work without the keyboard extra.
void EditorWindow::keyPressed(int key, bool autoRepeat)
{
    if (!keyboardOn() || !controls.root)
        return;
    using authoring::CursorMove;
    switch (key) {
    case Qt::Key_Left: moveCursor(CursorMove::Left); break;
    case Qt::Key_Right: moveCursor(CursorMove::Right); break;
    case Qt::Key_Up: moveCursor(CursorMove::Up); break;
    case Qt::Key_Down: moveCursor(CursorMove::Down); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On the press, as a click's prompt comes before the next key: the
        // release of the key that answers the prompt opens nothing.
        if (!autoRepeat && editor_.cursor() && editor_.cursor()->area == authoring::CursorPlace::Area::Clue)
            enterCell(editor_.cursor()->index);
        break;
    case Qt::Key_Space:
        // One cell drawn as by a click, not one a repeat.
        if (!autoRepeat && editor_.cursor() && editor_.cursor()->area == authoring::CursorPlace::Area::Board
            && !editor_.stroking()) {
            // Press and release come as a pair, so no stroke is left open for later mouse moves to
            // continue. The stroking() test above keeps Space from ending a stroke the mouse is
            // still making.
            showDrawn(editor_.press(editor_.cursor()->index));
            editor_.release();
        }
        break;
    default:
        break;
    }
}

void EditorWindow::moveCursor(authoring::CursorMove move)
{
    if (!keyboardOn() || !controls.root)
        return;
    editor_.moveCursor(move);
    showCursor();
}

// The cursor is one place, but either of two widgets may have to draw it, so the other one is
// cleared with -1. Without a cursor both end up cleared. The clue frame handed to the board is
// moved by (-125, -149), from window to board pixels; an empty rectangle means there is nothing to
// draw.
void EditorWindow::showCursor()
{
    const std::optional<authoring::CursorPlace> place = editor_.cursor();
    const bool onBoard = place && place->area == authoring::CursorPlace::Area::Board;
    // The old frame goes first, so that a screen reader hears the new focus last.
    if (onBoard)
        controls.clueCells->setCursorCell(-1);
    else if (controls.drawingBoard)
        controls.drawingBoard->setCursorCell(-1);
    if (controls.drawingBoard && onBoard)
        controls.drawingBoard->setCursorCell(place->index);
    else if (!onBoard)
        controls.clueCells->setCursorCell(place ? place->index : -1);
    // A clue next to the board has part of its frame under the drawing board.
    if (controls.drawingBoard)
        controls.drawingBoard->setCoveredFrame(
            place && !onBoard ? controls.clueCells->cursorFrame(place->index).translated(-BoardArea.topLeft()) : QRect());
}

void EditorWindow::followClick(authoring::CursorPlace place)
{
    // A click moves a cursor that is already there but does not bring one up. An unchanged place
    // is skipped, so entering the cursor's own cell with Return moves nothing.
    if (!keyboardOn() || !editor_.cursor() || *editor_.cursor() == place)
        return;
    editor_.putCursor(place);
    showCursor();
}

void EditorWindow::keyReleased(int key)
{
    switch (key) {
    case Qt::Key_F1:
        showHelp();
        break;
    case Qt::Key_F2:
        // The key asks before clearing, while the New button calls newCrossword() at once.
        if (ui::message(langText(text::NewCrosswordQuestion), langText(text::NewCrosswordTitle),
                        ui::Buttons::OkCancel)
            == ui::Answer::Ok)
            newCrossword();
        break;
    case Qt::Key_F3:
        goToGame();
        break;
    case Qt::Key_F5:
        goToOptions();
        break;
    case Qt::Key_F6:
        openCrossword();
        break;
    case Qt::Key_F7:
        saveCrossword(); // also while the button is barred
        break;
    case Qt::Key_F8:
        if (extrasOn[int(options::Extra::EditorImport)])
            importPuzzle();
        break;
    default:
        break;
    }
}

void EditorWindow::newCrossword()
{
    // Also covers the F2 question, during which the window may have closed.
    if (!controls.clueCells)
        return;
    showChange(editor_.newCrossword());
    checkWholeGrid(); // every line normal, saving allowed
}

void EditorWindow::openCrossword()
{
    const QString answer = ui::prompt(play::crosswordNumberPrompt(crosswordCount), play::crosswordNumberTitle());
    const play::CrosswordChoice choice = play::chooseCrossword(answer, crosswordCount);
    // No choice ends the command silently, while a number out of range gets a message. In both
    // cases the clues stay as they were.
    if (choice.kind == play::CrosswordChoice::Kind::None || !controls.clueCells)
        return;
    if (choice.kind == play::CrosswordChoice::Kind::OutOfRange) {
        ui::message(play::badCrosswordNumberText(crosswordCount), play::openingErrorTitle(), ui::Buttons::Ok);
        return;
    }
    showChange(editor_.open(database::readRecord(choice.record).code));
    checkWholeGrid();
}

void EditorWindow::saveCrossword()
{
    if (!controls.clueCells)
        return;
    if (ui::message(langText(text::SaveQuestion), langText(text::SaveTitle), ui::Buttons::OkCancel)
        != ui::Answer::Ok)
        return;
    const QString note = ui::prompt(langText(text::AuthorNotePrompt), langText(text::AuthorNoteTitle), QString());
    // One test after both dialogs is enough, as nothing between them touches the window.
    if (!controls.clueCells)
        return;
    // Built in full before the append, so the record holds the clues as they are at this moment.
    const database::CrosswordRecord record =
        editor_.record(database::todayText(), note, langText(text::AnonymousAuthor));
    // The record goes in as one whole line or not at all.
    saver.append(record, [this](bool ok) {
        // Counted only after a successful write, so the Open prompt offers the new number just
        // when its record exists.
        if (ok)
            crosswordCount += 1;
        else
            ui::message(langText(text::SaveFailed), langText(text::SaveFailedTitle), ui::Buttons::Ok);
    });
}

void EditorWindow::goToGame()
{
    ui::switchTo(ui::WindowId::Game, this);
}

void EditorWindow::goToOptions()
{
    ui::switchTo(ui::WindowId::Options, this);
}

void EditorWindow::showHelp()
{
    ui::open(ui::WindowId::Help);
}

void EditorWindow::exitProgram()
{
    ui::endProgram();
}

// ---- The extras ------------------------------------------------------------------

QString EditorWindow::extraText(int number) const
{
    // Numbers start at 1, so text 1 is entry 0. A number outside the list gives an empty string.
    return extraTexts_.value(number - 1);
}

// The argument of applyExtras() is compared with options::ExtraSwitches{} and indexed by
// options::Extra, which works only while both names mean one type.
static_assert(std::is_same_v<EditorWindow::ExtraSwitches, options::ExtraSwitches>);

// Brings the widgets in line with the switches and may be called again at any time: each part is
// built only if missing and deleted only if present. Without a window just the switches are kept,
// and onLoad() applies the stored options later.
void EditorWindow::applyExtras(const ExtraSwitches& on)
{
    extrasOn = on;
    Controls& c = controls;
    if (!c.root)
        return;
    if (on != options::ExtraSwitches{})
        extraTexts_ = extratext::extraTexts();

    const bool drawing = on[int(options::Extra::EditorDrawing)];
    if (drawing && !c.drawingBoard) {
        c.drawingBoard = new DrawingBoard(c.root, GridOrigin);
        c.drawingBoard->onPress = [this](int cell) { pressBoardCell(cell); };
        c.drawingBoard->onMove = [this](int column, int row) { strokeTo(column, row); };
        c.drawingBoard->onRelease = [this] { endStroke(); };
        c.drawingBoard->show();
        // The board is made first because showChange() skips the picture when there is none. The
        // lines are checked again only if taking up drawing changed the clues.
        const authoring::EditorChange change = editor_.setDrawing(true);
        showChange(change);
        if (change.allClues)
            checkWholeGrid();
    } else if (!drawing && c.drawingBoard) {
        // The board goes before the editor leaves drawing mode, and its pointer is cleared at
        // once, since the methods below and in showChange() test it.
        delete c.drawingBoard;
        c.drawingBoard = nullptr;
        editor_.setDrawing(false);
    }

    // Reads the switches stored at the top. It follows the board's part so that showCursor() sees
    // whether there is still a board to draw on.
    if (!keyboardOn())
        editor_.hideCursor();
    showCursor(); // drawing turned off takes it off the board

    const bool verdict = on[int(options::Extra::SolverVerdict)];
    if (verdict && !c.verdictLine) {
        c.verdictLine = new QLabel(c.root);
        c.verdictLine->setObjectName(QStringLiteral("verdictLine"));
        c.verdictLine->setGeometry(VerdictPlace);
        c.verdictLine->setFont(ui::labelFont());
        c.verdictLine->setTextFormat(Qt::PlainText);
        c.verdictLine->setWordWrap(true);
        c.verdictLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Presses on it still drag the window, as on the free area before.
        c.verdictLine->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = c.verdictLine->palette();
        p.setColor(QPalette::WindowText, VerdictColour);
        c.verdictLine->setPalette(p);
        c.verdictLine->show();
        c.verdictCheck = new authoring::ClueVerdictCheck(c.root, verdictFrameMs);
        QObject::connect(c.verdictCheck, &authoring::ClueVerdictCheck::settled, c.root,
                         [this](authoring::ClueVerdict v) {
                             // Answers can arrive after the clues have changed again.
                             // settleVerdict() says whether this one is still wanted; if not, the
                             // line keeps its text.
                             if (editor_.settleVerdict(v))
                                 showVerdict(v);
                         });
        c.verdictTimer = new QTimer(c.root);
        c.verdictTimer->setSingleShot(true);
        // With no delay the timer fires when the event loop next runs, so a drag step that redraws
        // many cells costs one check.
        c.verdictTimer->setInterval(0);
        QObject::connect(c.verdictTimer, &QTimer::timeout, c.root, [this] { checkVerdict(); });
        // Fills the new line at once, as no clue change may come to start the timer.
        checkVerdict();
    } else if (!verdict && c.verdictLine) {
        // Deleting the check and the timer also ends their connections, so neither a late answer
        // nor a pending timeout reaches this window.
        delete c.verdictLine;
        delete c.verdictCheck;
        delete c.verdictTimer;
        c.verdictLine = nullptr;
        c.verdictCheck = nullptr;
        c.verdictTimer = nullptr;
        editor_.verdictLineGone();
    }
}

void EditorWindow::pressBoardCell(int cell)
{
    // The cursor moves first, then the cell is drawn, so the cursor stands on the pressed cell
    // when the picture changes.
    followClick({authoring::CursorPlace::Area::Board, cell});
    showDrawn(editor_.press(cell));
}

void EditorWindow::strokeTo(int column, int row)
{
    // The square may lie off the board; the editor works out which cells the move reaches, and an
    // empty change paints nothing.
    showDrawn(editor_.strokeTo(column, row));
}

void EditorWindow::endStroke()
{
    editor_.release();
}

void EditorWindow::drawCell(int cell, bool filled)
{
    showDrawn(editor_.draw(cell, filled));
}

void EditorWindow::showDrawn(const authoring::EditorChange& change)
{
    // Leaves early when no cell changed, as during a drag within one cell, and when no window is
    // loaded.
    if (change.drawnCells.empty() || !controls.saveButton)
        return;
    showChange(change);
    // The face is loaded when the state changes: a drag sets it cell by cell.
    const bool allowed = showLineLooks().allowed();
    if (allowed != controls.saveButton->isEnabled())
        setSaveAllowed(allowed);
    cluesChanged();
}

void EditorWindow::importPuzzle()
{
    const QString path = ui::openFile(extraText(extratext::ImportDialogTitle), extraText(extratext::ImportFilter));
    if (path.isEmpty() || !controls.clueCells)
        return;
    const QString title = extraText(extratext::ImportMessageTitle);
    // Filled by importPuzzle() and used only for the Loaded outcome; the other two return before
    // anything is painted.
    authoring::EditorChange change;
    const authoring::PuzzleImport result = editor_.importPuzzle(path, &change);
    switch (result.outcome) {
    case authoring::PuzzleImport::Outcome::Unreadable:
        ui::message(extraText(extratext::ImportUnreadable) + result.fileName, title, ui::Buttons::Ok);
        return;
    case authoring::PuzzleImport::Outcome::Refused:
        ui::message(extraText(extratext::ImportRefused) + result.reason, title, ui::Buttons::Ok);
        return;
    case authoring::PuzzleImport::Outcome::Loaded:
        break;
    }
    showChange(change);
    checkWholeGrid();
    // Warnings belong to a puzzle that did load, so they come last, with the new clues already
    // visible behind the message.
    if (!result.warnings.isEmpty())
        ui::message(extraText(extratext::ImportWarnings) + result.warnings.join('\n'), title, ui::Buttons::Ok);
}

void EditorWindow::cluesChanged()
{
    // Without the verdict extra there is no timer, and clue changes cost nothing here.
    if (controls.verdictTimer)
        controls.verdictTimer->start();
}

void EditorWindow::checkVerdict()
{
    if (!controls.verdictCheck)
        return;
    authoring::ClueVerdictCheck* check = controls.verdictCheck;
    // The solver check is passed in as a function, so the editor chooses the values to test and
    // notes whether an answer is still to come. That note is what settleVerdict() goes by later.
    showVerdict(editor_.requestVerdict([check](const grid::Values& values) { return check->check(values); }));
}

void EditorWindow::showVerdict(authoring::ClueVerdict verdict)
{
    if (controls.verdictLine)
        controls.verdictLine->setText(extraText(authoring::verdictText(verdict)));
}

// ---- The drawing board -------------------------------------------------------------

EditorWindow::DrawingBoard::DrawingBoard(QWidget* parent, QPoint gridOrigin) : ui::CellArray(parent)
{
    setGeometry(BoardArea);
    // Shifts the grid's origin into this widget's pixels: (6, 30) less (125, 149) is (-119, -119).
    // The cells can then use the same square positions as the rest of the window.
    origin_ = gridOrigin - BoardArea.topLeft();
    QVector<QRect> rects;
    rects.reserve(grid::BoardCells);
    for (int i = 0; i < grid::BoardCells; ++i)
        rects.append(ui::squareRect(origin_, grid::boardSquare(i)));
    setCells(rects, EmptyBack, EmptyBack);
    // Colours say nothing to a screen reader, so each cell also gets a spoken state from the
    // start.
    for (int i = 0; i < grid::BoardCells; ++i)
        setSpokenState(i, ui::SpokenState::Empty);
    setGrid(origin_);
    setAccessibleName(QStringLiteral("Drawing"));
}

void EditorWindow::DrawingBoard::showCell(int cell, bool filled)
{
    // The back colour doubles as the record that showsFilled() reads, so the two colours must
    // differ. The spoken state has to change along with it.
    setBack(cell, filled ? FilledBack : EmptyBack);
    setSpokenState(cell, filled ? ui::SpokenState::Filled : ui::SpokenState::Empty);
}

bool EditorWindow::DrawingBoard::showsFilled(int cell) const
{
    return back(cell) == FilledBack;
}

QPoint EditorWindow::DrawingBoard::squareAt(QPoint p) const
{
    // Rounds down so that points before the origin get negative squares, then takes off the clue
    // squares: with ten places, window square 10 is column 0 and square 9 is column -1.
    auto square = [](int pixels) { return int(std::floor(pixels / double(grid::Square))) - grid::Places; };
    return {square(p.x() - origin_.x()), square(p.y() - origin_.y())};
}

void EditorWindow::DrawingBoard::press(QMouseEvent* event)
{
    // cellAt() gives a negative number off the cells. An ignored event goes on to the parent
    // widget, while an accepted one stops here whichever button was pressed.
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0) {
        event->ignore(); // the lines at the board's edge are the window's background
        return;
    }
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    stroke_ = true;
    if (onPress)
        onPress(cell);
}

void EditorWindow::DrawingBoard::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

void EditorWindow::DrawingBoard::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click flips the cell back, as a second click would.
    press(event);
}

void EditorWindow::DrawingBoard::mouseMoveEvent(QMouseEvent* event)
{
    // The stroke must have begun on a cell and the left button must still be down, so hovering and
    // drags with another button draw nothing.
    if (!stroke_ || !(event->buttons() & Qt::LeftButton))
        return;
    // During a drag Qt keeps sending moves to the pressed widget, even outside it, so the square
    // is passed on without a range test.
    const QPoint s = squareAt(event->position().toPoint());
    if (onMove)
        onMove(s.x(), s.y());
}

void EditorWindow::DrawingBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !stroke_)
        return;
    // Cleared before the callback, so the board is already out of the stroke when the handler
    // runs.
    stroke_ = false;
    if (onRelease)
        onRelease();
}

