#pragma once
// The tool's commands; each parses its own options and returns an exit status.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace commands {

// The database as the author named it: the path to open and the name to show.
struct Database {
    QString path;
    QString shown;
};

int verify(Database db, const QStringList& args);
int import(Database db, const QStringList& args);
int exportRecord(Database db, const QStringList& args);
int show(Database db, const QStringList& args);
int build(const QStringList& args);

// Reads a file the author named ("-" is standard input), within the bound
// every read has; false with the message given and *status raised.
bool readInput(const QString& name, QByteArray* bytes, int* status);
int check(const QStringList& args);

} // namespace commands
