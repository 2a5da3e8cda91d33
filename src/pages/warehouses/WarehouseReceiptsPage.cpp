/*
 * Builds a warehouse's receipt tab: a PurchaseDocumentList whose callbacks read the receipts from
 * the vendors bloc handed in with the page's blocs. For each request the rows callback brings a
 * small search cache up to date, searches and sorts through it, and wraps the hits in ReceiptRow
 * objects. A tapped row selects its receipt in the bloc and opens the document page; a new receipt
 * goes through the header form first. The receipt stream refreshes the list whenever it delivers.
 */
#include "pages/warehouses/WarehouseReceiptsPage.h"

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

class ReceiptRow : public AppTableGroup {
public:
    ReceiptRow(std::shared_ptr<UIReceipt> receipt, QString warehouseCode) : receipt_(std::move(receipt)), warehouse_(std::move(warehouseCode)) {}
    std::vector<AppTableItem> data() const override
    {
        // Cells must keep the order of receiptColumns(), whose titles use the same flex positions;
        // ten cells need ten flex values.
        const auto& flex = purchaselists::receiptColumnFlex();
        // Takes the receipt's total while it is still optional, so a missing total isn't mistaken
        // for zero. The total cell further down does fall back to 0 cents.
        const auto variance = purchaselists::varianceTexts(receipt_->purchaseOrderTotalPrice, receipt_->totalValue);
        // In the variance cell the second text goes on its own line, and the line break is left
        // out when that text is empty, so the cell gets no blank second line.
        return {AppTableItem::textItem(purchaselists::shortDate(receipt_->createdAt), flex[0]),
                AppTableItem::textItem(purchaselists::shortDateOfText(receipt_->orderDate), flex[1]),
                AppTableItem::textItem(receipt_->vendorPoNumber, flex[2]),
                AppTableItem::textItem(receipt_->poNumber, flex[3]),
                AppTableItem::textItem(purchaselists::vendorCell(receipt_->vendor), flex[4]),
                AppTableItem::textItem(warehouse_.isEmpty() ? QStringLiteral("Unknown Warehouse") : warehouse_, flex[5]),
                AppTableItem::textItem(variance.second.isEmpty() ? variance.first : variance.first + QLatin1Char('\n') + variance.second, flex[6]),
                AppTableItem::textItem(currencyTextFromCents(receipt_->totalValue.value_or(0)), flex[7]),
                purchasecells::statusCell(receipt_->status, flex[8]),
                purchasecells::notesCell(receipt_->notes, flex[9])};
    }

private:
    std::shared_ptr<UIReceipt> receipt_;
    QString warehouse_;
};

} // namespace

WarehouseReceiptsPage::WarehouseReceiptsPage(WarehousePageBlocs blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("warehouseReceiptsPage"));
    auto bloc = blocs_.vendors;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    QPointer<WarehouseReceiptsPage> self(this);
    // A null warehouse leaves id 0 and an empty code; the tab still builds, but newReceipt() then
    // does nothing.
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
            // The column's position serves as its sort key, and searchedReceipts takes the same
            // number. Reordering the columns therefore changes the meaning of the keys, including
            // the first one set below.
            const int key = static_cast<int>(i);
            titles.push_back(AppTableItem::textItem(columns[i], flex[i], [onSort, key]() { onSort(key); }));
        }
        return titles;
    };
    inputs.hasAny = [weak, skuLocationId]() {
        auto b = weak.lock();
        // Looks at the warehouse's receipts without the search, so it stays true when a search
        // merely finds nothing.
        return b && !purchaselists::receiptsOfWarehouse(b->documentLists().uiReceipts().valueOr({}), skuLocationId).empty();
    };
    // The warehouse's receipts and the texts their search reads, made again only when a new
    // list comes: a keystroke then only compares.
    struct SearchCache {
        purchaselists::Receipts source;
        purchaselists::ReceiptSearch search;
    };
    // Held by shared_ptr because the rows callback outlives this constructor and has to find the
    // same cache on its next call.
    auto cache = std::make_shared<SearchCache>();
    inputs.rows = [weak, skuLocationId, code, self, cache](const QString& search, int key, bool ascending) {
        AppTableRows rows;
        auto b = weak.lock();
        if (!b)
            return rows;
        auto all = b->documentLists().uiReceipts().valueOr({});
        // Typing leaves the list equal to source and skips this block; a changed list fails the
        // comparison and rebuilds the search texts. receiptSearchOf reads all, so it has to run
        // before the move empties it.
        if (all != cache->source) {
            cache->search = purchaselists::receiptSearchOf(all, skuLocationId);
            cache->source = std::move(all);
        }
        // Searching and sorting happen in one call here, on the prepared texts, so the result is
        // already in display order.
        const auto receipts = purchaselists::searchedReceipts(cache->search, search, key, ascending);
        for (const auto& receipt : receipts) {
            auto row = std::make_shared<ReceiptRow>(receipt, code);
            row->onTap = [weak, self, receipt]() {
                // The outer b is not captured: a row holding it would keep the bloc alive for as
                // long as the table keeps the row.
                auto bb = weak.lock();
                if (!bb || !self)
                    return;
                // Must come before the page opens, as the page gets no receipt and depends on the
                // bloc's selection.
                bb->documents().selectReceipt(receipt);
                openOrderDocumentPage(self, self->blocs_, OrderDocumentType::Receipt, self->warehouse_);
            };
            rows.push_back(row);
        }
        return rows;
    };
    // Key 0 is the created date column, so a new tab starts sorted by it.
    inputs.firstSortKey = 0;
    list_ = new PurchaseDocumentList(std::move(inputs));
    col->addWidget(list_);
    // Starts after list_ is set, because the callback uses it unchecked.
    bloc->documentLists().uiReceipts().listen(this, [self](const UIReceiptPtrList&) {
        if (self)
            self->list_->refresh();
    });
}

// The bloc gets the new receipt before the form opens, so the form and the page after it work on
// the same one. The callback checks the page again, since it may be gone by the time the form is
// done.
void WarehouseReceiptsPage::newReceipt()
{
    auto bloc = blocs_.vendors;
    if (!bloc || !warehouse_)
        return;
    bloc->documents().createNewReceipt(warehouse_->skuLocationId);
    QPointer<WarehouseReceiptsPage> self(this);
    openOrderCreation(this, bloc, OrderDocumentType::Receipt, [self](QWidget*) {
        if (self)
            openOrderDocumentPage(self, self->blocs_, OrderDocumentType::Receipt, self->warehouse_);
    });
}

} // namespace olp
