#pragma once
// What the editor extras' tests share: the extras file as a player leaves
// it, and the file dialog scripted beside the other boxes.
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

// "Settings\extras.ini" with the named extras on and every other one off,
// written out here line by line rather than by the program's writer.
inline QByteArray extrasFileWith(std::initializer_list<const char*> on)
{
    const char* const names[] = {"Drag painting", "Undo", "Finished lines", "Hints",
                                 "Editor drawing", "Solver verdict", "Editor import"};
    QByteArray text;
    for (const char* name : names) {
        bool chosen = false;
        for (const char* o : on)
            chosen = chosen || QByteArray(o) == name;
        text += QByteArray(name) + " =  " + (chosen ? '1' : '0') + "\r\n";
    }
    // A later extra chosen gets a line of its own after these.
    for (const char* o : on) {
        bool listed = false;
        for (const char* name : names)
            listed = listed || QByteArray(o) == name;
        if (!listed)
            text += QByteArray(o) + " =  1\r\n";
    }
    return text;
}

inline QByteArray allExtrasOn()
{
    return extrasFileWith({"Drag painting", "Undo", "Finished lines", "Hints", "Editor drawing", "Solver verdict",
                           "Editor import"});
}

// Scripted boxes that also choose files: each file dialog takes the next
// queued path; with none queued it is cancelled.
class FileDialogs : public ScriptedDialogs {
public:
    QStringList files;
    QList<std::pair<QString, QString>> asked; // title and filter of each file dialog

    QString openFile(const QString& title, const QString& filter) override
    {
        asked.append({title, filter});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
};
