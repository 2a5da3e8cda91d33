/*
 * Gives tests canned backends, records and page hosts for running the warehouse blocs and pages.
 * The bloc fixture wires backend calls to lambdas that note calls in some public fields and answer
 * from others, so a test sets the answers, drives the bloc, then reads what was noted. The
 * purchasing and warehouses page fixtures instead reset the bloc registry, seed the client's
 * caches and push pages on a navigator; their teardown removes the pages before the registry is
 * reset. The count pages' fixture embeds the bloc fixture, so its pages must be gone before that
 * member is.
 */
#pragma once

// What the warehouses family's tests share: a warehouses bloc on a stand-in backend with two
// warehouses (ids 11 and 12 at stock locations 1 and 2), three active products and stock
// answers that can be held back; and, for the purchasing pages, the vendors bloc on the
// registry with one vendor and a warehouse (WH-MAIN at stock location 1), the builders of
// products and lines, and the alerts as the pages show them; for the warehouses pages, the
// registered family on three warehouses of which one is archived; for the count pages, the
// bloc on a finished and a running count at the test's window size.

#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/WarehousesPages.h"
#include "support/EventWaits.h"
#include "support/NavigatorStand.h"
#include "support/TestPlatform.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace olp::test {


// The two ids are different things: (1, 11, "WH-MAIN") is warehouse 11 at stock location 1,
// described as "WH-MAIN desc". Keeping them unequal lets a test notice code that looks up by the
// wrong one.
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

// Each line's amount equals its product id, so {1, 2, 3} gives amounts 1, 2 and 3 and a line that
// ends up under the wrong product shows in its figure.
inline StockLines linesFor(std::initializer_list<int> productIds)
{
    StockLines lines;
    for (int id : productIds) {
        locations::WarehouseStockItem line;
        line.set_product_id(id);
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
        // The id is set by hand and must equal the map key, since the constructor gets only the
        // code and title: id 2 becomes "C2" / "P2" under key 2. No SKUs are added.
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
    // toLocalTime() keeps the instant and only expresses it in the machine's zone. The fixture's
    // backend clock spells out the same instant again, so the two must be changed together.
    return QDateTime(QDate(2024, 5, 14), QTime(15, 0), Qt::UTC).toLocalTime();
}

// One stock request as the bloc made it. For a held call the promise kept here is still open, and
// resolving it is how a test delivers the answer late.
struct StockCall {
    int warehouseId;
    QString day;
    rx::Promise<std::optional<StockLines>> answer;
};

// The backend lambdas capture this, so the fixture has to stay where it was constructed. They read
// the answer fields when a call comes in, so a change made by a test applies from the next call
// on.
struct WarehousesFixture {
    test::TestPlatformScope platform;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    std::vector<StockCall> stockCalls;
    // Looked at once per call: clearing it doesn't release the calls already held, which are
    // answered through their entries in stockCalls.
    bool holdStock = false;
    StockLines stock = linesFor({1, 2, 3});
    // The same placements are answered for whichever warehouse is asked about, as the load ignores
    // its id.
    WarehousePlacements placements;
    std::vector<WarehousePlacements> sentPlacements;
    // Turns the answer to false; the placements sent are noted in either case, so a test can check
    // a refused save too.
    bool placementsOk = true;
    std::vector<UIWarehouse> savedWarehouses;
    bool warehouseOk = true;
    std::vector<int> archived;
    std::vector<pick_orders::RationProductRequest> rations;
    bool rationOk = true;
    // Counts requests only. A reload publishes nothing, so a test that wants changed locations has
    // to add a new map to the subject itself.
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
    // False answers with nullopt, a failed load, which differs from an empty dayPickOrders: a day
    // that loaded and has no orders.
    bool pickOrdersOk = true;
    std::vector<pick_orders::PickOrder> dayPickOrders;
    std::vector<UIPickOrderPtr> fullPickOrders;
    std::vector<std::vector<int>> visitCalls;
    // Starts as a present but empty list, meaning the visits loaded and there were none. Set it to
    // nullopt for a load that fails.
    std::optional<std::vector<std::shared_ptr<UIVisit>>> lastVisits = std::vector<std::shared_ptr<UIVisit>>{};
    // Par editing: the stock lists saved and the location reloads.
    std::vector<InventoryData> savedInventories;
    bool inventoryOk = true;
    int locationReloads = 0;
    // Transfers: the list, the stored ones by id, the saves (with the answer's id), the
    // archives and the reloads of the list.
    rx::BehaviorSubject<SharedList<locations::InventoryTransfer>> transfers;
    // Filled by the test alone: a saved transfer isn't put here, so loading it by its new id finds
    // nothing unless the test stores it.
    std::map<int, locations::InventoryTransfer> storedTransfers;
    std::vector<UIInventoryTransfer> savedTransfers;
    bool transferOk = true;
    // The id written into a successful save's answer, so a test can tell whether the bloc took
    // over the id from the answer or kept the one it sent.
    int savedTransferId = 77;
    std::vector<int> archivedTransfers;
    bool archiveTransferOk = true;
    int transferReloads = 0;
    // Declared last and therefore destroyed first, while the subjects and fields that its backend
    // uses still exist.
    std::unique_ptr<WarehousesBloc> bloc;

    // Fills the backend first, builds the bloc on it, and then feeds locations, products and
    // vendors, which need the bloc or reach it through its streams. A fresh fixture thus already
    // has its warehouses and products, but no users, counts or transfers.
    WarehousesFixture()
    {
        WarehousesBackend b;
        b.locations = locations.stream();
        b.loadWarehouseStock = [this](int id, const QString& day) {
            StockCall call{id, day, {}};
            // Taken before the call is copied into the list, so the bloc's future belongs to the
            // same request whether it is answered now or held.
            auto future = call.answer.future();
            if (!holdStock)
                call.answer.resolve(stock);
            stockCalls.push_back(call);
            return future;
        };
        b.loadPlacements = [this](int) { return rx::Future<std::optional<WarehousePlacements>>::ready(placements); };
        b.upsertPlacements = [this](const WarehousePlacements& p) {
            sentPlacements.push_back(p);
            return rx::Future<bool>::ready(placementsOk);
        };
        b.upsertWarehouse = [this](const UIWarehouse& w) {
            savedWarehouses.push_back(w);
            // The failure carries a message as well, so tests can follow the text "code taken" to
            // where the page or bloc reports it.
            return rx::Future<UpsertResponse<NoData>>::ready(warehouseOk ? UpsertResponse<NoData>::ok()
                                                                         : UpsertResponse<NoData>::failed(QStringLiteral("code taken")));
        };
        b.archiveWarehouse = [this](int id) {
            archived.push_back(id);
            // Always refuses, with no switch for success: through this fixture a test sees the
            // request in archived and how the bloc handles a refusal.
            return rx::Future<bool>::ready(false);
        };
        b.upsertRationProduct = [this](const pick_orders::RationProductRequest& r) {
            rations.push_back(r);
            return rx::Future<bool>::ready(rationOk);
        };
        b.loadSkuLocations = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.loadWarehouseInventories = [this](int skuLocationId) {
            ++countListLoads;
            // Matches on the stock location, not on the warehouse id. A location without counts
            // gets an empty list rather than nullopt, so it reads as loaded and empty.
            WarehouseInventoryMessages out;
            for (const auto& c : counts)
                if (c.sku_location_id() == skuLocationId)
                    out.push_back(c);
            return rx::Future<std::optional<WarehouseInventoryMessages>>::ready(out);
        };
        b.getCurrentWarehouseInventory = [this](int skuLocationId) {
            ++runningCountLoads;
            // The first running count in list order wins. With counts 3 "Completed" and 5
            // "InProgress" at stock location 1 the answer is 5; for stock location 2 it is
            // nullopt.
            for (const auto& c : counts)
                if (c.sku_location_id() == skuLocationId && c.status() == "InProgress")
                    return rx::Future<std::optional<locations::WarehouseInventory>>::ready(c);
            return rx::Future<std::optional<locations::WarehouseInventory>>::ready(std::nullopt);
        };
        b.getWarehouseInventory = [this](int id) {
            // Finds a count in any status and raises neither of the load counters, so they tell
            // list and running-count loads only.
            for (const auto& c : counts)
                if (c.id() == id)
                    return rx::Future<std::optional<locations::WarehouseInventory>>::ready(c);
            return rx::Future<std::optional<locations::WarehouseInventory>>::ready(std::nullopt);
        };
        b.upsertWarehouseInventory = [this](const UIWarehouseInventory& c) {
            // The save is noted but not merged into counts, so a load that follows still answers
            // the old state until the test changes counts.
            savedCounts.push_back(c);
            return rx::Future<std::optional<QString>>::ready(countOk ? std::optional<QString>(QStringLiteral("OK")) : std::nullopt);
        };
        b.transfers = transfers.stream();
        b.getTransfer = [this](int id) {
            const auto it = storedTransfers.find(id);
            // An unknown id answers nullopt instead of an empty transfer.
            return rx::Future<std::optional<locations::InventoryTransfer>>::ready(
                it == storedTransfers.end() ? std::nullopt : std::optional<locations::InventoryTransfer>(it->second));
        };
        b.upsertTransfer = [this](const UIInventoryTransfer& t) {
            savedTransfers.push_back(t);
            if (!transferOk)
                return rx::Future<UpsertResponse<locations::InventoryTransfer>>::ready(
                    UpsertResponse<locations::InventoryTransfer>::failed(QStringLiteral("The transfer was not saved (status 400).")));
            // The answer is built from what was sent, with only the id replaced, as a server would
            // assign it: saving a new transfer comes back as number 77 by default.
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
        // The same user as Sue in giveUsers(), so a line counted by the signed-in user can be
        // shown with a name.
        b.signedInUserId = []() -> std::optional<int> { return 9; };
        b.loadPickOrders = [this](const QDateTime& day, int warehouseId) {
            pickOrderCalls.emplace_back(day, warehouseId);
            rx::Promise<std::optional<std::vector<pick_orders::PickOrder>>> answer;
            auto future = answer.future();
            // Holding comes before the success switch: a held call stays open whatever
            // pickOrdersOk says, and the test picks its answer later through the stored promise.
            if (holdPickOrders)
                heldPickOrders.push_back(answer);
            else if (pickOrdersOk)
                answer.resolve(dayPickOrders);
            else
                answer.resolve(std::nullopt);
            return future;
        };
        b.fullPickOrders = [this](const std::vector<int>& ids) {
            // Answers in the order of the ids asked for. Unknown ids are left out without an
            // error, so the answer can be shorter than the request, and an id asked for twice
            // comes back twice.
            std::vector<UIPickOrderPtr> out;
            for (int id : ids)
                for (const auto& o : fullPickOrders)
                    if (o->id == id)
                        out.push_back(o);
            return rx::Future<std::vector<UIPickOrderPtr>>::ready(out);
        };
        b.visitsByIds = [this](const std::vector<int>& ids) {
            visitCalls.push_back(ids);
            // The answer doesn't depend on the ids; a test that cares which visits were asked for
            // has to look at visitCalls.
            return rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>>::ready(lastVisits);
        };
        b.upsertInventory = [this](const InventoryData& data) {
            savedInventories.push_back(data);
            return rx::Future<bool>::ready(inventoryOk);
        };
        b.reloadLocation = [this]() { ++locationReloads; };
        b.now = []() { return QDateTime(QDate(2024, 5, 14), QTime(15, 0), Qt::UTC).toLocalTime(); };
        bloc = std::make_unique<WarehousesBloc>(b);
        auto map = std::make_shared<IdMap<locations::Location>>();
        map->insert(1, std::make_shared<locations::Location>(warehouseLocation(1, 11, "WH-MAIN")));
        map->insert(2, std::make_shared<locations::Location>(warehouseLocation(2, 12, "WH-NORTH")));
        // A location that holds a truck and no warehouse, so tests can check that the bloc's
        // warehouse list is made of warehouses only and not of all stock locations.
        locations::Location truck;
        truck.set_sku_location_id(3);
        truck.mutable_truck()->set_id(1);
        map->insert(3, std::make_shared<locations::Location>(truck));
        // Published as one whole map once the bloc exists, so both warehouses and the truck arrive
        // in a single emission.
        locations.add(map);
        auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int id : {1, 2, 3}) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("P%1").arg(id));
            p->id = id;
            p->active = true;
            products->insert(id, p);
        }
        bloc->inProductsById(products);
        // Empty, as the products above have no SKUs. Both product inputs and the vendors are still
        // given, so that no input is left without a value.
        bloc->inProductsBySkuId(std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc->stock().inVendors(WarehouseVendorList{});
    }

    // Takes the warehouse id (11 or 12), not the stock location (1 or 2).
    std::shared_ptr<UIWarehouse> warehouse(int id) const { return bloc->getWarehouseById(id); }

    // The users of the count lines: Ann (1), Bob (2) and the signed-in Sue (9).
    void giveUsers() const
    {
        WarehouseUserList users;
        // The first entry names its type because the element type is deduced from it; the plain
        // braces after it only convert to that pair.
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
        // Product 1 is counted twice, 4 by Ann and 6 by Bob, which makes its final amount of 10.
        // Against a stock amount of 20 that is the -10 set below. The figures are written out
        // here, not computed, so changing a line means changing them too.
        locations::WarehouseInventory c;
        c.set_id(id);
        c.set_uuid("count-" + std::to_string(id));
        c.set_sku_location_id(1);
        c.set_status(status);
        c.set_counted_positions(3);
        c.set_total_positions(3);
        // One day later per id, so a higher id is also the newer count: 3 falls on May 9, 2024 and
        // 5 on May 11, both before the fixture's clock of May 14.
        c.mutable_created_at()->set_seconds(1715000000 + id * 86400);
        const int lines[][3] = {{1, 1, 4}, {1, 2, 6}, {2, 1, 2}};
        int lineId = 0;
        for (const auto& l : lines) {
            auto* item = c.add_items();
            item->set_id(++lineId);
            // Line ids start at 1 again in each count, so the uuid includes the count's id to stay
            // distinct: the second line of count 5 is "line-5-2".
            item->set_uuid("line-" + std::to_string(id) + "-" + std::to_string(lineId));
            item->set_product_id(l[0]);
            // User and amount are wrapper messages; touching them through mutable_ marks them as
            // present, which tells a given value from one that is missing.
            item->mutable_user_id()->set_value(l[1]);
            item->mutable_amount()->set_value(l[2]);
            item->set_item_type(locations::CURRENT);
        }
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
        // Without stock data the result is empty, the same as for data without lines, so an empty
        // result alone doesn't prove that stock has arrived.
        if (const auto data = bloc->stock().stockData().valueOr(nullptr))
            for (const auto& i : data->allItems())
                out.push_back(i->productId);
        return out;
    }
};

// The purchasing pages' fixtures and builders (their own namespace: the names are common).
namespace purchasing {

// The SKU's id is ten times the product's, so product 2 has SKU 20 and the two can't be mistaken
// for each other. The one SKU is what lineOf() builds its line on.
inline std::shared_ptr<UIProduct> productOf(int id, const char* code, const char* title, const char* unit = "Case", int factor = 12)
{
    auto p = std::make_shared<UIProduct>(QString::fromLatin1(code), QString::fromLatin1(title));
    p->id = id;
    p->active = true;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(id * 10);
    sku->set_unit_of_measure(unit);
    sku->set_conversion_factor(factor);
    p->skus.push_back(sku);
    return p;
}

// Works for any line type with these fields, such as the items of an order. The product must have
// at least one SKU, as the first is taken unchecked.
template <class Line>
inline std::shared_ptr<Line> lineOf(std::shared_ptr<UIProduct> product, int qty, int cost, std::optional<int> sequence = std::nullopt)
{
    auto line = std::make_shared<Line>();
    line->product = std::move(product);
    // Read through the line because the product argument was moved from just above and is empty by
    // now.
    line->sku = *line->product->skus[0];
    line->qty = qty;
    line->cost = cost;
    line->sequenceNumber = sequence;
    return line;
}

inline QStringList titlesOf(const OrderDocumentItems& lines)
{
    QStringList out;
    // A line without a product gives an empty title instead of being skipped, so positions in the
    // result match positions in the lines.
    for (const auto& l : lines)
        out << (l->product ? l->product->title : QString());
    return out;
}

// Alerts are looked up among the top-level windows, not under a page. Hidden ones are passed over,
// so an alert that was closed but not yet deleted isn't found. Null when none matches;
// alertButton() and alertSays() use the pointer unchecked, so test it first.
inline CupertinoAlert* shownAlert(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible() && a->objectName() == name)
            return a;
    return nullptr;
}

// The text must match exactly, including any "&" of a shortcut; null when no button has it.
inline QPushButton* alertButton(CupertinoAlert* alert, const QString& text)
{
    for (auto* b : alert->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Compares with the whole text of each label, so part of a message doesn't count as found.
inline bool alertSays(CupertinoAlert* alert, const QString& text)
{
    for (auto* l : alert->findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

inline vendors::PurchaseOrder orderRecord(int id, int skuLocationId, const char* status, const char* notes)
{
    vendors::PurchaseOrder o;
    o.set_id(id);
    o.set_vendor_id(1);
    o.set_status(status);
    // Puts the id in as the last digit of the day: order 2 is dated 2026-12-02. Only ids 1 to 9
    // give a valid date.
    o.set_order_date("2026-12-0" + std::to_string(id));
    o.set_sku_location_id(skuLocationId);
    o.set_notes(notes);
    o.set_total_price(12345);
    o.mutable_created_at()->set_seconds(1765000000 + id * 86400);
    o.set_active(true);
    return o;
}

// Unlike productOf() it has a cost and doesn't set the active flag. Its ids, 9 and 90, stay clear
// of products 1 to 3 with SKUs 10 to 30 in the draft order.
inline std::shared_ptr<UIProduct> product()
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("CH-1"), QStringLiteral("Chips 1oz"));
    p->id = 9;
    p->cost = 0.5;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(90);
    sku->set_unit_of_measure("Case");
    sku->set_conversion_factor(12);
    p->skus.push_back(sku);
    return p;
}

// The order and receipt pages on the registry's vendors bloc: one vendor, no documents.
class PurchaseDocumentPagesTest : public ::testing::Test {
protected:
    // The order matters: the registry is reset with the fake sign-in first, then the user and the
    // caches are set, and only then is the vendors bloc asked for, so that it starts on this
    // test's data.
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        auto vendors = std::make_shared<IdMap<vendors::Vendor>>();
        vendors::Vendor v;
        v.set_id(1);
        v.set_title("Prairie Wholesale");
        v.set_active(true);
        vendors->insert(1, std::make_shared<vendors::Vendor>(v));
        client.cachesForTests().vendors.add(vendors);
        // Users, locations, orders and receipts are published as empty maps, so that they count as
        // loaded without rows instead of not loaded yet.
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        client.cachesForTests().purchaseOrders.add(std::make_shared<const IdMap<vendors::PurchaseOrder>>());
        client.cachesForTests().receipts.add(std::make_shared<const IdMap<vendors::Receipt>>());
        warehouse = std::make_shared<UIWarehouse>();
        warehouse->id = 1;
        warehouse->skuLocationId = 1;
        warehouse->code = QStringLiteral("WH-MAIN");
        bloc = blocProvider().vendors();
        // A plain page under the one being tested, so a document page that closes itself has
        // something to return to and a test can check that it did.
        beneath = new QWidget();
        nav.push(beneath);
        nav.show();
    }
    void TearDown() override
    {
        // Alerts are windows of their own, so emptying the navigator wouldn't reach them; one left
        // open would be found by shownAlert() in the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<CupertinoAlert*>(w))
                a->close();
        emptyNavigator(nav);
        // After the pages are gone, as they use its blocs, and before the fixture is, as the
        // sign-in dependency captures it.
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // A draft order of the vendor dated 2026-12-05 with three lines.
    UIPurchaseOrderPtr draftOrder()
    {
        // Creating the order makes it the bloc's current one. It is then filled in place through
        // the shared pointer, so the bloc and the test see the same draft.
        bloc->documents().createNewPurchaseOrder(1);
        auto order = bloc->documents().currentPurchaseOrder();
        order->vendor = bloc->vendorList().vendorById(1);
        order->orderDate = QStringLiteral("2026-12-05");
        // Each sort order differs: as listed it is ABC Cola, Chips, Water; by sequence number
        // Chips (2), ABC Cola (4), then Water with none; by code X10, XABC1, XY2, which is Water,
        // Chips, ABC Cola. Quantity times cost is 600, 500 and 900, together 2000.
        order->items = {lineOf<UIPurchaseOrderItem>(productOf(1, "XY2", "ABC Cola"), 2, 300, 4),
                        lineOf<UIPurchaseOrderItem>(productOf(2, "XABC1", "Chips"), 5, 100, 2),
                        lineOf<UIPurchaseOrderItem>(productOf(3, "X10", "Water", "Each", 1), 1, 900)};
        return order;
    }

    OrderDocumentPage* open(OrderDocumentType type, OrderDocumentPageInputs inputs = {})
    {
        auto* page = new OrderDocumentPage(warehousePageBlocs(), type, warehouse, std::move(inputs));
        nav.push(page);
        // Lets the events queued by the push run, so the test gets a page that has been shown and
        // laid out.
        QApplication::processEvents();
        return page;
    }

    // Declared first, so the platform is in place before the other members are built and outlasts
    // them.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
    QWidget* beneath = nullptr;
    std::shared_ptr<UIWarehouse> warehouse;
    std::shared_ptr<VendorsBloc> bloc;
};

// The purchasing tabs on the registry's vendors bloc: one vendor (V301) and three orders, two
// of them at WH-MAIN.
class PurchasingPagesTest : public ::testing::Test {
protected:
    // Seeds the caches only; no page is pushed and the navigator isn't shown until a test calls
    // push().
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        auto vendors = std::make_shared<IdMap<vendors::Vendor>>();
        vendors::Vendor v;
        v.set_id(1);
        v.set_title("Prairie Wholesale");
        v.set_code("V301");
        v.set_active(true);
        vendors->insert(1, std::make_shared<vendors::Vendor>(v));
        client.cachesForTests().vendors.add(vendors);
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        client.cachesForTests().locationsBySkuLocationId.add(std::make_shared<const IdMap<locations::Location>>());
        auto orders = std::make_shared<IdMap<vendors::PurchaseOrder>>();
        // Chosen so that filters give different results: stock location 1 has orders 1 and 2,
        // drafts are 1 and 3, and only order 1 is both. It is also the only one with notes.
        for (const auto& o : {orderRecord(1, 1, "Draft", "Rush"), orderRecord(2, 1, "InProgress", ""), orderRecord(3, 2, "Draft", "")})
            orders->insert(o.id(), std::make_shared<vendors::PurchaseOrder>(o));
        client.cachesForTests().purchaseOrders.add(orders);
        client.cachesForTests().receipts.add(std::make_shared<const IdMap<vendors::Receipt>>());
        warehouse = std::make_shared<UIWarehouse>();
        warehouse->id = 1;
        warehouse->skuLocationId = 1;
        warehouse->code = QStringLiteral("WH-MAIN");
    }
    void TearDown() override
    {
        emptyNavigator(nav);
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
    std::shared_ptr<UIWarehouse> warehouse;
};

} // namespace purchasing

// The warehouses pages' fixture and builders (their own namespace: the names are common).
namespace warehousepages {

// Unlike warehouseLocation() this takes the description and the active flag, which the list and
// its archived entries depend on.
inline locations::Location warehouse(int skuLocationId, int id, const char* code, const char* description, bool active)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.mutable_warehouse()->set_id(id);
    l.mutable_warehouse()->set_code(code);
    l.mutable_warehouse()->set_description(description);
    l.mutable_warehouse()->set_active(active);
    return l;
}

// Searches all widgets, children included, not just windows. A visible widget with the right name
// but another type is passed over and the search goes on; null when nothing fits.
template <class W>
inline W* findShown(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name && w->isVisible())
            if (auto* typed = qobject_cast<W*>(w))
                return typed;
    return nullptr;
}

// The registered warehouses pages on WH-MAIN, WH-OLD (archived) and WH-NORTH.
class WarehousesPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        // Registrations are global, so they are cleared before the family is registered; otherwise
        // those of an earlier test could still be there.
        resetPageRegistrationsForTests();
        registerWarehousesPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto map = std::make_shared<IdMap<locations::Location>>();
        // The archived warehouse sits between the two active ones, so leaving it out changes the
        // rows' positions: WH-NORTH moves from third to second. Warehouse id and stock location
        // are equal here, so these tests can't tell the two apart.
        for (const auto& l : {warehouse(1, 1, "WH-MAIN", "Main Warehouse", true), warehouse(2, 2, "WH-OLD", "Old Depot", false),
                              warehouse(3, 3, "WH-NORTH", "North Depot", true)})
            map->insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
        Ridozudo::instance().cachesForTests().locationsBySkuLocationId.add(map);
    }
    void TearDown() override
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

} // namespace warehousepages

// The count pages' fixture (their own namespace: the names are common).
namespace warehousecounts {

// The count pages offscreen at the size of the test's parameter, on a warehouse with a finished
// count (3) and a running one (5), its users given, the counts watched as the warehouse page
// does under these pages. The suite's sizes are instantiated once, in
// WarehouseInventoriesPageTest.cpp; its tests are in the count pages' own files.
class WarehouseCountPagesTest : public ::testing::TestWithParam<QSize> {
protected:
    // The counts are set before the watch starts and the warehouse is opened, because the backend
    // answers from them at the time of each load. Warehouse 11 is the one at stock location 1,
    // where countOf() places its counts.
    void SetUp() override
    {
        setConsoleEnabled(false);
        nav.resize(GetParam());
        f.counts = {WarehousesFixture::countOf(3, "Completed"), WarehousesFixture::countOf(5, "InProgress")};
        f.giveUsers();
        // As the warehouse page does while it is shown under these pages.
        underPage = f.bloc->counts().watchCounts();
        f.bloc->openWarehouse(f.warehouse(11));
        olp::test::drainPast(30);
    }
    void TearDown() override
    {
        // Modals go first, then the pages one by one. removeWidget() only takes a page out without
        // deleting it, hence the delete. All of this happens while the bloc the pages use is still
        // alive.
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        setConsoleEnabled(true);
    }
    // The pages take a shared pointer but the fixture's unique_ptr owns the bloc, so the deleter
    // does nothing. Such a pointer doesn't keep the bloc alive; it must not be used once the
    // fixture is gone.
    std::shared_ptr<WarehousesBloc> bloc() { return std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {}); }
    template <class Page>
    Page* show(Page* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Before the watch and the navigator, so that both are destroyed while the bloc still exists.
    WarehousesFixture f;
    // Holds the watch on the counts; letting go of it ends what the warehouse page would keep up.
    std::shared_ptr<void> underPage;
    Navigator nav;
};

} // namespace warehousecounts

} // namespace olp::test
