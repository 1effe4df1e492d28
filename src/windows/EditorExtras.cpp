/*
 * Keeps a drawn picture, the clue cells and a short verdict text in step in the puzzle editor.
 * Presses and drags on DrawingBoard reach EditorWindow through three callbacks; the window changes
 * drawing_, recounts the clues of the touched lines and repaints. The other way round,
 * drawingFromClues() searches for a picture that fits clues loaded as a whole. Clue changes
 * restart a zero-length timer, so checkVerdict() runs once control is back in the event loop.
 * applyExtras() builds and deletes the board and the verdict widgets, and a null pointer in
 * controls marks an extra that is off.
 */
#include "windows/EditorExtras.h"

#include "core/crossword/codec.h"
#include "core/crossword/grid.h"
#include "core/crossword/importers.h"
#include "core/crossword/clue_lines.h"
#include "core/platform/DataFiles.h"
#include "core/settings/Extras.h"
#include "core/settings/ExtrasTexts.h"
#include "widgets/Chrome.h"
#include "widgets/Dialogs.h"
#include "widgets/PictureButton.h"
#include "windows/EditorWindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <type_traits>

namespace editorextras {

namespace {
const QColor EmptyBack(255, 255, 255);
const QColor FilledBack = ui::Navy;
const QColor VerdictColour(255, 255, 255);

// Clues that come in whole (Open, import) are drawn as a picture when one is
// found this quickly; the verdict line says the rest.
constexpr int PictureSearchMs = 200;

// The clues as Save stores them: a value the clue code cannot hold (a
// fraction, a negative number) is stored as an empty cell.
grid::Values savedValues(const authoring::Values& typed)
{
    // The array starts zeroed and takes the typed values as doubles, the form CluesToCode()
    // accepts. Decoding that code again gives the values a saved record would hold.
    std::array<double, grid::ClueCells> values{};
    std::copy(typed.begin(), typed.end(), values.begin());
    return codec::decodeAll(codec::CluesToCode(values));
}

QFont verdictFont()
{
    QFont f = ui::windowFont();
    f.setPointSizeF(8.25);
    return f;
}
} // namespace

bool fitsBoard(const solver::Clues& clues, const verdict::Naming& naming, QString* reason)
{
    // The size is tested first, so a puzzle that is too large is refused for its size even if some
    // line also has too many blocks. On success the reason is left untouched.
    if (clues.width > grid::Size || clues.height > grid::Size) {
        *reason = QStringLiteral("%1 by %2 is larger than %3 by %3").arg(clues.width).arg(clues.height).arg(grid::Size);
        return false;
    }
    for (const bool column : {true, false}) {
        const std::vector<solver::Line>& lines = column ? clues.columns : clues.rows;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (int(lines[i].size()) <= grid::Places)
                continue;
            const int first = column ? naming.firstColumn : naming.firstRow;
            *reason = QStringLiteral("%1 has %2 blocks; at most %3 fit")
                          .arg(verdict::lineName(column, first + int(i)))
                          .arg(lines[i].size())
                          .arg(grid::Places);
            return false;
        }
    }
    return true;
}

DrawingBoard::DrawingBoard(QWidget* parent, QPoint gridOrigin) : ui::CellArray(parent)
{
    setGeometry(BoardArea);
    // Turns window pixels into widget pixels. With gridOrigin (6, 30) and the board at (125, 149),
    // origin_ is (-119, -119): square (0, 0) lies above and to the left of this widget.
    origin_ = gridOrigin - BoardArea.topLeft();
    QVector<QRect> rects;
    rects.reserve(grid::BoardCells);
    for (int i = 0; i < grid::BoardCells; ++i) {
        const grid::SquarePos s = grid::boardSquare(i);
        rects.append(QRect(origin_.x() + grid::Square * s.j, origin_.y() + grid::Square * s.i, grid::CellSize,
                           grid::CellSize));
    }
    setCells(rects, EmptyBack, EmptyBack);
    setGrid(origin_);
    setAccessibleName(QStringLiteral("Drawing"));
}

void DrawingBoard::showCell(int cell, bool filled)
{
    setBack(cell, filled ? FilledBack : EmptyBack);
}

bool DrawingBoard::showsFilled(int cell) const
{
    return back(cell) == FilledBack;
}

QPoint DrawingBoard::squareAt(QPoint p) const
{
    // Rounding down, not towards zero, keeps points before the origin on negative squares: pixel
    // -1 gives square -1, where truncation would give 0. Taking off grid::Places skips the clue
    // squares ahead of the board, so with ten places the window's square 12 is board column 2.
    auto square = [](int pixels) { return int(std::floor(pixels / double(grid::Square))) - grid::Places; };
    return {square(p.x() - origin_.x()), square(p.y() - origin_.y())};
}

void DrawingBoard::press(QMouseEvent* event)
{
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0) {
        event->ignore(); // the lines at the board's edge are the window's background
        return;
    }
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Set only by a left press on a cell, so moves and releases of a press that began elsewhere
    // are dropped by the handlers below.
    stroke_ = true;
    if (onPress)
        onPress(cell);
}

void DrawingBoard::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

void DrawingBoard::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click flips the cell back, as a second click would.
    press(event);
}

void DrawingBoard::mouseMoveEvent(QMouseEvent* event)
{
    if (!stroke_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint s = squareAt(event->position().toPoint());
    if (onMove)
        onMove(s.x(), s.y());
}

void DrawingBoard::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go of another button during a left drag leaves the stroke running.
    if (event->button() != Qt::LeftButton || !stroke_)
        return;
    stroke_ = false;
    if (onRelease)
        onRelease();
}

} // namespace editorextras

// ---- The editor's handlers for the extras ---------------------------------------

using editorextras::DrawingBoard;

QString EditorWindow::extraText(int number) const
{
    // Text numbers count from 1 and the list from 0. value() yields an empty string for a number
    // outside the list, for instance before the texts are loaded.
    return extraTexts_.value(number - 1);
}

// applyExtras() compares its argument with options::ExtraSwitches{} and indexes it by
// options::Extra, so the two types must stay one.
static_assert(std::is_same_v<EditorWindow::ExtraSwitches, options::ExtraSwitches>);

void EditorWindow::applyExtras(const ExtraSwitches& on)
{
    // Stored before the test for a window, so the switches are kept even while none is loaded.
    extrasOn = on;
    Controls& c = controls;
    if (!c.root)
        return;
    if (on != options::ExtraSwitches{})
        extraTexts_ = extratext::extraTexts();

    const bool drawing = on[int(options::Extra::EditorDrawing)];
    // Tied to a missing board, so a second call with the same switches leaves the board and its
    // picture alone.
    if (drawing && !c.drawingBoard) {
        c.drawingBoard = new DrawingBoard(c.root, QPoint(6, 30));
        c.drawingBoard->onPress = [this](int cell) { pressBoardCell(cell); };
        c.drawingBoard->onMove = [this](int column, int row) { strokeTo(column, row); };
        c.drawingBoard->onRelease = [this] { endStroke(); };
        c.drawingBoard->show();
        // The board must exist by now, because drawingFromClues() paints on it. When a picture is
        // found the clues are rewritten from it, so the lines need a new check.
        if (drawingFromClues())
            checkWholeGrid();
    } else if (!drawing && c.drawingBoard) {
        // The clues stay as drawn; only the picture goes.
        delete c.drawingBoard;
        c.drawingBoard = nullptr;
        drawing_.fill(false);
        // The deleted board can no longer report the button's release, so an unfinished stroke
        // ends here.
        stroke_.release();
    }

    const bool verdict = on[int(options::Extra::SolverVerdict)];
    if (verdict && !c.verdictLine) {
        c.verdictLine = new QLabel(c.root);
        c.verdictLine->setObjectName(QStringLiteral("verdictLine"));
        c.verdictLine->setGeometry(editorextras::VerdictPlace);
        c.verdictLine->setFont(editorextras::verdictFont());
        c.verdictLine->setTextFormat(Qt::PlainText);
        c.verdictLine->setWordWrap(true);
        c.verdictLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Presses on it still drag the window, as on the free area before.
        c.verdictLine->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = c.verdictLine->palette();
        p.setColor(QPalette::WindowText, editorextras::VerdictColour);
        c.verdictLine->setPalette(p);
        c.verdictLine->show();
        c.verdictCheck = new extras::VerdictCheck(c.root, verdictFrameMs);
        QObject::connect(c.verdictCheck, &extras::VerdictCheck::settled, c.root, [this](extras::Verdict v) {
            if (awaitingVerdict_)
                showVerdict(v);
        });
        c.verdictTimer = new QTimer(c.root);
        c.verdictTimer->setSingleShot(true);
        c.verdictTimer->setInterval(0);
        QObject::connect(c.verdictTimer, &QTimer::timeout, c.root, [this] { checkVerdict(); });
        // The first check is made directly: the timer did not exist yet when the drawing step
        // above may have reported changed clues.
        checkVerdict();
    } else if (!verdict && c.verdictLine) {
        delete c.verdictLine;
        delete c.verdictCheck;
        delete c.verdictTimer;
        c.verdictLine = nullptr;
        c.verdictCheck = nullptr;
        c.verdictTimer = nullptr;
        awaitingVerdict_ = false;
    }
}

void EditorWindow::pressBoardCell(int cell)
{
    if (!drawingOn() || cell < 0 || cell >= grid::BoardCells)
        return;
    // The pressed cell flips, and its new state becomes the colour of the whole stroke: a press on
    // a filled cell empties it, and the drag then empties the cells it crosses.
    const bool filled = !drawing_[cell];
    drawCell(cell, filled);
    stroke_.press(cell, filled ? play::CellState::Filled : play::CellState::Empty);
}

void EditorWindow::strokeTo(int column, int row)
{
    if (!drawingOn() || !stroke_.active())
        return;
    const bool filled = stroke_.state() == play::CellState::Filled;
    for (int cell : stroke_.moveTo(column, row, nullptr))
        drawCell(cell, filled);
}

void EditorWindow::endStroke()
{
    stroke_.release();
}

void EditorWindow::drawCell(int cell, bool filled)
{
    if (!drawingOn() || drawing_[cell] == filled)
        return;
    drawing_[cell] = filled;
    controls.drawingBoard->showCell(cell, filled);
    for (const int line : {grid::boardColumn(cell), grid::Size + grid::boardRow(cell)}) {
        const std::array<int, grid::Places> places = extras::lineCluesFromPicture(drawing_, line);
        for (int k = 0; k < grid::Places; ++k)
            setClue(grid::Places * line + k, places[k] ? QString::number(places[k]) : QString());
    }
    // The face is loaded when the state changes: a drag sets it cell by cell.
    const bool allowed = showLineLooks().allowed();
    if (allowed != controls.saveButton->isEnabled())
        setSaveAllowed(allowed);
    cluesChanged();
}

bool EditorWindow::drawingFromClues()
{
    // Starts from an empty picture, so the board ends up blank when no picture is found. Callers
    // must have the board on, as it is used below without a test.
    drawing_.fill(false);
    stroke_.release();
    const solver::Clues clues = cluelines::boardClues(editorextras::savedValues(clues_.values()));
    bool found = false;
    if (clues.width > 0 && clues.height > 0) {
        solver::Options search;
        search.timeLimitMs = editorextras::PictureSearchMs;
        const solver::Result result = solver::solve(clues, search);
        // Any picture the clues allow has exactly these clues.
        found = (result.outcome == solver::Outcome::Unique || result.outcome == solver::Outcome::Several)
                && int(result.solution.size()) == clues.width * clues.height;
        // The solution runs row by row at the clues' own width, the drawing at the board's. For
        // clues 5 wide, row 2 and column 3 is solution[13], which goes to drawing_[boardIndex(3,
        // 2)].
        if (found)
            for (int r = 0; r < clues.height; ++r)
                for (int c = 0; c < clues.width; ++c)
                    drawing_[grid::boardIndex(c, r)] = result.solution[r * clues.width + c] == solver::Black;
    }
    for (int i = 0; i < grid::BoardCells; ++i)
        controls.drawingBoard->showCell(i, drawing_[i]);
    if (found) {
        // A line the game blocks (place 9 empty) shows as the picture has it: empty.
        clues_.setValues(extras::cluesFromPicture(drawing_).values);
        showClueTexts();
    }
    return found;
}

void EditorWindow::importPuzzle()
{
    const QString path = ui::openFile(extraText(extratext::ImportDialogTitle), extraText(extratext::ImportFilter));
    if (path.isEmpty() || !controls.clueCells)
        return;
    const QString title = extraText(extratext::ImportMessageTitle);
    QByteArray bytes;
    const QFileInfo file(path);
    QString reason;
    // Tested before the read. Exactly 4194304 bytes still pass; one more sets a reason, which also
    // keeps parseAny() from running below.
    if (file.isFile() && file.size() > editorextras::LargestPuzzleFile) {
        reason = QStringLiteral("it is larger than %1 MB").arg(editorextras::LargestPuzzleFile / (1024 * 1024));
    } else if (!platform::readPath(path, &bytes)) {
        ui::message(extraText(extratext::ImportUnreadable) + file.fileName(), title, ui::Buttons::Ok);
        return;
    }
    importers::Puzzle puzzle;
    bool fits = reason.isEmpty() && importers::parseAny(bytes, &puzzle, &reason);
    if (fits) {
        // Empty edge lines go, so the picture starts at the board's corner
        // as the game lays it out.
        verdict::Naming naming;
        importers::trimEmptyBorder(&puzzle.clues, &naming);
        fits = editorextras::fitsBoard(puzzle.clues, naming, &reason);
    }
    if (!fits) {
        ui::message(extraText(extratext::ImportRefused) + reason, title, ui::Buttons::Ok);
        return;
    }
    // The clues are replaced only here, after every test, so a refused file leaves the old ones in
    // place.
    clues_.setValues(importers::clueValues(puzzle.clues));
    if (drawingOn())
        drawingFromClues();
    showClueTexts();
    checkWholeGrid();
}

void EditorWindow::cluesChanged()
{
    // start() on a running timer restarts it, so many changes within one event lead to a single
    // check.
    if (controls.verdictTimer)
        controls.verdictTimer->start();
}

void EditorWindow::checkVerdict()
{
    if (!controls.verdictCheck)
        return;
    // The editor's own check on the clues as typed comes first, as its colours
    // and the save state show it; then the clues as Save stores them.
    const authoring::GridCheck typed = clues_.check();
    extras::Verdict verdict;
    // A line that is too long outranks differing totals, and the solver is asked only when neither
    // applies.
    if (typed.tooLong) {
        verdict = extras::Verdict::LineTooLong;
    } else if (typed.sumsDiffer) {
        verdict = extras::Verdict::TotalsDiffer;
    } else {
        verdict = controls.verdictCheck->check(editorextras::savedValues(clues_.values()));
    }
    // An answer still owed for earlier clues must not replace this one.
    awaitingVerdict_ = verdict == extras::Verdict::Checking;
    showVerdict(verdict);
}

void EditorWindow::showVerdict(extras::Verdict verdict)
{
    shownVerdict_ = verdict;
    if (controls.verdictLine)
        controls.verdictLine->setText(extraText(extras::verdictText(verdict)));
}
