#pragma once

// The warehouses bloc: the account's warehouses (archived ones included), the warehouse
// the pages show, its stock on the chosen stock date with the placements (sequence numbers
// and auto-par ranges) and their editing, and the warehouse editor. Its subjects are
// private: pages read the streams and call the named actions.
//
// Opening a warehouse from any page goes through openWarehouse(): searches and sortings
// reset, the stock date set to today's stock day, then the warehouse chosen.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "blocs/pos/LocationInfoRules.h"
#include "blocs/warehouses/MoveRules.h"
#include "blocs/warehouses/RationingRules.h"
#include "blocs/warehouses/WarehousePickOrderRules.h"
#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "blocs/warehouses/WarehouseStockRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"

namespace olp {

class InventoryData;
class UIProduct;
class UIUser;
class UIVendor;
class UIVisit;

using UIWarehouseList = std::vector<std::shared_ptr<UIWarehouse>>;
using SharedProductMap = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;
using StockLines = std::vector<locations::WarehouseStockItem>;
using WarehousePlacements = std::vector<locations::ProductWarehousePlacement>;
using WarehouseInventoryMessages = std::vector<locations::WarehouseInventory>;
using UIWarehouseInventoryList = std::vector<UIWarehouseInventoryPtr>;
using WarehouseUserList = std::vector<std::shared_ptr<UIUser>>;
using WarehouseVendorList = std::vector<std::shared_ptr<UIVendor>>;
using TransferMessages = std::vector<locations::InventoryTransfer>;
using UIInventoryTransferList = std::vector<UIInventoryTransferPtr>;
using SharedMoveEditor = std::shared_ptr<moves::MoveEditor>;
using MoveItems = std::vector<moves::TransactionItem>;

enum class EditingWarehouseError { emptyCode, existingCode };
enum class EditingWarehouseInventoryItemError { emptyProduct };
// "EditingWarehouseInventoryItemError.emptyProduct".
QString toString(EditingWarehouseInventoryItemError error);
// "EditingWarehouseError.emptyCode".
QString toString(EditingWarehouseError error);

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct WarehousesBackend {
    rx::Stream<SharedIdMap<locations::Location>> locations;
    // The stock of the warehouse (its own id) on the day ("yyyy-MM-dd"); none after a failure.
    std::function<rx::Future<std::optional<StockLines>>(int warehouseId, const QString& day)> loadWarehouseStock;
    std::function<rx::Future<std::optional<WarehousePlacements>>(int warehouseId)> loadPlacements;
    std::function<rx::Future<bool>(const WarehousePlacements&)> upsertPlacements;
    std::function<rx::Future<UpsertResponse<NoData>>(const UIWarehouse&)> upsertWarehouse;
    // Archives the warehouse; true on success.
    std::function<rx::Future<bool>(int warehouseId)> archiveWarehouse;
    std::function<rx::Future<rx::Unit>()> loadSkuLocations;
    // Rations a product on the warehouse's pick orders; true on success.
    std::function<rx::Future<bool>(const pick_orders::RationProductRequest&)> upsertRationProduct;
    // Counts of a stock location; none after a failure.
    std::function<rx::Future<std::optional<WarehouseInventoryMessages>>(int skuLocationId)> loadWarehouseInventories;
    std::function<rx::Future<std::optional<locations::WarehouseInventory>>(int skuLocationId)> getCurrentWarehouseInventory;
    std::function<rx::Future<std::optional<locations::WarehouseInventory>>(int inventoryId)> getWarehouseInventory;
    // The response's status text; none after a failure (the client reports it).
    std::function<rx::Future<std::optional<QString>>(const UIWarehouseInventory&)> upsertWarehouseInventory;
    // Reloads the product catalogue (after a finished count).
    std::function<void()> reloadProducts;
    // The signed-in user's id; none while nobody is signed in.
    std::function<std::optional<int>()> signedInUserId;
    // The device clock (the platform's when empty).
    std::function<QDateTime()> now;
    // The warehouse's pick orders of the day; none after a failure.
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime& day, int warehouseId)> loadPickOrders;
    // The complete pick orders of the ids with their counted lines (the pick-orders bloc's).
    std::function<rx::Future<std::vector<UIPickOrderPtr>>(const std::vector<int>& ids)> fullPickOrders;
    // The visits of the ids without lines; none after a failure (the customers bloc's).
    std::function<rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>>(const std::vector<int>& ids)> visitsByIds;
    // Saves the stock lines of a location; true on success.
    std::function<rx::Future<bool>(const InventoryData&)> upsertInventory;
    // Loads the location the location view shows again.
    std::function<void()> reloadLocation;
    // Transfers: the account's list (the client's cache), one transfer (none after a
    // failure), the save (the saved transfer; none when it failed or the answer's code is
    // neither 200 nor 201), the archive (true on success) and the reload of the list.
    rx::Stream<SharedList<locations::InventoryTransfer>> transfers;
    std::function<rx::Future<std::optional<locations::InventoryTransfer>>(int transferId)> getTransfer;
    std::function<rx::Future<UpsertResponse<locations::InventoryTransfer>>(const UIInventoryTransfer&)> upsertTransfer;
    std::function<rx::Future<bool>(int transferId)> archiveTransfer;
    std::function<rx::Future<rx::Unit>()> loadTransfers;
    // Loads the one-day overrides planned from one time to another into the client's cache.
    std::function<void(const QDateTime& from, const QDateTime& to)> loadOneDayOverrides;

    static WarehousesBackend ridozudo();
};

class WarehousesBloc : public QObject {
    Q_OBJECT
public:
    explicit WarehousesBloc(WarehousesBackend backend, QObject* parent = nullptr);
    ~WarehousesBloc() override;

    // ---- warehouses ---------------------------------------------------------------------
    // Every warehouse of the location cache in its order, archived ones included.
    rx::ValueStream<UIWarehouseList> uiWarehouses() const { return uiWarehouses_; }
    // The fresh copy of the chosen warehouse from the list; null while none is chosen or the
    // list holds no warehouse with its id. A new stream per call.
    rx::Stream<std::shared_ptr<UIWarehouse>> selectedWarehouse() const;
    std::shared_ptr<UIWarehouse> chosenWarehouse() const { return chosenWarehouse_.valueOr(nullptr); }
    std::shared_ptr<UIWarehouse> getWarehouseById(int id) const;
    // By stock location, a later warehouse replacing an earlier one.
    std::map<int, std::shared_ptr<UIWarehouse>> warehousesBySkuLocationId() const;

    // Resets the searches, grouping and sortings, sets the stock date to today's stock day
    // and chooses the warehouse: what every page that opens a warehouse does first.
    void openWarehouse(const std::shared_ptr<UIWarehouse>& warehouse) const;
    // Empties the warehouse's subjects, then chooses it.
    void setWarehouse(const std::shared_ptr<UIWarehouse>& warehouse) const;
    void clearSortingFiltering() const;

    // ---- stock --------------------------------------------------------------------------
    // The stock of the chosen warehouse on the stock date; null while it loads.
    rx::ValueStream<SharedWarehouseData> stockData() const { return stockData_; }
    rx::ValueStream<QDateTime> stockDate() const { return stockDate_; }
    void setStockDate(const QDateTime& date) const { stockDate_.add(date); }
    rx::ValueStream<QString> stockSearchText() const { return stockSearchText_; }
    void setStockSearchText(const QString& text) const { stockSearchText_.add(text); }
    // Empties the stock and loads it again.
    void refreshStock() const { stockRefresh_.add(true); }
    // The active rows of the latest stock of today's stock day.
    const UIWarehouseStockItems& todayStockItems() const { return todayStockItems_; }
    // The stock lines of the latest load of today's stock day (what a count counts against).
    const StockLines& todayWarehouseStock() const { return todayWarehouseStock_; }
    // The placements of the chosen warehouse; none while they load.
    rx::ValueStream<std::optional<WarehousePlacements>> productWarehousePlacements() const { return placements_; }

    // ---- sequence and auto-par ----------------------------------------------------------
    // Starts (numbering every row) or cancels (numbers restored) the sequence editing.
    void editSequenceReordering(bool editing) const;
    // A drag: the row `movedUuid` takes the place of the row `targetUuid`.
    void reorderProduct(const QString& movedUuid, const QString& targetUuid) const;
    // The sequence dialog: the row goes to the position; a number outside the list moves
    // nothing.
    void assignSequenceNumberToProduct(const QString& uuid, int newSequenceNumber) const;
    // Saves every row's placement; true (and the stock reloads) on success.
    rx::Future<bool> updateWarehouseSequenceProducts() const;
    rx::ValueStream<std::optional<int>> autoParRange() const { return autoParRange_; }
    rx::ValueStream<bool> autoParRangeError() const { return autoParRangeError_; }
    // Opening the auto-par dialog of a row.
    void beginAutoParEdit(const UIWarehouseStockItem& item) const;
    void updateAutoPar(const QString& text) const;
    // Saves the row's auto-par range; true (and the stock reloads) on success.
    rx::Future<bool> upsertAutoParRange(const UIWarehouseStockItemPtr& item, int days) const;

    // ---- rationing ---------------------------------------------------------------------
    // The rationing being edited (null before the first), changed in place and published again.
    rx::ValueStream<std::shared_ptr<UIRationProduct>> rationProduct() const { return rationProduct_; }
    rx::ValueStream<std::vector<RationProductErrors>> rationProductErrors() const { return rationProductErrors_; }
    // Starts the rationing of a stock row in the warehouse.
    void selectRationProduct(int warehouseId, const UIWarehouseStockItem& item) const;
    void updateRationingDate(const QDate& picked) const;
    void setRationEvenly(bool evenly) const;
    // A replacement in the SKU with the smallest conversion factor; false (nothing changes)
    // for a product without SKUs.
    bool updateRationingReplaceProduct(const std::shared_ptr<UIProduct>& product) const;
    void clearRationingReplaceProduct() const;
    // Adds noDate without a ration date; true when there is no error.
    bool validateRationProduct() const;
    // Sends the rationing; true (and the stock reloads) on success.
    rx::Future<bool> upsertRationProduct() const;

    // ---- warehouse editor ---------------------------------------------------------------
    rx::ValueStream<std::shared_ptr<UIWarehouse>> editedWarehouse() const { return editedWarehouse_; }
    rx::ValueStream<std::optional<std::vector<EditingWarehouseError>>> editingWarehouseErrors() const { return editingWarehouseErrors_; }
    // The last failed save's text; empty after a field change or a save that succeeded.
    rx::ValueStream<QString> warehouseSaveError() const { return warehouseSaveError_; }
    // A new warehouse ("Add Warehouse"), or a copy of the given one ("Edit").
    void createWarehouse() const;
    void editWarehouse(const UIWarehouse& warehouse) const;
    void changeWarehouseCode(const QString& code) const;
    void changeWarehouseDescription(const QString& description) const;
    bool validateWarehouse() const;
    // True on success; a failure keeps the edit and publishes its text.
    rx::Future<bool> uploadWarehouse() const;
    // Archives, then reloads the locations whatever the archive gave.
    rx::Future<rx::Unit> archiveWarehouse(int warehouseId) const;

    // ---- counts -------------------------------------------------------------------------
    // The chosen warehouse's counts, largest id first; empty without a warehouse.
    rx::ValueStream<UIWarehouseInventoryList> warehouseInventories() const { return warehouseInventories_; }
    // Whether a count of the list is running.
    rx::ValueStream<bool> hasActiveWarehouseInventory() const { return hasActiveWarehouseInventory_; }
    // The running count's groups under the search (two empty lists without a running count).
    rx::ValueStream<warehouseinventory::SharedInventoryGroups> currentUIWarehouseInventory() const { return currentInventoryGroups_; }
    // The chosen finished count; null while it loads.
    rx::ValueStream<UIWarehouseInventoryPtr> selectedInventory() const { return selectedWarehouseInventory_; }
    // The chosen finished count's groups; null while it loads.
    rx::ValueStream<warehouseinventory::SharedInventoryGroups> selectedUIWarehouseInventory() const { return selectedInventoryGroups_; }
    // The running count as loaded (all its lines) and as the search shows it.
    UIWarehouseInventoryPtr runningInventory() const { return currentWarehouseInventory_.valueOr(nullptr); }
    UIWarehouseInventoryPtr currentInventory() const { return currentInventory_.valueOr(nullptr); }
    rx::ValueStream<QString> activeInventorySearchText() const { return activeInventorySearchText_; }
    void setActiveInventorySearchText(const QString& text) const { activeInventorySearchText_.add(text); }
    // Reloads the list of counts and the running count.
    void refreshData() const { inventoryRefresh_.add(true); }
    // The pages that show the counts hold a watch while they are shown: the list of counts
    // and the running count load only while one is held. What asked for a load while none
    // was (another warehouse, new users or products, a refresh) loads when the next is taken.
    std::shared_ptr<void> watchCounts() const;
    // Opening a finished count: its groups are emptied, then the count loads.
    void selectInventory(int inventoryId) const;
    // A new count of the chosen warehouse; true when it was saved.
    rx::Future<bool> startWarehouseInventory() const;
    // Saves the lines into the running count (the other lines stay); the status text, none
    // after a failure.
    rx::Future<std::optional<QString>> updateWarehouseInventoryItems(const std::vector<UIWarehouseInventoryItemPtr>& lines) const;
    // Marks a product not present (a zero line), or withdraws its mark.
    rx::Future<std::optional<QString>> toogleItemToRemove(const warehouseinventory::NotInventoriedGroup& group) const;
    // Completes the running count with all its lines, whatever the search shows; the stock and
    // the catalogue reload on success.
    rx::Future<std::optional<QString>> finishWarehouseInventory() const;
    // Discards the running count.
    rx::Future<std::optional<QString>> cancelWarehouseInventory() const;

    // ---- pick orders (WarehousesBlocPickOrders.cpp) --------------------------------------
    // The day whose pick orders the tab lists; each new day loads them (100 ms after the last
    // change), a change of warehouse alone does not. Both empty the list until the answer.
    rx::ValueStream<QDateTime> pickOrdersDate() const { return pickOrdersDate_; }
    void setPickOrdersDate(const QDateTime& date) const;
    // The pick-order day the user chose (the page's first day too): the day, and the one-day
    // overrides of the following 24 hours loaded, so the day's planned stops are current.
    void choosePickOrdersDate(const QDateTime& date) const;
    rx::ValueStream<QString> pickOrdersSearchTerm() const { return pickOrdersSearchTerm_; }
    void setPickOrdersSearchTerm(const QString& text) const { pickOrdersSearchTerm_.add(text); }
    rx::ValueStream<PickOrdersTableSorting> pickOrdersSorting() const { return pickOrdersSorting_; }
    void setPickOrdersSorting(PickOrdersTableSorting sorting) const { pickOrdersSorting_.add(sorting); }
    // The chosen warehouse's pick orders of the day, complete, with their pickers and the
    // last visits of their points of sale, searched and sorted (50 ms after the last change
    // of any input); nothing (or nullopt) while the chosen warehouse's day loads.
    rx::ValueStream<std::optional<std::vector<UIPickOrderPtr>>> pickOrdersList() const { return pickOrdersList_; }
    // Why the day's pick orders could not be loaded; empty while a load runs or succeeded.
    rx::ValueStream<QString> pickOrdersLoadError() const { return pickOrdersLoadError_; }

    // ---- par editing of a warehouse or truck (WarehousesBlocParEditing.cpp) -----------
    // The location the location view shows, as loaded: every line, whatever the view's
    // search and filters (the registry pipes it in).
    void inLocationInfoWithProducts(const LocationInfoWithProducts& info) const;
    // The edited copy of that location (its cells, hidden ones included).
    rx::ValueStream<LocationInfoWithProducts> parFilteredLocationInfoWithProducts() const { return editingInventory_; }
    rx::ValueStream<std::optional<UIInventoryCellItem>> editingInventoryItem() const { return editingInventoryItem_; }
    rx::ValueStream<std::optional<std::vector<EditingWarehouseInventoryItemError>>> editingInventoryItemErrors() const
    {
        return editingInventoryItemErrors_;
    }
    // A tap on a line: a copy of it is edited.
    void editInventoryItem(const UIInventoryCellItem& item) const;
    // The "Par" field: a whole number, 0 for anything else.
    void inventoryItemParChanged(const QString& text) const;
    // Done: the edited line takes the place of the line it was opened on; false (nothing
    // changes) without a product SKU.
    bool saveEditingInventoryItem() const;
    // Saves every line of the edited location; the location loads again in every case.
    rx::Future<bool> saveInventory() const;
    // ---- transfers ----------------------------------------------------------------------
    // Every transfer of the account in the list's order; empty after a failed conversion.
    rx::ValueStream<UIInventoryTransferList> uiWarehouseTransfers() const { return uiWarehouseTransfers_; }
    // The transfers that leave or enter the chosen warehouse; empty while none is chosen.
    // A new stream per call.
    rx::Stream<UIInventoryTransferList> currentUiWarehouseTransfers() const;
    // The transfer shown, its lines numbered by the chosen warehouse's placements; null
    // until it is loaded and after another warehouse was chosen. A new stream per call.
    rx::Stream<UIInventoryTransferPtr> currentWarehouseTransfer() const;
    // Shows a transfer: null at once, then the transfer once it is loaded (a failed load
    // leaves null). A loaded transfer that the move holds gives the move its lines.
    void showTransfer(int transferId) const;
    // Saves the shown transfer with the status. On failure the transfer keeps its old
    // status and the error text is published; on success the list and the transfer reload.
    rx::Future<bool> changeTransferStatus(const QString& status) const;
    // The last failed transfer save's text (a status change or a move); empty after a success.
    rx::ValueStream<QString> transferSaveError() const { return transferSaveError_; }
    // Loads the account's transfers again.
    void reloadTransfers() const;
    // Archives; the list reloads whatever the archive gave.
    rx::Future<bool> archiveTransfer(int transferId) const;

    // ---- moves --------------------------------------------------------------------------
    // The move being edited (changed in place and published again); null while its source
    // side loads.
    rx::ValueStream<SharedMoveEditor> moveTransaction() const { return moveTransaction_; }
    // Starts a move. Its source side is the source warehouse's stock of today's stock day:
    // the chosen warehouse's rows when they are today's, loaded otherwise. The lines (of a
    // stored transfer) become the moved side.
    void setMoveTransaction(const UIWarehousePtr& from, const UIWarehousePtr& to, std::optional<int> transferId,
                            std::optional<QString> uuid, const std::optional<std::vector<UIInventoryTransferItem>>& lines) const;
    // The source items to show (what is left of each, under the search); none without a move.
    rx::Stream<std::optional<MoveItems>> fromWarehouseMoveItems() const;
    rx::Stream<std::optional<MoveItems>> toWarehouseMoveItems() const;
    void searchItemToMove(const QString& text) const { moveSearchText_.add(text); }
    // The move dialog: the item of a source row with its storage SKU and no quantity.
    void selectMoveItem(const moves::TransactionItem& item) const;
    rx::ValueStream<std::optional<moves::TransactionItem>> selectedMoveItem() const { return selectedMoveItem_; }
    // True while the typed quantity is no whole number with 1 ≤ quantity × factor ≤ what is
    // left of the product ("Type proper value").
    rx::ValueStream<bool> moveQuantityInvalid() const { return moveQuantityInvalid_; }
    // Another SKU for the edited item; the typed quantity is checked again against it.
    void selectMoveSku(const products::ProductSku& sku) const;
    void editQuantityOfMovedItem(const QString& text) const;
    // The moved line of the edited item's product; none when it is not moved yet.
    std::optional<moves::TransactionItem> checkMoveItems() const;
    // Moves the edited item; false (nothing changes) without a valid quantity.
    bool applyMoveItem() const;
    // Takes the moved line at the index back to the source side.
    void removeMoveItem(std::size_t index) const;
    // Saves the move as a transfer with the status; true on success (the move keeps the
    // stored id, the list reloads).
    rx::Future<bool> moveItems(const QString& status) const;

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inUsers(const WarehouseUserList& users) const { users_.add(users); }
    void inProductsById(const SharedProductMap& products) const { productsById_.add(products); }
    void inProductsBySkuId(const SharedProductMap& products) const { productsBySkuId_.add(products); }
    // The vendors bloc's vendor list; the stock is grouped only once a list is in (an
    // absent one, as before the first vendor load, holds the stock back).
    void inVendors(const std::optional<WarehouseVendorList>& vendors) const { vendors_.add(vendors); }
    rx::ValueStream<std::optional<WarehouseVendorList>> vendors() const { return vendors_; }

private:
    void wireCounts();
    void wirePickOrders();
    void listPickOrders() const;
    // Empties the list and drops the answers of loads already under way.
    void awaitPickOrders() const;
    void wireTransfers();
    UIInventoryTransferPtr convertTransfer(const locations::InventoryTransfer& message) const;
    void fillMoveSource(const SharedMoveEditor& editor, const UIWarehouseStockItems& rows) const;
    void loadCounts() const;
    void loadSelectedCount(int inventoryId) const;
    void regroupCounts() const;
    UIWarehouseInventoryPtr convertCount(const locations::WarehouseInventory& message) const;
    rx::Future<std::optional<QString>> saveCount(const UIWarehouseInventory& count, bool refreshStock) const;
    void startStockLoad(const std::shared_ptr<UIWarehouse>& warehouse, const QDateTime& date) const;
    void regroup() const;
    void publishItems(UIWarehouseStockItems items) const;
    int chosenWarehouseId() const;
    QDateTime now() const;

    WarehousesBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> editedWarehouse_;
    rx::BehaviorSubject<bool> stockSearchDisabled_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<std::optional<std::vector<EditingWarehouseError>>> editingWarehouseErrors_;
    rx::BehaviorSubject<UIWarehouseList> uiWarehouses_;
    rx::BehaviorSubject<bool> stockRefresh_ = rx::BehaviorSubject<bool>::seeded(true);
    rx::BehaviorSubject<QDateTime> stockDate_;
    rx::BehaviorSubject<QString> stockSearchText_;
    rx::BehaviorSubject<WarehouseStockGrouping> stockGrouping_;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> chosenWarehouse_;
    rx::BehaviorSubject<std::shared_ptr<const StockLines>> rawStockItems_;
    rx::BehaviorSubject<SharedWarehouseData> stockData_;
    rx::BehaviorSubject<std::optional<warehousestock::SavedSequenceNumbers>> savedSequenceNumbers_;
    rx::BehaviorSubject<std::optional<WarehousePlacements>> placements_;
    rx::BehaviorSubject<SharedProductMap> productsById_;
    rx::BehaviorSubject<SharedProductMap> productsBySkuId_;
    rx::BehaviorSubject<std::optional<WarehouseVendorList>> vendors_;
    rx::BehaviorSubject<std::optional<int>> autoParRange_;
    rx::BehaviorSubject<bool> autoParRangeError_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<std::shared_ptr<UIRationProduct>> rationProduct_;
    rx::BehaviorSubject<std::vector<RationProductErrors>> rationProductErrors_;
    rx::BehaviorSubject<QString> warehouseSaveError_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<bool> inventoryRefresh_ = rx::BehaviorSubject<bool>::seeded(true);
    rx::BehaviorSubject<WarehouseUserList> users_;
    rx::BehaviorSubject<UIWarehouseInventoryList> warehouseInventories_;
    rx::BehaviorSubject<bool> hasActiveWarehouseInventory_;
    rx::BehaviorSubject<UIWarehouseInventoryPtr> currentWarehouseInventory_;
    rx::BehaviorSubject<UIWarehouseInventoryPtr> currentInventory_;
    rx::BehaviorSubject<QString> activeInventorySearchText_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<UIWarehouseInventoryPtr> selectedWarehouseInventory_;
    rx::BehaviorSubject<std::optional<int>> selectedInventoryId_;
    rx::BehaviorSubject<warehouseinventory::SharedInventoryGroups> currentInventoryGroups_;
    rx::BehaviorSubject<warehouseinventory::SharedInventoryGroups> selectedInventoryGroups_;
    // The watches held (watchCounts) and whether a load waits for the next one.
    std::shared_ptr<int> countWatches_ = std::make_shared<int>(0);
    mutable bool countsWaiting_ = false;
    // Count loads answered after a newer one started (another warehouse or count) are dropped.
    std::shared_ptr<int> countLoadSeq_ = std::make_shared<int>(0);
    std::shared_ptr<int> selectedLoadSeq_ = std::make_shared<int>(0);
    mutable bool todayStockHeld_ = false;
    // Transfers and the move.
    rx::BehaviorSubject<SharedList<locations::InventoryTransfer>> transferMessages_;
    rx::BehaviorSubject<UIInventoryTransferList> uiWarehouseTransfers_;
    rx::BehaviorSubject<UIInventoryTransferPtr> warehouseTransfer_;
    rx::BehaviorSubject<QString> transferSaveError_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<SharedMoveEditor> moveTransaction_;
    rx::BehaviorSubject<QString> moveSearchText_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<std::optional<moves::TransactionItem>> selectedMoveItem_;
    rx::BehaviorSubject<bool> moveQuantityInvalid_ = rx::BehaviorSubject<bool>::seeded(false);
    mutable QString moveQuantityText_;
    // Transfer loads and move starts answered after a newer one are dropped.
    std::shared_ptr<int> transferLoadSeq_ = std::make_shared<int>(0);
    std::shared_ptr<int> moveLoadSeq_ = std::make_shared<int>(0);

    rx::BehaviorSubject<std::optional<std::vector<pick_orders::PickOrder>>> warehousePickOrders_;
    rx::BehaviorSubject<std::optional<std::vector<UIPickOrderPtr>>> uiWarehousePickOrders_;
    rx::BehaviorSubject<QString> pickOrdersSearchTerm_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<PickOrdersTableSorting> pickOrdersSorting_ = rx::BehaviorSubject<PickOrdersTableSorting>::seeded(PickOrdersTableSorting::StatusAsc);
    rx::BehaviorSubject<QDateTime> pickOrdersDate_;
    rx::BehaviorSubject<std::optional<std::vector<UIPickOrderPtr>>> pickOrdersList_;
    rx::BehaviorSubject<QString> pickOrdersLoadError_ = rx::BehaviorSubject<QString>::seeded(QString());
    // Pick-order loads and list computations answered after a newer one started are dropped.
    std::shared_ptr<int> pickOrdersLoadSeq_ = std::make_shared<int>(0);
    std::shared_ptr<int> pickOrdersListSeq_ = std::make_shared<int>(0);

    rx::BehaviorSubject<LocationInfoWithProducts> editingInventory_;
    rx::BehaviorSubject<std::optional<UIInventoryCellItem>> editingInventoryItem_;
    rx::BehaviorSubject<std::optional<std::vector<EditingWarehouseInventoryItemError>>> editingInventoryItemErrors_;
    // The position of the line being edited (the line it replaces on Done).
    mutable std::optional<QString> editedInventoryPosition_;

    // The stock load answered last is the one started last: earlier answers (another
    // warehouse, date or refresh) are dropped.
    std::shared_ptr<int> stockLoadSeq_ = std::make_shared<int>(0);
    mutable UIWarehouseStockItems todayStockItems_;
    mutable StockLines todayWarehouseStock_;
    // The product maps as the stock rows read them, made again when a map changes. The maps
    // they were made from are held, so that a new map can never take a freed one's address.
    mutable std::shared_ptr<const void> productsByIdKey_;
    mutable std::shared_ptr<const void> productsBySkuIdKey_;
    mutable std::map<int, std::shared_ptr<UIProduct>> productsByIdStd_;
    mutable std::map<int, std::shared_ptr<UIProduct>> productsBySkuIdStd_;
};

} // namespace olp
