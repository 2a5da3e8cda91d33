#pragma once

// PurchaseOrdersPicker: the purchase order, in progress, that a receipt fulfils; a tap
// closes the picker, then hands the order over.

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "models/OrderDocument.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class BorderedLabel;
class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// The orders whose status is exactly "InProgress" (of the warehouse when given), by
// vendor code in character-code order (none counting as ""), equal codes newest created
// first.
UIPurchaseOrderList purchaseOrdersPickerOffered(const UIPurchaseOrderList& orders, const std::optional<int>& skuLocationId);

// Whether the status label is the accent red one ("new" in any case); green otherwise.
bool purchaseOrderStatusIsNew(const std::optional<QString>& status);

// A purchase order: creation time, status, five label-and-value rows and the total.
class PurchaseOrderCard : public PickerCard {
    Q_OBJECT
public:
    explicit PurchaseOrderCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIPurchaseOrder>& order);
    const std::shared_ptr<UIPurchaseOrder>& order() const { return order_; }
    QStringList shownTexts() const;

private:
    std::shared_ptr<UIPurchaseOrder> order_;
    ShrinkToFitLabel* created_ = nullptr;
    QWidget* statusHolder_ = nullptr;
    BorderedLabel* status_ = nullptr;
    QList<ShrinkToFitLabel*> values_;
    QLabel* total_ = nullptr;
};

class PurchaseOrdersPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UIPurchaseOrder>&)>;
    explicit PurchaseOrdersPicker(OnPicked onPicked, std::optional<int> skuLocationId = std::nullopt,
                                  std::optional<VendorsPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const UIPurchaseOrderList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    std::optional<int> skuLocationId_;
    UIPurchaseOrderList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIPurchaseOrder>* search_ = nullptr;
};

} // namespace olp
