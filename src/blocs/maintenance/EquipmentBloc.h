#pragma once

// The equipment state the point-of-sale pages use: the pieces standing in a warehouse or on
// a truck, one piece by id, the equipment editor's piece, and the move of a piece onto a
// point of sale. The equipment pages extend it with their own state.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "equipment.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "models/UIEquipment.h"
#include "users.pb.h"

namespace olp {

class UIPos;

enum class EditEquipmentError { emptyCode, emptyDescription, emptyLocation, wrongPrice };
using EditEquipmentErrors = std::optional<std::vector<EditEquipmentError>>;

namespace equipmentrules {
// The purchase price typed as an amount of at most two decimals, in cents; none for any
// other text, a negative price or one too large for the wire's cents (an empty text
// gives 0).
std::optional<int> purchasePriceCents(const QString& text);
// The errors of an edit copy in their order: code, description, location, then the price
// when its typed text is no number (the copy then holds 0, which must not be saved).
std::vector<EditEquipmentError> validationErrors(const UIEquipment& piece, bool priceReadable = true);
} // namespace equipmentrules

struct EquipmentBackend {
    rx::Stream<SharedIdMap<equipment::Equipment>> equipment;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<locations::Location>> locationsByPosId;
    // None: the list does not wait for the users.
    std::optional<rx::Stream<SharedIdMap<users::User>>> users;
    std::function<rx::Future<UpsertResponse<NoData>>(const equipment::Equipment&)> upsertEquipment;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&)> archiveEquipments;
    std::function<rx::Future<rx::Unit>()> loadEquipment;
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
    // Every piece, in the order of the equipment records (a piece whose location is not
    // cached has none).
    rx::ValueStream<UIEquipmentList> outUiEquipmentList() const { return equipmentList_; }
    // Every stock location by SKU location id.
    rx::ValueStream<SharedIdMap<locations::Location>> locations() const { return locationsBySku_; }
    // The piece of that id as the caches describe it; none while a cache is missing or the
    // id or its location is unknown.
    UIEquipmentPtr uiEquipmentById(int id) const;

    // The equipment editor's piece and errors.
    rx::ValueStream<UIEquipmentPtr> editedEquipment() const { return editedEquipment_; }
    void createEquipment();
    void editEquipment(const UIEquipment& piece);
    void changeLocationByPos(const UIPos& pos);
    UIEquipmentPtr returnCurrentEquipment() const { return editedEquipment_.valueOr(nullptr); }

    // The editor's field changes: each republishes the edit copy and clears the errors.
    enum class TextField { code, description, keyCode, make, model, manufacturer, serialNumber, purchaseDateNote,
                           propertyTaxNumber, assetNumber };
    void changeText(TextField field, const QString& text);
    // A text that is no number stores 0 and shows the price error; until a readable price
    // is typed, validation fails with it and nothing is saved.
    void changePurchasePrice(const QString& text);
    void changeLocation(const locations::Location& location);
    void clearLocation();
    // The errors shown (absent: none).
    rx::ValueStream<EditEquipmentErrors> outEditingEquipmentErrors() const { return errors_; }
    void clearEditingEquipmentErrors() { errors_.add(std::vector<EditEquipmentError>{}); }
    // Publishes the errors when there are some (a valid copy leaves them as they are).
    SaveUIEquipmentInfo validateEquipment();
    // Saves the edit copy; on success equipment and locations reload. A copy that does not
    // validate is not sent (false, its errors published).
    rx::Future<bool> uploadEquipment();
    // The edit copy moved to the warehouse or truck, then saved.
    rx::Future<bool> moveEquipmentToWarehouse(const locations::Location& location);
    // Reads the equipment from the backend again (after a service call on a piece was made).
    void reloadEquipment();
    // Archives the piece, then reloads the equipment whatever the outcome. True when archived.
    rx::Future<bool> archiveEquipment(int id);
    // The piece moved onto the point of sale and saved; on success equipment and locations
    // reload. True when the save succeeded.
    rx::Future<bool> uploadEquipmentOnNewPos(const UIEquipment& piece, const UIPos& pos);
    // The current piece of the placement history.
    void inCurrentUiEquipment(const UIEquipmentPtr& piece) { currentUiEquipment_.add(piece); }
    rx::ValueStream<UIEquipmentPtr> currentUiEquipment() const { return currentUiEquipment_; }

private:
    EquipmentBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<equipment::Equipment>> equipment_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsBySku_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsByPos_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<UIEquipmentList> equipmentList_;
    rx::BehaviorSubject<UIEquipmentList> equipmentAtWarehouses_;
    rx::BehaviorSubject<EditEquipmentErrors> errors_ = rx::BehaviorSubject<EditEquipmentErrors>::seeded(std::vector<EditEquipmentError>{});
    rx::BehaviorSubject<UIEquipmentPtr> editedEquipment_;
    // The editor's price text was no number; a new edit copy starts readable.
    bool priceUnreadable_ = false;
    rx::BehaviorSubject<UIEquipmentPtr> currentUiEquipment_;
};

} // namespace olp
