#pragma once
// Crosswords made on demand in the game (F9): what the player may ask for,
// the seed, the record a generated crossword is laid out from and kept as,
// the grade texts, and the worker that makes one off the window's thread.
#include "core/crossword/database.h"
#include "core/crossword/generator.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace play {

class Game;

// A size and a grade, as typed at the prompt: "15x15 3".
struct GenerateAsk {
    int width = 15;
    int height = 15;
    int grade = 3;
    bool operator==(const GenerateAsk&) const = default;
};

// The answer the prompt offers until the player has typed one.
inline const QString FirstGenerateAnswer = QStringLiteral("15x15 3");

// "WxH G": the sides 5..35, the grade 1..5. The x may be X, a times sign,
// a Cyrillic x or *; spaces may stand around it, and a comma or a
// semicolon before the grade. Nothing for anything else.
std::optional<GenerateAsk> readGenerateAnswer(const QString& answer);
// The answer as the prompt offers it next time: "15x15 3".
QString generateAnswerText(const GenerateAsk& ask);

// A seed of 64 bits from two draws of the random source, so scripted draws
// give a known crossword.
std::uint64_t drawGenerationSeed();
generator::Request generationRequest(const GenerateAsk& ask, std::uint64_t seed);

// The record a generated crossword is laid out from: its clues, today's
// date, the note "Generated, grade 3" in the current language.
database::CrosswordRecord generatedRecord(const generator::Crossword& crossword, const QString& date);
// The note a generated crossword is kept under in the database.
inline const QString GeneratedRecordNote = QStringLiteral("Generated");
// The note line of a generated crossword: "Generated, grade 3".
QString generatedNote(int grade);

// "grade 3" in the current language; empty for 0 (no single picture, or
// a search that ran out of time).
QString gradeText(int grade);
// The grade of the crossword laid out: a generated one's as it was made,
// any other's from its clues, with at most timeLimitMs for a search.
int crosswordGrade(const Game& game, int timeLimitMs = 15);

// Makes one crossword at a time on a worker thread; the answer comes back
// as a queued signal on this object's thread. A new start, or cancel(),
// forgets the answer of the one before. When no seed gives a crossword the
// worker tries the next seeds, up to SeedTries in all.
class CrosswordMaker : public QObject {
    Q_OBJECT
public:
    using Make = std::function<generator::Failure(const generator::Request&, generator::Crossword*)>;
    static constexpr int SeedTries = 8;

    // slowMs: how long a crossword may take before slow() says so.
    explicit CrosswordMaker(QObject* parent = nullptr, int slowMs = 16, Make make = generator::generate);
    ~CrosswordMaker() override;

    void start(const generator::Request& request);
    void cancel();
    bool making() const { return making_; }

signals:
    void made(const generator::Crossword& crossword);
    // No crossword in SeedTries seeds.
    void failed();
    // Still making after slowMs.
    void slow();

private slots:
    void collectAnswers();

private:
    struct Link;
    Make make_;
    QTimer* slowTimer_;
    bool making_ = false;
    unsigned long long generation_ = 0;
    std::shared_ptr<Link> link_; // shared with the workers, which may outlive this
};

} // namespace play
