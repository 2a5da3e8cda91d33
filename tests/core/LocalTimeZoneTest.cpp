#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include "core/LocalTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Restores the test run's TZ whatever a test did to it.
struct LocalTimeZoneTest : ::testing::Test {
    QByteArray saved = qgetenv("TZ");
    void TearDown() override
    {
        setenv("TZ", saved.constData(), 1);
        tzset();
    }
};

long libcOffset(std::time_t at)
{
    std::tm parts{};
    localtime_r(&at, &parts);
    return parts.tm_gmtoff;
}

TEST_F(LocalTimeZoneTest, AnUnsetZoneBecomesTheSystemZoneFileWithTheSameOffsets)
{
    unsetenv("TZ");
    tzset();
    const std::time_t winter = 1765800000; // mid December
    const std::time_t summer = 1750000000; // mid June
    const long winterOffset = libcOffset(winter);
    const long summerOffset = libcOffset(summer);

    settleLocalTimeZone();

    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(libcOffset(winter), winterOffset);
    EXPECT_EQ(libcOffset(summer), summerOffset);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(winter).offsetFromUtc(), winterOffset);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(summer).offsetFromUtc(), summerOffset);
    // Qt takes the value for the system zone, not for a zone of that name.
    EXPECT_TRUE(QTimeZone::systemTimeZone().isValid());
    EXPECT_EQ(QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::fromSecsSinceEpoch(summer, Qt::UTC)), summerOffset);
}

TEST_F(LocalTimeZoneTest, AZoneGivenInTheEnvironmentIsKept)
{
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    settleLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("Asia/Tokyo"));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(1765800000).offsetFromUtc(), 9 * 3600);
}

} // namespace OLP_TEST_FILE
