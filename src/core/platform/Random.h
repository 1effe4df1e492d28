#pragma once
#include <QDate>
#include <QList>

namespace platform {

// Uniform reals in [0, 1). Tests replace the source by a fixed sequence.
double random();
// Stirs the clock into the generator's state (never restarts its sequence).
void stirRandom();
// Tests: draw these values in turn (then repeat the last); empty list restores.
void setRandomSequence(const QList<double>& values);

// Today's date; tests may fix it.
QDate today();
void setToday(const QDate& date);

} // namespace platform
