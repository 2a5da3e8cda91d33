/*
 * Builds the page on which a purchase order or a receipt is viewed and edited, with one class
 * serving both and branching on type_. The vendors bloc owns the document: the page listens to it,
 * and a republication runs showDocument(), which refreshes the app bar, the summary card and the
 * line table in turn. Search, sorting, selection and shelf sequences change only what the table
 * shows, so they go straight to showLines(). Unsaved work is found by comparing the document's
 * serialized bytes with a kept copy, plus a flag for text typed in the two header fields.
 */
#include "pages/warehouses/OrderDocumentPage.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "documents/ReceiptExport.h"
#include "documents/WarehouseReports.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/InventoryCells.h"
#include "pages/warehouses/OrderCreationPage.h"
#include "pages/warehouses/OrderDocumentRows.h"
#include "pages/warehouses/OrderItemEditor.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DetailsPageCheckbox.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// The colour may be a theme token such as "$brand" or a plain "#DB2800"; the finished sheet goes
// through themed(), so tokens work in either place. The object name matters beyond styling,
// because action() finds the buttons by it.
QPushButton* pageButton(const QString& text, const QString& name, const QString& color = QStringLiteral("$brand"))
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: %1; font-size: 16px; font-weight: 500; padding: 8px; }"
                                                       "QPushButton:disabled { color: #9e9e9e; }")
                                            .arg(color)));
    return b;
}

// A field of a stored text: shown, a long text reads from its start; reached without a
// click (Tab, or focus given), the caret goes to the end, so typing adds to the text instead
// of going in front of it or replacing it.
class StoredTextField : public QLineEdit {
protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // The base class must run first: on Tab focus it selects the whole text, and end(false)
        // then drops that selection while moving the caret. In the other order the selection would
        // win and the first key would replace the text.
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason)
            end(false);
    }
};

// Shows a stored text in its field from its start (the end while the field is being typed in).
void showStoredText(QLineEdit* field, const QString& text)
{
    // setText() leaves the caret at the end, which suits a field in use; only an unfocused field
    // is moved back to its start. It also doesn't emit textEdited, so filling a field this way
    // never counts as typing.
    field->setText(text);
    if (!field->hasFocus())
        field->setCursorPosition(0);
}

QLineEdit* pageField(const QString& placeholder, const QString& name)
{
    auto* e = new StoredTextField();
    e->setObjectName(name);
    e->setPlaceholderText(placeholder);
    e->setFixedWidth(220);
    e->setMinimumHeight(40);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #9e9e9e; border-radius: 6px; padding: 0 8px; font-size: 17px; font-weight: 500; }"
                                    "QLineEdit:read-only { color: #616161; }"));
    return e;
}

// Empties the layout but leaves the layout object itself in place, ready to be filled again.
// Nested layouts are emptied first by recursion, since deleting a layout doesn't delete the
// widgets it arranged.
void clearLayout(QLayout* layout)
{
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) {
            // Off the page at once, so nothing finds the old summary before it is deleted.
            w->hide();
            w->setParent(nullptr);
            // Deletion is deferred because the widget may be the sender of the click being
            // handled: the Show/Hide button calls showSummary(), which clears the very layout that
            // button sits in.
            w->deleteLater();
        }
        else if (auto* l = item->layout())
            clearLayout(l);
        // For a widget this frees only the layout's wrapper around it; for a nested layout the
        // item is the layout itself, so this deletes it.
        delete item;
    }
}

} // namespace

// Collects the display texts of one line from the same lineCells() the table rows are based on, so
// both word a line alike.
OrderLineTexts orderLineTexts(const OrderDocumentItem& line)
{
    OrderLineTexts t;
    const auto cells = orderlines::lineCells(line, 0);
    t.product = cells.title;
    t.code = cells.code;
    // A unit "CASE" with a conversion factor of 24 reads "CASE ×24". Without a SKU the text stays
    // empty.
    if (line.sku)
        t.sku = QString::fromStdString(line.sku->unit_of_measure()) + QStringLiteral(" ×") + QString::number(line.sku->conversion_factor());
    // A line of an unknown product can't be edited, so its package text takes the place of
    // whatever the SKU gave above.
    t.readOnly = vendorrules::isUnknownProductLine(line);
    if (t.readOnly)
        t.sku = cells.package;
    t.quantity = cells.quantity;
    // A missing cost gives an empty text, which keeps it distinct from a cost of zero, which is
    // formatted as money.
    t.cost = line.cost ? currencyTextFromCents(*line.cost) : QString();
    t.total = cells.subtotal;
    return t;
}

// Asks a two-way question and reports one of three outcomes: confirmed, refused, or closed without
// an answer. Each callback may be empty. With isSave the same alert becomes the leave question,
// with its own object name and the Save / Don't save wording.
void showErrorDialogWarehouse(QWidget* context, const QString& text, std::function<void()> onConfirm, std::function<void()> onClosePage, bool isSave,
                              std::function<void()> onDismissed)
{
    auto* alert = new CupertinoAlert(context);
    alert->setObjectName(isSave ? QString::fromLatin1(kLeaveAlertName) : QStringLiteral("warehouseDocumentAlert"));
    alert->setMessage(text);
    // Shared by both buttons and the completion handler, which outlive this function. Each button
    // sets it before running its callback, so onDismissed can't follow an answer.
    auto answered = std::make_shared<bool>(false);
    alert->addAction(isSave ? QStringLiteral("Save") : QStringLiteral("Confirm"), [answered, onConfirm]() {
        *answered = true;
        if (onConfirm)
            onConfirm();
    });
    alert->addAction(
        isSave ? QStringLiteral("Don't save") : QStringLiteral("Cancel"),
        [answered, onClosePage]() {
            *answered = true;
            if (onClosePage)
                onClosePage();
        },
        QColor(0xFFDB2800));
    alert->present().then([answered, onDismissed](const rx::Unit&) {
        if (!*answered && onDismissed)
            onDismissed();
    });
}

// Builds every widget once and hides or shows them later, so the handlers and showLines() can rely
// on them existing. bloc_ copies the vendors pointer out of blocs before blocs is moved from; as
// members are initialised in declaration order, bloc_ has to stay declared ahead of blocs_.
OrderDocumentPage::OrderDocumentPage(WarehousePageBlocs blocs, OrderDocumentType type, std::shared_ptr<UIWarehouse> warehouse, OrderDocumentPageInputs inputs,
                                     QWidget* parent)
    : QWidget(parent), type_(type), warehouse_(std::move(warehouse)), inputs_(std::move(inputs)), bloc_(blocs.vendors), blocs_(std::move(blocs))
{
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    setObjectName(isOrder ? QStringLiteral("purchaseOrderPage") : QStringLiteral("receiptPage"));
    // A plain QWidget subclass doesn't paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#purchaseOrderPage, #receiptPage { background: $grey200; }")));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    QPointer<OrderDocumentPage> page(this);
    // The back arrow, Escape and closing the window leave through the page's guard.
    setLeaveGuard(this, [page](std::function<void(bool)> proceed) {
        if (page)
            page->leave(std::move(proceed));
        else
            proceed(true);
    });
    // Runs before the other widgets are added, and possibly before a document exists; the bar then
    // carries just the title and the back button.
    rebuildAppBar();

    loading_ = ZizidTheme::label(QStringLiteral("Loading…"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    loading_->setObjectName(QStringLiteral("documentLoading"));
    loading_->setAlignment(Qt::AlignCenter);
    column_->addWidget(loading_, 1);

    body_ = new QWidget();
    auto* b = new QVBoxLayout(body_);
    b->setContentsMargins(16, 12, 16, 12);
    b->setSpacing(8);
    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    summary_ = new QWidget();
    summary_->setObjectName(QStringLiteral("documentSummary"));
    // The layout is installed empty here because showSummary() fetches it from the widget and
    // casts it to QVBoxLayout. A different layout type would break that cast.
    new QVBoxLayout(summary_);
    ZizidCard::Style cardStyle;
    cardStyle.shadow = true;
    top->addWidget(new ZizidCard(summary_, cardStyle), 1);
    top->addSpacing(16);
    number_ = pageField(isOrder ? QStringLiteral("Vendor PO") : QStringLiteral("Vendor Invoice #"), QStringLiteral("documentVendorNumber"));
    notes_ = pageField(QStringLiteral("Notes"), QStringLiteral("documentNotes"));
    top->addWidget(number_, 0, Qt::AlignTop);
    top->addWidget(notes_, 0, Qt::AlignTop);
    for (auto* field : {number_, notes_}) {
        // textEdited fires for the user's edits alone, not for setText(), so showing a stored text
        // doesn't mark the page as changed.
        connect(field, &QLineEdit::textEdited, this, [this]() { typed_ = true; });
        connect(field, &QLineEdit::returnPressed, field, [field]() { field->clearFocus(); });
    }
    auto* saves = new QVBoxLayout();
    auto* saveButton = pageButton(isOrder ? QStringLiteral("Save Order") : QStringLiteral("Save Draft"), QStringLiteral("saveDocument"));
    connect(saveButton, &QPushButton::clicked, this, [this]() { save(); });
    saves->addWidget(saveButton);
    if (isOrder) {
        auto* receiptButton = pageButton(QStringLiteral("Create Receipt"), QStringLiteral("createReceipt"));
        connect(receiptButton, &QPushButton::clicked, this, [this]() {
            // Holds its own reference to the order, which keeps it alive through the call below.
            const auto order = bloc_->documents().currentPurchaseOrder();
            if (!order)
                return;
            // The receipt has to be in place before the header form opens, since that form edits
            // the document the bloc holds. The receipt page is pushed from the form's callback, so
            // it opens only after the form's checks pass.
            bloc_->documents().createReceiptFromPurchaseOrder(*order);
            QPointer<OrderDocumentPage> self(this);
            // The receipt gets its own delivery date and vendor before its page opens.
            openOrderCreation(this, bloc_, OrderDocumentType::Receipt, [self](QWidget*) {
                if (self)
                    openOrderDocumentPage(self, self->blocs_, OrderDocumentType::Receipt, self->warehouse_);
            });
        });
        saves->addWidget(receiptButton);
    }
    saves->addStretch(1);
    top->addLayout(saves);
    b->addLayout(top);

    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)));
    error_->setObjectName(QStringLiteral("documentError"));
    error_->setWordWrap(true);
    error_->setVisible(false);
    b->addWidget(error_);

    tools_ = new QWidget();
    auto* toolRow = new QHBoxLayout(tools_);
    toolRow->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("lineSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(300, 38);
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 8px; padding: 0 8px; font-size: 15px; }"));
    // Each change filters again from the document's full list, so deleting characters brings lines
    // back. Emptying the field, by key or by the clear button, also gives up the focus.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            search_->clearFocus();
        showLines();
    });
    toolRow->addWidget(search_);
    auto* add = pageButton(QStringLiteral("+ Add Product"), QStringLiteral("addItem"), isOrder ? QStringLiteral("#02B35E") : QStringLiteral("#C9A800"));
    connect(add, &QPushButton::clicked, this, [this]() { addLine(); });
    toolRow->addWidget(add);
    // Passes shown_ rather than the document's lines, so with a search active the selection is
    // taken from the lines that match it.
    auto* selectAll = new DetailsPageCheckbox(false, [page]() {
        if (page)
            page->bloc_->receiptLineSelection().selectAllReceiptsProducts(page->shown_);
    });
    selectAll->setObjectName(QStringLiteral("selectAllLines"));
    toolRow->addWidget(selectAll);
    auto* remove = pageButton(QStringLiteral("- Remove Product"), QStringLiteral("removeLines"), QStringLiteral("#DB2800"));
    // One button with two steps: the first press turns on selection mode, a press in that mode
    // deletes the checked lines. In between, showLines() hides the button until at least one line
    // is checked.
    connect(remove, &QPushButton::clicked, this, [this]() {
        if (selecting_) {
            bloc_->lineEditor().deleteListOrderDocumentItem(bloc_->receiptLineSelection().selectedReceiptProducts().valueOr({}), type_);
            // Redraws the whole document and not just the table, because the totals and the
            // quantity chips change with the lines.
            showDocument();
            return;
        }
        const auto* list = lines();
        // An order without lines has nothing to select, so it doesn't enter selection mode.
        if (type_ == OrderDocumentType::PurchaseOrder && (!list || list->empty()))
            return;
        selecting_ = true;
        showLines();
    });
    toolRow->addWidget(remove);
    auto* cancel = pageButton(QStringLiteral("Cancel"), QStringLiteral("cancelSelection"));
    connect(cancel, &QPushButton::clicked, this, [this]() {
        // Drops the checks as well as the mode, so the next selection starts empty. The explicit
        // showLines() is needed because selecting_ is a plain flag whose change notifies nobody.
        bloc_->receiptLineSelection().clearReceiptProductList();
        selecting_ = false;
        showLines();
    });
    toolRow->addWidget(cancel);
    toolRow->addStretch(1);
    b->addWidget(tools_);

    noLines_ = ZizidTheme::label(QStringLiteral("There are no purchase order items"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)));
    noLines_->setObjectName(QStringLiteral("documentNoLines"));
    noLines_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noLines_->setContentsMargins(0, 150, 0, 0);
    b->addWidget(noLines_, 1);
    table_ = new AppTable({}, {});
    table_->setObjectName(QStringLiteral("documentLines"));
    b->addWidget(table_, 1);
    column_->addWidget(body_, 1);

    // Only the stream of this page's own type is followed, so editing a receipt opened from an
    // order doesn't redraw the order page below it through this listener.
    if (isOrder)
        bloc_->documents().editingPurchaseOrder().listen(this, [this](const UIPurchaseOrderPtr&) { showDocument(); });
    else
        bloc_->documents().editingReceipt().listen(this, [this](const UIReceiptPtr&) { showDocument(); });
    bloc_->receiptLineSelection().selectedReceiptProducts().listen(this, [this](const OrderDocumentItems&) { showLines(); });
    // The "#" column: the warehouse's shelf sequence of each line's product, kept so that
    // lines shown later (the document arriving after the placements) get theirs too.
    if (const auto& warehouses = blocs_.warehouses)
        warehouses->stock().productWarehousePlacements().listen(this, [this](const std::optional<WarehousePlacements>& placements) {
            // No value means the placements aren't known, so the sequences already held are kept.
            if (!placements)
                return;
            sequenceByProduct_.clear();
            // A placement without a sequence number is stored as an empty value instead of being
            // left out: showLines() then finds the product and clears the line's earlier number.
            for (const auto& p : *placements)
                sequenceByProduct_[p.product_id()] = p.has_sequence_number() ? std::optional<int>(p.sequence_number().value()) : std::nullopt;
            showLines();
        });
    // Brings the page in step with what the bloc holds right now. It comes last because it touches
    // the fields, the table and the buttons created above.
    showDocument();
}

// Returns the current document through its common base, or null when the bloc holds none. The
// pointer owns nothing: it is valid while the bloc keeps that document, so fetch it again after
// any call that may replace it.
OrderDocument* OrderDocumentPage::document() const
{
    if (type_ == OrderDocumentType::PurchaseOrder)
        return bloc_->documents().currentPurchaseOrder().get();
    return bloc_->documents().currentReceipt().get();
}

// Points into the live document, not at a copy, with the same lifetime as document(). Null means
// there is no document; a document without lines gives an empty list.
OrderDocumentItems* OrderDocumentPage::lines() const
{
    if (type_ == OrderDocumentType::PurchaseOrder) {
        auto o = bloc_->documents().currentPurchaseOrder();
        return o ? &o->items : nullptr;
    }
    auto r = bloc_->documents().currentReceipt();
    return r ? &r->items : nullptr;
}

// Zero stands for no document, no vendor and a vendor without an id alike.
int OrderDocumentPage::vendorId() const
{
    const auto* doc = document();
    return doc && doc->vendor ? doc->vendor->id.value_or(0) : 0;
}

// The stored status is lowered before comparing, so "InProgress" matches "inprogress"; the
// argument itself must be given in lower case. A document without a status matches nothing, so it
// is neither draft, open nor completed.
bool OrderDocumentPage::statusIs(const char* status) const
{
    const auto* doc = document();
    return doc && doc->status && doc->status->toLower() == QLatin1String(status);
}

// With warehouse code W1 a receipt reads "New Receipt (W1)". An order's number comes from the
// order the page was opened with, not from the bloc's current one, so an order started here keeps
// "New Purchase Order". Without a warehouse the brackets stay empty.
QString OrderDocumentPage::titleText() const
{
    const QString code = QStringLiteral(" (") + (warehouse_ ? warehouse_->code : QString()) + QLatin1Char(')');
    if (type_ == OrderDocumentType::Receipt)
        return QStringLiteral("New Receipt") + code;
    const QString number = inputs_.openedOrder ? inputs_.openedOrder->poNumber : QString();
    return (number.isEmpty() ? QStringLiteral("New Purchase Order") : number) + code;
}

// Searches the page's whole widget tree and returns null for a button this type of page doesn't
// have, such as "createReceipt" on a receipt. Only names the constructor creates for both types
// may be used without a check.
QPushButton* OrderDocumentPage::action(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

// Called on every showDocument(), but replaces the bar only when something it displays has
// changed.
void OrderDocumentPage::rebuildAppBar()
{
    const auto* doc = document();
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    const bool completed = statusIs("completed");
    bool saveFailed = false;
    if (isOrder)
        if (const auto order = bloc_->documents().currentPurchaseOrder())
            saveFailed = order->saveFailed;
    // An order can be confirmed while it is a draft, or again when its save failed, whatever its
    // status. A receipt needs a nonzero id and must not be completed, so one that has no id yet
    // offers no Complete Receipt.
    const bool offerConfirm = doc && (isOrder ? (statusIs("draft") || saveFailed) : (!completed && doc->id != 0));
    // Must cover everything the bar's content depends on, otherwise a change would leave the old
    // bar standing. A saved draft receipt in warehouse W1 gives "1|1|0|New Receipt (W1)". The
    // title goes in last, so a percent sign in it can't be taken for a placeholder.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(doc != nullptr).arg(offerConfirm).arg(completed).arg(titleText());
    if (appBar_ && key == appBarKey_)
        return;
    appBarKey_ = key;
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    title_ = new QLabel(titleText());
    title_->setObjectName(QStringLiteral("documentTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title_);
    bar.title = title_;
    bar.leading = ZizidAppBar::createBackButton(nullptr);
    QPointer<OrderDocumentPage> self(this);
    // Each action receives the page as an argument after the pointer check, so the callbacks below
    // capture nothing and can't reach a deleted page.
    const auto button = [self](const QString& text, const QString& name, const QString& color, std::function<void(OrderDocumentPage*)> run) {
        auto* b = pageButton(text, name, color);
        QObject::connect(b, &QPushButton::clicked, b, [self, run]() {
            if (self)
                run(self);
        });
        return b;
    };
    if (doc) {
        QList<QWidget*> menu;
        if (isOrder) {
            if (offerConfirm)
                bar.notCombinedActions << button(QStringLiteral("Confirm Order"), QStringLiteral("confirmDocument"), QStringLiteral("$brand"),
                                                 [](OrderDocumentPage* p) { p->confirmOrComplete(); });
            menu << button(QStringLiteral("Save to PDF"), QStringLiteral("orderPdf"), QStringLiteral("black"), [](OrderDocumentPage* p) { p->exportDocument(true); });
            menu << button(QStringLiteral("Save to XLS"), QStringLiteral("orderXls"), QStringLiteral("black"), [](OrderDocumentPage* p) { p->exportDocument(false); });
        } else if (completed) {
            auto* badge = ZizidTheme::label(QStringLiteral("Completed"), ZizidTheme::bodyText(14, 600, Qt::black));
            badge->setObjectName(QStringLiteral("completedBadge"));
            badge->setStyleSheet(QStringLiteral("#completedBadge { background: #00E031; border-radius: 10px; padding: 4px 12px; }"));
            bar.notCombinedActions << badge;
            menu << button(QStringLiteral("Save Completed"), QStringLiteral("saveCompleted"), QStringLiteral("#DB2800"), [](OrderDocumentPage* p) { p->save(); });
            menu << button(QStringLiteral("Save to XLS"), QStringLiteral("receiptXls"), QStringLiteral("black"), [](OrderDocumentPage* p) { p->exportDocument(false); });
            menu << button(QStringLiteral("Save to PDF"), QStringLiteral("receiptPdf"), QStringLiteral("black"), [](OrderDocumentPage* p) { p->exportDocument(true); });
        } else if (offerConfirm) {
            bar.notCombinedActions << button(QStringLiteral("Complete Receipt"), QStringLiteral("confirmDocument"), QStringLiteral("$brand"),
                                             [](OrderDocumentPage* p) { p->confirmOrComplete(); });
        }
        // An open receipt adds nothing to the menu, so it gets no menu button; orders and
        // completed receipts do.
        if (!menu.isEmpty()) {
            bar.combinedActions = menu;
            bar.showActionsMenu = true;
        }
    }
    auto* next = new ZizidAppBar(bar, this);
    if (appBar_) {
        // The layout hands back the old bar's item: it is ours to free.
        delete column_->replaceWidget(appBar_, next);
        appBar_->hide();
        appBar_->setParent(nullptr);
        // Deferred because the old bar may hold the button whose click led here, for example
        // Confirm Order changing the order's status.
        appBar_->deleteLater();
    } else {
        column_->insertWidget(0, next);
    }
    appBar_ = next;
}

// Brings the whole page in step with the bloc's document. It may run any number of times for the
// same document, so it must not overwrite what the user is typing.
void OrderDocumentPage::showDocument()
{
    const auto* doc = document();
    loading_->setVisible(!doc);
    body_->setVisible(doc != nullptr);
    // Comes before the null check so that the title is right even while the loading label is
    // showing.
    rebuildAppBar();
    if (!doc)
        return;
    QString uuid;
    QString notes;
    QString number;
    if (type_ == OrderDocumentType::PurchaseOrder) {
        const auto order = bloc_->documents().currentPurchaseOrder();
        uuid = order->uuid;
        notes = order->notes;
        number = order->vendorPoNumber;
    } else {
        const auto receipt = bloc_->documents().currentReceipt();
        uuid = receipt->uuid;
        notes = receipt->notes;
        number = receipt->vendorPoNumber;
    }
    // The texts are filled when another document is shown; typing is kept over the
    // document's own republications.
    if (uuid != shownUuid_) {
        // A document counts as another one when its uuid differs from the last shown. Saving that
        // republishes the same uuid with a new status therefore skips this block and leaves the
        // fields, the error text and the kept state alone.
        shownUuid_ = uuid;
        showStoredText(notes_, notes);
        showStoredText(number_, number);
        typed_ = false;
        error_->setVisible(false);
        // Taken together with the reset of typed_, this makes hasChanges() false for a document
        // that has just been shown.
        keepState();
    }
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    const bool completed = statusIs("completed");
    bool saveFailed = false;
    if (isOrder)
        saveFailed = bloc_->documents().currentPurchaseOrder()->saveFailed;
    // A completed order locks both fields; a completed receipt leaves them editable, and its
    // saving moves from the button hidden below to Save Completed in the app bar menu.
    const bool fieldsEditable = !isOrder || !completed;
    notes_->setReadOnly(!fieldsEditable);
    number_->setReadOnly(!fieldsEditable);
    action(QStringLiteral("saveDocument"))->setVisible(!completed);
    // Null on a receipt page. On an order it needs a status of in progress, a nonzero id and no
    // failed save.
    if (auto* receipt = action(QStringLiteral("createReceipt")))
        receipt->setVisible(statusIs("inprogress") && doc->id != 0 && !saveFailed);
    showSummary();
    showLines();
}

// Rebuilds the card from nothing each time, since the pairs, chips and links vary with type,
// status and content. It can be called on its own, as the Show/Hide link does.
void OrderDocumentPage::showSummary()
{
    const auto* doc = document();
    if (!doc)
        return;
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    const bool completed = statusIs("completed");
    auto* col = static_cast<QVBoxLayout*>(summary_->layout());
    clearLayout(col);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* first = new QHBoxLayout();
    first->setSpacing(24);
    // Adds one value above its label. The value's object name is built from the label, such as
    // "summary:Totals", so changing a label changes that name too.
    const auto pair = [first](const QString& label, const QString& value) {
        auto* box = new QVBoxLayout();
        box->setSpacing(0);
        auto* v = ZizidTheme::label(value, ZizidTheme::bodyText(14, 600, Qt::black));
        v->setObjectName(QStringLiteral("summary:") + label);
        box->addWidget(v);
        box->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
        first->addLayout(box);
    };
    const auto* list = lines();
    // Summed over all the document's lines, so a search in the table doesn't alter it; the same
    // holds for the quantity chips.
    pair(QStringLiteral("Totals"), currencyTextFromCents(list ? vendorrules::linesTotal(*list) : 0));
    if (isOrder) {
        pair(QStringLiteral("Purchase #"), orderlines::poNumber(doc->orderDate, doc->id));
        const auto order = bloc_->documents().currentPurchaseOrder();
        if (order->createdAt && order->createdAt->isValid())
            pair(QStringLiteral("Date"), order->createdAt->toLocalTime().toString(QStringLiteral("MMM dd, yy")));
    } else {
        const auto receipt = bloc_->documents().currentReceipt();
        // The number shown on a receipt is that of the order it receives, so a receipt without an
        // order leaves the pair out.
        if (receipt->purchaseOrder)
            pair(QStringLiteral("Purchase #"), orderlines::poNumber(receipt->purchaseOrder->orderDate, receipt->purchaseOrder->id));
        if (doc->orderDate)
            pair(QStringLiteral("Delivery Date"), *doc->orderDate);
    }
    if (doc->vendor && doc->vendor->title && !doc->vendor->title->trimmed().isEmpty())
        pair(QStringLiteral("Vendor"), *doc->vendor->title);
    first->addStretch(1);
    const auto chips = orderlines::quantityChips(list ? *list : OrderDocumentItems{}, showAllUnits_);
    // Only a completed order loses the Edit link; a completed receipt still offers it.
    if (isOrder && completed) {
        auto* badge = ZizidTheme::label(QStringLiteral("Completed"), ZizidTheme::bodyText(14, 600, Qt::black));
        badge->setObjectName(QStringLiteral("completedBadge"));
        badge->setStyleSheet(QStringLiteral("#completedBadge { background: #00E031; border-radius: 10px; padding: 4px 12px; }"));
        first->addWidget(badge, 0, Qt::AlignTop);
    } else {
        auto* links = new QVBoxLayout();
        auto* edit = pageButton(QStringLiteral("Edit"), QStringLiteral("editHeader"));
        // The empty callback marks this as an edit of the existing document: Done takes the
        // choices, and no page is opened afterwards.
        connect(edit, &QPushButton::clicked, this, [this]() { openOrderCreation(this, bloc_, type_, {}); });
        links->addWidget(edit);
        if (chips.canExpand) {
            auto* more = pageButton(showAllUnits_ ? QStringLiteral("Hide") : QStringLiteral("Show"), QStringLiteral("showAllUnits"));
            connect(more, &QPushButton::clicked, this, [this]() {
                showAllUnits_ = !showAllUnits_;
                showSummary();
            });
            links->addWidget(more);
        }
        first->addLayout(links);
    }
    col->addLayout(first);
    auto* second = new QHBoxLayout();
    second->setSpacing(8);
    second->addWidget(ZizidTheme::label(QStringLiteral("Quantity:"), ZizidTheme::bodyText(14, 500, Qt::black)));
    for (const auto& chip : chips.chips) {
        auto* l = ZizidTheme::label(chip, ZizidTheme::bodyText(13, 500, Qt::black));
        l->setObjectName(QStringLiteral("unitChip"));
        l->setStyleSheet(QStringLiteral("#unitChip { background: #EEEEEE; border-radius: 10px; padding: 2px 8px; }"));
        second->addWidget(l);
    }
    if (!chips.more.isEmpty()) {
        auto* l = ZizidTheme::label(chips.more, ZizidTheme::bodyText(13, 500, Qt::black));
        l->setObjectName(QStringLiteral("moreUnits"));
        second->addWidget(l);
    }
    second->addStretch(1);
    col->addLayout(second);
}

void OrderDocumentPage::sortBy(int column)
{
    sort_.tap(column);
    showLines();
}

// Rebuilds the table from the document's lines in a fixed order: sequences, search, sort, titles,
// rows, then button visibility. The document, selection, search, sort and placement handlers all
// end here, so it must hold up without a document, in which case the list is empty.
void OrderDocumentPage::showLines()
{
    auto* list = lines();
    if (list)
        for (const auto& line : *list) {
            if (!line || !line->product)
                continue;
            // Written onto the shared line objects before sorting, so that the "#" column shows
            // and sorts by current numbers. A product not in the map keeps the number its line
            // already has.
            const auto it = sequenceByProduct_.find(line->product->id);
            if (it != sequenceByProduct_.end())
                line->sequenceNumber = it->second;
        }
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    const bool draft = statusIs("draft");
    const bool open = draft || statusIs("inprogress");
    const bool completed = statusIs("completed");
    // A separate list that shares the line objects: sorting it doesn't reorder the document, while
    // an edit of a line is seen in both.
    shown_ = orderlines::searchLines(list ? *list : OrderDocumentItems{}, search_->text());
    orderlines::sortLines(shown_, sort_.column, sort_.ascending);

    // Relative column widths, indexed below by position in columnTitles(), so each list needs an
    // entry for every column there.
    const std::vector<int> flex = isOrder ? std::vector<int>{1, 2, 2, 4, 2, 2, 2, 2} : std::vector<int>{1, 2, 3, 3, 2, 2, 2, 2};
    std::vector<AppTableItem> titles;
    QPointer<OrderDocumentPage> self(this);
    // An untitled column above the check boxes. Sorting isn't thrown off by it, because the titles
    // below carry their index in names, not their position in the table.
    if (selecting_)
        titles.push_back(AppTableItem::textItem(QString(), 0));
    const auto& names = orderlines::columnTitles();
    for (int i = 0; i < names.size(); ++i) {
        std::function<void(int)> onSort;
        if (i != orderlines::kVendorProductColumn)
            onSort = [self](int column) {
                if (self)
                    self->sortBy(column);
            };
        titles.push_back(inventorycells::sortTitle(names[i], QString(), flex[static_cast<std::size_t>(i)], i, sort_.column, sort_.ascending, onSort));
    }
    table_->setTitles(std::move(titles));

    // Rows of an order open for editing in draft and in progress; those of a receipt in draft
    // only.
    const bool rowsOpen = isOrder ? open : draft;
    AppTableRows rows;
    for (const auto& line : shown_) {
        OrderLineRowInputs in;
        in.line = line;
        in.bloc = bloc_;
        in.vendorId = vendorId();
        in.selecting = selecting_;
        in.checked = selecting_ && bloc_->receiptLineSelection().isReceiptSelected(line);
        in.marked = inputs_.markedProduct && line->product && line->product->id == inputs_.markedProduct->id;
        in.flex = flex;
        const bool readOnly = vendorrules::isUnknownProductLine(*line);
        if (line->product && !readOnly) {
            auto product = line->product;
            in.openProduct = [self, product]() {
                if (self)
                    navigateToProduct(self, product, self->warehouse_);
            };
        }
        auto row = std::make_shared<OrderLineRow>(std::move(in));
        // The handler holds the line itself and not its row number, so it opens the right line
        // whatever the search and sort order.
        if (rowsOpen && !readOnly)
            row->onTap = [self, line]() {
                if (self)
                    self->openLine(line);
            };
        rows.push_back(row);
    }
    // The empty notice is worded for orders, so a receipt without lines shows neither notice nor
    // table. The same notice appears when a search matches nothing.
    noLines_->setVisible(isOrder && rows.empty());
    table_->setVisible(!rows.empty());
    table_->setRows(std::move(rows));

    const bool anyChecked = !bloc_->receiptLineSelection().selectedReceiptProducts().valueOr({}).empty();
    // In selection mode Remove depends on the checks alone; outside it, on the status. Add Product
    // stays available on any receipt that isn't completed, even one without a status.
    action(QStringLiteral("addItem"))->setVisible(isOrder ? open : !completed);
    action(QStringLiteral("removeLines"))->setVisible(selecting_ ? anyChecked : open);
    action(QStringLiteral("cancelSelection"))->setVisible(selecting_);
    if (auto* all = findChild<DetailsPageCheckbox*>(QStringLiteral("selectAllLines"))) {
        all->setVisible(selecting_);
        all->setChecked(bloc_->receiptLineSelection().allReceiptsProductsSelected().valueOr(false));
    }
}

void OrderDocumentPage::openLine(const std::shared_ptr<OrderDocumentItem>& line)
{
    // Returns to the document's own order for the next redraw. Nothing is redrawn here, so the
    // table keeps its present order until showLines() runs again.
    sort_.column = orderlines::kUnsorted;
    openOrderItemEditor(this, bloc_, blocs_.products, type_, line);
}

void OrderDocumentPage::addLine()
{
    sort_.column = orderlines::kUnsorted;
    // The product picker's vendor choice takes the document's vendor (a second press takes
    // it out again).
    if (const auto& products = blocs_.products) {
        const auto* doc = document();
        products->pickers().changeProductVendorSelect(doc ? doc->vendor : nullptr);
    }
    // No line is passed, which is how the editor knows to start a new one.
    openOrderItemEditor(this, bloc_, blocs_.products, type_, nullptr);
}

// Reports the result of a write in the page's error label; a success also clears the message of an
// earlier failure.
void OrderDocumentPage::writeDone(bool ok, const QString& failure)
{
    error_->setText(ok ? QString() : failure);
    error_->setVisible(!ok);
}

// The document as the bytes it would be sent as, empty when there is none. Only what toGrpc()
// writes takes part, so display data it leaves out can't look like a change.
QByteArray OrderDocumentPage::documentState() const
{
    std::string bytes;
    if (type_ == OrderDocumentType::PurchaseOrder) {
        if (const auto order = bloc_->documents().currentPurchaseOrder())
            bytes = order->toGrpc().SerializeAsString();
    } else if (const auto receipt = bloc_->documents().currentReceipt()) {
        bytes = receipt->toGrpc().SerializeAsString();
    }
    return QByteArray::fromStdString(bytes);
}

void OrderDocumentPage::keepState()
{
    keptState_ = documentState();
}

// The bytes miss text still sitting in the fields, hence typed_. Changing a quantity from 2 to 3
// makes the bytes differ and changing it back makes them match again, whereas typed_ stays set
// even if the old text is retyped.
bool OrderDocumentPage::hasChanges() const
{
    return document() && (typed_ || documentState() != keptState_);
}

void openOrderDocumentPage(QWidget* from, WarehousePageBlocs blocs, OrderDocumentType type, const std::shared_ptr<UIWarehouse>& warehouse,
                           OrderDocumentPageInputs inputs)
{
    // Without a source widget, or when it has no navigator, nothing is opened and no page is
    // created. The page is built without a parent and handed to the navigator.
    if (Navigator* nav = from ? Navigator::of(from) : nullptr)
        nav->push(new OrderDocumentPage(std::move(blocs), type, warehouse, std::move(inputs)));
}

} // namespace olp
