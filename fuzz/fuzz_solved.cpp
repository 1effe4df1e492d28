// The solved list over a fuzzed "Settings\solved.txt": reading it, recording
// a win and writing it back.
#include "FuzzSupport.h"

#include "core/play/SolvedCrosswords.h"

#include <QSet>
#include <cmath>

using namespace fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first bytes choose the win; the rest is the file.
    if (size < 3)
        return 0;
    const int seconds = data[0] * 256 + data[1];
    const int pick = data[2];
    const QByteArray bytes = asBytes(data + 3, size - 3);

    writeBytes(QStringLiteral("Settings/solved.txt"), bytes);
    const play::SolvedList list = play::readSolved();
    FUZZ_CHECK(list == play::parseSolved(bytes));
    QSet<QString> codes;
    for (const play::Solved& s : list.entries()) {
        FUZZ_CHECK(play::soundClueCode(s.code));
        FUZZ_CHECK(s.seconds >= 0 && s.seconds <= 999999999);
        FUZZ_CHECK(std::isfinite(s.score) && s.score >= 0);
        FUZZ_CHECK(!s.date.contains('"') && !s.date.contains('\n'));
        FUZZ_CHECK(!codes.contains(s.code)); // one entry a crossword
        codes.insert(s.code);
        FUZZ_CHECK(list.find(s.code) == &s);
    }
    FUZZ_CHECK(readBytes(QStringLiteral("Settings/solved.txt")) == bytes); // reading writes nothing

    // What is written is what is read back.
    FUZZ_CHECK(play::writeSolved(list));
    FUZZ_CHECK(play::readSolved() == list);

    // A win on one of the crosswords (or a new one) keeps the better of both.
    const QString code = list.entries().empty() || pick == 0
                             ? QString(700, QChar('1'))
                             : list.entries()[pick % list.entries().size()].code;
    const play::Solved* before = list.find(code);
    const play::Solved old = before ? *before : play::Solved{code, 999999999, 0, {}};
    FUZZ_CHECK(play::rememberWin(code, seconds, pick));
    const play::SolvedList after = play::readSolved();
    const play::Solved* now = after.find(code);
    FUZZ_CHECK(now != nullptr);
    FUZZ_CHECK(now->seconds == std::min(old.seconds, seconds));
    FUZZ_CHECK(now->score == std::max(old.score, double(pick)));
    FUZZ_CHECK(after.entries().size() == list.entries().size() + (before ? 0 : 1));
    return 0;
}
