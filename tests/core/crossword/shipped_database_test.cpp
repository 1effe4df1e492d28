/*
 * Holds the database kept in the source tree to three demands: its records verify, they follow a
 * planned range of sizes, and building from the drawings gives the same bytes. Each test first
 * writes a copy into a TempDir and only then reads through database::DatabaseFile, so that order
 * must stay.
 */
#include "core/crossword/importers.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives an empty array, just as an empty file does, so callers have to
// check for content themselves.
QByteArray readSource(const QString& relative)
{
    QFile f(sourcePath(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// The same check as "gridelle-crosswords verify" over the database we ship.
TEST(ShippedDatabase, EveryRecordVerifies)
{
    const QByteArray shipped = readSource("data/Settings/gddb1.gdc");
    ASSERT_FALSE(shipped.isEmpty());
    TempDir dir;
    dir.write("Settings/gddb1.gdc", shipped);
    int records = 0;
    const QStringList problems = importers::verifyDatabase(database::DatabaseFile, &records);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_GE(records, 120);
}

TEST(ShippedDatabase, RunsFromSmallToLargeWithAMixOfSizes)
{
    TempDir dir;
    dir.write("Settings/gddb1.gdc", readSource("data/Settings/gddb1.gdc"));
    const int records = database::countRecords(database::DatabaseFile);
    ASSERT_GT(records, 0);
    int previousArea = 0, small = 0, large = 0, oblong = 0;
    for (int n = 1; n <= records; ++n) {
        solver::Clues clues;
        ASSERT_TRUE(importers::cluesFromRecord(database::readRecordFrom(database::DatabaseFile, n), &clues)) << n;
        const int area = clues.width * clues.height;
        // Equal areas pass: a 5 by 20 board may follow a 10 by 10 one, both being 100.
        EXPECT_GE(area, previousArea) << "record " << n << " is smaller than the one before";
        previousArea = area;
        small += clues.width <= 10 && clues.height <= 10;
        large += clues.width >= 30 && clues.height >= 30;
        oblong += clues.width != clues.height;
        EXPECT_GE(std::min(clues.width, clues.height), 5) << n;
    }
    // With 120 records, these two bounds ask for at least 6 and at most 24 small boards.
    EXPECT_GE(small * 20, records) << "a gentle start: some small boards";
    EXPECT_LE(small * 5, records);
    EXPECT_GE(large, 10);
    EXPECT_GT(oblong, 0);
}

// The database is built from the drawings kept beside the tool; the two
// never drift apart.
TEST(ShippedDatabase, IsBuiltFromThePictures)
{
    const QByteArray shipped = readSource("data/Settings/gddb1.gdc");
    TempDir dir;
    dir.write("Settings/gddb1.gdc", shipped);
    // The date is an input to the build, so the shipped one is reused to keep the comparison
    // independent of today's date.
    const QString date = database::readRecordFrom(database::DatabaseFile, 1).date;

    const QDir pictures(sourcePath("tools/pictures"));
    QList<importers::Drawing> drawings;
    // Sorting by name keeps the order of the drawings independent of how the file system lists
    // them.
    for (const QString& name : pictures.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(pictures.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        importers::Drawing d;
        QString reason;
        ASSERT_TRUE(importers::parseDrawing(QString::fromUtf8(f.readAll()), &d, &reason))
            << name.toStdString() << ": " << reason.toStdString();
        drawings << d;
    }
    QByteArray built;
    QStringList problems;
    ASSERT_TRUE(importers::shippedDatabase(drawings, date, &built, &problems)) << problems.join('\n').toStdString();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both arrays.
    EXPECT_TRUE(built == shipped) << "rebuild with: gridelle-crosswords build tools/pictures -o "
                                     "data/Settings/gddb1.gdc --date " << date.toStdString();
}
