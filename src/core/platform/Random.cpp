/*
 * Supplies random reals and the current date, either of which can be replaced by fixed values. The
 * state lives in function-local statics, made on first use and shared by the whole process.
 */
#include "core/platform/Random.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <random>

namespace platform {

namespace {
std::mt19937_64& engine()
{
    static std::mt19937_64 e(std::random_device{}());
    return e;
}
QList<double>& sequence()
{
    static QList<double> s;
    return s;
}
qsizetype& sequencePos()
{
    static qsizetype p = 0;
    return p;
}
QDate& fixedToday()
{
    static QDate d;
    return d;
}
} // namespace

double random()
{
    QList<double>& s = sequence();
    if (!s.isEmpty()) {
        qsizetype& p = sequencePos();
        // Once the values run out the position equals the size, and the minimum keeps it on the
        // last: 0.2, 0.7 gives 0.2, 0.7, 0.7.
        const double v = s.at(std::min(p, s.size() - 1));
        if (p < s.size())
            ++p;
        return v;
    }
    // 53 random bits: exactly [0, 1), never rounded up to 1.
    return double(engine()() >> 11) * 0x1.0p-53;
}

void stirRandom()
{
    // Mix the clock into the state without restarting the sequence.
    const quint64 now = quint64(QDateTime::currentMSecsSinceEpoch());
    engine().discard(now % 7 + 1);
}

void setRandomSequence(const QList<double>& values)
{
    sequence() = values;
    sequencePos() = 0;
}

QDate today()
{
    // A default QDate is invalid, so setting one brings the real date back.
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

void setToday(const QDate& date)
{
    fixedToday() = date;
}

} // namespace platform
