// The kept game over a fuzzed "Settings\game.sav": a file is a whole kept
// game or none, and a game read is kept and read back the same.
#include "FuzzSupport.h"

#include "core/play/KeptGame.h"

using namespace fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);
    writeBytes(QStringLiteral("Settings/game.sav"), bytes);
    const std::optional<play::KeptGame> read = play::readKeptGame();
    FUZZ_CHECK(read == play::parseKeptGame(bytes));
    FUZZ_CHECK(readBytes(QStringLiteral("Settings/game.sav")) == bytes); // reading writes nothing
    if (!read)
        return 0;

    const play::KeptGame& game = *read;
    FUZZ_CHECK(play::keepable(game));
    for (const auto* steps : {&game.undo, &game.redo}) {
        FUZZ_CHECK(steps->size() <= std::size_t(play::MostKeptSteps));
        for (const play::KeptStep& step : *steps) {
            FUZZ_CHECK(step.size() <= std::size_t(play::MostKeptStepCells));
            for (const play::KeptChange& c : step)
                FUZZ_CHECK(c.cell >= 0 && c.cell < grid::BoardCells);
        }
    }
    // Kept again, it reads back equal, and its text is the canonical one.
    FUZZ_CHECK(play::writeKeptGame(game));
    const QByteArray text = readBytes(QStringLiteral("Settings/game.sav"));
    FUZZ_CHECK(text == play::keptGameText(game));
    FUZZ_CHECK(play::readKeptGame() == game);
    // Cut short, it is no game.
    FUZZ_CHECK(!play::parseKeptGame(text.left(text.size() - 1)).has_value());
    FUZZ_CHECK(!play::parseKeptGame(text.left(text.size() / 2)).has_value());
    return 0;
}
