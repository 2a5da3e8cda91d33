#pragma once

// Adding the product to markets, in the products bloc: the active micromarkets of the
// points of sale, the markets chosen, and the one request that places the product in each
// of them. The rules are in ProductPlacementRules.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/products/ProductPlacementRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "products.pb.h"

namespace olp {

struct AddToMarketsBackend {
    // The call (left empty, nothing is added).
    std::function<rx::Future<UpsertResponse<bool>>(const products::GlobalProductAddRequest&)> globalProductAdd;
    // The points of sale by SKU location id, whose active micromarkets are offered.
    rx::Stream<PosesBySkuLocationIdMap> posesBySkuLocationId;
};

class AddToMarketsState {
public:
    explicit AddToMarketsState(AddToMarketsBackend backend);
    ~AddToMarketsState();
    AddToMarketsState(const AddToMarketsState&) = delete;
    AddToMarketsState& operator=(const AddToMarketsState&) = delete;

    // The active micromarkets by code.
    rx::ValueStream<UIPosList> markets() const { return markets_; }
    // The chosen markets' SKU location ids.
    rx::ValueStream<std::vector<int>> selectedMarkets() const { return selectedMarkets_; }
    void inSelectedMarkets(const std::vector<int>& ids) { selectedMarkets_.add(ids); }
    void addAllMarketsToSelected();
    void removeAllMarketsToSelected() { selectedMarkets_.add({}); }
    // Sends one placement per selected market (restock = Min, capacity = Max) and waits
    // for the answer: none when it was taken, else the error text. Nothing is sent without
    // a market, a SKU, or while a field is wrong.
    rx::Future<std::optional<QString>> addProductToMarkets(const products::Placement& draft);

private:
    AddToMarketsBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIPosList> markets_;
    rx::BehaviorSubject<std::vector<int>> selectedMarkets_;
};

} // namespace olp
