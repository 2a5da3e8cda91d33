// The pickers behind the query form's add buttons offscreen: the clauses they add through
// their popovers, and the filter value pages building their filters.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "blocs/reports/ReportsBloc.h"
#include "clients/Ridozudo.h"
#include "pages/reports/ChoiceListPage.h"
#include "pages/reports/DateGroupByRequestPage.h"
#include "pages/reports/DateRequestPage.h"
#include "pages/reports/NumberRequestPage.h"
#include "pages/reports/OperatorsButton.h"
#include "pages/reports/ReportQueryForm.h"
#include "pages/reports/RequestContainer.h"
#include "pages/reports/StringRequestPage.h"
#include "pages/reports/TagsRequestPage.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs on the designer fixture, which supplies the bloc, the sections and the popover helpers used
// below.
class ReportPickersTest : public ::testing::Test, public ReportDesignerFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ReportPickersTest, PickersAddClausesThroughTheirPopover)
{
    using S = ReportQueryForm::Section;
    // A string field goes in at once with "None"; a money field asks for its aggregation.
    pick(S::view, {QStringLiteral("Point of sale"), QStringLiteral("Name")});
    // No popover is left after the field was tapped, so the string field was added without a
    // further page.
    EXPECT_FALSE(section(S::view)->popover());
    pick(S::view, {QStringLiteral("Point of sale"), QStringLiteral("Amount"), QStringLiteral("Count of rows")});
    // Guards the two indexed reads that follow.
    ASSERT_EQ(bloc->query().currentView().size(), 2u);
    // Both the name and the number of the operator take part in the comparison.
    EXPECT_EQ(bloc->query().currentView()[0].op, (Operator{QStringLiteral("None"), 0}));
    EXPECT_EQ(bloc->query().currentView()[1].op, (Operator{QStringLiteral("Count of rows"), 2}));
    EXPECT_EQ(labels(S::view), (QStringList{QStringLiteral("Point of sale Name"), QStringLiteral("Count of rows of Point of sale Amount")}));

    // The View picker's own "Notes" row.
    pick(S::view, {QStringLiteral("Notes")});
    EXPECT_EQ(labels(S::view).last(), QStringLiteral("Notes"));

    // A date grouping waits for its unit.
    pick(S::groups, {QStringLiteral("Point of sale"), QStringLiteral("Opened")});
    // A missing popover and a page of another type both end as null here, and the ASSERT stops the
    // test before the pointer is used.
    auto* unitPage = dynamic_cast<DateGroupByRequestPage*>(popoverTop(S::groups));
    ASSERT_NE(unitPage, nullptr);
    unitPage->operatorsButton()->choose(Operator{QStringLiteral("Month"), 1});
    // Choosing the unit does not finish the clause; the page's own add button does.
    unitPage->addButton()->click();
    settle();
    EXPECT_EQ(labels(S::groups), QStringList{QStringLiteral("Point of sale Opened month")});

    // Subtotal offers only the money column that is shown.
    section(S::subtotal)->addButton()->click();
    settle();
    auto* tables = dynamic_cast<ChoiceListPage*>(popoverTop(S::subtotal));
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(tables->tapText(QStringLiteral("Point of sale")));
    settle();
    auto* fields = dynamic_cast<ChoiceListPage*>(popoverTop(S::subtotal));
    ASSERT_NE(fields, nullptr);
    // The table also has Id, Name, Opened and Tags, but a subtotal needs a money column that the
    // view already shows.
    EXPECT_EQ(fields->texts(), QStringList{QStringLiteral("Amount")});
    fields->tapText(QStringLiteral("Amount"));
    settle();
    // The tapped row reads "Amount", while the layout keeps "points_of_sale.amount".
    EXPECT_EQ(bloc->layout().currentSubtotalTitle(), QStringLiteral("points_of_sale.amount"));

    // The direction is a third list after table and field, and its text ends up at the end of the
    // chip.
    pick(S::order, {QStringLiteral("Point of sale"), QStringLiteral("Name"), QStringLiteral("DESC")});
    EXPECT_EQ(labels(S::order), QStringList{QStringLiteral("Point of sale Name DESC")});
}

TEST_F(ReportPickersTest, FilterValuePagesBuildTheirFilters)
{
    using S = ReportQueryForm::Section;
    // A number filter on the table's id is a parameter naming its entity.
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Id")});
    auto* number = dynamic_cast<NumberRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(number, nullptr);
    // A copy of the handle, so that the check after the click does not depend on the section still
    // having a popover.
    const auto numberPopover = *section(S::filters)->popover();
    EXPECT_EQ(number->operatorsButton()->current().name, QStringLiteral("Equal to"));
    number->textField()->setText(QStringLiteral("7"));
    number->parameterSwitch()->setChecked(true);
    number->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 1u);
    // Choosing the table's own id makes the filter name the table as its entity.
    EXPECT_EQ(bloc->query().currentFilters()[0].entityName, QStringLiteral("points_of_sale"));
    EXPECT_TRUE(bloc->query().currentFilters()[0].asParameter);
    EXPECT_FALSE(numberPopover.isOpen());

    // A string page confirmed at once passes its first operator and an empty text.
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Name")});
    auto* text = dynamic_cast<StringRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(text, nullptr);
    text->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 2u);
    // Nothing was chosen on the page, so this is the operator it starts with.
    EXPECT_EQ(bloc->query().currentFilters()[1].op.name, QStringLiteral("Not equal to"));
    // A set but empty text is expected, which differs from an unset value.
    EXPECT_EQ(bloc->query().currentFilters()[1].value, QString());

    // Days that are not a number add nothing and keep the page open.
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Opened")});
    auto* days = dynamic_cast<DateRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(days, nullptr);
    const auto daysPopover = *section(S::filters)->popover();
    days->textField()->setText(QStringLiteral("a week"));
    days->addButton()->click();
    settle();
    // The rejected text leaves the two earlier filters as they were, and the same page then
    // accepts a corrected value.
    EXPECT_EQ(bloc->query().currentFilters().size(), 2u);
    EXPECT_TRUE(daysPopover.isOpen());
    days->textField()->setText(QStringLiteral("7"));
    days->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 3u);
    // The expected date is a fixed one, so it rests on the form's clock being fixed too: seven
    // days before 12 March 2024 is 5 March.
    EXPECT_EQ(bloc->query().currentFilters()[2].value, QStringLiteral("2024-03-05T08:00:00.000"));

    // Tags: the categories of the table's model, one filter per category.
    accounts::Account account;
    auto* color = account.add_tags();
    color->set_id(1);
    color->set_name("Color");
    // Written with a small first letter, unlike the kind of Size below, to show that both still
    // belong to the table.
    color->set_kind("points of sale");
    color->add_values("Red");
    color->add_values("Blue");
    auto* size = account.add_tags();
    size->set_id(2);
    size->set_name("Size");
    size->set_kind("Points of sale");
    size->add_values("Big");
    // The tags page takes its categories from the account in this cache, so the account is added
    // before the page is opened.
    Ridozudo::instance().cachesForTests().account.add(std::make_shared<const accounts::Account>(account));
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Tags")});
    auto* tags = dynamic_cast<TagsRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(tags, nullptr);
    settle();
    // Size comes first although it was added second.
    EXPECT_EQ(tags->categories(), (QStringList{QStringLiteral("Size"), QStringLiteral("Color")}));
    tags->toggle(QStringLiteral("Color"), QStringLiteral("Blue"));
    tags->toggle(QStringLiteral("Size"), QStringLiteral("Big"));
    // Toggling twice cancels the choice, so Size adds no filter and Color's becomes the fourth.
    tags->toggle(QStringLiteral("Size"), QStringLiteral("Big"));
    tags->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 4u);
    // Category and value are joined by a colon in the stored filter; the chip puts the values in
    // brackets after the category.
    EXPECT_EQ(bloc->query().currentFilters()[3].values, QStringList{QStringLiteral("Color:Blue")});
    EXPECT_EQ(labels(S::filters).last(), QStringLiteral("Point of sale Tags equal Color: (Blue) "));
}

} // namespace OLP_TEST_FILE
