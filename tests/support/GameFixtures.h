#pragma once
// Small crosswords, databases and record tables for the game tests.
#include "core/crossword/database.h"
#include "core/platform/DataFiles.h"
#include "support/ClueValues.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One database record as the editor appends it: three quoted fields, CR LF.
inline QByteArray databaseLine(const QString& date, const QString& note, const QString& code)
{
    return platform::encode('"' + date + "\",\"" + note + "\",\"" + code + "\"\r\n");
}

// Three columns of 1 over one row of 3: filling row 0 solves it.
inline Clues threeByOne()
{
    return {{{1}, {1}, {1}}, {{3}}};
}

// Ten columns over two rows, column 4 without clues (blocked):
//   ####-#####
//   ####-#####
// Rows 4 5, columns 2 each; every cell follows from its line alone.
inline Clues strip()
{
    Clues c;
    for (int column = 0; column < 10; ++column)
        c.columns.append(column == 4 ? QList<int>{} : QList<int>{2});
    c.rows = {{4, 5}, {4, 5}};
    return c;
}

// Two records: the strip, then the three by one.
inline QByteArray stripThenThreeByOne()
{
    return databaseLine("01-02-2003", "strip", clueCode(strip()))
           + databaseLine("01-03-2003", "three", clueCode(threeByOne()));
}

// A database record of these clues, as readRecord gives it.
inline database::CrosswordRecord crosswordRecord(const Clues& clues, const QString& note = QStringLiteral("note"))
{
    return {QStringLiteral("01-02-2003"), note, clueCode(clues)};
}

// Columns 0 to 19 with the clues 1..3 and 2, rows 0 to 14 with 5; column 20
// unused, column 21 used after it (open, but the width stays 20), column 22
// with clues in places 0 to 8 only (no clue next to the board: unused).
inline Clues gappedTwentyByFifteen()
{
    Clues c;
    for (int column = 0; column < 20; ++column)
        c.columns.append(QList<int>{column % 3 + 1, 2});
    for (int row = 0; row < 15; ++row)
        c.rows.append(QList<int>{5});
    c.columns.append(QList<int>{});
    c.columns.append(QList<int>{4});
    c.columns.append(QList<int>{3, 0});
    return c;
}

// A full 35 x 35 board, every line one run of 35.
inline Clues fullBoard()
{
    Clues c;
    for (int i = 0; i < grid::Size; ++i) {
        c.columns.append(QList<int>{35});
        c.rows.append(QList<int>{35});
    }
    return c;
}

// Ten records "name",score,time as the program writes them.
inline QByteArray recordFile(const QList<double>& scores)
{
    QByteArray text;
    for (int k = 0; k < 10; ++k) {
        const QByteArray name = "p" + QByteArray::number(k + 1);
        text += "\"" + name + "\"," + (k < scores.size() ? QByteArray::number(scores[k]) : QByteArray("0"))
                + "," + QByteArray::number(100 + k) + "\r\n";
    }
    return text;
}
