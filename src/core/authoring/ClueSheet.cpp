/*
 * Keeps three arrays in step for the clue cells: the text, the number it begins with and the value
 * the clue code can hold. enter() passes an answer through entryRule() before storing it, while
 * setText() stores without the rule; buildRecord() turns the values into a database record.
 */
#include "core/authoring/ClueSheet.h"

#include "core/crossword/codec.h"
#include "core/crossword/lines.h"

namespace authoring {

namespace {
constexpr qsizetype LongestClueText = 2;
constexpr double LargestClue = grid::Size;
} // namespace

Entry entryRule(const QString& text)
{
    if (text.size() > LongestClueText)
        return Entry::TooLong;
    if (grid::cellValue(text) > LargestClue)
        return Entry::TooLarge;
    return Entry::Accepted;
}

void ClueSheet::setText(int cell, const QString& text)
{
    texts_[cell] = text;
    typed_[cell] = grid::cellValue(text);
    values_[cell] = codec::storedClue(typed_[cell]);
}

EntryOutcome ClueSheet::enter(int cell, const QString& answer)
{
    EntryOutcome outcome;
    // A kept text is judged again too, so one that setText() stored outside the rule can be
    // emptied here by a cancelled prompt.
    outcome.typed = answer.isEmpty() ? texts_[cell] : answer;
    outcome.verdict = entryRule(outcome.typed);
    setText(cell, outcome.verdict == Entry::Accepted ? outcome.typed : QString());
    return outcome;
}

void ClueSheet::clear()
{
    texts_.fill(QString());
    typed_.fill(0);
    values_.fill(0);
}

void ClueSheet::setValues(const grid::Values& values)
{
    for (int i = 0; i < grid::ClueCells; ++i)
        setText(i, values[i] == 0 ? QString() : QString::number(values[i]));
}

database::CrosswordRecord buildRecord(const grid::Values& values, const QString& date, const QString& typedNote,
                                      const QString& anonymousNote)
{
    return {date, typedNote.isEmpty() ? anonymousNote : typedNote, codec::cluesToCode(values)};
}

} // namespace authoring
