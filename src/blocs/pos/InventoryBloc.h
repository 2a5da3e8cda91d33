#pragma once

// One editable copy of a location's stock list and one line of it: the inventory builder,
// the inventory view and the point-of-sale planogram view edit lines through it, and it
// saves the whole list. The location is the one the location info bloc shows.
//
// Its state is private: pages read it as read-only streams and change it only through the
// named actions.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/pos/InventoryRules.h"
#include "blocs/pos/LocationInfoRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIEnums.h"
#include "models/UIPos.h"

namespace olp {

struct InventoryBackend {
    std::function<rx::Future<UpsertResponse<NoData>>(const InventoryData&)> upsertInventory;

    static InventoryBackend ridozudo();
};

// The steps the bloc takes in other blocs (empty ones are skipped).
struct InventorySteps {
    // The location info bloc loads the shown location again.
    std::function<void()> reloadLocation;
    // The products bloc takes the saved list into its placements.
    std::function<void(const InventoryData&)> changeProductInventory;
};

using InventoryDataPtr = std::shared_ptr<InventoryData>;
using InventoryLinePtr = std::shared_ptr<locations::InventoryV2>;
// Chosen lines by their place in the editing list.
using SelectedInventoryItems = std::map<int, locations::InventoryV2>;

class InventoryBloc : public QObject {
    Q_OBJECT
public:
    InventoryBloc(InventoryBackend backend, InventorySteps steps = {}, QObject* parent = nullptr);
    ~InventoryBloc() override;

    // ---- inputs the registry pipes in -------------------------------------------------
    void inLocationInfo(const LocationInfo& info) { currentLocationInfo_.add(info); }
    void inCopyLocationInfo(const std::optional<LocationInfo>& info) { copyLocationInfo_.add(info); }

    // ---- streams ------------------------------------------------------------------------
    // The location's list as last loaded (or as last sent by a save).
    rx::ValueStream<InventoryDataPtr> currentInventoryData() const { return currentInventoryData_; }
    rx::ValueStream<InventoryDataPtr> editingInventoryStream() const { return editingInventory_; }
    rx::ValueStream<InventoryLinePtr> editingInventoryItemStream() const { return editingItem_; }
    // None or empty: no error.
    rx::ValueStream<std::optional<std::vector<EditingInventoryItemError>>> edititingInventoryItemErrorsStream() const
    {
        return errors_;
    }
    rx::ValueStream<SelectedInventoryItems> selectedItems() const { return selectedItems_; }
    rx::ValueStream<bool> deliveryMode() const { return deliveryMode_; }
    std::optional<int> editingItemIndex() const { return editingItemIndex_; }

    // ---- editing ----------------------------------------------------------------------
    // Starts an edit of a copy of the current list; false while the location's list has not
    // arrived.
    bool editInventory();
    void editInventoryItem(const locations::InventoryV2& item);
    // Edits the line at that place of the editing list.
    void editInventoryItemAt(int index);
    void addInventoryItem();
    void inventoryItemProductChanged(const UIProduct& product, const products::ProductSku& sku, std::optional<PosType> kind);
    void productForInventoryRemoved();
    void inventoryItemPriceChanged(const QString& text);
    void inventoryItemParChanged(const QString& text);
    void inventoryItemCapChanged(const QString& text);
    void inventoryItemQuantityChanged(const QString& text);
    void inventoryItemRestockChanged(const QString& text);
    void toggleRemoveBeforeReplacement(bool on);
    // Checks the edited line and merges it into the editing list; a second call for the
    // same edit (after a failed save) replaces the merged line.
    bool saveEditingInventoryItem(bool replaceOld = true);
    // The same for the planogram view: the edited line replaces the slot's line even when its
    // product changed; a line without a position merges without replacing the old one.
    bool saveEditingSlotItem();
    // Removes the edited line only (a market's lines have no position to tell them apart).
    void removeInventoryItem();

    // ---- the builder's selection and import -------------------------------------------------
    void selectItem(int index, const locations::InventoryV2& item);
    void clearSelectedItems() { selectedItems_.add({}); }
    void removeAllItem() { selectedItems_.add({}); }
    void deleteSelectedItems();
    void setDelive(bool on) { deliveryMode_.add(on); }
    // The next loaded inventory of that location replaces the editing list once (not in
    // delivery mode); clearImportSource drops a choice not applied yet.
    void chooseImportSource(int skuLocationId) { importSourceId_ = skuLocationId; }
    void clearImportSource() { importSourceId_.reset(); }

    // Sends the editing list; true when the backend took it. The edit stays on a failure.
    rx::Future<bool> saveInventory();

private:
    void changeItem(const std::function<void(locations::InventoryV2&)>& change);

    InventoryBackend backend_;
    InventorySteps steps_;
    rx::SubscriptionBag subscriptions_;
    std::optional<int> editingItemIndex_;
    std::optional<int> importSourceId_;

    rx::BehaviorSubject<LocationInfo> currentLocationInfo_;
    rx::BehaviorSubject<std::optional<LocationInfo>> copyLocationInfo_;
    rx::BehaviorSubject<InventoryDataPtr> currentInventoryData_;
    rx::BehaviorSubject<InventoryDataPtr> editingInventory_;
    rx::BehaviorSubject<InventoryLinePtr> editingItem_;
    rx::BehaviorSubject<std::optional<std::vector<EditingInventoryItemError>>> errors_;
    rx::BehaviorSubject<SelectedInventoryItems> selectedItems_;
    rx::BehaviorSubject<bool> deliveryMode_;
};

} // namespace olp
