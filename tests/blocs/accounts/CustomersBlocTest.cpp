/*
 * Drives a CustomersBloc through its public parts (list, filters, editor and balance) on a fake
 * backend. The fake feeds customers, routes and users as streams, answers saves and most loads at
 * once, and leaves the customer load of the balance open until a test resolves it. The combined
 * list needs routes and points of sale as well, so tests that read customers from it must give
 * both first. The editor works without them. The answers run their callbacks within the call, so
 * results are checked directly after each step.
 */
#include <gtest/gtest.h>

#include "blocs/accounts/CustomersBloc.h"
#include "customers.pb.h"
#include "models/UIPos.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The functions given to the backend capture `this`, so this object must stay in place and outlive
// the bloc that uses them.
struct FakeCustomers {
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    std::vector<std::string> calls;
    std::vector<customers::Customer> sent;
    bool failUpsert = false;
    // The balance loads answered by hand, to tell their order apart.
    std::vector<rx::Promise<std::optional<IdMap<customers::Customer>>>> pendingGets;

    CustomersBackend backend()
    {
        CustomersBackend b;
        b.customers = customers.stream();
        b.routes = routes.stream();
        b.users = users.stream();
        b.upsertCustomers = [this](const std::vector<customers::Customer>& list) {
            // Stored before the outcome is chosen, so a refused save can be inspected too. It
            // holds the latest save only.
            sent = list;
            using R = UpsertResponse<std::vector<customers::Customer>>;
            // A refusal is an answered future with an unsuccessful response, not a failed future.
            return rx::Future<R>::ready(failUpsert ? R::failed(QStringLiteral("refused")) : R::ok(list));
        };
        // Invoices, payments and credit memos are answered at once with empty maps. That leaves
        // getCustomers as the one load that decides when the balance data is complete.
        b.loadInvoices = [this](const std::vector<int>&) {
            calls.push_back("invoices");
            return rx::Future<std::optional<IdMap<delivery::Invoice>>>::ready(IdMap<delivery::Invoice>());
        };
        b.loadPayments = [this](int) {
            calls.push_back("payments");
            return rx::Future<std::optional<IdMap<delivery::Payment>>>::ready(IdMap<delivery::Payment>());
        };
        b.loadCreditMemos = [this](int) {
            calls.push_back("memos");
            return rx::Future<std::optional<IdMap<delivery::CreditMemo>>>::ready(IdMap<delivery::CreditMemo>());
        };
        b.getCustomers = [this](const std::vector<int>&) {
            calls.push_back("customers");
            pendingGets.emplace_back();
            return pendingGets.back().future();
        };
        return b;
    }
};

// The location id is ten times the customer id, so no two customers share one. The balance stays
// unset and reads as 0.
Shared<customers::Customer> customer(int id, const char* title)
{
    auto c = std::make_shared<customers::Customer>();
    c->set_id(id);
    c->set_title(title);
    c->set_code(title);
    c->set_active(true);
    auto* l = c->add_locations();
    l->set_id(id * 10);
    l->set_title("Main");
    return c;
}

} // namespace

// Members are destroyed in reverse order, so the bloc goes first, while the fake it calls and the
// platform scope are still there. Keep `bloc` declared last.
class CustomersBlocTest : public ::testing::Test {
protected:
    // Customers and users are added before the bloc exists, which works because the subjects hand
    // their current value to later listeners. Routes and points of sale are left out, so each test
    // decides when the list can appear.
    void SetUp() override
    {
        auto map = std::make_shared<IdMap<customers::Customer>>();
        map->insert(1, customer(1, "Acme"));
        map->insert(2, customer(2, "Globex"));
        fake.customers.add(map);
        fake.users.add(std::make_shared<IdMap<users::User>>());
        bloc = std::make_unique<CustomersBloc>(fake.backend());
    }

    test::TestPlatformScope scope;
    FakeCustomers fake;
    std::unique_ptr<CustomersBloc> bloc;
};

TEST_F(CustomersBlocTest, TheListWaitsForRoutesAndPointsOfSale)
{
    EXPECT_FALSE(bloc->customerList().hasValue());
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    EXPECT_FALSE(bloc->customerList().hasValue());
    bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
    ASSERT_TRUE(bloc->customerList().hasValue());
    // Acme, Globex and the No Customer entry.
    EXPECT_EQ(bloc->customerList().value().size(), 3u);
    ASSERT_TRUE(bloc->filters().filteredCustomerList().hasValue());
    // All three have balance 0, which counts as positive, so nobody is left under this filter.
    bloc->filters().selectBalanceType(BalanceType::owes);
    EXPECT_TRUE(bloc->filters().filteredCustomerList().value().empty());
    // Looked up in the combined list: the filter that emptied the shown list does not affect it.
    EXPECT_EQ(bloc->getUICustomerById(0)->title, QStringLiteral("No Customer"));
}

TEST_F(CustomersBlocTest, ChangesClearErrorsAndEmailsAppendPastTheEnd)
{
    bloc->editor().createCustomerToEdit();
    EXPECT_FALSE(bloc->editor().validateCustomer());
    ASSERT_TRUE(bloc->editor().customerErrors().value());
    EXPECT_EQ(*bloc->editor().customerErrors().value(), (std::vector<CustomerErrors>{CustomerErrors::wrongTitle, CustomerErrors::wrongCode}));
    bloc->editor().changeCustomerTitle(QStringLiteral("T"));
    EXPECT_FALSE(bloc->editor().customerErrors().value()) << "a change clears the errors at once";
    bloc->editor().changeCustomerEmail(QStringLiteral("a@x"), 0);
    // There is one email at this point, so index 3 appends at index 1 and leaves no blanks
    // between.
    bloc->editor().changeCustomerEmail(QStringLiteral("b@x"), 3);
    EXPECT_EQ(bloc->editor().customerToEdit().value()->emails, (QStringList{"a@x", "b@x"}));
}

TEST_F(CustomersBlocTest, SavingALocationNeedsItsFieldsAndAnAccount)
{
    // Null means that no customer is being edited. A location can be filled in all the same, but
    // it has nowhere to go.
    bloc->editor().putCustomerToEdit(nullptr);
    // Nothing to select from starts a blank location.
    bloc->editor().selectLocationToEdit(std::nullopt);
    EXPECT_FALSE(bloc->editor().saveLocation(true));
    // Title, code, address and the missing account.
    EXPECT_EQ(bloc->editor().locationErrors().value()->size(), 4u);
    // The blank location has no contacts yet, so the change has to create them and fill only the
    // email.
    bloc->editor().changeLocationContactEmail(QStringLiteral("c@x"));
    EXPECT_EQ(bloc->editor().selectedLocation().value()->contacts().email(), "c@x");
    EXPECT_TRUE(bloc->editor().selectedLocation().value()->contacts().name().empty());
    bloc->editor().changeLocationTitle(QStringLiteral("Dock"));
    bloc->editor().changeLocationCode(QStringLiteral("D"));
    bloc->editor().changeLocationAddress(QStringLiteral("1 Road"));
    EXPECT_FALSE(bloc->editor().saveLocation(true));
    EXPECT_EQ(*bloc->editor().locationErrors().value(), (std::vector<LocationErrors>{LocationErrors::noLocation}));
    // Creating the customer keeps the location filled in above, so the save goes through without
    // entering it again.
    bloc->editor().createCustomerToEdit();
    EXPECT_TRUE(bloc->editor().saveLocation(true));
    ASSERT_EQ(bloc->editor().customerToEdit().value()->locationGroups.size(), 1u);

    // Edited again before any upload, the new location changes its own group only.
    bloc->editor().selectLocationToEdit(std::nullopt);
    bloc->editor().changeLocationTitle(QStringLiteral("Office"));
    bloc->editor().changeLocationCode(QStringLiteral("O"));
    bloc->editor().changeLocationAddress(QStringLiteral("2 Road"));
    EXPECT_TRUE(bloc->editor().saveLocation(true));
    // Both groups have locations with id 0 because nothing was uploaded. The index 0 ties the edit
    // to the first group; without it the save could not tell Dock from Office.
    bloc->editor().selectLocationToEdit(*bloc->editor().customerToEdit().value()->locationGroups[0]->location, 0);
    bloc->editor().changeLocationTitle(QStringLiteral("Dock, renamed"));
    // The flag is true when a location is added and false when an existing one is changed, so the
    // number of groups stays at two.
    EXPECT_TRUE(bloc->editor().saveLocation(false));
    const auto& groups = bloc->editor().customerToEdit().value()->locationGroups;
    EXPECT_EQ(groups[0]->location->title(), "Dock, renamed");
    EXPECT_EQ(groups[1]->location->title(), "Office");
}

TEST_F(CustomersBlocTest, UploadSelectsTheCustomerWhateverTheAnswer)
{
    bloc->editor().createCustomerToEdit();
    bloc->editor().changeCustomerTitle(QStringLiteral("T"));
    bloc->editor().changeCustomerCode(QStringLiteral("C"));
    // Read by the fake when the save is sent, so it can be set after the bloc was built.
    fake.failUpsert = true;
    bool done = false;
    bloc->editor().uploadCustomer().then([&done](const UpsertResponse<std::vector<customers::Customer>>& r) { done = !r.success; });
    EXPECT_TRUE(done);
    ASSERT_EQ(fake.sent.size(), 1u);
    EXPECT_EQ(fake.sent[0].code(), "C");
    // A new customer has id 0. Selecting it does not wait for a successful answer.
    EXPECT_EQ(bloc->balance().currentCustomerId().value(), std::optional<int>(0));
    EXPECT_EQ(bloc->editor().customerToEdit().value()->title, QStringLiteral("T")) << "the edit is kept for another try";
}

TEST_F(CustomersBlocTest, TheBalanceDataCarriesTheLocationsInTheListsOrder)
{
    auto map = std::make_shared<IdMap<customers::Customer>>();
    // Copies the shared fixture customer and adds a second location behind Main. The stored order
    // is then Main, Building B, the reverse of the order by title, so the two cannot be confused.
    auto depot = std::make_shared<customers::Customer>(*customer(1, "Summit Depot"));
    auto* annex = depot->add_locations();
    annex->set_id(11);
    annex->set_title("Building B");
    map->insert(1, depot);
    fake.customers.add(map);
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
    auto titles = [](const UICustomer& c) {
        QStringList out;
        for (const auto& g : c.locationGroups)
            out << QString::fromStdString(g->location->title());
        return out;
    };
    const auto listed = bloc->filters().filteredCustomerList().value();
    ASSERT_FALSE(listed.empty());
    ASSERT_EQ(listed[0]->id, 1);
    EXPECT_EQ(titles(*listed[0]), (QStringList{"Building B", "Main"}));

    bloc->balance().selectCurrentCustomerId(1);
    // The last promise belongs to the selection just made. Until it is resolved there is no
    // balance data, as the other three loads have already been answered.
    fake.pendingGets.back().resolve(IdMap<customers::Customer>());
    const auto data = bloc->balance().customerBalanceData().value();
    ASSERT_TRUE(data);
    EXPECT_EQ(titles(*data->customer), titles(*listed[0])) << "the account page shows the list's order";
    EXPECT_EQ(titles(*bloc->getUICustomerById(1)), (QStringList{"Main", "Building B"})) << "the combined record keeps the stored order";
}

TEST_F(CustomersBlocTest, BalanceDataOfACustomerNoLongerSelectedIsDropped)
{
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
    bloc->balance().selectCurrentCustomerId(1);
    // All four loads start on the selection itself. The open customer load comes last.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"invoices", "payments", "memos", "customers"}));
    bloc->balance().selectCurrentCustomerId(2);
    ASSERT_EQ(fake.pendingGets.size(), 2u);
    // Answers the second selection first, so the answer for customer 1 arrives late, when customer
    // 2 is already shown.
    fake.pendingGets[1].resolve(IdMap<customers::Customer>());
    ASSERT_TRUE(bloc->balance().customerBalanceData().value());
    EXPECT_EQ(bloc->balance().customerBalanceData().value()->customer->title, QStringLiteral("Globex"));
    fake.pendingGets[0].resolve(IdMap<customers::Customer>());
    EXPECT_EQ(bloc->balance().customerBalanceData().value()->customer->id, 2) << "the late answer for customer 1 publishes nothing";

    bloc->balance().selectCurrentCustomerId(1);
    EXPECT_EQ(bloc->balance().customerBalanceData().value(), nullptr) << "selecting clears the data first";
    // The third selection opened the promise at index 2. An empty optional stands for a failed
    // load, and although the other loads succeeded no partial data is published.
    fake.pendingGets[2].resolve(std::nullopt);
    EXPECT_EQ(bloc->balance().customerBalanceData().value(), nullptr) << "a failed call gives none";
}

} // namespace OLP_TEST_FILE
