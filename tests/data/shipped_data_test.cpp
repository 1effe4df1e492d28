// The shipped working directory (data/) and the built-in pictures, read by
// the program's own readers as the program reads them.
#include "core/settings/Options.h"
#include "core/settings/Language.h"
#include "core/settings/Skins.h"
#include "core/platform/DataFiles.h"
#include "core/platform/Fields.h"
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include "support/Colours.h"

#include <QImage>
#include <QImageReader>
#include <QSet>
#include <gtest/gtest.h>

// Stands at global scope on purpose: Q_INIT_RESOURCE declares the resource initialiser it calls,
// and inside a namespace that declaration would name a different function and fail to link.
static void initResources()
{
    // The pictures live in a static library: pull its resource initialiser in.
    Q_INIT_RESOURCE(gridelle);
}

namespace {

// A copy of data/ as the working directory, so that readers which write
// (applying a skin or a language) leave the source tree alone.
class ShippedData : public ::testing::Test {
protected:
    // Runs anew for each TEST_F, so a skin or language applied by one test is never seen by the
    // next.
    void SetUp() override
    {
        const QString from = sourcePath("data");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString rel = QDir(from).relativeFilePath(file);
            // QFile::copy makes no folders, so the target folder has to exist first; for a file at
            // the top of data/ the path is just ".".
            dir_.mkdir(QFileInfo(rel).path());
            // A fatal failure in SetUp makes the test framework skip the test body, so no test
            // runs on a half copied directory.
            ASSERT_TRUE(QFile::copy(file, dir_.path() + '/' + rel)) << rel.toStdString();
        }
    }
    TempDir dir_;
};

// Reads the source tree itself, not the copy in dir_. A file that cannot be opened gives no bytes,
// which expectCrLfLines then reports as a missing line end.
QByteArray sourceBytes(const QString& relative)
{
    QFile f(sourcePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every line ends in CR LF and nothing follows the last one.
void expectCrLfLines(const QByteArray& bytes, int lines, const char* what)
{
    EXPECT_TRUE(bytes.endsWith("\r\n")) << what;
    // The three equal counts together prove that each CR and each LF belongs to a pair: "a\r\nb\n"
    // has one pair but two line feeds, so it fails.
    EXPECT_EQ(bytes.count("\r\n"), lines) << what;
    EXPECT_EQ(bytes.count('\n'), lines) << what << ": a bare line feed";
    EXPECT_EQ(bytes.count('\r'), lines) << what << ": a bare carriage return";
}

TEST_F(ShippedData, LanguageFilesGiveEveryTextAndTwelveTips)
{
    const QStringList files = platform::listFiles("languages", "*.lng");
    EXPECT_EQ(files, (QStringList{"English.lng", "Russian.lng"}));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString file = "languages\\" + name;
        QByteArray raw;
        ASSERT_TRUE(platform::readFile(file, &raw));
        expectCrLfLines(raw, language::LanguageLines, qPrintable(name));
        EXPECT_FALSE(raw.contains('"'));

        const QStringList lines = language::languageLines(file);
        ASSERT_EQ(lines.size(), language::LanguageLines);
        EXPECT_EQ(language::languageDescription(file), lines[0]); // whole: no comma in it
        ASSERT_TRUE(language::applyLanguage(file));

        EXPECT_EQ(language::langText(language::DescriptionNumber), lines[0]);
        for (int n = 1; n <= 64; ++n)
            EXPECT_EQ(language::langText(n), lines[n]) << "text " << n;
        for (int n = 65; n <= 67; ++n)
            EXPECT_EQ(language::langText(n), lines[n]) << "text " << n; // lines 66 to 68
        for (int n : {1, 6, 29, 64, 66, 67})
            EXPECT_FALSE(language::langText(n).isEmpty()) << "text " << n;

        // The tips as the tip reader finds them: entries 69 to 80 of the catalogue.
        QByteArray catalogue;
        ASSERT_TRUE(platform::readFile(language::CatalogueFile, &catalogue));
        const QStringList entries = platform::readFields(platform::decode(catalogue));
        ASSERT_EQ(entries.size(), language::LanguageLines);
        for (int t = 0; t < language::TipCount; ++t) {
            const QString tip = entries[language::FirstTipLine - 1 + t];
            EXPECT_EQ(tip, lines[language::FirstTipLine - 1 + t]);
            EXPECT_GT(tip.size(), 30) << "tip " << t + 1;
        }
    }
}

TEST_F(ShippedData, EnglishIsTheBuiltInTextsAndIsCurrent)
{
    ASSERT_TRUE(language::applyLanguage("languages\\English.lng"));
    // Text 11 names the range that the count ends, where the built-in text
    // is followed by the count alone.
    for (int n = 1; n <= 67; ++n)
        if (n != 11)
            EXPECT_EQ(language::langText(n), language::builtinText(n)) << "text " << n;
    EXPECT_EQ(language::langText(11), language::builtinText(11) + ", 1 to ");
    EXPECT_EQ(language::langText(999), language::builtinText(999));

    // The shipped catalogue is exactly what applying English writes.
    const QByteArray shipped = sourceBytes("data/Settings/lang.ini");
    EXPECT_EQ(shipped, dir_.read("Settings/lang.ini"));
    expectCrLfLines(shipped, language::LanguageLines, "lang.ini");
}

TEST_F(ShippedData, RussianIsCyrillicInCodePage1251)
{
    const QStringList lines = language::languageLines("languages\\Russian.lng");
    ASSERT_EQ(lines.size(), language::LanguageLines);
    const QString editor = lines[6]; // text 6, the editor's caption
    EXPECT_EQ(editor, QString::fromUtf8("Редактор"));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(platform::decode(platform::encode(lines[i])), lines[i]) << "line " << i + 1;
    // Texts that a count or a cell number follows end in a blank.
    for (int n : {1, 2, 11, 14})
        EXPECT_TRUE(lines[n].endsWith(' ')) << "text " << n;
}

TEST_F(ShippedData, SkinsNameLoadablePicturesForEveryIndex)
{
    const QStringList files = platform::listFiles("skins", "*.inf");
    ASSERT_GE(files.size(), 3);
    int skinned = 0, partial = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QByteArray raw;
        ASSERT_TRUE(platform::readFile("skins\\" + name, &raw));
        expectCrLfLines(raw, skins::Entries, qPrintable(name));
        ASSERT_TRUE(skins::applySkin("skins\\" + name));
        int none = 0;
        QSet<QString> pictures;
        for (int index = 1; index <= skins::Entries; ++index) {
            const QString entry = skins::skinPicture(index);
            if (entry == "none") {
                ++none;
                continue;
            }
            EXPECT_TRUE(entry.startsWith("skins\\")) << entry.toStdString();
            if (index <= skins::PreviewEntries)
                EXPECT_EQ(skins::skinFilePicture("skins\\" + name, index), entry);
            const QString path = platform::resolve(entry);
            ASSERT_TRUE(QFileInfo::exists(path)) << entry.toStdString();
            const QImage picture(path);
            EXPECT_EQ(picture.size(), QSize(82, 21)) << entry.toStdString();
            pictures.insert(entry);
        }
        if (none < skins::Entries) {
            ++skinned;
            // Normal and pressed faces differ; index 10 (barred) has its own.
            EXPECT_NE(skins::skinPicture(9), skins::skinPicture(24));
            EXPECT_NE(skins::skinPicture(9), skins::skinPicture(10));
            EXPECT_GE(pictures.size(), 20);
        }
        if (none > 0 && none < skins::Entries)
            ++partial;
    }
    EXPECT_GE(skinned, 2);
    EXPECT_GE(partial, 1); // one skin shows the fallback to the built-in faces
}

TEST_F(ShippedData, IconFramesAreAnAnimatedLoopOf32PixelIcons)
{
    QSet<QByteArray> distinct;
    for (int n = 0; n <= 110; ++n) {
        const QString path = platform::resolve(QString("icons\\%1").arg(n));
        ASSERT_TRUE(QFileInfo::exists(path)) << n;
        QImageReader reader(path);
        // The frames have no file extension, so the format has to be recognised from the content.
        EXPECT_EQ(reader.format(), "ico") << n;
        const QImage frame = reader.read();
        ASSERT_EQ(frame.size(), QSize(32, 32)) << n;
        // One common pixel format makes equal looking frames give equal bytes, 32 x 32 x 4 = 4096
        // each, whatever colour depth the icon was stored in.
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
    }
    EXPECT_GT(distinct.size(), 30); // it moves
    // Pins 110 as the last frame, so the loop above covers the whole set.
    EXPECT_FALSE(QFileInfo::exists(platform::resolve("icons\\111")));
}

TEST_F(ShippedData, RecordTableHoldsTenEmptyRecords)
{
    QByteArray raw;
    ASSERT_TRUE(platform::readFile("Settings\\gd.rec", &raw));
    expectCrLfLines(raw, 10, "gd.rec");
    const QStringList lines = platform::splitLines(platform::decode(raw));
    // Ten and not eleven: the line end after the last record does not open an empty line.
    ASSERT_EQ(lines.size(), 10);
    for (const QString& line : lines)
        EXPECT_EQ(platform::readFields(line), (QStringList{"", "0", "0"})) << line.toStdString();
}

TEST_F(ShippedData, OptionsFileReadsAsShipped)
{
    const struct {
        const char* key;
        int value;
    } expected[] = {{"aicon", 1}, {"mstarts", 0}, {"tips", 1}, {"ttt", 1}, {"splash", 0}};
    for (const auto& e : expected) {
        const options::OptionValue v = options::readOption(e.key);
        // Two of the shipped values are 0, so the value alone would not show whether the option
        // was found.
        EXPECT_TRUE(v.present) << e.key;
        EXPECT_EQ(v.value, e.value) << e.key;
    }
    // One settings folder, named both ways by the program.
    EXPECT_EQ(platform::resolve("settings\\gd10.ini"), platform::resolve("Settings\\gd10.ini"));
    // The values stand in the order of the keys above, and the whole file must match, not just the
    // five values.
    EXPECT_EQ(dir_.read("Settings/gd10.ini"), platform::encode(options::optionsText({1, 0, 1, 1, 0})));
}

TEST_F(ShippedData, BackgroundCoversTheWindows)
{
    for (const char* name : {"settings\\back.bmp", "Settings\\back.bmp"}) {
        const QImage back(platform::resolve(name));
        EXPECT_GE(back.width(), 553) << name;
        EXPECT_GE(back.height(), 586) << name;
        // Dark, so that white labels read on it.
        EXPECT_LT(qGray(back.pixel(60, 60)), 60) << name;
    }
}

TEST(BuiltinPictures, LoadAtTheirSizesIn16Colours)
{
    // The ":/" paths exist only once the resources are registered; without this the pictures load
    // as null.
    initResources();
    struct Range {
        int first, last;
        QSize size;
    };
    // 31 button faces and 42 logo frames; the latter match the 42 frames that the splash window
    // runs through.
    for (const Range& r : {Range{101, 131, {82, 21}}, Range{200, 241, {191, 73}}}) {
        for (int n = r.first; n <= r.last; ++n) {
            const QImage picture(QString(":/pictures/%1.bmp").arg(n));
            ASSERT_EQ(picture.size(), r.size) << n;
            EXPECT_LE(picture.colorCount(), 16) << n;
            EXPECT_GT(picture.colorCount(), 0) << n << ": not an indexed picture";
        }
    }
    EXPECT_EQ(QImage(":/icon/gridelle.png").size(), QSize(32, 32));
    EXPECT_TRUE(QImage(":/pictures/100.bmp").isNull());
    EXPECT_TRUE(QImage(":/pictures/242.bmp").isNull());

    // The logo builds up from a few squares into the whole word.
    const int first = colours::brightRedPixels(QImage(":/pictures/200.bmp"));
    const int last = colours::brightRedPixels(QImage(":/pictures/241.bmp"));
    EXPECT_GT(first, 0);
    // The last frame needs more than eight times the bright pixels of the first: with 50 in the
    // first, over 400 in the last.
    EXPECT_LT(first * 8, last);
    // A pressed face is brighter than its normal face, except 123 (New), drawn dark.
    EXPECT_GT(colours::brightRedPixels(QImage(":/pictures/117.bmp")), 4 * colours::brightRedPixels(QImage(":/pictures/104.bmp")) + 100);
    EXPECT_LT(colours::brightRedPixels(QImage(":/pictures/123.bmp")), colours::brightRedPixels(QImage(":/pictures/117.bmp")) / 4);
}

} // namespace
