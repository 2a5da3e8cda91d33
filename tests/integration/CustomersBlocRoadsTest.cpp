// The customers bloc against the stand-in backend: creating an account with a location,
// archiving it, the selected customer's balance data and failed writes.
#include "blocs/accounts/CustomersBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UICustomer.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kUpsert = "/customers.CustomersService/UpsertCustomerLocations";

// Keeps the recorded order and any repeats, and drops calls to other methods. Calls A, X, B, A
// with A and B wanted give A, B, A, so comparing the result with a fixed list checks both the
// order and that nothing was called twice.
std::vector<std::string> methodsAmong(const std::vector<sim::CallRecord>& calls, const std::vector<std::string>& wanted)
{
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (std::find(wanted.begin(), wanted.end(), c.method) != wanted.end())
            out.push_back(c.method);
    return out;
}
} // namespace

// Each test drives a real CustomersBloc over the Ridozudo singleton, whose data is loaded before
// the bloc is made. Edits go through editor(), the selection and its balance are read from
// balance(), and the outcome is checked in the bloc's list, the shared cache and the recorded
// calls.
class CustomersBlocRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion inside a called function only leaves that function. The wrapper ends
        // this one too, so nothing is built on a failed base setup.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
        // An empty map is fed in by hand. The customer list must have a value right after it,
        // because the tests read the list without waiting.
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        ASSERT_TRUE(bloc->customerList().hasValue());
        // The calls made by loading are dropped, so that the tests count only their own.
        server().clearCalls();
    }

    // A new account with one new location, filled in through the change actions.
    void fillNewAccount(const QString& code)
    {
        // The order matters: the customer is begun first, selecting no location then begins a new
        // one, and the location changes apply to that one until saveLocation puts it into the
        // customer. Code "HF1" gives the location code "HF1-1".
        bloc->editor().createCustomerToEdit();
        bloc->editor().changeCustomerTitle(QStringLiteral("Harbor Foods"));
        bloc->editor().changeCustomerCode(code);
        bloc->editor().selectLocationToEdit(std::nullopt);
        bloc->editor().changeLocationTitle(QStringLiteral("Dock"));
        bloc->editor().changeLocationCode(code + QStringLiteral("-1"));
        bloc->editor().changeLocationAddress(QStringLiteral("1 Pier Road"));
        ASSERT_TRUE(bloc->editor().saveLocation(true));
        ASSERT_TRUE(bloc->editor().validateCustomer());
    }

    std::shared_ptr<CustomersBloc> bloc;
};

TEST_F(CustomersBlocRoadsTest, ANewAccountGetsItsIdsAndJoinsTheList)
{
    ASSERT_NO_FATAL_FAILURE(fillNewAccount(QStringLiteral("HF1")));
    const auto answer = await(bloc->editor().uploadCustomer());
    ASSERT_TRUE(answer.success);
    ASSERT_TRUE(answer.data && answer.data->size() == 1u);
    // A reference into answer, which lives to the end of the test, so the waits below can capture
    // it.
    const auto& saved = answer.data->front();
    EXPECT_NE(saved.id(), 0) << "the backend gives the new customer its id";
    ASSERT_EQ(saved.locations_size(), 1);
    EXPECT_NE(saved.locations(0).id(), 0) << "and its location its own";
    EXPECT_EQ(bloc->balance().currentCustomerId().value(), std::optional<int>(0)) << "a new customer is selected as 0";
    // The finished upload does not promise that the bloc's list has been rebuilt, so the test
    // waits until the new id can be found.
    ASSERT_TRUE(waitUntil([this, &saved] { return bloc->getUICustomerById(saved.id()) != nullptr; }));
    const auto listed = bloc->getUICustomerById(saved.id());
    EXPECT_EQ(listed->title, QStringLiteral("Harbor Foods"));
    ASSERT_EQ(listed->locationGroups.size(), 1u);
    EXPECT_EQ(listed->locationGroups[0]->location->title(), "Dock");

    // Saving a second location of the saved account keeps the first.
    bloc->editor().selectCustomerToEdit(listed);
    // The account now has its own id, and selecting no location again starts a second one beside
    // the first.
    bloc->editor().selectLocationToEdit(std::nullopt);
    bloc->editor().changeLocationTitle(QStringLiteral("Office"));
    bloc->editor().changeLocationCode(QStringLiteral("HF1-2"));
    bloc->editor().changeLocationAddress(QStringLiteral("2 Pier Road"));
    ASSERT_TRUE(bloc->editor().saveLocation(true));
    ASSERT_TRUE(await(bloc->editor().uploadCustomer()).success);
    ASSERT_TRUE(waitUntil([this, &saved] {
        const auto c = bloc->getUICustomerById(saved.id());
        return c && c->locationGroups.size() == 2u;
    }));
    // The selection is now the real id; while the account was new it was 0.
    EXPECT_EQ(bloc->balance().currentCustomerId().value(), std::optional<int>(saved.id()));
}

TEST_F(CustomersBlocRoadsTest, AFailedUploadKeepsTheEditedAccount)
{
    ASSERT_NO_FATAL_FAILURE(fillNewAccount(QStringLiteral("HF2")));
    const auto edited = bloc->editor().customerToEdit().value();
    server().failMethod(kUpsert, grpc::StatusCode::INVALID_ARGUMENT, "code taken");
    const auto answer = await(bloc->editor().uploadCustomer());
    EXPECT_FALSE(answer.success);
    // The pointer is compared: after the failure the editor still holds the same object, with its
    // code and its one location, so the user can correct it and upload again.
    EXPECT_EQ(bloc->editor().customerToEdit().value(), edited);
    EXPECT_EQ(edited->code, QStringLiteral("HF2"));
    EXPECT_EQ(edited->locationGroups.size(), 1u);
    EXPECT_FALSE(errors.isEmpty()) << "the failure reaches the error stream";
}

TEST_F(CustomersBlocRoadsTest, ArchivingStoresTheCustomerInactiveAndReloads)
{
    const auto list = bloc->customerList().value();
    ASSERT_GE(list.size(), 2u);
    const auto customer = list.front();
    await(bloc->editor().archiveCustomer(*customer));
    // The archive comes first, then locations and customers are reloaded in that order, once each.
    EXPECT_EQ(methodsAmong(server().calls(), {"/customers.CustomersService/ArchiveCustomers", "/locations.LocationsService/ListLocations",
                                              "/customers.CustomersService/ListCustomers"}),
              (std::vector<std::string>{"/customers.CustomersService/ArchiveCustomers", "/locations.LocationsService/ListLocations",
                                        "/customers.CustomersService/ListCustomers"}));
    // The shared cache keeps the archived customer and marks it inactive; leaving it out is the
    // work of the bloc's list.
    EXPECT_FALSE(Ridozudo::instance().customers.value()->value(customer->id)->active()) << "stored inactive";
    EXPECT_EQ(bloc->getUICustomerById(customer->id), nullptr) << "and gone from the list";
    EXPECT_EQ(bloc->balance().currentCustomerId().value(), std::optional<int>(customer->id));

    // A refused archive still reloads and selects.
    server().clearCalls();
    server().failMethod("/customers.CustomersService/ArchiveCustomers", grpc::StatusCode::UNAVAILABLE, "down");
    // The first customer has left the list, so the front is now another one. The size check at the
    // start makes sure that there is one.
    const auto other = bloc->customerList().value().front();
    await(bloc->editor().archiveCustomer(*other));
    // The reload does not depend on the archive's success: one list call is made even though the
    // archive was refused.
    EXPECT_EQ(callsOf("/customers.CustomersService/ListCustomers").size(), 1u);
    EXPECT_EQ(bloc->balance().currentCustomerId().value(), std::optional<int>(other->id));
}

TEST_F(CustomersBlocRoadsTest, BalanceDataLoadsInFourCallsInOrder)
{
    const auto customer = bloc->customerList().value().front();
    bloc->balance().selectCurrentCustomerId(customer->id);
    // Selecting a customer clears the old data at once, so one customer's balance is not shown for
    // another while the calls run.
    EXPECT_EQ(bloc->balance().customerBalanceData().value(), nullptr) << "none while it loads";
    ASSERT_TRUE(waitUntil([this] { return bloc->balance().customerBalanceData().value() != nullptr; }));
    EXPECT_EQ(methodsAmong(server().calls(), {"/delivery.DeliveryService/ListInvoices", "/delivery.DeliveryService/ListPayments",
                                              "/delivery.DeliveryService/ListCreditMemos", "/customers.CustomersService/GetCustomers"}),
              (std::vector<std::string>{"/delivery.DeliveryService/ListInvoices", "/delivery.DeliveryService/ListPayments",
                                        "/delivery.DeliveryService/ListCreditMemos", "/customers.CustomersService/GetCustomers"}));
    const auto data = bloc->balance().customerBalanceData().value();
    EXPECT_EQ(data->customer->title, customer->title) << "merged with the list's customer";

    // A load for a customer no longer selected publishes nothing.
    const auto second = bloc->customerList().value()[1];
    server().clearCalls();
    bloc->balance().selectCurrentCustomerId(customer->id);
    // The second selection follows with no wait between, so the first load is overtaken before it
    // can publish.
    bloc->balance().selectCurrentCustomerId(second->id);
    ASSERT_TRUE(waitUntil([this] { return bloc->balance().customerBalanceData().value() != nullptr; }));
    // Gives a late result of the first load time to arrive; without this, data for the wrong
    // customer could turn up after the check.
    settle();
    EXPECT_EQ(bloc->balance().customerBalanceData().value()->customer->id, second->id);
}

} // namespace OLP_TEST_FILE
