// Damaged data files met by the readers below the windows: every reader gives
// its neutral answer (or reads what is there), nothing crashes or hangs, and
// no file that a reader did not mean to write changes by a single byte.
// One table of damages times one table of readers.
#include "core/settings/Options.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/settings/Language.h"
#include "core/settings/Skins.h"
#include "journeys/JourneySupport.h"
#include "core/platform/DataFiles.h"
#include "support/Damage.h"
#include "support/TempDir.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "core/settings/WindowFiles.h"
#include "core/play/KeptGame.h"
#include "core/play/SolvedCrosswords.h"
#include "windows/ChromeFiles.h"
#if __has_include("windows/RecordEntry.h")
#include "core/play/RecordTable.h"
#include "windows/RecordEntry.h"
#include "support/ScriptedDialogs.h"
// Set when the header of the record entry is present. It switches on the record table's check and
// its row in Readers; without it soundWorkingDirectory writes a plain gd.rec itself.
#define GRIDELLE_HAS_RECORDS 1
#endif

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace badfiles;

namespace {

// The garbage these readers meet.
constexpr quint32 GarbageSeed = 12345;

// ---- Sound contents -------------------------------------------------------

QByteArray cp(const QString& text) { return platform::encode(text); }

// Walks round the 36-character table from the given shift, so each shift below 36 starts at a
// different character and a record can be told by its code. With shift 7 the first character is
// Table[7], and the one at i = 29 is Table[0] again.
QString code(int shift)
{
    QString c;
    for (int i = 0; i < codec::ClueCount; ++i)
        c.append(QChar(codec::Table[(i + shift) % 36]));
    return c;
}

// The second note holds both Cyrillic letters and a comma, so reading it back proves the quoting
// and the code page at once. Record n of the file is Records[n - 1].
const database::CrosswordRecord Records[3] = {
    {"11-27-2002", "Anonim", code(0)},
    {"03-05-2003", QString::fromUtf8("Иван, Петров"), code(7)},
    {"12-31-2004", "me", code(30)},
};

QString databaseText()
{
    QString t;
    for (const auto& r : Records)
        t += database::recordText(r);
    return t;
}

// In the order of Keys. The values are mixed so that a shift by one line shows: behind a long
// first line they read 0, 1, 0, 1, 1.
const std::array<int, 5> Options = {1, 0, 1, 1, 0};
const char* const Keys[5] = {"aicon", "mstarts", "tips", "ttt", "splash"};

// The 80 lines of a language: line 1 the description, line n + 1 text n.
QStringList languageLines(const QString& tag)
{
    // The comma matters: languageDescription gives just the part before it, while languageLines
    // and the quoted catalogue keep the line whole.
    QStringList lines{tag + QString::fromUtf8("Русский язык, наш")};
    for (int n = 1; n <= 79; ++n)
        lines << tag + QString("text %1").arg(n);
    // With the description at index 0, the index in this list is the text's number. Texts 6 and 26
    // are the Cyrillic ones, and 26 has a comma too, which is why the checks below sample them.
    lines[6] = tag + QString::fromUtf8("Редактор");
    lines[26] = tag + QString::fromUtf8("Гриделла, игра");
    return lines;
}
// The form that applying a language or a skin writes. Quotes inside an entry are not escaped, so
// the entries given here must hold none.
QString quotedLines(const QStringList& entries)
{
    QString t;
    for (const QString& e : entries)
        t += '"' + e + "\"\r\n";
    return t;
}
// join puts line ends between the lines only; the last line needs its own.
QString plainLines(const QStringList& lines) { return lines.join("\r\n") + "\r\n"; }

// Entry k sits at index k - 1. Entry 5 is empty, entry 7 has a Cyrillic name with a comma and a
// blank, and entry 24 is the word none; the checks sample these three on purpose.
QStringList skinEntries(const QString& folder)
{
    QStringList e;
    for (int k = 1; k <= 41; ++k)
        e << QString("skins\\%1\\face%2.bmp").arg(folder).arg(k);
    e[4] = "";
    e[6] = QString("skins\\%1\\").arg(folder) + QString::fromUtf8("Лицо, 7.bmp");
    e[23] = "none";
    return e;
}

// Encodes a one-colour picture in memory. RGB32 is also the format that the checks convert to
// before comparing, so equal pixels compare equal.
QByteArray picture(const char* format, int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
QByteArray facePicture() { return picture("BMP", 82, 21, QColor(0, 0, 255)); }
QByteArray iconFrame() { return picture("ICO", 32, 32, QColor(255, 255, 0)); }
// Smaller than the 60 x 40 window that checkBackground paints, so the painting also has to deal
// with the area beyond the picture.
QByteArray backPicture() { return picture("BMP", 40, 30, QColor(0, 128, 0)); }

// ---- The readers ----------------------------------------------------------

struct Run {
    Damage damage;
    QString file;                // the damaged one ('/' between folders)
    QByteArray written;          // what the damaged file holds (if any)
    // False for any damage other than the read-only ones, and also when the process can write in
    // spite of the permissions.
    bool binding;                // read-only really binds this process
    // Belongs to the test body. A check adds a file here once it has accepted a change to it; the
    // closing snapshot comparison lets just these files differ.
    QSet<QString>* mayChange;    // files the reader meant to write
};

// One row of the test table. good(false) gives the sound content, and good(true) what stands in
// the file under OtherCodePage; check runs after the damage is done and holds all the expectations
// for that reader.
struct Reader {
    const char* name;
    const char* file;      // below the working directory, '/' between folders
    // Tells cutMidLine whether it cuts a picture or lines of text.
    bool binary;
    std::function<QByteArray(bool utf8)> good;
    std::function<void(const Run&)> check;
};

// The damages after which a reader that needs its complete file falls back to its neutral answer.
// LongLine and OtherCodePage are left out, since the lines can still be read, though shifted or
// with wrong letters. Readers that accept part of a file, such as the database, decide in their
// own switch instead.
bool damagedText(Damage d)
{
    return d == Damage::Missing || d == Damage::Empty || d == Damage::CutMidLine || d == Damage::Garbage
           || notAFile(d);
}

// The file still holds its sound content (only writing it may fail).
bool soundContent(Damage d)
{
    return readOnly(d) || d == Damage::FullDisk;
}

// Whether writing `file` must be refused, or must succeed, in this run. A
// read-only folder around a writable file takes the write in place; only a
// file the owner made read-only may go either way where that does not bind.
bool mustRefuse(const Run& r, const QString& file)
{
    // A full disk hits any file that is written, but the other damages count against the damaged
    // file alone. Writing Settings/lang.ini while languages/Russian.lng is a FIFO must therefore
    // still succeed.
    const bool own = file == r.file;
    return r.damage == Damage::FullDisk || (own && notAFile(r.damage))
           || (own && r.damage == Damage::ReadOnlyFile && r.binding);
}
bool mustWrite(const Run& r, const QString& file)
{
    // Not the plain opposite of mustRefuse. A read-only damaged file in a process that permissions
    // do not bind is in neither group, so both outcomes pass there.
    return !mustRefuse(r, file) && !(file == r.file && r.damage == Damage::ReadOnlyFile);
}

// A writer's outcome: the new content, or (refused) the old one, never a
// mixture. A read-only folder that binds must refuse it; where nothing is
// read-only it must be written.
void expectRewrittenOrKept(const Run& r, const QString& file, const std::function<bool()>& write,
                           const QByteArray& wanted)
{
    // Has to be read before write() runs, as it is the content that a refused write must leave
    // behind.
    const QByteArray before = bytesOf(file);
    const bool wrote = write();
    const QByteArray after = bytesOf(file);
    if (wrote) {
        // Entered only after a reported success. A write that reports failure yet alters the file
        // is caught here and again by the closing snapshot.
        r.mayChange->insert(file);
        EXPECT_EQ(after, wanted) << file.toStdString();
    } else {
        EXPECT_EQ(after, before) << file.toStdString();
    }
    if (mustRefuse(r, file))
        EXPECT_FALSE(wrote) << file.toStdString();
    if (mustWrite(r, file))
        EXPECT_TRUE(wrote) << file.toStdString();
}

// Checks what can be read first, then appends one crossword. The count taken at the start is the
// base for both parts, so the order matters.
void checkDatabase(const Run& r)
{
    const int count = database::countCrosswords();
    // The number is a double because one case below asks for record 2.5.
    auto expectRecord = [](double n, const database::CrosswordRecord& want) {
        const database::CrosswordRecord got = database::readRecord(n);
        EXPECT_EQ(got.date, want.date) << n;
        EXPECT_EQ(got.note, want.note) << n;
        EXPECT_EQ(got.code, want.code) << n;
    };
    // Holds for whatever was counted, garbage included: a code of the wrong length or with foreign
    // characters must still decode to values from 0 to 35.
    for (int n = 1; n <= count; ++n)
        for (int v : codec::decodeAll(database::readRecord(n).code))
            ASSERT_TRUE(v >= 0 && v <= 35);
    switch (r.damage) {
    case Damage::Missing:
    case Damage::Empty:
    case Damage::Fifo:
    case Damage::Device:
        EXPECT_EQ(count, 0);
        // Asking for a record that is not there gives three empty fields.
        expectRecord(1, {});
        break;
    case Damage::CutMidLine: {
        // The cut falls inside the code of the second record. That record still counts, with its
        // date and note whole and its code shortened, and the third is gone.
        EXPECT_EQ(count, 2);
        expectRecord(1, Records[0]);
        const database::CrosswordRecord cut = database::readRecord(2);
        EXPECT_EQ(cut.date, Records[1].date);
        EXPECT_EQ(cut.note, Records[1].note);
        EXPECT_LT(cut.code.size(), codec::ClueCount);
        EXPECT_TRUE(Records[1].code.startsWith(cut.code));
        // The missing clue cells are empty.
        const auto values = codec::decodeAll(cut.code);
        EXPECT_EQ(values[codec::ClueCount - 1], 0);
        // decodeAll counts clue cells from 0 and codeToClue from 1, so values[0] is compared with
        // cell 1.
        EXPECT_EQ(values[0], codec::codeToClue(Records[1].code, 1));
        break;
    }
    case Damage::LongLine:
        // The long line counts as a record of its own, giving 1 + 3 = 4, and each sound record
        // moves up one number. Record 2.5 has to come out as number 3, which now holds Records[1].
        EXPECT_EQ(count, 4);
        expectRecord(1, {longText(), "", ""});
        expectRecord(2.5, Records[1]);
        expectRecord(4, Records[2]);
        break;
    case Damage::Garbage:
        // The garbage counts as a single record, and its date must be a piece of the decoded
        // bytes, not something made up.
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(platform::decode(garbage(GarbageSeed)).contains(database::readRecord(1).date));
        break;
    case Damage::OtherCodePage:
        // UTF-8 bytes read in the program's code page spoil the Cyrillic note only; the date and
        // the code come through unchanged.
        EXPECT_EQ(count, 3);
        expectRecord(2, {Records[1].date, asCodePage(Records[1].note), Records[1].code});
        break;
    case Damage::ReadOnlyFile:
    case Damage::ReadOnlyFolder:
    case Damage::FullDisk:
        EXPECT_EQ(count, 3);
        for (int n = 1; n <= 3; ++n)
            expectRecord(n, Records[n - 1]);
        break;
    }
    // Saving one more crossword adds one line and loses nothing; a read-only
    // database refuses it whole.
    const QString file = "Settings/gddb1.gdc";
    // The old bytes must survive as the start of the new file.
    const QByteArray before = bytesOf(file);
    const database::CrosswordRecord extra{"01-02-2005", "new one", code(3)};
    const bool saved = database::appendRecord(extra);
    if (mustRefuse(r, file))
        EXPECT_FALSE(saved);
    if (mustWrite(r, file))
        EXPECT_TRUE(saved);
    if (saved) {
        r.mayChange->insert(file);
        EXPECT_TRUE(bytesOf(file).startsWith(before));
        // After a cut file this also proves that the new record was not glued to the unfinished
        // last line: the count goes from 2 to 3, and number 3 reads back whole.
        EXPECT_EQ(database::countCrosswords(), count + 1);
        expectRecord(count + 1, extra);
    } else {
        // Under a full disk this means that no piece of the new line may stay behind.
        EXPECT_EQ(bytesOf(file), before);
    }
}

void checkOptions(const Run& r)
{
    std::array<int, 5> want = Options;
    bool absent = damagedText(r.damage);
    // The file is read by position, so the long line takes the place of the first option and each
    // value moves to the next key; the last value, splash, drops out.
    if (r.damage == Damage::LongLine)
        want = {0, Options[0], Options[1], Options[2], Options[3]}; // 'x' is no digit; the rest moves down
    for (int i = 0; i < 5; ++i) {
        const options::OptionValue v = options::readOption(Keys[i]);
        if (absent) {
            EXPECT_FALSE(v.present) << Keys[i];
            // An absent option compares equal to 0 and not to 1, so code that tests either value
            // treats it as switched off.
            EXPECT_TRUE(v == 0 && !(v == 1)) << Keys[i];
        } else {
            EXPECT_TRUE(v.present) << Keys[i];
            EXPECT_EQ(v.value, want[i]) << Keys[i];
        }
    }
    // Each value is the opposite of the one in Options, so the old file cannot pass for the new
    // one.
    const std::array<int, 5> next = {0, 1, 0, 0, 1};
    expectRewrittenOrKept(r, "Settings/gd10.ini", [&] { return options::writeOptions(next); },
                          cp(options::optionsText(next)));
}

// Compares a sample of texts with the built-in or the shifted ones, then makes another language
// current over the damaged catalogue.
void checkCatalogue(const Run& r)
{
    const QStringList lines = languageLines("");
    // Number 999 asks for the description, which is entry 0; the other numbers are their own
    // index.
    auto entry = [&](int n) { return lines[n == 999 ? 0 : n]; };
    for (int n : {999, 1, 6, 26, 67}) {
        const QString t = language::langText(n);
        switch (r.damage) {
        case Damage::Missing:
        case Damage::Empty:
        case Damage::CutMidLine:
        case Damage::Garbage:
        case Damage::Fifo:
        case Damage::Device:
            // A cut catalogue falls back completely: even text 1, whose line is still intact,
            // comes from the built-in texts.
            EXPECT_EQ(t, language::builtinText(n)) << n;
            break;
        case Damage::LongLine:
            // The long line became the description; every text moved down one.
            EXPECT_EQ(t, n == 999 ? longText() : lines[n - 1]) << n;
            break;
        case Damage::OtherCodePage:
            EXPECT_EQ(t, asCodePage(entry(n))) << n;
            break;
        case Damage::ReadOnlyFile:
        case Damage::ReadOnlyFolder:
        case Damage::FullDisk:
            EXPECT_EQ(t, entry(n)) << n;
            break;
        }
    }
    // Numbers outside 1 to 67 and 999 give an empty text whatever state the catalogue is in, with
    // no built-in text in its place.
    for (int n : {0, 68, 1000})
        EXPECT_EQ(language::langText(n), "") << n;
    // Making a sound language current mends any of these, unless the folder
    // refuses the new file.
    expectRewrittenOrKept(r, "Settings/lang.ini", [] { return language::applyLanguage("languages\\Other.lng"); },
                          cp(quotedLines(languageLines("Other "))));
}

// A damaged source is never applied and the current file stays as it was; a
// sound one replaces it. True when the caller goes on to check the new file.
bool appliedOnlyWhenSound(const Run& r, const QString& file, const QByteArray& before, bool applied)
{
    // Here file is the current file that gets replaced, not the damaged source. mustRefuse can
    // therefore be true only for a full disk.
    if (damagedText(r.damage) || mustRefuse(r, file)) {
        EXPECT_FALSE(applied);
        EXPECT_EQ(bytesOf(file), before);
        return false;
    }
    EXPECT_TRUE(applied);
    r.mayChange->insert(file);
    // Returns the real outcome, so after a failed apply the caller does not go on to compare a
    // file that was never written.
    return applied;
}

void checkLanguageFile(const Run& r)
{
    const QString lng = "languages\\Russian.lng";
    const QString description = language::languageDescription(lng);
    const QStringList read = language::languageLines(lng);
    const QStringList lines = languageLines("");
    const QString file = "Settings/lang.ini";
    // Taken ahead of applyLanguage, since appliedOnlyWhenSound compares the current file with it
    // after a refusal.
    const QByteArray before = bytesOf(file);
    const bool applied = language::applyLanguage(lng);
    switch (r.damage) {
    case Damage::Missing:
    case Damage::Empty:
    case Damage::Fifo:
    case Damage::Device:
        EXPECT_EQ(description, "");
        EXPECT_TRUE(read.isEmpty());
        break;
    case Damage::CutMidLine:
        EXPECT_EQ(description, QString::fromUtf8("Русский язык"));
        // 40 whole lines and the cut one. Being short of 80, the file may be read but not applied.
        EXPECT_EQ(read.size(), 41);
        break;
    case Damage::Garbage:
        EXPECT_TRUE(platform::decode(garbage(GarbageSeed)).contains(description));
        EXPECT_EQ(read.size(), 1);
        break;
    case Damage::LongLine:
        EXPECT_EQ(description, longText());
        // The file now has 81 lines, of which the first 80 are taken. It therefore passes as a
        // language file and is applied, with its last text lost.
        EXPECT_EQ(read.size(), 80);
        break;
    case Damage::OtherCodePage:
        EXPECT_EQ(description, asCodePage(QString::fromUtf8("Русский язык")));
        EXPECT_EQ(read.size(), 80);
        break;
    case Damage::ReadOnlyFile:
    case Damage::ReadOnlyFolder:
    case Damage::FullDisk:
        EXPECT_EQ(description, QString::fromUtf8("Русский язык"));
        EXPECT_EQ(read, lines);
        break;
    }
    // Only a language file of 80 lines is ever made current.
    if (!appliedOnlyWhenSound(r, file, before, applied))
        return;
    if (r.damage == Damage::LongLine) {
        EXPECT_EQ(language::langText(999), longText());
        // Text 1 is now the old description, because each line moved down by one.
        EXPECT_EQ(language::langText(1), lines[0]);
    } else if (r.damage == Damage::OtherCodePage) {
        EXPECT_EQ(language::langText(6), asCodePage(lines[6]));
        EXPECT_EQ(language::langText(26), asCodePage(lines[26]));
    } else {
        // The source lines are bare and the catalogue's are quoted, so this compares the rewritten
        // form, not a copy of the source.
        EXPECT_EQ(bytesOf(file), cp(quotedLines(lines)));
    }
}

// What a skin file read after the damage gives for entry k of the sound one.
QString skinEntryAfter(Damage d, const QStringList& entries, int k)
{
    // k counts from 1, as the program's picture index does. Behind a long line entry 2 is the old
    // entry 1, hence entries[k - 2]; a file with too few entries gives none for each index, even
    // for entries that are still in it.
    switch (d) {
    case Damage::Missing:
    case Damage::Empty:
    case Damage::CutMidLine: // 21 entries left
    case Damage::Garbage:
    case Damage::Fifo:
    case Damage::Device:
        return "none";
    case Damage::LongLine:
        return k == 1 ? longText() : entries[k - 2];
    case Damage::OtherCodePage:
        return asCodePage(entries[k - 1]);
    case Damage::ReadOnlyFile:
    case Damage::ReadOnlyFolder:
    case Damage::FullDisk:
        return entries[k - 1];
    }
    return {};
}

void checkCurrentSkin(const Run& r)
{
    const QStringList entries = skinEntries("Test");
    // Each call reads the whole file anew: a sample of indices keeps the 10 MB case quick.
    for (int k : {1, 2, 5, 7, 24, 40, 41})
        EXPECT_EQ(skins::skinPicture(k), skinEntryAfter(r.damage, entries, k)) << k;
    // Index 0 and index 42 lie just outside the 41 entries and give an empty text, not none. This
    // is checked only where the file can still be used.
    if (!damagedText(r.damage))
        for (int k : {0, 42})
            EXPECT_EQ(skins::skinPicture(k), "") << k;
    expectRewrittenOrKept(r, "Settings/skin.ini", [] { return skins::applySkin("skins\\Other.inf"); },
                          cp(quotedLines(skinEntries("Other"))));
}

void checkSkinFile(const Run& r)
{
    const QString inf = "skins\\Test.inf";
    const QStringList entries = skinEntries("Test");
    // 21 and 22 lie on both sides of the cut, which leaves 21 entries. Both must give none, so
    // entry 21 is not used although it is there.
    for (int k : {1, 2, 5, 7, 21, 22})
        EXPECT_EQ(skins::skinFilePicture(inf, k), skinEntryAfter(r.damage, entries, k)) << k;
    const QString file = "Settings/skin.ini";
    const QByteArray before = bytesOf(file);
    const bool applied = skins::applySkin(inf);
    if (!appliedOnlyWhenSound(r, file, before, applied))
        return;
    if (r.damage == Damage::LongLine) {
        EXPECT_EQ(skins::skinPicture(1), longText());
        // With 42 lines in the source the first 41 are taken: index 41 holds the old entry 40, and
        // the old entry 41 is lost.
        EXPECT_EQ(skins::skinPicture(41), entries[39]);
    } else if (r.damage == Damage::OtherCodePage) {
        EXPECT_EQ(skins::skinPicture(7), asCodePage(entries[6]));
    } else {
        EXPECT_EQ(bytesOf(file), cp(quotedLines(entries)));
    }
}

#ifdef GRIDELLE_HAS_RECORDS
// Ten records, best first; the second name holds a comma.
QString recordName(int place)
{
    return place == 2 ? QString::fromUtf8("Игрок, 2") : QString::fromUtf8("Игрок %1").arg(place);
}
// Scores fall from 900 at place 1 to 0 at place 10, while the times rise from 10 to 100, so each
// place can be told by either number.
QString recordTableText()
{
    QString t;
    for (int place = 1; place <= 10; ++place)
        t += QString("\"%1\",%2,%3\r\n").arg(recordName(place)).arg(1000 - 100 * place).arg(10 * place);
    return t;
}

// Ten lines "name",score,time, each ended by CR LF.
bool recordLines(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    // Ten ended lines split into eleven pieces, the last one empty. Text after the last line end,
    // or a missing line end, fails here.
    if (lines.size() != 11 || !lines.last().isEmpty())
        return false;
    for (int i = 0; i < 10; ++i)
        if (!lines[i].startsWith('"') || !lines[i].endsWith('\r') || lines[i].count('"') != 2)
            return false;
    return true;
}

void checkRecordTable(const Run& r)
{
    const play::RecordTable table = play::readRecords();
    // An empty place has no score and no time at all, which is different from a score of 0.
    auto expectEmpty = [&](int from) {
        for (int p = from; p <= 10; ++p) {
            EXPECT_EQ(table[p - 1].name, "") << p;
            EXPECT_FALSE(table[p - 1].score.has_value()) << p;
            EXPECT_FALSE(table[p - 1].time.has_value()) << p;
        }
    };
    auto expectGood = [&](int place, bool utf8) {
        const play::Record& got = table[place - 1];
        EXPECT_EQ(got.name, utf8 ? asCodePage(recordName(place)) : recordName(place)) << place;
        // -1 stands for a missing value; it cannot match, as the sound scores and times are 0 or
        // more.
        EXPECT_EQ(got.score.value_or(-1), 1000 - 100 * place) << place;
        EXPECT_EQ(got.time.value_or(-1), 10 * place) << place;
    };
    // True under each damage: a name never carries a line feed into the table, and a score that is
    // present is a finite number.
    for (const play::Record& record : table) {
        EXPECT_FALSE(record.name.contains('\n'));
        EXPECT_TRUE(!record.score || std::isfinite(*record.score));
    }
    switch (r.damage) {
    case Damage::Missing:
    case Damage::Empty:
    case Damage::Fifo:
    case Damage::Device:
        expectEmpty(1);
        break;
    case Damage::CutMidLine:
        for (int p = 1; p <= 5; ++p)
            expectGood(p, false);
        // The cut falls within the sixth record's name. What is left of the name is kept, its
        // numbers are missing, and places 7 to 10 are empty.
        EXPECT_TRUE(recordName(6).startsWith(table[5].name));
        EXPECT_FALSE(table[5].score.has_value());
        expectEmpty(7);
        break;
    case Damage::LongLine:
        EXPECT_EQ(table[0].name, longText());
        break;
    case Damage::Garbage:
        EXPECT_TRUE(platform::decode(garbage(GarbageSeed)).contains(table[0].name));
        expectEmpty(2);
        break;
    case Damage::OtherCodePage:
        for (int p = 1; p <= 10; ++p)
            expectGood(p, true);
        break;
    case Damage::ReadOnlyFile:
    case Damage::ReadOnlyFolder:
    case Damage::FullDisk:
        for (int p = 1; p <= 10; ++p)
            expectGood(p, false);
        break;
    }
    // A 10 x 10 board in 120 seconds scores 833 and earns a place everywhere
    // here; the table is rewritten whole, or (refused) kept as it was.
    const QString file = "Settings/gd.rec";
    const QByteArray before = bytesOf(file);
    ScriptedDialogs dialogs;
    // The answer has to be in the script before enterSolve asks for the name.
    dialogs.type(QString::fromUtf8("Новичок"));
    records::enterSolve(120, 100);
    const QByteArray after = bytesOf(file);
    // A read-only folder around a writable table keeps the win's record.
    if (mustRefuse(r, file))
        EXPECT_EQ(after, before);
    if (mustWrite(r, file))
        EXPECT_NE(after, before);
    // An unchanged table means that the write was refused, so there is no new record to look for.
    if (after == before)
        return;
    r.mayChange->insert(file);
    EXPECT_TRUE(recordLines(after));
    bool entered = false;
    // The new record's place depends on what the damage left, so the whole table is searched. In
    // the sound table 833 falls between 900 and 800, at place 2.
    for (const play::Record& record : play::readRecords())
        entered = entered || (record.name == QString::fromUtf8("Новичок") && record.score == 833.0 && record.time == 120.0);
    EXPECT_TRUE(entered);
}
#endif

// Three crosswords solved; the second line is the middle one.
play::SolvedList solvedList()
{
    play::SolvedList list;
    list.recordWin(code(1), 192, 520, "01-02-2027");
    list.recordWin(code(2), 75, 901.5, "12-31-2026");
    list.recordWin(code(3), 3600, 12, "06-15-2026");
    return list;
}

void checkSolvedList(const Run& r)
{
    const play::SolvedList read = play::readSolved();
    const play::SolvedList sound = solvedList();
    play::SolvedList want;
    // want stays empty in the first group, so garbage must give no entry at all.
    switch (r.damage) {
    case Damage::Missing:
    case Damage::Empty:
    case Damage::Garbage:
    case Damage::Fifo:
    case Damage::Device:
        break;
    case Damage::CutMidLine: { // cut in the second line: the first entry stays
        const play::Solved& s = sound.entries()[0];
        want.recordWin(s.code, s.seconds, s.score, s.date);
        break;
    }
    case Damage::LongLine:
    // This row's content ignores the code page flag, so OtherCodePage leaves the bytes as they
    // are. The long line is passed over and the three entries after it are still read, unlike the
    // option, language and skin files, where it shifts the rest.
    case Damage::OtherCodePage:
    case Damage::ReadOnlyFile:
    case Damage::ReadOnlyFolder:
    case Damage::FullDisk:
        want = sound;
        break;
    }
    EXPECT_EQ(read, want);
    // A win is remembered in one whole-file rewrite, or (refused) not at all.
    play::SolvedList after = read;
    // Built from what was read, not from the sound list: entries lost to the damage stay lost, and
    // the new win is added to the remaining ones.
    after.recordWin(code(4), 30, 40, database::todayText());
    expectRewrittenOrKept(r, "Settings/solved.txt", [] { return play::rememberWin(code(4), 30, 40); },
                          play::solvedText(after));
}

play::KeptGame keptGame(int number)
{
    play::KeptGame game;
    game.number = number;
    game.code = code(number);
    // Every third cell gets a state; from cell 0 on they run 0, 3, 2, 1 and then repeat, so the
    // saved board is not uniform.
    for (int i = 0; i < grid::BoardCells; i += 3)
        game.cells[i] = play::CellState(i % 4);
    game.seconds = 321;
    // Two undo steps, the second of which changes two cells at once, and one redo step, so that
    // the grouping of changes into steps must survive the file.
    game.undo = {{{0, play::CellState::Empty, play::CellState::Filled}},
                 {{3, play::CellState::Empty, play::CellState::Marked}, {4, play::CellState::Empty, play::CellState::Marked}}};
    game.redo = {{{5, play::CellState::Filled, play::CellState::Empty}}};
    return game;
}

void checkKeptGame(const Run& r)
{
    const std::optional<play::KeptGame> read = play::readKeptGame();
    // The content ignores the code page flag, so that damage changes nothing here. A long first
    // line, by contrast, makes the whole game unreadable: a kept game is taken complete or not at
    // all.
    if (soundContent(r.damage) || r.damage == Damage::OtherCodePage)
        EXPECT_EQ(read, keptGame(2));
    else
        EXPECT_FALSE(read.has_value()); // an empty board, as without the file
    const QString file = "Settings/game.sav";
    expectRewrittenOrKept(r, file, [] { return play::writeKeptGame(keptGame(3)); },
                          play::keptGameText(keptGame(3)));
    // Removing it (a win, New Game) leaves no game, or (refused) the file as it was.
    const QByteArray before = bytesOf(file);
    const bool dropped = play::dropKeptGame();
    // Removing a file writes no bytes, so a full disk need not stop it. Under a read-only folder
    // neither outcome is demanded, as removal depends on the folder and not on the file.
    if (mustRefuse(r, file) && r.damage != Damage::FullDisk)
        EXPECT_FALSE(dropped);
    if (dropped) {
        r.mayChange->insert(file);
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(play::readKeptGame().has_value());
    } else {
        EXPECT_EQ(bytesOf(file), before);
    }
}

QImage image(const QByteArray& bytes)
{
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

// A picture that was cut: whatever the picture reader still made of it (the
// size from its header), or nothing.
bool cutPicture(const QImage& got, const QByteArray& good)
{
    // A null picture is accepted, and so is any picture of the full size; the pixels after the cut
    // are not compared.
    return got.isNull() || got.size() == image(good).size();
}

void checkSkinPicture(const Run& r)
{
    // The current skin names this file for index 1 (newgame, built-in 105).
    const QImage got = chromefiles::face({1, 105}).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage builtin = ui::builtinPicture(105).toImage().convertToFormat(QImage::Format_RGB32);
    // Sound content must show the skin's own face. A cut one may give either face, depending on
    // how much the picture reader makes of it.
    if (soundContent(r.damage))
        EXPECT_EQ(got, image(facePicture()));
    else if (r.damage == Damage::CutMidLine)
        EXPECT_TRUE(got == builtin || cutPicture(got, facePicture()));
    else
        EXPECT_EQ(got, builtin); // the built-in face stands in
    // Two null pictures would compare equal, so the fallback check means something only if the
    // built-in face really loaded.
    EXPECT_FALSE(builtin.isNull());
}

void checkIconFrame(const Run& r)
{
    QWidget window;
    window.setWindowTitle("Gridelle");
    window.setWindowIcon(ui::programIcon());
    // The cache key changes when the window gets another icon, so no pixels need comparing.
    const qint64 before = window.windowIcon().cacheKey();
    int namicon = 0;
    chromefiles::iconTick(&window, namicon);
    // The counter moves on and the title gets its trailing blank even when the frame cannot be
    // read, so one bad frame does not hold up the animation.
    EXPECT_EQ(namicon, 1);
    EXPECT_EQ(window.windowTitle(), "Gridelle ");
    const bool changed = window.windowIcon().cacheKey() != before;
    if (soundContent(r.damage))
        EXPECT_TRUE(changed);
    else if (r.damage != Damage::CutMidLine)
        EXPECT_FALSE(changed); // a frame that cannot be read keeps the icon
}

void checkBackground(const Run& r)
{
    ui::ChromeWidget window(nullptr);
    const bool loaded = chromefiles::showBackground(&window, windowfiles::EditorBackgroundFile);
    // The returned flag and the widget's own state must agree under each damage.
    EXPECT_EQ(loaded, window.hasBackgroundPicture());
    if (soundContent(r.damage))
        EXPECT_TRUE(loaded);
    else if (r.damage != Damage::CutMidLine)
        EXPECT_FALSE(loaded); // the plain navy ground
    window.resize(60, 40);
    // grab paints the window without showing it, so the painting runs with and without a picture.
    EXPECT_FALSE(window.grab().isNull());
}

QByteArray text(const QString& t, bool utf8) { return utf8 ? t.toUtf8() : cp(t); }

// The tests address these rows by index and take their names from the first field, so a name must
// be unique and made of characters that GoogleTest allows in a test name.
const Reader Readers[] = {
    {"Database", "Settings/gddb1.gdc", false, [](bool u) { return text(databaseText(), u); }, checkDatabase},
    {"Options", "Settings/gd10.ini", false, [](bool u) { return text(options::optionsText(Options), u); },
     checkOptions},
    {"CurrentLanguage", "Settings/lang.ini", false,
     [](bool u) { return text(quotedLines(languageLines("")), u); }, checkCatalogue},
    {"ShippedLanguage", "languages/Russian.lng", false,
     [](bool u) { return text(plainLines(languageLines("")), u); }, checkLanguageFile},
    {"CurrentSkin", "Settings/skin.ini", false,
     [](bool u) { return text(quotedLines(skinEntries("Test")), u); }, checkCurrentSkin},
    {"ShippedSkin", "skins/Test.inf", false, [](bool u) { return text(quotedLines(skinEntries("Test")), u); },
     checkSkinFile},
#ifdef GRIDELLE_HAS_RECORDS
    {"RecordTable", "Settings/gd.rec", false, [](bool u) { return text(recordTableText(), u); },
     checkRecordTable},
#endif
    {"SolvedList", "Settings/solved.txt", false, [](bool) { return play::solvedText(solvedList()); },
     checkSolvedList},
    {"KeptGame", "Settings/game.sav", false, [](bool) { return play::keptGameText(keptGame(2)); }, checkKeptGame},
    {"SkinPicture", "skins/Test/face1.bmp", true,
     [](bool u) { return u ? textForPicture() : facePicture(); }, checkSkinPicture},
    {"IconFrame", "icons/0", true, [](bool u) { return u ? textForPicture() : iconFrame(); },
     checkIconFrame},
    {"Background", "Settings/back.bmp", true,
     [](bool u) { return u ? textForPicture() : backPicture(); }, checkBackground},
};

// ---- The run --------------------------------------------------------------

// A sound working directory: every reader's file, and the two sound files
// that the repairs apply.
void soundWorkingDirectory(const TempDir& dir)
{
    // All the files are written sound, not just the one under test, so that the closing comparison
    // would notice a reader touching another's file.
    for (const Reader& reader : Readers)
        dir.write(reader.file, reader.good(false));
    dir.write("languages/Other.lng", cp(plainLines(languageLines("Other "))));
    dir.write("skins/Other.inf", cp(quotedLines(skinEntries("Other"))));
#ifndef GRIDELLE_HAS_RECORDS
    // Without the record table's row nothing else would write this file; ten empty records stand
    // in.
    dir.write("Settings/gd.rec", QByteArray("\"\",0,0\r\n").repeated(10));
#endif
}

class BadFiles : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The order is fixed: sound files, damage, permissions, snapshot, check, permissions back,
// comparison. Taken any earlier, the snapshot would report the damage itself as a change.
TEST_P(BadFiles, ReadersGiveNeutralAnswersAndLoseNothing)
{
    const Reader& reader = Readers[std::get<0>(GetParam())];
    const Damage damage = Damages[std::get<1>(GetParam())].kind;
    TempDir dir;
    soundWorkingDirectory(dir);

    const QString file = reader.file;
    const QString path = dir.path() + '/' + file;
    const QString folder = QFileInfo(path).absolutePath();
    QByteArray written;
    switch (damage) {
    case Damage::Missing:
        QFile::remove(path);
        break;
    case Damage::Empty:
        written = "";
        break;
    case Damage::CutMidLine:
        written = cutMidLine(reader.good(false), reader.binary, CutCr::NotCounted);
        break;
    case Damage::LongLine:
        // Put in front of the sound content, so that the sound lines all move down by one.
        written = longLine() + "\r\n" + reader.good(false);
        break;
    case Damage::Garbage:
        written = garbage(GarbageSeed);
        break;
    case Damage::OtherCodePage:
        written = reader.good(true);
        break;
    case Damage::ReadOnlyFile:
    case Damage::ReadOnlyFolder:
    case Damage::FullDisk:
        written = reader.good(false);
        break;
    case Damage::Fifo:
    case Damage::Device:
        break;
    }
    if (notAFile(damage))
        ASSERT_TRUE(makeNotAFile(damage, path));
    else if (damage != Damage::Missing)
        dir.write(file, written);
    // Noted before anything is made read-only, to be put back after the check.
    const QFileDevice::Permissions fileMode = QFile::permissions(path);
    const QFileDevice::Permissions folderMode = QFile::permissions(folder);
    // Comes after the damaged content is written, as that write could otherwise be refused.
    if (damage == Damage::ReadOnlyFile)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (damage == Damage::ReadOnlyFolder)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);

    const QMap<QString, QByteArray> before = snapshot(dir.path());
    QSet<QString> mayChange;
    {
        NoPermissionOverride guard;
        // Reports a failure but goes on, so the reading half of the check still runs where
        // permissions do not bind.
        if (readOnly(damage) && !guard.binding())
            ADD_FAILURE() << "read-only files do not bind this process; the write refusals are unchecked";
        // Every write stops after its first byte, as on a full disk.
        std::optional<FileSizeLimit> full;
        // The limit starts after the set-up has written its files and ends with this block, so it
        // covers the check alone.
        if (damage == Damage::FullDisk)
            full.emplace(1);
        std::optional<HangGuard> hang;
        // Opening a FIFO that nobody writes to can block for good, so a reader that tries it must
        // end in a failure instead of stopping the whole run.
        if (notAFile(damage))
            hang.emplace(60, std::string(reader.name) + " on a FIFO or device");
        reader.check({damage, file, written, readOnly(damage) && guard.binding(), &mayChange});
    }
    // The reader must not have replaced the FIFO or device with an ordinary file.
    if (notAFile(damage))
        EXPECT_TRUE(stillNotAFile(damage, path));
    if (damage == Damage::ReadOnlyFolder)
        QFile::setPermissions(folder, folderMode);
    if (damage == Damage::ReadOnlyFile)
        QFile::setPermissions(path, fileMode);

    // Byte for byte, every file the reader did not mean to write; and no new ones.
    expectUnchangedBut(before, snapshot(dir.path()), mayChange);
}

// Each reader meets each damage. The ranges come from the sizes of the two tables, so a new row in
// either is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(
    AllReaders, BadFiles,
    ::testing::Combine(::testing::Range(0, int(std::size(Readers))), ::testing::Range(0, int(std::size(Damages)))),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        return std::string(Readers[std::get<0>(info.param)].name) + "_" + Damages[std::get<1>(info.param)].name;
    });

} // namespace
