/*
 * Builds the playing window, passes mouse, key and timer events to the game model and paints what
 * the model reports. Clicks, drags, undo, redo and hints take one path: a handler calls `game`,
 * gets a play::GameChange back, and showChange() repaints the cells, lines and flash it names.
 * create() builds the widgets, onLoad() fills them from the options and any kept game, and
 * onClose() ends running work and clears the control pointers. Database and generated crosswords
 * meet in showLaidOut(), which starts the clock and the solved check. layoutSerial_ goes up on
 * load, close, layout and generation, so a save that finishes late can tell whether its crossword
 * is still the one shown.
 */
#include "windows/GameWindow.h"

#include "core/authoring/ClueSheet.h"
#include "core/crossword/database.h"
#include "core/play/CrosswordChoice.h"
#include "core/play/GameKeeping.h"
#include "core/play/RecordTable.h"
#include "core/play/SolvedCrosswords.h"
#include "core/play/Hints.h"
#include "core/platform/Random.h"
#include "core/settings/Extras.h"
#include "core/settings/ExtrasTexts.h"
#include "core/settings/Language.h"
#include "core/settings/Options.h"
#include "core/settings/TextNumbers.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "widgets/Palette.h"
#include "widgets/PictureButton.h"
#include "core/settings/Skins.h"
#include "core/settings/WindowFiles.h"
#include "widgets/Chrome.h"
#include "windows/ChromeFiles.h"
#include "widgets/KeyboardCursor.h"
#include "windows/RecordEntry.h"
#include "windows/TipWindow.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <array>
#include <functional>

namespace {

using ui::labelFont;
using ui::Red;
using ui::White;

// The faces of the six buttons: skin picture and built-in picture, normal
// and pressed.

constexpr int IconInterval = 50; // ms
constexpr int SecondInterval = 1000;

// A label is a control, not background: a press on it does not drag.
class PlainLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // An accepted mouse event stops here; an ignored one would be passed up to the parent, the
    // window's root.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

// Hands the window's key presses on; keys on release go through the chrome.
class KeyPresses : public QObject {
public:
    KeyPresses(QObject* parent, std::function<void(const QKeyEvent&)> pressed)
        : QObject(parent), pressed_(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because the cast below is valid only for key events.
        if (event->type() == QEvent::KeyPress)
            pressed_(*static_cast<QKeyEvent*>(event));
        return false; // the window's own handling sees it too
    }

private:
    std::function<void(const QKeyEvent&)> pressed_;
};

// The decimal texts of the clue values, made once: laying out 700 cells
// then only shares them.
const QString& valueText(int v)
{
    // Entry 0 stays an empty text and 35, the length of a board line, is the largest value. The
    // reference handed out stays valid because the table is static.
    static const std::array<QString, 36> texts = [] {
        std::array<QString, 36> t;
        for (int i = 1; i < 36; ++i)
            t[i] = QString::number(i);
        return t;
    }();
    static const QString empty;
    // Zero, negative and too large values all give the empty text, so an unused clue cell shows
    // blank: 7 gives "7", 0 and 36 give nothing.
    return v > 0 && v < 36 ? texts[v] : empty;
}

// Marked and blocked squares share a colour; showBoardCell() tells them apart by disabling the
// blocked ones and by their spoken state.
QColor stateColour(play::CellState state)
{
    switch (state) {
    case play::CellState::Empty: return White;
    case play::CellState::Filled: return ui::Navy;
    case play::CellState::Marked:
    case play::CellState::Blocked: return Red;
    }
    return White;
}

ui::SpokenState spokenState(play::CellState state)
{
    switch (state) {
    case play::CellState::Empty: return ui::SpokenState::Empty;
    case play::CellState::Filled: return ui::SpokenState::Filled;
    case play::CellState::Marked: return ui::SpokenState::Marked;
    case play::CellState::Blocked: return ui::SpokenState::Blocked;
    }
    return ui::SpokenState::Untold;
}

QRect squareRect(grid::SquarePos s)
{
    return ui::squareRect(GameWindow::GridOrigin, s);
}

} // namespace

// Reads the text straight from the widget, so it may be called only while the window's controls
// exist.
const QString& GameWindow::clueText(int i) const
{
    return controls.cells->text(clueCell(i));
}

QWidget* GameWindow::create()
{
    // The model is emptied before the cells are made, because showBoard() further down paints from
    // it.
    game.freshBoard();
    Controls& c = controls;
    c.root = ui::makeFramelessWindow(&drag, 168, 14, 553, 586);
    c.root->setObjectName(QStringLiteral("GameWindow"));

    // Under every other control; presses between cells reach the background.
    c.cells = new ui::CellArray(c.root);
    c.cells->setObjectName(QStringLiteral("cells"));
    c.cells->setGeometry(0, 0, 553, 586);
    // The order of this list fixes the array's numbering: all clue cells first, then the board
    // cells. clueCell() and boardCell() have to agree with it.
    QVector<QRect> rects;
    rects.reserve(grid::ClueCells + grid::BoardCells);
    for (int i = 0; i < grid::ClueCells; ++i)
        rects.append(squareRect(grid::clueSquare(i)));
    for (int i = 0; i < grid::BoardCells; ++i)
        rects.append(squareRect(grid::boardSquare(i)));
    // The cells must exist before showBoard() colours them by number.
    c.cells->setCells(rects, GameWindow::ClueBack, Qt::black);
    showBoard();
    c.cells->setGrid(GridOrigin);
    c.cells->setAccessibleName(QStringLiteral("Board"));
    QFont cellFont = ui::windowFont();
    cellFont.setPixelSize(9);
    c.cells->setCellFont(cellFont);
    QObject::connect(c.cells, &ui::CellArray::cellClicked, c.root, [this](int i) { cellClick(i); });
    // Qt reports the second press of a fast pair as a double click; treating it as a click lets
    // quick clicking change a cell each time.
    QObject::connect(c.cells, &ui::CellArray::cellDoubleClicked, c.root, [this](int i) { cellClick(i); });
    QObject::connect(c.cells, &ui::CellArray::cellPressed, c.root, [this](int i) { cellPress(i); });
    QObject::connect(c.cells, &ui::CellArray::pressMoved, c.root, [this](int, QPoint p) { pressMove(p); });
    QObject::connect(c.cells, &ui::CellArray::pressReleased, c.root, [this] { pressRelease(); });

    auto label = [&c](const char* name, QRect place) {
        QLabel* l = new PlainLabel(c.root);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        l->setFont(labelFont());
        l->setTextFormat(Qt::PlainText); // a note shows as typed, tags and all
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, White);
        l->setPalette(p);
        l->setAutoFillBackground(false);
        return l;
    };
    c.authorNote = label("authorNote", QRect(9, 36, 115, 46));
    c.authorNote->setWordWrap(true);
    c.dateLabel = label("dateLabel", QRect(6, 90, 118, 19));

    // The command is a pointer to a member function, so one helper serves all six buttons; the
    // connection ends with the root.
    auto button = [this, &c](const char* name, int x, ui::FacePair normal, ui::FacePair pressed,
                             void (GameWindow::*command)()) {
        auto* b = new ui::PictureButton(c.root, x, 9);
        b->setObjectName(QLatin1String(name));
        b->setFaces(normal, pressed, &chromefiles::face);
        QObject::connect(b, &ui::PictureButton::clicked, c.root, [this, command] { (this->*command)(); });
        return b;
    };
    c.newGameButton = button("newGameButton", 6, skins::face::GameNewGame, skins::face::GameNewGamePressed, &GameWindow::newGame);
    c.numberButton = button("numberButton", 87, skins::face::GameNumber, skins::face::GameNumberPressed, &GameWindow::chooseCrossword);
    c.editorButton = button("editorButton", 168, skins::face::GameEditor, skins::face::GameEditorPressed, &GameWindow::openEditor);
    c.optionsButton = button("optionsButton", 249, skins::face::GameOptions, skins::face::GameOptionsPressed, &GameWindow::openOptions);
    c.helpButton = button("helpButton", 330, skins::face::GameHelp, skins::face::GameHelpPressed, &GameWindow::openHelp);
    c.exitButton = button("exitButton", 411, skins::face::GameQuit, skins::face::GameQuitPressed, &GameWindow::exitProgram);

    // Timers are children of the root and are made stopped. The clock and the check start when a
    // crossword is laid out or returned, the flash timer when a hint is shown.
    auto timer = [this, &c](const char* name, int interval, void (GameWindow::*tick)()) {
        auto* t = new QTimer(c.root);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        QObject::connect(t, &QTimer::timeout, c.root, [this, tick] { (this->*tick)(); });
        return t;
    };
    c.iconTimer = timer("iconTimer", IconInterval, &GameWindow::iconTick);
    c.iconTimer->start(); // the loading decides whether it keeps running
    c.clockTimer = timer("clockTimer", SecondInterval, &GameWindow::clockTick);
    c.checkTimer = timer("checkTimer", SecondInterval, &GameWindow::checkTick);
    c.flashTimer = timer("hintFlashTimer", FlashPhaseMs, &GameWindow::flashTick);

    // Keys take two routes: function keys act on release through keyRelease(), while cursor keys
    // and shortcuts act on press through the filter below.
    c.root->onKeyRelease = [this](int key) { keyRelease(key); };
    c.root->installEventFilter(new KeyPresses(c.root, [this](const QKeyEvent& e) { keyPress(e); }));
    // Comes last because it needs the root and copies the date label's palette, and because
    // siblings made later lie above the cell array.
    createPlace();
    return c.root;
}

void GameWindow::onLoad()
{
    // A save begun before this load carries the old number and will report nothing in the new
    // window.
    ++layoutSerial_;
    Controls& c = controls;
    chromefiles::showBackground(c.root, windowfiles::GameBackgroundFile);
    chromefiles::applyIconOption(c.iconTimer, c.root);
    // Reads the options for itself, since the switches are handed to the game only at the end of
    // this method.
    returnKeptGame();
    if (options::readOption(options::key::Tips) == 1)
        tipoftheday::showTip();
    const bool tips = options::readOption(options::key::ToolTips) == 1;
    const std::pair<ui::PictureButton*, text::Number> buttons[] = {
        {c.newGameButton, text::NewGameTip}, {c.numberButton, text::GameNumberTip},
        {c.editorButton, text::EditorTip},   {c.optionsButton, text::OptionsTip},
        {c.helpButton, text::HelpTip},       {c.exitButton, text::ExitTip},
    };
    for (const auto& [button, tip] : buttons)
        button->setCommandText(language::langText(tip), tips);
    for (const auto& [button, tip] : buttons)
        button->showNormalFace();
    // Counted anew on each load, as the editor may have added crosswords in the meantime.
    crosswordCount = database::countCrosswords();
    c.root->setWindowTitle(language::langText(text::GameCaption));
    c.cells->setCellAlignment(Qt::AlignCenter);
    game.setSwitches(options::readExtras());
}

void GameWindow::onClose()
{
    ++layoutSerial_;
    // Cancelled first, so no generated crossword arrives while the window is being taken down.
    stopGenerating();
    // No drag or flash outlives the widgets.
    game.release();
    // The returned change is dropped on purpose: the cells it would repaint are about to go.
    game.endFlash();
    closePlace();
    // The widgets belong to the root; clearing the pointers makes handlers that arrive later
    // return at their tests of controls.cells.
    controls = {};
}

// Paints from the model, so the model must have changed before the call. Ground and text get the
// same colour, and a blocked square is disabled so that it takes no clicks.
void GameWindow::showBoardCell(int i)
{
    const play::CellState state = board.cell(i);
    const QColor colour = stateColour(state);
    const int cell = boardCell(i);
    controls.cells->setBack(cell, colour);
    controls.cells->setFore(cell, colour);
    controls.cells->setCellEnabled(cell, state != play::CellState::Blocked);
    controls.cells->setSpokenState(cell, spokenState(state));
}

void GameWindow::showBoard()
{
    for (int i = 0; i < grid::BoardCells; ++i)
        showBoardCell(i);
}

void GameWindow::showLine(int line, bool finished)
{
    const QColor& back = finished ? FinishedClueBack : ClueBack;
    for (int place = 0; place < grid::Places; ++place)
        controls.cells->setBack(clueCell(grid::Places * line + place), back);
}

void GameWindow::showChange(const play::GameChange& change)
{
    // A change may come back when the widgets are already gone; the model keeps it and nothing is
    // painted.
    if (!controls.cells)
        return;
    if (change.wholeBoard)
        showBoard();
    for (int cell : change.cells)
        showBoardCell(cell);
    // The ended flash is handled before a new one starts. The other way round, a change holding
    // both would stop the timer of the new flash.
    if (change.flashEnded >= 0) {
        controls.flashTimer->stop();
        showBoardCell(change.flashEnded);
    }
    for (int line : change.linesFinished)
        showLine(line, true);
    for (int line : change.linesReopened)
        showLine(line, false);
    if (change.flashStarted >= 0) {
        flashPhase_ = 0;
        // The first phase is painted at once; the timer brings the following ones.
        flashTick();
        controls.flashTimer->start();
    }
}

void GameWindow::clearBoard()
{
    // Without the cancel, a crossword still being generated could later be laid over the game that
    // follows.
    stopGenerating();
    showChange(game.clear());
}

void GameWindow::layOut(int record)
{
    showLaidOut(game.layOut(record, database::readRecord(record)));
}

void GameWindow::showLaidOut(const play::GameChange& change)
{
    // Marks a new crossword in play, so a save still running for the previous one neither renames
    // this one nor shows a message over it.
    ++layoutSerial_;
    for (int i = 0; i < grid::ClueCells; ++i)
        controls.cells->setText(clueCell(i), valueText(board.clue(i)));
    controls.authorNote->setText(board.note());
    controls.dateLabel->setText(board.date());
    showChange(change);
    // Starting a running timer begins its interval again, so the first check and clock tick come a
    // full second after the layout.
    controls.checkTimer->start();
    controls.clockTimer->start();
    // Last, since it writes the kept game and reads the solved list from the crossword now in
    // `game`.
    placeLaidOut();
}

void GameWindow::newGame()
{
    if (crosswordCount < 1) {
        // No record to lay out: say so and leave the board as it is.
        ui::message(language::langText(text::DatabaseReadError), play::openingErrorTitle(), ui::Buttons::Ok);
        return;
    }
    // Also cancels a running generation, which layOut() does not do itself.
    clearBoard();
    layOut(drawNewGame());
}

void GameWindow::chooseCrossword()
{
    const QString answer = ui::prompt(play::crosswordNumberPrompt(crosswordCount), play::crosswordNumberTitle());
    const play::CrosswordChoice choice = play::chooseCrossword(answer, crosswordCount);
    // Nothing chosen: the game in play and any running generation stay untouched.
    if (choice.kind == play::CrosswordChoice::Kind::None)
        return;
    // A number too large still clears the board; the game goes on under it.
    clearBoard();
    if (choice.kind == play::CrosswordChoice::Kind::OutOfRange) {
        ui::message(play::badCrosswordNumberText(crosswordCount), play::openingErrorTitle(), ui::Buttons::Ok);
        return;
    }
    layOut(choice.record);
}

void GameWindow::openEditor()
{
    ui::switchTo(ui::WindowId::Editor, this);
}

void GameWindow::openOptions()
{
    ui::switchTo(ui::WindowId::Options, this);
}

void GameWindow::openHelp()
{
    ui::open(ui::WindowId::Help);
}

void GameWindow::exitProgram()
{
    // Written before the program is told to end, so the latest moves are kept and not only those
    // of the last timer tick.
    keepGame();
    ui::endProgram();
}

void GameWindow::keyRelease(int key)
{
    switch (key) {
    case Qt::Key_F1: openHelp(); break;
    case Qt::Key_F2: newGame(); break;
    case Qt::Key_F3: chooseCrossword(); break;
    case Qt::Key_F4: openEditor(); break;
    case Qt::Key_F5: openOptions(); break;
    case Qt::Key_F10: ui::open(ui::WindowId::Records); break;
    case Qt::Key_F8: hint(); break;
    case Qt::Key_F9: generateCrossword(); break;
    default: break;
    }
}

void GameWindow::keyPress(const QKeyEvent& event)
{
    // The cursor sees the key before the repeat test, so a held arrow keeps moving while undo,
    // redo and save act once a keystroke.
    if (cursorKey(event))
        return;
    // One step a keystroke: a held key does not run through the history.
    if (event.isAutoRepeat())
        return;
    if (event.matches(QKeySequence::Undo))
        undo();
    else if (event.matches(QKeySequence::Redo))
        redo();
    else if (event.matches(QKeySequence::Save))
        keepGeneratedCrossword();
}

void GameWindow::cellClick(int cell)
{
    if (cell < boardCell(0) || cell >= boardCell(grid::BoardCells))
        return; // clue cells do nothing in the game
    // The array's numbering starts with the clue cells; taking off boardCell(0) gives the model's
    // own cell number.
    showChange(game.click(cell - boardCell(0)));
    // After the repaint, because the change may have recoloured the very clue lines the cursor
    // tints.
    cursorToClick(cell - boardCell(0));
}

void GameWindow::cellPress(int cell)
{
    if (cell >= boardCell(0))
        showChange(game.press(cell - boardCell(0)));
}

void GameWindow::pressMove(QPoint position)
{
    // Moves without a running drag are dropped here, before any square is worked out.
    if (!game.drag().active())
        return;
    const QPoint square = boardSquareAt(position);
    showChange(game.moveTo(square.x(), square.y()));
}

void GameWindow::pressRelease()
{
    game.release();
}

QPoint GameWindow::boardSquareAt(QPoint position)
{
    // Neighbouring cells share a pixel, which belongs to the later one: the
    // square of a point is a plain division (rounded down, also off the board).
    auto square = [](int pixel) {
        // The negative branch rounds down, where plain division would round towards zero. With a
        // Square of 12, pixel 25 is in square 2, -12 gives -(23 / 12) = -1 and -13 gives -2.
        return pixel >= 0 ? pixel / grid::Square : -((grid::Square - 1 - pixel) / grid::Square);
    };
    // The grid starts with the clue places, so they are taken off: a point in the clue area left
    // of the board gets a negative column, one above it a negative row.
    return {square(position.x() - GridOrigin.x()) - grid::Places, square(position.y() - GridOrigin.y()) - grid::Places};
}

void GameWindow::undo()
{
    showChange(game.undo());
}

void GameWindow::redo()
{
    showChange(game.redo());
}

void GameWindow::hint()
{
    // Off, or before the window is there: not even a draw of the random source.
    if (!game.on(options::Extra::Hints) || !controls.cells)
        return;
    // Spreads a draw below 1 over the 32-bit seeds: 0.25 becomes 1073741824. A draw of exactly 1
    // would not fit.
    const auto seed = std::uint32_t(platform::random() * 4294967296.0);
    const play::GameChange change = game.hint(seed);
    if (change.nothingToHint) {
        ui::message(extratext::extraText(extratext::NothingToHint), extratext::extraText(extratext::HintTitle),
                    ui::Buttons::Ok);
        return;
    }
    showChange(change);
}

void GameWindow::generateCrossword()
{
    using extratext::extraText;
    if (!game.on(options::Extra::GeneratedCrosswords) || !controls.cells)
        return;
    const QString answer =
        ui::prompt(extraText(extratext::GeneratePrompt), extraText(extratext::GenerateTitle), generateAnswer);
    // The controls are tested a second time because the window may have closed while the prompt
    // was waiting.
    if (answer.isEmpty() || !controls.cells)
        return;
    const std::optional<play::GenerateAsk> ask = play::readGenerateAnswer(answer);
    if (!ask) {
        ui::message(extraText(extratext::GenerateBadAnswer), extraText(extratext::GenerateTitle), ui::Buttons::Ok);
        return;
    }
    // Kept as the text the next prompt starts with; a bad answer returns earlier and leaves the
    // last good one in place.
    generateAnswer = play::generateAnswerText(*ask);
    // Made and connected on first use only. Connecting again on each run would lay out every
    // result more than once.
    if (!maker_) {
        maker_ = std::make_unique<play::CrosswordMaker>();
        QObject::connect(maker_.get(), &play::CrosswordMaker::made, maker_.get(),
                         [this](const generator::Crossword& made) { layOutGenerated(made); });
        QObject::connect(maker_.get(), &play::CrosswordMaker::failed, maker_.get(), [this] { generationFailed(); });
        QObject::connect(maker_.get(), &play::CrosswordMaker::slow, maker_.get(), [this] { showGenerating(); });
    }
    // The game in play goes at once, as with New Game; its clues go too.
    controls.checkTimer->stop();
    controls.clockTimer->stop();
    // A save still running for the crossword that goes now must not report on the empty board.
    ++layoutSerial_;
    showChange(game.freshBoard());
    for (int i = 0; i < grid::ClueCells; ++i)
        controls.cells->setText(clueCell(i), QString());
    controls.authorNote->clear();
    controls.dateLabel->clear();
    // The result comes back through the signals connected above. Until then the board is blank and
    // both timers stand still; showLaidOut() starts them again.
    maker_->start(play::generationRequest(*ask, play::drawGenerationSeed()));
}

void GameWindow::layOutGenerated(const generator::Crossword& crossword)
{
    // A result can arrive after the window closed; without cells there is nothing to lay it on.
    if (!controls.cells)
        return;
    showLaidOut(game.layOutGenerated(play::generatedRecord(crossword, database::todayText()),
                                     crossword.grading.grade));
}

void GameWindow::generationFailed()
{
    if (!controls.cells)
        return;
    // Takes away the waiting text showGenerating() may have put there. The board stays empty until
    // another crossword is laid out.
    controls.authorNote->clear();
    ui::message(extratext::extraText(extratext::GenerateNoneFound), extratext::extraText(extratext::GenerateTitle),
                ui::Buttons::Ok);
}

void GameWindow::showGenerating()
{
    // Borrows the author's note for the waiting text; showLaidOut() overwrites it with the real
    // note and generationFailed() clears it.
    if (controls.authorNote)
        controls.authorNote->setText(extratext::extraText(extratext::Generating));
}

void GameWindow::stopGenerating()
{
    if (maker_)
        maker_->cancel();
}

void GameWindow::keepGeneratedCrossword()
{
    // One save at a time: a second Ctrl+S during the wait would add the same crossword twice.
    if (keeping_)
        return;
    // Only a generated crossword not kept yet; a shipped one is there already.
    if (!game.on(options::Extra::GeneratedCrosswords) || !controls.cells || game.generatedGrade() == 0
        || game.crossword() != 0)
        return;
    const database::CrosswordRecord record = authoring::buildRecord(
        board.clues(), database::todayText(), play::GeneratedRecordNote, play::GeneratedRecordNote);
    keeping_ = true;
    // The record goes in as one whole line or not at all, as the editor's Save.
    keeper_.append(record, [this, serial = layoutSerial_](bool ok) {
        // Released before any return below; otherwise a save that ends after a change of crossword
        // would block all later ones.
        keeping_ = false;
        // The count follows the database even when the crossword saved is no longer in play.
        if (ok)
            crosswordCount = database::countCrosswords();
        // Another crossword in play, or the window closed: nothing to show.
        if (serial != layoutSerial_ || !controls.cells)
            return;
        if (!ok) {
            ui::message(language::langText(text::SaveFailed), language::langText(text::SaveFailedTitle),
                        ui::Buttons::Ok);
            return;
        }
        // The record went in at the end, so its number is the new count. With a number the
        // crossword no longer passes the test above, and another Ctrl+S does nothing.
        game.keptAs(crosswordCount);
        ui::message(extratext::extraText(extratext::GeneratedKept) + QString::number(crosswordCount),
                    extratext::extraText(extratext::GenerateTitle), ui::Buttons::Ok);
    });
}

void GameWindow::flashTick()
{
    const int flashing = game.flashCell();
    if (flashing < 0 || !controls.cells)
        return;
    // Phases of the flash: the flash colour, the cell's own, and so on.
    if (flashPhase_ >= play::HintFlashMs / FlashPhaseMs) {
        // The change names the cell as ended, and showChange() then stops the timer and restores
        // the cell's own colour.
        showChange(game.endFlash());
        return;
    }
    const int cell = boardCell(flashing);
    if (flashPhase_ % 2 == 0) {
        controls.cells->setBack(cell, HintFlash);
        controls.cells->setFore(cell, HintFlash);
    } else {
        showBoardCell(flashing);
    }
    ++flashPhase_;
}

void GameWindow::iconTick()
{
    chromefiles::iconTick(controls.root, iconFrame);
}

void GameWindow::clockTick()
{
    game.tick();
}

void GameWindow::checkTick()
{
    if (isLoaded() && board.solved())
        win();
}

void GameWindow::win()
{
    // Stopped first, so no later tick reports the same board again while the
    // boxes below wait, and the time stays what it was.
    controls.checkTimer->stop();
    controls.clockTimer->stop();
    ui::message(QStringLiteral("you vin"), QString(), ui::Buttons::Ok);
    // Comes after the box, so a game the keep timer may write while the box waits is dropped here
    // too.
    placeWon();
    // The clock has been stopped since the top of this method, so the record gets the same seconds
    // as the solved list.
    records::enterSolve(clock.seconds(), board.playableCells());
    ui::open(ui::WindowId::Records);
}

// ---- The player's place -----------------------------------------------------

void GameWindow::createPlace()
{
    // Read from the options, because the game receives its switches only later, in onLoad(). An
    // extra that is off leaves its pointers null, and the other methods test those.
    const options::ExtraSwitches on = options::readExtras();
    if (on[int(options::Extra::SolvedCrosswords)]) {
        // Two lines under the date, in the date's look.
        auto line = [this](const char* name, const QRect& place) {
            auto* l = new PlainLabel(controls.root);
            l->setObjectName(QLatin1String(name));
            l->setGeometry(place);
            l->setFont(labelFont());
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setPalette(controls.dateLabel->palette());
            return l;
        };
        placeControls.solvedLine = line("solvedLine", SolvedLinePlace);
        placeControls.gradeLine = line("gradeLine", GradeLinePlace);
    }
    if (on[int(options::Extra::KeepGame)]) {
        auto* t = new QTimer(controls.root);
        t->setObjectName(QStringLiteral("keepTimer"));
        t->setInterval(KeepIntervalMs);
        QObject::connect(t, &QTimer::timeout, controls.root, [this] { keepGame(); });
        // Runs from the start, even with no crossword laid out; keepGame() decides at each tick
        // whether there is something to write.
        t->start();
        placeControls.keepTimer = t;
    }
    // The cursor's state outlives the widgets, so it is put away for the new window, where no
    // frame or tint has been drawn yet.
    cursor.hide();
    if (on[int(options::Extra::KeyboardPlay)]) {
        placeControls.cursorFrame = new keyboardcursor::Ring(controls.root);
        keyboardcursor::watchKeys(controls.root, placeControls.cursorFrame, [](const QKeyEvent&) {}, [this] { cursorShiftReleased(); });
    }
}

void GameWindow::closePlace()
{
    // While the window closes, the game is written one last time; this needs the model only, not
    // the widgets.
    keepGame();
    placeControls = {};
}

void GameWindow::keepGame()
{
    // A won game is not written again, or it would come back as unfinished after placeWon()
    // dropped it.
    if (!game.on(options::Extra::KeepGame) || won_ || !play::worthKeeping(game))
        return;
    play::KeptGame kept = play::keptGame(game);
    if (lastKept_ && *lastKept_ == kept)
        return;
    // Remembered only when the write worked, so a failed one is tried again at the next tick.
    if (play::writeKeptGame(kept))
        lastKept_ = std::move(kept);
}

void GameWindow::returnKeptGame()
{
    const options::ExtraSwitches on = options::readExtras();
    if (!on[int(options::Extra::KeepGame)])
        return;
    play::KeptGameReturn back = play::returnKeptGame(on);
    if (back.kind == play::KeptGameReturn::Kind::Gone) {
        // Dropped before the message, so the next load does not report the same lost game again.
        play::dropKeptGame();
        lastKept_.reset();
        ui::message(play::keptGameGoneText(), play::keptGameTitle(), ui::Buttons::Ok);
        return;
    }
    if (back.kind != play::KeptGameReturn::Kind::Back)
        return;
    // Replaces the whole model, so everything below is painted from it directly and not through a
    // GameChange.
    game = std::move(*back.game);
    won_ = false;
    // What was just read counts as written, so the timer writes nothing until the game differs
    // from it.
    lastKept_ = play::keptGame(game);
    for (int i = 0; i < grid::ClueCells; ++i)
        controls.cells->setText(clueCell(i), valueText(board.clue(i)));
    controls.authorNote->setText(board.note());
    controls.dateLabel->setText(board.date());
    showBoard();
    // With the extra off the clue cells keep the ground create() gave them.
    if (game.on(options::Extra::FinishedLines))
        for (int line = 0; line < grid::Lines; ++line)
            showLine(line, game.lineFinished(line));
    controls.checkTimer->start();
    controls.clockTimer->start();
    hideCursor();
    showSolvedLine();
}

void GameWindow::showSolvedLine()
{
    // Both lines are made together in createPlace(), so this one test covers the grade line as
    // well.
    if (!placeControls.solvedLine)
        return;
    // A generated crossword has no number until Ctrl+S keeps it, but it has
    // clues and a grade all the same.
    if (game.clueCode().isEmpty()) {
        placeControls.solvedLine->clear();
        placeControls.gradeLine->clear();
        return;
    }
    const play::SolvedList solved = play::readSolved();
    placeControls.solvedLine->setText(play::solvedLine(solved.find(game.clueCode())));
    placeControls.gradeLine->setText(play::gradeText(play::crosswordGrade(game)));
}

void GameWindow::placeLaidOut()
{
    // Must come before keepGame(), which writes nothing while the last game still counts as won.
    won_ = false;
    hideCursor();
    showSolvedLine();
    keepGame();
}

void GameWindow::placeWon()
{
    won_ = true;
    if (game.on(options::Extra::SolvedCrosswords)) {
        const int seconds = clock.seconds();
        play::rememberWin(game.clueCode(), seconds, play::score(seconds, board.playableCells()));
        // Read again after the win was stored, so the line already includes this solve.
        showSolvedLine();
    }
    if (game.on(options::Extra::KeepGame)) {
        // A solved game must not come back at the next load; lastKept_ is emptied with it, so the
        // next game is compared with nothing.
        play::dropKeptGame();
        lastKept_.reset();
    }
}

int GameWindow::drawNewGame() const
{
    if (!game.on(options::Extra::SolvedCrosswords))
        return play::drawCrossword(crosswordCount);
    return play::drawUnsolvedCrossword(crosswordCount, play::crosswordCodes(crosswordCount), play::readSolved());
}

// ---- Keyboard play ------------------------------------------------------------

bool GameWindow::cursorKey(const QKeyEvent& event)
{
    if (!game.on(options::Extra::KeyboardPlay) || !placeControls.cursorFrame)
        return false;
    // Shift is left out because it means painting, and the keypad flag because its arrows count
    // too. With Ctrl or Alt the key goes on to the shortcuts in keyPress().
    const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    play::CursorStep step;
    switch (event.key()) {
    case Qt::Key_Left: step = play::CursorStep::Left; break;
    case Qt::Key_Right: step = play::CursorStep::Right; break;
    case Qt::Key_Up: step = play::CursorStep::Up; break;
    case Qt::Key_Down: step = play::CursorStep::Down; break;
    case Qt::Key_Home: step = play::CursorStep::LineStart; break;
    case Qt::Key_End: step = play::CursorStep::LineEnd; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One step a keystroke, as one click.
        if (cursor.shown() && !event.isAutoRepeat() && !game.drag().active()) {
            const int cell = cursor.cell();
            if (game.on(options::Extra::DragPainting)) {
                // A press released at once is a drag of one cell, which does a click's work while
                // drag painting is on.
                showChange(game.press(cell));
                game.release();
            } else {
                showChange(game.click(cell));
            }
            // The change may have recoloured the clues of a finished or reopened line, so the
            // cursor's tint is laid on again.
            markCursorLines(cell, true);
        }
        // The key counts as used even when it did nothing, so keyPress() looks no further.
        return true;
    default: return false;
    }
    const int before = cursor.cell();
    if (!cursor.shown()) {
        cursor.show(board); // the first arrow only shows it
        showCursor(before);
        return true;
    }
    const bool painting = (event.modifiers() & Qt::ShiftModifier) && game.on(options::Extra::DragPainting);
    // Shift is up although its release was not seen here; the stroke ends before the cursor moves
    // on.
    if (!painting && keyboardPainting_)
        cursorShiftReleased();
    if (painting && !game.drag().active()) {
        // The first Shift step presses the cell the cursor is leaving, so the stroke begins there
        // and takes its state from that cell.
        showChange(game.press(before));
        keyboardPainting_ = true;
    }
    // Only a step that really moved extends the stroke. The cell number splits into column and
    // row: on a board 35 wide, cell 73 is column 3, row 2.
    if (cursor.step(step, board) && painting)
        showChange(game.moveTo(cursor.cell() % grid::Size, cursor.cell() / grid::Size));
    showCursor(before);
    return true;
}

void GameWindow::cursorShiftReleased()
{
    // Only a stroke begun by the keyboard is released, so letting go of Shift does not end a drag
    // of the mouse.
    if (keyboardPainting_)
        game.release();
    keyboardPainting_ = false;
}

void GameWindow::markCursorLines(int cell, bool marked)
{
    if (cell < 0 || !controls.cells)
        return;
    const int lines[] = {cell % grid::Size, grid::Size + cell / grid::Size};
    for (int line : lines) {
        if (marked) {
            for (int place = 0; place < grid::Places; ++place)
                controls.cells->setBack(clueCell(grid::Places * line + place), CursorClueBack);
        } else {
            // Taking the tint away gives back the line's proper ground, grey for a finished line,
            // not simply the plain one.
            showLine(line, game.on(options::Extra::FinishedLines) && game.lineFinished(line));
        }
    }
}

void GameWindow::showCursor(int before)
{
    keyboardcursor::Ring* frame = placeControls.cursorFrame;
    if (!frame)
        return;
    const int cell = cursor.cell();
    // The old lines lose their tint before the new ones get it. Two cells in one row share that
    // row's line, and the other order would wipe it.
    if (before != cell)
        markCursorLines(before, false);
    if (cell < 0) {
        frame->hide();
        return;
    }
    markCursorLines(cell, true);
    frame->around(controls.cells->cellRect(boardCell(cell)));
    // The cells are no widgets of their own, so a screen reader hears of the move through a focus
    // event naming the cell as a child of the array.
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(controls.cells, QAccessible::Focus);
        focus.setChild(boardCell(cell));
        QAccessible::updateAccessibility(&focus);
    }
}

void GameWindow::cursorToClick(int cell)
{
    // A click moves a cursor that is showing but does not bring up a hidden one.
    if (!cursor.shown() || !placeControls.cursorFrame)
        return;
    const int before = cursor.cell();
    cursor.placeAt(cell, board);
    showCursor(before);
}

void GameWindow::hideCursor()
{
    cursorShiftReleased();
    // The old cell is noted before hiding, since showCursor() needs it to take the tint off its
    // two lines.
    const int before = cursor.cell();
    cursor.hide();
    showCursor(before);
}
