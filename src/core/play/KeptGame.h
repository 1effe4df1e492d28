#pragma once
// A game kept for the next start, in "Settings\game.sav": which crossword
// (its number and its clue code, so that a changed database is noticed),
// every cell's state, the clock and the move history. A plain value: the
// game converts its own state to and from it. Nothing here asks or shows
// anything.
#include "core/crossword/grid.h"
#include "core/play/Board.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace play {

inline const QString KeptGameFile = QStringLiteral("Settings\\game.sav");

// A file larger than this is no kept game: reading stops there.
constexpr qint64 MostKeptGameBytes = 32 * 1024 * 1024;
// The most cells one step may hold, and the most steps of each stack.
constexpr int MostKeptStepCells = 4 * grid::BoardCells;
constexpr int MostKeptSteps = 1000000;

struct KeptChange {
    int cell = 0; // board cell index, 0..1224
    CellState before = CellState::Empty;
    CellState after = CellState::Empty;

    bool operator==(const KeptChange&) const = default;
};

// One undo step: every cell one action set (a click, a whole drag).
using KeptStep = std::vector<KeptChange>;

struct KeptGame {
    int number = 0; // the record, from 1
    QString code;   // its clue code, as the solved list keys it (clueKey)
    std::array<CellState, grid::BoardCells> cells{};
    int seconds = 0;
    std::vector<KeptStep> undo; // oldest first: the last is undone first
    std::vector<KeptStep> redo; // the next to redo first

    bool operator==(const KeptGame&) const = default;
};

// Whether a game can be kept: a record number from 1, a code, cells and
// changes of the board, counts within the bounds above.
bool keepable(const KeptGame& game);

// The file's text: a header line, one line a field, one line a step.
QByteArray keptGameText(const KeptGame& game);
// The game a text holds; nothing for a text that is not a whole kept game
// (damaged, foreign, cut short, or beyond the bounds).
std::optional<KeptGame> parseKeptGame(const QByteArray& bytes);

// Nothing when the file is missing, is not a regular file, is larger than
// MostKeptGameBytes or does not hold a whole kept game.
std::optional<KeptGame> readKeptGame();
// Replaces the whole file; false (the old file kept) when it cannot, or when
// the game is not keepable or its text beyond MostKeptGameBytes.
bool writeKeptGame(const KeptGame& game);
// Removes the kept game; true when there is none afterwards. Something that
// is not a regular file, or a file its owner made read-only, stays.
bool dropKeptGame();

// Where the kept game's crossword is now.
struct KeptPlace {
    enum class Kind {
        AtItsNumber, // the record at the kept number still has the code
        Moved,       // another record has the code: lay that one out
        Gone,        // no record has it: drop the kept game and say so
    };
    Kind kind = Kind::Gone;
    int number = 0; // the record to lay out; 0 when gone
};

// The rule over the database's codes (codes[n - 1] for record n).
KeptPlace findKeptCrossword(int number, const QString& code, const QStringList& codes);
// The same over "Settings\gddb1.gdc".
KeptPlace findKeptCrossword(const KeptGame& game);

// The short message when the crossword is gone, and its title, in the
// current language.
QString keptGameGoneText();
QString keptGameTitle();

} // namespace play
