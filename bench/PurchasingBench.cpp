// The purchasing lists of a large account: 10,000 purchase orders and 10,000 receipts turned
// into the vendors bloc's lists (goal 100 ms at the 95th percentile, 200 ms at most),
// beside converting the same messages alone (the floor); a search keystroke in either tab
// of a warehouse (goal 16 ms at the 95th percentile, 33 ms at most), its median at most
// 3 x the floor measured beside each: a plain substring filter and sort of one text per
// document of the same list (the floor has a line of its own too); and the workbook of a 2,000-line receipt
// made through the export's worker (at most 1.2 times the raw writer on the same cells),
// whose part on the calling thread stays under 16 ms; and a 2,000-line receipt ready for its
// page after its answer (goal 16 ms at the 95th percentile, 33 ms at most).
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "Timings.h"
#include "blocs/vendors/PurchaseListRules.h"
#include "blocs/vendors/VendorsBloc.h"
#include "documents/OffThreadBytes.h"
#include "documents/ReceiptExport.h"
#include "documents/Workbook.h"
#include "models/OrderDocument.h"
#include "models/UIProduct.h"

namespace {

using namespace olp;

constexpr int kDocuments = 10000;

struct PurchasingBenchData {
    rx::BehaviorSubject<SharedIdMap<vendors::Vendor>> vendors;
    rx::BehaviorSubject<SharedIdMap<vendors::Receipt>> receipts;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    rx::BehaviorSubject<SharedIdMap<vendors::PurchaseOrder>> orders;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedIdMap<vendors::Product>> vendorProducts;
    std::shared_ptr<IdMap<vendors::PurchaseOrder>> orderMap = std::make_shared<IdMap<vendors::PurchaseOrder>>();
    std::shared_ptr<IdMap<vendors::Receipt>> receiptMap = std::make_shared<IdMap<vendors::Receipt>>();
    std::unique_ptr<VendorsBloc> bloc;
};

// The bloc's inputs read from the fixture's subjects.
VendorsBackend benchBackend(PurchasingBenchData& data)
{
    VendorsBackend b;
    b.vendors = data.vendors.stream();
    b.receipts = data.receipts.stream();
    b.users = data.users.stream();
    b.purchaseOrders = data.orders.stream();
    b.locations = data.locations.stream();
    b.vendorProducts = data.vendorProducts.stream();
    b.userId = []() { return 1; };
    return b;
}

PurchasingBenchData& purchasingData()
{
    static PurchasingBenchData d = [] {
        PurchasingBenchData data;
        auto vendorMap = std::make_shared<IdMap<vendors::Vendor>>();
        for (int v = 1; v <= 6; ++v) {
            vendors::Vendor vendor;
            vendor.set_id(v);
            vendor.set_title("Vendor " + std::to_string(v) + " Wholesale");
            vendor.set_code("V30" + std::to_string(v));
            vendor.set_active(true);
            vendorMap->insert(v, std::make_shared<vendors::Vendor>(vendor));
        }
        auto locationMap = std::make_shared<IdMap<locations::Location>>();
        for (int w = 1; w <= 2; ++w) {
            locations::Location l;
            l.set_sku_location_id(w);
            l.mutable_warehouse()->set_id(w);
            l.mutable_warehouse()->set_code(w == 1 ? "WH-MAIN" : "WH-NORTH");
            l.mutable_warehouse()->set_active(true);
            locationMap->insert(w, std::make_shared<locations::Location>(l));
        }
        for (int n = 0; n < kDocuments; ++n) {
            vendors::PurchaseOrder o;
            o.set_id(100 + n);
            o.set_uuid("order-" + std::to_string(n));
            o.set_status(n % 3 == 0 ? "Draft" : (n % 3 == 1 ? "InProgress" : "Completed"));
            o.set_vendor_id(n % 6 + 1);
            o.set_sku_location_id(n % 2 + 1);
            o.set_order_date("2024-0" + std::to_string(n % 9 + 1) + "-1" + std::to_string(n % 9));
            o.set_vendor_po_number("VPO-L" + std::to_string(n));
            o.set_notes(n % 7 ? "" : "Call before delivery");
            o.set_total_price(1000 + n);
            o.set_active(true);
            o.mutable_created_at()->set_seconds(1700000000 + n * 600);
            data.orderMap->insert(o.id(), std::make_shared<vendors::PurchaseOrder>(o));
            vendors::Receipt r;
            r.set_id(100 + n);
            r.set_uuid("receipt-" + std::to_string(n));
            r.set_purchase_order_id(o.id());
            r.set_vendor_id(o.vendor_id());
            r.set_sku_location_id(o.sku_location_id());
            r.set_status("Completed");
            r.set_vendor_po_number("INV-L" + std::to_string(n));
            r.set_total_cost(990 + n);
            r.set_active(true);
            r.mutable_created_at()->set_seconds(1700086400 + n * 600);
            data.receiptMap->insert(r.id(), std::make_shared<vendors::Receipt>(r));
        }
        data.vendors.add(vendorMap);
        data.locations.add(locationMap);
        data.users.add(std::make_shared<IdMap<users::User>>());
        data.vendorProducts.add(std::make_shared<IdMap<vendors::Product>>());
        data.bloc = std::make_unique<VendorsBloc>(benchBackend(data));
        data.orders.add(data.orderMap);
        data.receipts.add(data.receiptMap);
        return data;
    }();
    return d;
}

void BM_PurchaseOrderList(benchmark::State& state)
{
    auto& d = purchasingData();
    bench::Timings reloads;
    for (auto _ : state) {
        const auto sample = reloads.time();
        // A new map of the same records, as a reload publishes it.
        d.orders.add(std::make_shared<IdMap<vendors::PurchaseOrder>>(*d.orderMap));
        benchmark::DoNotOptimize(d.bloc->documentLists().uiPurchaseOrders().value());
    }
    bench::Goals(state).frames(reloads, {100, 200});
}
BENCHMARK(BM_PurchaseOrderList)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderListFloor(benchmark::State& state)
{
    auto& d = purchasingData();
    for (auto _ : state) {
        UIPurchaseOrderPtrList list;
        list.reserve(d.orderMap->size());
        for (const auto& [id, order] : *d.orderMap)
            list.push_back(std::make_shared<UIPurchaseOrder>(UIPurchaseOrder::fromGrpc(*order, nullptr, {}, std::nullopt)));
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_PurchaseOrderListFloor)->Unit(benchmark::kMillisecond);

void BM_ReceiptList(benchmark::State& state)
{
    auto& d = purchasingData();
    bench::Timings reloads;
    for (auto _ : state) {
        const auto sample = reloads.time();
        d.receipts.add(std::make_shared<IdMap<vendors::Receipt>>(*d.receiptMap));
        benchmark::DoNotOptimize(d.bloc->documentLists().uiReceipts().value());
    }
    bench::Goals(state).frames(reloads, {100, 200});
}
BENCHMARK(BM_ReceiptList)->Unit(benchmark::kMillisecond);

void BM_ReceiptListFloor(benchmark::State& state)
{
    auto& d = purchasingData();
    for (auto _ : state) {
        UIReceiptPtrList list;
        list.reserve(d.receiptMap->size());
        for (const auto& [id, receipt] : *d.receiptMap)
            list.push_back(std::make_shared<UIReceipt>(UIReceipt::fromGrpc(*receipt, nullptr, {}, nullptr, std::nullopt)));
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ReceiptListFloor)->Unit(benchmark::kMillisecond);

const QString kPurchaseKeystrokes[] = {QStringLiteral("v"), QStringLiteral("vpo-l1"), QStringLiteral("wholesale 3"), QString()};

// The floor of a keystroke: a substring filter and a sort of one lower-cased text per
// document (its numbers and notes), for the same term.
template <class Documents>
std::vector<QString> purchaseFloorTexts(const Documents& documents)
{
    std::vector<QString> texts;
    for (const auto& d : documents)
        texts.push_back((d->poNumber + QLatin1Char(' ') + d->vendorPoNumber + QLatin1Char(' ') + d->notes).toLower());
    return texts;
}

void purchaseKeystrokeFloor(const std::vector<QString>& texts, const QString& term)
{
    std::vector<QString> shown;
    for (const auto& t : texts)
        if (t.contains(term))
            shown.push_back(t);
    std::sort(shown.begin(), shown.end());
    benchmark::DoNotOptimize(shown);
}

// The floor of a receipt keystroke: a substring filter of one lower-cased text per receipt of
// the warehouse, made beforehand, holding what the receipts' search looks in, each on a line
// of its own (a term holds no line break, so it is found where the search finds it): the
// vendor's title, the PO number, the vendor invoice number, the total as the search reads it
// and the notes; then the kept receipts sorted by their created date, as the list is.
struct ReceiptFloorText {
    QString text;
    qint64 created = 0;
};

std::vector<ReceiptFloorText> receiptFloorTexts(const purchaselists::Receipts& receipts, int skuLocationId)
{
    std::vector<ReceiptFloorText> texts;
    for (const auto& r : receipts) {
        if (!r->skuLocationId || *r->skuLocationId != skuLocationId)
            continue;
        const QString vendor = r->vendor ? r->vendor->title.value_or(QString()) : QString();
        const QString text = vendor + QLatin1Char('\n') + r->poNumber + QLatin1Char('\n') + r->vendorPoNumber + QLatin1Char('\n') +
                             purchaselists::receiptTotalSearchText(r->totalValue) + QLatin1Char('\n') + r->notes;
        texts.push_back({text.toLower(), r->createdAt ? r->createdAt->toMSecsSinceEpoch() : 0});
    }
    return texts;
}

std::size_t receiptKeystrokeFloor(const std::vector<ReceiptFloorText>& texts, const QString& term)
{
    std::vector<const ReceiptFloorText*> shown;
    for (const auto& t : texts)
        if (t.text.contains(term))
            shown.push_back(&t);
    std::stable_sort(shown.begin(), shown.end(), [](const ReceiptFloorText* a, const ReceiptFloorText* b) { return b->created < a->created; });
    benchmark::DoNotOptimize(shown);
    return shown.size();
}

void BM_PurchaseOrderSearchKeystroke(benchmark::State& state)
{
    const auto& orders = purchasingData().bloc->documentLists().uiPurchaseOrders().value();
    const auto texts = purchaseFloorTexts(orders);
    // The page lowers the searched texts once per list, as the floor does.
    const auto search = purchaselists::orderSearchOf(orders, 1);
    int k = 0;
    bench::Timings keystrokes;
    bench::Timings floors;
    for (auto _ : state) {
        const QString& term = kPurchaseKeystrokes[k % 4];
        {
            const auto sample = keystrokes.time();
            auto shown = purchaselists::filterOrders(search, kPurchaseKeystrokes[k++ % 4]);
            purchaselists::sortOrders(shown, purchaselists::OrderSortKey::OrderDate, false);
            benchmark::DoNotOptimize(shown);
        }
        // The floor beside it, for the same term.
        const auto sample = floors.time();
        purchaseKeystrokeFloor(texts, term);
    }
    bench::Goals goals(state);
    goals.frames(keystrokes);
    goals.floor(keystrokes, floors);
}
BENCHMARK(BM_PurchaseOrderSearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_ReceiptSearchKeystroke(benchmark::State& state)
{
    const auto& receipts = purchasingData().bloc->documentLists().uiReceipts().value();
    const auto texts = receiptFloorTexts(receipts, 1);
    // The page lowers the searched texts once per list, as the floor does.
    const auto search = purchaselists::receiptSearchOf(receipts, 1);
    int k = 0;
    bool sameRows = true;
    bench::Timings keystrokes;
    bench::Timings floors;
    for (auto _ : state) {
        const QString& term = kPurchaseKeystrokes[k % 4];
        std::size_t listed = 0;
        {
            const auto sample = keystrokes.time();
            auto shown = purchaselists::searchedReceipts(search, kPurchaseKeystrokes[k++ % 4], 0, false);
            listed = shown.size();
            benchmark::DoNotOptimize(shown);
        }
        // The floor beside it, for the same term; it keeps the same receipts.
        std::size_t kept = 0;
        {
            const auto sample = floors.time();
            kept = receiptKeystrokeFloor(texts, term.toLower());
        }
        sameRows = sameRows && kept == listed;
    }
    if (!sameRows)
        state.SkipWithError("the floor kept other receipts than the search");
    bench::Goals goals(state);
    goals.frames(keystrokes);
    goals.floor(keystrokes, floors);
}
BENCHMARK(BM_ReceiptSearchKeystroke)->Unit(benchmark::kMillisecond);

// The floor of a purchase order's keystroke on its own.
void BM_PurchaseSearchKeystrokeFloor(benchmark::State& state)
{
    const auto texts = purchaseFloorTexts(purchasingData().bloc->documentLists().uiPurchaseOrders().value());
    int k = 0;
    for (auto _ : state)
        purchaseKeystrokeFloor(texts, kPurchaseKeystrokes[k++ % 4]);
}
BENCHMARK(BM_PurchaseSearchKeystrokeFloor)->Unit(benchmark::kMillisecond);

// A 2,000-line receipt from its answer to the editor's value: the lines resolved against
// the catalogue and the view model published.
void BM_ReceiptReadyAfterAnswer(benchmark::State& state)
{
    auto& d = purchasingData();
    static const auto answer = [] {
        vendors::Receipt r;
        r.set_id(77);
        r.set_uuid("receipt-large");
        r.set_vendor_id(1);
        r.set_sku_location_id(1);
        r.set_status("Completed");
        r.set_vendor_po_number("INV-2000");
        r.set_active(true);
        for (int i = 0; i < 2000; ++i) {
            auto* item = r.add_items();
            item->set_id(5000 + i);
            item->set_uuid("receipt-large-line-" + std::to_string(i));
            item->set_sku_id(9000 + i);
            item->set_qty(1 + i % 9);
            item->set_cost(1500 + i);
        }
        return r;
    }();
    static const auto catalogue = [] {
        auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int i = 0; i < 2000; ++i) {
            auto product = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(i), QStringLiteral("Product %1 Snack Mix").arg(i));
            product->id = 3000 + i;
            auto sku = std::make_shared<products::ProductSku>();
            sku->set_id(9000 + i);
            sku->set_unit_of_measure("Case");
            sku->set_conversion_factor(12);
            sku->set_active(true);
            product->skus.push_back(sku);
            bySku->insert(9000 + i, product);
        }
        return bySku;
    }();
    VendorsBackend b = benchBackend(d);
    b.loadReceipt = [](int) { return rx::Future<std::optional<vendors::Receipt>>::ready(answer); };
    VendorsBloc bloc(b);
    bloc.documents().inProductsBySkuId(catalogue);
    bloc.documents().inProductsById(catalogue);
    bench::Timings opened;
    for (auto _ : state) {
        const auto sample = opened.time();
        bool ready = false;
        bloc.documents().getFullReceiptById(77).then([&ready](bool) { ready = true; });
        while (!ready)
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(bloc.documents().currentReceipt());
    }
    state.counters["lines"] = static_cast<double>(bloc.documents().currentReceipt() ? bloc.documents().currentReceipt()->items.size() : 0);
    bench::Goals(state).frames(opened);
}
BENCHMARK(BM_ReceiptReadyAfterAnswer)->Unit(benchmark::kMillisecond);

// A completed receipt of 2,000 lines.
const UIReceipt& bigReceipt()
{
    static const UIReceipt r = [] {
        UIReceipt receipt;
        receipt.poNumber = QStringLiteral("1201-7");
        for (int i = 0; i < 2000; ++i) {
            auto line = std::make_shared<UIReceiptItem>();
            line->product = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(i), QStringLiteral("Product %1 Snack Mix").arg(i));
            products::ProductSku sku;
            sku.set_unit_of_measure("Case");
            sku.set_conversion_factor(12);
            line->sku = sku;
            line->qty = 1 + i % 9;
            line->cost = 1500 + i;
            line->sequenceNumber = i + 1;
            receipt.items.push_back(line);
        }
        return receipt;
    }();
    return r;
}

// The workbook through the worker: the rows read here, the bytes made there. The counter
// "callerMs" is what the calling thread spends before it is free again.
void BM_ReceiptWorkbookOffThread(benchmark::State& state)
{
    const UIReceipt& r = bigReceipt();
    double callerMs = 0;
    for (auto _ : state) {
        QElapsedTimer caller;
        caller.start();
        const auto rows = receiptexport::rows(r.items, r);
        const QString header = receiptexport::headerText(QStringLiteral("Receipt"), r);
        auto future = offthread::buildBytes([header, rows]() { return writeSummaryWorkbook(header, receiptexport::columnTitles(), rows); });
        callerMs = std::max(callerMs, caller.nsecsElapsed() / 1e6);
        while (!future.isReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        benchmark::DoNotOptimize(future.value());
    }
    bench::Goals(state).atMost("callerMs", callerMs, 16);
}
BENCHMARK(BM_ReceiptWorkbookOffThread)->Unit(benchmark::kMillisecond);

void BM_ReceiptWorkbookRawWriter(benchmark::State& state)
{
    const UIReceipt& r = bigReceipt();
    const auto rows = receiptexport::rows(r.items, r);
    const QString header = receiptexport::headerText(QStringLiteral("Receipt"), r);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSummaryWorkbook(header, receiptexport::columnTitles(), rows));
}
BENCHMARK(BM_ReceiptWorkbookRawWriter)->Unit(benchmark::kMillisecond);

} // namespace
