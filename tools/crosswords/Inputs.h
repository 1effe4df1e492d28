#pragma once
// What the commands are given: the database the author named and the files
// they read.
#include <QByteArray>
#include <QString>

namespace commands {

// The database as the author named it: the path to open and the name to show.
struct Database {
    QString path;
    QString shown;
};

// Reads a file the author named ("-" is standard input), within the bound
// every read has; false with the message given and *status raised.
bool readInput(const QString& name, QByteArray* bytes, int* status);

} // namespace commands
