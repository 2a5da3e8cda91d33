/*
 * Loads a warehouse's counts, groups the running and the selected one by product, and sends
 * changed counts to the backend. A change of warehouse, users, catalogue or refresh signal leads
 * to loadCounts, whose result is published and then grouped by regroupCounts; showRunningSearch
 * publishes what the search leaves of those groups. Saving goes through saveCount, which signals a
 * refresh, so a change becomes visible by loading again and not by editing the published count.
 * Two sequence numbers, one for the lists and one for the selected count, let late answers be
 * recognised and dropped. Their shared pointers also tell callbacks whether this object still
 * exists.
 */
#include "blocs/warehouses/WarehouseCountsState.h"

#include <algorithm>

#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// The catalogue as the count rules read it, copied once per catalogue (and not on every
// keystroke of the count's search). The last copy is kept beside its catalogue's pointer:
// another catalogue, even one at the same address, is copied anew.
std::shared_ptr<const std::map<int, std::shared_ptr<UIProduct>>> countProductMap(const SharedProductMap& byId)
{
    // The weak pointer lets an old catalogue be freed while its copy is still kept here. Being
    // thread_local, the copy needs no lock.
    struct Copied {
        std::weak_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>> from;
        std::shared_ptr<const std::map<int, std::shared_ptr<UIProduct>>> map;
    };
    thread_local Copied last;
    if (!byId) {
        last = {};
        return nullptr;
    }
    if (!last.map || last.from.lock() != byId) {
        last.map = std::make_shared<const std::map<int, std::shared_ptr<UIProduct>>>(byId->begin(), byId->end());
        last.from = byId;
    }
    return last.map;
}

} // namespace

WarehouseCountsState::WarehouseCountsState(WarehouseCountsBackend backend) : backend_(std::move(backend))
{
    // The combined values are ignored, since loadCounts reads the streams itself. The refresh
    // signal is seeded, so the first load does not wait for someone to call refreshData.
    subscriptions_ += rx::combineLatest(inventoryRefresh_.stream(), backend_.chosenWarehouse.stream(), backend_.users.stream(),
                                        backend_.productsById.stream(),
                                        [](bool, const std::shared_ptr<UIWarehouse>&, const WarehouseUserList&, const SharedProductMap&) {
                                            return true;
                                        })
                          .listen([this](bool) { loadCounts(); });

    // The running count is grouped once as it comes; a keystroke of its search only searches
    // those groups.
    subscriptions_ += currentWarehouseInventory_.listen([this](const UIWarehouseInventoryPtr&) { regroupCounts(); });
    subscriptions_ += activeInventorySearchText_.listen([this](const QString&) { showRunningSearch(); });
    subscriptions_ += selectedWarehouseInventory_.listen([this](const UIWarehouseInventoryPtr&) { regroupCounts(); });
    subscriptions_ += selectedInventoryId_.listen([this](const std::optional<int>& id) {
        if (id)
            loadSelectedCount(*id);
    });
}

// The signed-in user is looked up by id among the loaded users and stays null when nobody is
// signed in or the id is not in the list. Without a catalogue the conversion gets an empty map.
UIWarehouseInventoryPtr WarehouseCountsState::convertCount(const locations::WarehouseInventory& message) const
{
    const auto users = backend_.users.valueOr({});
    std::shared_ptr<UIUser> signedIn;
    if (const auto id = backend_.signedInUserId ? backend_.signedInUserId() : std::nullopt)
        for (const auto& u : users)
            if (u && u->id == *id) {
                signedIn = u;
                break;
            }
    static const std::map<int, std::shared_ptr<UIProduct>> none;
    const auto products = countProductMap(backend_.productsById.valueOr(nullptr));
    return std::make_shared<UIWarehouseInventory>(UIWarehouseInventory::fromGrpc(message, products ? *products : none, users, signedIn));
}

void WarehouseCountsState::loadCounts()
{
    // The number is raised before the checks, so a call that only clears the lists or postpones
    // the load also makes answers still under way outdated.
    const int seq = ++*countLoadSeq_;
    const auto warehouse = backend_.chosenWarehouse.valueOr(nullptr);
    // Without a warehouse, users or catalogue there is nothing to convert. The lists are emptied
    // and no load is left waiting; the next change of a source calls this method again.
    if (!warehouse || !backend_.users.hasValue() || !backend_.productsById.valueOr(nullptr)) {
        warehouseInventories_.add({});
        hasActiveWarehouseInventory_.add(false);
        currentWarehouseInventory_.add(nullptr);
        countsWaiting_ = false;
        return;
    }
    // With no watch held, the published lists stay as they are and only the wish to load is
    // remembered for watchCounts.
    if (*countWatches_ == 0) {
        countsWaiting_ = true;
        return;
    }
    countsWaiting_ = false;
    // The callbacks hold the number weakly. If this object is gone the lock fails, and if load 3
    // answers after load 4 has started the numbers differ. Either way they return before touching
    // a member.
    std::weak_ptr<int> alive = countLoadSeq_;
    const int skuLocationId = warehouse->skuLocationId;
    const auto current = [alive, seq]() {
        const auto now = alive.lock();
        return now && *now == seq;
    };
    backend_.loadWarehouseInventories(skuLocationId).then([this, current, skuLocationId](const std::optional<WarehouseInventoryMessages>& list) {
        if (!current())
            return;
        // A failed load keeps the lists published before, while an empty but successful answer
        // replaces them.
        if (!list) {
            Logger::instance().addToLog(QStringLiteral("_warehouseInventories the counts did not load"));
            return;
        }
        auto messages = *list;
        std::stable_sort(messages.begin(), messages.end(), [](const auto& a, const auto& b) { return a.id() > b.id(); });
        UIWarehouseInventoryList counts;
        counts.reserve(messages.size());
        for (const auto& m : messages)
            counts.push_back(convertCount(m));
        const bool running =
            std::any_of(counts.begin(), counts.end(), [](const UIWarehouseInventoryPtr& c) { return warehouseinventory::isRunning(*c); });
        warehouseInventories_.add(counts);
        hasActiveWarehouseInventory_.add(running);
        // The list only tells whether a count is running. The count to work on comes from a second
        // request, which is skipped when none is running.
        if (!running) {
            currentWarehouseInventory_.add(nullptr);
            return;
        }
        backend_.getCurrentWarehouseInventory(skuLocationId).then([this, current](const std::optional<locations::WarehouseInventory>& message) {
            // A newer load may have started during the second request, so the check is made again.
            if (!current())
                return;
            if (!message) {
                currentWarehouseInventory_.add(nullptr);
                return;
            }
            auto count = convertCount(*message);
            // This changes the count in place and has to come before add, because the listener
            // builds the groups from what is published.
            warehouseinventory::dropZeroingLines(*count);
            currentWarehouseInventory_.add(count);
        });
    });
}

// The caller gets an opaque token whose last release lowers the number of watches. Copies of one
// token count as one watch, while each call adds another.
std::shared_ptr<void> WarehouseCountsState::watchCounts()
{
    struct CountsWatch {
        // Held weakly so that a token released after this object is gone does nothing.
        std::weak_ptr<int> watches;
        ~CountsWatch()
        {
            if (const auto n = watches.lock())
                --*n;
        }
    };
    auto watch = std::make_shared<CountsWatch>();
    watch->watches = countWatches_;
    // Only the step from no watch to one starts a postponed load. The number is raised first, as
    // loadCounts would otherwise see zero and postpone again.
    if (++*countWatches_ == 1 && countsWaiting_)
        loadCounts();
    return watch;
}

// Raising the number first drops the answer for a previously selected count. The old count and
// groups are cleared before the id is published, because the id starts the load and its result
// must not be cleared afterwards.
void WarehouseCountsState::selectInventory(int inventoryId)
{
    ++*selectedLoadSeq_;
    selectedWarehouseInventory_.add(nullptr);
    selectedInventoryGroups_.add(nullptr);
    selectedInventoryId_.add(inventoryId);
}

void WarehouseCountsState::loadSelectedCount(int inventoryId)
{
    const int seq = ++*selectedLoadSeq_;
    std::weak_ptr<int> alive = selectedLoadSeq_;
    backend_.getWarehouseInventory(inventoryId).then([this, alive, seq](const std::optional<locations::WarehouseInventory>& message) {
        const auto now = alive.lock();
        if (!now || *now != seq)
            return;
        if (!message) {
            // An empty count: the page shows "No Data" instead of waiting for ever.
            selectedWarehouseInventory_.add(nullptr);
            // Empty groups differ from null ones: null means still loading, an empty object means
            // the load has ended without data.
            selectedInventoryGroups_.add(std::make_shared<const warehouseinventory::InventoryGroups>());
            return;
        }
        // Publishing the count is enough; its listener calls regroupCounts, which fills the
        // groups.
        selectedWarehouseInventory_.add(convertCount(*message));
    });
}

// Rebuilds both sets of groups from the counts already held, without a request. It runs for a new
// running count, a new selected count and, from outside, for new stock figures.
void WarehouseCountsState::regroupCounts()
{
    const auto products = countProductMap(backend_.productsById.valueOr(nullptr));
    const auto* map = products.get();
    const bool todayStock = backend_.todayStockHeld && backend_.todayStockHeld();
    using warehouseinventory::InventoryGroups;
    // Tests whether a value was ever published, not whether it is null. A null running count is
    // grouped too, which replaces the groups of a count that has ended.
    if (currentWarehouseInventory_.hasValue()) {
        const auto running = currentWarehouseInventory_.value();
        runningGroups_ = std::make_unique<const warehouseinventory::SearchableGroups>(
            std::make_shared<const InventoryGroups>(warehouseinventory::processInventoryData(running.get(), map, todayStock)));
        // The last result holds indexes into the old groups. It must be forgotten before searching
        // the new ones, or narrowing would pick the wrong entries.
        lastSearch_ = {};
        showRunningSearch();
    }
    if (const auto selected = selectedWarehouseInventory_.valueOr(nullptr))
        selectedInventoryGroups_.add(
            std::make_shared<const InventoryGroups>(warehouseinventory::processInventoryData(selected.get(), map, todayStock)));
}

// Does nothing until groups exist; regroupCounts calls it again once they do, so a text typed
// early is still applied.
void WarehouseCountsState::showRunningSearch()
{
    if (!runningGroups_)
        return;
    const QString text = activeInventorySearchText_.valueOr(QString());
    // A letter added to the search narrows what the last one found.
    const bool narrows = lastSearch_.found.groups && warehouseinventory::searchNarrows(lastSearch_.text, text);
    auto found = runningGroups_->search(text, narrows ? &lastSearch_.found : nullptr);
    const auto groups = found.groups;
    // The last result is replaced only after the search has finished reading it. The groups were
    // copied out above, because found is moved from here.
    lastSearch_ = {text, std::move(found)};
    currentInventoryGroups_.add(groups);
}

UIWarehouseInventoryPtr WarehouseCountsState::currentInventory() const
{
    return warehouseinventory::filteredCount(currentWarehouseInventory_.valueOr(nullptr), activeInventorySearchText_.valueOr(QString()));
}

// A present status counts as saved, even if its text is empty. Only then, and while this object
// exists, are the lists refreshed and, if asked, the stock and the catalogue. The caller gets the
// status in every case.
rx::Future<std::optional<QString>> WarehouseCountsState::saveCount(const UIWarehouseInventory& count, bool refreshStock)
{
    std::weak_ptr<int> alive = countLoadSeq_;
    auto reloadProducts = backend_.reloadProducts;
    return backend_.upsertWarehouseInventory(count).map([this, alive, refreshStock, reloadProducts](const std::optional<QString>& status) {
        if (status && alive.lock()) {
            inventoryRefresh_.add(true);
            if (refreshStock) {
                if (backend_.refreshStock)
                    backend_.refreshStock();
                if (reloadProducts)
                    reloadProducts();
            }
        }
        return status;
    });
}

// Sends a count that carries only the stock location, with the other fields at their defaults.
// Without a chosen warehouse it answers false and sends nothing.
rx::Future<bool> WarehouseCountsState::startWarehouseInventory()
{
    const auto warehouse = backend_.chosenWarehouse.valueOr(nullptr);
    if (!warehouse)
        return rx::Future<bool>::ready(false);
    UIWarehouseInventory count;
    count.skuLocationId = warehouse->skuLocationId;
    return saveCount(count, false).map([](const std::optional<QString>& status) { return status.has_value(); });
}

rx::Future<std::optional<QString>> WarehouseCountsState::updateWarehouseInventoryItems(const std::vector<UIWarehouseInventoryItemPtr>& lines)
{
    const auto running = currentWarehouseInventory_.valueOr(nullptr);
    if (!running)
        return rx::Future<std::optional<QString>>::ready(std::nullopt);
    // The backend merges the lines by uuid: the lines not sent stay as they are.
    UIWarehouseInventory count = *running;
    count.items = lines;
    return saveCount(count, false);
}

// Works as a switch. An existing mark is sent again as a copy with type none, and a group without
// one gets a new zero line. Just this one line is sent; without a running count or a product the
// result is none.
rx::Future<std::optional<QString>> WarehouseCountsState::toogleItemToRemove(const warehouseinventory::NotInventoriedGroup& group)
{
    const auto running = currentWarehouseInventory_.valueOr(nullptr);
    if (!running || !group.product)
        return rx::Future<std::optional<QString>>::ready(std::nullopt);
    UIWarehouseInventoryItemPtr line;
    if (group.itemToRemove) {
        line = std::make_shared<UIWarehouseInventoryItem>(*group.itemToRemove);
        line->type = UIWarehouseInventoryItemType::none;
    } else {
        line = warehouseinventory::zeroCountLine(*group.product);
    }
    UIWarehouseInventory count = *running;
    count.items = {line};
    return saveCount(count, false);
}

// Starts from the loaded count and not from currentInventory, so a search cannot leave lines out.
// This is the one caller that also asks for the stock and catalogue reload.
rx::Future<std::optional<QString>> WarehouseCountsState::finishWarehouseInventory()
{
    const auto running = currentWarehouseInventory_.valueOr(nullptr);
    if (!running)
        return rx::Future<std::optional<QString>>::ready(std::nullopt);
    UIWarehouseInventory count = *running;
    count.status = QStringLiteral("Completed");
    return saveCount(count, true);
}

// Sends the count with its lines and a new status. The stock is not reloaded, unlike after
// finishing.
rx::Future<std::optional<QString>> WarehouseCountsState::cancelWarehouseInventory()
{
    const auto running = currentWarehouseInventory_.valueOr(nullptr);
    if (!running)
        return rx::Future<std::optional<QString>>::ready(std::nullopt);
    UIWarehouseInventory count = *running;
    count.status = QStringLiteral("Discarded");
    return saveCount(count, false);
}

} // namespace olp
