/*
 * Lists the active transfers of a warehouse and starts new ones. The bloc's list arrives through a
 * listener, is reduced to the active transfers and kept in a vector shared with the list widget's
 * callbacks, which filter, sort and turn it into rows on request. A tapped draft and a new
 * transfer both fill the bloc's move transaction before the move page is pushed; other transfers
 * go to the detail page.
 */
#include "pages/warehouses/WarehouseTransfersPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/warehouses/TransferRules.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/PurchaseDocumentList.h"
#include "pages/warehouses/WarehouseMoveItemsPage.h"
#include "pages/warehouses/WarehouseTransferDetailPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// One weight per column for the header and the rows; the notes, at 40, get twice the room of the
// route, the total or the status.
constexpr int kTransferListFlex[] = {10, 20, 20, 20, 40};

// Builds the last cell: wrapping notes with an arrow at the right. The label takes all the spare
// width, so the arrow stays at the edge even when the notes are empty.
AppTableItem transferNotesCell(const QString& notes)
{
    return AppTableItem::childItem(
        [notes](QWidget*) -> QWidget* {
            auto* box = new QWidget();
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(16, 0, 16, 0);
            auto* label = ZizidTheme::label(notes, ZizidTheme::bodyText(14, 400, Qt::black));
            label->setWordWrap(true);
            row->addWidget(label, 1);
            row->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(22, 400, QColor(0xFFBEBEBE))));
            return box;
        },
        kTransferListFlex[4]);
}

// One transfer as a row, its cells in the order of the header titles. The transfer must not be
// null, because data() reads it unchecked.
class WarehouseTransfersRow : public AppTableGroup {
public:
    explicit WarehouseTransfersRow(std::shared_ptr<UIInventoryTransfer> transfer) : transfer_(std::move(transfer)) {}
    std::vector<AppTableItem> data() const override
    {
        const QString status = transfer_->status.value_or(QString());
        return {AppTableItem::textItem(transferrules::dateText(*transfer_), kTransferListFlex[0]),
                AppTableItem::textItem(transferrules::routeText(*transfer_), kTransferListFlex[1]),
                AppTableItem::textItem(transferrules::totalText(*transfer_), kTransferListFlex[2]),
                AppTableItem::childItem([status](QWidget*) -> QWidget* { return new TransferStatusTag(status); }, kTransferListFlex[3], false),
                transferNotesCell(transfer_->notes.value_or(QString()))};
    }

private:
    std::shared_ptr<UIInventoryTransfer> transfer_;
};

} // namespace

// Sets up the list through callbacks, so the list widget asks for titles and rows when it needs
// them. The bloc must not be null, as it is used at the end of the constructor.
WarehouseTransfersPage::WarehouseTransfersPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), warehouse_(std::move(warehouse)), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("warehouseTransfersPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    QPointer<WarehouseTransfersPage> self(this);
    // The list is the bloc's latest of the warehouse; it arrives through the listener below.
    auto shown = std::make_shared<transferrules::TransferList>();
    PurchaseDocumentList::Inputs inputs;
    inputs.newText = QStringLiteral("New Transfer");
    inputs.emptyText = QStringLiteral("There are no transfers");
    inputs.onNew = [self]() {
        if (self)
            self->newTransfer();
    };
    // The column index serves as the sort key: a tap on "Total" calls onSort(2), and the rows
    // callback gets such a key back as its column.
    inputs.titles = [](std::function<void(int)> onSort) {
        const QString titles[] = {QStringLiteral("Date"), QStringLiteral("Destination"), QStringLiteral("Total"), QStringLiteral("Status"), QString()};
        std::vector<AppTableItem> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(AppTableItem::textItem(titles[i], kTransferListFlex[i], [onSort, i]() { onSort(i); }));
        return out;
    };
    inputs.hasAny = [shown]() { return !shown->empty(); };
    // Filtering and sorting work on a separate list, so the shared one keeps the bloc's order and
    // a cleared search starts again from all the active transfers.
    inputs.rows = [shown, self](const QString& search, int column, bool ascending) {
        AppTableRows rows;
        auto transfers = transferrules::filterTransfers(*shown, search);
        transferrules::sortTransfers(transfers, column, ascending);
        for (const auto& transfer : transfers) {
            auto row = std::make_shared<WarehouseTransfersRow>(transfer);
            row->onTap = [self, transfer]() {
                if (self)
                    self->openTransfer(transfer);
            };
            rows.push_back(row);
        }
        return rows;
    };
    inputs.firstSortKey = 0;
    list_ = new PurchaseDocumentList(std::move(inputs));
    // Hidden until the first list arrives, so that "There are no transfers" does not appear while
    // nothing is known yet.
    list_->hide();
    col->addWidget(list_);
    bloc_->transfers().currentUiWarehouseTransfers().listen(this, [self, shown](const UIInventoryTransferList& list) {
        // Assigns into the shared vector instead of replacing the pointer, since hasAny and rows
        // hold that same vector. It has to come before refresh(), which makes the list show the
        // new contents.
        if (!self)
            return;
        *shown = transferrules::activeTransfers(list);
        self->list_->show();
        self->list_->refresh();
    });
}

void WarehouseTransfersPage::openTransfer(const std::shared_ptr<UIInventoryTransfer>& transfer)
{
    if (!transfer)
        return;
    // A draft is continued in the move page, so its id, uuid and lines go into the transaction
    // first. The bloc is also told which transfer is current; for the other rows
    // openTransferDetail does that itself.
    if (transferrules::isDraft(*transfer)) {
        bloc_->moves().setMoveTransaction(transfer->srcWarehouse, transfer->dstWarehouse, transfer->id, transfer->uuid, transfer->items);
        bloc_->transfers().showTransfer(transfer->id);
        if (Navigator* nav = Navigator::of(this))
            nav->push(new WarehouseMoveItemsPage(bloc_, transferrules::routeText(*transfer)));
        return;
    }
    openTransferDetail(this, bloc_, transfer);
}

void WarehouseTransfersPage::newTransfer()
{
    if (!warehouse_)
        return;
    QPointer<WarehouseTransfersPage> self(this);
    // The picker's callback must close a dialog that does not exist until the picker has been
    // built. Both therefore share this handle, which is empty at first and filled by the last
    // statement of the method.
    auto handle = std::make_shared<EditDialogHandle>();
    WarehousePickerOptions pickerOptions;
    // Leaves the source warehouse out of the choice, so a transfer cannot be sent to where it
    // starts.
    pickerOptions.skipWarehouseIds = {warehouse_->skuLocationId};
    auto onPick = [self, handle](const locations::Location& location) {
        if (!self)
            return;
        auto destination = std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(location));
        const auto& from = self->warehouse_;
        // Code and description of both ends: "A1 Main" and "B2 Shop" give "A1 Main -> B2 Shop".
        const QString title = from->code + QLatin1Char(' ') + from->description + QStringLiteral(" -> ") + destination->code + QLatin1Char(' ') +
                              destination->description;
        // No id, uuid or lines: this marks a new transfer, unlike the draft in openTransfer. It is
        // set before the move page is built.
        self->bloc_->moves().setMoveTransaction(from, destination, std::nullopt, std::nullopt, std::nullopt);
        // The dialog closes before the move page is pushed, so it does not stay open over the new
        // page.
        handle->close();
        if (Navigator* nav = Navigator::of(self))
            nav->push(new WarehouseMoveItemsPage(self->bloc_, title));
    };
    EditDialogOptions options;
    options.titleText = QStringLiteral("Select Warehouse");
    *handle = showEditDialog(new WarehousePicker(onPick, pickerOptions), this, std::move(options));
}

} // namespace olp
