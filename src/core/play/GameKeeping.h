#pragma once
// The game in play to and from the kept game of "Settings\game.sav", and
// laying the kept game out again at the next start: which record it is now,
// whether its cells and history still fit it.
#include "core/crossword/database.h"
#include "core/play/Game.h"
#include "core/play/KeptGame.h"

#include <optional>

namespace play {

// A crossword laid out and not won yet.
bool worthKeeping(const Game& game);

// The game as the file keeps it: number, code (as the solved list keys it),
// cells, seconds, the steps in effect as undo and those undone as redo.
KeptGame keptGame(const Game& game);
// The kept game laid out on record `number` of the database; nothing when
// its cells or its steps do not fit that record.
std::optional<Game> keptGameOn(const KeptGame& kept, int number, const database::CrosswordRecord& record,
                               const options::ExtraSwitches& on);

struct KeptGameReturn {
    enum class Kind {
        None, // no sound kept game, or one that does not fit its record
        Back, // game holds it, laid out again
        Gone, // its crossword left the database
    };
    Kind kind = Kind::None;
    std::optional<Game> game;
};
// Reads "Settings\game.sav" and finds its crossword by number and code, else
// by code alone.
KeptGameReturn returnKeptGame(const options::ExtraSwitches& on);

} // namespace play
