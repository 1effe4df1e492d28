#include "core/platform/DataFiles.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct ResolveCase {
    const char* what;
    QStringList files;    // made beforehand ('/' separated; a trailing '/' makes a folder)
    QString name;         // as the program names it
    QString expected;     // relative to the working directory; empty: no path
};

class Resolve : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(Resolve, MatchesEachComponentWithoutCase)
{
    const ResolveCase& c = GetParam();
    TempDir dir;
    for (const QString& f : c.files) {
        if (f.endsWith('/'))
            dir.mkdir(f);
        else
            dir.write(f, "x");
    }
    const QString got = platform::resolve(c.name);
    if (c.expected.isEmpty())
        EXPECT_TRUE(got.isEmpty()) << got.toStdString();
    else
        EXPECT_EQ(got, dir.path() + '/' + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Resolve,
    ::testing::Values(
        ResolveCase{"exact", {"Settings/gddb1.gdc"}, "Settings\\gddb1.gdc", "Settings/gddb1.gdc"},
        ResolveCase{"folder case", {"settings/gddb1.gdc"}, "Settings\\x", "settings/x"},
        ResolveCase{"file case", {"settings/GD10.INI"}, "Settings\\gd10.ini", "settings/GD10.INI"},
        ResolveCase{"new file in folder of other case", {"SETTINGS/"}, "settings\\new.txt",
                    "SETTINGS/new.txt"},
        ResolveCase{"exact case wins", {"Settings/a", "settings/a"}, "settings\\a", "settings/a"},
        ResolveCase{"deeper", {"Icons/Sub/7"}, "icons\\sub\\7", "Icons/Sub/7"},
        ResolveCase{"forward slash", {"skins/a.inf"}, "Skins/A.INF", "skins/a.inf"},
        ResolveCase{"missing folder", {}, "settings\\gd10.ini", ""},
        ResolveCase{"file where a folder is expected", {"settings"}, "settings\\x", ""},
        ResolveCase{"empty name", {}, "", ""},
        ResolveCase{"no way up", {"skins/a.inf"}, "skins\\..\\skins\\a.inf", ""},
        ResolveCase{"no dot", {"skins/a.inf"}, "skins\\.\\a.inf", ""}),
    [](const auto& info) {
        QString n = QString::fromLatin1(info.param.what);
        n.replace(' ', '_');
        return n.toStdString();
    });

TEST(DataFiles, ReadFileGivesBytesOrFalse)
{
    TempDir dir;
    dir.write("settings/a.txt", QByteArray("one\r\ntwo\0three", 14));
    dir.mkdir("settings/folder");
    QByteArray bytes = "stale";
    ASSERT_TRUE(platform::readFile("Settings\\A.TXT", &bytes));
    EXPECT_EQ(bytes, QByteArray("one\r\ntwo\0three", 14));
    EXPECT_FALSE(platform::readFile("Settings\\missing.txt", &bytes));
    EXPECT_FALSE(platform::readFile("nowhere\\a.txt", &bytes));
    EXPECT_FALSE(platform::readFile("settings\\folder", &bytes));
}

TEST(DataFiles, RewriteCreatesInExistingFolderWhateverItsCase)
{
    TempDir dir;
    dir.mkdir("SETTINGS");
    ASSERT_TRUE(platform::rewriteFile("settings\\gd10.ini", "new"));
    EXPECT_EQ(dir.read("SETTINGS/gd10.ini"), "new");
    EXPECT_FALSE(dir.exists("settings"));
    // A second rewrite replaces the whole file, even when shorter.
    ASSERT_TRUE(platform::rewriteFile("Settings\\GD10.INI", "ab"));
    EXPECT_EQ(dir.read("SETTINGS/gd10.ini"), "ab");
    EXPECT_EQ(QDir(dir.path() + "/SETTINGS").entryList(QDir::Files), QStringList{"gd10.ini"});
}

TEST(DataFiles, MissingFolderIsNeverCreated)
{
    TempDir dir;
    EXPECT_FALSE(platform::rewriteFile("settings\\gd10.ini", "x"));
    EXPECT_FALSE(platform::appendFile("Settings\\gddb1.gdc", "x"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(DataFiles, WritersRefuseAFolder)
{
    TempDir dir;
    dir.mkdir("settings/gd10.ini");
    EXPECT_FALSE(platform::rewriteFile("settings\\gd10.ini", "x"));
    EXPECT_FALSE(platform::appendFile("settings\\gd10.ini", "x"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/settings/gd10.ini").isDir());
}

TEST(DataFiles, AppendCreatesThenAppends)
{
    TempDir dir;
    dir.mkdir("settings");
    ASSERT_TRUE(platform::appendFile("Settings\\gddb1.gdc", "a\r\n"));
    ASSERT_TRUE(platform::appendFile("SETTINGS\\GDDB1.GDC", "b\r\n"));
    EXPECT_EQ(dir.read("settings/gddb1.gdc"), "a\r\nb\r\n");
}

// A folder that even root cannot write into: permissions for others, the
// immutable flag for root. False when neither can be had here.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path)
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        if (!canCreateIn())
            return;
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            int flags = 0;
            if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            ::close(fd);
        }
    }
    ~ReadOnlyFolder()
    {
        if (immutable_) {
            const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0)
                ::close(fd);
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool effective() const { return !canCreateIn(); }

private:
    bool canCreateIn() const
    {
        QFile probe(path_ + "/.probe");
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }
    QString path_;
    bool immutable_ = false;
};

TEST(DataFiles, RewriteInReadOnlyFolderKeepsOldFile)
{
    TempDir dir;
    dir.write("settings/gd10.ini", "old");
    ReadOnlyFolder readOnly(dir.path() + "/settings");
    if (!readOnly.effective())
        GTEST_SKIP() << "cannot make a read-only folder here";
    EXPECT_FALSE(platform::rewriteFile("settings\\gd10.ini", "new"));
    EXPECT_FALSE(platform::rewriteFile("settings\\other.ini", "new"));
    EXPECT_EQ(dir.read("settings/gd10.ini"), "old");
    EXPECT_FALSE(dir.exists("settings/other.ini"));
}

TEST(DataFiles, RewriteKeepsAFileMadeReadOnly)
{
    TempDir dir;
    dir.write("Settings/skin.ini", "old");
    QFile::setPermissions(dir.path() + "/Settings/skin.ini", QFileDevice::ReadOwner | QFileDevice::ReadUser);
    EXPECT_FALSE(platform::rewriteFile("settings\\SKIN.ini", "new"));
    EXPECT_EQ(dir.read("Settings/skin.ini"), "old");
}

// Writes beyond this many bytes fail (EFBIG), for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(DataFiles, FailedWritesLeaveTheFileAsItWas)
{
    TempDir dir;
    dir.write("settings/gd.rec", "old record table");
    dir.write("settings/gddb1.gdc", "\"1\"\r\n");
    const QByteArray big(4096, 'x');
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(platform::rewriteFile("settings\\gd.rec", big));
        EXPECT_FALSE(platform::appendFile("settings\\gddb1.gdc", big));
    }
    EXPECT_EQ(dir.read("settings/gd.rec"), "old record table");
    EXPECT_EQ(dir.read("settings/gddb1.gdc"), "\"1\"\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path() + "/settings").entryList(QDir::Files).size(), 2);
}

TEST(CodePage, DecodesAndEncodesCyrillic)
{
    const QByteArray bytes("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8 \xB9");
    const QString text = QString::fromUtf8("Привет, мир! Ёё №");
    EXPECT_EQ(platform::decode(bytes), text);
    EXPECT_EQ(platform::encode(text), bytes);
}

TEST(CodePage, EveryMappedByteRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QString c = platform::decode(one);
        ASSERT_EQ(c.size(), 1) << b;
        if (c.at(0) == QChar::ReplacementCharacter)
            continue; // the one hole in the code page
        EXPECT_EQ(platform::encode(c), one) << b;
    }
}

TEST(CodePage, CharacterItCannotHoldBecomesQuestionMark)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {QString::fromUtf8("a\u65E5b"), "a?b"},
        {QString::fromUtf8("\u00E9t\u00E9"), "?t?"},             // no Latin accents in 1251
        {QString::fromUtf8("x\U0001F600y"), "x?y"},               // one '?' for a surrogate pair
        {QString::fromUtf8("\u20AC5"), "\x88" "5"},               // the euro sign it does hold
        {QString(QChar(0xD800)) + "z", "?z"},                     // a lone surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::encode(c.text), c.bytes) << c.text.toStdString();
}

TEST(Lines, SplitAtLfWithOptionalCr)
{
    struct Case { const char* text; QStringList lines; };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"a\rb\r\n", {"a\rb"}},   // a lone CR is not a line end
        {"a\r", {"a\r"}},
        {"a\r\r\nb", {"a\r", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(DataFiles, ListFilesMatchesPatternWithoutCase)
{
    TempDir dir;
    dir.write("Skins/b.inf", "x");
    dir.write("Skins/A.INF", "x");
    dir.write("Skins/c.txt", "x");
    dir.mkdir("Skins/d.inf");
    EXPECT_EQ(platform::listFiles("skins", "*.inf"), (QStringList{"A.INF", "b.inf"}));
    EXPECT_TRUE(platform::listFiles("languages", "*.lng").isEmpty());
}

} // namespace
