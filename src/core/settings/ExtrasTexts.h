#pragma once
// The extras' own texts. The 80-line language files and the catalogue stay
// as they are: each language may have a companion "languages\<Name>.ext"
// beside its "<Name>.lng", text n on line n, 8-bit like the language file.
// The current one is the language whose line 1 (its description) is the
// catalogue's description, text 999, the first in name order when several
// are; without one, or for a line it lacks or leaves empty, the built-in
// English text is used.
#include "core/settings/Extras.h"

#include <QString>
#include <QStringList>

namespace extratext {

enum Number : int {
    ExtrasCaption = 1,       // the options page and its check boxes
    ExtrasTip,               // the page button's tool tip
    DragPaintingOption,      // DragPaintingOption + Extra: one per check box
    UndoOption,
    FinishedLinesOption,
    HintsOption,
    EditorDrawingOption,
    SolverVerdictOption,
    EditorImportOption,
    HintTitle,
    NothingToHint,
    VerdictLineLogic,        // the editor's verdict line
    VerdictGuessing,
    VerdictSeveral,
    VerdictNoPicture,
    VerdictLineTooLong,
    VerdictTotalsDiffer,
    VerdictChecking,
    VerdictNoClues,
    VerdictTooHard,
    ImportDialogTitle,
    ImportFilter,            // file-dialog filter, ";;" between entries
    ImportRefused,           // the importer's reason follows
    ImportUnreadable,        // the file's name follows
    ImportMessageTitle,
    KeepGameOption,          // the check boxes of the later extras, in their order
    SolvedCrosswordsOption,
    KeyboardPlayOption,
    GeneratedCrosswordsOption,
    SolvedIn,                // the best time follows
    NotSolvedYet,
    KeptGameGone,            // the kept game's crossword left the database
    KeptGameTitle,
    GeneratePrompt,          // F9: a size and a grade
    GenerateTitle,
    GenerateBadAnswer,
    GenerateNoneFound,
    Generating,              // the note line while a slow one is made
    GeneratedNote,           // the grade follows
    GradeLine,               // the grade follows
    GeneratedKept,           // its number in the database follows
    ImportWarnings,          // F8 loaded a file read otherwise than it stands: the readers' warnings follow
};
constexpr int Count = ImportWarnings;

// The first seven extras' boxes keep their lines; the later ones come after
// the texts that were there before them.
inline int optionText(options::Extra extra)
{
    const int k = int(extra);
    return k < int(options::Extra::KeepGame) ? DragPaintingOption + k
                                              : KeepGameOption + (k - int(options::Extra::KeepGame));
}

QString builtinExtraText(int number);
// Text `number` (1..Count) in the current language; empty for other numbers.
// Read anew on each call, like the catalogue.
QString extraText(int number);
// All texts at once (text n at n - 1), for a window that loads many.
QStringList extraTexts();

// "languages\<Name>.ext" of the current language; empty when no language
// file carries the catalogue's description.
QString currentExtrasFile();

} // namespace extratext
