// The accounts pages offscreen: the list with its chips and "No Data", an account's page
// with its facts and actions, the editors' error texts and the balance type picker.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountListItem.h"
#include "pages/accounts/AccountsPage.h"
#include "pages/accounts/BalanceTypePicker.h"
#include "pages/accounts/EditCustomerPage.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LocationGroupCards.h"
#include "pages/accounts/PaymentPickers.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Tests the accounts pages against a fake backend: the list, an account's page, the customer and
// location editors and the small pickers. SetUp fills one bloc with two accounts and one vending
// machine, and the tests push pages onto a shared navigator, act on the bloc or on the widgets,
// and check the other side. Pages are left on the navigator at the end of a test. TearDown removes
// them while the bloc is still alive, then resets the state that outlives a single test.
class AccountsPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // The provider is reset here as well as in TearDown, so a test does not depend on what ran
        // before it.
        BlocProvider::resetForTests();
        // This is wide enough for the side-by-side row layout. The phone test shrinks the same
        // window to 420.
        nav.resize(1280, 800);
        bloc = std::make_shared<CustomersBloc>(fake.backend());
        // beta has a zero balance and two locations. The zero tests the green side of the balance
        // colours, and the two locations become two cards on the account's page.
        auto beta = customerMessage(1, "beta", 0, 2);
        beta.set_web("beta.example");
        beta.add_emails("ap@beta.example");
        beta.set_phone_number("(555) 010-1000");
        // Amounts are in cents: 1250 is shown as $12.50, and the -1 given to Alpha below as
        // -$0.01.
        beta.set_credit(1250);
        // beta is handed over before Alpha, so a list that kept the order of arrival would fail
        // the title checks.
        fake.give({beta, customerMessage(2, "Alpha", -1)});
        auto poses = std::make_shared<PosesBySkuLocationId>();
        auto pos = std::make_shared<UIPos>();
        pos->id = 7;
        pos->skuLocationId = 70;
        pos->code = QStringLiteral("V-101");
        pos->title = QStringLiteral("Lobby snacks");
        pos->posType = PosType::vending;
        customers::Location at;
        // Location 10 belongs to beta, which is how the machine ends up on beta's "Main building"
        // card. Alpha gets no machine and therefore no card.
        at.set_id(10);
        pos->customerLocation = at;
        // The key repeats the machine's own skuLocationId, 70. The two must agree, because the map
        // is looked up by that id.
        poses->insert(70, pos);
        bloc->inPosesBySkuLocationId(poses);
    }
    // Empties the navigator before the fixture's members are destroyed, so no page outlives the
    // bloc it was built with.
    void TearDown() override
    {
        while (nav.modalCount() > 0 || nav.count() > 0) {
            // Modals go first, through pop(). The counts are read again on each pass because both
            // branches change them.
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            // The page is taken out of the navigator before it is deleted, so the navigator does
            // not keep a pointer to a dead widget and the next pass finds a new widget at index 0.
            nav.removeWidget(w);
            delete w;
        }
        // Events still queued after the pages are gone run here, while the bloc and the provider's
        // state exist.
        QApplication::processEvents();
        BlocProvider::resetForTests();
        // Openers such as those set by the account page test are reached through a global
        // accessor, so they would otherwise carry over into the next test.
        resetPageRegistrationsForTests();
        setConsoleEnabled(true);
    }

    // Shows the page and returns it with its own type, so a test can call the page's methods. The
    // navigator has to be shown because isVisible() is false for a child of a hidden window, and
    // the event pass lets the layout settle. The caller does not delete the page; TearDown does.
    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Members are built from top to bottom and destroyed in reverse. The platform scope therefore
    // exists before the navigator widget and outlasts it, and the fake outlives the bloc that is
    // made from its backend.
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    std::shared_ptr<CustomersBloc> bloc;
    Navigator nav;
};

TEST_F(AccountsPagesTest, RowsByTitleChipsAndNoData)
{
    bloc->filters().selectBalanceType(BalanceType::owes);
    // valueOr covers a list that has not arrived yet. Once the page is open, the test relies on
    // the list being there and calls value().
    bloc->filters().selectFilterCustomers(bloc->customerList().valueOr({}));
    bloc->filters().selectFilterPosTypes({PosType::vending});
    auto* page = push(new AccountsPage(bloc));
    EXPECT_EQ(bloc->filters().selectedBalanceType().value(), BalanceType::all) << "the page opens unfiltered";
    EXPECT_TRUE(bloc->filters().selectedFilterCustomers().value().empty());
    EXPECT_TRUE(bloc->filters().selectedFilterPosTypes().value().empty());
    // The fixture hands over two accounts, and the third row is the "No Customer" entry with id 0.
    // It sorts between the others because N comes after A, and lowercase letters come after
    // capitals.
    EXPECT_EQ(page->rowTitles(), (QStringList{"Alpha", "No Customer", "beta"}));
    EXPECT_EQ(page->chip(AccountsPage::accountsChip)->text(), QStringLiteral("Accounts"));
    EXPECT_EQ(page->chip(AccountsPage::balanceChip)->text(), QStringLiteral("Balance"));
    // With nothing selected there is nothing to clear, so the chip's delete button is hidden. It
    // appears with the selection below.
    EXPECT_FALSE(page->chipDelete(AccountsPage::accountsChip)->isVisible());
    saveWidgetPng(&nav, QStringLiteral("accounts-list"));

    bloc->filters().selectFilterCustomers(bloc->customerList().value());
    EXPECT_EQ(page->chip(AccountsPage::accountsChip)->text(), QStringLiteral("Accounts: C1 +2"));
    EXPECT_TRUE(page->chipDelete(AccountsPage::accountsChip)->isVisible());
    page->clearChip(AccountsPage::accountsChip);
    EXPECT_EQ(page->chip(AccountsPage::accountsChip)->text(), QStringLiteral("Accounts"));
    // The fixture's only machine is a vending one, so this choice matches no account and empties
    // the list.
    bloc->filters().selectFilterPosTypes({PosType::food});
    EXPECT_EQ(page->chip(AccountsPage::posTypesChip)->text(), QStringLiteral("Pos Types: Food"));
    QApplication::processEvents();
    EXPECT_TRUE(page->rowTitles().isEmpty()) << "no account has a food machine";
    const auto noDataLabels = page->findChildren<QLabel*>(QStringLiteral("noData"));
    EXPECT_TRUE(std::any_of(noDataLabels.begin(), noDataLabels.end(), [](QLabel* l) { return l->isVisible(); }));
    // An empty choice switches the filter off. If it matched nothing instead, Alpha could not
    // appear in the last check.
    bloc->filters().selectFilterPosTypes({});
    bloc->filters().selectBalanceType(BalanceType::owes);
    QApplication::processEvents();
    EXPECT_EQ(page->chip(AccountsPage::balanceChip)->text(), QStringLiteral("Negative Balance"));
    // Alpha is at -1 cent and beta at 0, and zero does not count as owing, so Alpha alone remains.
    EXPECT_EQ(page->rowTitles(), (QStringList{"Alpha"}));
}

// Every keystroke of a search that finds nothing tells the scaffold of a new list: the
// page's "No Data" stays through all of them and goes with the first row.
TEST_F(AccountsPagesTest, NoDataShowsAfterALaterEmptySearchAndGoesWithTheRows)
{
    auto noDataShown = [](QWidget* page) {
        for (auto* l : page->findChildren<QLabel*>(QStringLiteral("noData")))
            if (l->isVisible())
                return true;
        return false;
    };
    auto* page = push(new AccountsPage(bloc));
    QApplication::processEvents();
    ASSERT_FALSE(page->rowTitles().isEmpty());
    EXPECT_FALSE(noDataShown(page)) << "rows shown, no placeholder";
    auto* field = page->findChild<CategorySearchTextField*>();
    ASSERT_TRUE(field);
    // Two rounds, because the placeholder must also come back after it has been hidden by
    // returning rows.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClicks(field->textInput(), QStringLiteral("zzzz"));
        // qWait keeps the event loop running, so timers fire and queued updates arrive during the
        // wait. A plain sleep would block them.
        QTest::qWait(400);
        QApplication::processEvents();
        EXPECT_TRUE(page->rowTitles().isEmpty());
        EXPECT_TRUE(noDataShown(page)) << "round " << round;
        // Clearing the text is the only action here, so the rows have to return on their own.
        field->textInput()->clear();
        QTest::qWait(400);
        QApplication::processEvents();
        EXPECT_FALSE(page->rowTitles().isEmpty());
        EXPECT_FALSE(noDataShown(page)) << "round " << round;
    }
}

TEST_F(AccountsPagesTest, PhoneSizedWindowStacksTheMoneyBlock)
{
    auto* page = push(new AccountsPage(bloc));
    auto rowOf = [page](const QString& title) -> AccountListItem* {
        // Both loops go through child widgets that may be hidden, so the row's visibility is
        // checked before its labels. A title that is not shown gives null, which the ASSERT lines
        // catch before the row is used.
        for (auto* item : page->findChildren<AccountListItem*>())
            if (item->isVisible())
                for (auto* l : item->findChildren<QLabel*>())
                    if (l->text() == title)
                        return item;
        return nullptr;
    };
    auto balanceAboveCredit = [](AccountListItem* row) {
        QLabel* balance = nullptr;
        QLabel* credit = nullptr;
        for (auto* l : row->findChildren<QLabel*>()) {
            if (l->text() == QStringLiteral("Balance"))
                balance = l;
            if (l->text() == QStringLiteral("Credit"))
                credit = l;
        }
        // Both positions are mapped into the row, since y() counts from each label's own parent.
        // Captions on the same line give false, which is the side-by-side case.
        return balance && credit && credit->mapTo(row, QPoint()).y() > balance->mapTo(row, QPoint()).y();
    };
    AccountListItem* wide = rowOf(QStringLiteral("Alpha"));
    ASSERT_TRUE(wide);
    EXPECT_FALSE(balanceAboveCredit(wide)) << "side by side on a large window";

    // Resizing the open window tests the change of layout and not just the first layout. The row
    // is searched for again afterwards in case it was rebuilt.
    nav.resize(420, 800);
    QApplication::processEvents();
    AccountListItem* phone = rowOf(QStringLiteral("Alpha"));
    ASSERT_TRUE(phone);
    EXPECT_TRUE(balanceAboveCredit(phone)) << "stacked on a phone-sized window";
    saveWidgetPng(&nav, QStringLiteral("accounts-list-phone"));
}

TEST_F(AccountsPagesTest, TheListShowsDebtsInRedAndTheRestInGreen)
{
    auto* page = push(new AccountsPage(bloc));
    auto rowOf = [page](const QString& title) -> AccountListItem* {
        for (auto* item : page->findChildren<AccountListItem*>())
            if (item->isVisible() && item->customer() && item->customer()->title == title)
                return item;
        return nullptr;
    };
    // The number is read as 0xRRGGBB: red 219, green 40, blue 0.
    const QColor red(0xDB2800);
    const QColor green(ZizidTheme::kGreen);
    AccountListItem* alpha = rowOf(QStringLiteral("Alpha"));
    AccountListItem* beta = rowOf(QStringLiteral("beta"));
    ASSERT_TRUE(alpha && beta);
    EXPECT_EQ(alpha->balanceLabel()->text(), QStringLiteral("-$0.01"));
    EXPECT_TRUE(alike(paintedInk(alpha->balanceLabel()), red)) << "a debtor's balance";
    EXPECT_TRUE(alike(paintedInk(alpha->creditLabel()), green)) << "no credit is zero";
    EXPECT_EQ(beta->creditLabel()->text(), QStringLiteral("$12.50"));
    EXPECT_TRUE(alike(paintedInk(beta->balanceLabel()), green)) << "a zero balance";
    EXPECT_TRUE(alike(paintedInk(beta->creditLabel()), green));
    const auto cards = beta->findChildren<CompactLocationGroupCard*>();
    // beta has two locations, but only the one with the machine gets a compact card. The account's
    // own page shows both.
    ASSERT_EQ(cards.size(), 1) << "the location with an active point of sale";
    EXPECT_EQ(cards[0]->titleText(), QStringLiteral("Main building"));
    EXPECT_EQ(cards[0]->posCodes(), QStringList{QStringLiteral("V-101")});
    EXPECT_TRUE(alpha->findChildren<CompactLocationGroupCard*>().isEmpty()) << "no point of sale, no card";
}

TEST_F(AccountsPagesTest, AccountPageWaitsThenShowsFactsCardsAndActions)
{
    // The openers do nothing because the test reads the action buttons without clicking them. They
    // are in place before the page is built, and both matching actions are expected in its bar.
    pageOpeners().addPayment = [](QWidget*) {};
    pageOpeners().applyCredit = [](QWidget*) {};
    const auto beta = bloc->getUICustomerById(1);
    ASSERT_TRUE(beta);
    auto* page = push(new AccountDetailsPage(beta, bloc));
    EXPECT_TRUE(page->isWaiting()) << "nothing before the balance data";
    // Selecting the account is what brings its balance data, and with it the end of the waiting
    // state. Until then the page shows none of its facts.
    bloc->balance().selectCurrentCustomerId(1);
    QApplication::processEvents();
    ASSERT_FALSE(page->isWaiting());
    EXPECT_EQ(page->factLabels(), (QStringList{"Balance", "Web", "Email", "Phone Number", "Credit"}));
    EXPECT_EQ(page->tabLabels(), (QStringList{"Account Info"})) << "no rules: no Commissions chip";
    const auto cards = page->findChildren<LocationGroupDetailsCard*>();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->posCards().size(), 1);
    auto* link = page->findChild<LinkText*>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text(), QStringLiteral("https://beta.example")) << "the link shows where it leads";
    QStringList actions;
    // combinedActions is optional. A bar without it yields an empty list, so the comparison below
    // fails cleanly instead of reading a missing value.
    for (auto* w : page->bar()->options().combinedActions.value_or(QList<QWidget*>()))
        if (auto* b = qobject_cast<QPushButton*>(w))
            actions << b->text();
    // The first five texts are compared in order, and the sixth button is covered by the count
    // alone.
    EXPECT_EQ(actions.mid(0, 5), (QStringList{"Edit Account", "Add Location", "Add Payment", "Apply Credit", "Archive"}))
        << "the archive action is fifth, before the pin";
    EXPECT_EQ(actions.size(), 6);
    saveWidgetPng(&nav, QStringLiteral("account-details"));
}

TEST_F(AccountsPagesTest, NoCustomerOffersNeitherEditNorArchive)
{
    // Id 0 is the "No Customer" entry and not a stored account, so there is nothing to edit or
    // archive. The loop rules out three texts and leaves other actions open.
    auto* page = push(new AccountDetailsPage(bloc->getUICustomerById(0), bloc));
    for (auto* w : page->bar()->options().combinedActions.value_or(QList<QWidget*>()))
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_NE(b->text(), QStringLiteral("Edit Account"));
            EXPECT_NE(b->text(), QStringLiteral("Add Location"));
            EXPECT_NE(b->text(), QStringLiteral("Archive"));
        }
}

TEST_F(AccountsPagesTest, EditorsShowTheirErrorTexts)
{
    bloc->editor().createCustomerToEdit();
    auto* editor = push(new EditCustomerPage(bloc));
    // Validation runs after the page is pushed, so the open editor has to pick up the errors as
    // they arise. The draft is new and blank, so both title and code fail.
    EXPECT_FALSE(bloc->editor().validateCustomer());
    EXPECT_EQ(editor->field(QStringLiteral("Title"))->errorText(), std::optional<QString>(QStringLiteral("Input customer title")));
    EXPECT_EQ(editor->field(QStringLiteral("Code"))->errorText(), std::optional<QString>(QStringLiteral("Input customer code")));
    saveWidgetPng(&nav, QStringLiteral("edit-customer"));
    QTest::keyClicks(editor->field(QStringLiteral("Title"))->lineEdit(), QStringLiteral("Harbor"));
    EXPECT_EQ(bloc->editor().customerToEdit().value()->title, QStringLiteral("Harbor")) << "every keystroke reaches the bloc";
    // errorText is optional, and an empty one means the field has no error. Typing a title removes
    // the message without another validation.
    EXPECT_FALSE(editor->field(QStringLiteral("Title"))->errorText());

    // With no customer draft and no location selected, the location editor starts blank and has no
    // account. That is the state the account error below reports.
    bloc->editor().putCustomerToEdit(nullptr);
    bloc->editor().selectLocationToEdit(std::nullopt);
    auto* location = push(new EditLocationPage(bloc, true));
    QTest::keyClicks(location->field(QStringLiteral("Title"))->lineEdit(), QStringLiteral("Dock"));
    QTest::keyClicks(location->field(QStringLiteral("Code"))->lineEdit(), QStringLiteral("D1"));
    // Title and code are filled in, address and account are not. The save is refused, and the
    // errors appear at the two missing inputs while the title stays without one.
    EXPECT_FALSE(bloc->editor().saveLocation(true));
    EXPECT_EQ(location->field(QStringLiteral("Address"))->errorText(), std::optional<QString>(QStringLiteral("Input location address")));
    EXPECT_TRUE(location->accountError()->isVisible());
    // The trailing space is part of the expected text.
    EXPECT_EQ(location->accountError()->text(), QStringLiteral("Pick location "));
    EXPECT_FALSE(location->field(QStringLiteral("Title"))->errorText());
    saveWidgetPng(&nav, QStringLiteral("edit-location"));
}

TEST_F(AccountsPagesTest, CustomerEditorShowsTagsAndArchivesOnlyAnExistingAccount)
{
    accounts::Tag kind;
    kind.set_name("Segment");
    kind.add_values("School");
    kind.add_values("Office");
    bloc->inCustomerTagCategories({kind});

    bloc->editor().createCustomerToEdit();
    auto* created = push(new EditCustomerPage(bloc));
    EXPECT_FALSE(created->findChild<QPushButton*>(QStringLiteral("archiveAccount"))) << "a new account has nothing to archive";
    // A new account shows an empty period, while a stored account without one shows "None" further
    // down. The two cases are kept apart on purpose by these checks.
    EXPECT_EQ(created->choiceValue(QStringLiteral("Payment Period")), QString()) << "a new account's period is the empty text";
    EXPECT_EQ(created->choiceValue(QStringLiteral("Payment Type")), QStringLiteral("None"));
    // The change goes through the bloc and not the page, and the open editor shows it at once,
    // without an event pass.
    bloc->editor().changeCustomerPaymentPeriod(QStringLiteral("Quarterly"));
    EXPECT_EQ(created->choiceValue(QStringLiteral("Payment Period")), QStringLiteral("Quarterly"));
    auto* tags = created->tagsEditor();
    ASSERT_TRUE(tags);
    EXPECT_TRUE(tags->chipTexts().isEmpty());

    TagMap chosen;
    chosen.insert(QStringLiteral("Segment"), QStringList{QStringLiteral("School")});
    bloc->editor().changeCustomerTags(chosen);
    QApplication::processEvents();
    // The tags editor is fetched again because changing the tags may rebuild that row, and the
    // earlier pointer could then be stale.
    tags = created->tagsEditor();
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->chipTexts(), (QStringList{"Segment: School"})) << "the row shows the edited customer's tags";

    bloc->editor().selectCustomerToEdit(bloc->getUICustomerById(1));
    bool archived = false;
    // The flag is captured by reference, so the callback is valid only while this test body runs.
    // The click below falls within that time.
    auto* editor = push(new EditCustomerPage(bloc, [&archived]() { archived = true; }));
    EXPECT_EQ(editor->choiceValue(QStringLiteral("Payment Period")), QStringLiteral("None")) << "a stored account without a period";
    EXPECT_EQ(editor->choiceValue(QStringLiteral("Payment Type")), QStringLiteral("None"));
    auto* archive = editor->findChild<QPushButton*>(QStringLiteral("archiveAccount"));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->text(), QStringLiteral("Archive Account"));
    saveWidgetPng(editor, QStringLiteral("edit-customer-existing"));
    archive->click();
    EXPECT_TRUE(archived);
    // The vector must hold exactly one entry, so a second archive call for the same account would
    // fail here too.
    EXPECT_EQ(fake.archivedIds, (std::vector<int>{1}));
}

TEST_F(AccountsPagesTest, BalanceTypePickerMarksTheChoiceAndReportsATap)
{
    std::optional<BalanceType> picked;
    // The picker is a local object that is never shown or pushed, so the navigator does not own
    // it. click() works on a hidden button.
    BalanceTypePicker picker(BalanceType::all, [&picked](BalanceType t) { picked = t; });
    QStringList texts;
    for (auto* r : picker.rows())
        texts << r->text();
    // The current choice is marked by three spaces and a check mark appended to its text. Row 1,
    // tapped next, is therefore "Negative Balance", which maps to owes.
    EXPECT_EQ(texts, (QStringList{"Positive Balance", "Negative Balance", "All   \u2714"}));
    picker.rows()[1]->click();
    EXPECT_EQ(picked, std::optional(BalanceType::owes));
}

TEST_F(AccountsPagesTest, PaymentPickersMarkTheCurrentValueAndReturnATap)
{
    push(new QWidget()); // the pickers stand above the editor
    std::optional<QString> period;
    auto* periods = push(new PaymentPeriodPicker(QStringLiteral("Monthly"), [&period](const QString& v) { period = v; }));
    ASSERT_EQ(periods->rows().size(), 2);
    EXPECT_TRUE(periods->rows()[0]->text().endsWith(QStringLiteral("\u2714")));
    EXPECT_FALSE(periods->rows()[1]->text().endsWith(QStringLiteral("\u2714")));
    // The depth is read with the picker already on top, so depth - 1 means that the picker alone
    // was closed and the editor page is still there.
    const int depth = nav.count();
    // The tap closes the picker, so periods is not used after this line.
    periods->rows()[1]->click();
    EXPECT_EQ(period, std::optional<QString>(QStringLiteral("Quarterly")));
    EXPECT_EQ(nav.count(), depth - 1) << "a tap closes the page";

    std::optional<enums::PaymentType> type;
    // Without a current value no row may carry the check mark. Comparing the full texts proves
    // that, since a mark would change one of them.
    auto* types = push(new PaymentTypePicker(std::nullopt, [&type](enums::PaymentType v) { type = v; }));
    QStringList texts;
    for (auto* r : types->rows())
        texts << r->text();
    EXPECT_EQ(texts, (QStringList{"Credit Card", "Check", "Cash", "Bank Transfer", "Write-Off"})) << "none marked";
    // The optional stays empty because going back must not call the callback, not even with a
    // default type.
    types->backButton()->click();
    EXPECT_FALSE(type) << "back reports nothing";
}

} // namespace OLP_TEST_FILE
