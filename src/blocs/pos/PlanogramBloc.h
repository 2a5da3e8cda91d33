#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/pos/PlanogramRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIPos.h"

namespace olp {

class UIVisit;
class UIProduct;

// The planogram recorded at a visit: its rows as found, and one stock line per visit line
// (the line's current count as the amount, its add, SKU, slot, par and capacity). A visit
// without lines gives an empty planogram; a visit without recorded rows gives no rows.
PlanogramData visitPlanogramData(const UIVisit& visit);

// What the bloc calls to save and reload (empty ones are skipped).
struct PlanogramBackend {
    std::function<rx::Future<UpsertResponse<NoData>>(const PlanogramData&)> upsertInventory;
    // The location info bloc loads the stock location again.
    std::function<void(int skuLocationId)> reloadLocation;
    // Every location again (not waited for).
    std::function<void()> loadSkuLocations;

    static PlanogramBackend ridozudo();
};

// Planograms of points of sale and visits: the selected machine's saved planogram, the
// copy the builder edits with its row, slot and single-slot operations, the copy from
// another machine, the save, and the planogram recorded at a visit.
//
// Its state is private: pages read it as read-only streams and change it only through the
// named actions.
class PlanogramBloc : public QObject {
    Q_OBJECT
public:
    explicit PlanogramBloc(QObject* parent = nullptr);
    explicit PlanogramBloc(PlanogramBackend backend, QObject* parent = nullptr);
    ~PlanogramBloc() override;

    // Makes the visit the one whose recorded planogram visitPlanogram gives.
    void selectVisit(const UIVisit& visit);
    // One planogram for each visit given to selectVisit; the latest to a new listener.
    rx::Stream<PlanogramData> visitPlanogram() const { return visitPlanogram_; }

    // ---- inputs the registry pipes in -------------------------------------------------
    void inLocationInfo(const LocationInfo& info) { currentLocationInfo_.add(info); }
    void inCurrentPos(const UIPosPtr& pos) { currentPos_.add(pos); }
    void inCopyLocationInfo(const std::optional<LocationInfo>& info) { copyLocationInfo_.add(info); }
    void inProductsBySkuId(const UIProductsBySkuId& products) { productsBySkuId_.add(products); }

    // ---- the selected machine's planogram ----------------------------------------------
    // None without a selected point of sale and its location.
    rx::ValueStream<std::optional<PlanogramData>> savedPlanogram() const { return savedPlanogram_; }
    // The copy the builder edits (none before the first edit).
    rx::ValueStream<PlanogramDataPtr> editingPlanogram() const { return editingPlanogram_; }
    rx::ValueStream<bool> copyLoaded() const { return copyLoaded_; }
    rx::ValueStream<UIProductsBySkuId> productsBySkuId() const { return productsBySkuId_; }
    rx::ValueStream<UIPosPtr> currentPos() const { return currentPos_; }

    // Starts editing a deep copy of the saved planogram (nothing without one).
    void editPlanogram();
    // Starts editing the machine of that stock location once its saved planogram is there;
    // true once the editing copy is that machine's.
    rx::Future<bool> editPlanogramOf(int skuLocationId);
    void setupEmptyPlanogram();
    void addPlanogramRow();
    void addSlot(int row);
    void removeSlot(int row);
    void removePlanogramRow(int row);
    void replacePlanogramItem(int oldIndex, int newIndex, int row);
    // Chooses the machine whose planogram replaces the editing copy once its location is
    // loaded; it applies once. clearCopySource drops a choice not applied yet.
    void selectPosForCopy(const UIPosPtr& pos);
    void clearCopySource();
    // Sends the editing copy; true when the backend took it (the copy keeps its edit on a
    // failure).
    rx::Future<bool> savePlanogram();

    // ---- one slot ---------------------------------------------------------------------
    rx::ValueStream<planogram::PlanogramItemPtr> tempPlanogramItem() const { return tempPlanogramItem_; }
    rx::ValueStream<planogram::PlanogramItemPtr> editingPlanogramItem() const { return editingPlanogramItem_; }
    rx::ValueStream<std::optional<std::vector<planogram::EditingPlanogramItemError>>> editingPlanogramItemErrors() const
    {
        return editingPlanogramItemErrors_;
    }
    rx::Stream<std::optional<planogram::PlanogramItem>> nextPlanogramItem() const { return adjacent(true); }
    rx::Stream<std::optional<planogram::PlanogramItem>> prevPlanogramItem() const { return adjacent(false); }

    void editPlanogramItem(const planogram::PlanogramItem& item);
    void createNewPlanogramItem(int indexInRow, int rowIndex, const std::optional<QString>& position = std::nullopt);
    void resetEditingItem(const planogram::PlanogramItem& item);
    void resetTempPlanogramItem() { tempPlanogramItem_.add(nullptr); }
    bool savePlanogramItem();
    void deletePlanogramItem();
    void toggleRemoveBeforeReplacement(bool on);
    void changePosition(const QString& text);
    void changePrice(const QString& text);
    void changePar(const QString& text);
    void changeCap(const QString& text);
    void changeRestock(const QString& text);
    void replaceProduct(const std::shared_ptr<UIProduct>& product, std::optional<int> skuId = std::nullopt);

private:
    void wire();
    void changeEditing(const std::function<void(PlanogramData&)>& change);
    void changeTemp(const std::function<void(planogram::PlanogramItem&, locations::InventoryV2&)>& change);
    rx::Stream<std::optional<planogram::PlanogramItem>> adjacent(bool next) const;

    PlanogramBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<PlanogramData> visitPlanogram_;
    rx::BehaviorSubject<LocationInfo> currentLocationInfo_;
    rx::BehaviorSubject<UIPosPtr> currentPos_;
    rx::BehaviorSubject<std::optional<PlanogramData>> savedPlanogram_;
    rx::BehaviorSubject<PlanogramDataPtr> editingPlanogram_;
    rx::BehaviorSubject<std::optional<LocationInfo>> copyLocationInfo_;
    rx::BehaviorSubject<UIPosPtr> posForCopy_;
    rx::BehaviorSubject<bool> copyLoaded_;
    rx::BehaviorSubject<UIProductsBySkuId> productsBySkuId_;
    rx::BehaviorSubject<planogram::PlanogramItemPtr> tempPlanogramItem_;
    rx::BehaviorSubject<planogram::PlanogramItemPtr> editingPlanogramItem_;
    rx::BehaviorSubject<std::optional<std::vector<planogram::EditingPlanogramItemError>>> editingPlanogramItemErrors_;
};

} // namespace olp
