#pragma once

// VendorsPicker: one vendor (its VendorCard is also shown compact by the product editor);
// WarehousePicker (its own file): one warehouse. Both close after the pick unless the
// callback did.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIVendor.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;
template <class T>
class CategorySearchBuilder;

// The active vendors, in the order given.
UIVendorList vendorsPickerOffered(const UIVendorList& vendors);

// The warehouses offered: those whose warehouse is active and whose SKU location id is not
// skipped, in the order given.
LocationMessageList warehousesPickerOffered(const LocationMessageList& locations, const std::vector<int>& skipWarehouseIds);

// A vendor: title over code, and the check circle when marked. The product editor shows
// it compact (the texts at their natural width), without a callback.
class VendorCard : public PickerCard {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UIVendor>&)>;
    explicit VendorCard(QWidget* parent = nullptr);
    VendorCard(std::shared_ptr<UIVendor> vendor, OnPicked onPicked, bool marked, bool compact, QWidget* parent = nullptr);

    void bind(const std::shared_ptr<UIVendor>& vendor, bool marked, bool compact);
    void setOnPicked(OnPicked onPicked) { onPicked_ = std::move(onPicked); }
    const std::shared_ptr<UIVendor>& vendor() const { return vendor_; }
    bool isMarked() const;

private:
    std::shared_ptr<UIVendor> vendor_;
    OnPicked onPicked_;
    QLabel* title_ = nullptr;
    QLabel* code_ = nullptr;
    QWidget* texts_ = nullptr;
    PickerCheckMark* mark_ = nullptr;
};

struct VendorsPickerOptions {
    // Tiles 120 high, else 100.
    bool tallTiles = false;
    std::vector<int> markedVendorIds;
    std::optional<VendorsPickerFeed> feed;
};

class VendorsPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = VendorCard::OnPicked;
    explicit VendorsPicker(OnPicked onPicked, VendorsPickerOptions options = {}, QWidget* parent = nullptr);

    const UIVendorList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    VendorsPickerOptions options_;
    UIVendorList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIVendor>* search_ = nullptr;
};

} // namespace olp
