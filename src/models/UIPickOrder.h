#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "models/CategorySearchable.h"
#include "models/Uuids.h"
#include "pick_orders.pb.h"
#include "visits.pb.h"

// Pick orders: the products the warehouse picks for one point of sale before a route
// visits it. Dates are UTC; prices are held in currency units and written as cents.

namespace olp {

class UIPos;
class UIProduct;
class UIRoute;
class UIUser;
class UIVisit;

// One line of a pick order.
class UIPickOrderItem {
public:
    QString uuid = newUuid();
    // The amount was fixed by hand.
    bool isPinned = false;
    // The quantity to pick, in units of the line's SKU.
    int amount = 0;
    std::shared_ptr<UIProduct> product;
    // The SKU to pick.
    int productsSkuId = 0;
    // The slot or shelf position.
    QString position;
    // Average daily sales.
    double ads = 0.0;
    // The adjustment in percent (the wire carries a fraction).
    double adjustment = 0.0;
    int estimatedBalance = 0;
    int telemetrySales = 0;
    // Printed beside the final quantity `amount`.
    int originalAmount = 0;
    // Unit price in currency units.
    double price = 0.0;
    // The line's log text as the backend gives it.
    std::optional<QString> readableLog;
    bool picked = false;
    // The id of the user who picked the line.
    std::optional<int> pickedBy;
    // The user whose id is pickedBy (attached by the warehouses bloc).
    std::shared_ptr<UIUser> picker;

    UIPickOrderItem() = default;

    // The caller looks the product up by the line's skuId.
    static UIPickOrderItem fromGrpc(const pick_orders::PickOrderItem& item, std::shared_ptr<UIProduct> product);
    // A pinned line of what an earlier visit added: addActual, else add, else 0 (-1 means
    // not recorded); a new UUID.
    static UIPickOrderItem fromVisitItem(const visits::VisitItem& item, std::shared_ptr<UIProduct> product);

    // uuid, price in cents, amount, position (the SKU id's text when blank), pinned and
    // skuId; nothing else.
    pick_orders::PickOrderItem toGrpc() const;

    // "UIPickOrderItem(isPinned: .., amount: .., ..., readableLog: ..)".
    QString toString() const;
};

using UIPickOrderItemPtr = std::shared_ptr<UIPickOrderItem>;

// A pick order for one point of sale.
class UIPickOrder : public CategorySearchable {
public:
    int id = 0;
    QString uuid = newUuid();
    std::shared_ptr<UIPos> pos;
    std::shared_ptr<UIRoute> route;
    // The visit the order belongs to.
    std::optional<int> visitId;
    QString status;
    // UTC.
    std::optional<QDateTime> orderDate;
    std::optional<QDateTime> createdAt;
    bool locked = false;
    std::vector<UIPickOrderItemPtr> items;
    // An empty order made for a visit that has none yet; the visit's pick-order page offers
    // to create it.
    bool isNew = false;
    std::optional<QString> note;
    // The point of sale's last visit, attached by the warehouses bloc.
    std::shared_ptr<UIVisit> lastVisit;

    UIPickOrder() = default;

    // The caller looked up the point of sale and the route and made the lines.
    static UIPickOrder fromGrpc(const pick_orders::PickOrder& order, std::shared_ptr<UIPos> pos,
                                std::shared_ptr<UIRoute> route, std::vector<UIPickOrderItemPtr> items);

    // Throws std::invalid_argument when the point of sale or the order date is missing;
    // createdAt, the planned date and the picking fields are not written.
    pick_orders::PickOrder toGrpc() const;

    // The sum of the lines' amounts.
    int totalItems() const;
    // The sum of the picked lines' amounts.
    int pickedItems() const;
    // pickedItems / totalItems × 100 rounded down; 0 without items.
    int pickedPercentage() const;
    // The id of every line's picker, in line order, repeats included.
    std::vector<int> pickers() const;

    // "Pos code", "Route code", "Status" by plain lower-cased containment; the flag is not
    // used and there are no default chips.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
};

using UIPickOrderPtr = std::shared_ptr<UIPickOrder>;

} // namespace olp
