// The puzzle importers over fuzzed files: the text format, XML, JSON, the
// tournaments' text, the .g text, game IDs, drawn pictures and solution
// pictures (PNG, PBM/PGM/PPM, XPM, BMP). Whatever they accept is a
// well-formed board, and a puzzle written back in the text format reads again
// as the same clues.
#include "FuzzSupport.h"

#include "core/crossword/importers.h"
#include "core/platform/DataFiles.h"

using namespace fuzz;

namespace {

void checkClues(const solver::Clues& clues)
{
    FUZZ_CHECK(clues.width >= 0 && clues.height >= 0);
    FUZZ_CHECK(int(clues.columns.size()) == clues.width);
    FUZZ_CHECK(int(clues.rows.size()) == clues.height);
    for (const auto* lines : {&clues.columns, &clues.rows})
        for (const solver::Line& line : *lines)
            for (int block : line)
                FUZZ_CHECK(block >= 1);
}

void checkPuzzle(const importers::Puzzle& puzzle)
{
    checkClues(puzzle.clues);
    if (puzzle.clues.width < 1 || puzzle.clues.height < 1)
        return; // the text format has no empty board
    importers::Puzzle again;
    QString reason;
    FUZZ_CHECK(importers::parseNon(importers::toNon(puzzle), &again, &reason));
    FUZZ_CHECK(again.clues.columns == puzzle.clues.columns);
    FUZZ_CHECK(again.clues.rows == puzzle.clues.rows);
    // Dropping empty outer lines keeps a well-formed board.
    solver::Clues trimmed = puzzle.clues;
    importers::trimEmptyBorder(&trimmed);
    checkClues(trimmed);
    FUZZ_CHECK(trimmed.width <= puzzle.clues.width && trimmed.height <= puzzle.clues.height);
}

void checkDrawing(const importers::Drawing& drawing)
{
    FUZZ_CHECK(!drawing.title.isEmpty() && !drawing.note.isEmpty());
    FUZZ_CHECK(drawing.width >= 1 && drawing.height >= 1);
    FUZZ_CHECK(drawing.cells.size() == std::size_t(drawing.width) * std::size_t(drawing.height));
    if (drawing.width > importers::MaxSide || drawing.height > importers::MaxSide)
        return;
    // The clues of the picture count its black cells once by rows and once
    // by columns.
    const solver::Clues clues = solver::cluesOf(drawing.width, drawing.height, drawing.cells);
    checkClues(clues);
    long black = 0;
    for (signed char c : drawing.cells)
        black += c == solver::Black;
    long byRows = 0, byColumns = 0;
    for (const solver::Line& line : clues.rows)
        for (int b : line)
            byRows += b;
    for (const solver::Line& line : clues.columns)
        for (int b : line)
            byColumns += b;
    FUZZ_CHECK(byRows == black && byColumns == black);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);
    const QString text = platform::decode(bytes);
    importers::Puzzle puzzle;
    QString reason;
    // Every reader either gives a puzzle that holds together or says why not.
    auto judge = [&](bool parsed, auto check) {
        if (parsed)
            check();
        else
            FUZZ_CHECK(!reason.isEmpty());
        reason.clear();
    };
    const auto puzzleHolds = [&] { checkPuzzle(puzzle); };
    judge(importers::parseNon(text, &puzzle, &reason), puzzleHolds);
    judge(importers::parseXml(bytes, &puzzle, &reason), puzzleHolds);
    judge(importers::parseGameId(text, &puzzle, &reason), puzzleHolds);
    judge(importers::parseG(text, &puzzle, &reason), puzzleHolds);
    judge(importers::parseAny(bytes, &puzzle, &reason), puzzleHolds);
    // Sets: every puzzle either holds together or comes with its refusal.
    QList<importers::Puzzle> puzzles;
    const auto setHolds = [&] {
        FUZZ_CHECK(!puzzles.isEmpty());
        for (const importers::Puzzle& p : puzzles)
            if (p.refusal.isEmpty())
                checkPuzzle(p);
    };
    judge(importers::parseAll(bytes, &puzzles, &reason), setHolds);
    judge(importers::parseJsonAll(bytes, &puzzles, &reason), setHolds);
    judge(importers::parseTournamentAll(text, &puzzles, &reason), setHolds);
    // A picture's clues are its goal's, and the goal written as a PNG reads
    // again as the same picture.
    judge(importers::parsePicture(bytes, &puzzle, &reason), [&] {
        checkPuzzle(puzzle);
        const solver::Clues& clues = puzzle.clues;
        FUZZ_CHECK(clues.width >= 1 && clues.width <= importers::MaxSide && clues.height >= 1 && clues.height <= importers::MaxSide);
        FUZZ_CHECK(puzzle.goal.size() == std::size_t(clues.width) * std::size_t(clues.height));
        const solver::Clues drawn = solver::cluesOf(clues.width, clues.height, puzzle.goal);
        FUZZ_CHECK(drawn.columns == clues.columns && drawn.rows == clues.rows);
        importers::Puzzle again;
        FUZZ_CHECK(importers::parsePicture(importers::toPng(clues.width, puzzle.goal), &again, &reason));
        FUZZ_CHECK(again.goal == puzzle.goal);
    });
    importers::Drawing drawing;
    judge(importers::parseDrawing(text, &drawing, &reason), [&] { checkDrawing(drawing); });
    return 0;
}
