#pragma once
// Data files below the working directory, named as the program names them
// ("Settings\\gddb1.gdc"), and the 8-bit text they hold.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// The path of a data file below the current working directory. Each
// component is matched without regard to letter case; a file that does not
// exist yet is placed in the folder that does exist. Empty when a folder on
// the way is missing (no folder is ever created).
QString resolve(const QString& name);

// The whole file, or false when it cannot be opened. Only a regular file
// is read: a FIFO, a device or a folder reads as a missing file.
bool readFile(const QString& name, QByteArray* bytes);

// Replaces the whole file at once: a failed or killed write keeps the old
// one. Something that is not a regular file, or a file its owner made
// read-only, is refused and left as it is. A file in a folder that takes no
// new file is written in place: a failure still keeps the old bytes, but a
// kill at the wrong moment can cut it there.
bool rewriteFile(const QString& name, const QByteArray& bytes);

// Rewrites the file from its present bytes (null when there is no file) as
// one step that no other copy of the program comes between; nothing is
// written when `change` gives false.
bool updateFile(const QString& name, const std::function<bool(const QByteArray* old, QByteArray* bytes)>& change);

// Appends to the file, creating it in an existing folder: afterwards (also
// after a kill) the file holds the new bytes whole or not at all, and every
// earlier byte as it was. In place when the folder takes no new file: a
// failed write is cut back, a kill can leave part of the new bytes.
bool appendFile(const QString& name, const QByteArray& bytes);

// Appends whole lines: a last line left without its line end is ended first.
bool appendLines(const QString& name, const QByteArray& lines);

// The same three on a path as the user typed it (absolute or relative to the
// working directory), for the crosswords tool, which takes the author's paths.
bool readPath(const QString& path, QByteArray* bytes, bool* tooLarge = nullptr);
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
