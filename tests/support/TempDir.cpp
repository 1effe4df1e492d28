/*
 * Gives a test its own current directory for the lifetime of a TempDir object, with every file
 * name resolved below that directory by one helper.
 */
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempDir::TempDir() : previous_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

TempDir::~TempDir()
{
    // This body runs before dir_ is destroyed, so the process has left the directory by the time
    // QTemporaryDir removes it.
    QDir::setCurrent(previous_);
}

static QString native(const QString& root, QString name)
{
    name.replace('\\', '/');
    return root + '/' + name;
}

void TempDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString full = native(path(), name);
    // QFile creates a file but not its folders, so missing parents are made first.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray TempDir::read(const QString& name) const
{
    QFile f(native(path(), name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TempDir::exists(const QString& name) const
{
    return QFileInfo::exists(native(path(), name));
}

void TempDir::mkdir(const QString& name) const
{
    QDir().mkpath(native(path(), name));
}

QString sourcePath(const QString& relative)
{
    return QStringLiteral(GRIDELLE_SOURCE_DIR) + '/' + relative;
}
