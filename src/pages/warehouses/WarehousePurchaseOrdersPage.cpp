/*
 * Builds a warehouse's purchase order tab by filling one PurchaseDocumentList with callbacks that
 * read the vendors bloc. The callbacks supply the titles and rows, and a clicked title hands back
 * a sort key for the next sorting. Orders of the warehouse become PurchaseOrderRow objects, and a
 * new value on the order stream refreshes the list. Tapping a row or finishing the new order form
 * leads on to the order document page. Callbacks hold the page by QPointer and the bloc by
 * weak_ptr, and check both before use.
 */
#include "pages/warehouses/WarehousePurchaseOrdersPage.h"

#include <QPointer>
#include <QVBoxLayout>

#include "blocs/vendors/PurchaseListRules.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/Money.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderCreationPage.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/PurchaseDocumentCells.h"
#include "pages/warehouses/PurchaseDocumentList.h"

namespace olp {

namespace {

class PurchaseOrderRow : public AppTableGroup {
public:
    PurchaseOrderRow(std::shared_ptr<UIPurchaseOrder> order, QString warehouseCode) : order_(std::move(order)), warehouse_(std::move(warehouseCode)) {}
    std::vector<AppTableItem> data() const override
    {
        // Cells stand in the order of orderColumns(), as the titles take their texts from there
        // and both share these flex values by position. A column added or moved there needs the
        // same change here, and flex must hold at least ten values.
        const auto& flex = purchaselists::orderColumnFlex();
        return {AppTableItem::textItem(purchaselists::shortDateOfText(order_->orderDate), flex[0]),
                AppTableItem::textItem(purchaselists::shortDate(order_->createdAt), flex[1]),
                AppTableItem::textItem(order_->poNumber, flex[2]),
                AppTableItem::textItem(order_->vendorPoNumber, flex[3]),
                AppTableItem::textItem(order_->zizidNumber, flex[4]),
                AppTableItem::textItem(purchaselists::vendorCell(order_->vendor), flex[5]),
                AppTableItem::textItem(warehouse_.isEmpty() ? QStringLiteral("Unknown Warehouse") : warehouse_, flex[6]),
                AppTableItem::textItem(currencyTextFromCents(order_->totalValue), flex[7]),
                purchasecells::statusCell(order_->status, flex[8]),
                purchasecells::notesCell(order_->notes, flex[9])};
    }

private:
    std::shared_ptr<UIPurchaseOrder> order_;
    QString warehouse_;
};

} // namespace

WarehousePurchaseOrdersPage::WarehousePurchaseOrdersPage(WarehousePageBlocs blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("warehousePurchaseOrdersPage"));
    auto bloc = blocs_.vendors;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    QPointer<WarehousePurchaseOrdersPage> self(this);
    // Without a warehouse the tab still builds: the id falls back to 0 and the code stays empty,
    // which the rows show as "Unknown Warehouse".
    const int skuLocationId = warehouse_ ? warehouse_->skuLocationId : 0;
    const QString code = warehouse_ ? warehouse_->code : QString();
    std::weak_ptr<VendorsBloc> weak = bloc;
    PurchaseDocumentList::Inputs inputs;
    inputs.newText = QStringLiteral("New Order");
    inputs.emptyText = QStringLiteral("There are no purchase orders");
    inputs.onNew = [self]() {
        if (self)
            self->newOrder();
    };
    inputs.titles = [](std::function<void(int)> onSort) {
        std::vector<AppTableItem> titles;
        const auto& flex = purchaselists::orderColumnFlex();
        const auto& columns = purchaselists::orderColumns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The sort key comes from the column's own pair, not its position, so columns can be
            // reordered without changing what a click sorts by. The key travels as an int and is
            // cast back to OrderSortKey in rows.
            const int key = static_cast<int>(columns[i].second);
            titles.push_back(AppTableItem::textItem(columns[i].first, flex[i], [onSort, key]() { onSort(key); }));
        }
        return titles;
    };
    inputs.hasAny = [weak, skuLocationId]() {
        auto b = weak.lock();
        // The search text plays no part here: a search without hits still leaves this true. It is
        // false when the bloc is gone or no list has come yet.
        return b && !purchaselists::ordersOfWarehouse(b->documentLists().uiPurchaseOrders().valueOr({}), skuLocationId).empty();
    };
    // The warehouse's orders and the texts their search reads, made again only when a new list
    // comes: a keystroke then only compares.
    struct SearchCache {
        purchaselists::Orders source;
        purchaselists::OrderSearch search;
    };
    // Shared ownership keeps the cache alive after the constructor returns, and copies of the rows
    // callback all work on the same one.
    auto cache = std::make_shared<SearchCache>();
    inputs.rows = [weak, skuLocationId, code, self, cache](const QString& search, int key, bool ascending) {
        AppTableRows rows;
        auto b = weak.lock();
        if (!b)
            return rows;
        auto all = b->documentLists().uiPurchaseOrders().valueOr({});
        // Before the first list comes, all is as empty as the starting source, so nothing is
        // built. The search must be made before all is moved into source.
        if (all != cache->source) {
            cache->search = purchaselists::orderSearchOf(all, skuLocationId);
            cache->source = std::move(all);
        }
        auto orders = purchaselists::filterOrders(cache->search, search);
        purchaselists::sortOrders(orders, static_cast<purchaselists::OrderSortKey>(key), ascending);
        for (const auto& order : orders) {
            auto row = std::make_shared<PurchaseOrderRow>(order, code);
            row->onTap = [weak, self, order]() {
                // A tap comes long after the row was made, so the bloc is locked afresh here;
                // holding b from the outer call would keep the bloc alive through its rows.
                auto bb = weak.lock();
                if (!bb || !self)
                    return;
                // The order is selected before its page opens, so the bloc already holds it when
                // the page is built.
                bb->documents().selectPurchaseOrder(order);
                openOrderDocumentPage(self, self->blocs_, OrderDocumentType::PurchaseOrder, self->warehouse_, OrderDocumentPageInputs{order, nullptr});
            };
            rows.push_back(row);
        }
        return rows;
    };
    // A new tab lists the orders by order date, newest first.
    inputs.firstSortKey = static_cast<int>(purchaselists::OrderSortKey::OrderDate);
    list_ = new PurchaseDocumentList(std::move(inputs));
    col->addWidget(list_);
    // The callback uses list_ without a check, so listening starts only once the list is set.
    bloc->documentLists().uiPurchaseOrders().listen(this, [self](const UIPurchaseOrderPtrList&) {
        if (self)
            self->list_->refresh();
    });
}

// Starts a fresh order in the bloc, then shows the header form. Its completion callback loads the
// recommendations, and only a true result opens the order page; on false the user stays where they
// are.
void WarehousePurchaseOrdersPage::newOrder()
{
    auto bloc = blocs_.vendors;
    if (!bloc || !warehouse_)
        return;
    bloc->documents().createNewPurchaseOrder(warehouse_->skuLocationId);
    QPointer<WarehousePurchaseOrdersPage> self(this);
    std::weak_ptr<VendorsBloc> weak = bloc;
    openOrderCreation(this, bloc, OrderDocumentType::PurchaseOrder, [self, weak](QWidget*) {
        auto b = weak.lock();
        if (!b || !self)
            return;
        b->documents().loadPurchaseRecommendations().then([self](bool ok) {
            if (ok && self)
                openOrderDocumentPage(self, self->blocs_, OrderDocumentType::PurchaseOrder, self->warehouse_);
        });
    });
}

} // namespace olp
