/*
 * Keeps the clue sheet and the drawn picture in agreement while drawing is on, and tracks which
 * verdict the window shows. Clues that come in whole are solved into a picture, whose own clues
 * then replace them; a drawn cell works the other way and rewrites the clues of its column and
 * row. Loading and drawing steps return an EditorChange naming what to show again. A late verdict
 * comes in through settleVerdict(), which accepts it only while one is owed.
 */
#include "core/authoring/Editor.h"

#include "core/crossword/clue_lines.h"
#include "core/crossword/codec.h"

#include <algorithm>

namespace authoring {

namespace {
// Clues that come in whole are drawn as a picture when one is found this
// quickly; the verdict line says the rest.
constexpr int PictureSearchMs = 200;

void addOnce(std::vector<int>& list, int item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}
} // namespace

EditorChange Editor::cameWhole()
{
    EditorChange change;
    change.allClues = true;
    if (drawingOn_) {
        drawingFromClues();
        change.wholeDrawing = true;
    }
    return change;
}

EditorChange Editor::newCrossword()
{
    clues_.clear();
    return cameWhole();
}

EditorChange Editor::open(const QString& code)
{
    return load(codec::decodeAll(code));
}

EditorChange Editor::load(const grid::Values& values)
{
    clues_.setValues(values);
    return cameWhole();
}

PuzzleImport Editor::importPuzzle(const QString& path, EditorChange* change)
{
    PuzzleImport result = authoring::importPuzzle(path);
    *change = result.outcome == PuzzleImport::Outcome::Loaded ? load(result.values) : EditorChange{};
    return result;
}

EditorChange Editor::setDrawing(bool on)
{
    EditorChange change;
    if (on == drawingOn_)
        return change;
    drawingOn_ = on;
    change.wholeDrawing = true;
    // Clue texts are rewritten only when a picture was found; otherwise they stay and just the
    // drawing changes.
    if (on)
        change.allClues = drawingFromClues();
    else
        drawing_.fill(false); // the clues stay as drawn; only the picture goes
    stroke_.release();
    return change;
}

bool Editor::drawingFromClues()
{
    // Emptied first, so each early return leaves a blank drawing and the clues untouched.
    drawing_.fill(false);
    stroke_.release();
    const solver::Clues clues = cluelines::boardClues(clues_.values());
    if (clues.width == 0 || clues.height == 0)
        return false;
    solver::Options search;
    search.timeLimitMs = PictureSearchMs;
    const solver::Result result = solver::solve(clues, search);
    // Any picture the clues allow has exactly these clues.
    const bool found = (result.outcome == solver::Outcome::Unique || result.outcome == solver::Outcome::Several)
                       && int(result.solution.size()) == clues.width * clues.height;
    if (!found)
        return false;
    // The solution runs row by row, clues.width cells to a row: with width 5, row 2 and column 3
    // are at 2 * 5 + 3 = 13.
    for (int r = 0; r < clues.height; ++r)
        for (int c = 0; c < clues.width; ++c)
            drawing_[grid::boardIndex(c, r)] = result.solution[r * clues.width + c] == solver::Black;
    // A line the game blocks (place 9 empty) shows as the picture has it: empty.
    clues_.setValues(cluesFromPicture(drawing_).values);
    return true;
}

EditorChange Editor::press(int cell)
{
    if (!drawingOn_ || cell < 0 || cell >= grid::BoardCells)
        return {};
    const bool filled = !drawing_[cell];
    EditorChange change = draw(cell, filled);
    stroke_.press(cell, filled ? play::CellState::Filled : play::CellState::Empty);
    return change;
}

EditorChange Editor::strokeTo(int column, int row)
{
    EditorChange change;
    if (!drawingOn_ || !stroke_.active())
        return change;
    const bool filled = stroke_.state() == play::CellState::Filled;
    for (const int cell : stroke_.moveTo(column, row, nullptr)) {
        const EditorChange one = draw(cell, filled);
        for (const int c : one.drawnCells)
            change.drawnCells.push_back(c);
        for (const int line : one.cluedLines)
            addOnce(change.cluedLines, line);
    }
    return change;
}

EditorChange Editor::draw(int cell, bool filled)
{
    EditorChange change;
    if (!drawingOn_ || drawing_[cell] == filled)
        return change;
    drawing_[cell] = filled;
    change.drawnCells.push_back(cell);
    for (const int line : {grid::boardColumn(cell), grid::Size + grid::boardRow(cell)}) {
        const std::array<int, grid::Places> places = lineCluesFromPicture(drawing_, line);
        // Every place is written, empty ones too, or clues of the earlier picture would remain.
        for (int k = 0; k < grid::Places; ++k)
            clues_.setText(grid::Places * line + k, places[k] ? QString::number(places[k]) : QString());
        change.cluedLines.push_back(line);
    }
    return change;
}

ClueVerdict Editor::requestVerdict(const std::function<ClueVerdict(const grid::Values&)>& solve)
{
    // Checked on the numbers as typed: 1.5 is still seen here, though values() holds an empty cell
    // for it.
    const GridCheck typed = clues_.check();
    if (typed.tooLong)
        shownVerdict_ = ClueVerdict::LineTooLong;
    else if (typed.sumsDiffer)
        shownVerdict_ = ClueVerdict::TotalsDiffer;
    else
        shownVerdict_ = solve(clues_.values());
    // An answer still owed for earlier clues must not replace this one.
    awaitingVerdict_ = shownVerdict_ == ClueVerdict::Checking;
    return shownVerdict_;
}

bool Editor::settleVerdict(ClueVerdict verdict)
{
    if (!awaitingVerdict_)
        return false;
    shownVerdict_ = verdict;
    return true;
}

void Editor::close()
{
    clues_.clear();
    drawingOn_ = false;
    drawing_.fill(false);
    stroke_.release();
    // A verdict still on its way is then refused by settleVerdict() after the window has closed.
    awaitingVerdict_ = false;
}

} // namespace authoring
