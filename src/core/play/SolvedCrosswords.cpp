/*
 * Keeps the best time and best score of each solved crossword, looked up by a normalised clue
 * code. SolvedList holds the entries in a vector for file order and a hash from key to vector
 * position for lookup, and recordWin keeps the two in step. Parsing feeds each sound line through
 * recordWin, so duplicates in the file merge by the same rule as new wins. A new win reads the
 * whole list, merges and rewrites it. The last functions word an entry for display.
 */
#include "core/play/SolvedCrosswords.h"

#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"
#include "core/settings/ExtrasTexts.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace play {

namespace {

// The longest time the list keeps: far beyond any game, short of overflow.
constexpr int MostSeconds = 999999999;

// Nine digits at most, so toInt cannot overflow and the largest value, 999999999, equals
// MostSeconds. Signs and blanks are refused. The value is set only on success.
bool wholeNumber(const QString& field, int* value)
{
    if (field.isEmpty() || field.size() > 9)
        return false;
    for (QChar c : field)
        if (c < '0' || c > '9')
            return false;
    *value = field.toInt();
    return true;
}

bool scoreNumber(const QString& field, double* value)
{
    if (field.isEmpty())
        return false;
    for (QChar c : field)
        if ((c < '0' || c > '9') && c != '.')
            return false;
    bool ok = false;
    *value = field.toDouble(&ok);
    return ok && std::isfinite(*value);
}

} // namespace

bool soundClueCode(const QString& code)
{
    // Every code of a library is checked at each New Game: a table, not a search.
    static const std::array<bool, 128> inTable = [] {
        std::array<bool, 128> in{};
        for (const char* c = codec::Table; *c; ++c)
            in[std::size_t(*c)] = true;
        return in;
    }();
    if (code.size() != codec::ClueCount)
        return false;
    // The range test has to come before the lookup, since inTable has just 128 slots.
    for (QChar c : code)
        if (c.unicode() > 127 || !inTable[c.unicode()])
            return false;
    return true;
}

// A sound code is its own key, which spares the decoding. Other codes are decoded to clue values
// and spelled again from the table, so two spellings of the same clues share one entry.
QString clueKey(const QString& code)
{
    if (soundClueCode(code))
        return code;
    const std::array<int, codec::ClueCount> values = codec::decodeAll(code);
    QString key(codec::ClueCount, ' ');
    for (int i = 0; i < codec::ClueCount; ++i)
        key[i] = QChar(codec::Table[values[i]]);
    return key;
}

// The pointer leads into entries_, so it holds only until a later recordWin adds an entry, which
// may move the vector's storage.
const Solved* SolvedList::find(const QString& code) const
{
    const auto at = index_.constFind(clueKey(code));
    return at == index_.constEnd() ? nullptr : &entries_[*at];
}

void SolvedList::recordWin(const QString& code, int seconds, double score, const QString& date)
{
    seconds = std::clamp(seconds, 0, MostSeconds);
    // The negated comparison also catches NaN, which would otherwise upset std::max and the
    // written file.
    if (!(score >= 0) || !std::isfinite(score))
        score = 0;
    const QString key = clueKey(code);
    const auto at = index_.constFind(key);
    if (at == index_.constEnd()) {
        // The position is taken before the push, when the size is exactly the index the new entry
        // will get.
        index_.insert(key, int(entries_.size()));
        entries_.push_back({key, seconds, score, date});
        return;
    }
    Solved& entry = entries_[*at];
    // Time and score are judged apart, so they may come from different wins: 300 seconds with
    // score 500, then 240 with 450, leaves 240, the second date and 500. An equal time keeps the
    // earlier date.
    if (seconds < entry.seconds) {
        entry.seconds = seconds;
        entry.date = date;
    }
    entry.score = std::max(entry.score, score);
}

SolvedList parseSolved(const QByteArray& bytes)
{
    SolvedList list;
    platform::FieldReader lines(platform::decode(bytes));
    QString line;
    while (lines.nextLine(&line)) {
        // The fields of this line only: a damaged line costs its own entry.
        platform::FieldReader fields(line);
        QString code, seconds, score, date;
        int time = 0;
        double best = 0;
        if (!fields.next(&code) || !fields.next(&seconds) || !fields.next(&score) || !fields.next(&date))
            continue;
        if (!soundClueCode(code) || !wholeNumber(seconds, &time) || !scoreNumber(score, &best))
            continue;
        // As the file can hold it, so that writing it back changes nothing.
        const QString written = platform::quoted(date);
        // mid() takes off the two quotes that quoted() put around the date; encoding and decoding
        // then give the text a later read would give.
        list.recordWin(code, time, best, platform::decode(platform::encode(written.mid(1, written.size() - 2))));
    }
    return list;
}

SolvedList readSolved()
{
    QByteArray bytes;
    if (!platform::readFile(SolvedFile, &bytes))
        return {};
    return parseSolved(bytes);
}

QByteArray solvedText(const SolvedList& list)
{
    QString text;
    for (const Solved& s : list.entries())
        text += platform::recordLine({platform::quoted(s.code), QString::number(s.seconds),
                                      platform::plainNumber(s.score), platform::quoted(s.date)});
    return platform::encode(text);
}

bool writeSolved(const SolvedList& list)
{
    return platform::rewriteFile(SolvedFile, solvedText(list));
}

// When no file exists yet, the win is added to an empty list and the file starts with that one
// entry.
bool rememberWin(const QString& code, int seconds, double score)
{
    QByteArray bytes;
    if (!platform::readFile(SolvedFile, &bytes)) {
        // A list that is there but does not read (no read permission, a read
        // error) stays: a rewrite with this one win would lose every other.
        const QString path = platform::resolve(SolvedFile);
        if (!path.isEmpty() && QFileInfo::exists(path))
            return false;
    }
    SolvedList list = parseSolved(bytes);
    list.recordWin(code, seconds, score, database::todayText());
    return writeSolved(list);
}

// 192 seconds give 3:12. For 3725 the hour is split off, the rest is "2:05", and padding to five
// characters makes it 1:02:05. Negative times count as 0.
QString solvedTimeText(int seconds)
{
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const QString rest = QStringLiteral("%1:%2").arg(hours > 0 ? minutes : seconds / 60)
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return rest;
    return QStringLiteral("%1:").arg(hours) + rest.rightJustified(5, '0');
}

QString solvedLine(const Solved* entry)
{
    if (!entry)
        return extratext::extraText(extratext::NotSolvedYet);
    return extratext::extraText(extratext::SolvedIn) + solvedTimeText(entry->seconds);
}

QString solvedSummary(const Solved* entry)
{
    if (!entry)
        return QStringLiteral("not solved yet");
    // Both values go into one arg() call, so a percent sign in the first could not be taken for
    // the second's place.
    QString line = QStringLiteral("solved in %1, best score %2").arg(solvedTimeText(entry->seconds),
                                                                    platform::plainNumber(entry->score));
    if (!entry->date.isEmpty())
        line += QStringLiteral(", on ") + entry->date;
    return line;
}

} // namespace play
