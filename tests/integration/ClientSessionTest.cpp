// The backend client against the stand-in backend, through the real TLS channel: sign-in,
// tokens, the start-up loads, the visits refresh and sign-out.
#include <algorithm>
#include <set>

#include "Handlers.h"
#include "integration/support/ClientFixture.h"
#include "visits.pb.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The order is part of the test: from the fourth entry on, the start-up test compares it with the
// order of arrival. The full path is needed because two services have a method called
// ListProducts. OneDayOverrides is left out, since it runs after these and is checked by itself.
const std::vector<std::string> kStartupMethods = {
    "/accounts.AccountsService/GetAccount",
    "/routes.RoutesService/ListRoutes",
    "/locations.LocationsService/ListLocations",
    "/customers.CustomersService/ListCustomers",
    "/users.UsersService/ListUsers",
    "/routes.RoutesService/ListScheduleRanges",
    "/products.ProductsService/ListProducts",
    "/products.ProductsService/ListProductFamilies",
    "/products.ProductsService/ListProductImages",
    "/vendors.VendorsService/ListProducts",
    "/vendors.VendorsService/ListVendors",
    "/taxes.TaxesService/ListTaxes",
    "/commissions_subsidies.CommissionsSubsidiesService/ListCommissionsSubsidies",
    "/vendors.VendorsService/ListPurchaseOrders",
    "/vendors.VendorsService/ListReceipts",
    "/reports.ReportsService/ListPresets",
    "/accounts.AccountsService/ListReasonCodes",
    "/equipment.EquipmentService/ListEquipment",
    "/reports.ReportsService/ListReportModels",
    "/service_calls.ServiceCallsService/ListServiceCalls",
    "/products.ProductsService/MergeCandidates",
    "/locations.LocationsService/ListInventoryTransfers",
};

bool isStartupMethod(const std::string& m)
{
    return std::find(kStartupMethods.begin(), kStartupMethods.end(), m) != kStartupMethods.end();
}

// Returns a marker for a missing key, so a test can tell a header that was not sent from one sent
// with an empty value.
std::string metadataValue(const sim::CallRecord& call, const std::string& key)
{
    auto it = call.metadata.find(key);
    return it == call.metadata.end() ? std::string("<none>") : it->second;
}

// Keeps just the roles and the token, the two things the currentUser cache is given to decide
// whether the start-up loads run.
CurrentUser currentUserOf(const RedizavUser& user)
{
    return CurrentUser{user.roles, user.token};
}

} // namespace

// Two singletons share the work here. VevazizArar holds the session: the user, the tokens and the
// last sign-in failure. Ridozudo makes the data calls and keeps their answers in caches that
// listeners follow. The tests sign in through the fixture, steer the server by holding or failing
// methods, and then compare the recorded calls with the state of both singletons. Most waits are
// on a condition; settle is used where nothing is expected to happen.
class ClientSessionTest : public ClientFixture {};

TEST_F(ClientSessionTest, SignInDecodesTheTokenAndSendsNoMetadata)
{
    RedizavUser user;
    // The macro ends the test when the sign-in fails, so the checks below do not run on a default
    // user.
    ASSERT_NO_FATAL_FAILURE(user = signIn("admin"));
    EXPECT_TRUE(user.isSignedIn);
    EXPECT_FALSE(user.token.isEmpty());
    EXPECT_TRUE(user.hasRole(UserRoles::admin));
    ASSERT_TRUE(user.userId.has_value());
    ASSERT_TRUE(user.expireAt.has_value());
    EXPECT_GT(*user.expireAt, QDateTime::currentSecsSinceEpoch());
    ASSERT_TRUE(user.refreshToken.has_value());
    EXPECT_FALSE(user.refreshToken->isEmpty());

    auto calls = callsOf("/users.UsersService/GetAuthToken");
    ASSERT_EQ(calls.size(), 1u);
    // There is no token yet when this call is made, so the bearer key has to be absent and not
    // merely empty.
    EXPECT_EQ(metadataValue(calls[0], "bearer"), "<none>");
}

TEST_F(ClientSessionTest, BadCredentialsGiveNoUserAndLeaveTheSessionAsItWas)
{
    const auto& login = sim::demoLogins().front();
    struct Case {
        QString account, email, password;
    };
    // Each row spoils one of the three fields and keeps the other two right, so every field is
    // shown to matter by itself.
    const std::vector<Case> cases = {
        {QString::fromStdString(login.accountCode), QString::fromStdString(login.email), QStringLiteral("wrong-password")},
        {QStringLiteral("NO-SUCH-ACCOUNT"), QString::fromStdString(login.email), QString::fromStdString(login.password)},
        {QString::fromStdString(login.accountCode), QStringLiteral("nobody@example.invalid"), QString::fromStdString(login.password)},
    };
    for (const auto& c : cases) {
        auto user = await(VevazizArar::instance().signInWithEmailAndPassword(c.account, c.email, c.password, QString()));
        EXPECT_FALSE(user.has_value()) << c.email.toStdString();
        ASSERT_TRUE(VevazizArar::instance().lastFailure().has_value());
        // The kind is checked as well as the missing user, because a lost connection would also
        // give no user.
        EXPECT_EQ(VevazizArar::instance().lastFailure()->kind, SignInFailure::Rejected);
        EXPECT_FALSE(VevazizArar::instance().user().isSignedIn);
    }
}

TEST_F(ClientSessionTest, TheTokenAndPasswordNeverReachTheLog)
{
    const auto& login = sim::demoLogins().front();
    setConsoleEnabled(true);
    RedizavUser user;
    ASSERT_NO_FATAL_FAILURE(user = signIn("admin"));
    // This load runs with the session's token, and the sign-in after it sends a wrong password.
    // The log has then had a chance to pick up each of the three secrets looked for below.
    Ridozudo::instance().loadProducts();
    waitUntil([] { return Ridozudo::instance().products.hasValue(); });
    await(VevazizArar::instance().signInWithEmailAndPassword(QString::fromStdString(login.accountCode),
                                                             QString::fromStdString(login.email), QStringLiteral("secret-typo"),
                                                             QString()));
    setConsoleEnabled(false);
    const QString log = logger().getLog();
    // An empty token would fail this check and not slip through, because a QString contains the
    // empty string.
    EXPECT_FALSE(log.contains(user.token));
    EXPECT_FALSE(log.contains(QString::fromStdString(login.password)));
    EXPECT_FALSE(log.contains(QStringLiteral("secret-typo")));
}

TEST_F(ClientSessionTest, ARestoredSessionKeepsItsRefreshToken)
{
    RedizavUser first;
    ASSERT_NO_FATAL_FAILURE(first = signIn("admin"));
    // Drops the session in memory, so the refresh token saved in first is all that the next
    // sign-in has to work with.
    VevazizArar::instance().resetForTests();
    const auto restored = await(VevazizArar::instance().signInWithRefreshToken(*first.refreshToken));
    EXPECT_TRUE(restored.hasRole(UserRoles::admin));
    EXPECT_FALSE(restored.token.isEmpty());
    // The refreshed session has to carry the same refresh token on, or it could not be restored a
    // second time.
    EXPECT_EQ(restored.refreshToken, first.refreshToken);
    auto calls = callsOf("/users.UsersService/RefreshToken");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(metadataValue(calls[0], "bearer"), "<none>");
}

TEST_F(ClientSessionTest, AnUnknownRefreshTokenGivesTheFallbackUser)
{
    const auto user = await(VevazizArar::instance().signInWithRefreshToken(QStringLiteral("not-a-refresh-token")));
    EXPECT_TRUE(user.token.isEmpty());
    EXPECT_EQ(user.roles, std::vector<UserRoles>{UserRoles::driver});
    // The fallback user counts as signed in although its token is empty and its only role is
    // driver. Code that needs a real session therefore can't rely on isSignedIn alone; the token
    // or lastFailure tells the difference.
    EXPECT_TRUE(user.isSignedIn);
    ASSERT_TRUE(VevazizArar::instance().lastFailure().has_value());
    EXPECT_EQ(VevazizArar::instance().lastFailure()->kind, SignInFailure::Rejected);
}

TEST_F(ClientSessionTest, AnUnreachableBackendIsToldApartFromARefusal)
{
    DeploymentSettings::current().port = 1; // nothing listens there
    // The channel has to be dropped after the port is changed, so that the next call connects with
    // the new setting and not over an existing connection.
    ZizidGrpcChannel::resetForTests();
    const auto user = await(VevazizArar::instance().signInWithRefreshToken(QStringLiteral("any")), 30000);
    EXPECT_TRUE(user.token.isEmpty());
    ASSERT_TRUE(VevazizArar::instance().lastFailure().has_value());
    // The user looks the same as after a refused token, with an empty token in both cases. Only
    // the kind of failure separates no connection from a refusal.
    EXPECT_EQ(VevazizArar::instance().lastFailure()->kind, SignInFailure::Unreachable);
}

TEST_F(ClientSessionTest, AnExpiredTokenIsRefreshedOnceBeforeTheCall)
{
    RedizavUser user;
    ASSERT_NO_FATAL_FAILURE(user = signIn("admin"));
    // Ten seconds before expiry the cached token is still used ...
    scope_->clock->set(QDateTime::fromSecsSinceEpoch(*user.expireAt));
    // Forgets the calls of the sign-in, so the counts below cover this step only.
    server().clearCalls();
    Ridozudo::instance().getAccount();
    ASSERT_TRUE(waitUntil([] { return Ridozudo::instance().account.hasValue(); }));
    // A clock standing exactly at expireAt does not trigger a refresh yet; the limit itself still
    // belongs to the valid time.
    EXPECT_TRUE(callsOf("/users.UsersService/RefreshToken").empty());
    EXPECT_EQ(metadataValue(callsOf("/accounts.AccountsService/GetAccount").at(0), "bearer"), user.token.toStdString());

    // ... one second later the next call refreshes first, and carries the new token.
    scope_->clock->set(QDateTime::fromSecsSinceEpoch(*user.expireAt + 1));
    server().advanceClock(1);
    server().clearCalls();
    bool done = false;
    Ridozudo::instance().loadUsers().then([&](const rx::Unit&) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    const auto refreshes = callsOf("/users.UsersService/RefreshToken");
    ASSERT_EQ(refreshes.size(), 1u);
    const auto loads = callsOf("/users.UsersService/ListUsers");
    ASSERT_EQ(loads.size(), 1u);
    // Call ids grow in the order of arrival, so a greater id shows that the load was sent after
    // the refresh and not beside it.
    EXPECT_GT(loads[0].id, refreshes[0].id);
    const std::string bearer = metadataValue(loads[0], "bearer");
    // The load has to carry the token the session holds now, after the refresh, which shows that
    // the new token was stored before the waiting call went out.
    EXPECT_EQ(bearer, VevazizArar::instance().user().token.toStdString());
    EXPECT_EQ(metadataValue(loads[0], "grpc-accept-encoding").find("gzip") != std::string::npos, true);
    EXPECT_TRUE(Ridozudo::instance().users.hasValue());
}

TEST_F(ClientSessionTest, AUserWithoutAnAllowedRoleStartsNoLoads)
{
    RedizavUser driver;
    ASSERT_NO_FATAL_FAILURE(driver = signIn("driver"));
    server().clearCalls();
    // A real token with a role that is not allowed: the role alone has to stop the loads.
    Ridozudo::instance().cachesForTests().currentUser.add(currentUserOf(driver));
    // The reverse case: the role is allowed, but the token is one the backend never gave out. This
    // must start nothing either.
    Ridozudo::instance().cachesForTests().currentUser.add(CurrentUser{{UserRoles::admin}, QStringLiteral("unknown")});
    // There is no event to wait for when nothing should happen, so this gives a load started by
    // mistake the time to reach the server.
    settle();
    for (const auto& c : server().calls())
        EXPECT_FALSE(isStartupMethod(c.method)) << c.method;
}

TEST_F(ClientSessionTest, TheStartupLoadsRunInOrderNeverMoreThanThreeAtATime)
{
    RedizavUser user;
    ASSERT_NO_FATAL_FAILURE(user = signIn("admin"));
    // The sign-in's calls are forgotten and each start-up method is put on hold before the user is
    // added below, because adding the user is what starts the loads.
    server().clearCalls();
    for (const auto& m : kStartupMethods)
        server().holdMethod(m, true);

    Ridozudo::instance().cachesForTests().currentUser.add(currentUserOf(user));
    std::vector<std::string> started;
    // Release the held calls one at a time, always the oldest, and watch what arrives.
    for (std::size_t released = 0; released < kStartupMethods.size(); ++released) {
        // Waits for the exact number of calls that should be held: three while enough remain, then
        // fewer. Of the 22 methods, 20 released leave 2 held and 21 released leave 1. A limit
        // below three would never reach the count, and one above it would pass it.
        ASSERT_TRUE(waitUntil([&] {
            return !server().heldCalls().empty() &&
                   (server().heldCalls().size() == std::min<std::size_t>(3, kStartupMethods.size() - released));
        })) << "after " << released << " released";
        EXPECT_LE(server().heldCalls().size(), 3u);
        const auto held = server().heldCalls();
        // Ids grow with arrival, so the smallest is the oldest call. Releasing one at a time frees
        // a single slot, which is what makes the order of the later loads exact.
        server().releaseCall(*std::min_element(held.begin(), held.end()));
    }
    for (const auto& c : server().calls())
        if (isStartupMethod(c.method))
            started.push_back(c.method);
    // The first three start together and may reach the backend in any order; each later
    // load starts alone, when one ends, so from there the order is exact.
    ASSERT_EQ(started.size(), kStartupMethods.size());
    // Both groups of three are sorted before they are compared, so the check is on which methods
    // they are and not on who came first.
    std::vector<std::string> firstThree(started.begin(), started.begin() + 3);
    std::vector<std::string> expectedThree(kStartupMethods.begin(), kStartupMethods.begin() + 3);
    std::sort(firstThree.begin(), firstThree.end());
    std::sort(expectedThree.begin(), expectedThree.end());
    EXPECT_EQ(firstThree, expectedThree);
    EXPECT_EQ(std::vector<std::string>(started.begin() + 3, started.end()),
              std::vector<std::string>(kStartupMethods.begin() + 3, kStartupMethods.end()));

    // Afterwards the overrides, and every cache has its value.
    ASSERT_TRUE(waitUntil([] { return Ridozudo::instance().refreshTimerActive(); }));
    // The timer becomes active at the end of the start-up, so by now the overrides must have been
    // asked for, and once only.
    EXPECT_EQ(callsOf("/routes.RoutesService/OneDayOverrides").size(), 1u);
    auto& r = Ridozudo::instance();
    EXPECT_TRUE(r.account.hasValue());
    EXPECT_TRUE(r.routes.hasValue());
    EXPECT_TRUE(r.products.hasValue() && !r.products.value()->empty());
    // The maps keyed by SKU are filled from loads too, so a plain list with data but an empty map
    // would point at the step that builds the index.
    EXPECT_TRUE(r.productsBySkuId.hasValue() && !r.productsBySkuId.value()->empty());
    EXPECT_TRUE(r.locationsBySkuLocationId.hasValue() && !r.locationsBySkuLocationId.value()->empty());
    EXPECT_TRUE(r.warehouseTransfers.hasValue());
    EXPECT_TRUE(r.oneDayOverridesByDate.hasValue());
}

TEST_F(ClientSessionTest, AFailedLoadLeavesItsCacheAndTheOthersGoOn)
{
    // Failing before the sign-in: the sign-in starts a load of its own.
    server().failMethod("/products.ProductsService/ListProducts", grpc::StatusCode::INTERNAL, "products are down");
    RedizavUser user;
    ASSERT_NO_FATAL_FAILURE(user = signIn("admin"));
    bool done = false;
    // The future completes although one of its loads fails, so a single broken method can't block
    // the start-up.
    Ridozudo::instance().loadData().then([&](const rx::Unit&) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // The cache has no value at all, which differs from an empty list: a listener can tell data
    // that never came from data that is empty.
    EXPECT_FALSE(Ridozudo::instance().products.hasValue());
    EXPECT_TRUE(Ridozudo::instance().warehouseTransfers.hasValue());
    EXPECT_TRUE(Ridozudo::instance().refreshTimerActive());
    EXPECT_TRUE(logger().getLog().contains(QStringLiteral("[Network] Loaded products (gRPC Error (code: 13, codeName: INTERNAL, "
                                                          "message: products are down")));
}

TEST_F(ClientSessionTest, DefaultVisitsDownloadOnEveryRefreshSignalAndAreGivenAgainOnlyWhenChanged)
{
    ASSERT_NO_FATAL_FAILURE(signIn("admin"));
    std::vector<std::size_t> lists;
    auto& r = Ridozudo::instance();
    // The signal is added before anyone listens. The listener that comes later gets it replayed,
    // so one download follows without a new signal.
    r.cachesForTests().visitsRefresh.add(true);
    SharedList<visits::Visit> firstList;
    auto sub = r.defaultVisits().listen([&](const SharedList<visits::Visit>& v) {
        // Keeps the first list, as one of its visits is changed on the server further down and the
        // id is taken from here.
        if (!firstList)
            firstList = v;
        lists.push_back(v->size());
    });
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 1; })); // one download for the replayed signal
    EXPECT_GT(lists[0], 0u);
    auto calls = callsOf("/visits.VisitsService/ListVisits");
    ASSERT_EQ(calls.size(), 1u);
    const auto* request = dynamic_cast<const visits::ListVisitsRequest*>(calls[0].request.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->page_size(), 5000);
    EXPECT_EQ(request->since(), Ridozudo::getLast2DaysDate());

    // Every signal downloads; an answer equal to the last one is not given again, so an
    // idle refresh rebuilds nothing downstream.
    r.cachesForTests().visitsRefresh.add(true);
    // Waits for the download itself and then settles. Checking the number of lists straight away
    // would pass before the second answer had been handled.
    ASSERT_TRUE(waitUntil([&] { return callsOf("/visits.VisitsService/ListVisits").size() == 2; }));
    settle();
    EXPECT_EQ(lists.size(), 1u) << "the same answer again";

    // A visit changed on the backend: the next answer is given.
    {
        // The server's store is shared with the code that answers calls, so the change is made
        // under its lock. The block ends, and the lock with it, before the next refresh is asked
        // for.
        std::lock_guard lock(server().env().store.mutex());
        auto& table = server().env().store.table("visits");
        ASSERT_TRUE(firstList && !firstList->empty());
        const auto* stored = table.findId(firstList->front()->id());
        ASSERT_NE(stored, nullptr);
        // The stored message is const, so a new one of the same type is made, filled and put back
        // under the same id.
        std::unique_ptr<google::protobuf::Message> changed(stored->New());
        changed->CopyFrom(*stored);
        auto* visit = dynamic_cast<visits::Visit*>(changed.get());
        ASSERT_NE(visit, nullptr);
        // Adding to the notes guarantees a message that differs from the last answer, whatever the
        // notes held before.
        visit->set_notes(visit->notes() + " (changed by the test)");
        table.put(std::move(changed));
    }
    r.cachesForTests().visitsRefresh.add(true);
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 2; }));

    // A failed download sends nothing: the listener keeps its list.
    server().failMethod("/visits.VisitsService/ListVisits", grpc::StatusCode::UNAVAILABLE, "down");
    r.cachesForTests().visitsRefresh.add(true);
    // The fourth call is the failing one: first download, same answer, changed answer, failure.
    waitUntil([&] { return callsOf("/visits.VisitsService/ListVisits").size() == 4; });
    settle();
    EXPECT_EQ(lists.size(), 2u);
}

TEST_F(ClientSessionTest, SignOutEndsTheSessionAndEmptiesEveryCache)
{
    RedizavUser user;
    ASSERT_NO_FATAL_FAILURE(user = signIn("admin"));
    bool done = false;
    Ridozudo::instance().loadData().then([&](const rx::Unit&) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // The caches must hold data first, otherwise finding them empty after the sign-out would prove
    // nothing.
    ASSERT_FALSE(Ridozudo::instance().products.value()->empty());

    // A load still on its way when the session ends is dropped.
    server().holdMethod("/products.ProductsService/ListProducts", true);
    Ridozudo::instance().loadProducts();
    // The load has to be waiting at the server before the sign-out, or it would not be the late
    // answer this part is about.
    ASSERT_TRUE(waitForHeld(1, "/products.ProductsService/ListProducts"));

    // Both calls are needed: this one stops the timer and empties the caches, the next one ends
    // the user's session.
    Ridozudo::instance().signOut();
    VevazizArar::instance().signOut();
    EXPECT_FALSE(Ridozudo::instance().refreshTimerActive());
    EXPECT_FALSE(VevazizArar::instance().user().isSignedIn);
    EXPECT_TRUE(VevazizArar::instance().user().token.isEmpty());
    auto& r = Ridozudo::instance();
    // After a sign-out the caches hold an empty value and not none, so value() can still be read
    // and listeners are given the empty state.
    EXPECT_TRUE(r.products.value()->empty());
    EXPECT_TRUE(r.customers.value()->empty());
    EXPECT_TRUE(r.users.value()->empty());
    EXPECT_TRUE(r.warehouseTransfers.value()->empty());
    EXPECT_FALSE(r.account.value()->has_id());

    server().releaseAll();
    settle();
    EXPECT_TRUE(r.products.value()->empty()); // the late answer did not bring the data back
}

TEST_F(ClientSessionTest, OverrideRangesWidenOverTheCache)
{
    ASSERT_NO_FATAL_FAILURE(signIn("admin"));
    auto& r = Ridozudo::instance();
    // Gives a copy of the latest request, since the list of calls it is read from ends with the
    // lambda.
    auto requestOf = [&]() {
        auto calls = callsOf("/routes.RoutesService/OneDayOverrides");
        EXPECT_FALSE(calls.empty());
        return *dynamic_cast<const routes::OneDayOverridesRequest*>(calls.back().request.get());
    };
    auto utc = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC); };
    auto secs = [](const QDateTime& dt) { return dt.toSecsSinceEpoch(); };

    // Without a range: three months either side of the current month.
    scope_->clock->set(QDateTime(QDate(2026, 3, 15), QTime(12, 0), Qt::LocalTime));
    await(r.loadOneDayOverrides());
    // The range runs between first days of months. From 15 March 2026, three months back is 1
    // December 2025 and three months on is 1 June 2026; the day of the month plays no part.
    EXPECT_EQ(requestOf().from().seconds(), secs(utc(2025, 12, 1)));
    EXPECT_EQ(requestOf().to().seconds(), secs(utc(2026, 6, 1)));

    // With a range and an empty cache: 90 days either side.
    r.resetForTests();
    await(r.loadOneDayOverrides(utc(2026, 5, 10), utc(2026, 5, 11)));
    // Here days are counted and not months: 10 May less 90 days is 9 February, and 11 May plus 90
    // days is 9 August.
    EXPECT_EQ(requestOf().from().seconds(), secs(utc(2026, 2, 9)));
    EXPECT_EQ(requestOf().to().seconds(), secs(utc(2026, 8, 9)));
}

} // namespace OLP_TEST_FILE
