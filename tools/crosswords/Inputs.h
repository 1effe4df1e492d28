#pragma once
// What the commands are given and give: their options, the database the
// author named, the files they read and the results they write.
#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace commands {

// The database as the author named it: the path to open and the name to show.
struct Database {
    QString path;
    QString shown;
};

// Reads a file the author named ("-" is standard input), within the bound
// every read has; false with the message given and *status raised.
bool readInput(const QString& name, QByteArray* bytes, int* status);

// Parses a command's own options (with --db when db is given); false when
// the command is not to run, with *status set (a bad option, or its help
// shown).
bool parseCommand(QCommandLineParser& parser, const QString& command, const QStringList& args, Database* db,
                  int* status);

// Writes a result to the file named with -o, or to standard output.
int writeResult(const QString& target, const QByteArray& bytes);

} // namespace commands
