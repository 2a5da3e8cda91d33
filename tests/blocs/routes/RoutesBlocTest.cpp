// The routes bloc: the list from its inputs (no wait for visits), by id, the details route,
// the editor's errors cleared by a field action, a failed save keeping the edit, archiving
// that reloads even after a failure.
#include <gtest/gtest.h>

#include "blocs/routes/RoutesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIWarehouse.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Members are destroyed in reverse order, so the bloc goes first, while the subjects and counters
// its backend points to are still alive. The backend's lambdas capture this, so a fixture must
// stay at the address where it was built.
struct Fixture {
    test::TestPlatformScope platform;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    std::vector<routes::Route> saved;
    bool saveOk = true;
    bool archiveOk = true;
    int reloads = 0;
    std::unique_ptr<RoutesBloc> bloc;

    Fixture()
    {
        RoutesBackend b;
        b.routes = routes.stream();
        b.users = users.stream();
        b.customers = customers.stream();
        b.locations = locations.stream();
        // The route is recorded before the answer, so a refused save shows up in saved too. saveOk
        // is read at the time of the call, which lets a test flip it after construction.
        b.updateRoute = [this](const routes::Route& r) {
            saved.push_back(r);
            return rx::Future<bool>::ready(saveOk);
        };
        b.archiveRoute = [this](int) { return rx::Future<bool>::ready(archiveOk); };
        b.loadRoutes = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.now = []() { return QDateTime(QDate(2024, 5, 14), QTime(12, 0), Qt::UTC); };
        bloc = std::make_unique<RoutesBloc>(b);
        auto map = std::make_shared<IdMap<routes::Route>>();
        // Two codes are enough for a clash: giving route 1 the code R2 makes it a duplicate.
        for (auto [id, code] : {std::pair{1, "R1"}, std::pair{2, "R2"}}) {
            routes::Route r;
            r.set_id(id);
            r.set_code(code);
            map->insert(id, std::make_shared<routes::Route>(r));
        }
        routes.add(map);
        // Empty maps rather than no event: the list is joined from these inputs, and an empty
        // cache is still an answer. Visits are left out on purpose, since the first test checks
        // that the list comes without them.
        users.add(std::make_shared<const IdMap<users::User>>());
        customers.add(std::make_shared<const IdMap<customers::Customer>>());
        locations.add(std::make_shared<const IdMap<locations::Location>>());
        bloc->inPosesById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIPos>>>());
        bloc->inTrucks({});
        bloc->inWarehouses({});
    }
};

} // namespace

TEST(RoutesBloc, TheListComesWithoutVisitsAndFollowsTheCache)
{
    Fixture f;
    ASSERT_TRUE(f.bloc->uiRoutes().hasValue()) << "no wait for the first visits";
    EXPECT_EQ(f.bloc->uiRoutes().value().size(), 2u);
    EXPECT_EQ(f.bloc->uiRoutesById().value()->value(2)->code, QStringLiteral("R2"));
    f.bloc->inVisits(nullptr);
    EXPECT_EQ(f.bloc->uiRoutes().value().size(), 2u) << "absent visits count as empty";

    std::shared_ptr<UIRoute> details;
    auto sub = f.bloc->currentRouteDetails().listen([&details](const std::shared_ptr<UIRoute>& r) { details = r; });
    f.bloc->setCurrentRouteId(2);
    // No event loop runs here, so the details must arrive inside the setCurrentRouteId call.
    ASSERT_TRUE(details) << "the route details come without an audit log";
    EXPECT_EQ(details->code, QStringLiteral("R2"));
}

TEST(RoutesBloc, ErrorsStayUntilAFieldActionAndAFailedSaveKeepsTheEdit)
{
    Fixture f;
    f.bloc->editRoute(*f.bloc->uiRoutesById().value()->value(1));
    f.bloc->changeRouteCode(QStringLiteral("R2"));
    EXPECT_FALSE(f.bloc->validateRoute(true));
    ASSERT_TRUE(f.bloc->routeErrors().value());
    // Comparing whole vectors fixes the order as well: the code error comes before the warehouse
    // error.
    EXPECT_EQ(*f.bloc->routeErrors().value(), (std::vector<EditRouteError>{EditRouteError::existingCode, EditRouteError::emptyWarehouse}));
    // A default warehouse is enough to satisfy the rule, as the validation below passes with it.
    f.bloc->setWarehouse(std::make_shared<UIWarehouse>());
    EXPECT_FALSE(f.bloc->routeErrors().value()) << "a field action clears the errors";
    f.bloc->changeRouteCode(QStringLiteral("R9"));
    EXPECT_TRUE(f.bloc->validateRoute(true));

    f.saveOk = false;
    // Starts as true, so the false expected below proves that the callback ran.
    bool result = true;
    f.bloc->uploadRoute().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(f.bloc->editingRoute().value()->code, QStringLiteral("R9"));
    ASSERT_EQ(f.saved.size(), 1u);
    // The edit keeps the id of the cached route, so the save updates route 1 instead of making a
    // new one.
    EXPECT_EQ(f.saved[0].id(), 1);
}

TEST(RoutesBloc, ArchivingReloadsAlsoAfterAFailure)
{
    Fixture f;
    f.archiveOk = false;
    bool done = false;
    // The future completes with a Unit even though the backend answered false, so the caller
    // learns only that archiving and reloading are over.
    f.bloc->archiveRoute(1).then([&done](const rx::Unit&) { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(f.reloads, 1);
}

} // namespace OLP_TEST_FILE
