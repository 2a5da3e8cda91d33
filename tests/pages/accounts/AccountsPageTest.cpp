// The accounts list offscreen: its rows by title, the chips and "No Data", the phone
// layout of a row and the colours of the balances.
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
#include "pages/accounts/CompactLocationGroupCard.h"
#include "pages/accounts/EditCustomerPage.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/accounts/PaymentPeriodPicker.h"
#include "pages/accounts/PaymentTypePicker.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the accounts list in a real window and reads back what a user would see: row titles, chip
// texts, label visibility, label positions and painted colours. The page tests share the fixture's
// bloc and navigator. Each of them pushes a new page, changes filters through the bloc, the search
// field or the window size, and lets pending events run before it reads the rows again. The last
// test works without the fixture: it binds two hand-made accounts in turn to one row widget and
// follows the card widgets by pointer to tell reuse from rebuilding.
class AccountsPageTest : public ::testing::Test, public AccountsPagesFixture {
protected:
    void SetUp() override { setUpAccounts(); }
    void TearDown() override { tearDownAccounts(); }
};

TEST_F(AccountsPageTest, RowsByTitleChipsAndNoData)
{
    // The three filters are set before the page exists, so the checks after the push show that
    // opening the page resets them. With untouched filters those checks would pass without proving
    // anything.
    bloc->filters().selectBalanceType(BalanceType::owes);
    bloc->filters().selectFilterCustomers(bloc->customerList().valueOr({}));
    bloc->filters().selectFilterPosTypes({PosType::vending});
    auto* page = push(new AccountsPage(bloc, blocProvider().poses(), blocProvider().equipment()));
    EXPECT_EQ(bloc->filters().selectedBalanceType().value(), BalanceType::all) << "the page opens unfiltered";
    EXPECT_TRUE(bloc->filters().selectedFilterCustomers().value().empty());
    EXPECT_TRUE(bloc->filters().selectedFilterPosTypes().value().empty());
    // Titles sort by character code, so the capitals A and N come before the lowercase b of
    // "beta".
    EXPECT_EQ(page->rowTitles(), (QStringList{"Alpha", "No Customer", "beta"}));
    EXPECT_EQ(page->chip(AccountsPage::accountsChip)->text(), QStringLiteral("Accounts"));
    EXPECT_EQ(page->chip(AccountsPage::balanceChip)->text(), QStringLiteral("Balance"));
    EXPECT_FALSE(page->chipDelete(AccountsPage::accountsChip)->isVisible());
    saveWidgetPng(&nav, QStringLiteral("accounts-list"));

    bloc->filters().selectFilterCustomers(bloc->customerList().value());
    // One code is spelled out and the rest are counted: three accounts are selected, so the text
    // is C1 and then 3 - 1 = 2.
    EXPECT_EQ(page->chip(AccountsPage::accountsChip)->text(), QStringLiteral("Accounts: C1 +2"));
    EXPECT_TRUE(page->chipDelete(AccountsPage::accountsChip)->isVisible());
    page->clearChip(AccountsPage::accountsChip);
    EXPECT_EQ(page->chip(AccountsPage::accountsChip)->text(), QStringLiteral("Accounts"));
    bloc->filters().selectFilterPosTypes({PosType::food});
    EXPECT_EQ(page->chip(AccountsPage::posTypesChip)->text(), QStringLiteral("Pos Types: Food"));
    // The chip text is read straight after the selection, but the rows are read after pending
    // events have run, so a list update that is queued has taken place by then.
    QApplication::processEvents();
    EXPECT_TRUE(page->rowTitles().isEmpty()) << "no account has a food machine";
    const auto noDataLabels = page->findChildren<QLabel*>(QStringLiteral("noData"));
    EXPECT_TRUE(std::any_of(noDataLabels.begin(), noDataLabels.end(), [](QLabel* l) { return l->isVisible(); }));
    // An empty choice means no filter, not "match nothing". The food filter has to go first, or
    // the balance filter below would be applied to a list that is already empty.
    bloc->filters().selectFilterPosTypes({});
    bloc->filters().selectBalanceType(BalanceType::owes);
    QApplication::processEvents();
    EXPECT_EQ(page->chip(AccountsPage::balanceChip)->text(), QStringLiteral("Negative Balance"));
    EXPECT_EQ(page->rowTitles(), (QStringList{"Alpha"}));
}

// Every keystroke of a search that finds nothing tells the scaffold of a new list: the
// page's "No Data" stays through all of them and goes with the first row.
TEST_F(AccountsPageTest, NoDataShowsAfterALaterEmptySearchAndGoesWithTheRows)
{
    auto noDataShown = [](QWidget* page) {
        // findChildren also returns hidden widgets, so finding the label is not enough and its
        // visibility decides.
        for (auto* l : page->findChildren<QLabel*>(QStringLiteral("noData")))
            if (l->isVisible())
                return true;
        return false;
    };
    auto* page = push(new AccountsPage(bloc, blocProvider().poses(), blocProvider().equipment()));
    QApplication::processEvents();
    // The list must start with rows, otherwise an empty list after typing would say nothing about
    // the search.
    ASSERT_FALSE(page->rowTitles().isEmpty());
    EXPECT_FALSE(noDataShown(page)) << "rows shown, no placeholder";
    auto* field = page->findChild<CategorySearchTextField*>();
    ASSERT_TRUE(field);
    // The second round repeats the search after the placeholder has been shown and hidden once,
    // which a single pass would not cover.
    for (int round = 0; round < 2; ++round) {
        // keyClicks sends four separate key presses, so the search text changes four times before
        // the result is read.
        QTest::keyClicks(field->textInput(), QStringLiteral("zzzz"));
        olp::test::drainPast(400);
        QApplication::processEvents();
        EXPECT_TRUE(page->rowTitles().isEmpty());
        EXPECT_TRUE(noDataShown(page)) << "round " << round;
        field->textInput()->clear();
        olp::test::drainPast(400);
        QApplication::processEvents();
        EXPECT_FALSE(page->rowTitles().isEmpty());
        EXPECT_FALSE(noDataShown(page)) << "round " << round;
    }
}

TEST_F(AccountsPageTest, PhoneSizedWindowStacksTheMoneyBlock)
{
    auto* page = push(new AccountsPage(bloc, blocProvider().poses(), blocProvider().equipment()));
    auto rowOf = [page](const QString& title) -> AccountListItem* {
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
        // The captions may have different parents, so their own y() values cannot be compared.
        // mapTo brings both into the row's coordinates. Equal heights give false, and so does a
        // missing caption.
        return balance && credit && credit->mapTo(row, QPoint()).y() > balance->mapTo(row, QPoint()).y();
    };
    AccountListItem* wide = rowOf(QStringLiteral("Alpha"));
    ASSERT_TRUE(wide);
    EXPECT_FALSE(balanceAboveCredit(wide)) << "side by side on a large window";

    // The window shrinks while the page is open, so this covers the switch of a live layout. The
    // row is then looked up again instead of reusing the earlier pointer, which also holds if the
    // switch replaces row widgets.
    nav.resize(420, 800);
    QApplication::processEvents();
    AccountListItem* phone = rowOf(QStringLiteral("Alpha"));
    ASSERT_TRUE(phone);
    EXPECT_TRUE(balanceAboveCredit(phone)) << "stacked on a phone-sized window";
    saveWidgetPng(&nav, QStringLiteral("accounts-list-phone"));
}

TEST_F(AccountsPageTest, TheListShowsDebtsInRedAndTheRestInGreen)
{
    auto* page = push(new AccountsPage(bloc, blocProvider().poses(), blocProvider().equipment()));
    auto rowOf = [page](const QString& title) -> AccountListItem* {
        // The row is found by its bound account and not by a label. The customer() check skips
        // visible rows that have no account.
        for (auto* item : page->findChildren<AccountListItem*>())
            if (item->isVisible() && item->customer() && item->customer()->title == title)
                return item;
        return nullptr;
    };
    const QColor red(0xDB2800);
    const QColor green(ZizidTheme::kGreen);
    AccountListItem* alpha = rowOf(QStringLiteral("Alpha"));
    AccountListItem* beta = rowOf(QStringLiteral("beta"));
    ASSERT_TRUE(alpha && beta);
    // One cent is the smallest possible debt, so this row and beta's zero balance pin the
    // boundary: -0.01 is red, 0 is already green.
    EXPECT_EQ(alpha->balanceLabel()->text(), QStringLiteral("-$0.01"));
    EXPECT_TRUE(alike(paintedInk(alpha->balanceLabel()), red)) << "a debtor's balance";
    EXPECT_TRUE(alike(paintedInk(alpha->creditLabel()), green)) << "no credit is zero";
    EXPECT_EQ(beta->creditLabel()->text(), QStringLiteral("$12.50"));
    EXPECT_TRUE(alike(paintedInk(beta->balanceLabel()), green)) << "a zero balance";
    EXPECT_TRUE(alike(paintedInk(beta->creditLabel()), green));
    const auto cards = beta->findChildren<CompactLocationGroupCard*>();
    ASSERT_EQ(cards.size(), 1) << "the location with an active point of sale";
    EXPECT_EQ(cards[0]->titleText(), QStringLiteral("Main building"));
    EXPECT_EQ(cards[0]->posCodes(), QStringList{QStringLiteral("V-101")});
    EXPECT_TRUE(alpha->findChildren<CompactLocationGroupCard*>().isEmpty()) << "no point of sale, no card";
}

// Builds an account with one location and one active point of sale, enough for a row to make
// exactly one compact card. For "Harbor" and "H-1" the account code is "HAR", the location "Harbor
// hall" and the machine "H-1 machine".
std::shared_ptr<UICustomer> rowCustomer(const QString& title, const QString& posCode)
{
    auto c = std::make_shared<UICustomer>();
    c->title = title;
    c->code = title.left(3).toUpper();
    customers::Location location;
    location.set_title(title.toStdString() + " hall");
    auto pos = std::make_shared<UIPos>();
    pos->code = posCode;
    pos->title = posCode + QStringLiteral(" machine");
    pos->active = true;
    pos->productLevel = 0.5;
    c->locationGroups.push_back(std::make_shared<LocationGroup>(location, std::vector<std::shared_ptr<UIPos>>{pos}));
    return c;
}

// Cards of an account bound earlier can remain as hidden children of the row, so they are filtered
// out here. isVisibleTo asks about visibility relative to the row and does not depend on the row
// itself being on screen.
QStringList shownCardCodes(const AccountListItem& row)
{
    QStringList out;
    for (auto* card : row.findChildren<CompactLocationGroupCard*>())
        if (card->isVisibleTo(&row))
            out << card->posCodes();
    return out;
}

TEST(AccountListItemCards, AnAccountBackInTheRowShowsItsCardsAgainUnlessWhatTheyShowChanged)
{
    AccountListItem row(nullptr, nullptr, nullptr);
    row.resize(1200, 500);
    row.show();
    const auto first = rowCustomer(QStringLiteral("Harbor"), QStringLiteral("H-1"));
    const auto second = rowCustomer(QStringLiteral("Summit"), QStringLiteral("S-1"));
    row.bind(first, {}, false, false);
    // The widget pointers are kept because a rebuilt card would show the same code. Only the
    // identity of the widget tells a reused card from a new one.
    const auto madeFirst = row.findChildren<CompactLocationGroupCard*>();
    ASSERT_EQ(madeFirst.size(), 1);
    row.bind(second, {}, false, false);
    EXPECT_EQ(shownCardCodes(row), QStringList{QStringLiteral("S-1")}) << "only the shown account's cards are visible";
    row.bind(first, {}, false, false);
    EXPECT_EQ(shownCardCodes(row), QStringList{QStringLiteral("H-1")});
    // contains() runs first, so the old pointer is dereferenced only if that card is still a child
    // of the row.
    EXPECT_TRUE(row.findChildren<CompactLocationGroupCard*>().contains(madeFirst.front()) && madeFirst.front()->isVisibleTo(&row))
        << "the cards made before show again";
    // Two cards have been made by now, H-1 and S-1, but the count covers the bound account's
    // single card.
    EXPECT_EQ(row.locationCardCount(), 1);

    // A point of sale whose level changed meanwhile gets new cards.
    row.bind(second, {}, false, false);
    // The level changes inside the same shared object while the other account is bound. The
    // customer pointer stays equal, so the row has to notice the changed content to know that its
    // earlier card is out of date.
    first->locationGroups.front()->poses.front()->productLevel = 0.9;
    row.bind(first, {}, false, false);
    EXPECT_EQ(shownCardCodes(row), QStringList{QStringLiteral("H-1")});
    // The new card also reads H-1, so the codes above cannot show the replacement. The old widget
    // no longer being visible does.
    EXPECT_FALSE(madeFirst.front()->isVisibleTo(&row));
}

} // namespace OLP_TEST_FILE
