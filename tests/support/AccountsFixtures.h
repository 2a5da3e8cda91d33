/*
 * Joins a CustomersBloc to a fake whose public fields a test can fill and read. backend() turns
 * those fields into streams and functions; give() sends customers into the stream, and the
 * functions read the fields when called, so answers and failure flags can be changed after the
 * bloc exists. A test calls its stand's set-up before pushing pages and the matching tear-down at
 * the end, because both change state shared by the whole process, such as the BlocProvider.
 */
#pragma once

// What the accounts pages' tests share: a customers backend on hand-fed caches whose
// balance loads answer at once, customer and point-of-sale builders, and the pages' stand:
// a navigator over a customers bloc of two accounts.

#include <memory>
#include <vector>

#include <QApplication>
#include <QString>

#include "blocs/BlocProvider.h"
#include "blocs/accounts/CustomersBloc.h"
#include "customers.pb.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"
#include "support/NavigatorStand.h"

namespace olp::test {

struct FakeCustomersBackend {
    // Not seeded, unlike routes and users: the first value comes from give().
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes = rx::BehaviorSubject<SharedIdMap<routes::Route>>::seeded(
        std::make_shared<IdMap<routes::Route>>());
    rx::BehaviorSubject<SharedIdMap<users::User>> users =
        rx::BehaviorSubject<SharedIdMap<users::User>>::seeded(std::make_shared<IdMap<users::User>>());
    // Refuses customer upserts alone; writes and archiving of payments and credit memos follow
    // failWrites. archiveCustomers succeeds whatever the flags say.
    bool failUpsert = false;
    int upserts = 0;
    std::vector<int> archivedIds;
    // The receivables the balance loads answer with, and what the writes were sent.
    IdMap<delivery::Invoice> invoices;
    // Returned whole by the balance loads, whatever customer is asked for; getPayments picks from
    // the same map by id.
    IdMap<delivery::Payment> payments;
    IdMap<delivery::CreditMemo> creditMemos;
    bool failWrites = false;
    // These lists also record refused writes, so an entry shows what was sent and not that it
    // succeeded.
    std::vector<delivery::Payment> savedPayments;
    std::vector<delivery::CreditMemo> savedCreditMemos;
    // Payments and credit memos share this list, in the order of the calls.
    std::vector<QString> archivedUuids;
    // Counts calls of loadInvoices; loading payments or credit memos does not raise it.
    int balanceLoads = 0;
    // The full visits the invoice page loads, by id, and the operator account.
    IdMap<visits::Visit> visits;
    // Not seeded, and the stands below put nothing in; a test that needs the account adds it.
    rx::BehaviorSubject<Shared<accounts::Account>> account;

    // The functions capture this, so the fake must stay at its address and outlive whatever may
    // still call them. They answer with futures that are already complete, which lets a test go on
    // without waiting for a load.
    CustomersBackend backend()
    {
        CustomersBackend b;
        b.customers = customers.stream();
        b.routes = routes.stream();
        b.users = users.stream();
        b.upsertCustomers = [this](const std::vector<customers::Customer>& list) {
            // Counted before the outcome is chosen, so refused attempts are included.
            ++upserts;
            using R = UpsertResponse<std::vector<customers::Customer>>;
            // Success hands back the same list that was sent, with no ids or totals filled in.
            return rx::Future<R>::ready(failUpsert ? R::failed(QStringLiteral("refused")) : R::ok(list));
        };
        b.archiveCustomers = [this](const std::vector<int>& ids) {
            archivedIds.insert(archivedIds.end(), ids.begin(), ids.end());
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok(NoData{}));
        };
        b.loadInvoices = [this](const std::vector<int>&) {
            ++balanceLoads;
            return rx::Future<std::optional<IdMap<delivery::Invoice>>>::ready(invoices);
        };
        b.loadPayments = [this](int) { return rx::Future<std::optional<IdMap<delivery::Payment>>>::ready(payments); };
        b.loadCreditMemos = [this](int) { return rx::Future<std::optional<IdMap<delivery::CreditMemo>>>::ready(creditMemos); };
        using Write = rx::Future<UpsertResponse<NoData>>;
        // Captured by value in the functions below, since this local is gone once backend()
        // returns. It holds this, so failWrites is read at the time of each call.
        auto answer = [this]() { return Write::ready(failWrites ? UpsertResponse<NoData>::failed(QStringLiteral("refused")) : UpsertResponse<NoData>::ok(NoData{})); };
        b.upsertPayment = [this, answer](const delivery::Payment& p) {
            savedPayments.push_back(p);
            return answer();
        };
        b.upsertCreditMemo = [this, answer](const delivery::CreditMemo& m) {
            savedCreditMemos.push_back(m);
            return answer();
        };
        b.archivePayment = [this, answer](const QString& uuid) {
            archivedUuids.push_back(uuid);
            return answer();
        };
        b.archiveCreditMemo = [this, answer](const QString& uuid) {
            archivedUuids.push_back(uuid);
            return answer();
        };
        // Ids without a payment are left out and the rest keep the order asked for. With 1 and 3
        // stored, asking for 3, 2, 1 gives payments 3 and 1, and the call as a whole still
        // succeeds.
        b.getPayments = [this](const std::vector<int>& ids) {
            std::vector<delivery::Payment> out;
            for (int id : ids)
                if (payments.contains(id))
                    out.push_back(*payments.value(id));
            return rx::Future<std::optional<std::vector<delivery::Payment>>>::ready(out);
        };
        b.account = account.stream();
        b.getInvoices = [this](const std::vector<int>& ids) {
            std::vector<delivery::Invoice> out;
            for (int id : ids)
                if (invoices.contains(id))
                    out.push_back(*invoices.value(id));
            return rx::Future<std::optional<std::vector<delivery::Invoice>>>::ready(out);
        };
        b.loadFullVisitById = [this](int id) {
            // Here an unknown id gives nullopt, where getPayments and getInvoices give a shorter
            // list.
            return rx::Future<std::optional<visits::Visit>>::ready(visits.contains(id) ? std::optional<visits::Visit>(*visits.value(id))
                                                                                       : std::nullopt);
        };
        // Answers with an empty map rather than nullopt, so the request succeeds and finds nobody.
        b.getCustomers = [](const std::vector<int>&) {
            return rx::Future<std::optional<IdMap<customers::Customer>>>::ready(IdMap<customers::Customer>());
        };
        return b;
    }

    void giveInvoice(int id, const char* date, int amountCents, bool paid = false, bool voided = false)
    {
        delivery::Invoice i;
        i.set_id(id);
        i.set_invoice_date(date);
        i.set_amount(amountCents);
        i.set_paid(paid);
        i.set_voided(voided);
        // Invoices built here belong to customer 1, the first customer of both stands; an invoice
        // for another one has to be put into the map directly.
        i.set_customer_id(1);
        invoices.insert(id, std::make_shared<const delivery::Invoice>(i));
    }

    void give(std::vector<customers::Customer> list)
    {
        auto map = std::make_shared<IdMap<customers::Customer>>();
        for (auto& c : list) {
            // Read before the message is moved from; within the insert call the order of the two
            // would not be certain.
            const int id = c.id();
            map->insert(id, std::make_shared<const customers::Customer>(std::move(c)));
        }
        // Sends a new map instead of changing the last one, so a second give() must list every
        // customer that should remain.
        customers.add(map);
    }
};

inline customers::Customer customerMessage(int id, const char* title, int ballanceCents = 0, int locations = 1)
{
    customers::Customer c;
    c.set_id(id);
    c.set_title(title);
    c.set_code(std::string("C") + std::to_string(id));
    c.set_active(true);
    c.set_ballance(ballanceCents);
    c.set_addr_1(std::to_string(id) + " Main Street");
    c.set_city("Springfield");
    c.set_zip("62701");
    for (int i = 0; i < locations; ++i) {
        auto* l = c.add_locations();
        // Customer 1 gets locations 10 and 11 with codes C1-1 and C1-2, customer 2 starts at 20.
        // With more than ten locations the ids would run into the next customer's.
        l->set_id(id * 10 + i);
        l->set_title(i == 0 ? "Main building" : "Annex");
        l->set_code(c.code() + "-" + std::to_string(i + 1));
        l->set_address("1 Dock Road");
    }
    return c;
}

// A point of sale of the location cards: active with half its level and no photo unless
// told otherwise.
inline std::shared_ptr<UIPos> locationMachine(int id, const QString& code, bool active = true, double level = 0.5, const QString& photo = {})
{
    auto pos = std::make_shared<UIPos>();
    pos->id = id;
    // Follows the same scheme as the machine of the accounts stand: id 7 gives 70.
    pos->skuLocationId = id * 10;
    pos->code = code;
    pos->title = QStringLiteral("Machine ") + code;
    pos->active = active;
    pos->productLevel = level;
    pos->referenceImageUrl = photo;
    return pos;
}

// A location "Dock" (D1) at 1 Dock Road, Springfield 62701.
inline customers::Location dockLocation()
{
    customers::Location l;
    // The same id as the first location customerMessage() builds for customer 1.
    l.set_id(10);
    l.set_title("Dock");
    l.set_code("D1");
    l.set_address("1 Dock Road");
    l.set_city("Springfield");
    l.set_zip("62701");
    return l;
}

// The accounts pages' stand: a 1280 x 800 navigator over a customers bloc of "beta" (id 1:
// two locations, web, email, phone and a credit of $12.50, and the active vending machine
// V-101 "Lobby snacks" at its first location) and "Alpha" (id 2, owing a cent).
struct AccountsPagesFixture {
    void setUpAccounts()
    {
        setConsoleEnabled(false);
        // Starts from a fresh provider, before the bloc is created, so a test does not meet what
        // an earlier one left behind.
        BlocProvider::resetForTests();
        nav.resize(1280, 800);
        bloc = std::make_shared<CustomersBloc>(fake.backend());
        auto beta = customerMessage(1, "beta", 0, 2);
        beta.set_web("beta.example");
        beta.add_emails("ap@beta.example");
        beta.set_phone_number("(555) 010-1000");
        beta.set_credit(1250);
        // Given after the bloc was built on the stream, so the customers reach it as an update.
        // Balances are in cents: -1 is the cent that Alpha owes.
        fake.give({beta, customerMessage(2, "Alpha", -1)});
        auto poses = std::make_shared<PosesBySkuLocationId>();
        auto pos = std::make_shared<UIPos>();
        pos->id = 7;
        pos->skuLocationId = 70;
        pos->code = QStringLiteral("V-101");
        pos->title = QStringLiteral("Lobby snacks");
        pos->posType = PosType::vending;
        // Ties the machine to beta's first location through the id alone, 1 * 10 + 0; the
        // location's other fields stay unset.
        customers::Location at;
        at.set_id(10);
        pos->customerLocation = at;
        // The key repeats the machine's skuLocationId; the two must agree.
        poses->insert(70, pos);
        bloc->inPosesBySkuLocationId(poses);
    }
    void tearDownAccounts()
    {
        // The navigator is emptied before the provider is reset, so pages leave first. The console
        // comes back last, which undoes the first step of the set-up.
        emptyNavigator(nav);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        setConsoleEnabled(true);
    }

    // Keeps the page's own type, so a test can go on using what it pushed without a cast.
    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    // Members are destroyed from the last to the first: the navigator, then this hold on the bloc,
    // then the fake whose address the bloc's backend functions carry. Moving fake below bloc would
    // turn that around.
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    std::shared_ptr<CustomersBloc> bloc;
    Navigator nav;
};

// The location cards' stand: a 1280 x 800 navigator over a customers bloc of "Harbor" (id
// 1, C1, one location) without points of sale, and Harbor as the cards' customer.
struct LocationCardsFixture {
    void setUpCards()
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        nav.resize(1280, 800);
        bloc = std::make_shared<CustomersBloc>(fake.backend());
        fake.give({customerMessage(1, "Harbor", 0, 1)});
        // An empty map is still handed in, so the bloc has been told that there are no machines.
        bloc->inPosesBySkuLocationId(std::make_shared<PosesBySkuLocationId>());
        customer = std::make_shared<UICustomer>();
        // Must match the customer given above: id 1, and the code C1 that customerMessage()
        // derives from it.
        customer->id = 1;
        customer->code = QStringLiteral("C1");
        customer->title = QStringLiteral("Harbor");
    }
    void tearDownCards()
    {
        // Unlike the accounts stand, this one leaves the page registrations as they are.
        emptyNavigator(nav);
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    // The same order as in the accounts stand, for the same reason: the fake has to outlast the
    // bloc and the navigator.
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    std::shared_ptr<CustomersBloc> bloc;
    std::shared_ptr<UICustomer> customer;
    Navigator nav;
};

} // namespace olp::test
