#pragma once
// The data files the window chrome shows: the background picture of the two
// borderless windows and the frames of the animated window icon.
#include <QString>

namespace windowfiles {

// The game window and the editor spell the folder differently: one file,
// unless a working directory holds both a "Settings" and a "settings" folder.
inline const QString GameBackgroundFile = QStringLiteral("settings\\back.bmp");
inline const QString EditorBackgroundFile = QStringLiteral("Settings\\back.bmp");

constexpr int IconFrameCount = 111; // icons\0 to icons\110

// "icons\<frame>": decimal digits, no leading zeros, no extension.
inline QString iconFrameFile(int frame)
{
    return QStringLiteral("icons\\") + QString::number(frame);
}

} // namespace windowfiles
