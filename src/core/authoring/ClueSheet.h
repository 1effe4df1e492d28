#pragma once
// The clues an author types into the editor: 700 texts exactly as typed and
// their values, the rule every entry passes, and the record that saving a
// crossword appends to the database.
#include "core/authoring/GridCheck.h"
#include "core/crossword/database.h"

#include <QString>
#include <array>

namespace authoring {

// What the rule makes of the text an entry leaves in its cell.
enum class Entry {
    Accepted,
    TooLong,  // more than two characters: the cell is emptied
    TooLarge, // a value above 35: the cell is emptied
};

// Length first: a text refused as too long is emptied before its value is
// looked at, so it is never also too large.
Entry entryRule(const QString& text);

struct EntryOutcome {
    QString typed; // what the cell holds until the rule has spoken
    Entry verdict = Entry::Accepted;
};

class ClueSheet {
public:
    const QString& text(int cell) const { return texts_[cell]; }
    // The number the cell's text begins with, as typed.
    double value(int cell) const { return typed_[cell]; }
    const TypedNumbers& typedNumbers() const { return typed_; }
    // The clues as the crossword holds them: a number the clue code cannot
    // hold (a fraction, a negative one, one above 35) is an empty cell.
    const grid::Values& values() const { return values_; }

    void setText(int cell, const QString& text);
    // One answer of the cell prompt: a non-empty answer becomes the text as
    // typed, an empty one (cleared field, Cancel) keeps the text it had; a
    // text the rule refuses is emptied.
    EntryOutcome enter(int cell, const QString& answer);
    // Every cell empty.
    void clear();
    // The clues of a crossword: an empty cell for 0, else the number.
    void setValues(const grid::Values& values);

    // The rule of the colours and the save button, on the numbers as typed.
    GridCheck check() const { return authoring::check(typed_); }

private:
    std::array<QString, grid::ClueCells> texts_;
    TypedNumbers typed_{};
    grid::Values values_{};
};

// The record saved on `date` (month-day-year): the note as typed, or
// `anonymousNote` when none was typed, and the clue code of the values.
database::CrosswordRecord buildRecord(const grid::Values& values, const QString& date, const QString& typedNote,
                                      const QString& anonymousNote);

} // namespace authoring
