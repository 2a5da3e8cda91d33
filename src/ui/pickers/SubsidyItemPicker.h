#pragma once

// SubsidyItemPicker: a product family, a product, or "All" of either, for a commission or
// subsidy rule; the rule editor's callbacks close it.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;
class QStackedLayout;

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;

// The families segment: the active families by name in lower case, "All" (id -1, name and
// code "All") first, without the skipped ids ("All" too, for -1).
UIProductFamilyList subsidyFamiliesOffered(const UIProductFamilyList& families, const std::vector<int>& skipIds);
// The products segment: the active products in the given order, "All" (id -1, title and
// code "All") first, without the skipped ids.
UIProductList subsidyProductsOffered(const UIProductList& products, const std::vector<int>& skipIds);

// The SKU chips of a product: all of up to five, else the first four ("EA - 1").
QStringList subsidySkuChips(const UIProduct& product);

// A family tile of the subsidy picker: the name centred, red for "All".
class SubsidyProductFamilyCard : public PickerCard {
    Q_OBJECT
public:
    explicit SubsidyProductFamilyCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIProductFamily>& family);
    const std::shared_ptr<UIProductFamily>& family() const { return family_; }

private:
    std::shared_ptr<UIProductFamily> family_;
    QLabel* name_ = nullptr;
};

// A row of the products list: image, title, code and SKU chips; "All" is a short row of
// its title alone.
class SubsidyProductCard : public QWidget {
    Q_OBJECT
public:
    explicit SubsidyProductCard(QWidget* parent = nullptr);
    void bind(const UIProductPtr& product);
    const UIProductPtr& product() const { return product_; }

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    UIProductPtr product_;
    QLabel* image_ = nullptr;
    ShrinkToFitLabel* title_ = nullptr;
    ShrinkToFitLabel* allTitle_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* skus_ = nullptr;
};

class SubsidyItemPicker : public QWidget {
    Q_OBJECT
public:
    using OnFamilyPicked = std::function<void(const products::ProductFamily&)>;
    // None for "All".
    using OnProductPicked = std::function<void(const std::optional<products::Product>&)>;

    SubsidyItemPicker(OnFamilyPicked onProductFamilyPicked, OnProductPicked onProductPicked, std::vector<int> skipProductFamilyIds = {},
                      std::vector<int> skipProductIds = {}, std::optional<ProductsPickerFeed> feed = std::nullopt,
                      QWidget* parent = nullptr);

    // 0: "Product Families", 1: "Products".
    int segment() const { return segment_; }
    void setSegment(int segment);
    const UIProductFamilyList& shownFamilies() const { return families_; }
    const UIProductList& shownProducts() const { return products_; }
    PickerItemsView* familyItems() const { return familyItems_; }
    PickerItemsView* productItems() const { return productItems_; }
    PickerSearchField* searchField() const { return search_; }

private:
    void resetSearch();

    OnFamilyPicked onFamilyPicked_;
    OnProductPicked onProductPicked_;
    std::vector<int> skipFamilyIds_;
    std::vector<int> skipProductIds_;
    ProductsPickerFeed feed_;
    int segment_ = 0;
    UIProductFamilyList families_;
    UIProductList products_;
    PickerSearchField* search_ = nullptr;
    QPushButton* segmentButtons_[2] = {nullptr, nullptr};
    QStackedLayout* stack_ = nullptr;
    PickerItemsView* familyItems_ = nullptr;
    PickerItemsView* productItems_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
