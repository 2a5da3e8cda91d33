#pragma once

// The price adjustment tool: the user narrows the placements step by step (families, then
// products, customers and points of sale), states the change as a new price, an amount
// added or a percentage, checks the preview and confirms; the new prices go to the
// backend in one request.
//
// The placements of the chosen products load one second after the choice settles; the
// answer of a load that a newer choice superseded is dropped. Placements are keyed by
// location, SKU and position with their place in the answer, so equal ones all stay.

#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "blocs/products/PriceAdjustmentRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "products.pb.h"

namespace olp {

class UICustomer;
class UIPos;
class UIProduct;
class UIProductFamily;

// One placement in the tool.
struct ProductPricePlacement {
    PlacementKey id;
    std::shared_ptr<UIPos> pos;
    std::shared_ptr<UICustomer> customer;
    // Cents, as loaded.
    int currentPrice = 0;
    std::shared_ptr<UIProduct> product;
    std::shared_ptr<UIProductFamily> productFamily;
    std::optional<PriceAdjustment> priceAdjustment;

    int newPrice() const { return pricerules::newPrice(currentPrice, priceAdjustment); }
};

using ProductPricePlacementList = std::vector<ProductPricePlacement>;

// One placement of a PricedPlacements: the row as loaded, read under the list's adjustment.
// It points into that list and lives no longer than it.
class PricedPlacement {
public:
    PricedPlacement(const ProductPricePlacement& row, const std::optional<PriceAdjustment>& adjustment)
        : row_(&row), adjustment_(&adjustment)
    {
    }
    const ProductPricePlacement& row() const { return *row_; }
    const ProductPricePlacement* operator->() const { return row_; }
    const std::optional<PriceAdjustment>& priceAdjustment() const { return *adjustment_; }
    int newPrice() const { return pricerules::newPrice(row_->currentPrice, *adjustment_); }

private:
    const ProductPricePlacement* row_;
    const std::optional<PriceAdjustment>* adjustment_;
};

// The placements at the chosen points of sale under one adjustment. Copies share the rows,
// so a new price typed over tens of thousands of placements copies none of them: only the
// adjustment changes and each row's new price is worked out when it is read.
class PricedPlacements {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = PricedPlacement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = PricedPlacement;

        const_iterator() = default;
        const_iterator(ProductPricePlacementList::const_iterator at, const std::optional<PriceAdjustment>* adjustment)
            : at_(at), adjustment_(adjustment)
        {
        }
        PricedPlacement operator*() const { return PricedPlacement(*at_, *adjustment_); }
        PricedPlacement operator[](difference_type n) const { return PricedPlacement(at_[n], *adjustment_); }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        const_iterator operator++(int)
        {
            auto before = *this;
            ++at_;
            return before;
        }
        const_iterator& operator--()
        {
            --at_;
            return *this;
        }
        const_iterator& operator+=(difference_type n)
        {
            at_ += n;
            return *this;
        }
        const_iterator operator+(difference_type n) const { return const_iterator(at_ + n, adjustment_); }
        difference_type operator-(const const_iterator& other) const { return at_ - other.at_; }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        ProductPricePlacementList::const_iterator at_;
        const std::optional<PriceAdjustment>* adjustment_ = nullptr;
    };

    PricedPlacements();
    PricedPlacements(std::shared_ptr<const ProductPricePlacementList> rows, std::optional<PriceAdjustment> adjustment);

    std::size_t size() const { return rows_->size(); }
    bool empty() const { return rows_->empty(); }
    PricedPlacement operator[](std::size_t i) const { return PricedPlacement((*rows_)[i], adjustment_); }
    const_iterator begin() const { return const_iterator(rows_->begin(), &adjustment_); }
    const_iterator end() const { return const_iterator(rows_->end(), &adjustment_); }

    // The rows as loaded, shared by every copy.
    const std::shared_ptr<const ProductPricePlacementList>& rows() const { return rows_; }
    const std::optional<PriceAdjustment>& adjustment() const { return adjustment_; }
    // The rows copied, each holding the adjustment (ProductPricePlacement::newPrice reads it).
    ProductPricePlacementList list() const;

private:
    std::shared_ptr<const ProductPricePlacementList> rows_;
    std::optional<PriceAdjustment> adjustment_;
};
using PlacementsByKey = std::map<PlacementKey, products::Placement>;

struct ProductPriceAdjustmentBackend {
    std::function<rx::Future<std::optional<std::vector<products::Placement>>>(const std::vector<int>& skuIds)> loadPlacements;
    // A failed write is reported by the backend client's error stream.
    std::function<rx::Future<UpsertResponse<bool>>(const products::GlobalProductPlacementChangeRequest&)> changePlacements;
    // Reports a write refused before it is sent, through the same error stream.
    std::function<void(const QString&)> reportError;
    // The quiet time before the placements load.
    int loadQuietMs = 1000;

    static ProductPriceAdjustmentBackend ridozudo();
};

class ProductPriceAdjustmentBloc : public std::enable_shared_from_this<ProductPriceAdjustmentBloc> {
public:
    explicit ProductPriceAdjustmentBloc(ProductPriceAdjustmentBackend backend);
    ~ProductPriceAdjustmentBloc();
    ProductPriceAdjustmentBloc(const ProductPriceAdjustmentBloc&) = delete;
    ProductPriceAdjustmentBloc& operator=(const ProductPriceAdjustmentBloc&) = delete;

    // ---- inputs the registry pipes in ------------------------------------------------------
    void inProductFamilies(const UIProductFamilyList& list) { productFamilies_.add(list); }
    void inProducts(const UIProductList& list) { products_.add(list); }
    void inCustomers(const UICustomerList& list) { customers_.add(list); }
    void inPoses(const UIPosList& list) { poses_.add(list); }

    // ---- the cascade --------------------------------------------------------------------------
    // Each choice clears the errors and every later step.
    void selectProductFamilies(const ProductPriceEntityList& entities);
    void selectProducts(const ProductPriceEntityList& entities);
    void selectCustomers(const ProductPriceEntityList& entities);
    void selectPos(const ProductPriceEntityList& entities);
    void clearProducts();
    // The rows' cancel icons: the family, the customers, the points of sale (which also
    // drops the adjustment).
    void clearProductFamilies();
    void clearCustomers();
    void clearPos();
    // Everything empty again (the page opens with it).
    void clearData();

    rx::Stream<std::optional<ProductPriceEntityList>> selectedProductFamilies() const;
    rx::Stream<std::optional<ProductPriceEntityList>> selectedProducts() const;
    rx::Stream<std::optional<ProductPriceEntityList>> selectedCustomers() const;
    rx::Stream<std::optional<ProductPriceEntityList>> selectedPos() const;
    // The entities a picker offers for the kind.
    rx::Stream<ProductPriceEntityList> productPriceEntitiesByType(ProductPriceEntityType type) const;

    // ---- the price ------------------------------------------------------------------------------
    // The price field's text on every change.
    void changePrice(const QString& text);
    void adjustPrice(bool isAdjustment, bool isPercentage);
    rx::ValueStream<std::optional<PriceAdjustment>> priceAdjustment() const { return priceAdjustment_; }
    rx::ValueStream<std::vector<ProductPriceErrors>> errors() const { return errors_; }

    // ---- the placements --------------------------------------------------------------------------
    // None until the chosen products' placements arrived.
    rx::ValueStream<std::optional<ProductPricePlacementList>> productPricePlacements() const { return productPricePlacements_; }
    // Those at the chosen points of sale, with the current adjustment (none without one).
    rx::ValueStream<PricedPlacements> updatedProductPricePlacements() const { return updatedProductPricePlacements_; }

    // False (with the errors published) when the preview may not open.
    bool validateProductPriceAdjustment();
    // Sends the new prices of the placements at the chosen points of sale; none when the
    // backend took them, else the error text (the choice stays for another try). Nothing
    // is sent for no placement or a price below 0. Every failure is reported once, through
    // the backend client's error stream; the caller shows nothing of its own.
    rx::Future<std::optional<QString>> updatePlacements();

private:
    void wire();

    ProductPriceAdjustmentBackend backend_;
    rx::SubscriptionBag subscriptions_;

    rx::BehaviorSubject<UIProductFamilyList> productFamilies_;
    rx::BehaviorSubject<UIProductList> products_;
    rx::BehaviorSubject<UICustomerList> customers_;
    rx::BehaviorSubject<UIPosList> poses_;
    rx::BehaviorSubject<std::optional<std::vector<int>>> selectedProductFamilyIds_;
    rx::BehaviorSubject<std::optional<std::vector<int>>> selectedProductIds_;
    rx::BehaviorSubject<std::optional<std::vector<int>>> selectedCustomerIds_;
    rx::BehaviorSubject<std::optional<std::vector<int>>> selectedPosIds_;
    rx::BehaviorSubject<std::optional<ProductPricePlacementList>> productPricePlacements_;
    rx::BehaviorSubject<PricedPlacements> updatedProductPricePlacements_;
    rx::BehaviorSubject<std::optional<PlacementsByKey>> placementsByKey_;
    rx::BehaviorSubject<std::vector<ProductPriceErrors>> errors_;
    rx::BehaviorSubject<std::optional<PriceAdjustment>> priceAdjustment_;
};

} // namespace olp
