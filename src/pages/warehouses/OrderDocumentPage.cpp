#include "pages/warehouses/OrderDocumentPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/vendors/VendorsBloc.h"
#include "documents/ReceiptExport.h"
#include "documents/WarehouseReports.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderDocumentEditors.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/table/AppTable.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DetailsPageCheckbox.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

bool orderPageStatusIs(const OrderDocument* doc, const char* status)
{
    return doc && doc->status && doc->status->toLower() == QLatin1String(status);
}

// Asks before a document without lines is saved; "Confirm" runs the action.
void orderPageConfirmWithoutLines(QWidget* context, std::function<void()> onConfirm)
{
    ArchiveButton::Inputs inputs;
    inputs.question = QStringLiteral("There are no items. Save anyway?");
    inputs.onConfirm = std::move(onConfirm);
    auto* asker = new ArchiveButton(inputs, context);
    asker->hide();
    asker->showConfirmDialog(context).then([asker](const rx::Unit&) { asker->deleteLater(); });
}

// Asks whether changes no save kept are dropped: "Keep Editing" stays, "Discard" runs
// onDiscard and leaves; closing the alert without a choice stays.
void orderPageAskToDiscard(QWidget* context, const QString& message, std::function<void()> onDiscard, std::function<void(bool)> proceed)
{
    askIfUnsaved(context, []() { return true; }, std::move(onDiscard), message)(std::move(proceed));
}

class OrderLineRow : public AppTableGroup {
public:
    OrderLineRow(std::shared_ptr<OrderDocumentItem> line, std::shared_ptr<VendorsBloc> bloc, bool checkable, std::function<void()> openProduct)
        : line_(std::move(line)), bloc_(std::move(bloc)), checkable_(checkable), openProduct_(std::move(openProduct))
    {
    }
    std::vector<AppTableItem> data() const override
    {
        const auto texts = orderLineTexts(*line_);
        std::vector<AppTableItem> cells;
        auto line = line_;
        std::weak_ptr<VendorsBloc> weak = bloc_;
        const bool checked = checkable_ && bloc_->isReceiptSelected(line_);
        const bool checkable = checkable_;
        cells.push_back(AppTableItem::childItem(
            [weak, line, checked, checkable](QWidget*) -> QWidget* {
                if (!checkable)
                    return new QWidget();
                return new DetailsPageCheckbox(checked, [weak, line]() {
                    if (auto b = weak.lock())
                        b->selectReceiptItem(line);
                });
            },
            6));
        cells.push_back(AppTableItem::textItem(texts.product + QLatin1Char('\n') + texts.code, 30, openProduct_));
        cells.push_back(AppTableItem::textItem(texts.sku, 12));
        cells.push_back(AppTableItem::textItem(texts.quantity, 10));
        cells.push_back(AppTableItem::textItem(texts.cost, 12));
        cells.push_back(AppTableItem::textItem(texts.total, 12));
        return cells;
    }

private:
    std::shared_ptr<OrderDocumentItem> line_;
    std::shared_ptr<VendorsBloc> bloc_;
    bool checkable_ = false;
    std::function<void()> openProduct_;
};

QPushButton* orderPageActionButton(const QString& text, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }"
                                                       "QPushButton:disabled { color: #9e9e9e; }")));
    return b;
}

} // namespace

OrderLineTexts orderLineTexts(const OrderDocumentItem& line)
{
    OrderLineTexts t;
    if (line.getType() == OrderDocumentItemType::DazevaReceiptItem) {
        const auto& d = static_cast<const UIDazevaReceiptItem&>(line);
        t.product = d.vendorProduct ? d.vendorProduct->title : QString();
        t.code = d.vendorProduct ? d.vendorProduct->vendorCode : QString();
    } else if (line.product) {
        t.product = line.product->title;
        t.code = line.product->code;
    }
    if (line.sku)
        t.sku = QString::fromStdString(line.sku->unit_of_measure()) + QStringLiteral(" ×") + QString::number(line.sku->conversion_factor());
    t.readOnly = vendorrules::isUnknownProductLine(line);
    if (t.readOnly)
        t.sku = QStringLiteral("SKU ") + QString::number(line.sku ? line.sku->id() : 0);
    t.quantity = line.qty ? QString::number(*line.qty) : QString();
    t.cost = line.cost ? currencyTextFromCents(*line.cost) : QString();
    t.total = currencyTextFromCents(static_cast<int>(static_cast<std::int64_t>(line.cost.value_or(0)) * line.qty.value_or(0)));
    return t;
}

OrderDocumentPage::OrderDocumentPage(OrderDocumentType type, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), type_(type), warehouse_(std::move(warehouse)), bloc_(blocProvider().vendors())
{
    setObjectName(type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("purchaseOrderPage") : QStringLiteral("receiptPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#purchaseOrderPage, #receiptPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    title_ = new QLabel(type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("Purchase Order") : QStringLiteral("Receipt"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title_);
    bar.title = title_;
    // The back arrow, Escape and closing the window leave through the page's guard, which
    // saves or asks first.
    QPointer<OrderDocumentPage> page(this);
    setLeaveGuard(this, [page](std::function<void(bool)> proceed) {
        if (page)
            page->leave(std::move(proceed));
        else
            proceed(true);
    });
    bar.leading = ZizidAppBar::createBackButton(nullptr);
    col->addWidget(new ZizidAppBar(bar, this));

    loading_ = ZizidTheme::label(QStringLiteral("Loading…"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    loading_->setObjectName(QStringLiteral("documentLoading"));
    loading_->setAlignment(Qt::AlignCenter);
    col->addWidget(loading_, 1);

    body_ = new QWidget();
    auto* b = new QVBoxLayout(body_);
    b->setContentsMargins(16, 12, 16, 12);
    b->setSpacing(8);
    auto* headerRow = new QHBoxLayout();
    header_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    header_->setObjectName(QStringLiteral("documentHeader"));
    header_->setWordWrap(true);
    headerRow->addWidget(header_, 1);
    statusHolder_ = new QWidget();
    statusLayout_ = new QHBoxLayout(statusHolder_);
    statusLayout_->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(statusHolder_);
    b->addLayout(headerRow);

    auto* fields = new QHBoxLayout();
    notes_ = new QLineEdit();
    notes_->setObjectName(QStringLiteral("documentNotes"));
    notes_->setPlaceholderText(QStringLiteral("Notes"));
    number_ = new QLineEdit();
    number_->setObjectName(QStringLiteral("documentVendorNumber"));
    number_->setPlaceholderText(type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("Vendor PO#") : QStringLiteral("Vendor Invoice #"));
    for (auto* e : {notes_, number_}) {
        e->setMinimumHeight(36);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 8px; padding: 0 8px; font-size: 15px; }"));
    }
    fields->addWidget(notes_, 2);
    fields->addWidget(number_, 1);
    b->addLayout(fields);
    const auto sendNotes = [this]() { bloc_->updateNotes(type_, notes_->text(), number_->text()); };
    connect(notes_, &QLineEdit::textEdited, this, sendNotes);
    connect(number_, &QLineEdit::textEdited, this, sendNotes);

    actions_ = new QWidget();
    auto* actionRow = new QHBoxLayout(actions_);
    actionRow->setContentsMargins(0, 0, 0, 0);
    QPointer<OrderDocumentPage> self(this);
    selectAll_ = new DetailsPageCheckbox(false, [self]() {
        if (self && self->lines())
            self->bloc_->selectAllReceiptsProducts(*self->lines());
    });
    selectAll_->setObjectName(QStringLiteral("selectAllLines"));
    actionRow->addWidget(selectAll_);
    auto add = [&](const QString& text, const QString& name, std::function<void()> run) {
        auto* button = orderPageActionButton(text, name);
        connect(button, &QPushButton::clicked, this, [self, run]() {
            if (self)
                run();
        });
        actionRow->addWidget(button);
        return button;
    };
    add(QStringLiteral("Edit"), QStringLiteral("editHeader"), [this]() { openOrderCreation(this, type_, {}); });
    add(QStringLiteral("Add Item"), QStringLiteral("addItem"), [this]() { openOrderItemEditor(this, type_, nullptr); });
    add(QStringLiteral("Delete Selected"), QStringLiteral("deleteSelected"), [this]() {
        bloc_->deleteListOrderDocumentItem(bloc_->selectedReceiptProducts().value(), type_);
        bloc_->clearReceiptProductList();
        showLines();
    });
    actionRow->addStretch(1);
    add(QStringLiteral("Save"), QStringLiteral("saveDocument"), [this]() { save(); });
    add(type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("Confirm Order") : QStringLiteral("Complete"), QStringLiteral("confirmDocument"),
        [this]() { confirmOrComplete(); });
    if (type_ == OrderDocumentType::PurchaseOrder)
        add(QStringLiteral("Create Receipt"), QStringLiteral("createReceipt"), [this]() {
            const auto order = bloc_->currentPurchaseOrder();
            if (!order)
                return;
            bloc_->createReceiptFromPurchaseOrder(*order);
            if (Navigator* nav = Navigator::of(this))
                nav->push(new OrderDocumentPage(OrderDocumentType::Receipt, warehouse_));
        });
    // The exports take the lines as the table shows them. The overlay covers the page until
    // the writer is done; a failure closes it and is shown. An order's exports, the workbook
    // too, say "Error on PDF creation".
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    const auto runExport = [self, isOrder](const char* what, rx::Future<rx::Unit> written, ModalRouteHandle overlay) {
        const QString text = isOrder ? QStringLiteral("Error on PDF creation")
                                     : QStringLiteral("The ") + QString::fromLatin1(what) + QStringLiteral(" could not be written.");
        written.then([overlay](const rx::Unit&) { overlay.close(); },
                     [self, text, overlay](const rx::Error&) {
                         overlay.close();
                         if (self)
                             showPdfErrorDialog(self, text);
                     });
    };
    if (type_ == OrderDocumentType::PurchaseOrder) {
        add(QStringLiteral("Save to PDF"), QStringLiteral("orderPdf"), [this, runExport]() {
            if (const auto order = bloc_->currentPurchaseOrder()) {
                auto overlay = showOverlayProgressDialog(this);
                runExport("PDF", createWarehousePurchaseOrderReportPdf(*order, order->items), overlay);
            }
        });
        add(QStringLiteral("Save to XLS"), QStringLiteral("orderXls"), [this, runExport]() {
            if (const auto order = bloc_->currentPurchaseOrder()) {
                auto overlay = showOverlayProgressDialog(this);
                runExport("workbook", createWarehousePurchaseOrderReportXls(*order, order->items), overlay);
            }
        });
    } else {
        const auto receiptText = [this](const UIReceipt& receipt) {
            return title_->text() + QStringLiteral("\nCreation Date: ") +
                   (receipt.createdAt ? receipt.createdAt->toLocalTime().toString(QStringLiteral("MMM dd, yy")) : QString()) +
                   QStringLiteral("\nVendor: ") + (receipt.vendor ? receipt.vendor->title.value_or(QString()) : QString());
        };
        add(QStringLiteral("Save to PDF"), QStringLiteral("receiptPdf"), [this, runExport, receiptText]() {
            const auto receipt = bloc_->currentReceipt();
            if (!receipt)
                return;
            auto overlay = showOverlayProgressDialog(this);
            runExport("PDF",
                      receiptexport::exportReceiptPdf(receipt->items, receiptText(*receipt), QStringLiteral("Receipt ") + (warehouse_ ? warehouse_->code : QString()),
                                                      *receipt),
                      overlay);
        });
        add(QStringLiteral("Save to XLS"), QStringLiteral("receiptXls"), [this, runExport, receiptText]() {
            const auto receipt = bloc_->currentReceipt();
            if (!receipt)
                return;
            auto overlay = showOverlayProgressDialog(this);
            runExport("workbook",
                      receiptexport::exportReceiptXls(receipt->items, receiptText(*receipt), QStringLiteral("Receipt ") + (warehouse_ ? warehouse_->code : QString()),
                                                      *receipt),
                      overlay);
        });
    }
    add(QStringLiteral("Archive"), QStringLiteral("archiveDocument"), [this]() {
        const auto* doc = document();
        if (!doc)
            return;
        QPointer<OrderDocumentPage> page(this);
        ArchiveButton::Inputs inputs;
        inputs.title = title_->text();
        const int id = doc->id;
        inputs.onConfirm = [page, id]() {
            if (!page)
                return;
            page->bloc_->archiveDocument(id, page->type_).then([page](bool ok) {
                if (!page)
                    return;
                if (!ok) {
                    page->writeDone(false, QStringLiteral("The document was not archived. Try again."));
                    return;
                }
                if (Navigator* nav = Navigator::of(page))
                    nav->pop();
            });
        };
        auto* asker = new ArchiveButton(inputs, this);
        asker->hide();
        asker->showConfirmDialog(this).then([asker](const rx::Unit&) { asker->deleteLater(); });
    });
    b->addWidget(actions_);

    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)));
    error_->setObjectName(QStringLiteral("documentError"));
    error_->setWordWrap(true);
    error_->setVisible(false);
    b->addWidget(error_);
    noLines_ = ZizidTheme::label(QStringLiteral("No items"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)));
    noLines_->setObjectName(QStringLiteral("documentNoLines"));
    noLines_->setAlignment(Qt::AlignCenter);
    b->addWidget(noLines_);
    table_ = new AppTable({AppTableItem::textItem(QString(), 6), AppTableItem::textItem(QStringLiteral("Product"), 30),
                           AppTableItem::textItem(QStringLiteral("SKU"), 12), AppTableItem::textItem(QStringLiteral("Quantity"), 10),
                           AppTableItem::textItem(QStringLiteral("Cost"), 12), AppTableItem::textItem(QStringLiteral("Total"), 12)},
                          {});
    table_->setObjectName(QStringLiteral("documentLines"));
    b->addWidget(table_, 1);
    total_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    total_->setObjectName(QStringLiteral("documentTotal"));
    total_->setAlignment(Qt::AlignRight);
    b->addWidget(total_);
    col->addWidget(body_, 1);


    bloc_->clearReceiptProductList();
    if (type_ == OrderDocumentType::PurchaseOrder)
        bloc_->editingPurchaseOrder().listen(this, [this](const UIPurchaseOrderPtr&) { showDocument(); });
    else
        bloc_->editingReceipt().listen(this, [this](const UIReceiptPtr&) { showDocument(); });
    bloc_->selectedReceiptProducts().listen(this, [this](const OrderDocumentItems&) { showLines(); });
    bloc_->orderDocumentErrors().listen(this, [this](const std::optional<std::vector<OrderDocumentErrors>>& errors) {
        if (!errors || errors->empty())
            return;
        QStringList texts;
        for (auto e : *errors)
            texts << vendorrules::documentErrorText(e);
        error_->setText(texts.join(QStringLiteral(", ")));
        error_->setVisible(true);
    });
    showDocument();
}

OrderDocument* OrderDocumentPage::document() const
{
    if (type_ == OrderDocumentType::PurchaseOrder)
        return bloc_->currentPurchaseOrder().get();
    return bloc_->currentReceipt().get();
}

OrderDocumentItems* OrderDocumentPage::lines() const
{
    if (type_ == OrderDocumentType::PurchaseOrder) {
        auto o = bloc_->currentPurchaseOrder();
        return o ? &o->items : nullptr;
    }
    auto r = bloc_->currentReceipt();
    return r ? &r->items : nullptr;
}

bool OrderDocumentPage::editable() const
{
    const auto* doc = document();
    return doc && !orderPageStatusIs(doc, "completed");
}

QPushButton* OrderDocumentPage::action(const QString& name) const
{
    return actions_->findChild<QPushButton*>(name);
}

void OrderDocumentPage::showDocument()
{
    const auto* doc = document();
    loading_->setVisible(!doc);
    body_->setVisible(doc != nullptr);
    if (!doc)
        return;
    QString uuid;
    QString notes;
    QString number;
    QString number2;
    bool saveFailed = false;
    if (type_ == OrderDocumentType::PurchaseOrder) {
        const auto order = bloc_->currentPurchaseOrder();
        uuid = order->uuid;
        notes = order->notes;
        number = order->vendorPoNumber;
        number2 = order->poNumber;
        saveFailed = order->saveFailed;
    } else {
        const auto receipt = bloc_->currentReceipt();
        uuid = receipt->uuid;
        notes = receipt->notes;
        number = receipt->vendorPoNumber;
        number2 = receipt->poNumber;
    }
    // The texts are refilled only when another document is shown.
    if (uuid != shownUuid_) {
        shownUuid_ = uuid;
        notes_->setText(notes);
        number_->setText(number);
        error_->setVisible(false);
        keepState();
    }
    const QString kind = type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("Purchase Order") : QStringLiteral("Receipt");
    title_->setText(doc->id != 0 && !number2.isEmpty() ? kind + QLatin1Char(' ') + number2 : kind);
    QStringList header;
    header << QStringLiteral("Vendor: ") + (doc->vendor ? doc->vendor->title.value_or(QString()) : QStringLiteral("—"));
    header << QStringLiteral("Date: ") + (doc->orderDate ? *doc->orderDate : QStringLiteral("—"));
    if (warehouse_)
        header << QStringLiteral("Warehouse: ") + warehouse_->code;
    header_->setText(header.join(QStringLiteral("    ")));
    while (auto* item = statusLayout_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    statusLayout_->addWidget(new OrderStatusTag(doc->status.value_or(QStringLiteral("draft")).toLower()));

    const bool canEdit = editable();
    notes_->setReadOnly(!canEdit);
    number_->setReadOnly(!canEdit);
    for (const char* name : {"editHeader", "addItem", "deleteSelected", "saveDocument"})
        if (auto* button = action(QString::fromLatin1(name)))
            button->setVisible(canEdit);
    selectAll_->setVisible(canEdit);
    if (auto* confirm = action(QStringLiteral("confirmDocument")))
        confirm->setVisible(type_ == OrderDocumentType::PurchaseOrder ? (orderPageStatusIs(doc, "draft") || !doc->status || saveFailed) : canEdit);
    if (auto* receipt = action(QStringLiteral("createReceipt")))
        receipt->setVisible(orderPageStatusIs(doc, "inprogress") && doc->id != 0 && !saveFailed);
    for (const char* name : {"orderPdf", "orderXls"})
        if (auto* button = action(QString::fromLatin1(name)))
            button->setVisible(doc->id != 0);
    for (const char* name : {"receiptPdf", "receiptXls"})
        if (auto* button = action(QString::fromLatin1(name)))
            button->setVisible(orderPageStatusIs(doc, "completed"));
    if (auto* archive = action(QStringLiteral("archiveDocument")))
        archive->setVisible(doc->id != 0 && canEdit);
    showLines();
}

void OrderDocumentPage::showLines()
{
    auto* list = lines();
    AppTableRows rows;
    const bool canEdit = editable();
    int total = 0;
    if (list) {
        total = vendorrules::linesTotal(*list);
        for (const auto& line : *list) {
            std::function<void()> openProduct;
            if (line->product && !orderLineTexts(*line).readOnly) {
                QPointer<OrderDocumentPage> page(this);
                auto product = line->product;
                openProduct = [page, product]() {
                    if (page)
                        navigateToProduct(page, product, page->warehouse_);
                };
            }
            auto row = std::make_shared<OrderLineRow>(line, bloc_, canEdit, openProduct);
            const bool readOnly = orderLineTexts(*line).readOnly;
            if (canEdit && !readOnly) {
                QPointer<OrderDocumentPage> self(this);
                row->onTap = [self, line]() {
                    if (self)
                        openOrderItemEditor(self, self->type_, line);
                };
            }
            rows.push_back(row);
        }
    }
    noLines_->setVisible(rows.empty());
    table_->setVisible(!rows.empty());
    table_->setRows(std::move(rows));
    selectAll_->setChecked(bloc_->allReceiptsProductsSelected().valueOr(false));
    total_->setText(QStringLiteral("Total: ") + currencyTextFromCents(total));
}

void OrderDocumentPage::writeDone(bool ok, const QString& failure)
{
    error_->setText(ok ? QString() : failure);
    error_->setVisible(!ok);
}

void OrderDocumentPage::save()
{
    if (!bloc_->validateOrderDocument(type_, true)) {
        const auto errors = bloc_->orderDocumentErrors().valueOr(std::nullopt);
        // Only a document without lines may still be saved, after a confirmation.
        if (!errors || errors->size() != 1 || errors->front() != OrderDocumentErrors::noItems)
            return;
        QPointer<OrderDocumentPage> self(this);
        orderPageConfirmWithoutLines(this, [self]() {
            if (!self)
                return;
            self->bloc_->saveOrderDocument(self->type_).then([self](bool ok) {
                if (!self)
                    return;
                if (ok)
                    self->keepState();
                self->writeDone(ok, QStringLiteral("The document was not saved. Your changes are kept: try again."));
            });
        });
        return;
    }
    QPointer<OrderDocumentPage> self(this);
    bloc_->saveOrderDocument(type_).then([self](bool ok) {
        if (!self)
            return;
        if (ok)
            self->keepState();
        self->writeDone(ok, QStringLiteral("The document was not saved. Your changes are kept: try again."));
        self->showDocument();
    });
}

QByteArray OrderDocumentPage::documentState() const
{
    std::string bytes;
    if (type_ == OrderDocumentType::PurchaseOrder) {
        if (const auto order = bloc_->currentPurchaseOrder())
            bytes = order->toGrpc().SerializeAsString();
    } else if (const auto receipt = bloc_->currentReceipt()) {
        bytes = receipt->toGrpc().SerializeAsString();
    }
    return QByteArray::fromStdString(bytes);
}

void OrderDocumentPage::keepState()
{
    keptState_ = documentState();
    leaveSaveFailed_ = false;
}

bool OrderDocumentPage::hasChanges() const
{
    return document() && documentState() != keptState_;
}

void OrderDocumentPage::leave(std::function<void(bool)> proceed)
{
    const auto* doc = document();
    if (!doc || !hasChanges()) {
        proceed(true);
        return;
    }
    // Dropped changes must not linger in the listed document until the next load.
    auto bloc = bloc_;
    const auto discard = [bloc]() { bloc->reloadOrderDocuments(); };
    if (orderPageStatusIs(doc, "draft") && !leaveSaveFailed_) {
        saveToLeave(std::move(proceed));
        return;
    }
    if (orderPageStatusIs(doc, "draft")) {
        orderPageAskToDiscard(this, QStringLiteral("The document was not saved. Your changes are kept until you leave."), discard, std::move(proceed));
        return;
    }
    if (type_ == OrderDocumentType::PurchaseOrder) {
        orderPageAskToDiscard(this, QStringLiteral("Your changes have not been saved."), discard, std::move(proceed));
        return;
    }
    // A receipt that is no draft: "Save" saves it, "Don't save" leaves without, a click
    // beside the alert stays.
    auto answered = std::make_shared<bool>(false);
    auto* alert = new CupertinoAlert(this);
    alert->setObjectName(QStringLiteral("leaveAlert"));
    alert->setMessage(QStringLiteral("Save Completed?"));
    QPointer<OrderDocumentPage> self(this);
    alert->addAction(QStringLiteral("Save"), [self, proceed, answered]() {
        *answered = true;
        if (self)
            self->saveToLeave(proceed);
    });
    alert->addAction(
        QStringLiteral("Don't save"),
        [proceed, answered, discard]() {
            *answered = true;
            discard();
            proceed(true);
        },
        QColor(ZizidTheme::kBrand));
    alert->present().then([proceed, answered](const rx::Unit&) {
        if (!*answered)
            proceed(false);
    });
}

void OrderDocumentPage::saveToLeave(std::function<void(bool)> proceed)
{
    auto bloc = bloc_;
    const auto discard = [bloc]() { bloc->reloadOrderDocuments(); };
    // A receipt without lines may be saved; an order needs them.
    if (!bloc_->validateOrderDocument(type_, type_ == OrderDocumentType::PurchaseOrder)) {
        QStringList texts;
        for (auto e : bloc_->orderDocumentErrors().valueOr(std::nullopt).value_or(std::vector<OrderDocumentErrors>{}))
            texts << vendorrules::documentErrorText(e);
        orderPageAskToDiscard(this, texts.join(QStringLiteral(", ")) + QStringLiteral(": the document cannot be saved yet."), discard, std::move(proceed));
        return;
    }
    QPointer<OrderDocumentPage> self(this);
    bloc_->saveOrderDocument(type_).then([self, proceed](bool ok) {
        if (!self)
            return;
        if (ok) {
            self->keepState();
            proceed(true);
            return;
        }
        self->leaveSaveFailed_ = true;
        self->writeDone(false, QStringLiteral("The document was not saved. Your changes are kept: try again."));
        self->showDocument();
        proceed(false);
    });
}

void OrderDocumentPage::confirmOrComplete()
{
    if (!bloc_->validateOrderDocument(type_, true))
        return;
    QPointer<OrderDocumentPage> self(this);
    const auto done = [self](bool ok) {
        if (!self)
            return;
        if (ok)
            self->keepState();
        self->writeDone(ok, self->type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("The order was not confirmed. Try again.")
                                                                              : QStringLiteral("The receipt was not completed. Try again."));
        self->showDocument();
    };
    if (type_ == OrderDocumentType::PurchaseOrder)
        bloc_->confirmPurchaseOrder().then(done);
    else
        bloc_->completeReceipt().then(done);
}

void openOrderDocumentPage(QWidget* from, OrderDocumentType type, const std::shared_ptr<UIWarehouse>& warehouse)
{
    if (Navigator* nav = from ? Navigator::of(from) : nullptr)
        nav->push(new OrderDocumentPage(type, warehouse));
}

} // namespace olp
