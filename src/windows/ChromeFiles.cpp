/*
 * Reads the picture files for window backgrounds, button faces and the animated icon, and hands
 * the results to the widgets layer. A face goes from its index through the skin to a source, then
 * to a file or a built-in picture. Those pictures are read again on each request, whereas icon
 * frames are cached, because a timer tick asks for one each time. Failure is reported as a null
 * picture or icon, which callers use to fall back.
 */
#include "windows/ChromeFiles.h"

#include "core/platform/DataFiles.h"
#include "core/settings/Options.h"
#include "core/settings/WindowFiles.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <sys/stat.h>

namespace chromefiles {

namespace {
QImage readImage(const QString& path)
{
    QImageReader reader(path);
    // The format comes from the file's contents, so a misleading extension does not stop the
    // reading.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
} // namespace

QPixmap pictureFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    QString path;
    if (QDir::isAbsolutePath(name) && QFileInfo::exists(name))
        path = name;
    else
        path = platform::resolve(name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return QPixmap::fromImage(readImage(path));
}

QPixmap picture(const skins::FaceSource& source)
{
    switch (source.kind) {
    case skins::FaceSource::Builtin:
        return ui::builtinPicture(source.builtin);
    case skins::FaceSource::Nothing:
        return {};
    case skins::FaceSource::File:
        break;
    }
    const QPixmap file = pictureFile(source.file);
    return file.isNull() ? ui::builtinPicture(source.builtin) : file;
}

QPixmap face(skins::FacePair pair)
{
    return picture(skins::faceSource(skins::skinPicture(pair.index), pair.builtin));
}

bool showBackground(ui::ChromeWidget* window, const QString& file)
{
    const QPixmap background = pictureFile(file);
    window->setBackgroundPicture(background);
    return !background.isNull();
}

QIcon IconFrames::frame(int number)
{
    Entry& e = frames_[number];
    if (e.spelling.isEmpty())
        e.spelling = QFile::encodeName(QString(windowfiles::iconFrameFile(number)).replace('\\', '/'));
    // The frame as the program spells it, relative to the working directory:
    // one stat per tick. Only where that spelling is missing does the walk
    // that matches each folder without regard to letter case run.
    QString path;
    struct stat st {};
    if (::stat(e.spelling.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        path = platform::resolve(windowfiles::iconFrameFile(number));
        if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            // Forgetting the identity makes the frame decode afresh if the file comes back, even
            // unchanged.
            e.identity = {};
            e.icon = {};
            return {};
        }
    }
    const Identity identity{qint64(st.st_size),
                            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec,
                            quint64(st.st_ino),
                            quint64(st.st_dev)};
    // A new entry has size -1, which no regular file has, so its first use decodes. A file that
    // fails to decode is remembered too, as a null icon, and is not tried again until its identity
    // changes.
    if (!(e.identity == identity)) {
        // An empty path means the direct spelling was found and the slower lookup never ran.
        const QImage image = readImage(path.isEmpty() ? QFile::decodeName(e.spelling) : path);
        e.identity = identity;
        e.icon = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    }
    return e.icon;
}

void iconTick(QWidget* window, int& iconFrame)
{
    // One cache serves all callers, so windows showing the same frame share its decoded icon.
    static IconFrames frames;
    // The frame for the current number is fetched first; the call then advances the counter for
    // the next tick.
    ui::showIconFrame(window, iconFrame, frames.frame(iconFrame));
}

void applyIconOption(QTimer* timer, QWidget* window)
{
    ui::applyIconOption(timer, window, options::readOption(options::key::AnimatedIcon).value);
}

} // namespace chromefiles
