#pragma once
// Skins: a picture file for each of the 41 button faces, or "none" for the
// built-in picture.
#include <QString>

namespace Skins {

inline const QString CurrentSkinFile = QStringLiteral("Settings\\skin.ini");
constexpr int Entries = 41;
constexpr int PreviewEntries = 22;

// The current skin's entry for index 1..41; "none" when the current skin is
// missing or short; empty for any other index.
QString SkinPicture(int index);

// Entry 1..22 of a skin file; "none" when it cannot be opened or has fewer
// than 22 entries; empty for any other index.
QString SkinFilePicture(const QString& file, int index);

// Makes a skin file current: its first 41 entries, each quoted on a line of
// its own. A file of fewer than 41 entries, or a failed write, changes
// nothing and gives false.
bool applySkin(const QString& file);

} // namespace Skins
