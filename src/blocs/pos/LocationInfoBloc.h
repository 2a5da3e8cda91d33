#pragma once

// The one stock location the application shows (a point of sale, a warehouse or a truck):
// loaded fresh with its inventory whenever a page writes its id (writing the same id again
// reloads it), assembled with its schedule items, joined with the products, and offered
// through the product filters of the details and warehouse pages. It also loads a second
// location on request, as the source of a planogram or inventory copy.
//
// Its state is private: pages read it as read-only streams and change it through the named
// inputs. Only the answer to the latest id is shown.

#include <functional>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/pos/LocationInfoRules.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "routes.pb.h"

namespace olp {

struct LocationInfoBackend {
    rx::Stream<SharedIdMap<routes::Route>> routes;
    // Merges the fetched locations into the client's caches.
    std::function<rx::Future<std::optional<std::vector<locations::Location>>>(const std::vector<int>&)> getLocations;
    std::function<rx::Future<std::optional<std::vector<locations::LocationV2>>>(const std::vector<int>&)> getLocationsInventory;

    static LocationInfoBackend ridozudo();
};

class LocationInfoBloc : public QObject {
    Q_OBJECT
public:
    explicit LocationInfoBloc(LocationInfoBackend backend, QObject* parent = nullptr);
    ~LocationInfoBloc() override;

    // ---- inputs -----------------------------------------------------------------------
    // The products by SKU id (piped in by the registry).
    void inUiProductsBySkuId(const UIProductsBySkuId& products) { uiProductsBySkuId_.add(products); }
    // Selects the shown location; none and an id within 50 ms load once.
    void setCurrentLocationId(std::optional<int> skuLocationId) { currentLocationId_.add(skuLocationId); }
    rx::ValueStream<std::optional<int>> currentLocationId() const { return currentLocationId_; }
    // Loads the shown location again.
    void reloadSkuLocation();
    void setCurrentLocationIdPlanogramCopy(int skuLocationId) { planogramCopyLocationId_.add(skuLocationId); }
    void setCurrentLocationIdInventoryCopy(int skuLocationId) { inventoryCopyLocationId_.add(skuLocationId); }

    void changeSearchTerm(const QString& text) { searchTerm_.add(text); }
    void inLevelValue(std::optional<LevelType> level) { levelValue_.add(level); }
    void inProductFamily(const std::optional<products::ProductFamily>& family) { productFamily_.add(family); }
    void inSelectedTag(const std::optional<QString>& tag) { selectedTag_.add(tag); }
    void changeTagSearchTerm(const QString& text) { tagSearchTerm_.add(text); }

    // ---- outputs ----------------------------------------------------------------------
    // The shown location: an empty, loading record while one is on its way.
    rx::ValueStream<LocationInfo> locationInfo() const { return locationInfo_; }
    // True when the shown location could not be loaded (its record then stays the empty,
    // loading one); false again once a load starts.
    rx::ValueStream<bool> loadFailed() const { return loadFailed_; }
    rx::ValueStream<LocationInfoWithProducts> locationInfoWithProducts() const { return locationInfoWithProducts_; }
    rx::ValueStream<LocationInfoWithProducts> searchedLocationInfoWithProducts() const { return searched_; }
    rx::ValueStream<OrderedMap<QString, QStringList>> allAvailableTags() const { return allAvailableTags_; }
    // The copy sources: none while one loads, then the loaded location.
    rx::ValueStream<std::optional<LocationInfo>> locationPlanogramCopyInfo() const { return planogramCopyInfo_; }
    rx::ValueStream<std::optional<LocationInfo>> locationInventoryCopyInfo() const { return inventoryCopyInfo_; }

    rx::ValueStream<QString> searchTerm() const { return searchTerm_; }
    rx::ValueStream<std::optional<LevelType>> levelValue() const { return levelValue_; }
    rx::ValueStream<std::optional<products::ProductFamily>> outProductFamily() const { return productFamily_; }
    rx::ValueStream<std::optional<QString>> selectedTag() const { return selectedTag_; }

    // How many loads of the shown location were started (tests).
    int loadsStarted() const { return loadsStarted_; }

private:
    // Loads one location; none after a failure or when nothing came back.
    rx::Future<std::optional<LocationInfo>> load(int skuLocationId, std::shared_ptr<bool> failed = nullptr) const;
    void pipeCopy(const rx::BehaviorSubject<int>& ids, rx::BehaviorSubject<std::optional<LocationInfo>>& out);

    LocationInfoBackend backend_;
    rx::SubscriptionBag subscriptions_;
    int loadsStarted_ = 0;
    // Set when the latest load of the shown location got no answer.
    std::shared_ptr<bool> lastLoadFailed_;

    rx::BehaviorSubject<UIProductsBySkuId> uiProductsBySkuId_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<std::optional<int>> currentLocationId_;
    rx::BehaviorSubject<int> planogramCopyLocationId_;
    rx::BehaviorSubject<int> inventoryCopyLocationId_;
    rx::BehaviorSubject<std::optional<LocationInfo>> currentLocationInfo_;
    rx::BehaviorSubject<bool> loadFailed_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<LocationInfo> locationInfo_;
    rx::BehaviorSubject<LocationInfoWithProducts> locationInfoWithProducts_;
    rx::BehaviorSubject<LocationInfoWithProducts> searched_;
    rx::BehaviorSubject<OrderedMap<QString, QStringList>> allAvailableTags_;
    rx::BehaviorSubject<QString> searchTerm_;
    rx::BehaviorSubject<std::optional<LevelType>> levelValue_;
    rx::BehaviorSubject<std::optional<products::ProductFamily>> productFamily_;
    rx::BehaviorSubject<std::optional<QString>> selectedTag_;
    rx::BehaviorSubject<QString> tagSearchTerm_;
    rx::BehaviorSubject<std::optional<LocationInfo>> planogramCopyInfo_;
    rx::BehaviorSubject<std::optional<LocationInfo>> inventoryCopyInfo_;
};

} // namespace olp
