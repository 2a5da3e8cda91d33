/*
 * Checks the text helpers against tables of inputs and exact expected strings: dates, re-cased
 * words, quantities in units, shortened lists, version lines and typed decimal numbers. Most tests
 * build a vector of rows, run the helper on each one and stream the input or expected text, so
 * that a failing row can be told from its neighbours. Date values come from the two small builders
 * at the top, which fix whether a moment is local or UTC. The version test is the only one that
 * depends on shared platform state, which it sets up afresh for each row before calling the
 * helpers.
 */
#include <gtest/gtest.h>

#include "support/TestPlatform.h"
#include "utils/DateText.h"
#include "utils/InputFormatters.h"
#include "utils/ReCase.h"
#include "utils/TextUtils.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {
// Months count from 1, as in QDate, so 3 is March. Omitted time parts mean midnight.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}
// Takes the same fields as local(), but the moment is fixed in UTC and does not shift with the
// zone of the machine.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}
} // namespace

TEST(DateText, FixedFormats)
{
    // Month, day and minute are single digits so that lost zero padding shows up (07, 05), and the
    // hour is past noon so that a 12-hour clock would print 02 and fail.
    const QDateTime dt = local(2023, 3, 7, 14, 5);
    DateFormatter f;
    const std::vector<std::pair<QString, const char*>> cases = {
        {datetext::formatIso8601(dt), "2023-03-07"},
        {datetext::formatIso8601HhMm(dt), "2023-03-07 14:05"},
        {datetext::formatMmmDd(dt), "Mar 07"},
        {datetext::formatMmmDdCoYyyy(dt), "Mar 07, 2023"},
        {datetext::formatMmmmDdYyyy(dt), "March 07, 2023"},
        {datetext::formatMmmmDdYyyyHHmm(dt), "March 07, 2023 14:05"},
        {datetext::formatMmDdYyyy(dt), "03-07-2023"},
        {f.dateString(dt), "03/07/2023"},
        {f.dateString2(dt), "2023/03/07"},
        {f.dateTimeStringWithMonth(dt), "Mar 07, 2023 14:05"},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, QString::fromLatin1(want));
}

TEST(DateText, AMomentOutsideTheYears1900To9999IsAnUnknownDateNeverANegativeYear)
{
    // Year 1 at midnight UTC is still year 0 in local mean time west of Greenwich.
    const QDateTime yearOne = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime();
    // The last two moments lie right at the edges: one minute before 1900 begins, and the first
    // minute of year 10000.
    for (const QDateTime& dt : {yearOne, local(1899, 12, 31, 23, 59), local(10000, 1, 1, 0, 0)}) {
        EXPECT_EQ(datetext::formatIso8601HhMm(dt), QStringLiteral("Unknown date")) << dt.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DateFormatter().dateString(dt), QStringLiteral("Unknown date"));
    }
    // The lower limit is inclusive: the first midnight of 1900 still prints. A null QDateTime is a
    // separate case from one out of range and gives an empty string, not the unknown text.
    EXPECT_EQ(datetext::formatIso8601(local(1900, 1, 1, 0, 0)), QStringLiteral("1900-01-01"));
    EXPECT_EQ(datetext::formatIso8601(QDateTime()), QString());
}

TEST(DateText, UtcValuesKeepTheirOwnCalendarDate)
{
    // 00:30 UTC is still the previous evening in Chicago; the UTC value prints its own date.
    const QDateTime dt = utc(2023, 3, 8, 0, 30);
    // Chicago is six hours behind UTC on this day, so 00:30 on the 8th is 18:30 on the 7th there.
    // The second check needs a local zone more than 30 minutes behind UTC; further east both calls
    // would print the 8th.
    EXPECT_EQ(datetext::formatIso8601(dt), QStringLiteral("2023-03-08"));
    EXPECT_EQ(datetext::formatIso8601(dt.toLocalTime()), QStringLiteral("2023-03-07"));
}

// The distance to each limit is cut down to whole days, so a date less than 24 hours outside still
// counts as inside. 23 hours before the start is 0 days away and passes, 25 hours is a full day
// and does not. The end behaves the same way, and a missing date is never between.
TEST(DateText, IsBetweenCountsWholeDaysTruncated)
{
    const QDateTime start = local(2023, 3, 7);
    const QDateTime end = local(2023, 3, 9);
    struct Case {
        std::optional<QDateTime> date;
        bool between;
    };
    const std::vector<Case> cases = {
        {start.addSecs(-23 * 3600), true},
        {start.addSecs(-25 * 3600), false},
        {end.addSecs(23 * 3600), true},
        {end.addSecs(25 * 3600), false},
        {local(2023, 3, 8, 12), true},
        {std::nullopt, false},
    };
    // An empty optional must not be dereferenced, so the failure label falls back to a fixed word
    // for that row.
    for (const auto& c : cases)
        EXPECT_EQ(datetext::isBetween(c.date, start, end), c.between)
            << (c.date ? c.date->toString(Qt::ISODate).toStdString() : "null");
}

TEST(DateText, IsSameComparesCalendarDays)
{
    // Elapsed time plays no part: 23 hours 59 minutes apart on one day is the same, one minute
    // apart across midnight is not.
    EXPECT_TRUE(datetext::isSame(local(2023, 3, 7, 0, 0), local(2023, 3, 7, 23, 59)));
    EXPECT_FALSE(datetext::isSame(local(2023, 3, 7, 23, 59), local(2023, 3, 8, 0, 0)));
}

TEST(ReCase, WordsAndForms)
{
    struct Case {
        const char* text;
        QStringList words;
        const char* title;
        const char* header;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"helloWorld", {"hello", "World"}, "Hello World", "Hello-World", "Hello world"},
        {"HELLO WORLD", {"HELLO", "WORLD"}, "Hello World", "Hello-World", "Hello world"},
        {"point_of_sales", {"point_of_sales"}, "Point_of_sales", "Point_of_sales", "Point_of_sales"},
        {"", {}, "", "", ""},
        {"   ", {}, "", "", ""},
        {"posID list", {"pos", "I", "D", "list"}, "Pos I D List", "Pos-I-D-List", "Pos i d list"},
    };
    for (const auto& c : cases) {
        ReCase r(QString::fromLatin1(c.text));
        EXPECT_EQ(r.words(), c.words) << c.text;
        EXPECT_EQ(r.titleCase(), QString::fromLatin1(c.title)) << c.text;
        EXPECT_EQ(r.headerCase(), QString::fromLatin1(c.header)) << c.text;
        EXPECT_EQ(r.sentenceCase(), QString::fromLatin1(c.sentence)) << c.text;
    }
    // The free functions must agree with the class for the same text.
    EXPECT_EQ(titleCase(QStringLiteral("helloWorld")), QStringLiteral("Hello World"));
    EXPECT_EQ(sentenceCase(QStringLiteral("helloWorld")), QStringLiteral("Hello world"));
}

TEST(TextUtils, QuantitiesInUnits)
{
    const SkuUnit cs{QStringLiteral("Case"), 12};
    EXPECT_EQ(unitAbbreviation(QStringLiteral("Each")), QStringLiteral("ea"));
    EXPECT_EQ(unitAbbreviation(QStringLiteral("Case")), QStringLiteral("cs"));
    EXPECT_EQ(unitAbbreviation(QStringLiteral("box")), QStringLiteral("bx"));
    EXPECT_EQ(unitAbbreviation(QStringLiteral("tray")), QStringLiteral("try"));

    // The quantity is taken as already counted in the given unit and is not divided by the factor:
    // 12 with a factor of 12 stays "12cs". A missing quantity counts as 0, while a missing unit
    // leaves nothing to label.
    EXPECT_EQ(showFormattedQuantity(12, cs), QStringLiteral("12cs"));
    EXPECT_EQ(showFormattedQuantity(std::nullopt, cs), QStringLiteral("0cs"));
    EXPECT_EQ(showFormattedQuantity(3, std::nullopt), QStringLiteral("N/A"));

    struct Case {
        std::optional<int> quantity;
        SkuUnit sku;
        const char* text;
    };
    // Eaches are split by the factor: 30 / 12 is 2 cases with 6 left, "2cs 6ea". With no remainder
    // the space after the case part stays, as in "2cs ", and the comparison is exact, so trimming
    // it would fail. Below one case only the eaches are shown. The sign is printed once, so -30
    // gives "-2cs 6ea". Zero and a missing quantity are a bare "0" without a unit.
    const std::vector<Case> cases = {
        {30, cs, "2cs 6ea"},
        {24, cs, "2cs "},
        {12, cs, "1cs "},
        {5, cs, "5ea"},
        {-30, cs, "-2cs 6ea"},
        {0, cs, "0"},
        {std::nullopt, cs, "0"},
        {0, SkuUnit{QStringLiteral("Each"), 1}, "0"},
        {7, SkuUnit{QStringLiteral("Each"), 1}, "7ea "},
        // A factor of 0 or less cannot be split: the eaches are shown as they are.
        {30, SkuUnit{QStringLiteral("Case"), 0}, "30ea"},
        {-4, SkuUnit{QStringLiteral("Case"), -6}, "-4ea"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(showFormattedQuantityAccordingToDefault(c.quantity, c.sku), QString::fromLatin1(c.text))
            << c.text;
    EXPECT_EQ(showFormattedQuantityAccordingToDefault(5, std::nullopt), QStringLiteral("N/A"));
}

TEST(TextUtils, PlusOneString)
{
    struct Case {
        const char* text;
        int maxLength;
        const char* result;
    };
    // maxLength counts comma-separated items, not characters. With a limit of 2, the three routes
    // keep the first two with their own ", " between them, and the one left out becomes " +1". A
    // list at or under the limit comes back unchanged.
    const std::vector<Case> cases = {
        {"a,b,c", 1, "a +2"},
        {"Route 1, Route 2, Route 3", 2, "Route 1, Route 2 +1"},
        {"a,b,c", 3, "a,b,c"},
        {"a,b,c", 5, "a,b,c"},
        {"single", 1, "single"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plusOneStringFromString(QString::fromLatin1(c.text), c.maxLength), QString::fromLatin1(c.result));
    // Without a second argument the limit is 5, so six items show five and " +1".
    EXPECT_EQ(plusOneStringFromString(QStringLiteral("a,b,c,d,e,f")), QStringLiteral("a,b,c,d,e +1"));
}

TEST(TextUtils, UserAgentBuildTextAndVersionLine)
{
    struct Case {
        TargetPlatform platform;
        std::optional<PackageInfo> info;
        const char* agent;
        const char* build;
        const char* version;
    };
    const PackageInfo full{QStringLiteral("Olp"), QStringLiteral("2.4.1"), QStringLiteral("118")};
    const PackageInfo noBuild{QStringLiteral("Olp"), QStringLiteral("2.4.1"), QString()};
    const PackageInfo onlyBuild{QStringLiteral("Olp"), QString(), QStringLiteral("118")};
    // In the agent, version and build are joined by a dot, and a missing part takes its dot with
    // it: "2.4.1" or "118" alone. The version line keeps its slash even when one side is empty.
    // The build text is empty on Windows even with full package data. Without package data the
    // agent drops the system suffix as well as the numbers.
    const std::vector<Case> cases = {
        {TargetPlatform::Windows, full, "ZizidOlp/2.4.1.118 (Windows 10.0)", "", "Olp 2.4.1/118\n"},
        {TargetPlatform::Windows, noBuild, "ZizidOlp/2.4.1 (Windows 10.0)", "", "Olp 2.4.1/\n"},
        {TargetPlatform::Windows, onlyBuild, "ZizidOlp/118 (Windows 10.0)", "", "Olp /118\n"},
        {TargetPlatform::Linux, full, "ZizidOlp/2.4.1.118", "2.4.1b118", "Olp 2.4.1/118\n"},
        {TargetPlatform::MacOS, full, "ZizidOlp/2.4.1.118 (MacOS 10.0)", "2.4.1b118", "Olp 2.4.1/118\n"},
        {TargetPlatform::IOS, full, "ZizidOlp/2.4.1.118 (iOS 10.0)", "2.4.1b118", "Olp 2.4.1/118\n"},
        {TargetPlatform::Windows, std::nullopt, "ZizidOlp/0.0.0", "", "version is not available\n"},
        {TargetPlatform::Android, std::nullopt, "ZizidOlp/0.0.0", "", "version is not available\n"},
    };
    for (const auto& c : cases) {
        // The three functions take no arguments, so the platform and its package data have to be
        // in place before they are called.
        test::TestPlatformScope scope(c.platform);
        scope.packageInfo->info = c.info;
        EXPECT_EQ(getUserAgentVersionData(), QString::fromLatin1(c.agent));
        EXPECT_EQ(getBuildInfo(), QString::fromLatin1(c.build)) << c.agent;
        EXPECT_EQ(appVersion(), QString::fromLatin1(c.version)) << c.agent;
    }
}

TEST(TextUtils, TryGetAndDecodeBigInt)
{
    const std::vector<int> v{1, 2, 3};
    EXPECT_EQ(tryGet(v, 0), 1);
    EXPECT_EQ(tryGet(v, 2), 3);
    // An index at the size or below zero gives an empty optional instead of reading outside the
    // vector.
    EXPECT_EQ(tryGet(v, 3), std::nullopt);
    EXPECT_EQ(tryGet(v, -1), std::nullopt);

    struct Case {
        QByteArray bytes;
        const char* decimal;
    };
    // Bytes are read as unsigned with the highest first: 01 00 is 1 * 256 + 0 = 256, and ff is
    // 255, not -1. Leading zero bytes change nothing. The last two rows go past 64 bits: 2^64 and
    // 2^128 - 1. The explicit lengths matter, because a QByteArray built from a bare literal ends
    // at its first zero byte.
    const std::vector<Case> cases = {
        {QByteArray(), "0"},
        {QByteArray("\x01\x00", 2), "256"},
        {QByteArray("\xff", 1), "255"},
        {QByteArray("\x00\x00\x2a", 3), "42"},
        {QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00\x00", 9), "18446744073709551616"},
        {QByteArray(16, '\xff'), "340282366920938463463374607431768211455"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeBigInt(c.bytes).toString(), QString::fromLatin1(c.decimal));
    // 0x30 * 256 + 0x39 is 48 * 256 + 57 = 12345.
    EXPECT_DOUBLE_EQ(decodeBigInt(QByteArray("\x30\x39", 2)).toDouble(), 12345.0);
    EXPECT_EQ(decodeBigInt(QByteArray("\x30\x39", 2)).toUInt64(), 12345u);
}

TEST(InputFormatters, KeepTheOldValueWhenTheNewOneIsRefused)
{
    const EditValue old{QStringLiteral("1.2"), 3, 3};
    // Both numbers are set to the text length, as in the old value. strlen counts bytes, which
    // equals characters here because the texts are ASCII.
    auto v = [](const char* t) { return EditValue{QString::fromLatin1(t), int(strlen(t)), int(strlen(t))}; };
    struct Case {
        const char* text;
        bool twoDecimals;
        bool anyDecimals;
    };
    // Unfinished input such as "", "1." and ".5" has to be accepted, or a user could not type a
    // decimal key by key. "1.234" is the row where the two formatters differ.
    const std::vector<Case> cases = {
        {"", true, true},      {"1.", true, true},    {".5", true, true},    {"12.34", true, true},
        {"1.234", false, true}, {"1.2.3", false, false}, {"1a", false, false}, {"-1", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatters::numberDotTwoDecimals(old, v(c.text)).text, c.twoDecimals ? QString::fromLatin1(c.text) : old.text)
            << c.text;
        EXPECT_EQ(formatters::numberDot(old, v(c.text)).text, c.anyDecimals ? QString::fromLatin1(c.text) : old.text) << c.text;
    }
    // A lone point gains a leading zero, and both positions move from 1 to 2 so that they stay at
    // the end of the text.
    EXPECT_EQ(formatters::decimalText(old, v(".")), (EditValue{QStringLiteral("0."), 2, 2}));
    // A comma is the decimal point: it is shown as one, never dropped (which made "1,25" 125).
    for (auto* f : {&formatters::numberDotTwoDecimals, &formatters::numberDot, &formatters::decimalText})
        EXPECT_EQ(f(old, v("1,25")), (EditValue{QStringLiteral("1.25"), 4, 4}));
    // With the comma read as a point this would be "1.2.5", which has two points, so the whole old
    // value comes back.
    EXPECT_EQ(formatters::numberDot(old, v("1,2.5")), old);
    EXPECT_EQ(formatters::decimalText(old, v("1.234")), old);
    EXPECT_EQ(formatters::decimalText(old, v("ab.12")).text, QStringLiteral("ab.12")); // only decimals are limited
}

} // namespace OLP_TEST_FILE
