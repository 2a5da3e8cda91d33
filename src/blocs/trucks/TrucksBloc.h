#pragma once

// The trucks bloc: the account's trucks (from the cached locations, routes and users), the
// selected truck, and the truck editor with its number check, save and archive.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

class QWidget;

#include "blocs/trucks/TruckRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"

namespace olp {

using UITruckPtr = std::shared_ptr<UITruck>;

struct TrucksBackend {
    rx::Stream<SharedIdMap<locations::Location>> locations;
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<users::User>> users;
    // Saves the truck (an existing one by its id); true on success.
    std::function<rx::Future<bool>(const locations::Truck&)> upsertTruck;
    std::function<rx::Future<bool>(int truckId)> archiveTruck;
    std::function<rx::Future<rx::Unit>()> loadSkuLocations;

    static TrucksBackend ridozudo();
};

class TrucksBloc : public QObject {
    Q_OBJECT
public:
    explicit TrucksBloc(TrucksBackend backend, QObject* parent = nullptr);
    ~TrucksBloc() override;

    // Every truck, archived ones included, in the location cache's order.
    rx::ValueStream<UITruckList> allTrucks() const { return trucks_; }
    // The list made anew from the caches (the routes bloc's trucks); a new stream per call.
    rx::Stream<UITruckList> freshTrucks() const;
    // The selected truck from the list; null when no truck has the id. A new stream per call.
    rx::Stream<UITruckPtr> selectedTruck() const;
    void selectTruck(int truckId) { selectedTruckId_.add(truckId); }

    rx::ValueStream<UITruckPtr> editedTruck() const { return editedTruck_; }
    rx::ValueStream<std::optional<std::vector<EditTruckError>>> truckErrors() const { return truckErrors_; }
    rx::ValueStream<UITruckPtr> validatedTruck() const { return validatedTruck_; }

    void createTruck();
    // A copy of the truck into the editor.
    void editTruck(const UITruck& truck);
    void changeTruckName(const QString& text);
    void changeTruckNumber(const QString& text);
    void changeTruckLicensePlate(const QString& text);
    void changeTruckGvwr(const QString& text);
    void changeTruckNotes(const QString& text);
    bool validateTruck();
    rx::Future<bool> uploadTruck();
    // Archives, then reloads the locations whatever the archive gave.
    rx::Future<rx::Unit> archiveTruck(int truckId);

    // The truck editor page with its own header ("Create Truck", "Done" running the callback),
    // given by the truck pages when they register; the pickers reach it through their feed.
    using EditTruckPageFactory = std::function<QWidget*(std::function<void()> onDone)>;
    static EditTruckPageFactory& editTruckPageFactory();

private:
    void change(const std::function<void(UITruck&)>& set);

    TrucksBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<UITruckList> trucks_;
    rx::BehaviorSubject<int> selectedTruckId_;
    rx::BehaviorSubject<UITruckPtr> editedTruck_;
    rx::BehaviorSubject<std::optional<std::vector<EditTruckError>>> truckErrors_;
    rx::BehaviorSubject<UITruckPtr> validatedTruck_;
};

} // namespace olp
