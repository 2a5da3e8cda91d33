#pragma once

// A product's history at one stock location: the page sets the product, the dates, the
// warehouse and the route, each change of which loads the transactions again (after a
// short quiet time; only the answer to the latest filters is shown), and the event type
// and search text, which filter what was loaded.
//
// It works next to the products bloc, whose catalogue it reads through products(), rather
// than holding a second set of catalogue state.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIProductHistory.h"
#include "products.pb.h"

namespace olp {

class ProductsBloc;
class UIPos;
class UIProduct;
class UIReceipt;
class UIRoute;
class UIWarehouse;

using ProductHistoryList = std::vector<UIProductHistory>;

struct ProductHistoryBackend {
    // Start and end date texts, product, stock location, route (none for all).
    std::function<rx::Future<std::optional<std::vector<products::ProductTxOut>>>(const QString&, const QString&, int, int,
                                                                                 std::optional<int>)>
        loadProductHistory;
    // The quiet time before a load.
    int loadQuietMs = 100;

    static ProductHistoryBackend ridozudo();
};

class ProductHistoryBloc : public std::enable_shared_from_this<ProductHistoryBloc> {
public:
    using PosesById = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIPos>>>;
    using WarehouseList = std::vector<std::shared_ptr<UIWarehouse>>;
    using RouteList = std::vector<std::shared_ptr<UIRoute>>;
    using ReceiptList = std::vector<std::shared_ptr<UIReceipt>>;

    ProductHistoryBloc(ProductHistoryBackend backend, std::shared_ptr<ProductsBloc> products);
    ~ProductHistoryBloc();
    ProductHistoryBloc(const ProductHistoryBloc&) = delete;
    ProductHistoryBloc& operator=(const ProductHistoryBloc&) = delete;

    const std::shared_ptr<ProductsBloc>& products() const { return products_; }

    // The history as shown; none while a load runs (the page writes none before each
    // change of the dates, the warehouse or the route).
    rx::ValueStream<std::optional<ProductHistoryList>> productHistory() const { return productHistory_; }
    void inProductHistory(const std::optional<ProductHistoryList>& rows) { productHistory_.add(rows); }
    // True once the latest load failed (the history is then empty); false after an answer.
    rx::ValueStream<bool> historyLoadFailed() const { return historyLoadFailed_; }

    rx::ValueStream<std::shared_ptr<UIProduct>> historyProduct() const { return historyProduct_; }
    void inHistoryProduct(const std::shared_ptr<UIProduct>& product) { historyProduct_.add(product); }
    // None, one day, or a range given by its first and last entry.
    rx::ValueStream<std::optional<std::vector<QDateTime>>> dateRange() const { return dateRange_; }
    void inDateRange(const std::optional<std::vector<QDateTime>>& dates) { dateRange_.add(dates); }
    rx::ValueStream<std::optional<HistoryEventType>> selectedHistoryEventType() const { return selectedHistoryEventType_; }
    void inSelectedHistoryEventType(const std::optional<HistoryEventType>& type) { selectedHistoryEventType_.add(type); }
    // The stock location id of the chosen warehouse.
    void inSelectedWarehouseId(std::optional<int> skuLocationId) { selectedWarehouseId_.add(skuLocationId); }
    // The warehouse of the chosen id; null when none is chosen or none has it.
    rx::Stream<std::shared_ptr<UIWarehouse>> selectedWarehouse() const;
    rx::ValueStream<QString> historySearchText() const { return historySearchText_; }
    void inHistorySearchText(const QString& text) { historySearchText_.add(text); }
    rx::ValueStream<std::shared_ptr<UIRoute>> selectedRoute() const { return selectedRoute_; }
    void inSelectedRoute(const std::shared_ptr<UIRoute>& route) { selectedRoute_.add(route); }

    // ---- inputs the registry pipes in ------------------------------------------------------
    void inHistoryWarehouses(const WarehouseList& warehouses) { historyWarehouses_.add(warehouses); }
    void inHistoryPosesById(const PosesById& poses) { historyPosesById_.add(poses); }
    void inHistoryRoutes(const RouteList& routes) { historyRoutes_.add(routes); }
    rx::ValueStream<WarehouseList> historyWarehouses() const { return historyWarehouses_; }
    rx::ValueStream<RouteList> historyRoutes() const { return historyRoutes_; }
    // The vendors bloc's receipts; a receipt row of the history finds its receipt here.
    void inHistoryReceipts(const ReceiptList& receipts);
    rx::ValueStream<ReceiptList> historyReceipts() const { return historyReceipts_; }
    // The receipt of that id among the latest receipts; null when none has it.
    std::shared_ptr<UIReceipt> historyReceipt(int receiptId) const;

private:
    struct Load;
    // A load's answer: the rows (none while waiting), and whether the load failed.
    struct Loaded {
        std::optional<ProductHistoryList> rows;
        bool failed = false;
    };
    static rx::Future<Loaded> load(const ProductHistoryBackend& backend, const std::shared_ptr<std::uint64_t>& generation,
                                   const std::optional<Load>& request);
    static rx::Future<Loaded> send(const ProductHistoryBackend& backend, const Load& request);

    ProductHistoryBackend backend_;
    std::shared_ptr<ProductsBloc> products_;
    std::shared_ptr<std::uint64_t> loadGeneration_ = std::make_shared<std::uint64_t>(0);
    rx::SubscriptionBag subscriptions_;

    rx::BehaviorSubject<std::optional<ProductHistoryList>> productHistory_;
    rx::BehaviorSubject<std::shared_ptr<UIProduct>> historyProduct_;
    rx::BehaviorSubject<std::optional<std::vector<QDateTime>>> dateRange_;
    rx::BehaviorSubject<std::optional<HistoryEventType>> selectedHistoryEventType_;
    rx::BehaviorSubject<std::optional<int>> selectedWarehouseId_;
    rx::BehaviorSubject<WarehouseList> historyWarehouses_;
    rx::BehaviorSubject<PosesById> historyPosesById_;
    rx::BehaviorSubject<QString> historySearchText_;
    rx::BehaviorSubject<RouteList> historyRoutes_;
    rx::BehaviorSubject<ReceiptList> historyReceipts_;
    mutable std::shared_ptr<const std::map<int, std::shared_ptr<UIReceipt>>> historyReceiptsById_;
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> selectedRoute_;
    rx::BehaviorSubject<bool> historyLoadFailed_;
};

} // namespace olp
