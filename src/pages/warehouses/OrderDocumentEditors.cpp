/*
 * Holds two forms shown in edit dialogs, one for a document's header and one for a single line,
 * which share the small label, button and error helpers at the top. Neither keeps the edited
 * values: the header works on the bloc's documents(), the line on its lineEditor(), and each
 * show() redraws from there. The functions that open them take the bloc from blocProvider() and
 * set up Done, which checks the values and closes only when they pass. For a line, the item must
 * be selected in the bloc before its editor is built, because the constructor reads it.
 */
#include "pages/warehouses/OrderDocumentEditors.h"
#include "pages/warehouses/InventoryCells.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "ui/Alerts.h"
#include "ui/Icons.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/pickers/PurchaseOrdersPicker.h"
#include "ui/pickers/VendorsPicker.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/InputFormatters.h"

namespace olp {

namespace {

// Made hidden on purpose: Qt keeps an explicitly hidden child hidden when its parent appears, so
// no empty row takes up space before there is an error.
QLabel* orderEditorErrorLabel(const QString& name)
{
    auto* l = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)));
    l->setObjectName(name);
    l->setVisible(false);
    return l;
}

QPushButton* orderEditorRowButton(const QString& name)
{
    auto* b = new QPushButton();
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    b->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 10px; text-align: left; padding: 0 12px;"
                                    " font-size: 16px; color: black; }"));
    return b;
}

// The text is set in both cases and only the visibility tells whether the error applies.
void orderEditorSetError(QLabel* label, bool on, const QString& text)
{
    label->setText(text);
    label->setVisible(on);
}

// An absent list means no errors, the same as an empty one.
bool orderEditorHasError(const std::optional<std::vector<OrderDocumentErrors>>& errors, OrderDocumentErrors e)
{
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

// The line errors are an enum of their own, so they need a lookup separate from the header's.
bool orderEditorHasItemError(const std::optional<std::vector<OrderDocumentItemErrors>>& errors, OrderDocumentItemErrors e)
{
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

// Every type other than PurchaseOrder reads the receipt. The result can be null and is owned
// elsewhere, so callers use it at once and copy what they need later.
OrderDocument* orderEditorDocumentOf(const VendorsBloc& bloc, OrderDocumentType type)
{
    if (type == OrderDocumentType::PurchaseOrder)
        return bloc.documents().currentPurchaseOrder().get();
    return bloc.documents().currentReceipt().get();
}

} // namespace

// ---- header form

OrderCreationPage::OrderCreationPage(std::shared_ptr<VendorsBloc> bloc, OrderDocumentType type, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), type_(type)
{
    // The style sheet below selects by this name, which keeps the grey background off the child
    // widgets. A new name has to be changed in both places.
    setObjectName(QStringLiteral("orderCreationPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#orderCreationPage { background: #eeeeee; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);
    const auto* doc = orderEditorDocumentOf(*bloc_, type_);
    // The choices start from the document.
    bloc_->documents().setNewDocumentVendor(doc ? doc->vendor : nullptr);
    // No date is taken for the user: a document without one shows "Select".
    std::optional<QDateTime> start;
    // Only a date that parses is seeded, as local midnight. A missing or unreadable one clears the
    // bloc's value, so no date from an earlier document remains.
    if (doc && doc->orderDate)
        if (const QDate d = QDate::fromString(*doc->orderDate, Qt::ISODate); d.isValid())
            start = QDateTime(d, QTime(0, 0));
    bloc_->documents().setNewDocumentDate(start);

    vendorError_ = orderEditorErrorLabel(QStringLiteral("vendorError"));
    col->addWidget(vendorError_);
    vendor_ = orderEditorRowButton(QStringLiteral("chooseVendor"));
    col->addWidget(vendor_);
    QPointer<OrderCreationPage> self(this);
    connect(vendor_, &QPushButton::clicked, this, [self]() {
        // The page is tested through QPointer in each callback because pickers, the date dialog
        // and the archive request can answer after it is gone.
        if (!self)
            return;
        Navigator* nav = Navigator::of(self);
        if (!nav)
            return;
        auto* picker = new VendorsPicker([self](const std::shared_ptr<UIVendor>& vendor) {
            if (!self)
                return;
            self->bloc_->documents().setNewDocumentVendor(vendor);
            self->show();
            if (Navigator* n = Navigator::of(self))
                n->pop();
        });
        nav->push(picker);
    });
    // Only a receipt can point to an order, so this row and its seeding are skipped for a purchase
    // order.
    if (type_ == OrderDocumentType::Receipt) {
        order_ = orderEditorRowButton(QStringLiteral("choosePurchaseOrder"));
        col->addWidget(order_);
        connect(order_, &QPushButton::clicked, this, [self]() {
            if (!self)
                return;
            Navigator* nav = Navigator::of(self);
            const auto receipt = self->bloc_->documents().currentReceipt();
            // Without a navigator there is nowhere to show the picker, and without a receipt there
            // is no location to give it.
            if (!nav || !receipt)
                return;
            auto* picker = new PurchaseOrdersPicker(
                [self](const std::shared_ptr<UIPurchaseOrder>& order) {
                    if (!self)
                        return;
                    // The order is written before its vendor, and both before show(), so the two
                    // rows change together in one redraw. A null order clears the order and leaves
                    // the vendor.
                    self->bloc_->documents().setNewDocumentPurchaseOrder(order);
                    if (order && order->vendor)
                        self->bloc_->documents().setNewDocumentVendor(order->vendor);
                    self->show();
                    if (Navigator* n = Navigator::of(self))
                        n->pop();
                },
                receipt->skuLocationId);
            nav->push(picker);
        });
        // Seeded even when the receipt has no order: the null overwrites whatever a previous form
        // left in the bloc.
        const auto receipt = bloc_->documents().currentReceipt();
        bloc_->documents().setNewDocumentPurchaseOrder(receipt ? receipt->purchaseOrder : nullptr);
    }
    dateError_ = orderEditorErrorLabel(QStringLiteral("dateError"));
    col->addWidget(dateError_);
    date_ = orderEditorRowButton(QStringLiteral("chooseDate"));
    col->addWidget(date_);
    connect(date_, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        // The fallback covers a stream that has no value yet, and the inner empty value covers a
        // date not chosen. Both make the picker open on today.
        const auto chosen = self->bloc_->documents().newDocumentDate().valueOr(std::nullopt);
        const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::UTC);
        showDatePicker(self, today.addYears(-5), chosen.value_or(today), today.addYears(5)).then([self](const std::optional<QDateTime>& day) {
            if (!self || !day)
                return;
            // Reading the day in UTC fits the UTC midnight built for today above. The time of day
            // is dropped, so the bloc keeps a plain calendar day at 00:00.
            self->bloc_->documents().setNewDocumentDate(QDateTime(day->toUTC().date(), QTime(0, 0)));
            self->show();
        });
    });
    // A stored draft or a confirmed order can be archived here.
    const QString status = doc && doc->status ? doc->status->toLower() : QString();
    // A draft must have been stored to be archived, which a nonzero id shows; "inprogress" needs
    // no such test. Any other status gives no button.
    if (doc && ((doc->id != 0 && status == QStringLiteral("draft")) || status == QStringLiteral("inprogress"))) {
        col->addSpacing(32);
        ArchiveButton::Inputs archive;
        archive.title = doc->zizidNumber;
        const int id = doc->id;
        archive.onConfirm = [self, id]() {
            if (!self)
                return;
            // The request answers later. On failure nothing is shown and the form stays as it is;
            // on success the user confirms the message before onArchived_ runs.
            self->bloc_->documents().archiveDocument(id, self->type_).then([self](bool ok) {
                if (!ok || !self)
                    return;
                auto* alert = new CupertinoAlert(self);
                alert->setObjectName(QStringLiteral("archivedAlert"));
                alert->setMessage(QStringLiteral("Order Archived successfully"));
                alert->addAction(QStringLiteral("OK"), [self]() {
                    if (self && self->onArchived_)
                        self->onArchived_();
                });
                alert->present();
            });
        };
        auto* button = new ArchiveButton(archive);
        button->setObjectName(QStringLiteral("archiveDocument"));
        col->addWidget(button);
    }
    col->addStretch(1);
    // Done's check reports through this stream, which is how the errors appear while the dialog
    // stays open.
    bloc_->documents().orderDocumentErrors().listen(this, [this](const std::optional<std::vector<OrderDocumentErrors>>&) { show(); });
    show();
}

// Redraws every row from the bloc and takes over the name of QWidget::show, so a call on this
// class does not change visibility.
void OrderCreationPage::show()
{
    const auto vendor = bloc_->documents().newDocumentVendor().valueOr(nullptr);
    vendor_->setText(QStringLiteral("Vendor:  ") + (vendor ? vendor->title.value_or(QString()) : QStringLiteral("Select")) + QStringLiteral("   ›"));
    if (order_) {
        const auto order = bloc_->documents().newDocumentPurchaseOrder().valueOr(nullptr);
        order_->setText(QStringLiteral("Purchase Order:  ") + (order ? order->poNumber : QStringLiteral("Select")) + QStringLiteral("   ›"));
    }
    const auto date = bloc_->documents().newDocumentDate().valueOr(std::nullopt);
    // An order states when goods are expected and a receipt when they came, so the same value gets
    // a different label.
    const QString dateLabel = type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("Estimated Delivery Date") : QStringLiteral("Delivery Date");
    date_->setText(dateLabel + QStringLiteral(":  ") + (date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("Select")) + QStringLiteral("   ›"));
    const auto errors = bloc_->documents().orderDocumentErrors().valueOr(std::nullopt);
    orderEditorSetError(vendorError_, orderEditorHasError(errors, OrderDocumentErrors::noVendor), vendorrules::documentErrorText(OrderDocumentErrors::noVendor));
    orderEditorSetError(dateError_, orderEditorHasError(errors, OrderDocumentErrors::noDate), vendorrules::documentErrorText(OrderDocumentErrors::noDate));
}

// Opens the header form on the bloc's current document, so the right order or receipt has to be
// current before the call. Without a vendors bloc nothing opens.
void openOrderCreation(QWidget* from, OrderDocumentType type, std::function<void(QWidget* from)> onCreated)
{
    auto bloc = blocProvider().vendors();
    if (!bloc)
        return;
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    const bool creating = static_cast<bool>(onCreated);
    options.titleText = type == OrderDocumentType::PurchaseOrder ? (creating ? QStringLiteral("New Order") : QStringLiteral("Edit Order"))
                                                                 : (creating ? QStringLiteral("New Receipt") : QStringLiteral("Edit Receipt"));
    // Done holds the bloc weakly and the opener through QPointer, so neither is kept alive by the
    // callback and both are tested when it runs.
    std::weak_ptr<VendorsBloc> weak = bloc;
    QPointer<QWidget> opener(from);
    options.onDone = [weak, handle, type, onCreated, opener]() {
        auto b = weak.lock();
        if (!b)
            return;
        // The check is given only the type, so it can judge nothing but what the bloc holds; the
        // choices are therefore taken over first.
        b->documents().editItemDocument(type);
        if (!b->documents().validateOrderDocument(type))
            return;
        if (type == OrderDocumentType::Receipt) {
            const auto receipt = b->documents().currentReceipt();
            const auto order = b->documents().newDocumentPurchaseOrder().valueOr(nullptr);
            // A receipt that already has this very order object, or has none chosen, skips the
            // load and closes below.
            if (receipt && order && receipt->purchaseOrder != order) {
                // The receipt takes the order's lines; a failed load keeps the editor open.
                b->documents().setReceiptPurchaseOrder(order).then([weak, handle, onCreated, opener, receipt](bool ok) {
                    auto bb = weak.lock();
                    if (!ok) {
                        // A failed load makes the receipt captured before the request current
                        // again, and the user can pick another order or retry.
                        if (bb)
                            bb->documents().selectReceipt(receipt);
                        return;
                    }
                    handle->close();
                    if (onCreated && opener)
                        onCreated(opener);
                });
                // Without this return the dialog would close and onCreated would run before the
                // order's lines had arrived, and then once more after the load.
                return;
            }
        }
        handle->close();
        if (onCreated && opener)
            onCreated(opener);
    };
    auto* page = new OrderCreationPage(bloc, type);
    // After an archive, "OK" closes the editor and the detail page under it.
    page->setOnArchived([handle, opener]() {
        // Closing the editor comes first. The page under it goes only if it is the opener itself,
        // since anything else on top was not put there by this flow.
        handle->close();
        if (opener)
            if (Navigator* nav = Navigator::of(opener); nav && nav->top() == opener)
                nav->pop();
    });
    *handle = showEditDialog(page, from, std::move(options));
}

// ---- line editor

OrderItemEditor::OrderItemEditor(std::shared_ptr<VendorsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    // Builds the line form once and leaves later changes to show(). The field texts are the
    // exception: they are filled here and after a SKU pick, not in show(), so a redraw during
    // typing does not disturb them.
    setObjectName(QStringLiteral("orderItemEditor"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(10);
    productError_ = orderEditorErrorLabel(QStringLiteral("productError"));
    col->addWidget(productError_);
    product_ = orderEditorRowButton(QStringLiteral("selectProduct"));
    col->addWidget(product_);
    // The picked product's card: picture, title, package; a distributor line can drop it.
    productCard_ = new QWidget();
    productCard_->setObjectName(QStringLiteral("orderItemProductCard"));
    productCard_->setAttribute(Qt::WA_StyledBackground);
    productCard_->setStyleSheet(QStringLiteral("#orderItemProductCard { background: white; border-radius: 10px; }"));
    // The picture's 80 plus the 5 above and 5 below make the 90 exactly; a change to one of them
    // needs the others changed too.
    productCard_->setFixedHeight(90);
    {
        auto* row = new QHBoxLayout(productCard_);
        row->setContentsMargins(5, 5, 5, 5);
        productImage_ = new QLabel();
        productImage_->setFixedSize(80, 80);
        // The picture is stretched to the full 80 x 80, whatever its own size.
        productImage_->setScaledContents(true);
        row->addWidget(productImage_);
        auto* texts = new QVBoxLayout();
        productTitle_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 700, Qt::black));
        productTitle_->setObjectName(QStringLiteral("orderItemProductTitle"));
        productPackage_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey)));
        productPackage_->setObjectName(QStringLiteral("orderItemProductPackage"));
        texts->addStretch(1);
        texts->addWidget(productTitle_);
        texts->addWidget(productPackage_);
        texts->addStretch(1);
        row->addLayout(texts, 1);
        removeProduct_ = new QPushButton();
        removeProduct_->setObjectName(QStringLiteral("removeItemProduct"));
        removeProduct_->setFlat(true);
        removeProduct_->setCursor(Qt::PointingHandCursor);
        removeProduct_->setIcon(icons::icon(QStringLiteral("remove_circle_outline"), QColor(0xFFDB2800)));
        removeProduct_->setIconSize(QSize(22, 22));
        removeProduct_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        row->addWidget(removeProduct_, 0, Qt::AlignTop);
    }
    col->addWidget(productCard_);
    QPointer<OrderItemEditor> self(this);
    connect(removeProduct_, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        // The line is asked from the bloc at the tap, since it may have been replaced since the
        // form was built.
        const auto edited = self->bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
        if (!edited)
            return;
        // A copy without the product becomes the edited line.
        auto copy = edited->clone();
        // Resetting the product on the clone leaves the published line as it was; the bloc then
        // gets the changed one as a new selection.
        copy->product.reset();
        self->bloc_->lineEditor().selectOrderDocumentItemToEdit(*copy);
        self->show();
    });
    connect(product_, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        Navigator* nav = Navigator::of(self);
        if (!nav)
            return;
        // The kind of line is tested at each tap and decides which picker opens and whether a SKU
        // and a cost come with the product.
        if (self->isDistributorLine()) {
            // A distributor line takes a product without a SKU; its cost stays.
            auto* picker = ProductsPicker::single([self](const UIProductPtr& product) {
                if (!self)
                    return;
                if (Navigator* n = Navigator::of(self))
                    n->pop();
                // The empty SKU marks a product assigned as a whole, and the cost field is not
                // written here, unlike in the SKU branch below.
                self->bloc_->lineEditor().assignProductToOrderDocumentItem(product, std::nullopt);
                self->show();
            });
            nav->push(picker);
            return;
        }
        ProductsPickerOptions options;
        auto* picker = new ProductsSkuPicker(
            [self](const UIProductPtr& product, const ProductSkuPtr& sku) {
                if (!self)
                    return;
                // The cost is kept in hundredths and shown in whole units: 1250 becomes 12.5
                // before it is formatted. A line without a cost counts as 0.
                const auto line = self->bloc_->lineEditor().assignProductToOrderDocumentItem(product, sku ? std::optional<products::ProductSku>(*sku) : std::nullopt);
                // The cost that comes with the product shows in the field: the last receipt's
                // when there is one.
                const double cost = line && line->cost ? *line->cost / 100.0 : 0.0;
                // A cost other than 0 is labelled as the last purchase's. Picking a product
                // without one turns the label back to "Cost", so an old label does not stay on a
                // new product.
                self->showsLastPurchaseCost_ = cost != 0;
                self->cost_->setLabelText(self->showsLastPurchaseCost_ ? QStringLiteral("Last Purchase Cost") : QStringLiteral("Cost"));
                self->cost_->setText(numberText(cost));
                self->show();
                // Two pages come off here, where the product picker above takes off one. The
                // number of pops has to match the pages that picker puts up.
                if (Navigator* n = Navigator::of(self)) {
                    n->pop();
                    n->pop();
                }
            },
            options);
        nav->push(picker);
        // Opening the picker empties its vendor choice; the document's vendor is chosen
        // after it, so the picker offers that vendor's products first.
        if (const auto vendor = self->documentVendor())
            if (auto products = blocProvider().products())
                products->pickers().changeProductVendorSelect(vendor);
    });
    // The selected line gives the starting texts, so it has to be set before this constructor
    // runs.
    const auto line = bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
    std::weak_ptr<VendorsBloc> weak = bloc_;
    AppTextFieldOptions qty;
    qty.labelText = QStringLiteral("Quantity");
    qty.keyboardType = AppKeyboardType::number;
    // The callback holds the bloc weakly and passes on the raw text; turning it into a number is
    // left to the line editor.
    qty.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->lineEditor().changeOrderDocumentItemQuantity(text);
    };
    quantity_ = new AppTextField(qty);
    quantity_->setObjectName(QStringLiteral("itemQuantity"));
    // A quantity of 0 leaves the field empty, so the user does not have to delete it before
    // typing.
    if (line && line->qty && *line->qty != 0)
        quantity_->setText(QString::number(*line->qty));
    col->addWidget(quantity_);
    AppTextFieldOptions cost;
    cost.labelText = QStringLiteral("Cost");
    cost.suffixText = QStringLiteral("$");
    // At most two digits after the point; a lone "." becomes "0.".
    cost.inputFormatters = {formatters::decimalText};
    cost.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->lineEditor().changeOrderDocumentItemPrice(text);
    };
    cost_ = new AppTextField(cost);
    cost_->setObjectName(QStringLiteral("itemCost"));
    // The same rule as for the quantity: 0 leaves the field empty, while 1999 hundredths are
    // formatted from 19.99.
    if (line && line->cost && *line->cost != 0)
        cost_->setText(numberText(*line->cost / 100.0));
    col->addWidget(cost_);
    col->addStretch(1);
    // A new error list and a new selected line both lead to the same redraw, so it does not matter
    // which of them changes first.
    bloc_->lineEditor().orderDocumentItemErrors().listen(this, [this](const std::optional<std::vector<OrderDocumentItemErrors>>&) { show(); });
    bloc_->lineEditor().selectedOrderDocumentItem().listen(this, [this](const OrderDocumentItemPtr&) { show(); });
    show();
}

// The line's type tells which document it belongs to. With no line selected, or with a line of
// another type, the receipt's vendor is used; the result is null when that document is missing or
// has no vendor.
std::shared_ptr<UIVendor> OrderItemEditor::documentVendor() const
{
    const auto line = bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
    if (line && line->getType() == OrderDocumentItemType::PurchaseOrderItem) {
        const auto order = bloc_->documents().currentPurchaseOrder();
        return order ? order->vendor : nullptr;
    }
    const auto receipt = bloc_->documents().currentReceipt();
    return receipt ? receipt->vendor : nullptr;
}

// With no line selected the answer is false, so the form then acts as for an ordinary line.
bool OrderItemEditor::isDistributorLine() const
{
    const auto line = bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
    return line && line->getType() == OrderDocumentItemType::DazevaReceiptItem;
}

// Redraws the product part, the field locks and the errors from the bloc, hiding QWidget::show
// under the same name. It never writes the quantity or cost text.
void OrderItemEditor::show()
{
    const auto line = bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
    const bool distributor = isDistributorLine();
    const bool hasProduct = line && line->product;
    product_->setText(QStringLiteral("Product:  + Select Product"));
    // The button and the card take turns in the same place: one is hidden whenever the other
    // shows.
    product_->setVisible(!hasProduct);
    productCard_->setVisible(hasProduct);
    // The remove button sits inside the card, so it is seen only when a distributor line also has
    // a product.
    removeProduct_->setVisible(distributor);
    if (hasProduct) {
        productTitle_->setText(line->product->title);
        // A distributor line hides the package even if it carries a SKU. For other lines a SKU
        // with the unit "CASE" and factor 12 reads "(CASE - 12)".
        productPackage_->setVisible(!distributor && line->sku);
        if (line->sku)
            productPackage_->setText(QStringLiteral("(") + QString::fromStdString(line->sku->unit_of_measure()) + QStringLiteral(" - ") +
                                     QString::number(line->sku->conversion_factor()) + QLatin1Char(')'));
        inventorycells::showProductThumbnail(productImage_, line->product.get());
    }
    // A distributor line's quantity and cost are the distributor's.
    quantity_->setEnabled(!distributor);
    cost_->setEnabled(!distributor);
    const auto errors = bloc_->lineEditor().orderDocumentItemErrors().valueOr(std::nullopt);
    using E = OrderDocumentItemErrors;
    orderEditorSetError(productError_, orderEditorHasItemError(errors, E::noProduct), vendorrules::lineErrorText(E::noProduct));
    // An empty optional takes an earlier error off the field, so both outcomes have to be passed
    // on.
    quantity_->setErrorText(orderEditorHasItemError(errors, E::noQuantity) ? std::optional<QString>(vendorrules::lineErrorText(E::noQuantity)) : std::nullopt);
    // The field shows one message at a time. A missing cost goes before a negative one, and with
    // neither the old message is cleared.
    if (orderEditorHasItemError(errors, E::noCost))
        cost_->setErrorText(vendorrules::lineErrorText(E::noCost));
    else if (orderEditorHasItemError(errors, E::negativeCost))
        cost_->setErrorText(vendorrules::lineErrorText(E::negativeCost));
    else
        cost_->setErrorText(std::nullopt);
}

// Opens the line form for an existing line, or for a new one of the given type when line is null.
void openOrderItemEditor(QWidget* from, OrderDocumentType type, const std::shared_ptr<OrderDocumentItem>& line)
{
    auto bloc = blocProvider().vendors();
    if (!bloc)
        return;
    // Has to come before the editor is created below: its constructor fills the fields from the
    // selected line, and a late selection would leave them with the previous one.
    if (line)
        bloc->lineEditor().selectOrderDocumentItemToEdit(*line);
    else
        bloc->lineEditor().startNewOrderDocumentItem(type);
    // Done is written before the dialog exists, so it shares this handle, which receives its
    // dialog in the last statement.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    options.titleText = line ? QStringLiteral("Edit Item") : QStringLiteral("Add Item");
    std::weak_ptr<VendorsBloc> weak = bloc;
    // The original line is captured beside the edited one in the bloc, and the check gets it, null
    // for a new line. The captured pointer also keeps that line alive while the dialog is open.
    options.onDone = [weak, handle, type, line]() {
        auto b = weak.lock();
        if (!b)
            return;
        // Every check runs before the document changes; a refusal keeps the editor open.
        if (!b->lineEditor().validateOrderDocumentItem(type, line))
            return;
        b->lineEditor().editOrderDocumentItem(type);
        handle->close();
    };
    *handle = showEditDialog(new OrderItemEditor(bloc), from, std::move(options));
}

} // namespace olp
