// The statements page offscreen: it opens on today, sorts, and offers its actions only for
// a chosen account.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "accounts.pb.h"
#include "blocs/receivables/InvoiceBloc.h"
#include "models/Money.h"
#include "models/UICustomer.h"
#include "pages/receivables/CustomersStatementsPage.h"
#include "pages/receivables/InvoiceDetailsPage.h"
#include "pages/receivables/InvoiceItemSetup.h"
#include "pages/receivables/InvoiceKeypadFields.h"
#include "pages/receivables/InvoicePageRules.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/widgets/NumberPad.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST(CustomersStatementsPageTest, OpensOnTodaySortsAndOffersTheActionsOnlyForAChosenAccount)
{
    TestPlatformScope scope;
    // The clock is set before the page exists, because the page loads the statements of the
    // current day when it opens. This fixes the "2026-03-10" and the "Today" expected below.
    scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    FakeCustomersBackend fake;
    auto summit = customerMessage(1, "Summit Depot");
    // Three addresses, one more than the email cell writes out: it lists two and counts the rest
    // as "+1".
    summit.add_emails("a@x.com");
    summit.add_emails("b@x.com");
    summit.add_emails("c@x.com");
    fake.give({summit, customerMessage(2, "Harbor Cafe")});
    auto backend = fake.backend();
    // Both lists are filled through references held by the backend's callbacks. They are declared
    // before the backend and the bloc, so they are destroyed after them.
    std::vector<QString> days;
    std::vector<std::vector<int>> sent;
    // Notes the requested day and answers with a future that is already complete, so no waiting is
    // needed beyond processing events. Customer 1 gets a negative balance, any other a positive
    // one.
    backend.getStatementSummaries = [&days](const std::vector<int>& ids, const QString& day) {
        days.push_back(day);
        std::vector<delivery::Statement> out;
        for (int id : ids) {
            delivery::Statement st;
            st.set_customer_id(id);
            st.set_balance(id == 1 ? -5000 : 1200);
            out.push_back(st);
        }
        return rx::Future<std::optional<std::vector<delivery::Statement>>>::ready(out);
    };
    backend.sendCustomersStatements = [&sent](const std::vector<int>& ids, const QString&) {
        sent.push_back(ids);
        return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok(NoData{}));
    };
    // The two callbacks are in place before the bloc receives the backend, so its first load
    // already goes through them.
    auto bloc = std::make_shared<CustomersBloc>(backend);
    bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
    bloc->statements().selectCustomersForStatements();
    Navigator nav;
    nav.resize(1200, 800);
    auto* page = new CustomersStatementsPage(bloc);
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    // Compares the whole list, so a second load of the same day on opening would fail as well as a
    // wrong day.
    ASSERT_EQ(days, std::vector<QString>{QStringLiteral("2026-03-10")});
    ASSERT_FALSE(page->isWaiting());
    EXPECT_EQ(page->datePicker()->pill()->label(), QStringLiteral("Today"));
    // front() and back() on an empty list are undefined, so the number of rows is asserted first.
    ASSERT_EQ(page->shownRows().size(), 2u);
    EXPECT_EQ(page->shownRows().front().customer->title, QStringLiteral("Harbor Cafe"));
    EXPECT_EQ(statementrules::emailCell(page->shownRows().back().customer.get()), QStringLiteral("a@x.com, b@x.com +1"));
    // The first tap on "Balance" puts the largest first.
    page->sortBy(1);
    EXPECT_EQ(page->shownRows().front().balance, 1200);
    saveWidgetPng(&nav, QStringLiteral("customers-statements"));

    EXPECT_FALSE(page->emailButton()->isVisible());
    // Selection mode alone does not bring up the actions; they also need at least one chosen
    // account.
    page->setSelectionMode(true);
    EXPECT_FALSE(page->emailButton()->isVisible()) << "nothing chosen yet";
    page->toggleSelected(1);
    EXPECT_TRUE(page->emailButton()->isVisible());
    EXPECT_TRUE(page->pdfButton()->isVisible());
    page->emailStatements();
    // One request with just the chosen customer's id, not with both accounts shown.
    EXPECT_EQ(sent, std::vector<std::vector<int>>{{1}});

    // The day before: a new load, the date written out.
    bloc->statements().selectCustomersStatementsDataDateTime(QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC));
    QApplication::processEvents();
    EXPECT_EQ(days.back(), QStringLiteral("2026-03-09"));
    EXPECT_EQ(page->datePicker()->pill()->label(), QStringLiteral("Mar 09, 2026"));
    EXPECT_EQ(page->selectedIds(), std::vector<int>{1}) << "the choice survives a date change";
    // Closes whatever dialogs are still open before the navigator and the bloc go out of scope;
    // with none open the loop does nothing.
    while (nav.modalCount() > 0)
        nav.pop();
}

} // namespace OLP_TEST_FILE
