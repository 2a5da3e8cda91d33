/*
 * Builds a warehouses bloc whose backend is a set of lambdas over the fixture's public members. A
 * test changes the answer members, acts on the bloc, then reads the recorded calls and counters.
 * Answers are looked up when a call is made, so a flag flipped between two calls affects only the
 * second. Saves are recorded but do not feed back into the lists that loads answer from; a test
 * that needs the new state must put it there itself. The free functions build the messages and
 * maps used as input.
 */
#pragma once

// What the warehouses family's tests share: a warehouses bloc on a stand-in backend with two
// warehouses (ids 11 and 12 at stock locations 1 and 2), three active products and stock
// answers that can be held back.

#include <map>
#include <memory>
#include <vector>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "support/TestPlatform.h"

namespace olp::test {


// The stock location id and the warehouse's own id are separate numbers, and calls differ in which
// one they take. The description derives from the code: "WH-MAIN" gives "WH-MAIN desc".
inline locations::Location warehouseLocation(int skuLocationId, int id, const char* code)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.mutable_warehouse()->set_id(id);
    l.mutable_warehouse()->set_code(code);
    l.mutable_warehouse()->set_description(std::string(code) + " desc");
    l.mutable_warehouse()->set_active(true);
    return l;
}

inline StockLines linesFor(std::initializer_list<int> productIds)
{
    StockLines lines;
    for (int id : productIds) {
        locations::WarehouseStockItem line;
        line.set_product_id(id);
        // The amount equals the product id, so {1, 2, 3} gives amounts 1, 2 and 3 and a mixed-up
        // line shows in its figure.
        line.set_current_amount(id);
        lines.push_back(line);
    }
    return lines;
}

// A warehouse as the bloc lists it.
inline std::shared_ptr<UIWarehouse> warehouseOf(int skuLocationId, int id, const char* code)
{
    return std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(warehouseLocation(skuLocationId, id, code)));
}

// Active products "C<id>" / "P<id>" by id.
inline SharedProductMap productMapOf(std::initializer_list<int> ids)
{
    auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    for (int id : ids) {
        auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("P%1").arg(id));
        p->id = id;
        p->active = true;
        products->insert(id, p);
    }
    return products;
}

// The stand-ins' device clock: May 14, 2024, 15:00 UTC (today's stock day is May 14 in the
// tests' time zone).
inline QDateTime fixtureNow()
{
    // The instant is fixed in UTC and then expressed in the machine's zone, so the local date can
    // differ: at UTC+10 it reads May 15, 01:00.
    return QDateTime(QDate(2024, 5, 14), QTime(15, 0), Qt::UTC).toLocalTime();
}

// One stock request. The promise is kept with it so that a test can answer later, and in any
// order, when stock is held back.
struct StockCall {
    int warehouseId;
    QString day;
    rx::Promise<std::optional<StockLines>> answer;
};

// The backend's lambdas capture this, so the fixture must stay at the address where it was
// constructed for as long as the bloc is used.
struct WarehousesFixture {
    // Declared first, so the platform doubles are in place before the other members are built and
    // outlast them on destruction.
    test::TestPlatformScope platform;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    std::vector<StockCall> stockCalls;
    bool holdStock = false;
    // The same lines answer for every warehouse and day.
    StockLines stock = linesFor({1, 2, 3});
    WarehousePlacements placements;
    std::vector<WarehousePlacements> sentPlacements;
    bool placementsOk = true;
    std::vector<UIWarehouse> savedWarehouses;
    bool warehouseOk = true;
    std::vector<int> archived;
    std::vector<pick_orders::RationProductRequest> rations;
    bool rationOk = true;
    int reloads = 0;
    // Counts: the list answer, the running count's answer, the saves; how often each load ran.
    WarehouseInventoryMessages counts;
    int countListLoads = 0;
    int runningCountLoads = 0;
    std::vector<UIWarehouseInventory> savedCounts;
    bool countOk = true;
    // Pick orders: the day's list by warehouse (held back while holdPickOrders), the
    // complete orders, the last visits and the calls made.
    std::vector<std::pair<QDateTime, int>> pickOrderCalls;
    std::vector<rx::Promise<std::optional<std::vector<pick_orders::PickOrder>>>> heldPickOrders;
    bool holdPickOrders = false;
    bool pickOrdersOk = true;
    std::vector<pick_orders::PickOrder> dayPickOrders;
    std::vector<UIPickOrderPtr> fullPickOrders;
    std::vector<std::vector<int>> visitCalls;
    // Starts as an empty list, which is an answer with no visits; set it to none for a load that
    // fails.
    std::optional<std::vector<std::shared_ptr<UIVisit>>> lastVisits = std::vector<std::shared_ptr<UIVisit>>{};
    // Par editing: the stock lists saved and the location reloads.
    std::vector<InventoryData> savedInventories;
    bool inventoryOk = true;
    int locationReloads = 0;
    // Transfers: the list, the stored ones by id, the saves (with the answer's id), the
    // archives and the reloads of the list.
    rx::BehaviorSubject<SharedList<locations::InventoryTransfer>> transfers;
    std::map<int, locations::InventoryTransfer> storedTransfers;
    std::vector<UIInventoryTransfer> savedTransfers;
    bool transferOk = true;
    // The id given to every saved transfer in the answer, whatever id was sent.
    int savedTransferId = 77;
    std::vector<int> archivedTransfers;
    bool archiveTransferOk = true;
    int transferReloads = 0;
    // Declared last, so it is destroyed first, while the members its backend refers to still
    // exist.
    std::unique_ptr<WarehousesBloc> bloc;

    WarehousesFixture()
    {
        WarehousesBackend b;
        b.locations = locations.stream();
        b.loadWarehouseStock = [this](int id, const QString& day) {
            StockCall call{id, day, {}};
            auto future = call.answer.future();
            // Without holdStock the future is already resolved when it is returned. With it, the
            // caller waits until the test resolves the promise recorded below.
            if (!holdStock)
                call.answer.resolve(stock);
            stockCalls.push_back(call);
            return future;
        };
        // Ignores the warehouse id: all warehouses share one set of placements.
        b.loadPlacements = [this](int) { return rx::Future<std::optional<WarehousePlacements>>::ready(placements); };
        b.upsertPlacements = [this](const WarehousePlacements& p) {
            // Recorded whatever the outcome, and placements stays as it was, so a later load still
            // answers the old set.
            sentPlacements.push_back(p);
            return rx::Future<bool>::ready(placementsOk);
        };
        b.upsertWarehouse = [this](const UIWarehouse& w) {
            savedWarehouses.push_back(w);
            return rx::Future<UpsertResponse<NoData>>::ready(warehouseOk ? UpsertResponse<NoData>::ok()
                                                                         : UpsertResponse<NoData>::failed(QStringLiteral("code taken")));
        };
        b.archiveWarehouse = [this](int id) {
            archived.push_back(id);
            // Answers false for every id, with no flag to change it; the id is recorded all the
            // same.
            return rx::Future<bool>::ready(false);
        };
        b.upsertRationProduct = [this](const pick_orders::RationProductRequest& r) {
            rations.push_back(r);
            return rx::Future<bool>::ready(rationOk);
        };
        b.loadSkuLocations = [this]() {
            // Counts the request only. No new map is emitted, so a test that expects changed
            // locations must add one to the subject.
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.loadWarehouseInventories = [this](int skuLocationId) {
            ++countListLoads;
            WarehouseInventoryMessages out;
            // Matches on the stock location, not the warehouse id: counts of the main warehouse
            // are found under 1, not 11. No match answers an empty list rather than none.
            for (const auto& c : counts)
                if (c.sku_location_id() == skuLocationId)
                    out.push_back(c);
            return rx::Future<std::optional<WarehouseInventoryMessages>>::ready(out);
        };
        b.getCurrentWarehouseInventory = [this](int skuLocationId) {
            ++runningCountLoads;
            // The first running count in list order wins, so order matters when a test adds
            // several for one location.
            for (const auto& c : counts)
                if (c.sku_location_id() == skuLocationId && c.status() == "InProgress")
                    return rx::Future<std::optional<locations::WarehouseInventory>>::ready(c);
            return rx::Future<std::optional<locations::WarehouseInventory>>::ready(std::nullopt);
        };
        b.getWarehouseInventory = [this](int id) {
            // Looks the count up by its own id across all locations.
            for (const auto& c : counts)
                if (c.id() == id)
                    return rx::Future<std::optional<locations::WarehouseInventory>>::ready(c);
            return rx::Future<std::optional<locations::WarehouseInventory>>::ready(std::nullopt);
        };
        b.upsertWarehouseInventory = [this](const UIWarehouseInventory& c) {
            savedCounts.push_back(c);
            // Success is the text "OK" and failure is none. The saved count is not added to
            // counts.
            return rx::Future<std::optional<QString>>::ready(countOk ? std::optional<QString>(QStringLiteral("OK")) : std::nullopt);
        };
        b.transfers = transfers.stream();
        b.getTransfer = [this](int id) {
            const auto it = storedTransfers.find(id);
            return rx::Future<std::optional<locations::InventoryTransfer>>::ready(
                it == storedTransfers.end() ? std::nullopt : std::optional<locations::InventoryTransfer>(it->second));
        };
        b.upsertTransfer = [this](const UIInventoryTransfer& t) {
            savedTransfers.push_back(t);
            if (!transferOk)
                return rx::Future<UpsertResponse<locations::InventoryTransfer>>::ready(
                    UpsertResponse<locations::InventoryTransfer>::failed(QStringLiteral("The transfer was not saved (status 400).")));
            // The answer echoes the sent transfer with its id replaced, so saving transfer 5 comes
            // back as 77 by default. It does not enter storedTransfers, so fetching 77 finds
            // nothing unless the test stores it.
            auto saved = t.toGrpc();
            saved.set_id(savedTransferId);
            return rx::Future<UpsertResponse<locations::InventoryTransfer>>::ready(UpsertResponse<locations::InventoryTransfer>::ok(saved));
        };
        b.archiveTransfer = [this](int id) {
            archivedTransfers.push_back(id);
            return rx::Future<bool>::ready(archiveTransferOk);
        };
        b.loadTransfers = [this]() {
            ++transferReloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        // The same id as Sue in giveUsers.
        b.signedInUserId = []() -> std::optional<int> { return 9; };
        b.loadPickOrders = [this](const QDateTime& day, int warehouseId) {
            pickOrderCalls.emplace_back(day, warehouseId);
            rx::Promise<std::optional<std::vector<pick_orders::PickOrder>>> answer;
            auto future = answer.future();
            // Holding takes precedence over pickOrdersOk: a held request stays open even when the
            // flag says failure. Otherwise the day's list is answered unfiltered, whatever day and
            // warehouse were asked for; both are in pickOrderCalls.
            if (holdPickOrders)
                heldPickOrders.push_back(answer);
            else if (pickOrdersOk)
                answer.resolve(dayPickOrders);
            else
                answer.resolve(std::nullopt);
            return future;
        };
        b.fullPickOrders = [this](const std::vector<int>& ids) {
            std::vector<UIPickOrderPtr> out;
            // The result follows the order of the ids asked for, not that of the stored orders.
            // Unknown ids are left out: asking for {3, 8, 1} with only 1 and 3 stored gives 3,
            // then 1.
            for (int id : ids)
                for (const auto& o : fullPickOrders)
                    if (o->id == id)
                        out.push_back(o);
            return rx::Future<std::vector<UIPickOrderPtr>>::ready(out);
        };
        b.visitsByIds = [this](const std::vector<int>& ids) {
            visitCalls.push_back(ids);
            // Answers the whole list without matching it to the ids; check visitCalls for what was
            // asked.
            return rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>>::ready(lastVisits);
        };
        b.upsertInventory = [this](const InventoryData& data) {
            savedInventories.push_back(data);
            return rx::Future<bool>::ready(inventoryOk);
        };
        b.reloadLocation = [this]() { ++locationReloads; };
        // The same instant as fixtureNow(). It is independent of platform.clock, so advancing that
        // clock does not move this one.
        b.now = []() { return QDateTime(QDate(2024, 5, 14), QTime(15, 0), Qt::UTC).toLocalTime(); };
        bloc = std::make_unique<WarehousesBloc>(b);
        auto map = std::make_shared<IdMap<locations::Location>>();
        map->insert(1, std::make_shared<locations::Location>(warehouseLocation(1, 11, "WH-MAIN")));
        map->insert(2, std::make_shared<locations::Location>(warehouseLocation(2, 12, "WH-NORTH")));
        // Stock location 3 is a truck, so the map holds three locations but only two warehouses.
        locations::Location truck;
        truck.set_sku_location_id(3);
        truck.mutable_truck()->set_id(1);
        map->insert(3, std::make_shared<locations::Location>(truck));
        locations.add(map);
        // The same content as productMapOf({1, 2, 3}).
        auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int id : {1, 2, 3}) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("P%1").arg(id));
            p->id = id;
            p->active = true;
            products->insert(id, p);
        }
        bloc->inProductsById(products);
        // An empty map, so no SKU leads to a product until a test supplies its own.
        bloc->inProductsBySkuId(std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc->stock().inVendors(WarehouseVendorList{});
    }

    // Takes the warehouse id, 11 or 12, not the stock location.
    std::shared_ptr<UIWarehouse> warehouse(int id) const { return bloc->getWarehouseById(id); }

    // The users of the count lines: Ann (1), Bob (2) and the signed-in Sue (9).
    void giveUsers() const
    {
        WarehouseUserList users;
        // The first element spells out its type because the compiler cannot deduce one from the
        // bare braces that follow.
        for (const auto& [id, name] : {std::pair<int, const char*>{1, "Ann"}, {2, "Bob"}, {9, "Sue"}}) {
            auto u = std::make_shared<UIUser>();
            u->id = id;
            u->name = QString::fromUtf8(name);
            users.push_back(u);
        }
        bloc->inUsers(users);
    }

    // A count of the main warehouse (stock location 1): product 1 counted by Ann and Bob,
    // product 2 by Ann, figures for products 1 to 3.
    static locations::WarehouseInventory countOf(int id, const char* status)
    {
        // Needs no fixture state, hence static; a test adds the result to counts to make the
        // backend answer with it.
        locations::WarehouseInventory c;
        c.set_id(id);
        c.set_uuid("count-" + std::to_string(id));
        c.set_sku_location_id(1);
        c.set_status(status);
        c.set_counted_positions(3);
        c.set_total_positions(3);
        // Each id is one day later than the one before: id 1 gives 1715086400, id 2 gives
        // 1715172800. Higher ids are therefore newer.
        c.mutable_created_at()->set_seconds(1715000000 + id * 86400);
        // Columns are product, user and amount. Product 1 totals 4 + 6 = 10 over two users, and
        // product 2 totals 2.
        const int lines[][3] = {{1, 1, 4}, {1, 2, 6}, {2, 1, 2}};
        int lineId = 0;
        for (const auto& l : lines) {
            auto* item = c.add_items();
            item->set_id(++lineId);
            // The count's id is part of the line's uuid, so lines of two counts stay distinct: the
            // second line of count 5 is "line-5-2".
            item->set_uuid("line-" + std::to_string(id) + "-" + std::to_string(lineId));
            item->set_product_id(l[0]);
            item->mutable_user_id()->set_value(l[1]);
            item->mutable_amount()->set_value(l[2]);
            item->set_item_type(locations::CURRENT);
        }
        // These figures are constants, not computed from the lines above, so changing a line means
        // changing them too. Product 1 goes from 20 to a final 10, matching its 4 + 6 and giving
        // -10. Product 3 has figures but no line.
        for (int p = 1; p <= 3; ++p) {
            auto* f = c.add_stock_items();
            f->set_product_id(p);
            f->set_amount(p == 1 ? 20 : 10);
            f->set_final_amount(p == 1 ? 10 : 2);
            f->set_invariance(p == 1 ? -10 : 0);
            f->set_cost(1.25);
        }
        return c;
    }

    std::vector<int> shownProducts() const
    {
        std::vector<int> out;
        // Stock data that has not arrived falls back to null and gives an empty result, the same
        // as a list without items. Otherwise the ids come in the order of allItems().
        if (const auto data = bloc->stock().stockData().valueOr(nullptr))
            for (const auto& i : data->allItems())
                out.push_back(i->productId);
        return out;
    }
};

} // namespace olp::test
