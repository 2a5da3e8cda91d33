/*
 * Builds the purchase order and receipt tabs of a warehouse, both as a PurchaseDocumentList fed by
 * callbacks over the vendors bloc from blocProvider(). Each tab narrows the bloc's full list to
 * its warehouse, searches and sorts it, and wraps the results in rows that open the order document
 * page when tapped. Stream updates refresh the list, so the pages keep no copy of the documents
 * themselves. Creating a document first sets it up in the bloc, then shows the header form, then
 * opens the document page; orders load recommendations in between.
 */
#include "pages/warehouses/WarehousePurchasingPages.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/vendors/PurchaseListRules.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/Money.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderDocumentEditors.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/PurchaseDocumentList.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// Makes a one-line notes cell that ends in an arrow. Empty notes still give the arrow, so the cell
// is never blank.
AppTableItem purchasingNotesCell(const QString& notes, int flex)
{
    return AppTableItem::childItem(
        [notes](QWidget*) -> QWidget* {
            auto* label = ZizidTheme::label(notes + QStringLiteral("  ›"), ZizidTheme::bodyText(14, 400, Qt::black));
            // Without wrapping, long notes don't make the row taller; the tooltip carries the
            // whole text instead.
            label->setWordWrap(false);
            label->setMinimumWidth(0);
            // Notes of only spaces count as empty here and get no tooltip, which would otherwise
            // pop up blank.
            if (!notes.trimmed().isEmpty())
                label->setToolTip(notes);
            return label;
        },
        flex);
}

// A missing status reads as "draft", and the text is lowercased before the tag sees it: "Received"
// becomes "received", no value becomes "draft". A status that is present but empty stays empty,
// since value_or only replaces a missing one.
AppTableItem purchasingStatusCell(const std::optional<QString>& status, int flex)
{
    const QString text = status.value_or(QStringLiteral("draft")).toLower();
    // The text is captured by value, as the tag is built later, when the table calls for the
    // cell's widget.
    return AppTableItem::childItem([text](QWidget*) -> QWidget* { return new OrderStatusTag(text); }, flex, false);
}

// One table line for an order. It shares the order with the bloc's list and reads its fields on
// each data() call, while the warehouse code is a copy, because the code comes from the page and
// not from the order.
class PurchaseOrderRow : public AppTableGroup {
public:
    PurchaseOrderRow(std::shared_ptr<UIPurchaseOrder> order, QString warehouseCode) : order_(std::move(order)), warehouse_(std::move(warehouseCode)) {}
    std::vector<AppTableItem> data() const override
    {
        // The ten cells follow the order of orderColumns(), and each takes the flex value its
        // title takes, which keeps titles and cells lined up. Changing one side alone would put
        // values under the wrong title.
        const auto& flex = purchaselists::orderColumnFlex();
        return {AppTableItem::textItem(purchaselists::shortDateOfText(order_->orderDate), flex[0]),
                AppTableItem::textItem(purchaselists::shortDate(order_->createdAt), flex[1]),
                AppTableItem::textItem(order_->poNumber, flex[2]),
                AppTableItem::textItem(order_->vendorPoNumber, flex[3]),
                AppTableItem::textItem(order_->zizidNumber, flex[4]),
                AppTableItem::textItem(purchaselists::vendorCell(order_->vendor), flex[5]),
                AppTableItem::textItem(warehouse_.isEmpty() ? QStringLiteral("Unknown Warehouse") : warehouse_, flex[6]),
                AppTableItem::textItem(currencyTextFromCents(order_->totalValue), flex[7]),
                purchasingStatusCell(order_->status, flex[8]),
                purchasingNotesCell(order_->notes, flex[9])};
    }

private:
    std::shared_ptr<UIPurchaseOrder> order_;
    QString warehouse_;
};

// One table line for a receipt, with the order's price set against the receipt's total in the
// variance cell.
class ReceiptRow : public AppTableGroup {
public:
    ReceiptRow(std::shared_ptr<UIReceipt> receipt, QString warehouseCode) : receipt_(std::move(receipt)), warehouse_(std::move(warehouseCode)) {}
    std::vector<AppTableItem> data() const override
    {
        const auto& flex = purchaselists::receiptColumnFlex();
        // The total goes in as it is, still optional, so varianceTexts can tell a missing total
        // from a zero one. The total's own cell below can't: it shows a missing total as 0 cents.
        const auto variance = purchaselists::varianceTexts(receipt_->purchaseOrderTotalPrice, receipt_->totalValue);
        // The created date leads here and the order date follows, the reverse of the order rows.
        // The variance cell joins its two texts with a line break, so "A" and "B" make two lines,
        // while an empty second text leaves just "A" with no blank line under it.
        return {AppTableItem::textItem(purchaselists::shortDate(receipt_->createdAt), flex[0]),
                AppTableItem::textItem(purchaselists::shortDateOfText(receipt_->orderDate), flex[1]),
                AppTableItem::textItem(receipt_->vendorPoNumber, flex[2]),
                AppTableItem::textItem(receipt_->poNumber, flex[3]),
                AppTableItem::textItem(purchaselists::vendorCell(receipt_->vendor), flex[4]),
                AppTableItem::textItem(warehouse_.isEmpty() ? QStringLiteral("Unknown Warehouse") : warehouse_, flex[5]),
                AppTableItem::textItem(variance.second.isEmpty() ? variance.first : variance.first + QLatin1Char('\n') + variance.second, flex[6]),
                AppTableItem::textItem(currencyTextFromCents(receipt_->totalValue.value_or(0)), flex[7]),
                purchasingStatusCell(receipt_->status, flex[8]),
                purchasingNotesCell(receipt_->notes, flex[9])};
    }

private:
    std::shared_ptr<UIReceipt> receipt_;
    QString warehouse_;
};

} // namespace

WarehousePurchaseOrdersPage::WarehousePurchaseOrdersPage(std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("warehousePurchaseOrdersPage"));
    auto bloc = blocProvider().vendors();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    QPointer<WarehousePurchaseOrdersPage> self(this);
    // Both values are copied once for the callbacks, which therefore don't need the page to filter
    // or label. A null warehouse gives id 0 and an empty code.
    const int skuLocationId = warehouse_ ? warehouse_->skuLocationId : 0;
    const QString code = warehouse_ ? warehouse_->code : QString();
    // The page keeps no pointer to the bloc, and the callbacks take a weak one, so this tab
    // doesn't extend the bloc's life.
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
            // Each title carries its column's OrderSortKey as an int, so the table needs no
            // knowledge of the enum; rows casts it back.
            const int key = static_cast<int>(columns[i].second);
            titles.push_back(AppTableItem::textItem(columns[i].first, flex[i], [onSort, key]() { onSort(key); }));
        }
        return titles;
    };
    // Tells whether the warehouse has orders at all, whatever the search says. valueOr({}) turns a
    // stream without a value into an empty list, so the answer is false until orders arrive.
    inputs.hasAny = [weak, skuLocationId]() {
        auto b = weak.lock();
        return b && !purchaselists::ordersOfWarehouse(b->documentLists().uiPurchaseOrders().valueOr({}), skuLocationId).empty();
    };
    inputs.rows = [weak, skuLocationId, code, self](const QString& search, int key, bool ascending) {
        AppTableRows rows;
        auto b = weak.lock();
        if (!b)
            return rows;
        // The warehouse filter runs before the search, so a text that matches another warehouse's
        // order can't bring it in. Both run over the full list on each call.
        auto orders = purchaselists::filterOrders(purchaselists::ordersOfWarehouse(b->documentLists().uiPurchaseOrders().valueOr({}), skuLocationId), search);
        purchaselists::sortOrders(orders, static_cast<purchaselists::OrderSortKey>(key), ascending);
        for (const auto& order : orders) {
            auto row = std::make_shared<PurchaseOrderRow>(order, code);
            // The row keeps its own share of the order, so a tap still has a valid order even if
            // the bloc's list has been replaced meanwhile.
            row->onTap = [weak, self, order]() {
                auto bb = weak.lock();
                if (!bb || !self)
                    return;
                // Selection comes first, so that the bloc's current order matches the one handed
                // to the page.
                bb->documents().selectPurchaseOrder(order);
                openOrderDocumentPage(self, OrderDocumentType::PurchaseOrder, self->warehouse_, OrderDocumentPageInputs{order, nullptr});
            };
            rows.push_back(row);
        }
        return rows;
    };
    // A new tab lists the orders by order date, newest first.
    inputs.firstSortKey = static_cast<int>(purchaselists::OrderSortKey::OrderDate);
    list_ = new PurchaseDocumentList(std::move(inputs));
    // The layout belongs to the page, so adding the list makes the page its parent and owner.
    col->addWidget(list_);
    bloc->documentLists().uiPurchaseOrders().listen(this, [self](const UIPurchaseOrderPtrList&) {
        if (self)
            self->list_->refresh();
    });
}

// Does nothing without a bloc or a warehouse, since the new order needs the warehouse's
// skuLocationId. The form's callback runs later and so checks the bloc and the page again, and the
// page once more after the load, as it may be closed during either wait.
void WarehousePurchaseOrdersPage::newOrder()
{
    auto bloc = blocProvider().vendors();
    if (!bloc || !warehouse_)
        return;
    bloc->documents().createNewPurchaseOrder(warehouse_->skuLocationId);
    QPointer<WarehousePurchaseOrdersPage> self(this);
    std::weak_ptr<VendorsBloc> weak = bloc;
    openOrderCreation(this, OrderDocumentType::PurchaseOrder, [self, weak](QWidget*) {
        auto b = weak.lock();
        if (!b || !self)
            return;
        b->documents().loadPurchaseRecommendations().then([self](bool ok) {
            // Only a successful load opens the order page. No inputs are passed here, unlike for a
            // tapped row, because the new order lives in the bloc.
            if (ok && self)
                openOrderDocumentPage(self, OrderDocumentType::PurchaseOrder, self->warehouse_);
        });
    });
}

// Follows the same plan as the order tab, with receipt columns, filters and sorting.
WarehouseReceiptsPage::WarehouseReceiptsPage(std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("warehouseReceiptsPage"));
    auto bloc = blocProvider().vendors();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    QPointer<WarehouseReceiptsPage> self(this);
    const int skuLocationId = warehouse_ ? warehouse_->skuLocationId : 0;
    const QString code = warehouse_ ? warehouse_->code : QString();
    std::weak_ptr<VendorsBloc> weak = bloc;
    PurchaseDocumentList::Inputs inputs;
    inputs.newText = QStringLiteral("New Receipt");
    inputs.emptyText = QStringLiteral("There are no receipts");
    inputs.onNew = [self]() {
        if (self)
            self->newReceipt();
    };
    inputs.titles = [](std::function<void(int)> onSort) {
        std::vector<AppTableItem> titles;
        const auto& flex = purchaselists::receiptColumnFlex();
        const auto& columns = purchaselists::receiptColumns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Receipt columns carry no sort key of their own: the position is the key, and
            // sortReceipts gets it unchanged. Column 3 sends 3, so moving a column in
            // receiptColumns() also changes what its key means.
            const int key = static_cast<int>(i);
            titles.push_back(AppTableItem::textItem(columns[i], flex[i], [onSort, key]() { onSort(key); }));
        }
        return titles;
    };
    inputs.hasAny = [weak, skuLocationId]() {
        auto b = weak.lock();
        return b && !purchaselists::receiptsOfWarehouse(b->documentLists().uiReceipts().valueOr({}), skuLocationId).empty();
    };
    inputs.rows = [weak, skuLocationId, code, self](const QString& search, int key, bool ascending) {
        AppTableRows rows;
        auto b = weak.lock();
        if (!b)
            return rows;
        // filterReceipts sees only this warehouse's receipts, and the sort then works in place on
        // the result, leaving the bloc's list as it was.
        auto receipts = purchaselists::filterReceipts(purchaselists::receiptsOfWarehouse(b->documentLists().uiReceipts().valueOr({}), skuLocationId), search);
        purchaselists::sortReceipts(receipts, key, ascending);
        for (const auto& receipt : receipts) {
            auto row = std::make_shared<ReceiptRow>(receipt, code);
            row->onTap = [weak, self, receipt]() {
                auto bb = weak.lock();
                if (!bb || !self)
                    return;
                // The receipt itself isn't handed to the page below, so this selection is what
                // tells which receipt to show and has to come first.
                bb->documents().selectReceipt(receipt);
                openOrderDocumentPage(self, OrderDocumentType::Receipt, self->warehouse_);
            };
            rows.push_back(row);
        }
        return rows;
    };
    // Key 0 is the first column, where ReceiptRow puts the created date.
    inputs.firstSortKey = 0;
    list_ = new PurchaseDocumentList(std::move(inputs));
    col->addWidget(list_);
    bloc->documentLists().uiReceipts().listen(this, [self](const UIReceiptPtrList&) {
        if (self)
            self->list_->refresh();
    });
}

// Unlike a new order, a receipt has no recommendations to load, so the form's callback opens the
// receipt page at once and needs only the page, not the bloc.
void WarehouseReceiptsPage::newReceipt()
{
    auto bloc = blocProvider().vendors();
    if (!bloc || !warehouse_)
        return;
    bloc->documents().createNewReceipt(warehouse_->skuLocationId);
    QPointer<WarehouseReceiptsPage> self(this);
    openOrderCreation(this, OrderDocumentType::Receipt, [self](QWidget*) {
        if (self)
            openOrderDocumentPage(self, OrderDocumentType::Receipt, self->warehouse_);
    });
}

} // namespace olp
