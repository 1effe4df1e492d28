#pragma once
// The editor window of a benchmark, shown over an extras file in a working
// directory of its own.
#include "windows/EditorWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace editorbench {

struct Editor {
    QTemporaryDir dir;
    // The working directory comes back before the temporary one goes, so a
    // later run still finds the shipped database by its relative path.
    struct Return {
        QString previous = QDir::currentPath();
        ~Return() { QDir::setCurrent(previous); }
    } back;
    EditorWindow editor;
    explicit Editor(const char* extras)
    {
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Settings"));
        QFile file(QStringLiteral("Settings/extras.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(extras);
        file.close();
        editor.show();
        QApplication::processEvents(); // exposed: updates paint from here on
    }
};

} // namespace editorbench
