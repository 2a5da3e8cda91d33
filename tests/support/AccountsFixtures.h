#pragma once

// What the accounts pages' tests share: a customers backend on hand-fed caches whose
// balance loads answer at once, and customer messages.

#include <vector>

#include "blocs/customers/CustomersBloc.h"
#include "customers.pb.h"

namespace olp::test {

struct FakeCustomersBackend {
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes = rx::BehaviorSubject<SharedIdMap<routes::Route>>::seeded(
        std::make_shared<IdMap<routes::Route>>());
    rx::BehaviorSubject<SharedIdMap<users::User>> users =
        rx::BehaviorSubject<SharedIdMap<users::User>>::seeded(std::make_shared<IdMap<users::User>>());
    bool failUpsert = false;
    int upserts = 0;
    std::vector<int> archivedIds;
    // The receivables the balance loads answer with, and what the writes were sent.
    IdMap<delivery::Invoice> invoices;
    IdMap<delivery::Payment> payments;
    IdMap<delivery::CreditMemo> creditMemos;
    bool failWrites = false;
    std::vector<delivery::Payment> savedPayments;
    std::vector<delivery::CreditMemo> savedCreditMemos;
    std::vector<QString> archivedUuids;
    int balanceLoads = 0;
    // The full visits the invoice page loads, by id, and the operator account.
    IdMap<visits::Visit> visits;
    rx::BehaviorSubject<Shared<accounts::Account>> account;

    CustomersBackend backend()
    {
        CustomersBackend b;
        b.customers = customers.stream();
        b.routes = routes.stream();
        b.users = users.stream();
        b.upsertCustomers = [this](const std::vector<customers::Customer>& list) {
            ++upserts;
            using R = UpsertResponse<std::vector<customers::Customer>>;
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
            return rx::Future<std::optional<visits::Visit>>::ready(visits.contains(id) ? std::optional<visits::Visit>(*visits.value(id))
                                                                                       : std::nullopt);
        };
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
        i.set_customer_id(1);
        invoices.insert(id, std::make_shared<const delivery::Invoice>(i));
    }

    void give(std::vector<customers::Customer> list)
    {
        auto map = std::make_shared<IdMap<customers::Customer>>();
        for (auto& c : list) {
            const int id = c.id();
            map->insert(id, std::make_shared<const customers::Customer>(std::move(c)));
        }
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
        l->set_id(id * 10 + i);
        l->set_title(i == 0 ? "Main building" : "Annex");
        l->set_code(c.code() + "-" + std::to_string(i + 1));
        l->set_address("1 Dock Road");
    }
    return c;
}

} // namespace olp::test
