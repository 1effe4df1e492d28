#pragma once
// Crosswords from other puzzle formats, to and from database records, and
// the checks a shipped or imported crossword must pass.
#include "core/crossword/database.h"
#include "core/crossword/solver.h"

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
};

// Each parser fills the puzzle or gives the reason it cannot.
// Text format: "width", "height", then "rows" and "columns" sections of one
// line of comma-separated blocks per line ("0" for an empty line).
bool parseNon(const QString& text, Puzzle* puzzle, QString* reason);
// XML with <clues type="columns|rows"> of <line><count>n</count></line>.
bool parseXml(const QByteArray& xml, Puzzle* puzzle, QString* reason);
// "WxH:" then the column lines and the row lines, '/' between lines, '.'
// between blocks.
bool parseGameId(const QString& id, Puzzle* puzzle, QString* reason);
// One of the above, chosen by the file's content.
bool parseAny(const QByteArray& bytes, Puzzle* puzzle, QString* reason);

// Outer lines without blocks are dropped (the board shrinks to the picture);
// true when some were.
bool trimEmptyBorder(solver::Clues* clues);

struct Acceptance {
    bool several = false; // accept more than one solution
    int timeLimitMs = 10000;
};
// Whether the clues can be a crossword of the game: at most 35 by 35, at
// most ten blocks a line, no empty line, every line fitting, one solution.
bool accept(const solver::Clues& clues, const Acceptance& rules, QString* reason,
            solver::Result* result = nullptr);

// The 700 clue values: each line's blocks stand next to the board, the last
// at place 9.
std::array<int, 700> clueValues(const solver::Clues& clues);
subs::CrosswordRecord recordFromClues(const solver::Clues& clues, const QString& date,
                                      const QString& note);
// The clues of a record's used lines; false with the reasons when the record
// does not hold a well-formed crossword.
bool cluesFromRecord(const subs::CrosswordRecord& record, solver::Clues* clues,
                     QStringList* problems = nullptr);

// Everything that can be wrong with record number `number`, one line each;
// empty for a sound crossword.
QStringList verifyRecord(const subs::CrosswordRecord& record, int number);
// Every record of a database file (named as data files are, below the
// working directory). Sets *records to the number of records read.
QStringList verifyDatabase(const QString& file, int* records = nullptr);

// The text format, as parseNon reads it.
QString toNon(const Puzzle& puzzle);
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
