// The customer calls against the stand-in backend.
#include "integration/support/FieldCallsSupport.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kCustomersList = "/customers.CustomersService/ListCustomers";
const std::string kCustomersGet = "/customers.CustomersService/GetCustomers";
const std::string kCustomersUpsert = "/customers.CustomersService/UpsertCustomerLocations";
const std::string kCustomersArchive = "/customers.CustomersService/ArchiveCustomers";

} // namespace

class CustomerCallsTest : public FieldCallsFixture {
protected:
    static bool logHasLine(const QString& line)
    {
        // The text is escaped because lines such as "[Network] customers archive failed" hold
        // brackets, which a pattern would read as a character set. The newline or end after it
        // keeps a longer line with the same beginning from matching.
        return QRegularExpression(QStringLiteral(":  ") + QRegularExpression::escape(line) + QStringLiteral("(\n|$)"))
            .match(logger().getLog())
            .hasMatch();
    }
};

TEST_F(CustomerCallsTest, FetchingCustomersMergesThemIntoTheCache)
{
    auto& r = Ridozudo::instance();
    // Before any list has arrived the cache starts with exactly the fetched customers.
    auto fetched = await(r.getCustomers({2, 1}));
    ASSERT_TRUE(fetched.has_value());
    // The ids are asked for as 2, 1 and not in rising order, so this also shows that the asked
    // order is kept in the result, in the cache and in the request.
    EXPECT_EQ(fetched->keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(r.customers.value()->keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(r.customers.value()->value(1), fetched->value(1)) << "the cache holds the records returned";
    const auto request = lastRequest<customers::GetCustomersRequest>(kCustomersGet);
    EXPECT_EQ(std::vector<int>(request.ids().begin(), request.ids().end()), (std::vector<int>{2, 1}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadCustomer in ")));

    // Into a loaded cache: the fetched ones are replaced in place, the others stay.
    await(r.loadCustomers());
    // This map is kept as the state before the merge. The comparison below works because a merge
    // publishes another map and leaves this one with its old record 3.
    const auto loaded = r.customers.value();
    ASSERT_GT(loaded->size(), 3u);
    fetched = await(r.getCustomers({3}));
    ASSERT_TRUE(fetched.has_value());
    const auto merged = r.customers.value();
    EXPECT_EQ(merged->keys(), loaded->keys());
    // Records are compared by pointer. For customer 3 both sides must be false, as a new record
    // took its place; for customer 1 both must be true, as its record was not touched.
    for (const auto& [id, customer] : *loaded)
        EXPECT_EQ(merged->value(id) == customer, id != 3) << "customer " << id;

    // An answer without the asked customer leaves it out of the result and the cache.
    server().answerEmpty(kCustomersGet);
    // An empty answer is still a success: the optional has a value and the map in it is empty.
    // Only a failed call gives no value at all.
    fetched = await(r.getCustomers({4}));
    ASSERT_TRUE(fetched.has_value());
    EXPECT_TRUE(fetched->empty());
    EXPECT_EQ(r.customers.value()->keys(), loaded->keys());
    server().answerEmpty(kCustomersGet, false);

    // A failure gives none and leaves the cache.
    const auto before = r.customers.value();
    server().failMethod(kCustomersGet, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(r.getCustomers({3})).has_value());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadCustomer (") + errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("down")) +
                            QStringLiteral(" in ")));
    // The pointer is compared, so a failure must not publish even an equal copy of the map. Nor
    // does it push an error or touch the flag: the caller learns of it from the missing value, and
    // the log keeps the reason.
    EXPECT_EQ(r.customers.value(), before);
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(errors.isEmpty());
}

// Only the conversion from a stored customer to the upsert message is tested here, so no call
// reaches the backend. Some fields are set and others left out on purpose, to show what is carried
// over and what stays unset.
TEST_F(CustomerCallsTest, ACustomerIsSentWithItsLocationsAndAlwaysItsPaymentTerms)
{
    customers::Customer c;
    c.set_id(12);
    c.set_code("C12");
    c.set_title("Harbor Foods");
    c.add_emails("a@x.example");
    c.add_emails("b@x.example");
    c.set_addr_2("Suite 4");
    c.add_tags("Segment:Retail");
    c.set_route_id(3);
    c.set_active(true);
    c.set_ballance(1200);
    c.mutable_tax_area()->set_id(1);
    c.mutable_created_at()->set_seconds(100);
    auto* site = c.add_locations();
    site->set_id(5);
    site->set_title("Dock");
    site->set_lat(41.5f);
    site->set_po_box("PO 9");
    site->add_tags("Zone:A");
    site->mutable_created_at()->set_seconds(100);

    const auto u = CustomerCalls::upsertCustomerOf(c);
    EXPECT_EQ(u.id(), 12);
    EXPECT_EQ(u.title(), "Harbor Foods");
    EXPECT_EQ(u.emails_size(), 2);
    EXPECT_EQ(u.emails(1), "b@x.example");
    EXPECT_EQ(u.addr_2(), "Suite 4");
    EXPECT_EQ(u.tags_size(), 1);
    EXPECT_TRUE(u.has_payment_method()) << "sent even when the customer has none";
    EXPECT_TRUE(u.has_payment_period());
    // The wrapper is present with an empty value, which the backend can tell from a missing one.
    EXPECT_EQ(u.payment_method().value(), "");
    // The customer has a tax area with id 1, yet tax_area_id stays unset. The other fields here
    // were not set on the customer and must be absent from the message, not sent as empty text.
    EXPECT_FALSE(u.has_tax_area_id() || u.has_notes() || u.has_email() || u.has_country() || u.has_different_mailing_address() ||
                 u.has_ma_addr_1() || u.has_main_phone() || u.has_fax() || u.has_ext_phone_1() || u.has_ext_phone_type_1());
    ASSERT_EQ(u.locations_size(), 1);
    const auto& l = u.locations(0);
    EXPECT_EQ(l.id(), 5);
    EXPECT_EQ(l.title(), "Dock");
    EXPECT_FLOAT_EQ(l.lat(), 41.5f);
    EXPECT_EQ(l.po_box(), "PO 9");
    EXPECT_TRUE(l.has_contacts()) << "sent even when the location has no contacts";
    EXPECT_EQ(l.tags_size(), 0) << "a location's tags are not sent";

    c.clear_locations();
    // With a payment method on the customer, the wrapper carries its value in place of the empty
    // text.
    c.mutable_payment_method()->set_value("CHECK");
    const auto bare = CustomerCalls::upsertCustomerOf(c);
    EXPECT_EQ(bare.locations_size(), 0);
    EXPECT_EQ(bare.payment_method().value(), "CHECK");
}

TEST_F(CustomerCallsTest, SavingCustomersMakesOneCallThenOneReloadBeforeTheFlagGoesDown)
{
    auto& r = Ridozudo::instance();
    await(r.loadCustomers());
    // This is a copy, so the new title does not change the cached record.
    auto first = *r.customers.value()->value(1);
    first.set_title("Maple Ridge Clinic (north)");
    // No id is set, which marks the customer as new; the answer must bring one above 0.
    customers::Customer created;
    created.set_title("New Corner Store");

    server().clearCalls();
    // Holding the list call stops the save between its upsert and its reload, the only moment at
    // which the raised flag and the unfinished result can be seen together.
    server().holdMethod(kCustomersList, true);
    auto pending = r.upsertCustomers({first, created});
    ASSERT_TRUE(waitForHeld(1, kCustomersList));
    settle();
    EXPECT_FALSE(pending.isReady()) << "the save waits for the reload";
    EXPECT_EQ(flags, std::vector<bool>{true});
    // The reload has to be released before the wait, because the save cannot finish while it is
    // held.
    server().releaseAll();
    const auto saved = await(pending);
    server().holdMethod(kCustomersList, false);

    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    ASSERT_TRUE(saved.data.has_value());
    ASSERT_EQ(saved.data->size(), 2u);
    EXPECT_EQ((*saved.data)[0].title(), "Maple Ridge Clinic (north)");
    EXPECT_GT((*saved.data)[1].id(), 0);
    // Two customers go out in one request, followed by one reload, not a pair of calls for each
    // customer.
    EXPECT_EQ(callsOf(kCustomersUpsert).size(), 1u);
    EXPECT_EQ(callsOf(kCustomersList).size(), 1u);
    const auto request = lastRequest<customers::UpsertCustomerLocationsRequest>(kCustomersUpsert);
    ASSERT_EQ(request.customers_size(), 2);
    EXPECT_EQ(request.customers(1).locations_size(), 0);
    EXPECT_TRUE(request.customers(1).has_payment_method());
    EXPECT_TRUE(r.customers.value()->contains((*saved.data)[1].id())) << "the reload brought the new customer";
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded updating customer (") + okStatusOf<customers::Status>() + QStringLiteral(") in ")));

    // A failed reload is only logged; the save still succeeds and the cache keeps its map.
    const auto cache = r.customers.value();
    // The last argument limits the failure to one call, here the reload that follows the upsert.
    server().failMethod(kCustomersList, grpc::StatusCode::UNAVAILABLE, "reload down", 1);
    const auto again = await(r.upsertCustomers({first}));
    EXPECT_TRUE(again.success);
    EXPECT_EQ(r.customers.value(), cache);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CustomerCallsTest, ArchivingLeavesTheCacheToTheCaller)
{
    auto& r = Ridozudo::instance();
    await(r.loadCustomers());
    const auto cache = r.customers.value();
    // Unlike an upsert, an archive starts no reload, so the cache must still be the very same map
    // afterwards.
    const auto archived = await(r.archiveCustomers({30}));
    ASSERT_TRUE(archived.success) << archived.error.value_or(QString()).toStdString();
    EXPECT_EQ(lastRequest<customers::ArchiveCustomersRequest>(kCustomersArchive).ids_size(), 1);
    EXPECT_EQ(r.customers.value(), cache);
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] customers archive success")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(CustomerCallsTest, FailedWritesPushTheirTextAndLowerTheFlag)
{
    auto& r = Ridozudo::instance();
    customers::Customer c;
    c.set_id(1);
    c.set_title("Maple Ridge Clinic");
    // One row for each write. The call member reduces the different result types to success and
    // error, so that one loop can check them all.
    struct Case {
        std::string method;
        std::function<UpsertResponse<NoData>()> call;
        QString prefix;
        // The failure log line, given the failure text; timed unless it ends with no blank.
        std::function<QString(const QString&)> logLine;
        bool timed;
    };
    const std::vector<Case> cases = {
        {kCustomersUpsert,
         [&] {
             const auto res = await(r.upsertCustomers({c}));
             return UpsertResponse<NoData>{res.success, std::nullopt, res.error};
         },
         QStringLiteral("Error updating customer: "),
         [](const QString& text) { return QStringLiteral("[Network] Loaded updating customer (") + text + QStringLiteral(") in "); }, true},
        {kCustomersArchive, [&] { return await(r.archiveCustomers({1})); }, QStringLiteral("Error customers archive: "),
         [](const QString&) { return QStringLiteral("[Network] customers archive failed"); }, false},
    };
    const QString e = errorText(grpc::StatusCode::INTERNAL, QStringLiteral("broken"));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.method);
        // What the previous case left is cleared first; otherwise the second case would see true,
        // false, true, false in flags.
        flags.clear();
        errors.clear();
        logger().resetForTests();
        server().failMethod(k.method, grpc::StatusCode::INTERNAL, "broken");
        const auto res = k.call();
        EXPECT_FALSE(res.success);
        // The caller gets the bare error text, while the pushed text and the timed log line have
        // the prefix in front of it.
        EXPECT_EQ(res.error, e);
        const QString text = k.prefix + e;
        EXPECT_EQ(errors, QStringList{text});
        EXPECT_TRUE(k.timed ? logHasTimed(k.logLine(text)) : logHasLine(k.logLine(text)));
        // The last entry of logAtPush is the log as it stood when the error was pushed. The line
        // is missing there but present in the final log, which proves the order.
        EXPECT_FALSE(logAtPush.back().contains(k.logLine(text))) << "pushed before the failure is logged";
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    }
    EXPECT_TRUE(callsOf(kCustomersList).empty()) << "a failed save reloads nothing";
}

} // namespace OLP_TEST_FILE
