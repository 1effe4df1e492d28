// The extras' rules: taking back a whole drag, and the editor's verdict for
// every crossword of the shipped database (it holds none of 35 by 35; its
// largest are 35 by 30 and 30 by 35) and for drawn 35 by 35 pictures.
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/play/DragLine.h"
#include "core/play/Game.h"
#include "core/play/MoveHistory.h"
#include "core/authoring/PictureClues.h"
#include "core/authoring/ClueVerdict.h"
#include "ShippedRecords.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;
using play::CellState;

// A drag over the whole of row 17: the click on column 0, then 34 cells.
void UndoAndRedoDragOf35Cells(benchmark::State& state)
{
    play::Cells board{};
    board.fill(CellState::Empty);
    const play::Cells before = board;
    play::MoveHistory history;
    play::DragLine drag;
    const int press = grid::boardIndex(0, 17);
    history.begin();
    history.add(press, board[press], CellState::Filled);
    board[press] = CellState::Filled;
    drag.press(press, CellState::Filled);
    for (int cell : drag.moveTo(34, 17, nullptr)) {
        history.add(cell, board[cell], drag.state());
        board[cell] = drag.state();
    }
    history.end();
    drag.release();
    const play::Cells after = board;
    if (std::count(after.begin(), after.end(), CellState::Filled) != 35) {
        state.SkipWithError("the drag did not paint 35 cells");
        return;
    }
    // Each round takes the drag back and makes it again (pausing the clock for
    // the redo would cost more than the undo itself): half the time is one undo.
    for (auto _ : state) {
        for (const play::CellSet& s : history.undo())
            board[s.cell] = s.state;
        if (board != before) {
            state.SkipWithError("undo did not give the board back");
            return;
        }
        for (const play::CellSet& s : history.redo())
            board[s.cell] = s.state;
        if (board != after) {
            state.SkipWithError("redo did not make the drag again");
            return;
        }
    }
}
BENCHMARK(UndoAndRedoDragOf35Cells)->Unit(benchmark::kMicrosecond);

// The same rules through the game model, with every game extra on, on a 35 by 35
// crossword of one run per line: a click taken back and made again, and one
// step of a drag along row 17 (a new drag each time the row is done).
play::Game fullGame()
{
    std::array<double, codec::ClueCount> full{};
    for (int line = 0; line < grid::Lines; ++line)
        full[line * grid::Places + 9] = grid::Size;
    play::Game game;
    game.setSwitches({true, true, true, true, false, false, false});
    game.layOut(1, {"03-06-2003", "Full", codec::cluesToCode(full)});
    return game;
}

void GameUndoAndRedoClick(benchmark::State& state)
{
    play::Game game = fullGame();
    const int cell = grid::boardIndex(17, 17);
    game.press(cell);
    game.release();
    for (auto _ : state) {
        if (game.undo().cells.size() != 1 || game.board().cell(cell) != CellState::Empty) {
            state.SkipWithError("undo did not take the click back");
            return;
        }
        if (game.redo().cells.size() != 1 || game.board().cell(cell) != CellState::Filled) {
            state.SkipWithError("redo did not make it again");
            return;
        }
    }
}
BENCHMARK(GameUndoAndRedoClick)->Unit(benchmark::kMicrosecond);

void GameDragStep(benchmark::State& state)
{
    play::Game game = fullGame();
    constexpr int Row = 17;
    int column = grid::Size;
    for (auto _ : state) {
        if (column == grid::Size) {
            game.release();
            game.press(grid::boardIndex(0, Row));
            column = 1;
        }
        if (game.moveTo(column, Row).cells.size() != 1) {
            state.SkipWithError("a step did not paint its cell");
            return;
        }
        ++column;
    }
}
BENCHMARK(GameDragStep)->Unit(benchmark::kMicrosecond);

std::vector<grid::Values> shippedCrosswords()
{
    std::vector<grid::Values> all;
    for (const database::CrosswordRecord& record : shipped::records())
        all.push_back(codec::decodeAll(record.code));
    return all;
}

// Drawn 35 by 35 pictures, every line of at most ten runs: a broad cross of
// diagonals, a lattice, slanting stripes, a chequer of 5 by 5 squares.
std::vector<grid::Values> drawn35By35()
{
    authoring::Drawing cross{}, lattice{}, stripes{}, chequer{};
    for (int r = 0; r < grid::Size; ++r) {
        for (int c = 0; c < grid::Size; ++c) {
            const int cell = grid::boardIndex(c, r);
            cross[cell] = std::abs(c - r) <= 3 || std::abs(c + r - (grid::Size - 1)) <= 1;
            lattice[cell] = r % 4 == 0 || c % 4 == 0;
            stripes[cell] = (r + c) % 7 < 3 + r % 3;
            chequer[cell] = (r / 5 + c / 5) % 2 == 0;
        }
    }
    std::vector<grid::Values> all;
    for (const authoring::Drawing* d : {&cross, &lattice, &stripes, &chequer}) {
        const authoring::PictureClues clues = authoring::cluesFromPicture(*d);
        if (clues.overfullLines.empty())
            all.push_back(clues.values);
    }
    return all;
}

// Every crossword here is one picture settled by line logic: anything else
// is a fault, and so is a drawn picture without an answer.
void verdicts(benchmark::State& state, const std::vector<grid::Values>& crosswords, bool lineLogicOnly)
{
    std::vector<double> ms(crosswords.size(), 0.0);
    int byLineLogic = 0;
    for (auto _ : state) {
        byLineLogic = 0;
        for (std::size_t i = 0; i < crosswords.size(); ++i) {
            const auto start = Clock::now();
            const authoring::ClueVerdict v = authoring::verdictFor(crosswords[i], 0);
            ms[i] = std::max(ms[i], std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            const bool answered = v == authoring::ClueVerdict::LineLogic
                || (!lineLogicOnly && (v == authoring::ClueVerdict::NeedsGuessing || v == authoring::ClueVerdict::Several));
            if (!answered) {
                state.SkipWithError("a crossword got no verdict of its pictures");
                return;
            }
            byLineLogic += v == authoring::ClueVerdict::LineLogic;
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    state.counters["crosswords"] = double(crosswords.size());
    state.counters["by_line_logic"] = byLineLogic;
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["slowest_ms"] = sorted.back();
    state.counters["slowest"] = double(std::max_element(ms.begin(), ms.end()) - ms.begin() + 1);
}

void VerdictOfShippedCrosswords(benchmark::State& state)
{
    const std::vector<grid::Values> crosswords = shippedCrosswords();
    if (crosswords.empty()) {
        state.SkipWithError("the shipped database was not found");
        return;
    }
    verdicts(state, crosswords, true);
}
BENCHMARK(VerdictOfShippedCrosswords)->Unit(benchmark::kMillisecond)->Iterations(5);

void VerdictOfDrawn35By35(benchmark::State& state)
{
    const std::vector<grid::Values> pictures = drawn35By35();
    if (pictures.size() != 4) {
        state.SkipWithError("a drawn picture has a line of more than ten runs");
        return;
    }
    verdicts(state, pictures, false);
}
BENCHMARK(VerdictOfDrawn35By35)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same through the editor's check object, whose frame budget must be
// enough for these crosswords to answer at once.
void VerdictCheckAnswersAtOnce(benchmark::State& state)
{
    const std::vector<grid::Values> crosswords = shippedCrosswords();
    if (crosswords.empty()) {
        state.SkipWithError("the shipped database was not found");
        return;
    }
    authoring::ClueVerdictCheck check;
    int later = 0;
    for (auto _ : state)
        for (const grid::Values& values : crosswords)
            later += check.check(values) == authoring::ClueVerdict::Checking;
    state.counters["crosswords"] = double(crosswords.size());
    state.counters["answered_later"] = later;
}
BENCHMARK(VerdictCheckAnswersAtOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
