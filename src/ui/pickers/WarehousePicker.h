#pragma once

// WarehousePicker: one warehouse, searched through the vendors bloc's warehouse search
// text (reset when it opens); the card closes the picker after the pick unless the callback
// did.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "clients/Caches.h"
#include "core/rx/Subscription.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;

// A warehouse: its description, then its code.
class WarehousePickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit WarehousePickerCard(QWidget* parent = nullptr);
    void bind(const Shared<locations::Location>& location);
    const Shared<locations::Location>& location() const { return location_; }

private:
    Shared<locations::Location> location_;
    ShrinkToFitLabel* description_ = nullptr;
    ShrinkToFitLabel* code_ = nullptr;
};

struct WarehousePickerOptions {
    bool backButton = false;
    std::vector<int> skipWarehouseIds;
    std::optional<VendorsPickerFeed> feed;
};

class WarehousePicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const locations::Location&)>;
    explicit WarehousePicker(OnPicked onPicked, WarehousePickerOptions options = {}, QWidget* parent = nullptr);

    const LocationMessageList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    WarehousePickerOptions options_;
    VendorsPickerFeed feed_;
    LocationMessageList shown_;
    PickerItemsView* items_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
