// The pictures the program loads, over fuzzed files, through its own loading
// code: a skin's button face (BMP), an animated-icon frame (an icon file
// without extension) and the window background. A picture that cannot be
// read falls back as the windows promise, and loading never changes a file.
#include "FuzzSupport.h"

#include "core/platform/DataFiles.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"

#include <QApplication>
#include <QWidget>

using namespace fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    workDir();
    QDir().mkpath(inWork(QStringLiteral("skins/Test")));
    QString skin;
    for (int k = 1; k <= 41; ++k)
        skin += QStringLiteral("\"skins\\Test\\face%1.bmp\"\r\n").arg(k);
    writeBytes(QStringLiteral("Settings/skin.ini"), skin.toLatin1());
    return 0;
}

namespace {

void checkPicture(const QPixmap& picture)
{
    FUZZ_CHECK(picture.isNull() || (picture.width() > 0 && picture.height() > 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = asBytes(data, size);
    const QString face = QStringLiteral("skins/Test/face1.bmp");
    const QString icon = QStringLiteral("icons/0");
    const QString back = QStringLiteral("Settings/back.bmp");
    for (const QString& file : {face, icon, back})
        writeBytes(file, bytes);

    // A face that cannot be read gives way to the built-in one.
    const QPixmap loaded = ui::LoadFace(1, 105);
    FUZZ_CHECK(!loaded.isNull());
    checkPicture(loaded);
    checkPicture(ui::loadPictureFile(QStringLiteral("skins\\test\\FACE1.BMP")));

    // An icon frame: the tick moves on whether or not the frame was read.
    QWidget window;
    int namicon = 0;
    window.setWindowTitle(QStringLiteral("x"));
    ui::iconTick(&window, namicon);
    FUZZ_CHECK(namicon == 1);
    FUZZ_CHECK(window.windowTitle() == QStringLiteral("x "));
    checkPicture(ui::loadPictureFile(QStringLiteral("icons\\0")));

    ui::ChromeWidget chrome(nullptr);
    FUZZ_CHECK(chrome.setBackgroundPicture(QStringLiteral("Settings\\back.bmp")) == chrome.hasBackgroundPicture());

    for (const QString& file : {face, icon, back})
        FUZZ_CHECK(readBytes(file) == bytes);
    return 0;
}
