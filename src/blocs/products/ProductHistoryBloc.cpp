/*
 * Turns the page's filters into a stream of shown history rows. The date, warehouse, pos, product
 * and route inputs are combined into one load request, which waits for a quiet time, is sent
 * through the backend and comes back as rows or a failure. The event type and search text are
 * applied afterwards to the loaded rows, so changing them sends nothing. A shared generation
 * counter lets a pending load find out that a newer request, or the end of the bloc, has overtaken
 * it.
 */
#include "blocs/products/ProductHistoryBloc.h"

#include <QTimer>

#include "blocs/products/ProductHistoryRules.h"
#include "clients/Ridozudo.h"
#include "core/rx/Stream.h"
#include "models/OrderDocument.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIWarehouse.h"

namespace olp {

// One complete set of load filters. It is built only when dates, warehouse, poses and product are
// all there; the route may be null.
struct ProductHistoryBloc::Load {
    std::vector<QDateTime> dates;
    std::shared_ptr<UIWarehouse> warehouse;
    std::vector<std::shared_ptr<UIPos>> poses;
    std::shared_ptr<UIProduct> product;
    WarehouseList warehouses;
    std::shared_ptr<UIRoute> route;
};

ProductHistoryBackend ProductHistoryBackend::ridozudo()
{
    // The quiet time keeps its default from the struct.
    ProductHistoryBackend b;
    b.loadProductHistory = [](const QString& start, const QString& end, int productId, int skuLocationId, std::optional<int> routeId) {
        return Ridozudo::instance().loadProductHistory(start, end, productId, skuLocationId, routeId);
    };
    return b;
}

namespace {

// Matches on the stock location id, not on another id of the warehouse, and skips null entries;
// the first match wins.
std::shared_ptr<UIWarehouse> warehouseOf(std::optional<int> id, const ProductHistoryBloc::WarehouseList& warehouses)
{
    if (!id)
        return nullptr;
    for (const auto& w : warehouses)
        if (w && w->skuLocationId == *id)
            return w;
    return nullptr;
}

} // namespace

ProductHistoryBloc::ProductHistoryBloc(ProductHistoryBackend backend, std::shared_ptr<ProductsBloc> products)
    : backend_(std::move(backend)),
      products_(std::move(products)),
      historyLoadFailed_(rx::BehaviorSubject<bool>::seeded(false))
{
    // combineLatest gives nothing until each source has a value, so even the optional route has to
    // be set once, to null if need be. A new warehouse list arrives here twice, directly and
    // through selectedWarehouse(); the quiet time turns the two into one request.
    auto loads = rx::combineLatest(dateRange_, selectedWarehouse(), historyPosesById_, historyProduct_, historyWarehouses_, selectedRoute_,
                                   [](const std::optional<std::vector<QDateTime>>& dates, const std::shared_ptr<UIWarehouse>& warehouse,
                                      const PosesById& poses, const std::shared_ptr<UIProduct>& product,
                                      const WarehouseList& warehouses, const std::shared_ptr<UIRoute>& route) -> std::optional<Load> {
                                       // With a required filter missing there is no request;
                                       // load() then answers at once with an empty history instead
                                       // of leaving the page waiting.
                                       if (!dates || !warehouse || !poses || !product)
                                           return std::nullopt;
                                       return Load{*dates, warehouse, poses->values(), product, warehouses, route};
                                   });
    // A change of the load filters shows the waiting at once; the load starts once the
    // filters stayed for the quiet time, and only the answer to the latest one is shown.
    auto waiting = loads.map([](const std::optional<Load>&) { return Loaded{}; });
    // The backend and the counter are captured by value, so a load does not reach back into the
    // bloc. switchMap drops the answer of an earlier load when new filters come, even if that
    // request was already sent.
    auto answers = loads.switchMap([backend = backend_, generation = loadGeneration_](const std::optional<Load>& l) {
        return load(backend, generation, l);
    });
    auto loaded = rx::merge(waiting, answers);
    using Shown = std::pair<std::optional<ProductHistoryList>, bool>;
    subscriptions_ += rx::combineLatest(loaded, selectedHistoryEventType_, historySearchText_,
                                        [](const Loaded& answer, const std::optional<HistoryEventType>& type, const QString& search) -> Shown {
                                            // No rows means waiting, which is shown as none; an
                                            // empty list is a finished load without rows. The two
                                            // must stay distinct.
                                            if (!answer.rows)
                                                return {std::nullopt, answer.failed};
                                            return {historyrules::filtered(*answer.rows, type, search), answer.failed};
                                        })
                          .listen([this](const Shown& shown) {
                              // The failure flag goes out first, so a listener of the history that
                              // reads the flag finds the one belonging to these rows.
                              historyLoadFailed_.add(shown.second);
                              productHistory_.add(shown.first);
                          });
}

ProductHistoryBloc::~ProductHistoryBloc()
{
    // A load still in its quiet time is not sent.
    ++*loadGeneration_;
    // The listener holds a bare this, so it has to be gone before the subjects it writes to are
    // destroyed.
    subscriptions_.clear();
}

rx::Stream<std::shared_ptr<UIWarehouse>> ProductHistoryBloc::selectedWarehouse() const
{
    // Listening to the list as well means an id chosen before its warehouse arrives is resolved
    // once the list comes.
    return rx::combineLatest(selectedWarehouseId_, historyWarehouses_,
                             [](std::optional<int> id, const WarehouseList& warehouses) { return warehouseOf(id, warehouses); });
}

rx::Future<ProductHistoryBloc::Loaded> ProductHistoryBloc::load(const ProductHistoryBackend& backend,
                                                                const std::shared_ptr<std::uint64_t>& generation,
                                                                const std::optional<Load>& l)
{
    // Counted before the early returns, so filters that became incomplete also cancel a load still
    // in its quiet time. Example: two changes within 100 ms take numbers 1 and 2; the first timer
    // finds 2, not 1, and sends nothing, and the second sends the request.
    const std::uint64_t mine = ++*generation;
    if (!l)
        return rx::Future<Loaded>::ready(Loaded{ProductHistoryList{}, false});
    if (!backend.loadProductHistory)
        return rx::Future<Loaded>::ready(Loaded{ProductHistoryList{}, true});
    rx::Promise<Loaded> promise;
    auto request = *l;
    QTimer::singleShot(backend.loadQuietMs, [backend, generation, mine, request, promise]() {
        // A newer choice came meanwhile: its own load follows (this answer is not shown).
        if (*generation != mine) {
            // Resolved all the same, so the future does not stay open.
            promise.resolve(Loaded{});
            return;
        }
        send(backend, request).then([promise](const Loaded& answer) { promise.resolve(answer); });
    });
    return promise.future();
}

rx::Future<ProductHistoryBloc::Loaded> ProductHistoryBloc::send(const ProductHistoryBackend& backend, const Load& request)
{
    const Load* l = &request;
    const auto [start, end] = historyrules::loadDates(l->dates, QDate::currentDate());
    // No route, or a route without an id, asks for the history of all routes.
    const std::optional<int> routeId = l->route ? l->route->id : std::nullopt;
    // Poses and warehouses are copied into the answer's handler because the request may be gone by
    // then; the rows are built with the lists as they were when the filters were taken.
    auto poses = l->poses;
    auto warehouses = l->warehouses;
    // A failed load ends the waiting: the history is then empty, with the failure told.
    rx::Promise<Loaded> promise;
    backend.loadProductHistory(start, end, l->product->id, l->warehouse->skuLocationId, routeId)
        .then(
            [promise, poses, warehouses](const std::optional<std::vector<products::ProductTxOut>>& answer) {
                ProductHistoryList rows;
                if (answer) {
                    rows.reserve(answer->size());
                    for (const auto& tx : *answer)
                        rows.push_back(UIProductHistory::fromGrpc(tx, poses, warehouses));
                }
                // An answer without a value counts as a failure, while an empty vector is a
                // success with no rows.
                promise.resolve(Loaded{std::move(rows), !answer});
            },
            [promise](const rx::Error&) { promise.resolve(Loaded{ProductHistoryList{}, true}); });
    return promise.future();
}

void ProductHistoryBloc::inHistoryReceipts(const ReceiptList& receipts)
{
    // A new map is built and swapped in whole. Null receipts and ids of 0 or less are left out of
    // it but stay in the published list; of two receipts with the same id the first is kept.
    auto byId = std::make_shared<std::map<int, std::shared_ptr<UIReceipt>>>();
    for (const auto& receipt : receipts)
        if (receipt && receipt->id > 0)
            byId->emplace(receipt->id, receipt);
    // Set before the list is published, so a listener reacting to the new receipts can already
    // look them up.
    historyReceiptsById_ = std::move(byId);
    historyReceipts_.add(receipts);
}

std::shared_ptr<UIReceipt> ProductHistoryBloc::historyReceipt(int receiptId) const
{
    if (!historyReceiptsById_)
        return nullptr;
    const auto it = historyReceiptsById_->find(receiptId);
    return it == historyReceiptsById_->end() ? nullptr : it->second;
}

} // namespace olp
