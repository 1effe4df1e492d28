#pragma once
// Crosswords from other puzzle formats, to and from database records, and
// the checks a shipped or imported crossword must pass.
#include "core/crossword/database.h"
#include "core/crossword/solver.h"
#include "core/crossword/verdict.h"

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace importers {

// Limits of the board and its clue cells.
constexpr int MaxSide = 35;
constexpr int MaxClues = 10;

struct Puzzle {
    solver::Clues clues;
    QString title;
    QString author;
    QString copyright;
    solver::Picture goal; // the picture the file gives as its solution; empty when none
    QString where;        // "puzzle 2", "line 3" when the file holds several
};

// Puzzle files are UTF-8, with or without a byte-order mark, or code page
// 1251 when their bytes are not UTF-8.
QString decodeText(const QByteArray& bytes);

// Each parser fills the puzzle or gives the reason it cannot.
// Text format: "width", "height", then "rows" and "columns" sections of one
// line of comma-separated blocks per line ("0" for an empty line). A "goal"
// line of 0 and 1 (or an XML solution image) must give the clues; the reason
// names the first line of the file that disagrees.
bool parseNon(const QString& text, Puzzle* puzzle, QString* reason);
// XML with <clues type="columns|rows"> of <line><count>n</count></line>;
// parseXml takes a file of one puzzle, parseXmlAll every puzzle of a set.
bool parseXml(const QByteArray& xml, Puzzle* puzzle, QString* reason);
bool parseXmlAll(const QByteArray& xml, QList<Puzzle>* puzzles, QString* reason);
// "WxH:" then the column lines and the row lines, '/' between lines, '.'
// between blocks.
bool parseGameId(const QString& id, Puzzle* puzzle, QString* reason);
// Every puzzle of a file, its format chosen by the content (game IDs one a
// line); an empty, binary or foreign file is refused saying what it is not.
bool parseAll(const QByteArray& bytes, QList<Puzzle>* puzzles, QString* reason);
// A file of one puzzle.
bool parseAny(const QByteArray& bytes, Puzzle* puzzle, QString* reason);

// Outer lines without blocks are dropped (the board shrinks to the picture);
// true when some were. *naming learns how many lines went before the kept ones.
bool trimEmptyBorder(solver::Clues* clues, verdict::Naming* naming = nullptr);

struct Acceptance {
    bool several = false;  // accept more than one solution
    bool guessing = false; // accept one solution that line logic alone does not reach
    int timeLimitMs = 10000;
};
// Whether the clues make a crossword of the game by the rule verify applies
// (verdict::judge); the reason says why not.
bool accept(const solver::Clues& clues, const Acceptance& rules, QString* reason,
            solver::Result* result = nullptr);

// The author note an imported puzzle gets: its author's name alone (never the
// title, no e-mail or web address); empty when the file names none.
QString noteOf(const Puzzle& puzzle);

// The 700 clue values: each line's blocks stand next to the board, the last
// at place 9.
std::array<int, 700> clueValues(const solver::Clues& clues);
database::CrosswordRecord recordFromClues(const solver::Clues& clues, const QString& date,
                                      const QString& note);
// The clues of a record's used lines; false with the reasons when the record
// does not hold a well-formed crossword.
bool cluesFromRecord(const database::CrosswordRecord& record, solver::Clues* clues,
                     QStringList* problems = nullptr);

// Everything that can be wrong with record number `number`, one line each;
// empty for a sound crossword.
QStringList verifyRecord(const database::CrosswordRecord& record, int number);
// Every record of a database file (named as data files are, below the
// working directory). Sets *records to the number of records read.
QStringList verifyDatabase(const QString& file, int* records = nullptr);
// The same on a path as typed, in one pass and flat memory: each problem goes
// to `report` as it is found. False when the file is not a regular file that
// reads.
bool verifyPath(const QString& path, const std::function<void(const QString&)>& report,
                int* records = nullptr);

// The text format, as parseNon reads it.
QString toNon(const Puzzle& puzzle);
// A puzzle set of one puzzle, as parseXml reads it.
QString toXml(const Puzzle& puzzle);
// WxH:columns/rows, blocks joined by '.', lines by '/'.
QString toGameId(const solver::Clues& clues);
// A picture as text: '#' black, '.' white, '?' unknown.
QString pictureText(int width, const solver::Picture& cells);

// A drawn picture: "title: ...", "note: ..." and rows of '#' and '.'.
struct Drawing {
    QString title;
    QString note;
    int width = 0;
    int height = 0;
    solver::Picture cells;
};
bool parseDrawing(const QString& text, Drawing* drawing, QString* reason);
// What keeps a drawing from being shipped: its size, a line without black or
// with more than ten blocks, a picture that line logic alone does not settle,
// a note that names the title.
QStringList drawingProblems(const Drawing& drawing);
// The shipped database: one record a drawing, all with the same date, from
// the smallest board to the largest. False (and the problems, each naming
// the drawing's title) when a drawing cannot be shipped.
bool shippedDatabase(QList<Drawing> drawings, const QString& date, QByteArray* bytes,
                     QStringList* problems);

} // namespace importers
