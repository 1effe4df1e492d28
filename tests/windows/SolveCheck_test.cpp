#include "windows/SolveCheck.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Board {
    QStringList clue = QStringList(grid::ClueCells, QString());
    QStringList cell = QStringList(grid::BoardCells, QString());
    bool solved() const
    {
        return solvecheck::solved([this](int i) -> const QString& { return clue[i]; },
                                  [this](int i) -> const QString& { return cell[i]; });
    }
};

} // namespace

TEST(SolveCheck, CountsNotRunsAndMarkedCellsDoNotCount)
{
    Board b;
    EXPECT_TRUE(b.solved()); // no clue, no filled cell

    // Column 0 has the clues 1 and 1; row r has one clue 1 for r = 0, 1.
    b.clue[grid::columnClue(0, 8)] = "1";
    b.clue[grid::columnClue(0, 9)] = "1";
    b.clue[grid::rowClue(0, 9)] = "1";
    b.clue[grid::rowClue(1, 9)] = "1";
    EXPECT_FALSE(b.solved());

    b.cell[grid::boardIndex(0, 0)] = "1";
    b.cell[grid::boardIndex(0, 1)] = "0"; // marked empty: not filled
    EXPECT_FALSE(b.solved());
    b.cell[grid::boardIndex(0, 1)] = "1"; // adjacent to the first: still two cells
    EXPECT_TRUE(b.solved());

    b.cell[grid::boardIndex(5, 20)] = "1"; // a stray cell in a line without clues
    EXPECT_FALSE(b.solved());
    b.cell[grid::boardIndex(5, 20)] = "";

    // Every column agrees (column 34 holds its 12 cells), but row 0 wants
    // all 12 while it holds one, and rows 1 to 11 want none.
    Board rows;
    rows.clue[grid::columnClue(34, 9)] = "12";
    rows.clue[grid::rowClue(0, 9)] = "12";
    for (int j = 0; j < 12; ++j)
        rows.cell[grid::boardIndex(34, j)] = "1";
    EXPECT_FALSE(rows.solved());
    // Row 0 holds the 12 cells instead, one of them in column 34; a two-digit
    // clue counts by its value.
    for (int j = 0; j < 12; ++j) {
        rows.cell[grid::boardIndex(34, j)] = "";
        rows.cell[grid::boardIndex(23 + j, 0)] = "1";
    }
    for (int c = 23; c < 34; ++c)
        rows.clue[grid::columnClue(c, 9)] = "1";
    rows.clue[grid::columnClue(34, 9)] = "1";
    EXPECT_TRUE(rows.solved());
}

TEST(SolveCheck, TextValues)
{
    EXPECT_EQ(solvecheck::textValue(""), 0);
    EXPECT_EQ(solvecheck::textValue("0"), 0);
    EXPECT_EQ(solvecheck::textValue("1"), 1);
    EXPECT_EQ(solvecheck::textValue("35"), 35);
    EXPECT_EQ(solvecheck::textValue(" 7"), 7);   // leading-number rule beyond the plain digits
    EXPECT_EQ(solvecheck::textValue("2.5"), 2.5);
    EXPECT_EQ(solvecheck::textValue("x"), 0);
}
