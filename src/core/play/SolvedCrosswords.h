#pragma once
// The crosswords the player has solved, in "Settings\solved.txt": one line a
// crossword, "code",seconds,score,"date", keyed by the clue code so that a
// database put in another order keeps its marks. Nothing here asks or shows
// anything.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace play {

inline const QString SolvedFile = QStringLiteral("Settings\\solved.txt");

struct Solved {
    QString code;     // the clue code, 700 characters of the code table
    int seconds = 0;  // the best time
    double score = 0; // the best score
    QString date;     // the day of the best time, month-day-year

    bool operator==(const Solved&) const = default;
};

// A clue code as the list keys it: 700 characters, a character outside the
// table (or missing at the end) read as the empty clue, as the board does.
QString clueKey(const QString& code);
// Exactly 700 characters of the table: a code as the list writes it.
bool soundClueCode(const QString& code);

class SolvedList {
public:
    // The entry of a crossword, or null when it was never solved.
    const Solved* find(const QString& code) const;
    bool solved(const QString& code) const { return find(code) != nullptr; }
    // A win: the better time (with its date) and the better score stay.
    void recordWin(const QString& code, int seconds, double score, const QString& date);
    // In the file's order, later wins after.
    const std::vector<Solved>& entries() const { return entries_; }

    bool operator==(const SolvedList& other) const { return entries_ == other.entries_; }

private:
    std::vector<Solved> entries_;
    QHash<QString, int> index_;
};

// The file's lines; a line that is not a sound entry is passed over, and a
// crossword named twice keeps the best of both.
SolvedList parseSolved(const QByteArray& bytes);
// Nothing solved when the file is missing, not a regular file or unreadable.
SolvedList readSolved();

QByteArray solvedText(const SolvedList& list);
// Replaces the whole file; false (the old file kept) when it cannot.
bool writeSolved(const SolvedList& list);
// Reads the list, records the win dated today and writes the list back;
// false, with the file as it was, when a list is there but cannot be read.
bool rememberWin(const QString& code, int seconds, double score);

// 3:12, 59:59, 1:00:00.
QString solvedTimeText(int seconds);
// "Solved in 3:12" for a solved crossword, "Not solved yet" for null, in
// the current language.
QString solvedLine(const Solved* entry);

// The crosswords tool's line, in English: "solved in 3:12, best score 520,
// on 01-02-2027" or "not solved yet".
QString solvedSummary(const Solved* entry);

} // namespace play
