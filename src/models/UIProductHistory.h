#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "products.pb.h"

namespace olp {

class UIPos;
class UIWarehouse;

// The kind of an entry of an equipment's history.
enum class HistoryType { CERVICE_CALL, PLACEMENT_HISTORY };

// "HistoryType.CERVICE_CALL", "HistoryType.PLACEMENT_HISTORY".
QString toString(HistoryType type);

// The type of a product-history event with its readable name ("Pick Order").
struct HistoryEventType {
    QString name;
    enums::TxType type = enums::UNKNOWN;
};

// One event of a product's transaction history.
class UIProductHistory {
public:
    std::optional<int> id;
    int skuId = 0;
    // The slot the event concerned.
    QString ident;
    int previousAmount = 0;
    int amount = 0;
    HistoryEventType eventType;
    QDateTime timestamp; // local
    // Currency units.
    double cost = 0;
    bool active = false;
    std::vector<products::ProductTxIn> txIns;
    std::optional<products::ProductTxPickOrder> pickOrder;
    std::optional<products::ProductTxVisit> visit;
    std::optional<products::ProductTxReceipt> receipt;
    std::optional<products::ProductTxInventoryTransfer> inventoryTransfer;
    std::optional<products::ProductTxWarehouseInventory> warehouseInventory;
    // The point of sale of a visit or pick-order event.
    std::shared_ptr<UIPos> pos;
    // The two warehouses of a move.
    std::shared_ptr<UIWarehouse> sourceWarehouse;
    std::shared_ptr<UIWarehouse> destinationWarehouse;
    std::shared_ptr<UIWarehouse> warehouse; // set by nothing here
    // The readable reason of each entry of txIns, in order.
    QStringList reasons;

    // The point of sale and warehouses are looked up in the lists given (every one the
    // caller knows); an event whose point of sale or warehouse is not among them is kept
    // without it.
    static UIProductHistory fromGrpc(const products::ProductTxOut& transaction,
                                     const std::vector<std::shared_ptr<UIPos>>& poses,
                                     const std::vector<std::shared_ptr<UIWarehouse>>& warehouses);

    // An enumeration name in readable form: "PICK_ORDER" gives "Pick Order".
    static QString getHumanReadableName(const QString& text);
};

} // namespace olp
