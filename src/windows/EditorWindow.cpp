/*
 * Runs the crossword editor's window: it builds the controls, takes clues cell by cell or as a
 * whole record, and opens and saves crosswords. create must come before onLoad, which fills in
 * pictures, texts and options; onClose drops the controls and the clues. Handlers change clues_
 * first, then copy its texts to the cells and run the grid check, which colours the lines and
 * allows or bars the Save button. Dialogs can outlive the window, so handlers look at the control
 * pointers again after one returns.
 */
#include "windows/EditorWindow.h"

#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/play/CrosswordChoice.h"
#include "core/settings/Extras.h"
#include "core/settings/Language.h"
#include "core/settings/Options.h"
#include "core/settings/Skins.h"
#include "core/settings/TextNumbers.h"
#include "core/settings/WindowFiles.h"
#include "widgets/Caption.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "widgets/PictureButton.h"
#include "widgets/Chrome.h"
#include "windows/ChromeFiles.h"

#include <QFont>
#include <QTimer>

using Language::LangText;

namespace {

constexpr QRect Placement(196, 0, 552, 586);
constexpr QPoint GridOrigin(6, 30);
constexpr int IconInterval = 50; // ms

// How the line looks of the clue sheet show.
const QColor NormalBack(192, 192, 255);
const QColor FullBack(0, 255, 0);
const QColor TooLongBack(255, 128, 128);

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
    return NormalBack;
}

// The two faces of each button.
struct ButtonFaces {
    ui::FacePair normal;
    ui::FacePair pressed;
};
constexpr ButtonFaces OpenFaces{Skins::Face::EditorOpen, Skins::Face::EditorOpenPressed};
constexpr ButtonFaces SaveFaces{Skins::Face::EditorSave, Skins::Face::EditorSavePressed};
// The barred button is disabled and cannot be pressed, so it has one face and no pressed partner.
constexpr ui::FacePair SaveBarredFace = Skins::Face::EditorSaveBarred;
constexpr ButtonFaces GameFaces{Skins::Face::EditorGame, Skins::Face::EditorGamePressed};
constexpr ButtonFaces OptionsFaces{Skins::Face::EditorOptions, Skins::Face::EditorOptionsPressed};
constexpr ButtonFaces HelpFaces{Skins::Face::EditorHelp, Skins::Face::EditorHelpPressed};
constexpr ButtonFaces ExitFaces{Skins::Face::EditorQuit, Skins::Face::EditorQuitPressed};
constexpr ButtonFaces NewFaces{Skins::Face::EditorNew, Skins::Face::EditorNewPressed};

// Rectangle i belongs to clue i, so the index a click reports can be used directly as a clue
// number.
QVector<QRect> clueCellRects()
{
    QVector<QRect> rects;
    rects.reserve(grid::ClueCells);
    for (int i = 0; i < grid::ClueCells; ++i) {
        const grid::SquarePos s = grid::clueSquare(i);
        rects.append(QRect(GridOrigin.x() + grid::Square * s.j, GridOrigin.y() + grid::Square * s.i,
                           grid::CellSize, grid::CellSize));
    }
    return rects;
}

} // namespace

QWidget* EditorWindow::create()
{
    Controls& c = controls;
    c.root = ui::makeFramelessWindow(&drag, Placement.x(), Placement.y(), Placement.width(), Placement.height());
    c.root->onKeyRelease = [this](int key) { keyReleased(key); };
    ui::keepEmptyCaption(c.root); // a language may leave the caption empty

    // The cells lie under the buttons; presses off the cells reach the window.
    c.clueCells = new ui::CellArray(c.root);
    // Covers the whole window, so the cell rectangles can be given in window pixels.
    c.clueCells->setGeometry(0, 0, Placement.width(), Placement.height());
    c.clueCells->setCells(clueCellRects(), NormalBack, Qt::black);
    QFont font = ui::windowFont();
    font.setPixelSize(9);
    font.setStretch(QFont::Condensed); // two digits in a 13-pixel cell
    c.clueCells->setCellFont(font);
    c.clueCells->setGrid(GridOrigin);
    c.clueCells->setAccessibleName(QStringLiteral("Clues"));
    QObject::connect(c.clueCells, &ui::CellArray::cellClicked, c.clueCells, [this](int i) { enterCell(i); });

    // Makes one button and ties its click to a member function. The button is also the
    // connection's context, so the connection ends with it.
    auto button = [this](int x, int y, ButtonFaces faces, void (EditorWindow::*command)()) {
        auto* b = new ui::PictureButton(controls.root, x, y, 82, 21);
        b->setFaces(faces.normal, faces.pressed, &chromefiles::face);
        QObject::connect(b, &ui::PictureButton::clicked, b, [this, command] { (this->*command)(); });
        return b;
    };
    // Buttons are 82 pixels wide but stand 81 apart (6, 87, 168), so neighbours share one column
    // of pixels.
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
    // Starts running in any case; onLoad then lets the icon option decide about the timer.
    c.iconTimer->start();
    return c.root;
}

// Needs the controls from create. Texts, tips and faces are fetched here, so each load picks up
// the language, options and skin of the moment.
void EditorWindow::onLoad()
{
    Controls& c = controls;
    chromefiles::showBackground(c.root, WindowFiles::EditorBackgroundFile);
    chromefiles::applyIconOption(c.iconTimer, c.root);
    const bool tips = options::readOption(options::Key::ToolTips) == 1;
    c.openButton->setCommandText(LangText(Text::OpenCrosswordTip), tips);
    c.saveButton->setCommandText(LangText(Text::SaveCrosswordTip), tips);
    c.gameButton->setCommandText(LangText(Text::GameWindowTip), tips);
    c.optionsButton->setCommandText(LangText(Text::OptionsTip), tips);
    c.helpButton->setCommandText(LangText(Text::HelpTip), tips);
    c.exitButton->setCommandText(LangText(Text::ExitTip), tips);
    c.newButton->setCommandText(LangText(Text::NewCrosswordTip), tips);
    c.clueCells->setCellAlignment(Qt::AlignCenter);
    c.root->setWindowTitle(LangText(Text::EditorCaption));
    for (ui::PictureButton* b : {c.saveButton, c.newButton, c.openButton, c.optionsButton, c.helpButton,
                                 c.exitButton, c.gameButton})
        b->showNormalFace();
    crosswordCount = database::CountCrosswords();
    // Comes last: turning on the drawing may check the grid and bar Save, and the loop above would
    // put the normal face back over that.
    applyExtras(options::readExtras());
}

void EditorWindow::onClose()
{
    // Emptying the pointers first is what the null tests in the handlers rely on when a dialog or
    // timer returns after the close.
    controls = {};
    clues_.clear();
    drawing_.fill(false);
    stroke_.release();
    awaitingVerdict_ = false;
}

void EditorWindow::iconTick()
{
    if (controls.root)
        chromefiles::iconTick(controls.root, iconFrame);
}

// Changes the stored clue and the shown text together, but runs no check; drawCell does that once
// after all its clues are set.
void EditorWindow::setClue(int cell, const QString& text)
{
    if (!controls.clueCells)
        return; // the clues live only while the window is loaded
    clues_.setText(cell, text);
    controls.clueCells->setText(cell, text);
}

// Needed after clues_.setValues, which changes the stored clues without touching the cells.
void EditorWindow::showClueTexts()
{
    for (int i = 0; i < grid::ClueCells; ++i)
        controls.clueCells->setText(i, clues_.text(i));
}

// Asks for one clue. The cell is shown transparent while the prompt is open and gets the typed
// text afterwards, even if that is refused; clues_ decides what is really kept.
void EditorWindow::enterCell(int cell)
{
    if (drawingOn())
        return; // the clues follow the drawn picture
    controls.clueCells->setTransparent(cell, true);
    const QString number = QString::number(cell);
    const QString answer = ui::prompt(LangText(Text::ClueEntryPrompt) + number,
                                      LangText(Text::ClueEntryTitle) + number, QStringLiteral(" "));
    // The window may have closed during the prompt.
    if (!controls.clueCells)
        return;
    const authoring::EntryOutcome outcome = clues_.enter(cell, answer);
    controls.clueCells->setText(cell, outcome.typed);
    controls.clueCells->setTransparent(cell, false);
    controls.clueCells->setBack(cell, NormalBack);
    if (outcome.verdict != authoring::Entry::Accepted) {
        // The refused text stays in sight until the message is answered.
        const Text::Number why =
            outcome.verdict == authoring::Entry::TooLong ? Text::ClueTooLong : Text::ClueTooLarge;
        ui::message(LangText(why), LangText(Text::Error), ui::Buttons::Ok);
        if (!controls.clueCells)
            return;
        // Puts back what clues_ holds in place of the refused text.
        controls.clueCells->setText(cell, clues_.text(cell));
    }
    // Runs after a refusal too, since the cell's colour was reset above and must again match its
    // line.
    checkWholeGrid();
}

// Colours every clue cell by the look of its line and returns the check. It leaves the Save button
// alone, so drawCell can avoid loading a face when nothing changed.
authoring::GridCheck EditorWindow::showLineLooks()
{
    const authoring::GridCheck result = clues_.check();
    for (int i = 0; i < grid::ClueCells; ++i)
        controls.clueCells->setBack(i, backOf(result.lines[grid::clueLine(i)]));
    return result;
}

void EditorWindow::checkWholeGrid()
{
    // One face load per check shows the outcome (and a newly chosen skin).
    setSaveAllowed(showLineLooks().allowed());
    cluesChanged();
}

// Sets the face and the enabled state together; drawCell compares against the enabled state to see
// whether the outcome changed.
void EditorWindow::setSaveAllowed(bool allowed)
{
    const ui::FacePair face = allowed ? SaveFaces.normal : SaveBarredFace;
    controls.saveButton->setFace(chromefiles::face(face));
    controls.saveButton->setEnabled(allowed);
}

void EditorWindow::keyReleased(int key)
{
    switch (key) {
    case Qt::Key_F1:
        showHelp();
        break;
    case Qt::Key_F2:
        // Only the key asks first; the New button clears the clues at once.
        if (ui::message(LangText(Text::NewCrosswordQuestion), LangText(Text::NewCrosswordTitle),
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
        // Without the import extra the key does nothing.
        if (extrasOn[int(options::Extra::EditorImport)])
            importPuzzle();
        break;
    default:
        break;
    }
}

// Clears without asking; any question belongs to the caller.
void EditorWindow::newCrossword()
{
    if (!controls.clueCells)
        return;
    clues_.clear();
    for (int i = 0; i < grid::ClueCells; ++i) {
        controls.clueCells->setText(i, QString());
        controls.clueCells->setBack(i, NormalBack);
    }
    // No check is needed: an empty grid has no line too long and both totals are 0.
    setSaveAllowed(true);
    // With no clues left this blanks the drawn picture and ends any stroke.
    if (drawingOn())
        drawingFromClues();
    cluesChanged();
}

void EditorWindow::openCrossword()
{
    const QString answer = ui::prompt(play::crosswordNumberPrompt(crosswordCount), play::crosswordNumberTitle());
    const play::CrosswordChoice choice = play::chooseCrossword(answer, crosswordCount);
    // No choice ends quietly, while a number out of range gets a message below; neither touches
    // the present clues.
    if (choice.kind == play::CrosswordChoice::Kind::None || !controls.clueCells)
        return;
    if (choice.kind == play::CrosswordChoice::Kind::OutOfRange) {
        ui::message(play::badCrosswordNumberText(crosswordCount), play::openingErrorTitle(), ui::Buttons::Ok);
        return;
    }
    clues_.setValues(codec::decodeAll(database::readRecord(choice.record).code));
    // Must come between setting and showing the clues: a found picture may rewrite them, and the
    // texts and the check have to use the final ones.
    if (drawingOn())
        drawingFromClues();
    showClueTexts();
    checkWholeGrid();
}

// Asks for confirmation and then for a note before anything is written; declining the first
// question leaves the database as it was.
void EditorWindow::saveCrossword()
{
    if (!controls.clueCells)
        return;
    if (ui::message(LangText(Text::SaveQuestion), LangText(Text::SaveTitle), ui::Buttons::OkCancel)
        != ui::Answer::Ok)
        return;
    const QString note = ui::prompt(LangText(Text::AuthorNotePrompt), LangText(Text::AuthorNoteTitle), QString());
    if (!controls.clueCells)
        return;
    // Built after the dialogs, from the clues as they stand then. The count grows only when the
    // record was added, so openCrossword then offers the new one as well.
    const database::CrosswordRecord record =
        authoring::buildRecord(clues_.values(), database::todayText(), note, LangText(Text::AnonymousAuthor));
    // The record goes in as one whole line or not at all.
    if (database::appendRecord(record))
        crosswordCount += 1;
    else
        ui::message(LangText(Text::SaveFailed), LangText(Text::SaveFailedTitle), ui::Buttons::Ok);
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
