// The query the report designer edits: the list edits of its parts, the data source chosen
// by type, the one-day default of a single-date source, and the query as a preset keeps it.
#include <gtest/gtest.h>

#include "blocs/reports/ReportQueryState.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The field name is what names() reads back below; the prefixed second name keeps the two apart.
UIReportView column(const char* name)
{
    UIReportView v;
    v.fieldName = QString::fromUtf8(name);
    v.grpcName = QStringLiteral("t.") + QString::fromUtf8(name);
    return v;
}

QStringList names(const std::vector<UIReportView>& views)
{
    QStringList out;
    for (const auto& v : views)
        out << v.fieldName;
    return out;
}

struct ReportQueryStateTest : ::testing::Test {
    // Declared before query, whose initializer takes it. It starts without a value, which stands
    // for models that are not loaded yet.
    rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>> models;
    // The clock is passed in as a function and fixed at 10:00 on 9 December 2026, so "today" is
    // the same on each run.
    ReportQueryState query{ReportQueryBackend{[]() { return QDateTime(QDate(2026, 12, 9), QTime(10, 0)); }, models}};
};

} // namespace

TEST_F(ReportQueryStateTest, ColumnEditsOutOfRangeChangeNothing)
{
    for (const char* n : {"a", "b", "c"})
        query.addViewItem(column(n));
    // The edits run one after another on the same query, so each expected list builds on the one
    // before. Moving 0 to 2 takes "a" out and puts it in at the end: b, c, a. Index 3 is one past
    // the last of three columns, so the move and the rename there are ignored, as is the move from
    // -1.
    struct Case {
        std::function<void()> edit;
        QStringList columns;
    } cases[] = {
        {[&] { query.moveViewItem(0, 2); }, {"b", "c", "a"}},
        {[&] { query.moveViewItem(2, 3); }, {"b", "c", "a"}},
        {[&] { query.moveViewItem(-1, 0); }, {"b", "c", "a"}},
        {[&] { query.renameViewItem(1, QStringLiteral("C")); }, {"b", "C", "a"}},
        {[&] { query.renameViewItem(3, QStringLiteral("D")); }, {"b", "C", "a"}},
        {[&] { query.removeViewItem(5); }, {"b", "C", "a"}},
        {[&] { query.removeViewItem(0); }, {"C", "a"}},
    };
    for (const Case& c : cases) {
        c.edit();
        EXPECT_EQ(names(query.currentView()), c.columns);
    }
    // The list is now C, a. Index 1 is switched off and index 7 does not exist; column 0 still has
    // its grand total on, which is how a column starts.
    query.setViewItemGrandTotal(1, false);
    query.setViewItemGrandTotal(7, false);
    EXPECT_TRUE(query.currentView()[0].grandTotal);
    EXPECT_FALSE(query.currentView()[1].grandTotal);
}

TEST_F(ReportQueryStateTest, FiltersGroupsAndOrdersAreEditedInPlace)
{
    UIReportFilter first;
    first.grpcName = QStringLiteral("routes.code");
    UIReportFilter second = first;
    second.grpcName = QStringLiteral("routes.entity");
    // This flag is what puts a filter into parameters(); the first filter does not set it.
    second.asParameter = true;
    query.addReportFilter(first);
    // A replacement past the end is added.
    query.replaceReportFilter(4, second);
    ASSERT_EQ(query.currentFilters().size(), 2u);
    // The list was first, second and is now second, second. Moving one onto the other changes
    // nothing visible, and removing one leaves a single copy for the parameter check.
    query.replaceReportFilter(0, second);
    EXPECT_EQ(query.currentFilters()[0], second);
    query.moveReportFilter(1, 0);
    query.removeReportFilter(1);
    ASSERT_EQ(query.currentFilters().size(), 1u);
    std::vector<UIReportFilter> parameters;
    // The parameters are followed as a stream, so a flush is needed before the result is compared.
    auto sub = query.parameters().listen([&](const std::vector<UIReportFilter>& p) { parameters = p; });
    rx::Scheduler::flush();
    EXPECT_EQ(parameters, (std::vector<UIReportFilter>{second}));

    UIReportGroup group;
    group.grpcName = QStringLiteral("routes.code");
    query.addGroupByItem(group);
    // The same grouping twice is kept once.
    query.addGroupByItem(group);
    EXPECT_EQ(query.groups().value().size(), 1u);
    query.removeGroupByItem(0);
    EXPECT_TRUE(query.groups().value().empty());

    UIReportOrder up;
    up.grpcName = QStringLiteral("a");
    UIReportOrder down;
    down.grpcName = QStringLiteral("b");
    down.order = 0;
    query.addOrder(up);
    query.addOrder(down);
    // From up, down to down, up: the entry at index 1 is taken out and put in front.
    query.moveOrder(1, 0);
    EXPECT_EQ(query.order().value(), (std::vector<UIReportOrder>{down, up}));
    query.removeOrder(0);
    EXPECT_EQ(query.order().value(), (std::vector<UIReportOrder>{up}));
}

TEST_F(ReportQueryStateTest, ASourceIsSelectedByItsTypeWithItsTables)
{
    // Without models the type cannot be looked up, and the call leaves the data without a value
    // instead of storing a half-filled source.
    query.selectReportModel(QStringLiteral("sales"));
    EXPECT_FALSE(query.data().hasValue()) << "no models loaded yet";
    models.add(salesModels());
    query.selectReportModel(QStringLiteral("Sales"));
    EXPECT_FALSE(query.data().hasValue()) << "the type is matched as it is";
    // No flush is needed after adding the models: the subject holds its latest value, and the
    // selection reads it when it is called.
    query.selectReportModel(QStringLiteral("sales"));
    const ReportData data = query.currentData();
    EXPECT_EQ(data.reportType, QStringLiteral("sales"));
    EXPECT_EQ(data.name, QStringLiteral("Sales by Point of Sale"));
    // The items come from the tables of the chosen model, so selecting by type brings along what
    // the designer can offer as columns.
    ASSERT_TRUE(data.items.has_value());
    EXPECT_EQ(data.items->size(), 1u);
}

TEST_F(ReportQueryStateTest, ASingleDateSourceWithItsDefaultsTakesToday)
{
    struct Case {
        const char* dateType;
        bool useDefault;
        bool today;
    } cases[] = {
        {"single", true, true},
        {"single", false, false},
        {"range", true, false},
    };
    for (const Case& c : cases) {
        // The query is shared by the cases, and the first one leaves a fixed day behind. Type and
        // range are reset so that each case shows its own effect.
        query.changeDateRangeType(DateRangeType::current_week);
        query.setDateRange(std::nullopt);
        // Both conditions are needed for today's date: a "single" source and its defaults switched
        // on. The second and third case each miss one of them and must leave the week and the
        // missing range alone.
        query.setReportData(ReportData(QStringLiteral("stock"), QStringLiteral("Stock"), QString::fromUtf8(c.dateType), std::nullopt, c.useDefault));
        rx::Scheduler::flush();
        if (c.today) {
            EXPECT_EQ(query.currentDateRangeType(), DateRangeType::fixedDay) << c.dateType;
            ASSERT_TRUE(query.currentDateRange().has_value());
            // The start is the clock's time as it is, 10:00 and not midnight, and there is no end.
            EXPECT_EQ(query.currentDateRange()->start, QDateTime(QDate(2026, 12, 9), QTime(10, 0)));
            EXPECT_FALSE(query.currentDateRange()->end.has_value());
        } else {
            EXPECT_EQ(query.currentDateRangeType(), DateRangeType::current_week) << c.dateType << c.useDefault;
            EXPECT_FALSE(query.currentDateRange().has_value());
        }
    }
}

TEST_F(ReportQueryStateTest, ThePresetTakesTheQueryOrItsDefaults)
{
    ReportPreset empty;
    // Nothing was set on the query, so these are the defaults describe() falls back to. The order
    // is present even though none was added.
    query.describe(empty);
    EXPECT_EQ(empty.representation, QStringLiteral("Table"));
    EXPECT_EQ(empty.reportType, QStringLiteral("Transactions"));
    EXPECT_EQ(empty.limit, 5);
    EXPECT_EQ(empty.dateRangeType, DateRangeType::last_month);
    EXPECT_TRUE(empty.order.has_value());

    // The views are all that is used of this preset; limit, source and dates are set on the query
    // itself.
    const ReportPreset sales = salesPreset(9);
    query.setReportData(ReportData(QStringLiteral("sales"), QStringLiteral("Sales"), QStringLiteral("range")));
    query.setView(sales.views);
    query.changeLimit(9);
    query.changeDateRangeType(DateRangeType::fixedRange);
    // Takes a start and an end, where setDateRange takes a whole range or none.
    query.changeDateRange(QDateTime(QDate(2026, 11, 1), QTime(0, 0)), QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
    query.setRepresentation(QStringLiteral("Chart"));
    // A new preset, so the values checked below that differ from the defaults above must have come
    // from the query.
    ReportPreset written;
    query.describe(written);
    EXPECT_EQ(written.reportType, QStringLiteral("sales"));
    EXPECT_EQ(written.views, sales.views);
    EXPECT_EQ(written.limit, 9);
    EXPECT_EQ(written.representation, QStringLiteral("Chart"));
    EXPECT_EQ(written.dateRangeType, DateRangeType::fixedRange);
    ASSERT_TRUE(written.dateRange.has_value());
    EXPECT_EQ(written.dateRange->end, QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
}

} // namespace OLP_TEST_FILE
