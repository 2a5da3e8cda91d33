/*
 * Checks the rules behind a report designer: the labels on its chips, the choices a field type
 * opens, the clauses built from a picked field, and the arithmetic of limits and drag positions.
 * Three small builders make the input, and most tests that need a table take it from posTable,
 * picking fields by their position. Expected results are exact strings, operator numbers and list
 * orders, so a change of wording or order in the rules shows up here. Rules with many inputs are
 * checked through local case tables run in a loop, with the input streamed into the failure
 * message.
 */
#include <gtest/gtest.h>

#include "ui/reports/DesignerRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::designer;

namespace {

// The arguments run table, title, column, type, and the first three are plain strings, so swapping
// two of them still compiles. Only these four members are filled; the rest keep their defaults.
UIReportTableField field(const QString& table, const QString& name, const QString& db, const QString& type)
{
    UIReportTableField f;
    f.name = name;
    f.dbTableName = table;
    f.dbFieldName = db;
    f.type = type;
    return f;
}

// The tests address these fields by index: 0 is the id, 1 the money column, 3 the tags. New fields
// therefore belong at the end. The title "Point of sale" and the database name "points_of_sale"
// differ on purpose in the expectations: the first shows up in labels, the second in the dotted
// paths.
UIReportDataItem posTable()
{
    return UIReportDataItem{QStringLiteral("Point of sale"),
                            QStringLiteral("points_of_sale"),
                            {field(QStringLiteral("points_of_sale"), QStringLiteral("Id"), QStringLiteral("id"), QStringLiteral("number")),
                             field(QStringLiteral("points_of_sale"), QStringLiteral("Amount"), QStringLiteral("amount"), QStringLiteral("money")),
                             field(QStringLiteral("points_of_sale"), QStringLiteral("Share"), QStringLiteral("share"), QStringLiteral("percent")),
                             field(QStringLiteral("points_of_sale"), QStringLiteral("Tags"), QStringLiteral("tags"), QStringLiteral("tags"))}};
}

// The candidate rules are exercised with views that carry a path and nothing else, so a match
// there cannot come from a title or an operator.
UIReportView viewOn(const QString& grpcName)
{
    UIReportView v;
    v.grpcName = grpcName;
    return v;
}

} // namespace

// Labels are compared as whole strings, including the blanks that remain where a part is absent.
// Each block sets only the members its kind of label needs.
TEST(DesignerRules, ChipLabels)
{
    UIReportFilter tags;
    tags.fieldName = QStringLiteral("Point of sale Tags");
    tags.op = Operator{QStringLiteral("equal"), 6};
    tags.values = QStringList{QStringLiteral("Color:Red"), QStringLiteral("Color:Blue")};
    // Both values share the category before the colon, so it is written once and the parts after
    // it are joined in parentheses: "Color:Red" and "Color:Blue" become "Color: (Red,Blue)". The
    // blank at the end belongs to the expected text.
    EXPECT_EQ(filterChipLabel(tags), QStringLiteral("Point of sale Tags equal Color: (Red,Blue) "));

    UIReportFilter date;
    date.fieldName = QStringLiteral("Visit Date");
    date.op = Operator{QStringLiteral("Previous"), 0};
    date.value = QStringLiteral("2024-01-01T00:00:00.000");
    date.dateUnitOfMeasure = QStringLiteral("days");
    // The operator name is lowercased inside the label, while the date stays as its raw stored
    // text and the unit follows it.
    EXPECT_EQ(filterChipLabel(date), QStringLiteral("Visit Date previous 2024-01-01T00:00:00.000 days"));

    UIReportFilter bare;
    bare.fieldName = QStringLiteral("Name");
    bare.op = Operator{QStringLiteral("Is empty"), 8};
    // With neither a value nor a unit, the blanks that would set them apart remain, hence the two
    // at the end. Trimming the label would break this expectation.
    EXPECT_EQ(filterChipLabel(bare), QStringLiteral("Name is empty  "));

    struct ViewCase {
        std::optional<Operator> op;
        QString label;
    } views[] = {
        {Operator{QStringLiteral("None"), 0}, QStringLiteral("Sales Amount")},
        {Operator{QStringLiteral("Count of rows"), 2}, QStringLiteral("Count of rows of Sales Amount")},
        {std::nullopt, QStringLiteral("Sales Amount")},
    };
    // An operator named "None" and an absent operator must both leave the bare field name. Any
    // other name is put in front with "of", and here its capital letter is kept, unlike in the
    // filter labels.
    for (const auto& c : views) {
        UIReportView v;
        v.fieldName = QStringLiteral("Sales Amount");
        v.op = c.op;
        EXPECT_EQ(viewChipLabel(v), c.label);
    }

    EXPECT_EQ(groupChipLabel(UIReportGroup{QStringLiteral("Visit Date"), QStringLiteral("visits.date"), QStringLiteral("month")}),
              QStringLiteral("Visit Date month"));
    EXPECT_EQ(orderChipLabel(UIReportOrder{QStringLiteral("Sales Amount"), {}, 1}), QStringLiteral("Sales Amount ASC"));
    // The order number is not limited to two values: 1 reads ASC, and a number such as 7 still
    // yields DESC rather than an empty text.
    EXPECT_EQ(orderChipLabel(UIReportOrder{QStringLiteral("Sales Amount"), {}, 7}), QStringLiteral("Sales Amount DESC"));

    EXPECT_EQ(titleDisplay(QStringLiteral("points_of_sale.pos_type")), QStringLiteral("Points of sale Pos type"));
    // Dots and underscores become blanks and each dotted part gets a capital first letter. The
    // empty part between two dots adds nothing itself, but both dots still turn into blanks, so
    // two stand before "Color".
    EXPECT_EQ(titleDisplay(QStringLiteral("products..Color")), QStringLiteral("Products  Color"));
}

// One type string drives three separate lookups, and they need not agree. "float_number" opens the
// number page yet has no aggregations and the plain label icon; "date" shares the calendar icon
// and the three aggregations of "datetime" but lands on the tags page.
TEST(DesignerRules, ChoicesByFieldType)
{
    struct Case {
        const char* type;
        std::size_t aggregations;
        ValuePage page;
        FieldIcon icon;
    } cases[] = {
        {"number", 7, ValuePage::number, FieldIcon::dialPad},
        {"percent", 7, ValuePage::number, FieldIcon::percent},
        {"money", 7, ValuePage::number, FieldIcon::money},
        {"float_number", 0, ValuePage::number, FieldIcon::label},
        {"datetime", 3, ValuePage::date, FieldIcon::calendar},
        {"date", 3, ValuePage::tags, FieldIcon::calendar},
        {"duration", 5, ValuePage::tags, FieldIcon::calendar},
        {"bool", 3, ValuePage::boolean, FieldIcon::exclamation},
        {"string", 0, ValuePage::string, FieldIcon::letters},
        {"tags", 0, ValuePage::tags, FieldIcon::label},
    };
    for (const auto& c : cases) {
        const QString type = QString::fromLatin1(c.type);
        // Only the length of the list is compared here; the checks after the loop pin single
        // entries by position. The type is streamed because a failure inside the loop would
        // otherwise not tell which row it came from.
        EXPECT_EQ(aggregationsFor(type).size(), c.aggregations) << c.type;
        EXPECT_EQ(valuePageFor(type), c.page) << c.type;
        EXPECT_EQ(fieldIconFor(type), c.icon) << c.type;
    }
    // Position matters as well as content: callers that index these lists, as the other tests do
    // with numberOperators()[0], depend on the order staying put.
    EXPECT_EQ(aggregationsFor(QStringLiteral("number"))[3], (Operator{QStringLiteral("Count of distinct values"), 6}));
    EXPECT_EQ(aggregationsFor(QStringLiteral("bool"))[2], (Operator{QStringLiteral("Any"), 8}));
    // The two operator lists do not open alike: the first string operator is the negated one, the
    // first number operator is equality. Whatever takes the first entry as its default thus gets a
    // different meaning for each type.
    EXPECT_EQ(stringOperators().front().name, QStringLiteral("Not equal to"));
    EXPECT_EQ(numberOperators().front().name, QStringLiteral("Equal to"));
}

// Follows single fields through the builders for columns, groups, orders and filters. Titles are
// joined with blanks for display and database names with dots for the path, and a tag category is
// appended to both.
TEST(DesignerRules, ClausesOfAPickedField)
{
    // The table must outlive the three references below, which point into its field list. Holding
    // it in a named local guarantees that for the whole test.
    const auto table = posTable();
    const auto& id = table.fields[0];
    const auto& amount = table.fields[1];
    const auto& tags = table.fields[3];

    const auto plain = viewColumn(table, amount, Operator{QStringLiteral("Sum"), 5});
    EXPECT_EQ(plain.fieldName, QStringLiteral("Point of sale Amount"));
    EXPECT_EQ(plain.grpcName, QStringLiteral("points_of_sale.amount"));
    EXPECT_EQ(plain.type, QStringLiteral("money"));
    EXPECT_TRUE(plain.grandTotal);
    // For a tag column the operator passed in is dropped and replaced by one named after the
    // category with number 0, so "ignored" with number 3 must leave no trace.
    const auto tag = viewColumn(table, tags, Operator{QStringLiteral("ignored"), 3}, QStringLiteral("Color"));
    EXPECT_EQ(tag.fieldName, QStringLiteral("Point of sale Tags Color"));
    EXPECT_EQ(tag.grpcName, QStringLiteral("points_of_sale.tags.Color"));
    EXPECT_EQ(tag.op, (Operator{QStringLiteral("Color"), 0}));

    // Grouping lowercases the category, "Color" to "color", while the dotted path built for the
    // same category keeps its capital letter. The two forms are not interchangeable.
    EXPECT_EQ(grouping(table, tags, QStringLiteral("Color")).by, QStringLiteral("color"));
    EXPECT_EQ(subgroupTitle(tags, QStringLiteral("Color")), QStringLiteral("points_of_sale.tags.Color"));
    // The second sort direction carries the number 0, which must arrive unchanged in the order
    // clause. The path includes the category, as it does for a column.
    const auto order = ordering(table, tags, sortDirections()[1], QStringLiteral("Color"));
    EXPECT_EQ(order.grpcName, QStringLiteral("points_of_sale.tags.Color"));
    EXPECT_EQ(order.order, 0);

    // A number filter on the table's id names the table and carries its entity name.
    const auto byId = numberFilter(table, id, numberOperators()[0], QStringLiteral("7"), true);
    EXPECT_EQ(byId.fieldName, QStringLiteral("Point of sale"));
    EXPECT_EQ(byId.entityName, QStringLiteral("points_of_sale"));
    EXPECT_EQ(byId.valueTitle, QStringLiteral("7"));
    EXPECT_TRUE(byId.asParameter);
    // The counterpart of the id case: another column of the same table gets the full title and no
    // entity name. An absent input stays absent in the filter instead of turning into zero or an
    // empty text, and the filter is still built.
    const auto byAmount = numberFilter(table, amount, numberOperators()[0], std::nullopt, false);
    EXPECT_EQ(byAmount.fieldName, QStringLiteral("Point of sale Amount"));
    EXPECT_FALSE(byAmount.entityName);
    EXPECT_FALSE(byAmount.value);

    // The choice travels as text, not as a bool, and the operator is fixed by the builder because
    // the caller passes none.
    const auto yes = boolFilter(table, amount, QStringLiteral("false"));
    EXPECT_EQ(yes.op, (Operator{QStringLiteral("Equal"), 5}));
    EXPECT_EQ(yes.value, QStringLiteral("false"));
}

// The moment is passed in as an argument, so the test does not depend on the clock. The text is
// expected with milliseconds and without a zone suffix.
TEST(DesignerRules, DateFilterCountsWholeDaysBackInLocalTime)
{
    const auto table = posTable();
    const auto f = field(QStringLiteral("visits"), QStringLiteral("Date"), QStringLiteral("date"), QStringLiteral("datetime"));
    const QDateTime now(QDate(2024, 3, 12), QTime(9, 30, 15, 250));
    // Both members are optional: the first is what was typed, which may be missing, and the second
    // is the expected text, where nullopt means that no filter may be built. Text that is not a
    // number and missing text end the same way.
    struct Case {
        std::optional<QString> days;
        std::optional<QString> value;
    } cases[] = {
        {QStringLiteral("0"), QStringLiteral("2024-03-12T09:30:15.250")},
        // 7 days of 24 hours across the spring change of clocks (Chicago, 10 March).
        {QStringLiteral("7"), QStringLiteral("2024-03-05T08:30:15.250")},
        {QStringLiteral("seven"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Days are subtracted as spans of 24 hours, not as calendar days. On 12 March 09:30 in
        // Chicago is 14:30 UTC; 168 hours earlier it is 14:30 UTC on 5 March, which the clock
        // there showed as 08:30. Subtracting calendar days would give 09:30 and fail the second
        // row.
        const auto filter = dateFilter(table, f, dateOperators()[0], c.days, QStringLiteral("days"), now);
        ASSERT_EQ(filter.has_value(), c.value.has_value()) << c.days.value_or(QStringLiteral("(none)")).toStdString();
        // The assertion above has already matched presence on both sides, so inside this branch
        // the expected value is set too.
        if (filter) {
            EXPECT_EQ(filter->value, c.value);
            EXPECT_EQ(filter->dateUnitOfMeasure, QStringLiteral("days"));
            EXPECT_EQ(filter->op.number, 0);
        }
    }
}

// toggleTag edits the selection in place and tagFilters then reads it, producing a filter for each
// category rather than for each tag.
TEST(DesignerRules, TagFiltersOnePerCategory)
{
    const auto table = posTable();
    const auto& tags = table.fields[3];
    TagSelection selection;
    toggleTag(selection, QStringLiteral("Color"), QStringLiteral("Red"));
    toggleTag(selection, QStringLiteral("Size"), QStringLiteral("Big"));
    toggleTag(selection, QStringLiteral("Color"), QStringLiteral("Blue"));
    const auto two = tagFilters(table, tags, selection, false);
    ASSERT_EQ(two.size(), 2u);
    // Within a category the tags keep the order in which they were toggled, so Red comes before
    // Blue although the alphabet says otherwise. Each value repeats its category before the colon,
    // the form filterChipLabel takes apart again.
    EXPECT_EQ(two[0].values, (QStringList{QStringLiteral("Color:Red"), QStringLiteral("Color:Blue")}));
    EXPECT_EQ(two[1].values, (QStringList{QStringLiteral("Size:Big")}));
    EXPECT_EQ(two[0].entityName, QStringLiteral("tag"));
    EXPECT_EQ(two[0].valueTitle, QStringLiteral("points_of_sale"));
    EXPECT_EQ(two[0].op, (Operator{QStringLiteral("equal"), 6}));
    // A tag filter stores its content in the list and leaves the single value unset; the parameter
    // case below is the reverse.
    EXPECT_FALSE(two[0].value);

    // Deselecting the only tag of a category leaves the category out.
    toggleTag(selection, QStringLiteral("Size"), QStringLiteral("Big"));
    // Toggling works as its own inverse, and the category key goes away with its last tag. A key
    // left behind with an empty list would be a state that tagFilters has to handle separately.
    EXPECT_FALSE(selection.contains(QStringLiteral("Size")));
    EXPECT_FALSE(isTagSelected(selection, QStringLiteral("Size"), QStringLiteral("Big")));

    // An empty selection only makes sense for a parameter, whose content is supplied later: it
    // yields one filter with the single value set and no list. Without the parameter flag the same
    // selection yields no filter at all.
    const auto parameter = tagFilters(table, tags, TagSelection{}, true);
    ASSERT_EQ(parameter.size(), 1u);
    EXPECT_EQ(parameter[0].value, QString());
    EXPECT_FALSE(parameter[0].values);
    EXPECT_TRUE(parameter[0].asParameter);
    EXPECT_TRUE(tagFilters(table, tags, TagSelection{}, false).empty());
}

// Candidates depend on the columns already in the report: with no views, neither picker offers
// anything. The results are tables cut down to their matching fields, and a table without a match
// is left out.
TEST(DesignerRules, PickerCandidates)
{
    const std::vector<UIReportDataItem> tables{posTable()};
    EXPECT_TRUE(totalCandidates(tables, {}).empty());
    EXPECT_TRUE(subgroupCandidates(tables, {}).empty());

    // A view on amount_total makes amount a subgroup candidate (by substring), not a total one.
    auto sub = subgroupCandidates(tables, {viewOn(QStringLiteral("points_of_sale.amount_total"))});
    // The path "points_of_sale.amount" is contained in "points_of_sale.amount_total", which is
    // enough for a subgroup. Sizes are asserted before indexing so that a wrong result stops the
    // test instead of reading past the end.
    ASSERT_EQ(sub.size(), 1u);
    ASSERT_EQ(sub[0].fields.size(), 1u);
    EXPECT_EQ(sub[0].fields[0].dbFieldName, QStringLiteral("amount"));
    EXPECT_TRUE(totalCandidates(tables, {viewOn(QStringLiteral("points_of_sale.amount_total"))}).empty());

    // A percent column never qualifies for a total.
    const auto totals = totalCandidates(tables, {viewOn(QStringLiteral("points_of_sale.amount")), viewOn(QStringLiteral("points_of_sale.share"))});
    // Both columns have a view with exactly their path, so the only thing that keeps "share" out
    // is its type. "amount" remains because money qualifies.
    ASSERT_EQ(totals.size(), 1u);
    ASSERT_EQ(totals[0].fields.size(), 1u);
    EXPECT_EQ(totals[0].fields[0].dbFieldName, QStringLiteral("amount"));

    // The extra notes row is offered only while the list has no notes table of its own, which
    // would otherwise appear twice.
    EXPECT_TRUE(offersNotesRow(tables));
    EXPECT_FALSE(offersNotesRow({UIReportDataItem{QStringLiteral("NOTES"), QStringLiteral("notes"), {}}}));

    // tablesOf finds a model by comparing its report data with the data passed in. The
    // default-constructed data matches no model here, and the answer is then an empty list rather
    // than the tables of the first model.
    UIReportModel model;
    model.reportData = ReportData(QStringLiteral("Sales"), QStringLiteral("Sales"), QStringLiteral("range"));
    model.tables = tables;
    EXPECT_EQ(tablesOf({model}, model.reportData).size(), 1u);
    EXPECT_TRUE(tablesOf({model}, ReportData()).empty());
}

// The arrows work on the text of an input box. Up adds one without a floor, so "-3" becomes "-2",
// whereas down never goes below 1 and lifts "0" and "-3" to it. An empty box counts as zero for up
// but stays empty for down, and text that is no number is left alone.
TEST(DesignerRules, LimitArrows)
{
    struct Case {
        const char* text;
        const char* up;
        const char* down;
        std::optional<int> limit;
    } cases[] = {
        {"1", "2", "1", 1},   {"0", "1", "1", 0},   {"-3", "-2", "1", -3}, {"5", "6", "4", 5},
        {"", "1", "", std::nullopt}, {"abc", "abc", "abc", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(limitUp(text), QString::fromLatin1(c.up)) << c.text;
        EXPECT_EQ(limitDown(text), QString::fromLatin1(c.down)) << c.text;
        // Reading the limit does not apply the floor of the down arrow: "0" and "-3" come back as
        // typed, and only text that is no number gives nullopt.
        EXPECT_EQ(limitOf(text), c.limit) << c.text;
    }
}

// The answer is an index among the existing chips, never one past the end, so a caller can use it
// directly as the target place.
TEST(DesignerRules, DropIndexStaysAmongTheChips)
{
    // Two lines: chips 0 and 1 on the first, chip 2 on the second.
    const std::vector<QRect> rects{QRect(0, 0, 50, 20), QRect(60, 0, 50, 20), QRect(0, 30, 50, 20)};
    // The point picks a line by its height first, then a chip on that line. A height of 10 falls
    // in the first line, where x = 300 lies beyond chip 1, which ends before 110; a height of 25
    // falls in the gap between 20 and 30.
    struct Case {
        QPoint point;
        std::optional<int> index;
    } cases[] = {
        {QPoint(10, 10), 0}, {QPoint(70, 10), 1},
        // Past the last chip of a line (where the add button sits) lands on that chip.
        {QPoint(300, 10), 1}, {QPoint(300, 40), 2},
        // Below every chip: the last place.
        {QPoint(10, 200), 2},
        // Between the lines: nowhere.
        {QPoint(10, 25), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dropIndex(rects, c.point), c.index) << c.point.x() << "," << c.point.y();
    // Without chips there is no last place to fall back on, so even a point at the origin gives
    // nothing.
    EXPECT_EQ(dropIndex({}, QPoint(0, 0)), std::nullopt);
}

} // namespace OLP_TEST_FILE
