// What a reports pin's parameters give back: the range kind, the range and the filters.
#include <gtest/gtest.h>

#include <QStringList>

#include "pages/reports/ReportPinRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Runs a pin's parameter JSON through Json::parse and reportpin::pinnedReport, then checks the
// three optional results apart from one another: range kind, range and filters. A table row sets
// at most one key, so a value leaking from that key into another result shows up as a mismatch. A
// value of the wrong JSON type leaves its result unset and does not fail the call.
TEST(ReportPinRules, EachMemberIsReadOnlyWithItsType)
{
    struct Case {
        const char* parameters;
        // An unknown text and a wrong type differ: "Someday" gives last_month, while the number 3
        // gives no kind.
        std::optional<DateRangeType> kind;
        std::optional<qint64> rangeStart;
        // Compared only when a range is both expected and read, so false in the other rows claims
        // nothing.
        bool rangeEnds;
        // nullopt means no filter list was read, an empty list means one was read with nothing in
        // it. The entry "none" has no operator and is dropped, leaving "route".
        std::optional<QStringList> filterFields;
    } cases[] = {
        {"{}", std::nullopt, std::nullopt, false, std::nullopt},
        {R"({"date_range_type":"Last Week"})", DateRangeType::last_week, std::nullopt, false, std::nullopt},
        {R"({"date_range_type":"On Day"})", DateRangeType::fixedDay, std::nullopt, false, std::nullopt},
        {R"({"date_range_type":"Someday"})", DateRangeType::last_month, std::nullopt, false, std::nullopt},
        {R"({"date_range_type":3})", std::nullopt, std::nullopt, false, std::nullopt},
        {R"({"date_range":{"start":1700000000000,"end":null}})", std::nullopt, 1700000000000, false, std::nullopt},
        {R"({"date_range":{"start":1700000000000,"end":1700086400000}})", std::nullopt, 1700000000000, true, std::nullopt},
        {R"({"date_range":{"start":"soon"}})", std::nullopt, std::nullopt, false, std::nullopt},
        {R"({"date_range":"last year"})", std::nullopt, std::nullopt, false, std::nullopt},
        {R"({"filters":[]})", std::nullopt, std::nullopt, false, QStringList{}},
        {R"({"filters":[{"operator":{"name":"=","number":1},"fieldName":"route","value1":"5"},{"fieldName":"none"}]})", std::nullopt,
         std::nullopt, false, QStringList{QStringLiteral("route")}},
        {R"({"filters":"route"})", std::nullopt, std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto json = Json::parse(QString::fromUtf8(c.parameters));
        ASSERT_TRUE(json && json->isObject()) << c.parameters;
        const auto pinned = reportpin::pinnedReport(json->toObject());
        EXPECT_EQ(pinned.kind, c.kind) << c.parameters;
        EXPECT_EQ(pinned.range.has_value(), c.rangeStart.has_value()) << c.parameters;
        // EXPECT does not stop the test, so both optionals are checked before they are
        // dereferenced.
        if (pinned.range && c.rangeStart) {
            EXPECT_EQ(pinned.range->start.toMSecsSinceEpoch(), *c.rangeStart) << c.parameters;
            EXPECT_EQ(pinned.range->end.has_value(), c.rangeEnds) << c.parameters;
        }
        EXPECT_EQ(pinned.filters.has_value(), c.filterFields.has_value()) << c.parameters;
        if (pinned.filters && c.filterFields) {
            QStringList fields;
            for (const auto& f : *pinned.filters)
                fields << f.fieldName;
            EXPECT_EQ(fields, *c.filterFields) << c.parameters;
        }
    }
}

TEST(ReportPinRules, APinWithoutParametersPinsNothingButItsPreset)
{
    const auto pinned = reportpin::pinnedReport(std::nullopt);
    EXPECT_FALSE(pinned.kind);
    EXPECT_FALSE(pinned.range);
    EXPECT_FALSE(pinned.filters);
}

} // namespace OLP_TEST_FILE
