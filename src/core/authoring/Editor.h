#pragma once
// The crossword editor as a value: the clue sheet, the drawn picture and the
// stroke being drawn (the drawing extra), the verdict line's state (the
// verdict extra), and whole clues coming in by New, Open or a puzzle file
// (the import extra). Every step says what it changed; the window shows that
// and asks the author, nothing more.
#include "core/authoring/ClueSheet.h"
#include "core/authoring/ClueVerdict.h"
#include "core/authoring/PictureClues.h"
#include "core/authoring/PuzzleImport.h"
#include "core/play/DragLine.h"

#include <QString>
#include <functional>
#include <vector>

namespace authoring {

// What one step changed, for the window to show again.
struct EditorChange {
    std::vector<int> drawnCells;  // board cells drawn or emptied
    std::vector<int> cluedLines;  // lines 0..69 whose clue texts follow the drawing
    bool allClues = false;        // any clue text may have changed
    bool wholeDrawing = false;    // any board cell may have changed
    bool operator==(const EditorChange&) const = default;
};

class Editor {
public:
    const ClueSheet& clues() const { return clues_; }
    GridCheck check() const { return clues_.check(); }

    // Typing. While drawing is on the clues follow the picture and take none.
    bool takesTyping() const { return !drawingOn_; }
    EntryOutcome enter(int cell, const QString& answer) { return clues_.enter(cell, answer); }
    // A clue text as if typed, without the rule.
    void setText(int cell, const QString& text) { clues_.setText(cell, text); }

    // Clues that come in whole. While drawing is on, the drawing becomes a
    // picture they allow when one is found quickly (the clues then become
    // that picture's), else it is emptied.
    EditorChange newCrossword();
    EditorChange open(const QString& code);
    EditorChange load(const grid::Values& values);
    // A puzzle file's clues; the clues stay as they were unless it loaded.
    PuzzleImport importPuzzle(const QString& path, EditorChange* change);

    // Drawing. Turning it on draws the clues' picture as coming in whole;
    // turning it off keeps the clues it made.
    EditorChange setDrawing(bool on);
    bool drawingOn() const { return drawingOn_; }
    const Drawing& drawing() const { return drawing_; }
    // A left press on board cell `cell` flips it and starts a stroke; the
    // pointer over board square (column, row) while the button is held gives
    // the cells passed on the stroke's line the press cell's new state.
    EditorChange press(int cell);
    EditorChange strokeTo(int column, int row);
    void release() { stroke_.release(); }
    bool stroking() const { return stroke_.active(); }
    // One drawn cell: the clues of its column and row follow the picture.
    EditorChange draw(int cell, bool filled);

    // The verdict on the clues: the sheet's own check speaks first (a line
    // too long, totals that differ, as its colours show); the clues as saved
    // go to `solve` (a ClueVerdictCheck), which may say Checking and answer
    // later. Gives what the line shows now.
    ClueVerdict requestVerdict(const std::function<ClueVerdict(const grid::Values&)>& solve);
    // A late answer: true when it answers the clues the line shows, which
    // it then shows.
    bool settleVerdict(ClueVerdict verdict);
    ClueVerdict shownVerdict() const { return shownVerdict_; }
    // The line went (the extra turned off): no answer is owed any more.
    void verdictLineGone() { awaitingVerdict_ = false; }

    // The record Save appends.
    database::CrosswordRecord record(const QString& date, const QString& typedNote,
                                     const QString& anonymousNote) const
    {
        return buildRecord(clues_.values(), date, typedNote, anonymousNote);
    }

    // The window closed: the clues, the drawing and a pending verdict go.
    void close();

private:
    EditorChange cameWhole();
    bool drawingFromClues();

    ClueSheet clues_;
    bool drawingOn_ = false;
    Drawing drawing_{};
    play::DragLine stroke_;
    ClueVerdict shownVerdict_ = ClueVerdict::NoClues;
    bool awaitingVerdict_ = false; // an answer is owed for the clues shown
};

} // namespace authoring
