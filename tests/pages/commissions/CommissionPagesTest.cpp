// The commissions pages offscreen: the rule list by name with its counts, a card opening
// the rule's details with its rates table and archive question, and the rule picker of the
// point-of-sale editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UICustomer.h"
#include "pages/commissions/CommisionSubsidyStatePage.h"
#include "pages/commissions/CommissionSubsidyDetailsPage.h"
#include "pages/commissions/CommissionSubsidyPicker.h"
#include "pages/commissions/CommissionsAndSubsidiesPage.h"
#include "pages/commissions/CommissionsPages.h"
#include "pages/commissions/EditCommissionSubsidyPage.h"
#include "pages/commissions/PayToCustomerDetailPage.h"
#include "pages/commissions/PayToCustomersPage.h"
#include "ui/EditDialog.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/LazyGridView.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/SubsidyItemPicker.h"
#include "models/UIPos.h"
#include "pages/commissions/RecalculationCreationPage.h"
#include "pages/commissions/RecalculationsPage.h"
#include "support/FakeUiTimers.h"
#include "support/TestPlatform.h"
#include "utils/platform/Platform.h"
#include "blocs/commissions/RecalculateBloc.h"
#include <QCheckBox>
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Opens the commissions pages in a navigator over seeded caches and checks both what they show and
// what the blocs hold after taps, typing and picks. Pages, blocs and caches share state through
// global accessors, so the fixture resets and fills them before each test and takes the pages down
// before the blocs. The rule builder gives each rule a single Vending commission line at 10
// percent, which is where the "10.00%" in several tests comes from.
commissions_subsidies::CommissionSubsidy rule(int id, const char* name)
{
    commissions_subsidies::CommissionSubsidy r;
    r.set_id(id);
    r.set_name(name);
    r.set_active(true);
    // The mutable accessor creates the nested message, so the field counts as present as well as
    // true.
    r.mutable_backout_tax()->set_value(true);
    auto* item = r.add_items();
    item->set_id(id * 10);
    item->set_commission_subsidy_id(id);
    item->set_sale_type("Vending");
    item->set_item_type("All");
    item->set_rate(10);
    item->set_rate_type("Percentage");
    item->set_kind("Commission");
    return r;
}

} // namespace

// Holds the navigator and the fakes for one test. SetUp must finish before a page is built, since
// the pages draw on the blocs and caches it prepares.
class CommissionPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda captures the fixture itself, so TearDown resets the provider without these
        // dependencies before the fixture is gone.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        registerCommissionsPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        auto rules = std::make_shared<IdMap<commissions_subsidies::CommissionSubsidy>>();
        for (const auto& r : {rule(1, "lobby"), rule(2, "Airport"), rule(3, "Mall")})
            rules->insert(r.id(), std::make_shared<const commissions_subsidies::CommissionSubsidy>(r));
        // Seeds the three rules in neither name order nor case order, so the sorted list in the
        // tests cannot come from the input order.
        client.cachesForTests().commissionsSubsidies.add(rules);
        // The families and locations are filled with empty maps: these caches then hold a value,
        // though without entries.
        client.cachesForTests().productFamilies.add(std::make_shared<const IdMap<products::ProductFamily>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        blocProvider().commissionsSubsidies()->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
    }
    void TearDown() override
    {
        // Modal pages are popped first, and only then are the plain ones removed. Removing a
        // widget from the navigator does not destroy it, so each is deleted by hand; the counts
        // are read again on every round because both steps change them.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Runs events still queued by the closed pages while the blocs are in place; the provider
        // is reset only afterwards.
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Shows a page in the navigator and runs the pending events, because visibility checks hold
    // only once the window is shown. The caller gets its own type back but not the duty to delete:
    // TearDown destroys what is still in the navigator.
    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Members are destroyed in reverse order, so the navigator goes first and the platform scope
    // last. Keep the scope at the top: the other members are built while it is in force.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

TEST_F(CommissionPagesTest, TheRuleListSortsByNameAndACardOpensTheDetails)
{
    auto* page = push(new CommisionSubsidyStatePage());
    EXPECT_EQ(page->selectedTab(), 0);
    QTest::mouseClick(page->tab(1), Qt::LeftButton);
    QApplication::processEvents();
    auto* list = qobject_cast<CommissionsAndSubsidiesPage*>(page->tabPage());
    ASSERT_TRUE(list);
    QStringList names;
    for (const auto& r : list->shown())
        names << r->name;
    // The sort ignores case. Comparing bytes would put "lobby" behind "Mall", since lower-case
    // letters come after capitals.
    EXPECT_EQ(names, (QStringList{"Airport", "lobby", "Mall"}));
    // The spaces around the search text are dropped and case is ignored, so "  LOB " leaves just
    // "lobby".
    QTest::keyClicks(list->search(), QStringLiteral("  LOB "));
    ASSERT_EQ(list->shown().size(), 1u);
    list->search()->clear();
    saveWidgetPng(&nav, QStringLiteral("commissions-rules"));

    // The search was cleared above, so index 0 is again the first of the full sorted list,
    // Airport, which the archive question below names.
    list->open(0);
    QApplication::processEvents();
    auto* details = qobject_cast<CommissionSubsidyDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(details);
    ASSERT_TRUE(details->assignButton());
    auto* archive = qobject_cast<ArchiveButton*>(details->archiveButton());
    ASSERT_TRUE(archive);
    EXPECT_EQ(ArchiveButton::questionFor(archive->inputs()), "Archive Item Airport");
    // Widgets passed to deleteLater() remain children until their deferred deletion runs, and
    // processEvents() called from a test does not run it. Without this line findChildren() could
    // also return cells that have already been replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto cells = details->findChildren<QLabel*>(QStringLiteral("commissionRateCell"));
    QStringList texts;
    for (auto* c : cells)
        texts << c->text();
    // The three cells are one row, a cell for each sale type. The seeded rule has a rate for
    // Vending alone, so the other two show "X".
    EXPECT_EQ(texts, (QStringList{"10.00%", "X", "X"}));
    saveWidgetPng(&nav, QStringLiteral("commissions-rule-details"));
    EXPECT_EQ(CommissionSubsidyDetailsPage::archiveText(QStringLiteral("A"), 3),
              QStringLiteral("The commission is assigned to 3 of POS. \nArchive anyway?"));
}

TEST_F(CommissionPagesTest, ThePickerHandsTheTappedRuleBackAndCloses)
{
    // A plain page goes underneath, so the navigator has something to return to when the picker
    // closes.
    push(new QWidget());
    std::shared_ptr<UICommissionSubsidy> picked;
    auto* picker = push(new CommissionSubsidyPicker([&picked](const std::shared_ptr<UICommissionSubsidy>& r) { picked = r; }));
    ASSERT_EQ(picker->shown().size(), 3u);
    EXPECT_EQ(picker->shown().front()->name, "Airport");
    saveWidgetPng(&nav, QStringLiteral("commissions-picker"));
    // The index counts in the sorted list Airport, lobby, Mall, so 2 is Mall.
    picker->pick(2);
    QApplication::processEvents();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, "Mall");
    // The picker may already be destroyed here; its pointer is only compared, not followed.
    EXPECT_NE(nav.currentWidget(), picker);
}

TEST_F(CommissionPagesTest, AutoUpdateRunsOnTheUiTimerAndUpdateNowStopsIt)
{
    // Must exist before the page is pushed, so that the page's timers are made by the fake source
    // and can be found and fired below.
    FakeUiTimeSources timers;
    auto* page = push(new RecalculationsPage());
    EXPECT_TRUE(page->progress()->isVisible()) << "nothing loaded yet";
    page->autoUpdate()->setChecked(true);
    EXPECT_TRUE(page->isAutoUpdating());
    FakeUiTimeSources::Timer* ticking = nullptr;
    // Other timers may be registered too, so the auto-update one is recognised by being active
    // with an interval of 15000 ms.
    for (auto* t : timers.timers)
        if (t->isActive() && t->intervalMs == 15000)
            ticking = t;
    ASSERT_TRUE(ticking);
    EXPECT_TRUE(ticking->repeating);
    // Fires the tick by hand, with no fifteen-second wait, and shows that a tick is handled before
    // the update is stopped.
    ticking->fire();
    QTest::mouseClick(page->updateNow(), Qt::LeftButton);
    EXPECT_FALSE(page->autoUpdate()->isChecked());
    EXPECT_FALSE(page->isAutoUpdating());
    // Its timer goes with the page, before the fake time sources.
    nav.removeWidget(page);
    delete page;
}

TEST_F(CommissionPagesTest, TheRecalculationFormShowsItsFieldsAndErrorLines)
{
    // The bloc is shared through the provider, so its data is cleared first. With no target
    // chosen, the form offers both the customer and the point of sale.
    blocProvider().recalculateBloc()->clearData();
    auto* form = push(new RecalculationCreationPage());
    EXPECT_TRUE(form->customerShown());
    EXPECT_TRUE(form->posShown());
    EXPECT_EQ(form->dateText(), "Select");
    // Validation does more than return false: it publishes the errors, which the form shows as
    // lines once the events have run.
    EXPECT_FALSE(blocProvider().recalculateBloc()->validate());
    QApplication::processEvents();
    EXPECT_EQ(form->errorLines(), (QStringList{"Select Date", "Select Customer", "Select POS"}));
    saveWidgetPng(&nav, QStringLiteral("commissions-recalculation-form"));
    // The date row's picker can be confirmed at once: it opens on today.
    form->pickDate();
    QApplication::processEvents();
    auto* picker = DatePickerDialog::current();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->doneButton()->isEnabled());
    picker->handleOk();
    QApplication::processEvents();
    EXPECT_EQ(form->dateText(), Platform::instance().clock().now().date().toString(QStringLiteral("yyyy-MM-dd")));
    // The date alone empties all the lines, although customer and point of sale are still missing.
    // They would come back only with another validation.
    EXPECT_EQ(form->errorLines(), (QStringList{})) << "a picked date empties the errors";
    blocProvider().recalculateBloc()->clearErrors();
    blocProvider().recalculateBloc()->selectStartDate(QDate(2026, 3, 4));
    auto customer = std::make_shared<UICustomer>();
    customer->code = QStringLiteral("C-9");
    // Choosing a customer is what hides the point-of-sale field; the customer's own field stays.
    blocProvider().recalculateBloc()->selectCustomer(customer);
    QApplication::processEvents();
    EXPECT_EQ(form->dateText(), "2026-03-04");
    EXPECT_TRUE(form->customerShown());
    EXPECT_FALSE(form->posShown()) << "one target at a time";
    EXPECT_TRUE(form->errorLines().isEmpty());
}

TEST_F(CommissionPagesTest, TheRangeTextJoinsTheDatesWithADash)
{
    EXPECT_EQ(CommisionSubsidyStatePage::rangeText(QDate(2024, 1, 5), QDate(2024, 4, 5)), "Jan 05, 2024-Apr 05, 2024");
}

TEST_F(CommissionPagesTest, TheThreeTabsAreBuiltAnewWithTheRangeOnThePayToAndRecalculationTabs)
{
    auto* page = push(new CommisionSubsidyStatePage());
    EXPECT_TRUE(qobject_cast<PayToCustomersPage*>(page->tabPage()));
    EXPECT_TRUE(page->rangeLabel()->isVisible()) << "the default pay-to period";
    const auto range = blocProvider().commissionsSubsidies()->payTo().payToRange().value();
    ASSERT_EQ(range.size(), 2u);
    // Both sides use the same formatting function, so this checks which dates are shown; the text
    // form has its own test with fixed dates.
    EXPECT_EQ(page->rangeLabel()->text(), CommisionSubsidyStatePage::rangeText(range[0].date(), range[1].date()));
    EXPECT_FALSE(page->newRuleButton()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("commissions-pay-tos"));
    page->selectTab(1);
    QApplication::processEvents();
    EXPECT_FALSE(page->rangeLabel()->isVisible());
    EXPECT_FALSE(page->newRuleButton()->isHidden());
    // After the switch the rule button must be really on screen. A button moved into a menu could
    // pass the isHidden() check above and still fail this one.
    EXPECT_TRUE(page->newRuleButton()->isVisible()) << "the tab's action shows in the bar, not folded into its menu";
    EXPECT_FALSE(page->newRecalculationButton()->isVisible()) << "nor the other tab's action";
    saveWidgetPng(&nav, QStringLiteral("commissions-rules-tab"));
    page->selectTab(2);
    EXPECT_TRUE(qobject_cast<RecalculationsPage*>(page->tabPage()));
    EXPECT_TRUE(page->rangeLabel()->isVisible());
    EXPECT_TRUE(page->newRecalculationButton()->isVisible());
    EXPECT_FALSE(page->newRuleButton()->isVisible());
    const std::vector<QDateTime> day{QDateTime(QDate(2024, 5, 1), QTime(0, 0))};
    // An end is made up for a single picked day: from May 1 the range runs to May 2.
    EXPECT_EQ(CommisionSubsidyStatePage::shownRangeOf(day).back(), QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
}

TEST_F(CommissionPagesTest, TheStatementTableAndTheAdjustmentDialog)
{
    auto bloc = blocProvider().commissionsSubsidies();
    auto statement = std::make_shared<AggregatedCommissions>();
    statement->period = {QDateTime(QDate(2024, 3, 2), QTime(0, 0)), QDateTime(QDate(2024, 6, 1), QTime(0, 0))};
    CustomerCommissionGroup group;
    AggregatedCommissionsByPos entry;
    entry.pos = std::make_shared<UIPos>();
    entry.pos->title = QStringLiteral("Lobby");
    entry.pos->code = QStringLiteral("P1");
    entry.rate = 10;
    // The amounts are set by hand and agree with each other: 10 percent of a revenue of 1000 is
    // 100, and with one entry the statement's total is the same.
    entry.amountOwed = 100;
    entry.unitsSold = 40;
    entry.revenueBasis = 1000;
    group.byRule.insert(10, {entry});
    statement->groups.push_back(group);
    statement->amountOwed = 100;
    statement->statementTotal = 100;
    statement->statement.adjustmentNote = QStringLiteral("Fuel");
    bloc->payTo().selectAggregatedCommissions(statement);
    auto* page = push(new PayToCustomerDetailPage(QStringLiteral("Acme"), nullptr));
    EXPECT_FALSE(page->addAdjustmentButton()->isVisible()) << "a statement never saved";
    EXPECT_EQ(page->owedLabel()->text(), QStringLiteral("$100.00"));
    // The page is already open on this very object. Giving it an id makes it a saved statement,
    // and selecting it again lets the page take the change up and offer the adjustment.
    statement->statement.id = 5;
    bloc->payTo().selectAggregatedCommissions(statement);
    QApplication::processEvents();
    EXPECT_TRUE(page->addAdjustmentButton()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("commissions-statement"));

    page->openAdjustment();
    QApplication::processEvents();
    auto* dialog = nav.findChild<EditAdjustmentDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->amount()->text(), QStringLiteral("0.0"));
    // The handle is taken while the dialog is open, because it is asked again after closing, when
    // the dialog pointer should no longer be used.
    const auto handle = EditDialogHandle::of(dialog);
    dialog->amount()->setText(QStringLiteral("abc"));
    QTest::mouseClick(handle.doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen()) << "unreadable input keeps the dialog";
    EXPECT_TRUE(dialog->error()->isVisible());
    // Parentheses mean a negative amount, as in bookkeeping: "(25)" is -25, so the 100.00 owed
    // becomes 75.00.
    dialog->amount()->setText(QStringLiteral("(25)"));
    QTest::mouseClick(handle.doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(handle.isOpen());
    EXPECT_EQ(page->owedLabel()->text(), QStringLiteral("$75.00"));
    EXPECT_EQ(statement->statement.adjustmentNote, QStringLiteral("Fuel")) << "the note shown is applied";
    const auto notes = page->findChildren<QLabel*>(QStringLiteral("statementNote"));
    // The last label is read below, so an empty result has to stop the test here.
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_EQ(notes.back()->text(), QStringLiteral("Note: Fuel"));
}

TEST_F(CommissionPagesTest, TheRuleEditorGridShowsTheShownKindAndAnEmptyCellOpensANewLine)
{
    auto bloc = blocProvider().commissionsSubsidies();
    const auto rules = bloc->uiCommissionsSubsidies().value();
    ASSERT_TRUE(rules);
    const auto rule = rules->value(1);
    ASSERT_TRUE(rule);
    // The bloc gets the rule before the editor opens. The edited rule is later read from the bloc,
    // not from the page.
    bloc->ruleEdit().selectCommissionSubsidyToEdit(*rule);
    auto* editor = push(new EditCommissionSubsidyPage(rule));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("lobby"));
    // Reads the grid afresh on each call. Labels of an earlier build are destroyed first, or their
    // texts would be counted along with the current ones.
    auto rates = [editor]() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        for (auto* l : editor->findChildren<QLabel*>(QStringLiteral("subsidyItemRate")))
            out << l->text();
        return out;
    };
    EXPECT_EQ(rates(), (QStringList{"10.00%", "", ""}));
    saveWidgetPng(&nav, QStringLiteral("commissions-rule-editor"));
    // Kind 1 is the subsidies. The seeded line is a commission, so not even an "All" row is left
    // and the list is empty rather than three blanks.
    editor->selectKind(1);
    EXPECT_TRUE(rates().isEmpty()) << "no subsidy lines";
    editor->selectKind(0);
    // Row 0, cell 1 is the blank next to the 10.00%. Opening it adds a line, so the rule goes from
    // one item to two before a rate is typed.
    editor->openCell(0, 1);
    QApplication::processEvents();
    auto* itemPage = qobject_cast<EditCommissionSubsidyItemPage*>(nav.currentWidget());
    ASSERT_TRUE(itemPage);
    EXPECT_EQ(bloc->ruleEdit().editedCommissionSubsidy().value()->items.size(), 2u) << "the new line is in the rule at once";
    // The third decimal is refused as it is typed: the text is cut to "12.34", not rounded.
    QTest::keyClicks(itemPage->rateField()->lineEdit(), QStringLiteral("12.345"));
    EXPECT_EQ(itemPage->rateField()->text(), QStringLiteral("12.34"));
    itemPage->done();
    QApplication::processEvents();
    // The new rate lands in the cell that was opened, and its neighbours are unchanged.
    EXPECT_EQ(rates(), (QStringList{"10.00%", "12.34%", ""}));
    EXPECT_TRUE(bloc->ruleEdit().validateCommissionSubsidy());
}

TEST_F(CommissionPagesTest, AddRuleOffersOnlyWhatTheGridLacksAndAPickedFamilyAddsItsEmptyRow)
{
    auto families = std::make_shared<IdMap<products::ProductFamily>>();
    for (const auto& [id, name] : {std::pair{7, "Snacks"}, std::pair{8, "Drinks"}}) {
        products::ProductFamily f;
        f.set_id(id);
        f.set_name(name);
        f.set_code(name);
        f.set_active(true);
        families->insert(id, std::make_shared<const products::ProductFamily>(f));
    }
    // Takes the place of the empty family map from SetUp and must come before the picker is
    // opened.
    Ridozudo::instance().cachesForTests().productFamilies.add(families);
    auto bloc = blocProvider().commissionsSubsidies();
    const auto rule = bloc->uiCommissionsSubsidies().value()->value(1);
    ASSERT_TRUE(rule);
    bloc->ruleEdit().selectCommissionSubsidyToEdit(*rule);
    auto* editor = push(new EditCommissionSubsidyPage(rule));
    // Looks for the button on every call, since the editor may have rebuilt it after a pick, and
    // takes only a visible one. It returns null if there is no such button or if the page now on
    // top is not a picker, so callers assert the result.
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
    // The offer is sorted by name: Snacks has the lower id, 7, yet Drinks comes first.
    EXPECT_EQ(offered(*picker), (QStringList{"Drinks", "Snacks"})) << "the grid has its All row already";
    saveWidgetPng(&nav, QStringLiteral("commissions-add-rule-picker"));

    // The card is found by its family's name, and must be visible and have a family, because cards
    // without one are possible here.
    SubsidyProductFamilyCard* snacks = nullptr;
    for (auto* card : picker->findChildren<SubsidyProductFamilyCard*>())
        if (card->isVisible() && card->family() && card->family()->name == QStringLiteral("Snacks"))
            snacks = card;
    ASSERT_TRUE(snacks);
    QTest::mouseClick(snacks, Qt::LeftButton, {}, snacks->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(nav.currentWidget(), editor) << "a pick closes the picker";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two rows of three cells make six labels. The deferred deletions above keep labels of the old
    // grid out of the count.
    EXPECT_EQ(editor->findChildren<QLabel*>(QStringLiteral("subsidyItemRate")).size(), 6) << "the All row and an empty Snacks row";
    EXPECT_EQ(bloc->ruleEdit().editedCommissionSubsidy().value()->items.size(), 5u) << "the row's empty lines, not sent without a rate";

    picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(offered(*picker), (QStringList{"Drinks"})) << "Snacks has its row now";
}

TEST_F(CommissionPagesTest, ToTopBringsTheSelectedTabsListBackOnAnEaseInOf300Ms)
{
    auto rules = std::make_shared<IdMap<commissions_subsidies::CommissionSubsidy>>();
    std::vector<std::string> names;
    for (int i = 1; i <= 60; ++i)
        names.push_back("Rule " + std::to_string(100 + i));
    // The names live in their own vector, and the builder copies each text into the message, so
    // the pointer is needed only during the call.
    for (int i = 1; i <= 60; ++i)
        rules->insert(i, std::make_shared<const commissions_subsidies::CommissionSubsidy>(rule(i, names[static_cast<std::size_t>(i - 1)].c_str())));
    // Sixty rules replace the three from SetUp, enough to make the grid taller than the window of
    // 800 pixels.
    Ridozudo::instance().cachesForTests().commissionsSubsidies.add(rules);
    auto* page = push(new CommisionSubsidyStatePage());
    page->selectTab(1);
    QApplication::processEvents();
    auto* list = qobject_cast<CommissionsAndSubsidiesPage*>(page->tabPage());
    ASSERT_TRUE(list);
    ASSERT_EQ(page->tabList(), list->grid());
    auto* bar = list->grid()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the grid scrolls";
    bar->setValue(bar->maximum());
    ASSERT_TRUE(page->toTopButton()->isVisible());
    QTest::mouseClick(page->toTopButton(), Qt::LeftButton, {}, QPoint(27, 27));
    // The animation is a named child of the scroll bar and exists only after the click, so finding
    // it shows that the tap started it.
    auto* animation = bar->findChild<QPropertyAnimation*>(QStringLiteral("scrollToTop"));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->duration(), 300);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::InCubic);
    animation->setCurrentTime(150);
    // With the cubic curve only an eighth of the way is done at 150 of 300 ms, so the bar is still
    // well past its middle.
    EXPECT_GT(bar->value(), bar->maximum() / 2) << "an ease-in starts slowly";
    animation->setCurrentTime(300);
    EXPECT_EQ(bar->value(), 0);

    page->selectTab(2);
    auto* recalculations = qobject_cast<RecalculationsPage*>(page->tabPage());
    ASSERT_TRUE(recalculations);
    EXPECT_EQ(page->tabList(), recalculations->scrollArea());
}

} // namespace OLP_TEST_FILE
