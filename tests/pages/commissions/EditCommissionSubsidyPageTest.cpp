// The rule editor offscreen: its grid of the shown kind, an empty cell opening a new line,
// and "Add Rule" offering only the families the grid lacks.
#include <gtest/gtest.h>

#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/commissions/CommisionSubsidyStatePage.h"
#include "pages/commissions/CommissionSubsidyDetailsPage.h"
#include "pages/commissions/CommissionSubsidyPicker.h"
#include "pages/commissions/CommissionsAndSubsidiesPage.h"
#include "pages/commissions/CommissionsPages.h"
#include "pages/commissions/EditCommissionSubsidyItemPage.h"
#include "pages/commissions/EditCommissionSubsidyPage.h"
#include "pages/commissions/PayToCustomerDetailPage.h"
#include "pages/commissions/PayToCustomersPage.h"
#include "pages/commissions/RecalculationCreationPage.h"
#include "pages/commissions/RecalculationsPage.h"
#include "support/CommissionsFixtures.h"
#include "support/FakeUiTimers.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/SubsidyItemPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Both tests put a rule into the bloc's ruleEdit, open the editor on it, and then compare two
// views of the same edit: the rate labels in the grid and the lines held by
// editedCommissionSubsidy. Lines are added through a second page, either the item page behind an
// empty cell or the "Add Rule" picker, and the editor's grid is read again once that page has
// closed. Because the grid's labels can be replaced in between, pending deletions are delivered
// before labels are counted.
class EditCommissionSubsidyPageTest : public ::testing::Test, public CommissionPagesFixture {
protected:
    void SetUp() override { setUpCommissions(); }
    void TearDown() override { tearDownCommissions(); }
};

TEST_F(EditCommissionSubsidyPageTest, TheRuleEditorGridShowsTheShownKindAndAnEmptyCellOpensANewLine)
{
    auto bloc = blocProvider().commissionsSubsidies();
    const auto rules = bloc->uiCommissionsSubsidies().value();
    ASSERT_TRUE(rules);
    // The lookup is by rule id, not by position in the name order: id 1 is "lobby", although
    // "Airport" comes first in the lists.
    const auto rule = rules->value(1);
    ASSERT_TRUE(rule);
    // The rule is selected before the editor is built, as the checks below read the edited rule
    // from ruleEdit and not from the editor.
    bloc->ruleEdit().selectCommissionSubsidyToEdit(*rule);
    auto* editor = push(new EditCommissionSubsidyPage(bloc, rule));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("lobby"));
    // Reads the grid afresh on each call. Delivering the deferred deletes first keeps labels of a
    // replaced grid out of the result, which matters after selectKind and after the item page
    // closes.
    auto rates = [editor]() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        for (auto* l : editor->findChildren<QLabel*>(QStringLiteral("subsidyItemRate")))
            out << l->text();
        return out;
    };
    EXPECT_EQ(rates(), (QStringList{"10.00%", "", ""}));
    saveWidgetPng(&nav, QStringLiteral("commissions-rule-editor"));
    editor->selectKind(1);
    EXPECT_TRUE(rates().isEmpty()) << "no subsidy lines";
    // The first kind has to be shown again before openCell, since the other kind has no rows and
    // so no cell to open.
    editor->selectKind(0);
    // Row 0, cell 1 is the first empty cell after the 10.00% one, as the rates read again further
    // down confirm.
    editor->openCell(0, 1);
    QApplication::processEvents();
    auto* itemPage = qobject_cast<EditCommissionSubsidyItemPage*>(nav.currentWidget());
    ASSERT_TRUE(itemPage);
    EXPECT_EQ(bloc->ruleEdit().editedCommissionSubsidy().value()->items.size(), 2u) << "the new line is in the rule at once";
    // Real key events are sent so that the field's own limit on typing applies: after "12.34" the
    // last 5 is refused, which leaves two decimals without rounding.
    QTest::keyClicks(itemPage->rateField()->lineEdit(), QStringLiteral("12.345"));
    EXPECT_EQ(itemPage->rateField()->text(), QStringLiteral("12.34"));
    itemPage->done();
    QApplication::processEvents();
    // The new rate lands in the middle cell, and its neighbours are unchanged.
    EXPECT_EQ(rates(), (QStringList{"10.00%", "12.34%", ""}));
    EXPECT_TRUE(bloc->ruleEdit().validateCommissionSubsidy());
}

TEST_F(EditCommissionSubsidyPageTest, AddRuleOffersOnlyWhatTheGridLacksAndAPickedFamilyAddsItsEmptyRow)
{
    auto families = std::make_shared<IdMap<products::ProductFamily>>();
    // The ids run against the alphabet, 7 for "Snacks" and 8 for "Drinks", so the picker's later
    // order of "Drinks", "Snacks" cannot come from the ids.
    for (const auto& [id, name] : {std::pair{7, "Snacks"}, std::pair{8, "Drinks"}}) {
        products::ProductFamily f;
        f.set_id(id);
        f.set_name(name);
        f.set_code(name);
        f.set_active(true);
        families->insert(id, std::make_shared<const products::ProductFamily>(f));
    }
    // The families go into the shared client's cache before the picker is opened, so that it has
    // them to offer.
    Ridozudo::instance().cachesForTests().productFamilies.add(families);
    auto bloc = blocProvider().commissionsSubsidies();
    const auto rule = bloc->uiCommissionsSubsidies().value()->value(1);
    ASSERT_TRUE(rule);
    bloc->ruleEdit().selectCommissionSubsidyToEdit(*rule);
    auto* editor = push(new EditCommissionSubsidyPage(bloc, rule));
    // Finds the button by its text on each call, so it also works after the grid has changed. It
    // returns null both when no visible button has that text and when the click led to some other
    // page, and the assertion after each call covers both cases.
    auto openPicker = [this, editor]() -> SubsidyItemPicker* {
        QPushButton* add = nullptr;
        for (auto* b : editor->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Add Rule") && b->isVisible())
                add = b;
        if (!add)
            return nullptr;
        QTest::mouseClick(add, Qt::LeftButton);
        QApplication::processEvents();
        return qobject_cast<SubsidyItemPicker*>(nav.currentWidget());
    };
    auto offered = [](const SubsidyItemPicker& picker) {
        QStringList names;
        for (const auto& f : picker.shownFamilies())
            names << f->name;
        return names;
    };
    auto* picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(offered(*picker), (QStringList{"Drinks", "Snacks"})) << "the grid has its All row already";
    saveWidgetPng(&nav, QStringLiteral("commissions-add-rule-picker"));

    SubsidyProductFamilyCard* snacks = nullptr;
    // A card can be hidden or hold no family, so both are checked before its name is read.
    for (auto* card : picker->findChildren<SubsidyProductFamilyCard*>())
        if (card->isVisible() && card->family() && card->family()->name == QStringLiteral("Snacks"))
            snacks = card;
    ASSERT_TRUE(snacks);
    QTest::mouseClick(snacks, Qt::LeftButton, {}, snacks->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(nav.currentWidget(), editor) << "a pick closes the picker";
    // Labels of the grid from before the pick may still await deletion and would raise the count
    // above two rows of three.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor->findChildren<QLabel*>(QStringLiteral("subsidyItemRate")).size(), 6) << "the All row and an empty Snacks row";
    // Lines and labels are not one to one: the grid has six rate labels while the rule holds five
    // lines.
    EXPECT_EQ(bloc->ruleEdit().editedCommissionSubsidy().value()->items.size(), 5u) << "the row's empty lines, not sent without a rate";

    // The first picker has closed, so the pointer is replaced by that of a new one before it is
    // used again.
    picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(offered(*picker), (QStringList{"Drinks"})) << "Snacks has its row now";
}

} // namespace OLP_TEST_FILE
