#pragma once

// Merging duplicate products, in the products bloc: the groups the backend proposes (each a
// main product with its duplicates, known to the catalogue), the open group and its chosen
// duplicates, and the merge. The rules are in ProductMergeRules.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/products/ProductMergeRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "products.pb.h"

namespace olp {

struct ProductMergeBackend {
    // The merge candidates the backend proposes (none until loaded), and the merge, which
    // reloads the products and the candidates once it succeeded (left empty: refused).
    rx::Stream<SharedList<products::MergeCandidate>> mergeCandidates;
    std::function<rx::Future<UpsertResponse<NoData>>(int targetProductId, const std::vector<int>& duplicateIds)> mergeProducts;
    // The catalogue the groups' products are taken from.
    rx::Stream<UIProductList> uiProducts;
};

class ProductMergeState {
public:
    explicit ProductMergeState(ProductMergeBackend backend);
    ~ProductMergeState();
    ProductMergeState(const ProductMergeState&) = delete;
    ProductMergeState& operator=(const ProductMergeState&) = delete;

    // The proposed groups; none until the candidates and the catalogue are in.
    rx::ValueStream<std::optional<UIMergeProductList>> uiMergeGroupedProducts() const { return mergeGroupedProducts_; }
    // Opening a group: its main product becomes the merge target with nothing chosen.
    void selectMergeProduct(int mainProductId);
    rx::ValueStream<std::optional<int>> selectedMergeProductId() const { return selectedMergeProductId_; }
    rx::ValueStream<std::optional<std::vector<int>>> selectedDuplicateIds() const { return selectedDuplicateIds_; }
    // The open group's duplicates, flagged isDuplicate when chosen; none while no group is open.
    rx::Stream<std::optional<UIProductList>> uiSelectedMergeProducts() const;
    // Chooses the duplicate, or takes it out of the choice (ids keep the order they were chosen in).
    void toggleDuplicateProduct(int productId);
    // Folds the chosen duplicates into the target; none when taken, else the error text.
    // Nothing is sent without a target or a chosen duplicate.
    rx::Future<std::optional<QString>> mergeProducts();

private:
    ProductMergeBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<std::optional<UIMergeProductList>> mergeGroupedProducts_;
    rx::BehaviorSubject<std::optional<int>> selectedMergeProductId_;
    rx::BehaviorSubject<std::optional<std::vector<int>>> selectedDuplicateIds_;
};

} // namespace olp
