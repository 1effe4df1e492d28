/*
 * Checks the picture entries of skins: skinPicture reads the current skin in Settings/skin.ini,
 * skinFilePicture looks into a skin file not yet applied, and applySkin copies such a file over
 * the current one. Indexes count from 1. The current skin needs 41 entries and a skin file 22 to
 * be looked into; with fewer, the answer is "none" for the indexes tried. faceSource then tells
 * what an entry stands for: built-in face, nothing or file.
 */
#include "core/settings/Skins.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const char* const Current = "Settings/skin.ini";

QStringList skinEntries(int count)
{
    // Entry k lands at index k - 1, so a test that changes entries[23] changes what
    // skinPicture(24) returns.
    QStringList entries;
    for (int k = 1; k <= count; ++k)
        entries << QString("pics\\face%1.bmp").arg(k);
    return entries;
}

// One entry per line, each in double quotes, as the options window writes it.
QByteArray quotedLines(const QStringList& entries)
{
    QByteArray bytes;
    for (const QString& e : entries)
        bytes += '"' + e.toLatin1() + "\"\r\n";
    return bytes;
}

TEST(Skins, NoCurrentSkinGivesNoneForEveryIndex)
{
    TempDir dir;
    for (int k = 1; k <= 41; ++k)
        EXPECT_EQ(skins::skinPicture(k), "none") << k;
}

TEST(Skins, CurrentSkinEntries)
{
    TempDir dir;
    QStringList entries = skinEntries(41);
    entries[23] = "none";          // index 24: the built-in pressed save face
    entries[4] = "";               // index 5: no picture at all
    // Only the lower-case word is special; the other spellings come back unchanged.
    entries[5] = "None";           // not the word: a file name
    entries[6] = "NONE";
    entries[7] = "pics\\a, b.bmp"; // quoted, so the comma is part of it
    entries[8] = "/abs/path/save.bmp";
    // The extra line is entry 42. It does no harm to the 41 before it, and asking for 42 below
    // still gives an empty string.
    dir.write(Current, quotedLines(entries) + "\"extra\"\r\n");
    for (int k = 1; k <= 41; ++k)
        EXPECT_EQ(skins::skinPicture(k), entries[k - 1]) << k;
    EXPECT_EQ(skins::skinPicture(24), "none");
    EXPECT_EQ(skins::skinPicture(5), "");
    for (int k : {0, 42, -1, 100})
        EXPECT_EQ(skins::skinPicture(k), "") << k;
}

TEST(Skins, ShortCurrentSkinGivesNoneEverywhere)
{
    TempDir dir;
    // One entry short of 41, so even the 40 that are present are not used.
    dir.write(Current, quotedLines(skinEntries(40)));
    for (int k : {1, 22, 40, 41})
        EXPECT_EQ(skins::skinPicture(k), "none") << k;
}

TEST(Skins, EntriesBySeparatorsNotLines)
{
    TempDir dir;
    // Commas and line ends both separate entries; blanks around plain ones go.
    QByteArray bytes = "a.bmp, b.bmp ,\"c, d.bmp\"\r\n";
    for (int k = 4; k <= 41; ++k)
        bytes += QByteArray::number(k) + ".bmp\n";
    dir.write("settings/SKIN.INI", bytes);
    EXPECT_EQ(skins::skinPicture(1), "a.bmp");
    EXPECT_EQ(skins::skinPicture(2), "b.bmp");
    EXPECT_EQ(skins::skinPicture(3), "c, d.bmp");
    EXPECT_EQ(skins::skinPicture(4), "4.bmp");
    EXPECT_EQ(skins::skinPicture(41), "41.bmp");
}

TEST(Skins, EveryCallReadsTheFileAnew)
{
    TempDir dir;
    dir.write(Current, quotedLines(skinEntries(41)));
    EXPECT_EQ(skins::skinPicture(3), "pics\\face3.bmp");
    QStringList other = skinEntries(41);
    other[2] = "other.bmp";
    dir.write(Current, quotedLines(other));
    EXPECT_EQ(skins::skinPicture(3), "other.bmp");
}

TEST(Skins, SkinFilePictureReadsTwentyTwoEntries)
{
    struct Case { int entries; bool answers; };
    // 21 and 22 are the two sides of the limit. A longer file answers too, but still for indexes 1
    // to 22 only.
    const Case cases[] = {{0, false}, {21, false}, {22, true}, {30, true}, {41, true}};
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("skins/Blue.inf", quotedLines(skinEntries(c.entries)));
        for (int k = 1; k <= 22; ++k) {
            const QString expected = c.answers ? QString("pics\\face%1.bmp").arg(k) : QString("none");
            ASSERT_EQ(skins::skinFilePicture("skins\\blue.inf", k), expected) << c.entries << " " << k;
        }
        // The length of the file decides before the index does: index 23 gives an empty string
        // when there are enough entries, even with 41 of them, and "none" when there are too few.
        const QString outside = c.answers ? QString() : QString("none");
        for (int k : {0, 23, 41})
            EXPECT_EQ(skins::skinFilePicture("skins\\Blue.inf", k), outside) << c.entries << " " << k;
    }
    TempDir dir;
    EXPECT_EQ(skins::skinFilePicture("skins\\gone.inf", 1), "none");
}

TEST(Skins, ApplyWritesFortyOneQuotedLines)
{
    TempDir dir;
    dir.mkdir("settings");
    // Four entries more than a skin holds; 42 to 45 must not reach the written file.
    QStringList entries = skinEntries(45);
    entries[0] = "none";
    entries[1] = "say \"cheese\".bmp";
    QByteArray file;
    for (const QString& e : entries)
        file += e.toLatin1() + "\r\n";
    dir.write("Skins/Red.inf", file);
    dir.write("Skins/short.inf", quotedLines(skinEntries(40)));

    // Applying needs all 41 entries, though 22 are enough for looking into a file. The refused
    // skin must leave no skin.ini, so this comes before the good one is applied.
    EXPECT_FALSE(skins::applySkin("skins\\short.inf"));
    EXPECT_FALSE(dir.exists("settings/skin.ini"));
    ASSERT_TRUE(skins::applySkin("skins\\red.inf"));
    const QByteArray written = dir.read("settings/skin.ini");
    EXPECT_EQ(written.count("\r\n"), 41);
    // The entries were plain in Red.inf and are quoted here, which is why the quotes around cheese
    // turn into single ones.
    EXPECT_TRUE(written.startsWith("\"none\"\r\n\"say 'cheese'.bmp\"\r\n\"pics\\face3.bmp\"\r\n"));
    EXPECT_EQ(skins::skinPicture(1), "none");
    EXPECT_EQ(skins::skinPicture(2), "say 'cheese'.bmp");
    EXPECT_EQ(skins::skinPicture(41), "pics\\face41.bmp");
}

} // namespace

TEST(Skins, FaceSourceOfAnEntry)
{
    using Kind = skins::FaceSource::Kind;
    // The entry is compared as it stands, without trimming or folding case: " none" with its
    // leading blank is a file name.
    struct Case { const char* entry; Kind kind; } cases[] = {
        {"none", Kind::Builtin},          {"", Kind::Nothing},         {"None", Kind::File},
        {"NONE", Kind::File},             {" none", Kind::File},       {"pics\\face1.bmp", Kind::File},
    };
    for (const Case& c : cases) {
        const skins::FaceSource s = skins::faceSource(c.entry, 117);
        EXPECT_EQ(s.kind, c.kind) << c.entry;
        EXPECT_EQ(s.builtin, 117) << c.entry; // also the fallback of a file that cannot be read
        // The file name is filled in for Kind::File alone, while the built-in number is passed
        // through for each kind.
        EXPECT_EQ(s.file, c.kind == Kind::File ? QString(c.entry) : QString()) << c.entry;
    }
}
