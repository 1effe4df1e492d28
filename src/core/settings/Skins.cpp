/*
 * Turns skin files into lists of entries and entries into picture sources. Both lookups go through
 * pick, which reads the file again each time, so a skin written by applySkin shows in the next
 * skinPicture call.
 */
#include "core/settings/Skins.h"

#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"

#include <QStringList>

namespace skins {

namespace {
// The first `count` entries of a file; false when it is missing or short.
bool readEntries(const QString& file, int count, QStringList* entries)
{
    QByteArray bytes;
    if (!platform::readFile(file, &bytes))
        return false;
    platform::FieldReader reader(platform::decode(bytes));
    QString entry;
    for (int i = 0; i < count; ++i) {
        if (!reader.next(&entry))
            return false;
        entries->append(entry);
    }
    return true;
}

// All count entries must be there even for a low index: with 40 entries in the current skin, index
// 1 still gives "none".
QString pick(const QString& file, int count, int index)
{
    QStringList entries;
    if (!readEntries(file, count, &entries))
        return QStringLiteral("none");
    return index >= 1 && index <= count ? entries[index - 1] : QString();
}
} // namespace

FaceSource faceSource(const QString& entry, int builtin)
{
    if (entry == QLatin1String("none"))
        return {FaceSource::Builtin, {}, builtin};
    // An index out of range in pick ends here too, as no picture.
    if (entry.isEmpty())
        return {FaceSource::Nothing, {}, builtin};
    return {FaceSource::File, entry, builtin};
}

QString skinPicture(int index)
{
    return pick(CurrentSkinFile, Entries, index);
}

QString skinFilePicture(const QString& file, int index)
{
    return pick(file, PreviewEntries, index);
}

bool applySkin(const QString& file)
{
    QStringList entries;
    // Reading ends before the rewrite starts, so file may be the current skin itself.
    if (!readEntries(file, Entries, &entries))
        return false;
    QString text;
    for (const QString& entry : entries)
        text += platform::quoted(entry) + QStringLiteral("\r\n");
    return platform::rewriteFile(CurrentSkinFile, platform::encode(text));
}

} // namespace skins
