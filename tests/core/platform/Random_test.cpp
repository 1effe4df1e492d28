/*
 * Covers process-wide state that tests can override: the random source, the current date and the
 * single-copy lock. Each override outlives the test that sets it, so the tests end by putting the
 * normal state back.
 */
#include "core/platform/Random.h"
#include "core/platform/SingleCopy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, FixedSequenceThenTheLastValueRepeats)
{
    platform::setRandomSequence({0.25, 0.5, 0.75});
    EXPECT_EQ(platform::random(), 0.25);
    platform::stirRandom(); // stirring never restarts a sequence
    EXPECT_EQ(platform::random(), 0.5);
    EXPECT_EQ(platform::random(), 0.75);
    EXPECT_EQ(platform::random(), 0.75);
    platform::setRandomSequence({0.1});
    EXPECT_EQ(platform::random(), 0.1);
    // An empty sequence brings back the real source; otherwise later tests would keep drawing 0.1.
    platform::setRandomSequence({});
}

TEST(Random, RealSourceIsUniformInUnitRange)
{
    platform::setRandomSequence({});
    std::set<int> tenths;
    double sum = 0;
    // The mean of 20000 uniform draws has a standard deviation near 0.002, so the 0.02 tolerance
    // leaves about ten of them.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        if (i % 100 == 0)
            platform::stirRandom();
        const double v = platform::random();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // Sorts draws into buckets 0 to 9; 0.37 lands in 3.
        tenths.insert(int(v * 10));
        sum += v;
    }
    EXPECT_EQ(tenths.size(), 10u);
    EXPECT_NEAR(sum / draws, 0.5, 0.02);
}

TEST(Random, TodayCanBeFixed)
{
    platform::setToday(QDate(2003, 3, 5));
    EXPECT_EQ(platform::today(), QDate(2003, 3, 5));
    // An invalid date ends the override.
    platform::setToday(QDate());
    EXPECT_EQ(platform::today(), QDate::currentDate());
}

TEST(SingleCopy, SecondHolderIsRefused)
{
    const QString lockPath = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        + QStringLiteral("/gridelle.lock");
    // A lock kept from an earlier call would make the tryLock below fail.
    platform::releaseSingleCopyLock();
    {
        // Another copy holds the lock.
        QLockFile other(lockPath);
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_TRUE(platform::anotherCopyRunning());
    }
    // Free again: this copy takes it and keeps it.
    EXPECT_FALSE(platform::anotherCopyRunning());
    EXPECT_FALSE(platform::anotherCopyRunning());
    QLockFile other(lockPath);
    EXPECT_FALSE(other.tryLock(0));
    platform::releaseSingleCopyLock();
    EXPECT_TRUE(other.tryLock(0));
    other.unlock();
}

} // namespace
