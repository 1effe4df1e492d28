// The pictures the program loads, over fuzzed files, through its own loading
// code: a skin's button face (BMP), an animated-icon frame (an icon file
// without extension) and the window background. A picture that cannot be
// read falls back as the windows promise, and loading never changes a file.
#include "FuzzSupport.h"

#include "core/platform/DataFiles.h"
#include "widgets/Chrome.h"
#include "windows/ChromeFiles.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QWidget>

using namespace fuzz;

// The application only: with -jobs the first process merely starts the
// others and must stay in the folder it was started in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    // Headers that promise pictures of hundreds of megabytes would set the
    // pace; 8 MB holds every picture the program ships many times over.
    QImageReader::setAllocationLimit(8);
    // A refused picture is an answer here, not news.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    return 0;
}

namespace {

// The working directory with a skin whose face 1 is the fuzzed file.
void prepare()
{
    static const bool done = [] {
        workDir();
        QDir().mkpath(inWork(QStringLiteral("skins/Test")));
        QString skin;
        for (int k = 1; k <= 41; ++k)
            skin += QStringLiteral("\"skins\\Test\\face%1.bmp\"\r\n").arg(k);
        writeBytes(QStringLiteral("Settings/skin.ini"), skin.toLatin1());
        return true;
    }();
    (void)done;
}

// The picture decoders are not instrumented: what they made of the input
// (nothing, its depth, size and format) becomes coverage here, so that
// inputs that decode in new ways are kept and mutated further.
[[gnu::noinline]] void noteOutcome(const QImage& image)
{
    static volatile int sink = 0;
    if (image.isNull()) {
        sink = sink + 1;
        return;
    }
    switch (image.depth()) {
    case 1: sink = sink + 2; break;
    case 8: sink = sink + 3; break;
    case 16: sink = sink + 4; break;
    case 24: sink = sink + 5; break;
    case 32: sink = sink + 6; break;
    default: sink = sink + 7; break;
    }
    for (int side : {image.width(), image.height()}) {
        if (side == 1) sink = sink + 8;
        else if (side < 16) sink = sink + 9;
        else if (side < 256) sink = sink + 10;
        else sink = sink + 11;
    }
    switch (image.format()) {
    case QImage::Format_Mono: case QImage::Format_MonoLSB: sink = sink + 12; break;
    case QImage::Format_Indexed8: sink = sink + 13; break;
    case QImage::Format_RGB32: sink = sink + 14; break;
    case QImage::Format_ARGB32: case QImage::Format_ARGB32_Premultiplied: sink = sink + 15; break;
    default: sink = sink + 16; break;
    }
}

void checkPicture(const QPixmap& picture)
{
    FUZZ_CHECK(picture.isNull() || (picture.width() > 0 && picture.height() > 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    prepare();
    const QByteArray bytes = asBytes(data, size);
    const QString face = QStringLiteral("skins/Test/face1.bmp");
    const QString icon = QStringLiteral("icons/0");
    const QString back = QStringLiteral("Settings/back.bmp");
    for (const QString& file : {face, icon, back})
        writeBytes(file, bytes);

    // A face that cannot be read gives way to the built-in one.
    const QPixmap loaded = chromefiles::face({1, 105});
    FUZZ_CHECK(!loaded.isNull());
    checkPicture(loaded);
    checkPicture(chromefiles::pictureFile(QStringLiteral("skins\\test\\FACE1.BMP")));

    // An icon frame: the tick moves on whether or not the frame was read.
    QWidget window;
    int namicon = 0;
    window.setWindowTitle(QStringLiteral("x"));
    chromefiles::iconTick(&window, namicon);
    FUZZ_CHECK(namicon == 1);
    FUZZ_CHECK(window.windowTitle() == QStringLiteral("x "));
    const QPixmap frame = chromefiles::pictureFile(QStringLiteral("icons\\0"));
    checkPicture(frame);
    noteOutcome(frame.toImage());

    ui::ChromeWidget chrome(nullptr);
    FUZZ_CHECK(chromefiles::showBackground(&chrome, QStringLiteral("Settings\\back.bmp")) == chrome.hasBackgroundPicture());

    for (const QString& file : {face, icon, back})
        FUZZ_CHECK(readBytes(file) == bytes);
    return 0;
}
