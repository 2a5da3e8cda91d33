#pragma once

// The equipment state the point-of-sale pages use: the pieces standing in a warehouse or on
// a truck, one piece by id, the equipment editor's piece, and the move of a piece onto a
// point of sale. The equipment pages extend it with their own state.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/PickerFeeds.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "equipment.pb.h"
#include "locations.pb.h"
#include "models/UIEquipment.h"

namespace olp {

class UIPos;

struct EquipmentBackend {
    rx::Stream<SharedIdMap<equipment::Equipment>> equipment;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<locations::Location>> locationsByPosId;
    std::function<rx::Future<UpsertResponse<NoData>>(const equipment::Equipment&)> upsertEquipment;
    // Equipment and sku locations again, after a move.
    std::function<rx::Future<rx::Unit>()> reloadAfterMove;

    static EquipmentBackend ridozudo();
};

class EquipmentBloc : public QObject {
    Q_OBJECT
public:
    explicit EquipmentBloc(EquipmentBackend backend, QObject* parent = nullptr);
    ~EquipmentBloc() override;

    // Every piece standing in a warehouse or on a truck (location kind compared lower-cased).
    rx::ValueStream<UIEquipmentList> equipmentAtWarehouses() const { return equipmentAtWarehouses_; }
    // Every stock location by SKU location id.
    rx::ValueStream<SharedIdMap<locations::Location>> locations() const { return locationsBySku_; }
    // The piece of that id as the caches describe it; none while a cache is missing or the
    // id or its location is unknown.
    UIEquipmentPtr uiEquipmentById(int id) const;

    // The equipment editor's piece and errors.
    rx::ValueStream<UIEquipmentPtr> editedEquipment() const { return editedEquipment_; }
    void createEquipment() const;
    void editEquipment(const UIEquipment& piece) const;
    void changeLocationByPos(const UIPos& pos) const;
    // The piece moved onto the point of sale and saved; on success equipment and locations
    // reload. True when the save succeeded.
    rx::Future<bool> uploadEquipmentOnNewPos(const UIEquipment& piece, const UIPos& pos) const;
    // The current piece of the placement history.
    void inCurrentUiEquipment(const UIEquipmentPtr& piece) const { currentUiEquipment_.add(piece); }
    rx::ValueStream<UIEquipmentPtr> currentUiEquipment() const { return currentUiEquipment_; }

private:
    EquipmentBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<equipment::Equipment>> equipment_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsBySku_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsByPos_;
    rx::BehaviorSubject<UIEquipmentList> equipmentAtWarehouses_;
    rx::BehaviorSubject<UIEquipmentPtr> editedEquipment_;
    rx::BehaviorSubject<UIEquipmentPtr> currentUiEquipment_;
};

} // namespace olp
