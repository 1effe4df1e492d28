/*
 * Turns a running game into the plain value that the save file holds, and back into a game at the
 * next start. Both directions pass through GameState, whose single history list and count of steps
 * in effect are split into undo and redo on the way out and joined in the same order on the way
 * in. Returning a game takes three stages, reading the file, finding the crossword and rebuilding,
 * and each can end the attempt early.
 */
#include "core/play/GameKeeping.h"

#include "core/play/SolvedCrosswords.h"

namespace play {

namespace {

KeptStep keptStep(const MoveHistory::Change& change)
{
    KeptStep step;
    step.reserve(change.size());
    for (const CellChange& c : change)
        step.push_back({c.cell, c.before, c.after});
    return step;
}

MoveHistory::Change historyChange(const KeptStep& step)
{
    MoveHistory::Change change;
    change.reserve(step.size());
    for (const KeptChange& c : step)
        change.push_back({c.cell, c.before, c.after});
    return change;
}

} // namespace

bool worthKeeping(const Game& game)
{
    return game.crossword() > 0 && !game.board().solved();
}

KeptGame keptGame(const Game& game)
{
    const GameState state = game.state();
    KeptGame kept;
    kept.number = state.crossword;
    kept.code = clueKey(state.record.code);
    kept.cells = state.cells;
    kept.seconds = state.seconds;
    // The first `done` changes are in effect. With 5 changes and `done` 3, steps 0 to 2 become
    // undo and steps 3 and 4 redo.
    for (std::size_t k = 0; k < state.changes.size(); ++k)
        (k < state.done ? kept.undo : kept.redo).push_back(keptStep(state.changes[k]));
    return kept;
}

std::optional<Game> keptGameOn(const KeptGame& kept, int number, const database::CrosswordRecord& record,
                               const options::ExtraSwitches& on)
{
    GameState state;
    state.crossword = number;
    state.record = record;
    state.cells = kept.cells;
    state.seconds = kept.seconds;
    state.changes.reserve(kept.undo.size() + kept.redo.size());
    for (const KeptStep& step : kept.undo)
        state.changes.push_back(historyChange(step));
    for (const KeptStep& step : kept.redo)
        state.changes.push_back(historyChange(step));
    // Right only because the undo steps were appended before the redo steps.
    state.done = kept.undo.size();
    return Game::restored(state, on);
}

KeptGameReturn returnKeptGame(const options::ExtraSwitches& on)
{
    const std::optional<KeptGame> kept = readKeptGame();
    if (!kept)
        return {};
    const KeptPlace place = findKeptCrossword(*kept);
    if (place.kind == KeptPlace::Kind::Gone)
        return {KeptGameReturn::Kind::Gone, std::nullopt};
    // Uses the number just found, not the kept one, since the record may have moved.
    std::optional<Game> game = keptGameOn(*kept, place.number, database::readRecord(place.number), on);
    if (!game)
        return {};
    return {KeptGameReturn::Kind::Back, std::move(game)};
}

} // namespace play
