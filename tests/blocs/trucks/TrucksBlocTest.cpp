// The trucks: the list with route codes and drivers, the number check (empty, taken by
// another truck, own number kept, case and blanks count), the editor's errors cleared by a
// change, a failed save keeping the edit, and archiving that reloads after a failure.
#include <gtest/gtest.h>

#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A truck has two ids here, that of its sku location and its own. They differ for T2 (3 and 2) and
// T3 (4 and 3), so code that confuses them picks the wrong truck.
locations::Location truckLocation(int skuLocationId, int id, const char* code, int routeId)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    auto* t = l.mutable_truck();
    t->set_id(id);
    t->set_code(code);
    t->set_name(std::string("Truck ") + code);
    t->set_route_id(routeId);
    t->set_active(true);
    return l;
}

// Copies each record into a shared object of its own and inserts them in the order given.
template <class M>
SharedIdMap<M> mapOf(std::vector<std::pair<int, M>> entries)
{
    auto map = std::make_shared<IdMap<M>>();
    for (auto& [id, m] : entries)
        map->insert(id, std::make_shared<M>(m));
    return map;
}

routes::Route route(int id, const char* code)
{
    routes::Route r;
    r.set_id(id);
    r.set_code(code);
    return r;
}

users::User user(int id, const char* name, int routeId)
{
    users::User u;
    u.set_id(id);
    u.set_name(name);
    u.set_route_id(routeId);
    return u;
}

// Flattens a truck to "code|route|driver", so one comparison covers the order and the three texts.
// An empty route name shows as two bars in a row, as in "T3||No Driver".
QStringList texts(const UITruckList& trucks)
{
    QStringList out;
    for (const auto& t : trucks)
        out << t->code + QLatin1Char('|') + t->routeName + QLatin1Char('|') + t->driverName;
    return out;
}

// The backend's lambdas hold this, so a fixture must stay where it was built and not be copied or
// moved. The bloc is the last member and is destroyed first, while the subjects and records it
// uses still exist.
struct Fixture {
    test::TestPlatformScope platform;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    std::vector<locations::Truck> saved;
    bool saveOk = true;
    std::vector<int> archived;
    int reloads = 0;
    std::unique_ptr<TrucksBloc> bloc;

    Fixture()
    {
        TrucksBackend b;
        b.locations = locations.stream();
        b.routes = routes.stream();
        b.users = users.stream();
        b.upsertTruck = [this](const locations::Truck& t) {
            saved.push_back(t);
            // Read when the save is called, so a test can change saveOk after the bloc has been
            // built.
            return rx::Future<bool>::ready(saveOk);
        };
        b.archiveTruck = [this](int id) {
            archived.push_back(id);
            // Answers false whatever the id, so a reload seen after an archive has happened in
            // spite of the failure.
            return rx::Future<bool>::ready(false);
        };
        b.loadSkuLocations = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        bloc = std::make_unique<TrucksBloc>(b);
        // The records arrive after the bloc is built, so the list has to come from the streams and
        // not from a snapshot in the constructor. Route 9 of T3 is missing from the routes below,
        // and no user is on route 6 of T2.
        locations.add(mapOf<locations::Location>({{1, truckLocation(1, 1, "T1", 5)}, {3, truckLocation(3, 2, "T2", 6)}, {4, truckLocation(4, 3, "T3", 9)}}));
        routes.add(mapOf<routes::Route>({{5, route(5, "North")}, {6, route(6, "South")}}));
        users.add(mapOf<users::User>({{1, user(1, "Ann", 9)}, {2, user(2, "Bob", 5)}, {3, user(3, "Cid", 5)}}));
    }
};

} // namespace

TEST(TrucksBloc, TheListCarriesRouteCodesAndTheFirstDriverOnTheRoute)
{
    Fixture f;
    const auto trucks = f.bloc->allTrucks().value();
    // Bob and Cid are both on route 5, and Bob comes first. Ann is on route 9 like T3, but that
    // route is unknown, so T3 shows neither a route name nor her.
    EXPECT_EQ(texts(trucks), (QStringList{"T1|North|Bob", "T2|South|No Driver", "T3||No Driver"}));
    EXPECT_EQ(trucks[0]->skuLocationId, 1);
    UITruckPtr selected;
    auto sub = f.bloc->selectedTruck().listen([&selected](const UITruckPtr& t) { selected = t; });
    // Takes the truck's own id: 2 is T2, whose sku location id is 3.
    f.bloc->selectTruck(2);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->code, QStringLiteral("T2"));
    // An unknown id clears the selection by delivering null, where keeping T2 would also have been
    // possible.
    f.bloc->selectTruck(99);
    EXPECT_EQ(selected, nullptr);
}

TEST(TrucksBloc, TheNumberMustBeGivenAndFreeAmongOtherTrucks)
{
    Fixture f;
    struct Case {
        std::optional<int> id;
        QString number;
        std::vector<EditTruckError> errors;
    };
    // T1 is taken for a new truck and for truck 2, while T2 is fine for truck 2 because the number
    // is its own. "t1" and " T1" pass since the comparison is exact, without trimming or folding
    // case.
    const std::vector<Case> cases{
        {std::nullopt, QString(), {EditTruckError::emptyCode}},
        {std::nullopt, QStringLiteral("T1"), {EditTruckError::exisitingNumber}},
        {2, QStringLiteral("T2"), {}},
        {2, QStringLiteral("T1"), {EditTruckError::exisitingNumber}},
        {std::nullopt, QStringLiteral("t1"), {}},
        {std::nullopt, QStringLiteral(" T1"), {}},
    };
    for (const auto& c : cases) {
        f.bloc->createTruck();
        // Writes into the object the bloc is editing, so it must follow createTruck, which starts
        // a new one. With id 2 the edit passes for that of truck 2.
        f.bloc->editedTruck().value()->id = c.id;
        f.bloc->changeTruckNumber(c.number);
        EXPECT_EQ(f.bloc->validateTruck(), c.errors.empty()) << c.number.toStdString();
        if (!c.errors.empty()) {
            EXPECT_EQ(f.bloc->truckErrors().value(), c.errors) << c.number.toStdString();
        }
    }
    f.bloc->changeTruckName(QStringLiteral("x"));
    EXPECT_EQ(f.bloc->truckErrors().value(), std::nullopt) << "a change clears the errors";
}

TEST(TrucksBloc, AFailedSaveKeepsTheEditAndArchivingReloads)
{
    Fixture f;
    f.bloc->editTruck(*f.bloc->allTrucks().value()[0]);
    f.bloc->changeTruckName(QStringLiteral("Big Blue"));
    EXPECT_EQ(f.bloc->allTrucks().value()[0]->name, QStringLiteral("Truck T1")) << "the editor has a copy";
    f.saveOk = false;
    // Begins as true, so a callback that does not run fails the check.
    bool result = true;
    f.bloc->uploadTruck().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    ASSERT_EQ(f.saved.size(), 1u);
    EXPECT_EQ(f.saved[0].id(), 1) << "an existing truck is saved by its id";
    EXPECT_EQ(f.bloc->editedTruck().value()->name, QStringLiteral("Big Blue"));

    f.bloc->archiveTruck(1);
    EXPECT_EQ(f.archived, std::vector<int>{1});
    // One reload after both calls: the archive caused it, and the failed save before it caused
    // none.
    EXPECT_EQ(f.reloads, 1);

    const auto feed = trucksPickerFeed(*f.bloc);
    // The feed works on the same bloc, so this replaces the edit of "Big Blue" by a new truck.
    // That one has no number yet and is refused.
    feed.createTruck();
    EXPECT_FALSE(feed.validateTruck());
    EXPECT_TRUE(feed.editTruckPage);
}

} // namespace OLP_TEST_FILE
