#pragma once

// The points of sale of the account: every point of sale assembled once per change of the
// caches it is made of, the selected one with its last visit, its last remote DEX read and
// the DEX reads of a chosen day, and the copy the point-of-sale editor works on.
//
// Its state is private: pages read it as read-only streams with their current values and
// change it only through the named actions.
//
//     auto poses = blocProvider().poses();
//     poses->selectPos(pos->id);
//     poses->selectedPos().listen(page, [page](const UIPosPtr& p) { ... });

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "accounts.pb.h"
#include "blocs/pos/PosRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "dex.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "models/UIPos.h"
#include "models/UITag.h"
#include "routes.pb.h"
#include "visits.pb.h"

namespace olp {

class UIEquipment;
class UIVisit;

using UIPosesById = std::shared_ptr<const OrderedMap<int, UIPosPtr>>;
using UIPosesBySkuLocationId = std::shared_ptr<const OrderedMap<int, UIPosPtr>>;
using UITagsByCategory = OrderedMap<QString, std::vector<UITag>>;
using PosTagList = std::vector<accounts::Tag>;

// What the bloc reads and calls of the backend: the application's client, or a stand-in in
// tests.
struct PointOfSalesBackend {
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    std::function<rx::Future<std::optional<visits::Visit>>(int visitId)> loadFullVisitById;
    std::function<rx::Future<std::optional<dex::Dex>>(int dexId)> getDex;
    // The point of sale's reads since the instant.
    std::function<rx::Future<std::optional<std::vector<dex::Dex>>>(int posId, const QDateTime& since)> getDexListSince;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<locations::PointOfSale>&, std::optional<int> equipmentId)>
        upsertPoses;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>& posIds)> archivePoses;
    std::function<rx::Future<UpsertResponse<google::protobuf::Timestamp>>(int posId)> syncVdiCatalog;
    std::function<rx::Future<rx::Unit>()> loadSkuLocations;

    static PointOfSalesBackend ridozudo();
};

// The steps the bloc takes in other blocs, given by the registry (empty ones are skipped).
struct PointOfSalesSteps {
    // The visits bloc's view model of a full visit (it also publishes the visit's media).
    std::function<std::shared_ptr<UIVisit>(const Shared<visits::Visit>&)> uiVisitFromVisit;
    // Clears the media the visits bloc shows for the last visit.
    std::function<void()> clearVisitMedia;
    // Selects the customer in the customers bloc (after a save or an archive).
    std::function<void(int customerId)> selectCurrentCustomerId;
};

class PointOfSalesBloc : public QObject {
    Q_OBJECT
public:
    PointOfSalesBloc(PointOfSalesBackend backend, PointOfSalesSteps steps = {}, QObject* parent = nullptr);
    ~PointOfSalesBloc() override;

    // ---- inputs the registry pipes in -------------------------------------------------
    // Both start empty, so the points of sale are assembled before (or without) them.
    void inTaxAreas(const UITaxAreaList& areas) { taxAreas_.add(areas); }
    void inCommissionsSubsidies(const UICommissionSubsidiesById& rules) { commissionsSubsidies_.add(rules); }
    void inPosTags(const PosTagList& tags) { posTags_.add(tags); }

    // ---- the points of sale -----------------------------------------------------------
    // Every point of sale, in the sku-location cache's order, inactive ones too; assembled
    // once per change of the routes, locations, customers, tax areas or rule sets.
    rx::ValueStream<UIPosList> uiPoses() const { return uiPoses_; }
    rx::ValueStream<UIPosesById> posesById() const { return posesById_; }
    rx::ValueStream<UIPosesBySkuLocationId> posesBySkuLocationId() const { return posesBySkuLocationId_; }
    // The stock holders of the cache as the location cards show them.
    rx::Stream<std::vector<UISkuLocation>> uiSkuLocations() const;
    UIPosPtr getUiPosById(int id) const;

    // ---- the selection ----------------------------------------------------------------
    // Selects a point of sale by id (none clears it); pages write none and then the id.
    void selectPos(std::optional<int> posId) { selectedPosId_.add(posId); }
    // The listed point of sale with the selected id, none without one.
    rx::ValueStream<UIPosPtr> selectedPos() const { return selectedPos_; }
    // The selected one's last visit (none for none, or a discarded, skipped or voided one);
    // only the answer for the latest selection is shown.
    rx::ValueStream<std::shared_ptr<UIVisit>> lastVisit() const { return lastVisit_; }
    void clearLastVisit() { lastVisit_.add(nullptr); }
    // The selected one's last remote DEX read, none without one or when it cannot be read.
    rx::ValueStream<Shared<dex::Dex>> lastRemoteDex() const { return lastRemoteDex_; }
    // The DEX read of the id last given to inSelectedDexId.
    void inSelectedDexId(int dexId) { selectedDexId_.add(dexId); }
    rx::ValueStream<Shared<dex::Dex>> dexByDexId() const { return dexByDexId_; }

    // The day of the DEX picker (midnight UTC of its calendar date, today's at first).
    rx::ValueStream<QDateTime> selectedDexPickerDate() const { return selectedDexPickerDate_; }
    void selectedDexPickerNextDate(const QDateTime& day) { selectedDexPickerDate_.add(nextDexDay(day)); }
    void selectedDexPickerPrevDate(const QDateTime& day) { selectedDexPickerDate_.add(previousDexDay(day)); }
    // A calendar's pick: any instant of the day.
    void selectDexPickerDate(const QDateTime& day);
    // The selected one's reads of the chosen local day, oldest first; a failed load keeps
    // the list shown; only the answer for the latest day and selection is shown.
    rx::ValueStream<std::vector<dex::Dex>> combinedDexList() const { return combinedDexList_; }

    // ---- editing (the editor shows the copy and its errors) -----------------------------
    rx::ValueStream<UIPosPtr> editingPos() const { return editingPos_; }
    // None or empty: nothing to show.
    rx::ValueStream<std::optional<std::vector<EditingPosError>>> editingPosErrors() const { return editingPosErrors_; }
    void editingPosErrorsSink(const std::vector<EditingPosError>& errors) { editingPosErrors_.add(errors); }
    // The tag categories of points of sale, each value marked when the copy carries it.
    rx::Stream<UITagsByCategory> allTags() const;

    // Starts an edit of a new point of sale, or of a copy of the given one.
    void createPos();
    void editPos(const UIPos& pos);
    // Republishes the copy after the editor changed it itself (pickers), clearing the
    // errors when asked.
    void republishEditingPos(bool clearErrors);

    void changePosCode(const QString& text);
    void changePosTitle(const QString& text);
    void changeTelemeterIdentifier(const QString& text);
    void changeCanteenOneId(const QString& text);
    void changeVdiMmsProviderId(const QString& text);
    void changePickOrderTrigger(const QString& text);
    void changePosType(PosType type);
    void changeFullyCashless(bool on);
    void toggleDoRounding(bool on);
    void changePosActivity(bool on);
    void hasPrekit(bool on);
    void changePosDexAvailability(bool on);
    void changePosProductTypes(locations::PosProductType type);
    void addEquipment(const UIEquipment& piece);
    void clearEquipment();
    void clearCustomerLocation();
    // Places the copy at the customer location (a new point of sale added from a location).
    void changePosCustomerLocation(const customers::Location& location);

    // Publishes the errors when the copy is not valid.
    bool validatePos();
    // Sends the copy; true when the backend took it. The copy stays for another try.
    rx::Future<bool> uploadPos();
    // Archives the point of sale and reloads the locations whatever the answer.
    rx::Future<rx::Unit> archivePOS(const UIPos& pos);
    rx::Future<bool> syncVdiByPosId(int posId);
    rx::Future<rx::Unit> reloadSkuLocation();

private:
    void changeCopy(const std::function<void(UIPos&)>& change, bool clearErrors);

    PointOfSalesBackend backend_;
    PointOfSalesSteps steps_;
    rx::SubscriptionBag subscriptions_;

    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<UITaxAreaList> taxAreas_;
    rx::BehaviorSubject<UICommissionSubsidiesById> commissionsSubsidies_;
    rx::BehaviorSubject<UIPosList> uiPoses_;
    rx::BehaviorSubject<UIPosesById> posesById_;
    rx::BehaviorSubject<UIPosesBySkuLocationId> posesBySkuLocationId_;
    rx::BehaviorSubject<std::optional<int>> selectedPosId_;
    rx::BehaviorSubject<UIPosPtr> selectedPos_;
    rx::BehaviorSubject<PosTagList> posTags_;
    rx::BehaviorSubject<UIPosPtr> editingPos_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> lastVisit_;
    rx::BehaviorSubject<std::optional<std::vector<EditingPosError>>> editingPosErrors_;
    rx::BehaviorSubject<int> selectedDexId_;
    rx::BehaviorSubject<QDateTime> selectedDexPickerDate_;
    rx::BehaviorSubject<UIPosPtr> debouncedSelectedPos_;
    rx::BehaviorSubject<Shared<dex::Dex>> lastRemoteDex_;
    rx::BehaviorSubject<Shared<dex::Dex>> dexByDexId_;
    rx::BehaviorSubject<std::vector<dex::Dex>> combinedDexList_;
};

} // namespace olp
