#pragma once

// ProductsPicker: one product of the catalogue, or several.
//
//     auto* picker = ProductsPicker::single([](const UIProductPtr& p) { ... }, {.showVendor = true});
//     showEditDialog(picker, this, options);
//
// Its search term and chosen vendors live in the products bloc and are reset when it opens.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/UIProduct.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;

// ---- what is offered and shown ---------------------------------------------------------

// The products offered, in the order given: active ones without a tag category "Parts";
// with SKU ids to skip, and skipProducts, none of whose SKUs (active or not) is skipped,
// or without skipProducts those with an active SKU that is not skipped; with
// useMinConversionFactor only those with an active SKU.
UIProductList productsPickerOffered(const UIProductList& products, const std::vector<int>& skipSkuIds, bool skipProducts,
                                    bool useMinConversionFactor);
// Whether one product is offered.
bool productsPickerOffers(const UIProduct& product, const std::vector<int>& skipSkuIds, bool skipProducts,
                          bool useMinConversionFactor);

// The SKUs a product card shows: the product's SKUs in order (with useMinConversionFactor
// only the one with the lowest conversion factor of all, the later on a tie), of these
// the active ones that are not skipped. More than five are cut to the first four.
std::vector<ProductSkuPtr> productsPickerSkusToShow(const UIProduct& product, const std::vector<int>& skipSkuIds,
                                                    bool useMinConversionFactor);
// "EA - 1": the unit of measure and the conversion factor of a SKU label.
QString productsPickerSkuLabel(const products::ProductSku& sku);

// The "Last Picked:" value: none when the product was picked less than 30 days ago,
// "never" for a product never picked (no date, or the epoch its record carries then),
// else the days followed by " day ago".
std::optional<QString> productsPickerLastPicked(const UIProduct& product);

// The titles of the product's vendors joined by ",".
QString productsPickerVendorTitles(const UIProduct& product);

// The vendor chips after "All Products": by title, comparing character codes (stable).
UIVendorList productsPickerVendorChips(UIVendorList vendors);

// The address of a product image's small copy: the url, "/small-" and the path.
QString productSmallImageUrl(const products::ProductImage& image);

// ---- the picker ------------------------------------------------------------------------

struct ProductsPickerOptions {
    bool backButton = true;
    std::optional<QString> title{};
    bool showVendor = false;
    std::vector<int> skipSkuIds{};
    bool skipProducts = false;
    bool useMinConversionFactor = false;
    // The products and vendors blocs (the registry's when none is given).
    std::optional<ProductsPickerFeed> feed{};
    std::optional<VendorsPickerFeed> vendorsFeed{};
};

// The card of one product: its image, title (with its vendors), code, last pick, SKU
// labels and the selection mark.
class ProductsPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit ProductsPickerCard(QWidget* parent = nullptr);
    void bind(const UIProductPtr& product, bool picked, const std::vector<int>& skipSkuIds, bool showVendor,
              bool useMinConversionFactor);
    const UIProductPtr& product() const { return product_; }

private:
    UIProductPtr product_;
    QLabel* image_ = nullptr;
    ShrinkToFitLabel* title_ = nullptr;
    QLabel* vendors_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* lastPicked_ = nullptr;
    QLabel* skus_ = nullptr;
    PickerCheckMark* mark_ = nullptr;
};

class ProductsPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const UIProductPtr&)>;
    using OnPickedList = std::function<void(const UIProductList&)>;

    static ProductsPicker* single(OnPicked onPicked, ProductsPickerOptions options = {}, QWidget* parent = nullptr);
    // Every option off, no header row.
    static ProductsPicker* multiple(OnPickedList onPickedList, UIProductList preselected,
                                    std::optional<ProductsPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const UIProductList& picked() const { return picked_; }
    const UIProductList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    ProductsPicker(OnPicked onPicked, OnPickedList onPickedList, UIProductList preselected, ProductsPickerOptions options,
                   QWidget* parent);
    void build();
    void showProducts(const UIProductList& products);
    void showVendorChips();
    void tap(const UIProductPtr& product);

    OnPicked onPicked_;
    OnPickedList onPickedList_;
    UIProductList picked_;
    ProductsPickerOptions options_;
    ProductsPickerFeed feed_;
    VendorsPickerFeed vendorsFeed_;
    UIProductList shown_;
    bool offeredByFeed_ = false;
    bool hasProducts_ = false;
    UIVendorList vendors_;
    UIVendorList chosen_;
    bool hasVendors_ = false;
    PickerSearchField* search_ = nullptr;
    QScrollArea* chipScroll_ = nullptr;
    QWidget* chipRow_ = nullptr;
    PickerItemsView* items_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
