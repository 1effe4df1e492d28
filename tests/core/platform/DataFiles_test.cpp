/*
 * Exercises the file functions on real temporary folders, then the code page and line splitting
 * helpers. Program names use backslashes and any case; each is resolved to what is on disk, and
 * reading, rewriting and appending build on that. The write tests look at the folder as well as
 * the file, because a write may go through a temporary file beside the target: the old content
 * must survive a failure and no temporary may remain. Several cases depend on Linux features such
 * as FIFOs, hard links and the immutable flag.
 */
#include "core/platform/DataFiles.h"

#include "core/platform/FileAccess.h"
#include "support/Damage.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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
    // The relative names below are looked up inside this folder, so each case sees only the files
    // it makes.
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

// Only the last component may be missing: a new file in an existing folder gets a path, while a
// missing folder, or a file in a folder's place, gives none. A name that matches exactly is
// preferred to one that differs in case. Components of one or two dots are refused, even where
// they would lead back to an existing file.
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
        // Test names may hold only letters, digits and underscores, so "file case" becomes
        // file_case. The descriptions must stay free of other punctuation and differ from each
        // other.
        QString n = QString::fromLatin1(info.param.what);
        n.replace(' ', '_');
        return n.toStdString();
    });

TEST(DataFiles, ReadFileGivesBytesOrFalse)
{
    TempDir dir;
    // The length is given because the text holds a zero byte: 3 + 2 + 3 + 1 + 5 = 14. Without it
    // the array would end after "two".
    dir.write("settings/a.txt", QByteArray("one\r\ntwo\0three", 14));
    dir.mkdir("settings/folder");
    // Old content shows that a successful read replaces the buffer and does not append to it.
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
    // On a file system that tells case apart, a second folder under the program's spelling would
    // hide the first one's files.
    EXPECT_FALSE(dir.exists("settings"));
    // A second rewrite replaces the whole file, even when shorter.
    ASSERT_TRUE(platform::rewriteFile("Settings\\GD10.INI", "ab"));
    EXPECT_EQ(dir.read("SETTINGS/gd10.ini"), "ab");
    // One entry means that the second spelling reached the same file and no temporary was left.
    EXPECT_EQ(QDir(dir.path() + "/SETTINGS").entryList(QDir::Files), QStringList{"gd10.ini"});
}

TEST(DataFiles, MissingFolderIsNeverCreated)
{
    TempDir dir;
    EXPECT_FALSE(platform::rewriteFile("settings\\gd10.ini", "x"));
    EXPECT_FALSE(platform::appendFile("Settings\\gddb1.gdc", "x"));
    // Failing is not enough: neither writer may leave a folder or a file behind.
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
    // The other spelling has to find the file made by the line before, or there would be two files
    // with one line each.
    ASSERT_TRUE(platform::appendFile("SETTINGS\\GDDB1.GDC", "b\r\n"));
    EXPECT_EQ(dir.read("settings/gddb1.gdc"), "a\r\nb\r\n");
}

// A folder that even root cannot write into: permissions for others, the
// immutable flag for root. False when neither can be had here.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path)
    {
        // Taking the write permission away is enough for an ordinary user. Root ignores permission
        // bits, so the probe below decides whether the flag is needed too.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        if (!canCreateIn())
            return;
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            int flags = 0;
            // The present flags are read first so that setting one keeps the others. A file system
            // without such flags fails here, the folder stays writable and effective() reports it.
            if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                // Set only when the flag really went on, so the destructor clears no flag that
                // this object did not set.
                immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            ::close(fd);
        }
    }
    ~ReadOnlyFolder()
    {
        // The flag has to go before the permissions are restored, since an immutable folder
        // refuses a change of mode.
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
    // Tries to create a file instead of reading the permission bits, which say nothing about what
    // root can do. The probe is removed again, so it does not appear in later listings.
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

// A folder that takes no new file, around a file that is writable: the file
// is written in place (a win's record is kept), a new file is not made.
TEST(DataFiles, ReadOnlyFolderWritesAWritableFileInPlace)
{
    TempDir dir;
    dir.write("settings/gd10.ini", "old");
    dir.write("settings/gddb1.gdc", "\"1\"\r\n");
    // Made after the files, which could not be created any more, and declared after the temporary
    // folder, so it is destroyed first and the folder can be written to again before the cleanup.
    ReadOnlyFolder readOnly(dir.path() + "/settings");
    if (!readOnly.effective())
        GTEST_SKIP() << "cannot make a read-only folder here";
    EXPECT_TRUE(platform::rewriteFile("settings\\gd10.ini", "longer than before"));
    EXPECT_EQ(dir.read("settings/gd10.ini"), "longer than before");
    // A shorter text written over a longer one in place must also cut off the old end, or "short"
    // would be followed by the rest of the earlier bytes.
    EXPECT_TRUE(platform::rewriteFile("settings\\gd10.ini", "short"));
    EXPECT_EQ(dir.read("settings/gd10.ini"), "short");
    EXPECT_TRUE(platform::appendFile("settings\\gddb1.gdc", "\"2\"\r\n"));
    EXPECT_EQ(dir.read("settings/gddb1.gdc"), "\"1\"\r\n\"2\"\r\n");
    // A new file needs an entry in the folder, and the folder takes none.
    EXPECT_FALSE(platform::rewriteFile("settings\\other.ini", "new"));
    EXPECT_FALSE(platform::appendFile("settings\\other.gdc", "new"));
    EXPECT_EQ(QDir(dir.path() + "/settings").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"gd10.ini", "gddb1.gdc"}));
}

// In place, a write that stops part-way puts the old bytes back.
TEST(DataFiles, ReadOnlyFolderFailedWriteInPlaceKeepsOldFile)
{
    TempDir dir;
    dir.write("settings/gd.rec", "old record table");
    dir.write("settings/gddb1.gdc", "\"1\"\r\n");
    ReadOnlyFolder readOnly(dir.path() + "/settings");
    if (!readOnly.effective())
        GTEST_SKIP() << "cannot make a read-only folder here";
    const QByteArray big(4096, 'x');
    {
        // The 4096 bytes run into the limit of 100 part-way through the write. The block lifts the
        // limit again before the files are read back.
        badfiles::FileSizeLimit limit(100);
        EXPECT_FALSE(platform::rewriteFile("settings\\gd.rec", big));
        EXPECT_FALSE(platform::appendFile("settings\\gddb1.gdc", big));
    }
    EXPECT_EQ(dir.read("settings/gd.rec"), "old record table");
    EXPECT_EQ(dir.read("settings/gddb1.gdc"), "\"1\"\r\n");
}

TEST(DataFiles, RewriteKeepsAFileMadeReadOnly)
{
    TempDir dir;
    dir.write("Settings/skin.ini", "old");
    QFile::setPermissions(dir.path() + "/Settings/skin.ini", QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // Replacing a file by renaming another over it needs rights on the folder only, so the file's
    // own read-only mark has to be respected separately.
    EXPECT_FALSE(platform::rewriteFile("settings\\SKIN.ini", "new"));
    EXPECT_EQ(dir.read("Settings/skin.ini"), "old");
}

TEST(DataFiles, FailedWritesLeaveTheFileAsItWas)
{
    TempDir dir;
    dir.write("settings/gd.rec", "old record table");
    dir.write("settings/gddb1.gdc", "\"1\"\r\n");
    const QByteArray big(4096, 'x');
    {
        // The folder is writable here, so unlike the in-place test above a temporary file can be
        // used, and it must be gone after the failure.
        badfiles::FileSizeLimit limit(100);
        EXPECT_FALSE(platform::rewriteFile("settings\\gd.rec", big));
        EXPECT_FALSE(platform::appendFile("settings\\gddb1.gdc", big));
    }
    EXPECT_EQ(dir.read("settings/gd.rec"), "old record table");
    EXPECT_EQ(dir.read("settings/gddb1.gdc"), "\"1\"\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path() + "/settings").entryList(QDir::Files).size(), 2);
}


// What stands in a file's place and is not a file: readers see a missing
// file at once, writers refuse it and leave it as it is.
TEST(DataFiles, FifosAndDevicesAreNotReadOrReplaced)
{
    for (const badfiles::Damage kind : {badfiles::Damage::Fifo, badfiles::Damage::Device}) {
        TempDir dir;
        dir.mkdir("settings");
        const QString path = dir.path() + "/settings/gd10.ini";
        ASSERT_TRUE(badfiles::makeNotAFile(kind, path));
        const std::string what = kind == badfiles::Damage::Fifo ? "FIFO" : "device";
        // Opening a FIFO for reading normally waits until someone writes to it. The guard is set
        // up before the first call so that such a wait cannot stall the whole test run.
        badfiles::HangGuard guard(20, "a data file function on a " + what);
        QByteArray bytes = "stale";
        EXPECT_FALSE(platform::readFile("Settings\\gd10.ini", &bytes)) << what;
        EXPECT_FALSE(platform::readPath(path, &bytes)) << what;
        // A failed read leaves the caller's bytes as they were, whether the file was given by name
        // or by path.
        EXPECT_EQ(bytes, "stale") << what;
        EXPECT_FALSE(platform::rewriteFile("settings\\gd10.ini", "new")) << what;
        EXPECT_FALSE(platform::rewritePath(path, "new")) << what;
        EXPECT_FALSE(platform::appendFile("settings\\gd10.ini", "new")) << what;
        EXPECT_FALSE(platform::appendPath(path, "new")) << what;
        EXPECT_FALSE(platform::appendLines("settings\\gd10.ini", "new\r\n")) << what;
        EXPECT_TRUE(badfiles::stillNotAFile(kind, path)) << what;
        // Without the System filter the listing would leave out FIFOs and devices, and the entry
        // would seem to be missing.
        EXPECT_EQ(QDir(dir.path() + "/settings").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{"gd10.ini"}) << what;
    }
}

TEST(DataFiles, RewriteKeepsPermissionsAndLinks)
{
    TempDir dir;
    dir.write("store/real.ini", "old");
    dir.mkdir("settings");
    const QString real = dir.path() + "/store/real.ini";
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, dir.path() + "/settings/gd10.ini"));
    // Renaming a new file over the link would turn the link into a plain file and leave the real
    // one old. The write has to follow the link and replace the target in its own folder.
    ASSERT_TRUE(platform::rewriteFile("settings\\gd10.ini", "new"));
    ASSERT_TRUE(platform::appendFile("settings\\gd10.ini", "+"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/settings/gd10.ini").isSymLink());
    EXPECT_EQ(dir.read("store/real.ini"), "new+");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    // The mask drops the file type bits, which st_mode also holds. A replacement file starts with
    // a mode of its own, so 0640 has to be carried over.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path() + "/store").entryList(QDir::Files), QStringList{"real.ini"});
}

TEST(DataFiles, TemporaryNaming)
{
    struct Case { const char* entry; bool temporary; };
    // A temporary is the exact file name, a dot and six ASCII letters in irregular mixed case.
    // Five or seven letters, a digit, an accented letter or another separator rule it out, and so
    // do plain words such as backup, Backup and BACKUP, which a user may well have chosen. The
    // case of the file name counts too.
    const Case cases[] = {
        {"gd.rec.aBNEZu", true},   {"gd.rec.RDUjbj", true},   {"gd.rec.jMorCO", true},
        {"gd.rec.backup", false},  {"gd.rec.Backup", false},  {"gd.rec.BACKUP", false},
        {"gd.rec.aBcDe", false},   {"gd.rec.aBcDeFg", false}, {"gd.rec.aB3DeF", false},
        {"gd.rec-aBcDeF", false},  {"gd.recaBcDeFg", false},  {"GD.REC.aBcDeF", false},
        {"gd10.ini.aBcDeF", false}, {"gd.rec", false},        {"gd.rec.aBcD\u00e9F", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isTemporaryOf("gd.rec", QString::fromUtf8(c.entry)), c.temporary) << c.entry;
}

// A write killed part-way leaves its temporary: the next write of that file
// removes it, and nothing else that merely looks alike.
TEST(DataFiles, NextWriteRemovesItsOwnStaleTemporariesOnly)
{
    TempDir dir;
    dir.write("Settings/gd.rec", "old");
    dir.write("Settings/gddb1.gdc", "\"1\"\r\n");
    const QStringList stale{"gd.rec.aBNEZu", "gd.rec.RDUjbj"};
    const QStringList alike{"gd.rec.backup", "gd.rec.Backup", "gd.rec.aBcDe", "gd.rec.aBcDeFg", "gd.rec.aB3DeF",
                            "gd.rec-aBcDeF", "GD.REC.aBcDeF", "gd10.ini.aBcDeF", "gddb1.gdc.kQwErT"};
    for (const QString& name : stale + alike)
        dir.write("Settings/" + name, "left");
    const QString settings = dir.path() + "/Settings/";
    // This and the next two fit the naming pattern, so the name alone is not enough to delete
    // something: it must also be a regular file with no second name.
    dir.mkdir("Settings/gd.rec.QwErTy");                                        // a folder
    ASSERT_TRUE(QFile::link(settings + "gd.rec", settings + "gd.rec.ZxCvBn")); // a link
    ASSERT_TRUE(::link(QFile::encodeName(settings + "gd.rec.backup").constData(),
                       QFile::encodeName(settings + "gd.rec.PoIuYt").constData()) == 0); // a second name
    // The name is given in another case, yet the temporaries are matched against the name on disk,
    // gd.rec.
    ASSERT_TRUE(platform::rewriteFile("settings\\GD.REC", "new"));
    EXPECT_EQ(dir.read("Settings/gd.rec"), "new");
    QStringList left = QDir(settings).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : stale)
        EXPECT_FALSE(left.contains(name)) << name.toStdString();
    for (const QString& name : alike + QStringList{"gd.rec.QwErTy", "gd.rec.ZxCvBn", "gd.rec.PoIuYt"})
        EXPECT_TRUE(left.contains(name)) << name.toStdString();
    // The database's own goes at its next save.
    ASSERT_TRUE(platform::appendFile("Settings\\gddb1.gdc", "\"2\"\r\n"));
    EXPECT_FALSE(dir.exists("Settings/gddb1.gdc.kQwErT"));
    // The file gd10.ini was never written in this test, so its temporary is not touched.
    EXPECT_TRUE(dir.exists("Settings/gd10.ini.aBcDeF"));
}

TEST(CodePage, DecodesAndEncodesCyrillic)
{
    // One byte stands for one character in this code page, also for the three at the end, which
    // lie apart from the main run of letters.
    const QByteArray bytes("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8 \xB9");
    const QString text = QString::fromUtf8("Привет, мир! Ёё №");
    EXPECT_EQ(platform::decode(bytes), text);
    EXPECT_EQ(platform::encode(text), bytes);
}

TEST(CodePage, EveryMappedByteRoundTrips)
{
    // Counts in an int, because a char could not hold 256 and the loop would never end.
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QString c = platform::decode(one);
        ASSERT_EQ(c.size(), 1) << b;
        // The replacement character does not say which byte it came from, so it cannot be encoded
        // back.
        if (c.at(0) == QChar::ReplacementCharacter)
            continue; // the one hole in the code page
        EXPECT_EQ(platform::encode(c), one) << b;
    }
}

TEST(CodePage, CharacterItCannotHoldBecomesQuestionMark)
{
    struct Case { QString text; QByteArray bytes; };
    // Each character that does not fit costs one '?', however many UTF-16 units it takes. The euro
    // case splits its literal because "\x885" would be read as a single hex escape.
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
    // A line end closes a line and does not open another: "a\r\nb\r\n" gives two lines, not three
    // with an empty last one. Only one CR before the LF is removed, so "a\r\r\n" keeps the other.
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
    // Names come back as they are spelled on disk, and the folder d.inf is left out although it
    // fits the pattern.
    EXPECT_EQ(platform::listFiles("skins", "*.inf"), (QStringList{"A.INF", "b.inf"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(platform::listFiles("languages", "*.lng").isEmpty());
}

} // namespace
