/*
 * Keeps the truck list current and runs the truck editor. Users, routes and locations are held in
 * subjects and joined into a list that goes to trucks_, where the selection looks up its truck.
 * Editing starts with createTruck or editTruck, goes through the change methods, then
 * validateTruck and uploadTruck, which all work on the one object in editedTruck_.
 */
#include "blocs/trucks/TrucksBloc.h"

#include "clients/Ridozudo.h"

#include "models/UITruck.h"

namespace olp {

TrucksBackend TrucksBackend::ridozudo()
{
    TrucksBackend b;
    auto& client = Ridozudo::instance();
    b.locations = client.locationsBySkuLocationId.stream();
    b.routes = client.routes.stream();
    b.users = client.users.stream();
    b.upsertTruck = [](const locations::Truck& truck) {
        return Ridozudo::instance().upsertTruck(truck).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.archiveTruck = [](int truckId) {
        return Ridozudo::instance().archiveLocations({}, {truckId}, {}).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadSkuLocations = []() { return Ridozudo::instance().loadSkuLocations(); };
    return b;
}

TrucksBloc::TrucksBloc(TrucksBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    subscriptions_ += freshTrucks().listen([this](const UITruckList& list) { trucks_.add(list); });
    // Errors of the three sources are dropped, so the last map received stays in its subject and
    // the list built from it remains.
    subscriptions_ += backend_.users.listen([this](const SharedIdMap<users::User>& m) { users_.add(m); }, [](const rx::Error&) {});
    subscriptions_ += backend_.routes.listen([this](const SharedIdMap<routes::Route>& m) { routes_.add(m); }, [](const rx::Error&) {});
    subscriptions_ += backend_.locations.listen([this](const SharedIdMap<locations::Location>& m) { locations_.add(m); }, [](const rx::Error&) {});
}

TrucksBloc::~TrucksBloc() = default;

rx::Stream<UITruckList> TrucksBloc::freshTrucks() const
{
    return rx::combineLatest(users_.stream(), routes_.stream(), locations_.stream(),
                             [](const SharedIdMap<users::User>& users, const SharedIdMap<routes::Route>& routes,
                                const SharedIdMap<locations::Location>& locations) {
                                 // Empty maps for a source that gave null; being static, they can
                                 // be passed by reference without a copy. A source that has given
                                 // nothing at all still holds the list back.
                                 static const IdMap<users::User> noUsers;
                                 static const IdMap<routes::Route> noRoutes;
                                 static const IdMap<locations::Location> noLocations;
                                 return trucks::trucksOf(locations ? *locations : noLocations, routes ? *routes : noRoutes,
                                                         users ? *users : noUsers);
                             });
}

rx::Stream<UITruckPtr> TrucksBloc::selectedTruck() const
{
    return rx::combineLatest(selectedTruckId_.stream(), trucks_.stream(), [](int id, const UITruckList& list) -> UITruckPtr {
        for (const auto& t : list)
            if (t->id && *t->id == id)
                return t;
        return nullptr;
    });
}

void TrucksBloc::createTruck()
{
    editedTruck_.add(std::make_shared<UITruck>());
    truckErrors_.add(std::nullopt);
}

void TrucksBloc::editTruck(const UITruck& truck)
{
    editedTruck_.add(std::make_shared<UITruck>(truck.copy()));
    truckErrors_.add(std::nullopt);
}

// Alters the edited truck in place and adds the same pointer again, so listeners are told of the
// change. Does nothing before createTruck or editTruck. The errors go back to unset, as they no
// longer describe the text.
void TrucksBloc::change(const std::function<void(UITruck&)>& set)
{
    const auto edited = editedTruck_.valueOr(nullptr);
    if (!edited)
        return;
    set(*edited);
    editedTruck_.add(edited);
    truckErrors_.add(std::nullopt);
}

void TrucksBloc::changeTruckName(const QString& text)
{
    change([&text](UITruck& t) { t.name = text; });
}

void TrucksBloc::changeTruckNumber(const QString& text)
{
    change([&text](UITruck& t) { t.code = text; });
}

void TrucksBloc::changeTruckLicensePlate(const QString& text)
{
    change([&text](UITruck& t) { t.licensePlate = text; });
}

void TrucksBloc::changeTruckGvwr(const QString& text)
{
    change([&text](UITruck& t) { t.gvwr = text; });
}

void TrucksBloc::changeTruckNotes(const QString& text)
{
    change([&text](UITruck& t) { t.notes = text; });
}

bool TrucksBloc::validateTruck()
{
    const auto edited = editedTruck_.valueOr(nullptr);
    if (!edited)
        return false;
    static const IdMap<locations::Location> none;
    const auto locations = locations_.valueOr(nullptr);
    const auto errors = trucks::truckErrors(*edited, locations ? *locations : none);
    if (!errors.empty()) {
        truckErrors_.add(errors);
        // A truck whose number is taken is still given out as validated although the result is
        // false; one without a number is not. A value in validatedTruck_ alone therefore does not
        // mean that the check passed.
        if (errors.front() == EditTruckError::exisitingNumber)
            validatedTruck_.add(edited);
        return false;
    }
    validatedTruck_.add(edited);
    return true;
}

// Does not check the number itself, so validateTruck has to be called first where the check
// matters. With no edited truck it gives false without a request.
rx::Future<bool> TrucksBloc::uploadTruck()
{
    const auto edited = editedTruck_.valueOr(nullptr);
    if (!edited)
        return rx::Future<bool>::ready(false);
    return backend_.upsertTruck(edited->toGrpc());
}

// One factory for the whole program, returned by reference so that it can be assigned. It is empty
// until then, and calling an empty std::function throws std::bad_function_call.
TrucksBloc::EditTruckPageFactory& TrucksBloc::editTruckPageFactory()
{
    static EditTruckPageFactory factory;
    return factory;
}

rx::Future<rx::Unit> TrucksBloc::archiveTruck(int truckId)
{
    // Copied so that the continuation does not need the bloc when the archive completes.
    auto reload = backend_.loadSkuLocations;
    return backend_.archiveTruck(truckId).map([reload](bool) { return reload(); });
}

} // namespace olp
