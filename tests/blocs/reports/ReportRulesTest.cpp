/*
 * Checks the report rules as plain functions, from the query to the table. Dates become a span and
 * then filter texts, order items become one clause, and backend values become typed cells that are
 * cut, searched and grouped. Search yields indexes into the rows and grouping takes those indexes,
 * so both must be given the same rows. The row grouper alone keeps state between calls and is held
 * against grouping anew. Expected local times rely on the tests running in the America/Chicago
 * zone.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QTimeZone>

#include "blocs/reports/ReportRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::reportrules;

namespace {

// The zone is printed along with the time, so a span in the wrong zone fails even when its clock
// time agrees.
QString day(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm t"));
}

google::protobuf::Value number(double v)
{
    google::protobuf::Value x;
    x.set_number_value(v);
    return x;
}

google::protobuf::Value text(const char* v)
{
    google::protobuf::Value x;
    x.set_string_value(v);
    return x;
}

// An explicit null, as opposed to a Value with no kind set, for the cells the backend leaves
// without a value.
google::protobuf::Value null()
{
    google::protobuf::Value x;
    x.set_null_value(google::protobuf::NULL_VALUE);
    return x;
}

// Cells are inserted in the order given and are all of type "string" with no number or instant
// beside the text, so search and grouping have only the text to go by.
UIReportStruct row(std::initializer_list<std::pair<const char*, const char*>> cells)
{
    UIReportStruct r;
    for (const auto& [k, v] : cells)
        r.fields.insert(QString::fromUtf8(k), Value{QString::fromUtf8(v), QStringLiteral("string"), std::nullopt});
    return r;
}

// Only the address and the type are set; the address is the key by which a column finds its cell
// in a backend row.
UIReportView column(const char* address, const char* type)
{
    UIReportView v;
    v.grpcName = QString::fromUtf8(address);
    v.type = QString::fromUtf8(type);
    return v;
}

} // namespace

// The day is an argument rather than the clock's, so the edges of weeks, months and years can be
// fixed here.
TEST(ReportDateSpanTest, RangeKindsOnAGivenLocalDay)
{
    // Weeks run from Monday to Sunday, and the current week or month ends today. For Wednesday 9
    // December the week began on the 7th, so last week is 30 November to 6 December. Sunday the
    // 13th still belongs to the week of the 7th and gives the same last week.
    struct Case {
        QDate today;
        DateRangeType kind;
        const char* start;
        const char* end;
    } cases[] = {
        // Wednesday 9 December 2026.
        {QDate(2026, 12, 9), DateRangeType::current_week, "2026-12-07 00:00 UTC", "2026-12-09 00:00 UTC"},
        {QDate(2026, 12, 9), DateRangeType::current_month, "2026-12-01 00:00 UTC", "2026-12-09 00:00 UTC"},
        {QDate(2026, 12, 9), DateRangeType::last_week, "2026-11-30 00:00 UTC", "2026-12-06 00:00 UTC"},
        // A Sunday: last week is the week before, not the current one.
        {QDate(2026, 12, 13), DateRangeType::last_week, "2026-11-30 00:00 UTC", "2026-12-06 00:00 UTC"},
        {QDate(2026, 12, 13), DateRangeType::current_week, "2026-12-07 00:00 UTC", "2026-12-13 00:00 UTC"},
        // January: the December of the year before.
        {QDate(2027, 1, 15), DateRangeType::last_month, "2026-12-01 00:00 UTC", "2026-12-31 00:00 UTC"},
        {QDate(2026, 3, 2), DateRangeType::last_month, "2026-02-01 00:00 UTC", "2026-02-28 00:00 UTC"},
        // No range given: today for both ends.
        {QDate(2026, 12, 9), DateRangeType::fixedDay, "2026-12-09 00:00 UTC", "2026-12-09 00:00 UTC"},
        {QDate(2026, 12, 9), DateRangeType::fixedRange, "2026-12-09 00:00 UTC", "2026-12-09 00:00 UTC"},
    };
    for (const auto& c : cases) {
        const auto span = dateSpan(c.today, c.kind, std::nullopt);
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(day(span->start), QString::fromUtf8(c.start)) << toString(c.kind).toStdString() << " " << c.today.toString().toStdString();
        EXPECT_EQ(day(span->end), QString::fromUtf8(c.end)) << toString(c.kind).toStdString() << " " << c.today.toString().toStdString();
    }
    // Without a kind there is no span at all, unlike a fixed kind without a range, which falls
    // back to today.
    EXPECT_FALSE(dateSpan(QDate(2026, 12, 9), std::nullopt, std::nullopt).has_value());
}

// The given ends keep their zone and time of day, while an end filled in from today is midnight
// UTC.
TEST(ReportDateSpanTest, FixedKindsTakeTheGivenRangeInItsOwnZone)
{
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 30), QTimeZone(QByteArrayLiteral("America/Chicago")));
    const QDateTime end(QDate(2026, 12, 4), QTime(0, 0), QTimeZone(QByteArrayLiteral("America/Chicago")));
    const auto range = dateSpan(QDate(2026, 12, 9), DateRangeType::fixedRange, UIDateRange{start, end});
    EXPECT_EQ(range->start, start);
    EXPECT_EQ(range->end, end);
    // The missing end becomes the day passed in, 9 December, and the given start does not affect
    // it.
    const auto open = dateSpan(QDate(2026, 12, 9), DateRangeType::fixedRange, UIDateRange{start, std::nullopt});
    EXPECT_EQ(day(open->end), QStringLiteral("2026-12-09 00:00 UTC"));
    // A fixed day uses the range's start for both ends, so the end of 4 December is ignored.
    const auto onDay = dateSpan(QDate(2026, 12, 9), DateRangeType::fixedDay, UIDateRange{start, end});
    EXPECT_EQ(onDay->end, start);
    EXPECT_EQ(filterDateText(start), QStringLiteral("Tue, 1 Dec 2026 08:30:00"));
    // East of UTC the local time of day is written as it is.
    const QDateTime tokyo(QDate(2026, 12, 1), QTime(23, 30), QTimeZone(QByteArrayLiteral("Asia/Tokyo")));
    // In UTC this moment is 14:30. The filter text carries no zone, so converting it would
    // silently send another time.
    EXPECT_EQ(filterDateText(tokyo), QStringLiteral("Tue, 1 Dec 2026 23:30:00"));
}

TEST(ReportDateFiltersTest, BySourceDateType)
{
    // The span runs from Monday 7 to Wednesday 9 December, so its two ends differ and each filter
    // shows which one it took.
    const auto span = dateSpan(QDate(2026, 12, 9), DateRangeType::current_week, std::nullopt);
    auto range = dateFilters(ReportDateType::Range, span);
    ASSERT_EQ(range.size(), 2u);
    // The lower bound comes first and both bounds are inclusive, GE and LE, so the last day itself
    // is matched.
    EXPECT_EQ(range[0].field(), "report.date");
    EXPECT_EQ(range[0].operator_(), report_generator::GE);
    EXPECT_EQ(range[0].value(), "Mon, 7 Dec 2026 00:00:00");
    EXPECT_EQ(range[1].operator_(), report_generator::LE);
    EXPECT_EQ(range[1].value(), "Wed, 9 Dec 2026 00:00:00");
    auto single = dateFilters(ReportDateType::Single, span);
    // A single-date source still gets two filters, but both carry the span's end, the 9th, so the
    // start on the 7th plays no part.
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[0].value(), "Wed, 9 Dec 2026 00:00:00");
    EXPECT_EQ(single[1].value(), "Wed, 9 Dec 2026 00:00:00");
    // A source without dates gets no filter even though a span is at hand.
    EXPECT_TRUE(dateFilters(ReportDateType::None, span).empty());
}

TEST(ReportOrderTest, JoinsItemsWithTheirDirection)
{
    // An empty list gives no order at all rather than an order with an empty field.
    EXPECT_FALSE(orderOf({}).has_value());
    // Direction 0 is written as DESC, while both 1 and the unlisted 7 are written as ASC. The
    // items share one field, joined by commas in their given order.
    const auto o = orderOf({UIReportOrder{QString(), QStringLiteral("report.date"), 0}, UIReportOrder{QString(), QStringLiteral("report.total"), 1},
                            UIReportOrder{QString(), QStringLiteral("x.y"), 7}});
    EXPECT_EQ(o->field(), "report.date DESC, report.total ASC, x.y ASC");
}

TEST(ReportCellTextTest, ByColumnType)
{
    // Whole numbers are cut toward zero, so 12.9 gives 12 and -12.9 gives -12. Cents are divided
    // by 100, so 12345 gives 123.45. A duration of 125 is 2 * 60 + 5, and -65 carries the sign on
    // both parts. A null is "0" for a number but empty for dates, durations and strings, and an
    // unknown type gives an empty text even for a filled value.
    struct Case {
        const char* type;
        google::protobuf::Value value;
        std::optional<int> digits;
        const char* text;
    } cases[] = {
        {"number", number(12.9), std::nullopt, "12"},
        {"number", number(-12.9), std::nullopt, "-12"},
        {"number", null(), std::nullopt, "0"},
        {"float_number", number(2.5), std::nullopt, "2.5"},
        {"float_number", number(3), std::nullopt, "3.0"},
        {"float_number", number(3), 2, "3.00"},
        {"money", number(7), std::nullopt, "7.00"},
        {"percent", number(12.345), 1, "12.3"},
        {"cents", number(12345), std::nullopt, "123.45"},
        {"date", number(1765324800), std::nullopt, "Dec 10"},
        {"date", null(), std::nullopt, ""},
        {"datetime", number(1765324800 + 3600 * 15 + 60 * 7), std::nullopt, "Dec 10 15:07"},
        {"time", number(1765324800 + 3600 * 15 + 60 * 7), std::nullopt, "15:07"},
        {"duration", number(125), std::nullopt, "2m 5s"},
        {"duration", number(-65), std::nullopt, "-1m -5s"},
        {"duration", null(), std::nullopt, ""},
        {"string", text("Harbor"), std::nullopt, "Harbor"},
        {"tags", text("North"), std::nullopt, "North"},
        {"string", null(), std::nullopt, ""},
        {"other", text("x"), std::nullopt, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellText(QString::fromUtf8(c.type), c.value, c.digits), QString::fromUtf8(c.text)) << c.type << " " << c.text;

    // The result rows write a number's text only when it is asked for: the same text, and
    // the same number as that text reads as.
    for (const auto& c : cases) {
        // Each case now goes the whole way through a report of one row, so the cell built by
        // resultRows is held to the same text as cellText.
        report_generator::Report report;
        (*report.add_values()->mutable_fields())["a.b"] = c.value;
        UIReportView v = column("a.b", c.type);
        // Here the digits come from the column, as the field models passed to resultRows are
        // empty.
        v.fractionalDigits = c.digits;
        const auto rows = resultRows(report, {v}, {});
        ASSERT_TRUE(rows && rows->size() == 1u) << c.type;
        const Value* cell = rows->front().fields.find(QStringLiteral("a.b"));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(), QString::fromUtf8(c.text)) << c.type << " " << c.text;
        bool reads = false;
        // The cell's number is that of the shown text, not of the raw value: 12.9 shown as "12"
        // must give 12. A text such as "2m 5s" does not read as a number, so its cell must have
        // none.
        const double n = QString::fromUtf8(c.text).toDouble(&reads);
        EXPECT_EQ(cell->number().has_value(), reads) << c.type << " " << c.text;
        if (reads && cell->number()) {
            EXPECT_EQ(*cell->number(), n) << c.type << " " << c.text;
        }
        // A trip through JSON must lose neither the text nor what the shown text is made from,
        // otherwise a re-shown table would differ from the fresh one.
        const Value saved = Value::fromJson(cell->toJson());
        EXPECT_EQ(saved.text(), QString::fromUtf8(c.text)) << "a snapshot keeps the text";
        EXPECT_EQ(shownCellText(saved), shownCellText(*cell)) << c.type << ": a snapshot keeps the year of a date";
    }

    google::protobuf::Value bools;
    // False is a value of its own and must not come out as the empty text of a missing one.
    bools.set_bool_value(false);
    EXPECT_EQ(cellText(QStringLiteral("bool"), bools, std::nullopt), QStringLiteral("false"));
    // An entity arrives as a struct with an id and a name. The id is a protobuf number, hence
    // "12.0", and the colon inside the name must not be taken for the one after a label.
    google::protobuf::Value entity;
    (*entity.mutable_struct_value()->mutable_fields())["entity_id"] = number(12);
    (*entity.mutable_struct_value()->mutable_fields())["entity_name"] = text("Harbor: North");
    EXPECT_EQ(cellText(QStringLiteral("entity"), entity, std::nullopt), QStringLiteral("Id: 12.0 | Name: Harbor: North"));
}

// The report's fields are a protobuf map, which has no order to rely on, so the order of the cells
// has to come from the list of columns.
TEST(ReportResultRowsTest, CellsFollowTheColumnsAndTheFieldModelDigits)
{
    report_generator::Report report;
    auto& fields = *report.add_values()->mutable_fields();
    fields["visits.total"] = number(1234.5);
    fields["report.date"] = number(1765324800);
    // The model is matched to the column by table and field name, visits and total making
    // "visits.total". Its one fractional digit replaces the two that money has by default, so
    // 1234.5 is not written as "1234.50".
    reports::TableModel table;
    auto* f = table.add_fields();
    f->set_db_table_name("visits");
    f->set_db_field_name("total");
    f->set_field_type("money");
    f->mutable_fractional_digits()->set_value(1);
    const auto rows = resultRows(report, {column("report.date", "date"), column("visits.total", "money")},
                                 fieldModels(std::vector<reports::TableModel>{table}));
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    const auto& r = rows->front();
    // The date column is listed first and its cell leads the row, though visits.total was put into
    // the report before it.
    EXPECT_EQ(r.fields.begin()->first, QStringLiteral("report.date"));
    EXPECT_EQ(r.fields.find(QStringLiteral("visits.total"))->text(), QStringLiteral("1234.5"));
    // The date keeps its instant, so the table can show its year.
    const Value* date = r.fields.find(QStringLiteral("report.date"));
    EXPECT_EQ(date->text(), QStringLiteral("Dec 10"));
    EXPECT_EQ(shownCellText(*date), QStringLiteral("2025-12-10"));
    // So does the saved table's copy of the row, which a re-shown snapshot reads.
    const auto saved = UIReportStruct::fromJson(Json::parse(r.toJson().dump()).value());
    EXPECT_EQ(shownCellText(*saved.fields.find(QStringLiteral("report.date"))), QStringLiteral("2025-12-10"));
    EXPECT_EQ(saved.fields.find(QStringLiteral("visits.total"))->text(), QStringLiteral("1234.5"));
    // A moment shows in the local zone (the tests run in America/Chicago), with its year.
    const Value moment{QStringLiteral("Dec 10 03:00"), QStringLiteral("datetime"), 1765335600};
    // The instant is three hours after midnight UTC on 10 December. Chicago is six hours behind in
    // winter, so the shown day is the one before. The instant decides, not the UTC text in the
    // cell.
    EXPECT_EQ(shownCellText(moment), QStringLiteral("2025-12-09 21:00"));

    // A single key without a column refuses the whole result, the well-formed first row included,
    // and the reason names the key.
    QString why;
    (*report.add_values()->mutable_fields())["unknown.key"] = number(1);
    EXPECT_FALSE(resultRows(report, {column("report.date", "date"), column("visits.total", "money")}, {}, &why).has_value());
    EXPECT_TRUE(why.contains(QStringLiteral("unknown.key")));
}

TEST(ReportLimitTest, CutNeverIndexesPastTheRows)
{
    // Six rows against limits around that size: 5 drops one, 6 and 7 keep all, and both 0 and -3
    // keep none. A negative limit must be caught before it becomes an unsigned size.
    std::vector<UIReportStruct> six(6, row({{"a.b", "x"}}));
    struct Case {
        int limit;
        std::size_t kept;
    } cases[] = {{5, 5}, {6, 6}, {7, 6}, {1, 1}, {0, 0}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cutToLimit(six, c.limit).size(), c.kept) << c.limit;
    // Exactly as many rows as the limit is the edge at which nothing may be cut.
    EXPECT_EQ(cutToLimit(std::vector<UIReportStruct>(5, row({{"a.b", "x"}})), 5).size(), 5u);
}

TEST(ReportGroupingTest, NestedGroupsInOrderOfFirstAppearance)
{
    // Code B comes first, returns in rows 2 and 4, and has the title "Harbor" twice. Row 3 has no
    // code.
    const std::vector<UIReportStruct> rows{
        row({{"r.code", "B"}, {"p.title", "Harbor"}}), row({{"r.code", "A"}, {"p.title", "Mill"}}),
        row({{"r.code", "B"}, {"p.title", "Dock"}}),   row({{"p.title", "No route"}}),
        row({{"r.code", "B"}, {"p.title", "Harbor"}}),
    };
    const auto all = searchRows(rows, QString(), QString());
    // Without group titles the five rows give five children, the first of them keyed by its row
    // index as text.
    const auto flat = groupRows(rows, all, {});
    ASSERT_EQ(flat->children.size(), 5u);
    EXPECT_EQ(flat->children.begin()->first, QStringLiteral("0"));

    const auto byRoute = groupRows(rows, all, {QStringLiteral("r.code")});
    // B stands before A because row 0 has it, so the order is that of the rows and not of the
    // alphabet.
    ASSERT_EQ(byRoute->children.size(), 2u);
    EXPECT_EQ(byRoute->children.begin()->first, QStringLiteral("B"));
    EXPECT_EQ((*byRoute->children.find(QStringLiteral("B")))->rows, (std::vector<int>{0, 2, 4}));
    // The row without a route is in no group.
    EXPECT_EQ(groupedRowIndexes(*byRoute), (std::vector<int>{0, 2, 4, 1}));

    // Rows keep their order only within a leaf: under B, "Harbor" holds 0 and 4 and comes before
    // "Dock" with 2, so the table's order becomes 0, 4, 2, 1.
    const auto nested = groupRows(rows, all, {QStringLiteral("r.code"), QStringLiteral("p.title")});
    const auto& b = *nested->children.find(QStringLiteral("B"));
    ASSERT_FALSE(b->isLeaf);
    EXPECT_EQ((*b->children.find(QStringLiteral("Harbor")))->rows, (std::vector<int>{0, 4}));
    EXPECT_EQ(groupedRowIndexes(*nested), (std::vector<int>{0, 4, 2, 1}));
}

// The grouper answers a search typed further from its previous groups: every answer is
// the one grouping anew gives, also where a group's first row is searched away (its
// place moves) or a row lacks a group cell.
TEST(ReportGroupingTest, GrouperFollowsTheSearchAsGroupingAnewDoes)
{
    // The rows stay the same shared object through all the steps, so only the kept indexes and the
    // titles change between calls.
    auto rows = std::make_shared<const std::vector<UIReportStruct>>(std::vector<UIReportStruct>{
        row({{"r.code", "B"}, {"p.title", "Harbor"}}), row({{"r.code", "A"}, {"p.title", "Mill"}}),
        row({{"r.code", "B"}, {"p.title", "Dock"}}),   row({{"r.code", "A"}, {"p.title", "Harbor"}}),
        row({{"r.code", "B"}, {"p.title", "Harbor"}}), row({{"r.code", "C"}}),
    });
    const QStringList nested{QStringLiteral("r.code"), QStringLiteral("p.title")};
    // The steps narrow, repeat, empty and widen the search and change the titles. From 0 to 4 down
    // to 1 to 4, row 0 goes, so B's first row becomes 2 and A, with row 1, must move ahead of it.
    // Widening after the empty step needs rows the previous groups no longer hold.
    struct Case {
        QStringList titles;
        std::vector<int> kept;
    } steps[] = {
        {nested, {0, 1, 2, 3, 4}}, {nested, {0, 1, 2, 3, 4}}, {nested, {1, 2, 3, 4}}, {nested, {2, 3}},
        {nested, {3}},             {nested, {}},              {nested, {0, 1, 2, 3, 4, 5}}, {nested, {1, 5}},
        {nested, {1}},             {{}, {0, 2, 4}},           {{}, {2, 4}},                  {{QStringLiteral("p.title")}, {1, 3, 4}},
        {{QStringLiteral("p.title")}, {3, 4}}, {{QStringLiteral("p.title")}, {1, 3, 4}},
    };
    // The tree is written out as a list of paths, so nesting, the order of groups and the rows of
    // each leaf are compared at once, and a failure prints readably.
    auto flatten = [](const ReportGroupNode& node) {
        QStringList out;
        // A std::function is used because the walk calls itself by name.
        std::function<void(const ReportGroupNode&, const QString&)> walk = [&](const ReportGroupNode& n, const QString& path) {
            if (n.isLeaf) {
                QStringList ids;
                for (int i : n.rows)
                    ids << QString::number(i);
                out << path + QStringLiteral("=") + ids.join(QLatin1Char(','));
                return;
            }
            // Inner nodes get a line of their own, so a group left without children would show up
            // as a difference.
            out << path + QStringLiteral("/");
            for (const auto& [key, child] : n.children)
                walk(*child, path + QStringLiteral("/") + key);
        };
        walk(node, QString());
        return out;
    };
    // One grouper serves all the steps, since the reuse under test depends on what the step before
    // left in it.
    RowGrouper grouper;
    int step = 0;
    for (const auto& c : steps) {
        const auto answer = grouper.group(rows, c.kept, c.titles);
        EXPECT_EQ(flatten(*answer), flatten(*groupRows(*rows, c.kept, c.titles))) << "step " << step;
        ++step;
    }
    // The same search again gives the same groups, not new ones.
    const auto first = grouper.group(rows, {1, 3, 4}, nested);
    EXPECT_EQ(grouper.group(rows, {1, 3, 4}, nested), first);
}

TEST(ReportSearchTest, ColumnSearchIgnoresCase)
{
    // The last row holds the word under another column, so it must not match a search of p.title.
    const std::vector<UIReportStruct> rows{row({{"p.title", "Harbor View"}}), row({{"p.title", "Mill"}}), row({{"x.y", "harbor"}})};
    EXPECT_EQ(searchRows(rows, QStringLiteral("p.title"), QStringLiteral("HARB")), (std::vector<int>{0}));
    // An empty term keeps every row, also the one that lacks the column.
    EXPECT_EQ(searchRows(rows, QStringLiteral("p.title"), QString()), (std::vector<int>{0, 1, 2}));
    // A term without a column is likewise no search, though "mill" would match row 1.
    EXPECT_EQ(searchRows(rows, QString(), QStringLiteral("mill")), (std::vector<int>{0, 1, 2}));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {
namespace {

// Result rows of one "datetime" and one "date" column, as the backend sends them.
std::vector<UIReportStruct> datedRows(std::initializer_list<QDateTime> moments)
{
    // Going through resultRows gives the cells their instants, which the shown text needs and
    // hand-made string cells would lack.
    report_generator::Report report;
    for (const auto& at : moments) {
        auto& fields = *report.add_values()->mutable_fields();
        fields["visits.at"] = number(static_cast<double>(at.toSecsSinceEpoch()));
        // The date column is midnight UTC of the moment's own calendar day, so it names a day and
        // is not shifted to local time when shown.
        fields["report.date"] = number(static_cast<double>(QDateTime(at.date(), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch()));
    }
    const auto rows = resultRows(report, {column("visits.at", "datetime"), column("report.date", "date")}, {});
    // A refused report gives no rows, which the caller's check of the row count then catches.
    return rows ? *rows : std::vector<UIReportStruct>{};
}

} // namespace

// A date cell is found and grouped by the text the table shows (local time, with the
// year), never by the backend's UTC text without a year.
TEST(ReportSearchTest, DateCellsAreFoundAndGroupedByTheirShownText)
{
    // The first two moments are the same day and time a year apart, so only the year can tell them
    // apart.
    const auto rows = datedRows({QDateTime(QDate(2026, 12, 12), QTime(7, 20), QTimeZone::utc()),
                                 QDateTime(QDate(2025, 12, 12), QTime(7, 20), QTimeZone::utc()),
                                 QDateTime(QDate(2026, 12, 13), QTime(15, 0), QTimeZone::utc())});
    ASSERT_EQ(rows.size(), 3u);
    // 07:20 UTC is 01:20 in Chicago in December. The check comes before the searches because their
    // expected rows mean nothing in another zone.
    ASSERT_EQ(shownCellText(*rows[0].fields.find(QStringLiteral("visits.at"))), QStringLiteral("2026-12-12 01:20"));
    // "01:20" finds both years and "2026-12-1" finds the 12th and the 13th, as a part of the text
    // is enough. The terms with "Dec" match only the backend's form, so they must find nothing.
    const struct {
        const char* column;
        const char* term;
        std::vector<int> found;
    } cases[] = {
        {"visits.at", "2026-12-12", {0}},
        {"visits.at", "01:20", {0, 1}},
        {"visits.at", "2025-12-12 01:20", {1}},
        {"visits.at", "Dec 12 07:20", {}},
        {"visits.at", "Dec", {}},
        {"report.date", "2026-12-1", {0, 2}},
        {"report.date", "2025", {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchRows(rows, QString::fromUtf8(c.column), QString::fromUtf8(c.term)), c.found) << c.column << " " << c.term;

    // The same day of two years makes two groups.
    const auto byDay = groupRows(rows, searchRows(rows, {}, {}), {QStringLiteral("report.date")});
    QStringList keys;
    for (const auto& [key, child] : byDay->children)
        keys << key;
    EXPECT_EQ(keys, (QStringList{QStringLiteral("2026-12-12"), QStringLiteral("2025-12-12"), QStringLiteral("2026-12-13")}));
}

// A saved table whose dates kept only their text (as other clients and older saves write
// them) shows and finds those dates in the current year, in the form of fresh rows.
TEST(ReportSnapshotTest, DatesSavedAsTextTakeTheCurrentYear)
{
    // The saved texts hold no year, so the expected one has to be read from the clock.
    const QString year = QString::number(QDate::currentDate().year());
    // Only "date" and "datetime" texts that can be read gain a year. "soon" and the empty text
    // stay as they are, and so do a "time" and a "string" that merely looks like a date.
    const struct {
        const char* value;
        const char* type;
        QString shown;
    } cases[] = {
        {"Jan 14 09:40", "datetime", year + QStringLiteral("-01-14 09:40")},
        {"Jan 14", "date", year + QStringLiteral("-01-14")},
        {"Dec 02", "date", year + QStringLiteral("-12-02")},
        {"soon", "datetime", QStringLiteral("soon")},
        {"", "date", QString()},
        {"09:40", "time", QStringLiteral("09:40")},
        {"Jan 14", "string", QStringLiteral("Jan 14")},
    };
    std::vector<UIReportStruct> rows;
    for (const auto& c : cases) {
        // The cell gets just its text and type, with no instant, so the year can only be filled in
        // when the row is read.
        Json::Object cell;
        cell.insert(QStringLiteral("value"), Json(QString::fromUtf8(c.value)));
        cell.insert(QStringLiteral("type"), Json(QString::fromUtf8(c.type)));
        Json::Object r;
        r.insert(QStringLiteral("report.date"), Json(std::move(cell)));
        rows.push_back(UIReportStruct::fromJson(Json(std::move(r))));
        EXPECT_EQ(shownCellText(*rows.back().fields.find(QStringLiteral("report.date"))), c.shown) << c.type << " " << c.value;
    }
    // Rows 0 and 1 show that day, with and without a time. The last row also says "Jan 14" but is
    // a string, so it has no year to match.
    EXPECT_EQ(searchRows(rows, QStringLiteral("report.date"), year + QStringLiteral("-01-14")), (std::vector<int>{0, 1}));
}

} // namespace OLP_TEST_FILE
