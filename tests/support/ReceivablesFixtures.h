#pragma once

// What the receivables pages' tests share, over the accounts family's customers backend: an
// invoice line builder and the pages' stand, a navigator over a customers bloc whose one
// account has invoices, a payment and a credit.

#include <memory>

#include <QApplication>
#include <QDateTime>

#include "blocs/BlocProvider.h"
#include "blocs/accounts/CustomersBloc.h"
#include "models/UIVisit.h"
#include "support/AccountsFixtures.h"
#include "support/NavigatorStand.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace olp::test {

// A line of an invoice: its price, the count added and its SKU; with a product of that
// title (id ten times the SKU's) whose SKU is a case of 12, unless told otherwise.
inline UIVisitItem invoiceLine(const char* title, int price, int add, int skuId, bool withProduct = true)
{
    UIVisitItem item;
    item.price = price;
    item.add = add;
    item.skuId = skuId;
    if (withProduct) {
        auto p = std::make_shared<products::Product>();
        p->set_id(skuId * 10);
        p->set_title(title);
        auto* sku = p->add_skus();
        sku->set_id(skuId);
        sku->set_unit_of_measure("case");
        sku->set_conversion_factor(12);
        item.product = p;
    }
    return item;
}

// The receivables pages' stand on March 10th, 2026: "Summit Depot" (id 1, a credit of
// $100) as the current account, with the invoices 12 (open, $10), 15 (paid, $25) and 20
// (voided, $30) and the write-off payment 7 of $5; the balance of the year so far, all
// types, no search; a 1280 x 800 navigator.
struct ReceivablesPagesFixture {
    void setUpReceivables()
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        nav.resize(1280, 800);
        auto c = customerMessage(1, "Summit Depot");
        c.set_credit(10000);
        fake.give({c});
        fake.giveInvoice(12, "2026-03-01", 1000);
        fake.giveInvoice(15, "2026-03-02", 2500, true);
        fake.giveInvoice(20, "2026-03-03", 3000, false, true);
        delivery::Payment p;
        p.set_id(7);
        p.set_amount(500);
        p.set_payment_date("2026-03-04");
        p.set_payment_type(enums::WRITE_OFF);
        p.set_notes("bad debt");
        fake.payments.insert(7, std::make_shared<const delivery::Payment>(p));
        bloc = std::make_shared<CustomersBloc>(fake.backend());
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        bloc->balance().selectCurrentCustomerId(1);
        bloc->balance().selectBalanceDateRange({QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC)});
        bloc->balance().selectBalanceDataType(BalanceDataType::all);
        bloc->balance().selectCustomerBalanceDataSearchTerm(QString());
    }
    void tearDownReceivables()
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    TestPlatformScope scope;
    FakeCustomersBackend fake;
    std::shared_ptr<CustomersBloc> bloc;
    Navigator nav;
};

} // namespace olp::test
