/*
 * Checks how window faces, icon frames and backgrounds are taken from files below the current
 * directory, and what is shown when such a file is absent or unreadable. Each test writes small
 * one-colour pictures into a temporary directory, asks chromefiles for the result and recognises
 * the picture mostly by the colour in its middle. The temporary directory has to exist before the
 * first request, as it becomes the place the relative paths start from. The icon tests keep one
 * frame store or one window over several file changes, so their steps depend on the ones before.
 */
#include "core/settings/WindowFiles.h"
#include "support/Pictures.h"
#include "support/TempDir.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "windows/ChromeFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A current skin whose entry 1 is `entry` and every other one "none".
QByteArray skinWithFirst(const QByteArray& entry, int entries = 41)
{
    QByteArray skin = '"' + entry + "\"\r\n";
    for (int k = 2; k <= entries; ++k)
        skin += "\"none\"\r\n";
    return skin;
}

QByteArray iconBytes(QColor colour)
{
    return pictureBytes(colour, QSize(32, 32), "ICO");
}

QColor iconColour(const QIcon& icon)
{
    return icon.isNull() ? QColor() : centre(icon.pixmap(32, 32));
}

} // namespace

TEST(ChromeFiles, FaceFollowsTheCurrentSkinWithTheBuiltInPictureAsFallback)
{
    TempDir dir;
    dir.write("Settings/red.bmp", pictureBytes(Qt::red));
    dir.write("Settings/None", pictureBytes(Qt::green));
    dir.write("Settings/text.bmp", "not a picture");
    const QString absolute = dir.path() + "/Settings/red.bmp";
    const QImage builtin = imageOf(ui::builtinPicture(105));
    // Two null images compare equal, so without this check the Builtin cases could pass with no
    // picture at all.
    ASSERT_FALSE(builtin.isNull());

    enum Expect { Builtin, Red, Green, Nothing };
    // Null skin bytes mean that no skin file is written. The skin with the empty entry is a real
    // file, and it gives no picture at all instead of the built-in one.
    struct Case { const char* name; QByteArray skin; Expect expect; } cases[] = {
        {"no current skin", {}, Builtin},
        {"none", skinWithFirst("none"), Builtin},
        {"a picture file, any letter case", skinWithFirst("settings\\RED.bmp"), Red},
        {"an absolute path", skinWithFirst(absolute.toLocal8Bit()), Red},
        {"a missing file", skinWithFirst("Settings\\gone.bmp"), Builtin},
        {"a file that is no picture", skinWithFirst("Settings\\text.bmp"), Builtin},
        {"the empty entry", skinWithFirst(""), Nothing},
        {"None is a file name, not none", skinWithFirst("Settings\\None"), Green},
        {"a skin one entry short", skinWithFirst("Settings\\red.bmp", 40), Builtin},
    };
    for (const Case& c : cases) {
        // The file of the case before must go, or the case without a skin would read it.
        QFile::remove(dir.path() + "/Settings/skin.ini");
        if (!c.skin.isNull())
            dir.write("Settings/skin.ini", c.skin);
        const QPixmap face = chromefiles::face({1, 105});
        switch (c.expect) {
        case Builtin: EXPECT_EQ(imageOf(face), builtin) << c.name; break;
        case Red: EXPECT_EQ(centre(face), QColor(Qt::red)) << c.name; break;
        case Green: EXPECT_EQ(centre(face), QColor(Qt::green)) << c.name; break;
        case Nothing: EXPECT_TRUE(face.isNull()) << c.name; break;
        }
    }
}

TEST(ChromeFiles, IconFramesAreKeptUntilTheirFileChanges)
{
    TempDir dir;
    chromefiles::IconFrames frames;
    dir.write("icons/7", iconBytes(Qt::green));

    const QIcon first = frames.frame(7);
    EXPECT_EQ(iconColour(first), QColor(Qt::green));
    EXPECT_EQ(frames.frame(7).cacheKey(), first.cacheKey()); // kept, not decoded again

    // Replaced at once by a file of the same size: the new frame shows.
    dir.write("icons/7", iconBytes(Qt::blue));
    // With different sizes, a comparison of sizes alone could notice the change, and the check
    // that follows would prove less.
    ASSERT_EQ(iconBytes(Qt::blue).size(), iconBytes(Qt::green).size());
    EXPECT_EQ(iconColour(frames.frame(7)), QColor(Qt::blue));

    // Null bytes stand for removing the file. Garbage and removal must both end in an icon without
    // a picture, not in the frame kept from before.
    struct Step { const char* name; QByteArray bytes; QColor shown; } steps[] = {
        {"garbage", "not an icon", QColor()},
        {"a picture again", iconBytes(Qt::red), QColor(Qt::red)},
        {"removed", {}, QColor()},
        {"back", iconBytes(Qt::green), QColor(Qt::green)},
    };
    for (const Step& s : steps) {
        if (s.bytes.isNull())
            QFile::remove(dir.path() + "/icons/7");
        else
            dir.write("icons/7", s.bytes);
        EXPECT_EQ(iconColour(frames.frame(7)), s.shown) << s.name;
    }
    // Another working directory has frames of its own, under any spelling of
    // the folder, and the program's own spelling wins once it is there.
    TempDir other;
    other.write("ICONS/7", iconBytes(Qt::yellow));
    EXPECT_EQ(iconColour(frames.frame(7)), QColor(Qt::yellow));
    other.write("icons/7", iconBytes(Qt::cyan));
    EXPECT_EQ(iconColour(frames.frame(7)), QColor(Qt::cyan));
    QFile::remove(other.path() + "/icons/7");
    // ICONS/7 still exists here, but it is not used as a replacement while the folder icons is
    // there.
    EXPECT_EQ(iconColour(frames.frame(7)), QColor()) << "the program's folder is there, without the frame";

    // The same spelling and size in two more directories: each its own frame.
    TempDir third;
    third.write("icons/7", iconBytes(Qt::magenta));
    EXPECT_EQ(iconColour(frames.frame(7)), QColor(Qt::magenta));
    {
        TempDir fourth;
        fourth.write("icons/7", iconBytes(Qt::darkGreen));
        EXPECT_EQ(iconColour(frames.frame(7)), QColor(Qt::darkGreen));
    }
}

TEST(ChromeFiles, IconTickShowsTheFrameOfItsNumberAndAReplacedFrameAtOnce)
{
    TempDir dir;
    // The frame number is the red part of its colour, so the colour shown tells which file was
    // read.
    for (int n : {0, 42, 110})
        dir.write("icons/" + QString::number(n), iconBytes(QColor(n, 0, 200)));
    QWidget window;
    window.setWindowTitle("Help");
    int iconFrame = 42;
    chromefiles::iconTick(&window, iconFrame);
    EXPECT_EQ(iconColour(window.windowIcon()), QColor(42, 0, 200));
    EXPECT_EQ(iconFrame, 43);
    EXPECT_EQ(window.windowTitle(), "Help ");

    // 110 is the last frame: the counter goes back to 0 after it, where 42 went on to 43.
    iconFrame = 110;
    chromefiles::iconTick(&window, iconFrame);
    EXPECT_EQ(iconColour(window.windowIcon()), QColor(110, 0, 200));
    EXPECT_EQ(iconFrame, 0);
    dir.write("icons/0", iconBytes(QColor(0, 250, 0)));
    chromefiles::iconTick(&window, iconFrame);
    EXPECT_EQ(iconColour(window.windowIcon()), QColor(0, 250, 0));

    // A second round meets frame 42 kept, and a changed 42 anew.
    iconFrame = 42;
    chromefiles::iconTick(&window, iconFrame);
    EXPECT_EQ(iconColour(window.windowIcon()), QColor(42, 0, 200));
    dir.write("icons/42", iconBytes(QColor(42, 250, 0)));
    iconFrame = 42;
    chromefiles::iconTick(&window, iconFrame);
    EXPECT_EQ(iconColour(window.windowIcon()), QColor(42, 250, 0));
}

TEST(ChromeFiles, BackgroundIsTheWindowsOwnSpellingOfTheFile)
{
    TempDir dir;
    // Both spellings of the folder exist: each window reads its own.
    dir.write("settings/back.bmp", pictureBytes(Qt::red, QSize(40, 30)));
    // On a file system that ignores letter case this write would replace the red picture, and the
    // game case below would see blue.
    dir.write("Settings/back.bmp", pictureBytes(Qt::blue, QSize(40, 30)));
    ui::ChromeWidget window(nullptr);
    // The window is larger than the 40 by 30 picture, so (20, 15) lies inside the picture and (50,
    // 35) beyond both of its far edges.
    window.resize(60, 40);
    struct Case { const QString& file; QColor colour; } cases[] = {
        {windowfiles::GameBackgroundFile, Qt::red}, {windowfiles::EditorBackgroundFile, Qt::blue}};
    for (const Case& c : cases) {
        EXPECT_TRUE(chromefiles::showBackground(&window, c.file));
        const QImage shot = window.grab().toImage();
        EXPECT_EQ(shot.pixelColor(20, 15), c.colour);
        EXPECT_EQ(shot.pixelColor(50, 35), QColor(0, 0, 128)); // navy beyond the picture
    }
    QFile::remove(dir.path() + "/settings/back.bmp");
    // The blue file in Settings is still there, yet the game background must not fall back to it,
    // and the picture shown before must go as well.
    EXPECT_FALSE(chromefiles::showBackground(&window, windowfiles::GameBackgroundFile));
    EXPECT_FALSE(window.hasBackgroundPicture());
    EXPECT_EQ(window.grab().toImage().pixelColor(20, 15), QColor(0, 0, 128));
}
