#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private working directory for one test: the program resolves every data
// file below the current directory, so each test gets a fresh one.
class TempDir {
public:
    TempDir();
    ~TempDir();
    QString path() const { return dir_.path(); }
    // Writes a file below the directory; '/' or '\\' separate folders.
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    void mkdir(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Absolute path of a file in the source tree, e.g. "data/languages".
QString sourcePath(const QString& relative);
