#pragma once

// ProductFamiliesPicker: one product family, or several; optionally with the entry "All"
// (id -1) first. Callbacks and the picked list hold family messages.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/UIProductFamily.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;

// The entry "All": id -1, name "All", empty code and notes.
std::shared_ptr<UIProductFamily> allProductFamilyEntry();

// The tiles: the families by name in lower case (stable), with showAll "All" first, once.
UIProductFamilyList productFamilyPickerTiles(const UIProductFamilyList& families, bool showAll);

// A family tile: the name centred (red for "All"), the check at the top right when picked.
class ProductFamilyPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit ProductFamilyPickerCard(QWidget* parent = nullptr);
    void bind(const products::ProductFamily& family, bool picked);
    const products::ProductFamily& family() const { return family_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    products::ProductFamily family_;
    QLabel* name_ = nullptr;
    PickerCheckMark* mark_ = nullptr;
};

struct ProductFamiliesPickerOptions {
    bool showAll = false;
    bool backButton = false;
    std::optional<ProductsPickerFeed> feed;
};

class ProductFamiliesPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const products::ProductFamily&)>;
    using OnPickedList = std::function<void(const std::vector<products::ProductFamily>&)>;

    static ProductFamiliesPicker* single(OnPicked onPicked, ProductFamiliesPickerOptions options = {}, QWidget* parent = nullptr);
    static ProductFamiliesPicker* multiple(OnPickedList onPickedList, std::vector<products::ProductFamily> preselected,
                                           ProductFamiliesPickerOptions options = {}, QWidget* parent = nullptr);

    const std::vector<products::ProductFamily>& picked() const { return picked_; }
    const UIProductFamilyList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    ProductFamiliesPicker(OnPicked onPicked, OnPickedList onPickedList, std::vector<products::ProductFamily> preselected,
                          ProductFamiliesPickerOptions options, QWidget* parent);
    void tap(const products::ProductFamily& family);

    OnPicked onPicked_;
    OnPickedList onPickedList_;
    std::vector<products::ProductFamily> picked_;
    ProductFamiliesPickerOptions options_;
    ProductsPickerFeed feed_;
    UIProductFamilyList shown_;
    PickerItemsView* items_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
