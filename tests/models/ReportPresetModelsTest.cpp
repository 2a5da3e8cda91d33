#include <gtest/gtest.h>

#include "models/reports/ReportPreset.h"
#include "models/reports/ReportQuery.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

Json parsed(const char* text)
{
    auto json = Json::parse(QString::fromUtf8(text));
    EXPECT_TRUE(json.has_value()) << text;
    return json.value_or(Json());
}

std::optional<ReportPreset> presetOf(const char* query, int id = 7)
{
    reports::FilterPreset message;
    message.set_id(id);
    message.set_query(query);
    return ReportPreset::fromGrpc(message);
}

} // namespace

TEST(ReportFilterJsonTest, ValuesAreSplitAtCommasAndBlankPiecesDropped)
{
    struct Case {
        const char* json;
        std::optional<QStringList> values;
    } cases[] = {
        {R"({"operator":{"name":"Equal to","number":5},"values":"a, ,b"})", QStringList{QStringLiteral("a"), QStringLiteral("b")}},
        {R"({"operator":{"name":"Equal to","number":5},"values":"a, b"})", QStringList{QStringLiteral("a"), QStringLiteral(" b")}},
        {R"({"operator":{"name":"Equal to","number":5},"values":null})", QStringList{}},
        {R"({"operator":{"name":"Equal to","number":5}})", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto filter = UIReportFilter::fromJson(parsed(c.json));
        ASSERT_TRUE(filter.has_value()) << c.json;
        EXPECT_EQ(filter->values, c.values) << c.json;
    }
}

TEST(ReportFilterJsonTest, AFilterWithoutOperatorCannotBeRead)
{
    EXPECT_FALSE(UIReportFilter::fromJson(parsed(R"({"fieldName":"x","value1":"3"})")).has_value());
}

TEST(ReportFilterJsonTest, SendsTheValueOrElseTheValuesNeverBoth)
{
    UIReportFilter f;
    f.op = Operator{QStringLiteral("Equal to"), 5};
    f.grpcName = QStringLiteral("route.code");
    f.value = QStringLiteral("R1");
    f.values = QStringList{QStringLiteral("R2"), QStringLiteral("R3")};
    auto message = f.toGrpc();
    EXPECT_EQ(message.value(), "R1");
    EXPECT_EQ(message.values_size(), 0);
    EXPECT_EQ(message.operator_(), report_generator::EQ);

    f.value.reset();
    message = f.toGrpc();
    EXPECT_FALSE(message.has_value());
    ASSERT_EQ(message.values_size(), 2);
    EXPECT_EQ(message.values(1), "R3");

    f.values.reset();
    message = f.toGrpc();
    EXPECT_FALSE(message.has_value());
    EXPECT_EQ(message.values_size(), 0);
}

TEST(ReportViewJsonTest, OperatorDefaultsAndLostDigits)
{
    UIReportView v;
    v.fieldName = QStringLiteral("Visit Actual sales");
    v.grpcName = QStringLiteral("visits.total_actual_sales");
    v.type = QStringLiteral("cents");
    v.fractionalDigits = 3;
    EXPECT_EQ(v.toGrpc().operator_(), report_generator::NONE);
    EXPECT_EQ(v.toJson().dump(),
              QStringLiteral(R"({"fieldName":"Visit Actual sales","grpcName":"visits.total_actual_sales","operator":null,"type":"cents","inversed":false,"grandTotal":true})"));
    const auto back = UIReportView::fromJson(v.toJson());
    EXPECT_FALSE(back.op.has_value());
    EXPECT_FALSE(back.fractionalDigits.has_value());

    const auto bare = UIReportView::fromJson(parsed(R"({"fieldName":"a","grpcName":"a.b","type":"number","fractionalDigits":1})"));
    EXPECT_TRUE(bare.grandTotal);
    EXPECT_FALSE(bare.inversed);
    EXPECT_EQ(bare.fractionalDigits, 1);
}

TEST(ReportDataTest, DateTypeIgnoresCase)
{
    struct Case {
        const char* text;
        ReportDateType type;
    } cases[] = {{"Range", ReportDateType::Range}, {"range", ReportDateType::Range}, {"SINGLE", ReportDateType::Single},
                 {"", ReportDateType::None},       {"ranges", ReportDateType::None}};
    for (const auto& c : cases)
        EXPECT_EQ(ReportData(QStringLiteral("t"), QStringLiteral("n"), QString::fromUtf8(c.text)).reportDateType(), c.type) << c.text;
}

TEST(ReportPresetJsonTest, AMinimalQueryTakesTheDefaultsAndWritesEveryMember)
{
    const auto p = presetOf(R"({"name":"Mini","filters":[],"views":[]})");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->reportType, QStringLiteral("Transactions"));
    EXPECT_TRUE(p->groups.empty());
    EXPECT_FALSE(p->order.has_value());
    EXPECT_EQ(p->limit, 5);
    EXPECT_FALSE(p->notesColumn);
    EXPECT_EQ(p->dateRangeType, DateRangeType::last_month);
    EXPECT_TRUE(p->subgroupFieldName.isEmpty());
    EXPECT_EQ(p->toJson().dump(),
              QStringLiteral(R"({"name":"Mini","report_type":"Transactions","representation":"","filters":[],"groups":[],"views":[],"order":null,)"
                             R"("date_range_type":"Last Month","date_range":null,"subgroup_field_name":[],"subtotal_field_name":"",)"
                             R"("subaverage_field_name":"","notes_column":false,"limit":5,"createdById":0})"));
}

TEST(ReportPresetJsonTest, RangeKindsAndTheirRanges)
{
    struct Case {
        const char* query;
        DateRangeType kind;
        bool hasRange;
        bool hasEnd;
    } cases[] = {
        // A day keeps its "date_range" as a custom range does.
        {R"({"filters":[],"views":[],"date_range_type":"On Day","date_range":{"start":1765000000000,"end":null}})", DateRangeType::fixedDay,
         true, false},
        {R"({"filters":[],"views":[],"date_range_type":"On Day"})", DateRangeType::fixedDay, false, false},
        {R"({"filters":[],"views":[],"date_range_type":"Custom Range","date_range":{"start":1765000000000,"end":null}})",
         DateRangeType::fixedRange, true, false},
        {R"({"filters":[],"views":[],"date_range_type":"Custom Range","date_range":{"start":1765000000000,"end":1765100000000}})",
         DateRangeType::fixedRange, true, true},
        {R"({"filters":[],"views":[],"date_range_type":"current week"})", DateRangeType::last_month, false, false},
        {R"({"filters":[],"views":[],"date_range_type":"Current Week","date_range":{"start":1765000000000}})", DateRangeType::current_week,
         false, false},
    };
    for (const auto& c : cases) {
        const auto p = presetOf(c.query);
        ASSERT_TRUE(p.has_value()) << c.query;
        EXPECT_EQ(p->dateRangeType, c.kind) << c.query;
        EXPECT_EQ(p->dateRange.has_value(), c.hasRange) << c.query;
        if (p->dateRange) {
            EXPECT_EQ(p->dateRange->end.has_value(), c.hasEnd) << c.query;
        }
    }
}

TEST(ReportPresetJsonTest, UnreadableQueriesGiveNoPreset)
{
    for (const char* query : {"not json", "[1,2]", R"({"views":[]})", R"({"filters":[]})",
                              R"({"filters":[],"views":[],"date_range_type":"Custom Range"})"}) {
        QString why;
        reports::FilterPreset message;
        message.set_query(query);
        EXPECT_FALSE(ReportPreset::fromGrpc(message, &why).has_value()) << query;
        EXPECT_FALSE(why.isEmpty()) << query;
    }
}

TEST(ReportPresetJsonTest, SubgroupsLimitAndAbsentRangeKind)
{
    struct Case {
        const char* query;
        QStringList subgroups;
        int limit;
    } cases[] = {
        {R"({"filters":[],"views":[],"subgroup_field_name":"routes.code","limit":0})", {QStringLiteral("routes.code")}, 0},
        {R"({"filters":[],"views":[],"subgroup_field_name":"","limit":null})", {}, 5},
        {R"({"filters":[],"views":[],"subgroup_field_name":["a.b","c.d"],"limit":12})", {QStringLiteral("a.b"), QStringLiteral("c.d")}, 12},
    };
    for (const auto& c : cases) {
        const auto p = presetOf(c.query);
        ASSERT_TRUE(p.has_value()) << c.query;
        EXPECT_EQ(p->subgroupFieldName, c.subgroups) << c.query;
        EXPECT_EQ(p->limit, c.limit) << c.query;
        EXPECT_TRUE(p->toJson()[QStringLiteral("subgroup_field_name")].isArray());
    }
    ReportPreset none;
    EXPECT_EQ(none.toJson()[QStringLiteral("date_range_type")].toString(), QStringLiteral("Custom Range"));
}

TEST(ReportPresetJsonTest, WrittenAndReadBackKeepsTheQuery)
{
    ReportPreset p;
    p.name = QStringLiteral("Sales");
    p.representation = QStringLiteral("Table");
    p.reportType = QStringLiteral("sales");
    UIReportFilter f;
    f.op = Operator{QStringLiteral("Equal to"), 5};
    f.grpcName = QStringLiteral("routes.code");
    f.values = QStringList{QStringLiteral("R1"), QStringLiteral("R2")};
    f.asParameter = true;
    f.entityName = QStringLiteral("routes");
    p.filters = {f};
    UIReportView v;
    v.fieldName = QStringLiteral("Route Code");
    v.grpcName = QStringLiteral("routes.code");
    v.type = QStringLiteral("string");
    v.op = Operator{QStringLiteral("None"), 0};
    p.views = {v};
    p.groups = {UIReportGroup{QStringLiteral("Route Code"), QStringLiteral("routes.code"), QString()}};
    p.order = std::vector<UIReportOrder>{UIReportOrder{QStringLiteral("Route Code"), QStringLiteral("routes.code"), 0}};
    p.dateRangeType = DateRangeType::fixedRange;
    p.dateRange = UIDateRange{QDateTime::fromMSecsSinceEpoch(1765000000000), QDateTime::fromMSecsSinceEpoch(1765100000000)};
    p.subgroupFieldName = {QStringLiteral("routes.code")};
    p.subtotalFieldName = QStringLiteral("visits.total_actual_sales");
    p.limit = 40;
    reports::FilterPreset message = p.toGrpc(QStringLiteral("About"), true);
    EXPECT_EQ(message.description(), "About");
    EXPECT_TRUE(message.global());
    const auto back = ReportPreset::fromGrpc(message);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->toJson().dump(), p.toJson().dump());
    EXPECT_EQ(back->filters, p.filters);
    EXPECT_EQ(back->views, p.views);
}

TEST(ReportPresetTest, CloneCopiesTheQueryAndResetsTheBackendFlags)
{
    auto p = presetOf(R"({"name":"Weekly","filters":[],"views":[],"limit":9})", 3);
    ASSERT_TRUE(p.has_value());
    p->global = false;
    p->special = true;
    p->description = QStringLiteral("d");
    Json::Object params;
    params.insert(QStringLiteral("a"), Json(1));
    p->setParameters(params);
    const auto c = p->clone();
    EXPECT_EQ(c.id, 3);
    EXPECT_EQ(c.limit, 9);
    EXPECT_TRUE(c.global);
    EXPECT_FALSE(c.special);
    EXPECT_TRUE(c.description.isEmpty());
    EXPECT_EQ(c.parameters().size(), 1u);
}

TEST(ReportPresetTest, PinsAndSearch)
{
    ReportPreset p;
    p.name = QStringLiteral("Weekly sales by route");
    EXPECT_EQ(p.groupTitle(), QStringLiteral("reports"));
    EXPECT_EQ(p.pinTitle(), p.name);
    EXPECT_EQ(p.returnCategories(QStringLiteral("SALES")), QStringList{QStringLiteral("Reports")});
    EXPECT_TRUE(p.returnCategories(QString()).isEmpty());
    EXPECT_TRUE(p.returnCategories(QStringLiteral("stock")).isEmpty());
}

TEST(ReportRowJsonTest, RowsKeepTheirKeyOrder)
{
    const auto row = UIReportStruct::fromJson(parsed(R"({"z.a":{"value":"1","type":"number"},"a.z":{"value":"x","type":"string"}})"));
    ASSERT_EQ(row.fields.size(), 2u);
    EXPECT_EQ(row.fields.begin()->first, QStringLiteral("z.a"));
    EXPECT_EQ(row.toJson().dump(), QStringLiteral(R"({"z.a":{"value":"1","type":"number"},"a.z":{"value":"x","type":"string"}})"));
}

} // namespace OLP_TEST_FILE
