// gridelle-artwork: draws every picture Gridelle ships with and writes the
// shipped text files.
//   gridelle-artwork [--root <source tree>] [--preview <folder>]
// --preview also writes enlarged contact sheets of the pictures there.
#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

namespace art {

// Missing parent folders are made first, since opening a file for writing does not create them. A
// short write counts as a failure, just like a file that cannot be opened.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// With a null format the writer goes by the file's extension, as for .bmp and .png. The icons of
// writeData have no extension, so that caller has to name the format.
bool save(const QImage& image, const QString& path, const char* format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format ? QByteArray(format) : QByteArray());
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace art

using namespace art;

namespace {
// Builds the resource list in step with the files, one entry for each saved picture, and writes it
// last. If a picture fails, the function returns early and an earlier gridelle.qrc stays as it
// was.
bool writePictures(const QString& root)
{
    const QString res = root + QStringLiteral("/resources/");
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    for (const Face& face : builtinFaces()) {
        const QString name = QStringLiteral("pictures/%1.bmp").arg(face.number);
        if (!save(drawFace(face), res + name))
            return false;
        qrc += QStringLiteral("  <file alias=\"%1\">%1</file>\n").arg(name);
    }
    // The logo frames take the numbers 200 to 241, clear of the faces, which start at 101 in the
    // same folder.
    for (int f = 0; f < 42; ++f) {
        const QString name = QStringLiteral("pictures/%1.bmp").arg(200 + f);
        if (!save(drawLogoFrame(f), res + name))
            return false;
        qrc += QStringLiteral("  <file alias=\"%1\">%1</file>\n").arg(name);
    }
    // The program icon: one file a size, installed into the icon theme and
    // compiled in for the window icon; icon/gridelle.png is the 32-pixel one.
    for (int size : programIconSizes()) {
        const QString name = QStringLiteral("icons/gridelle-%1.png").arg(size);
        if (!save(drawProgramIcon(size), res + name))
            return false;
        // The alias carries only the size, so size 48 is reached as icon/48.png while the file
        // itself is icons/gridelle-48.png.
        qrc += QStringLiteral("  <file alias=\"icon/%1.png\">%2</file>\n").arg(size).arg(name);
        if (size == 32)
            qrc += QStringLiteral("  <file alias=\"icon/gridelle.png\">%1</file>\n").arg(name);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    return writeBytes(res + QStringLiteral("gridelle.qrc"), qrc.toUtf8());
}

bool writeData(const QString& root)
{
    const QString data = root + QStringLiteral("/data/");
    if (!save(drawBackground(), data + QStringLiteral("Settings/back.bmp")))
        return false;
    for (int f = 0; f < 111; ++f) {
        // Named by number alone, without extension; the reader knows an ICO by its content.
        const QString path = data + QStringLiteral("icons/%1").arg(f);
        if (!save(drawIconFrame(f), path, "ico"))
            return false;
        // The icon is read back from disk because its name says nothing of its type. A failed read
        // gives a null image of size 0 x 0, so the size test catches that too.
        QImageReader check(path);
        if (check.format() != "ico" || check.read().size() != QSize(32, 32)) {
            std::fprintf(stderr, "%s does not read back as a 32 x 32 icon\n", qPrintable(path));
            return false;
        }
    }
    for (const SkinFile& skin : drawSkins()) {
        const QString folder = data + QStringLiteral("skins/") + skin.name;
        // save() makes the folder again with the first picture. A skin without pictures, such as
        // Classic, ends up with its .inf file alone.
        QDir(folder).removeRecursively(); // no stale pictures
        QByteArray inf;
        // One quoted entry a line, ended by CR LF. The order of the entries is kept, because a
        // line's position stands for the picture index.
        for (const QString& e : skin.entries)
            inf += '"' + e.toLatin1() + "\"\r\n";
        if (!writeBytes(data + QStringLiteral("skins/") + skin.name + QStringLiteral(".inf"), inf))
            return false;
        for (const auto& [file, picture] : skin.pictures)
            if (!save(picture, folder + '/' + file))
                return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // This has to come before the QGuiApplication, which picks its platform plugin while it is
    // constructed. The offscreen plugin needs no display; a value already set by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString root = QStringLiteral(GRIDELLE_SOURCE_DIR), preview;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option given last, without its value, fails this test and ends in the usage message
        // with exit code 2.
        if (args[i] == QLatin1String("--root") && i + 1 < args.size()) {
            root = args[++i];
        } else if (args[i] == QLatin1String("--preview") && i + 1 < args.size()) {
            preview = args[++i];
        } else {
            std::fprintf(stderr, "usage: gridelle-artwork [--root <source tree>] [--preview <folder>]\n");
            return 2;
        }
    }
    // The steps run in this order and the first failure stops the rest. The previews follow
    // because they load the finished pictures from disk.
    if (!writePictures(root) || !writeData(root) || !writeTexts(root))
        return 1;
    if (!preview.isEmpty())
        writePreviews(root, preview);
    std::printf("artwork written below %s\n", qPrintable(root));
    return 0;
}
