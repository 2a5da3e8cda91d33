// The reports page's rules: the menus of each kind of report, the presets' sections, the
// date chip's texts and the parameter chips of each kind.
#include <gtest/gtest.h>

#include "models/reports/ReportQuery.h"
#include "pages/reports/ReportsPageRules.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks the reports page's rules as plain functions, with no widget involved: the menu for a
// report, the sorting and search of presets, and the texts and values behind the chips. The
// parameter functions return a changed filter and the tests assign it back, so one filter is
// followed from its empty state through a choice to its label and, for two kinds, to being
// cleared.
TEST(ReportsPageRulesTest, MenusByKindOfReport)
{
    struct Case {
        // "Delete" needs an id. A special report loses "Edit", "Delete", "Saved Reports" and
        // "Edit/Add Notes" even though it has one. Without a preset there is nothing to annotate
        // or pin, so those entries go too.
        bool hasPreset, special, hasId;
        QStringList labels;
    } cases[] = {
        {true, false, true,
         {"Edit", "Delete", "Save to CSV", "Save to XLS", "Create PDF", "Saved Reports", "Edit/Add Notes", "Pin"}},
        {true, true, true, {"Save to CSV", "Save to XLS", "Create PDF", "Pin"}},
        {false, false, false, {"Edit", "Save to CSV", "Save to XLS", "Create PDF"}},
        {true, false, false, {"Edit", "Save to CSV", "Save to XLS", "Create PDF", "Saved Reports", "Edit/Add Notes", "Pin"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportspage::menuActions(c.hasPreset, c.special, c.hasId), c.labels) << c.hasPreset << c.special << c.hasId;
}

TEST(ReportsPageRulesTest, SectionsSortByNameWithoutCase)
{
    // The names are added out of order, so the sorted result cannot come from the input order.
    // Nothing else is set on these presets, and that puts them in the global section.
    std::vector<std::shared_ptr<ReportPreset>> list;
    for (const char* n : {"beta", "Alpha", "alpha2"}) {
        auto p = std::make_shared<ReportPreset>();
        p->name = QString::fromUtf8(n);
        list.push_back(p);
    }
    auto s = reportspage::sections(list, QString());
    ASSERT_EQ(s.global.size(), 3u);
    EXPECT_EQ(s.global[0]->name, QStringLiteral("Alpha"));
    EXPECT_EQ(s.global[1]->name, QStringLiteral("alpha2"));
    EXPECT_TRUE(s.custom.empty());
    // A search without a match gives an empty section, not the full list.
    EXPECT_TRUE(reportspage::sections(list, QStringLiteral("zzz")).global.empty());
    ReportPreset used;
    used.numberOfUse = 3;
    // A count of 3 is not enough: the date of last use must be set as well before the count is
    // shown.
    EXPECT_FALSE(reportspage::showsUseCount(used));
    used.dateOfLastUse = QStringLiteral("2026-12-01");
    EXPECT_TRUE(reportspage::showsUseCount(used));
}

// Makes a date in local time, at midnight unless a time is given.
QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

TEST(ReportParameterRules, DateChipTexts)
{
    using T = DateRangeType;
    // Shows when the chip gives dates and when the label of the kind. A fixed range from Mar 1 to
    // Mar 9 spans eight days and shows both ends; one from 08:00 to 20:00 spans twelve hours and
    // shows "Custom Range". A fixed day shows its date although it also lasts less than a whole
    // day, and falls back to "On Day" without a range.
    struct Case {
        // Sets the words before the colon: Range gives "Date Range", Single gives "Exact Date".
        // Single also works with a range that has no end.
        ReportDateType dateType;
        // With neither a kind nor a range the text is "Current Month". Current week shows its
        // label even when a range is given.
        std::optional<T> kind;
        std::optional<UIDateRange> range;
        const char* text;
    } cases[] = {
        {ReportDateType::Range, std::nullopt, std::nullopt, "Date Range: Current Month"},
        {ReportDateType::Range, T::current_week, UIDateRange{at(2024, 3, 4), at(2024, 3, 10)}, "Date Range: Current Week"},
        {ReportDateType::Range, T::fixedRange, UIDateRange{at(2024, 3, 1), at(2024, 3, 9)}, "Date Range: Mar 01, 2024 - Mar 09, 2024"},
        // Less than one whole day reads as the kind's label.
        {ReportDateType::Range, T::fixedRange, UIDateRange{at(2024, 3, 1, 8), at(2024, 3, 1, 20)}, "Date Range: Custom Range"},
        {ReportDateType::Range, T::fixedDay, UIDateRange{at(2024, 3, 4), at(2024, 3, 4, 23, 59)}, "Date Range: Mar 04, 2024"},
        {ReportDateType::Range, T::fixedDay, std::nullopt, "Date Range: On Day"},
        {ReportDateType::Single, T::fixedDay, UIDateRange{at(2023, 12, 31), std::nullopt}, "Exact Date: Dec 31, 2023"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportspage::dateChipText(c.dateType, c.kind, c.range), QString::fromLatin1(c.text)) << c.text;
}

TEST(ReportParameterRules, ChipsOfEachKind)
{
    auto plain = reportParameter("Route code", "routes.code");
    EXPECT_EQ(reportspage::parameterKind(plain), reportspage::ParameterKind::plain);
    EXPECT_EQ(reportspage::parameterLabel(plain), QStringLiteral("Route code : Any"));
    // An empty result means there is no value to remove, so callers must test it before using the
    // filter inside.
    EXPECT_FALSE(reportspage::clearedParameter(plain)) << "nothing to clear";
    plain = reportspage::withTypedValue(plain, QStringLiteral("R1"));
    EXPECT_EQ(reportspage::parameterLabel(plain), QStringLiteral("Route code : R1"));
    ASSERT_TRUE(reportspage::clearedParameter(plain));
    EXPECT_FALSE(reportspage::clearedParameter(plain)->value);
    // Clearing removes the value but keeps the filter a parameter, and its label can go back to
    // "Any".
    EXPECT_TRUE(reportspage::clearedParameter(plain)->asParameter);

    auto tag = reportParameter("Point of sale Tags", "points_of_sale.tags");
    tag.entityName = QStringLiteral("tag");
    tag.valueTitle = QStringLiteral("points_of_sale");
    EXPECT_EQ(reportspage::parameterKind(tag), reportspage::ParameterKind::tag);
    designer::TagSelection chosen;
    // A selection maps a tag kind to its names and is flattened to "kind:name" entries: A with x
    // and y, and B with z, give three values.
    chosen.insert(QStringLiteral("A"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
    chosen.insert(QStringLiteral("B"), QStringList{QStringLiteral("z")});
    tag = reportspage::withTags(tag, chosen);
    // Tags of several kinds all stay in the one filter.
    EXPECT_EQ(tag.values, (QStringList{"A:x", "A:y", "B:z"}));
    // For a tag filter valueTitle does not hold the chosen text, so choosing tags must leave it as
    // it was.
    EXPECT_EQ(tag.valueTitle, QStringLiteral("points_of_sale"));
    tag.values = QStringList{QStringLiteral("A:x"), QStringLiteral("A:y")};
    // The label folds the values by kind again: "A:x" and "A:y" become "A: (x,y)".
    EXPECT_EQ(reportspage::parameterLabel(tag), QStringLiteral("Point of sale Tags : A: (x,y)"));
    const auto clearedTag = reportspage::clearedParameter(tag);
    ASSERT_TRUE(clearedTag);
    EXPECT_FALSE(clearedTag->values);
    // entityName is what makes this a tag filter. Losing it on clearing would change the kind of
    // chip.
    EXPECT_EQ(clearedTag->entityName, QStringLiteral("tag"));

    auto entity = reportParameter("Point of sale", "points_of_sale.id");
    entity.entityName = QStringLiteral("points_of_sale");
    EXPECT_EQ(reportspage::parameterKind(entity), reportspage::ParameterKind::entity);
    // The id is stored as the text "7" for the filter, while the label shows the name "POS-7" in
    // its place.
    entity = reportspage::withEntity(entity, 7, QStringLiteral("POS-7"));
    EXPECT_EQ(entity.value, QStringLiteral("7"));
    EXPECT_EQ(reportspage::parameterLabel(entity), QStringLiteral("Point of sale : POS-7"));

    auto type = reportParameter("Type", "points_of_sale.pos_type");
    // No entityName is set here, unlike for tags and entities, so the kind has to be recognised
    // from the parameter's own field.
    EXPECT_EQ(reportspage::parameterKind(type), reportspage::ParameterKind::posType);
    type = reportspage::withPosType(type, QStringLiteral("Vending"));
    EXPECT_EQ(type.value, QStringLiteral("Vending"));
    // Choosing a type must leave the filter with operator number 5 beside the value.
    EXPECT_EQ(type.op.number, 5);
}

} // namespace OLP_TEST_FILE
