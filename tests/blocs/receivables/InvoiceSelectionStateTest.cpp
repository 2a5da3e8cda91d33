// The invoice the receivables pages show: cleared first, then the invoice, then its full
// visit; an older selection's late answers dropped; the visit's view model once the caches
// are in.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/receivables/InvoiceSelectionState.h"
#include "locations.pb.h"
#include "models/Receivables.h"
#include "models/UIVisit.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// These tests follow an InvoiceSelectionState through its two chained loads: choosing an id clears
// the invoice and the visit, the invoice is fetched, and its visit id starts the second load. The
// fake records the ids asked for and keeps every answer as a pending promise, so a test decides
// when each one arrives and whether it comes after a newer selection. The four cache subjects feed
// the visit's view model, which is published only once all of them hold a value.
struct FakeInvoiceBackend {
    rx::BehaviorSubject<SharedIdMap<products::Product>> products;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    std::vector<int> askedInvoices;
    std::vector<int> askedVisits;
    // Answered by hand, to tell the selections apart.
    std::vector<rx::Promise<std::optional<std::vector<delivery::Invoice>>>> pendingInvoices;
    std::vector<rx::Promise<std::optional<visits::Visit>>> pendingVisits;

    InvoiceSelectionBackend backend()
    {
        InvoiceSelectionBackend b;
        b.getInvoices = [this](const std::vector<int>& ids) {
            askedInvoices.insert(askedInvoices.end(), ids.begin(), ids.end());
            // Promises are numbered by call. A selection whose invoice never arrives asks for no
            // visit, so the indexes of pendingInvoices and pendingVisits can differ within a test.
            pendingInvoices.emplace_back();
            return pendingInvoices.back().future();
        };
        b.loadFullVisitById = [this](int id) {
            askedVisits.push_back(id);
            pendingVisits.emplace_back();
            return pendingVisits.back().future();
        };
        b.productsBySkuId = products;
        b.locationsBySkuLocationId = locations;
        b.customers = customers;
        b.routes = routes;
        return b;
    }
};

// The visit id is what links the two loads: the state takes it from the answered invoice to ask
// for the visit.
delivery::Invoice invoiceOf(int id, int visitId)
{
    delivery::Invoice i;
    i.set_id(id);
    i.set_invoice_date("2026-03-01");
    i.set_visit_id(visitId);
    return i;
}

visits::Visit visitOf(int id)
{
    visits::Visit v;
    v.set_id(id);
    v.set_status("completed");
    return v;
}

class InvoiceSelectionStateTest : public ::testing::Test {
protected:
    void SetUp() override { setConsoleEnabled(false); }
    void TearDown() override { setConsoleEnabled(true); }

    test::TestPlatformScope scope;
    FakeInvoiceBackend fake;
    // Must stay below fake, since it is built from it and its lambdas point into it; members are
    // destroyed in reverse order.
    InvoiceSelectionState state{fake.backend()};
};

} // namespace

TEST_F(InvoiceSelectionStateTest, TheInvoiceThenItsVisit)
{
    // Both listeners write to one list, which makes the order across the two streams visible and
    // not just the order within each.
    std::vector<std::string> seen;
    auto invoices = state.selectedInvoice().listen(
        [&seen](const std::shared_ptr<UIInvoice>& i) { seen.push_back(i ? "invoice " + std::to_string(i->id) : "no invoice"); });
    auto visits = state.fullVisit().listen(
        [&seen](const Shared<visits::Visit>& v) { seen.push_back(v ? "visit " + std::to_string(v->id()) : "no visit"); });
    state.selectInvoiceById(12);
    EXPECT_EQ(fake.askedInvoices, std::vector<int>{12});
    // Both streams are cleared as soon as the id is chosen, so the previous invoice is never shown
    // while the new one loads.
    EXPECT_EQ(seen, (std::vector<std::string>{"no invoice", "no visit"}));
    // Resolving the invoice starts the visit load within the same call, which is why the request
    // for visit 40 can be checked right after.
    fake.pendingInvoices[0].resolve(std::vector<delivery::Invoice>{invoiceOf(12, 40)});
    EXPECT_EQ(fake.askedVisits, std::vector<int>{40});
    fake.pendingVisits[0].resolve(visitOf(40));
    EXPECT_EQ(seen, (std::vector<std::string>{"no invoice", "no visit", "invoice 12", "visit 40"}));

    state.selectInvoiceById(std::nullopt);
    EXPECT_EQ(state.selectedInvoice().value(), nullptr);
    EXPECT_EQ(state.fullVisit().value(), nullptr);
    EXPECT_EQ(fake.askedInvoices.size(), 1u) << "no id, no load";
}

TEST_F(InvoiceSelectionStateTest, AnOlderSelectionsAnswersAreDropped)
{
    state.selectInvoiceById(12);
    // Lets invoice 12 get as far as its visit load, so the next selection interrupts the second
    // step of the chain.
    fake.pendingInvoices[0].resolve(std::vector<delivery::Invoice>{invoiceOf(12, 40)});
    state.selectInvoiceById(15);
    fake.pendingVisits[0].resolve(visitOf(40));
    EXPECT_EQ(state.fullVisit().value(), nullptr) << "the visit of invoice 12 came too late";
    state.selectInvoiceById(20);
    // This time the first step is late. The answer for invoice 15 is ignored completely: it is not
    // shown, and visit 50 is not asked for.
    fake.pendingInvoices[1].resolve(std::vector<delivery::Invoice>{invoiceOf(15, 50)});
    EXPECT_EQ(state.selectedInvoice().value(), nullptr) << "invoice 15 came too late";
    EXPECT_EQ(fake.askedVisits, std::vector<int>{40});
}

TEST_F(InvoiceSelectionStateTest, AMissingInvoiceOrAFailedVisitGivesNone)
{
    state.selectInvoiceById(12);
    // An empty answer means the invoice was not found. The chain stops there, with no visit
    // requested.
    fake.pendingInvoices[0].resolve(std::vector<delivery::Invoice>{});
    EXPECT_EQ(state.selectedInvoice().value(), nullptr);
    EXPECT_TRUE(fake.askedVisits.empty());

    state.selectInvoiceById(15);
    fake.pendingInvoices[1].resolve(std::vector<delivery::Invoice>{invoiceOf(15, 50)});
    ASSERT_TRUE(state.selectedInvoice().value());
    // Index 0, because the missing invoice above never asked for a visit. The rejected future must
    // end as a null visit, not as an exception reaching the test.
    fake.pendingVisits[0].reject(std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_EQ(state.fullVisit().value(), nullptr);
}

TEST_F(InvoiceSelectionStateTest, TheVisitsViewModelWaitsForTheCaches)
{
    std::vector<std::shared_ptr<UIVisit>> shown;
    auto sub = state.uiVisit().listen([&shown](const std::shared_ptr<UIVisit>& v) { shown.push_back(v); });
    state.selectInvoiceById(12);
    fake.pendingInvoices[0].resolve(std::vector<delivery::Invoice>{invoiceOf(12, 40)});
    fake.pendingVisits[0].resolve(visitOf(40));
    // Empty maps are enough: what counts is that each cache has delivered a value, not that it
    // contains anything.
    fake.products.add(std::make_shared<IdMap<products::Product>>());
    fake.locations.add(std::make_shared<IdMap<locations::Location>>());
    fake.customers.add(std::make_shared<IdMap<customers::Customer>>());
    EXPECT_TRUE(shown.empty()) << "nothing until every cache is in";
    // The fourth and last cache completes the set and releases a single view model, built from the
    // visit loaded earlier.
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0]);
    EXPECT_EQ(shown[0]->id, 40);
    // Clearing the selection publishes a null view model, so a page listening here drops the old
    // visit as well.
    state.selectInvoiceById(std::nullopt);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], nullptr);
}

} // namespace OLP_TEST_FILE
