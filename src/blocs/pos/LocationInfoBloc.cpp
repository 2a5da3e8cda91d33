/*
 * Turns a chosen location id into the records the pages show, as a chain of streams in which each
 * stage writes a subject the next one listens to. An id starts a load; its answer is assembled
 * with the routes, joined with the products, filtered, and finally searched for tags. A change
 * further down, such as a new search term, reruns only the stages after it and loads nothing. The
 * two copy sources run beside this chain and share only the load step.
 */
#include "blocs/pos/LocationInfoBloc.h"

#include "clients/Ridozudo.h"
#include "utils/Logger.h"

namespace olp {

LocationInfoBackend LocationInfoBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    LocationInfoBackend b;
    b.routes = r.routes;
    b.getLocations = [](const std::vector<int>& ids) { return Ridozudo::instance().getLocations(ids); };
    b.getLocationsInventory = [](const std::vector<int>& ids) { return Ridozudo::instance().getLocationsInventory(ids); };
    return b;
}

LocationInfoBloc::LocationInfoBloc(LocationInfoBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    subscriptions_ += backend_.routes.listen([this](const SharedIdMap<routes::Route>& map) { routes_.add(map); });

    // The shown location: none at once, then the answer to the latest id.
    subscriptions_ += currentLocationId_.debounce(50)
                          .switchMap([this](const std::optional<int>& id) {
                              // Sends an empty record down the chain first, so the previous
                              // location is not shown while the new one loads.
                              currentLocationInfo_.add(std::nullopt);
                              // Written only when it was true, so listeners do not get a repeated
                              // false with every load.
                              if (loadFailed_.value())
                                  loadFailed_.add(false);
                              if (!id)
                                  return rx::Future<std::optional<LocationInfo>>::ready(std::nullopt);
                              consolePrint(QStringLiteral("going to load locations for ids: ") + QString::number(*id));
                              ++loadsStarted_;
                              // Each load gets a flag of its own instead of resetting a shared
                              // one: a load that was overtaken still holds its old pointer and can
                              // set it without marking the new load as failed.
                              lastLoadFailed_ = std::make_shared<bool>(false);
                              return load(*id, lastLoadFailed_);
                          })
                          .listen([this](const std::optional<LocationInfo>& info) {
                              // A load that was answered without the location leaves its flag
                              // false: the record stays empty, yet loadFailed_ is not raised.
                              if (info)
                                  currentLocationInfo_.add(info);
                              else if (lastLoadFailed_ && *lastLoadFailed_)
                                  loadFailed_.add(true);
                          });

    subscriptions_ += rx::combineLatest(currentLocationInfo_, routes_,
                                        [](const std::optional<LocationInfo>& info, const SharedIdMap<routes::Route>& routes) {
                                            // A null route map counts as no routes, so the
                                            // location is still assembled, with an empty schedule.
                                            static const IdMap<routes::Route> none;
                                            return assembleLocationInfo(info, routes ? *routes : none);
                                        })
                          .listen([this](const LocationInfo& info) { locationInfo_.add(info); });
    subscriptions_ += rx::combineLatest(locationInfo_, uiProductsBySkuId_, &withProducts).listen([this](const LocationInfoWithProducts& i) {
        locationInfoWithProducts_.add(i);
    });
    subscriptions_ += rx::combineLatest(locationInfoWithProducts_, searchTerm_, levelValue_, productFamily_, selectedTag_,
                                        &filterLocationProducts)
                          .listen([this](const LocationInfoWithProducts& i) { searched_.add(i); });
    subscriptions_ += rx::combineLatest(searched_, tagSearchTerm_, &availableTags).listen([this](const OrderedMap<QString, QStringList>& t) {
        allAvailableTags_.add(t);
    });

    pipeCopy(planogramCopyLocationId_, planogramCopyInfo_);
    pipeCopy(inventoryCopyLocationId_, inventoryCopyInfo_);

    // combineLatest emits only once every source has a value. These starting values let the
    // filtered list and the tags appear before a page touches a filter, and each of them lets all
    // items through.
    levelValue_.add(LevelType::all);
    productFamily_.add(std::nullopt);
    selectedTag_.add(std::nullopt);
    tagSearchTerm_.add(QString());
    searchTerm_.add(QString());
}

LocationInfoBloc::~LocationInfoBloc() = default;

void LocationInfoBloc::reloadSkuLocation()
{
    // Goes the same way as a new id, including the 50 ms wait and the clearing of the shown
    // record.
    currentLocationId_.add(currentLocationId_.valueOr(std::nullopt));
}

rx::Future<std::optional<LocationInfo>> LocationInfoBloc::load(int skuLocationId, std::shared_ptr<bool> failed) const
{
    using R = std::optional<LocationInfo>;
    // Without both functions the result is none and the failed flag stays untouched, so this does
    // not count as a failed load.
    if (!backend_.getLocations || !backend_.getLocationsInventory)
        return rx::Future<R>::ready(std::nullopt);
    // Both requests leave before either is waited for.
    auto locations = backend_.getLocations({skuLocationId});
    auto inventories = backend_.getLocationsInventory({skuLocationId});
    return locations.map([inventories, failed](const std::optional<std::vector<locations::Location>>& found) {
        return inventories.map([found, failed](const std::optional<std::vector<locations::LocationV2>>& lines) -> R {
            // No answer (as against an answer without the location) is a failed load.
            if (failed && (!found || !lines))
                *failed = true;
            if (!found || found->empty() || !lines)
                return std::nullopt;
            LocationInfo info;
            info.location = std::make_shared<const locations::Location>(found->front());
            // One id was asked for, so only the first entry of each answer counts. A location with
            // no inventory entry is still shown, with no lines.
            if (!lines->empty())
                info.inventory.assign(lines->front().inventory().begin(), lines->front().inventory().end());
            // assembleLocationInfo takes this mark off later. The copy sources skip that step, so
            // their loaded records keep it.
            info.isLoading = true;
            return info;
        });
    });
}

void LocationInfoBloc::pipeCopy(const rx::BehaviorSubject<int>& ids, rx::BehaviorSubject<std::optional<LocationInfo>>& out)
{
    // The lambdas hold their own copy of the subject while pages read the member, so this relies
    // on copies of a subject sharing one state. No failed flag is passed: after a failure the
    // output just stays none.
    subscriptions_ += ids.switchMap([this, out](int id) mutable {
                             out.add(std::nullopt);
                             return load(id);
                         })
                          .listen([out](const std::optional<LocationInfo>& info) mutable {
                              if (info)
                                  out.add(info);
                          });
}

} // namespace olp
