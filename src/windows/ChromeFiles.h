#pragma once
// The pictures the windows read for their chrome: button faces through the
// current skin, the background picture and the animated icon's frames. The
// widgets layer shows them; reading the files happens here.
#include "core/settings/Skins.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QTimer;
class QWidget;
namespace ui {
class ChromeWidget;
}

namespace chromefiles {

// A picture file named by a skin (relative to the working directory, with
// backslashes, or absolute); null when it cannot be read.
QPixmap pictureFile(const QString& name);

// The picture of a face source: the built-in picture, the file's (or the
// built-in picture when the file cannot be read), or none.
QPixmap picture(const skins::FaceSource& source);

// The face for a picture index through the current skin, asked anew on
// every call; this is the loader the windows give their picture buttons.
QPixmap face(skins::FacePair pair);

// The background picture of a borderless window (WindowFiles names it);
// false when it cannot be read, and the window keeps its plain colour.
bool showBackground(ui::ChromeWidget* window, const QString& file);

// Decoded icon frames, each kept while its file is unchanged: a tick looks
// at the file's size, times and inode and decodes it again only when they
// changed, so a replaced frame still shows at once.
class IconFrames {
public:
    // The frame's icon; null when the file is missing or not a picture.
    QIcon frame(int number);

private:
    // What tells one file, or one version of it, from the next: its size,
    // its modification and change times to the nanosecond (a rewrite within
    // the same millisecond still counts) and the file itself (device and
    // inode), which also tells apart the frames of two working directories.
    struct Identity {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;
        quint64 device = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    struct Entry {
        QByteArray spelling; // "icons/7", relative to the working directory
        Identity identity;
        QIcon icon;
    };
    QHash<int, Entry> frames_;
};

// One tick of the animated icon, with the frames the program shares.
void iconTick(QWidget* window, int& iconFrame);

// The loading's decision on the icon timer from the option "aicon".
void applyIconOption(QTimer* timer, QWidget* window);

} // namespace chromefiles
