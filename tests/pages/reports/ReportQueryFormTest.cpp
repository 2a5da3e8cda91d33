// The report designer's query form offscreen: its sections showing the bloc's query, the view
// error under the view box, chips reordered, renamed and deleted, and the form on a phone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/ReportQueryForm.h"
#include "pages/reports/RequestContainer.h"
#include "support/ReportsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/reports/RenameViewBody.h"
#include "ui/widgets/RequestChip.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Changes the report query through the bloc or through the form's chips and checks that the other
// side follows. The tests write to bloc->query() and bloc->layout(), call settle(), and read the
// chip texts of a section with labels(); clicks and drops go the other way, from a chip to the
// bloc's query. Sections and chips are looked up again after a change instead of being kept across
// it.
class ReportQueryFormTest : public ::testing::Test, public ReportDesignerFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ReportQueryFormTest, TheSectionsShowTheQueryOfTheBloc)
{
    using S = ReportQueryForm::Section;
    EXPECT_EQ(labels(S::data), QStringList{QStringLiteral("Sales")});
    // The data section shows its one chip without an add button, so addButton() may be null and
    // needs a check before use.
    EXPECT_EQ(section(S::data)->addButton(), nullptr);
    ASSERT_NE(section(S::view)->placeholderLabel(), nullptr);
    EXPECT_EQ(section(S::view)->placeholderLabel()->text(), QStringLiteral("Add Data to Display"));
    EXPECT_EQ(form->descriptionField()->toPlainText(), QStringLiteral("Weekly"));

    UIReportView sum;
    sum.fieldName = QStringLiteral("Point of sale Amount");
    sum.grpcName = QStringLiteral("points_of_sale.amount");
    sum.op = Operator{QStringLiteral("Sum"), 5};
    bloc->query().addViewItem(sum);
    // The notes column is a layout flag, not a view item, yet it gets a chip in the view section,
    // placed after the view items.
    bloc->layout().setNotesColumn(true);
    // Layout titles are stored as addresses and turned into words for the chip:
    // "points_of_sale.pos_type" reads "Points of sale Pos type". View items and orders show their
    // fieldName instead.
    bloc->layout().addColumnGroupTitle(QStringLiteral("points_of_sale.pos_type"));
    bloc->layout().changeColumnSubtotalTitle(QStringLiteral("points_of_sale.amount"));
    // The last member, 0, is what the chip shows as DESC.
    bloc->query().addOrder(UIReportOrder{QStringLiteral("Point of sale Name"), QStringLiteral("points_of_sale.name"), 0});
    settle();
    EXPECT_EQ(labels(S::view), (QStringList{QStringLiteral("Sum of Point of sale Amount"), QStringLiteral("Notes")}));
    EXPECT_EQ(labels(S::subgroups), QStringList{QStringLiteral("Points of sale Pos type")});
    EXPECT_EQ(labels(S::subtotal), QStringList{QStringLiteral("Points of sale Amount")});
    EXPECT_TRUE(labels(S::subaverage).isEmpty());
    EXPECT_EQ(labels(S::order), QStringList{QStringLiteral("Point of sale Name DESC")});

    // Choosing a subaverage clears the subtotal (the bloc's rule), so one chip shows.
    bloc->layout().changeColumnSubaverageTitle(QStringLiteral("points_of_sale.amount"));
    settle();
    EXPECT_TRUE(labels(S::subtotal).isEmpty());
    EXPECT_EQ(labels(S::subaverage).size(), 1);

    // Deleting the notes chip turns the notes column off.
    static_cast<RequestChip*>(section(S::view)->chips().back())->deleteButton()->click();
    settle();
    EXPECT_EQ(labels(S::view), QStringList{QStringLiteral("Sum of Point of sale Amount")});
    saveWidgetPng(&nav, QStringLiteral("report_query_form"));
}

TEST_F(ReportQueryFormTest, TheViewErrorShowsUnderTheViewBox)
{
    bloc->preset().changePresetName(QStringLiteral("No columns"));
    // The query still has no view item here, and that is the error the analysis hands to the form.
    bloc->run().analyze();
    settle();
    ASSERT_NE(form->viewError(), nullptr);
    // The error ends in a space, which the placeholder with the same words does not.
    EXPECT_EQ(form->viewError()->text(), QStringLiteral("Add Data to Display "));
}

TEST_F(ReportQueryFormTest, ChipsAreReorderedRenamedAndDeleted)
{
    using S = ReportQueryForm::Section;
    for (const char* name : {"A", "B", "C"}) {
        UIReportFilter f;
        f.fieldName = QString::fromLatin1(name);
        // The chip writes the operator in lower case between name and value and ends with a space,
        // hence "A equal to 1 " below.
        f.op = Operator{QStringLiteral("Equal to"), 5};
        f.value = QStringLiteral("1");
        bloc->query().addReportFilter(f);
    }
    settle();
    // Drag the first chip onto the last one.
    auto* container = section(S::filters);
    auto* last = container->chips().back();
    // dropChip takes the index of the dragged chip and a point in the container's coordinates, so
    // the centre of the last chip is mapped first. Index 0 is A: A, B, C becomes B, C, A.
    container->dropChip(0, last->mapTo(container, last->rect().center()));
    settle();
    EXPECT_EQ(labels(S::filters), (QStringList{"B equal to 1 ", "C equal to 1 ", "A equal to 1 "}));
    // Past the chips (where the add button sits) never goes beyond the last place.
    container = section(S::filters);
    // Index 1 is now C. The add button lies after the last chip, so the drop place is limited to
    // the end: B, C, A becomes B, A, C.
    container->dropChip(1, container->addButton()->mapTo(container, container->addButton()->rect().center()));
    settle();
    EXPECT_EQ(labels(S::filters), (QStringList{"B equal to 1 ", "A equal to 1 ", "C equal to 1 "}));

    // Rename a filter: its field name changes, the rest is kept.
    auto* chip = static_cast<RequestChip*>(section(S::filters)->chips()[0]);
    // A tap opens the rename editor, and renameEditor() gives its body only after that.
    chip->tap();
    settle();
    auto* body = dynamic_cast<RenameViewBody*>(chip->renameEditor());
    ASSERT_NE(body, nullptr);
    // For a filter the placeholder is its value, "1", and there is no totals box, so totalsBox()
    // is null.
    EXPECT_EQ(body->field()->placeholderText(), QStringLiteral("1"));
    EXPECT_EQ(body->totalsBox(), nullptr);
    body->field()->setText(QStringLiteral("Beta"));
    // The Done button belongs to the dialog around the body and is reached through the handle. The
    // query is checked after Done is clicked, not after the text is set.
    const auto editor = EditDialogHandle::of(body);
    ASSERT_TRUE(editor.isValid());
    static_cast<QAbstractButton*>(editor.doneButton())->click();
    settle();
    EXPECT_EQ(bloc->query().currentFilters()[0].fieldName, QStringLiteral("Beta"));
    EXPECT_EQ(bloc->query().currentFilters()[0].value, QStringLiteral("1"));
    // Still three filters: the rename replaces the entry in its place and adds none.
    EXPECT_EQ(bloc->query().currentFilters().size(), 3u);

    // A view renamed with an empty text keeps its name but takes the totals box.
    UIReportView v;
    v.fieldName = QStringLiteral("Amount");
    v.grpcName = QStringLiteral("points_of_sale.amount");
    v.op = Operator{QStringLiteral("None"), 0};
    bloc->query().addViewItem(v);
    settle();
    auto* viewChip = static_cast<RequestChip*>(section(S::view)->chips()[0]);
    viewChip->tap();
    settle();
    auto* viewBody = dynamic_cast<RenameViewBody*>(viewChip->renameEditor());
    ASSERT_NE(viewBody, nullptr);
    ASSERT_NE(viewBody->totalsBox(), nullptr);
    // The view was added without setting grandTotal, so the checked box shows that it is on by
    // default.
    EXPECT_TRUE(viewBody->totalsBox()->isChecked());
    viewBody->totalsBox()->setChecked(false);
    // No text was typed, so Done keeps "Amount" and takes over just the unchecked box.
    static_cast<QAbstractButton*>(EditDialogHandle::of(viewBody).doneButton())->click();
    settle();
    EXPECT_EQ(bloc->query().currentView()[0].fieldName, QStringLiteral("Amount"));
    EXPECT_FALSE(bloc->query().currentView()[0].grandTotal);

    // The order is now Beta, A, C, so index 1 deletes A.
    static_cast<RequestChip*>(section(S::filters)->chips()[1])->deleteButton()->click();
    settle();
    EXPECT_EQ(labels(S::filters), (QStringList{"Beta equal to 1 ", "C equal to 1 "}));
}

TEST_F(ReportQueryFormTest, TheFormFitsAPhone)
{
    // The window is narrowed before the popover opens, so the popover has to find its place in 390
    // pixels.
    nav.resize(390, 844);
    settle();
    // Picks the entity and then its field, which leaves the popover open for the checks below.
    pick(ReportQueryForm::Section::view, {QStringLiteral("Point of sale"), QStringLiteral("Amount")});
    ASSERT_NE(popoverTop(ReportQueryForm::Section::view), nullptr);
    // The popover stays inside the window.
    auto* panel = section(ReportQueryForm::Section::view)->popover()->panel();
    ASSERT_NE(panel, nullptr);
    // right() is the last column the panel covers, left + width - 1, so a panel flush with a 390
    // pixel window gives 389.
    EXPECT_LE(panel->geometry().right(), nav.width());
    saveWidgetPng(&nav, QStringLiteral("report_query_form_phone_popover"));
}

} // namespace OLP_TEST_FILE
