#pragma once
// Results go to standard output, messages to standard error; a failed write
// of the results is an error like any other file's.
#include <QByteArray>
#include <QString>

namespace console {

enum Exit { Ok = 0, Problems = 1, BadUsage = 2, FileError = 3 };

void out(const QString& text);
void outBytes(const QByteArray& bytes);
void err(const QString& text);

// A message naming a bad use, with the hint to help; returns BadUsage.
int usage(const QString& message);

// Flushes standard output; false when anything written to it was lost.
bool finish();

// Standard input, whole; false on a read error, or with *tooLarge set past
// platform::MaxWholeRead (an endless input ends there).
bool readStandardInput(QByteArray* bytes, bool* tooLarge);

} // namespace console
