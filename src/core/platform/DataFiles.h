#pragma once
// Data files below the working directory, named as the program names them
// ("Settings\\gddb1.gdc"), and the 8-bit text they hold.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The path of a data file below the current working directory. Each
// component is matched without regard to letter case; a file that does not
// exist yet is placed in the folder that does exist. Empty when a folder on
// the way is missing (no folder is ever created).
QString resolve(const QString& name);

// The whole file, or false when it cannot be opened.
bool readFile(const QString& name, QByteArray* bytes);

// Replaces the whole file at once (QSaveFile): a failed write keeps the old one.
bool rewriteFile(const QString& name, const QByteArray& bytes);

// Appends to the file, creating it in an existing folder. When the write fails
// part-way the file is cut back to its former length.
bool appendFile(const QString& name, const QByteArray& bytes);

// The same three on a path as the user typed it (absolute or relative to the
// working directory), for the crosswords tool, which takes the author's paths.
bool readPath(const QString& path, QByteArray* bytes);
bool rewritePath(const QString& path, const QByteArray& bytes);
bool appendPath(const QString& path, const QByteArray& bytes);

// Code page 1251 at the boundary; a character it cannot hold becomes '?'.
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

// Lines ended by CR LF (a bare LF ends a line too); text after the last line
// end is a last line, and a file of no bytes has no lines.
QStringList splitLines(const QString& text);

// A list of names in a data folder matching a wildcard pattern ("*.inf"),
// sorted without regard to case. Missing folder: empty list.
QStringList listFiles(const QString& folder, const QString& pattern);

} // namespace platform
