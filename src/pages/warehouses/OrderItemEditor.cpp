/*
 * Edits one line of a purchase document in a dialog. The line itself lives in the bloc's line
 * editor: typed text and picked products go there, and its streams call show(), which redraws the
 * product area and the errors. openOrderItemEditor must put a line into the bloc before it builds
 * the widget, because the constructor reads that line to fill the fields. Done validates first,
 * then writes the line to the document and closes. Lines of type DazevaReceiptItem follow a
 * separate path: no SKU, and quantity and cost locked.
 */
#include "pages/warehouses/OrderItemEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "pages/warehouses/InventoryCells.h"
#include "pages/warehouses/OrderEditorControls.h"
#include "ui/EditDialog.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/InputFormatters.h"

namespace olp {

namespace {

// No error list at all counts as no error, the same as a list without e.
bool orderItemHasError(const std::optional<std::vector<OrderDocumentItemErrors>>& errors, OrderDocumentItemErrors e)
{
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

} // namespace

// The order matters: the widgets are created, the fields are filled from the held line, and only
// then do the listeners start, since show() uses every control without a null check.
OrderItemEditor::OrderItemEditor(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), products_(std::move(products))
{
    setObjectName(QStringLiteral("orderItemEditor"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(10);
    productError_ = ordereditor::errorLabel(QStringLiteral("productError"));
    col->addWidget(productError_);
    product_ = ordereditor::rowButton(QStringLiteral("selectProduct"));
    col->addWidget(product_);
    // The picked product's card: picture, title, package; a distributor line can drop it.
    productCard_ = new QWidget();
    productCard_->setObjectName(QStringLiteral("orderItemProductCard"));
    productCard_->setAttribute(Qt::WA_StyledBackground);
    productCard_->setStyleSheet(QStringLiteral("#orderItemProductCard { background: white; border-radius: 10px; }"));
    // 90 is the 80 pixel picture plus the 5 pixel margins above and below it.
    productCard_->setFixedHeight(90);
    {
        auto* row = new QHBoxLayout(productCard_);
        row->setContentsMargins(5, 5, 5, 5);
        productImage_ = new QLabel();
        productImage_->setFixedSize(80, 80);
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
    // The picker callbacks are handed to other widgets and may fire after this editor is gone, so
    // they hold a guarded pointer and test it first.
    QPointer<OrderItemEditor> self(this);
    connect(removeProduct_, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        // The line is read at the time of the click, since the bloc may have replaced it after the
        // editor was built.
        const auto edited = self->bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
        if (!edited)
            return;
        // A copy without the product becomes the edited line.
        auto copy = edited->clone();
        // Only the clone loses its product; the object the bloc held until now is left as it was.
        copy->product.reset();
        self->bloc_->lineEditor().selectOrderDocumentItemToEdit(*copy);
        self->show();
    });
    connect(product_, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        // Without a navigator there is nowhere to push a picker, and the click has no effect.
        Navigator* nav = Navigator::of(self);
        if (!nav)
            return;
        if (self->isDistributorLine()) {
            // A distributor line takes a product without a SKU; its cost stays.
            auto* picker = ProductsPicker::single([self](const UIProductPtr& product) {
                if (!self)
                    return;
                // The picker is popped first here; the editor stays below it and is refreshed once
                // the product is assigned.
                if (Navigator* n = Navigator::of(self))
                    n->pop();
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
                // The picker may report a product without a SKU, which goes on as an empty
                // optional. The returned line can be null too, and then the cost below counts as
                // 0.
                const auto line = self->bloc_->lineEditor().assignProductToOrderDocumentItem(product, sku ? std::optional<products::ProductSku>(*sku) : std::nullopt);
                // The cost that comes with the product shows in the field: the last receipt's
                // when there is one.
                const double cost = line && line->cost ? *line->cost / 100.0 : 0.0;
                // Costs are stored in hundredths. A stored 1250 becomes 12.5 and the field is
                // labelled "Last Purchase Cost"; a missing or zero cost puts 0 in the field under
                // the plain "Cost" label.
                self->showsLastPurchaseCost_ = cost != 0;
                self->cost_->setLabelText(self->showsLastPurchaseCost_ ? QStringLiteral("Last Purchase Cost") : QStringLiteral("Cost"));
                self->cost_->setText(numberText(cost));
                self->show();
                if (Navigator* n = Navigator::of(self)) {
                    // This path removes two pages where the distributor path removes one, so it
                    // counts on two pages lying above the editor when the SKU is chosen. A change
                    // in the picker's own navigation has to be matched here.
                    n->pop();
                    n->pop();
                }
            },
            options);
        nav->push(picker);
        // Opening the picker empties its vendor choice; the document's vendor is chosen
        // after it, so the picker offers that vendor's products first.
        if (const auto vendor = self->documentVendor())
            if (const auto& products = self->products_)
                products->pickers().changeProductVendorSelect(vendor);
    });
    // Quantity and cost are filled from the line here once. show() leaves their text alone, so a
    // refresh set off by a keystroke does not rewrite what is being typed.
    const auto line = bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
    // The field callbacks hold the bloc weakly and drop the change if it is gone.
    std::weak_ptr<VendorsBloc> weak = bloc_;
    AppTextFieldOptions qty;
    qty.labelText = QStringLiteral("Quantity");
    qty.keyboardType = AppKeyboardType::number;
    qty.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->lineEditor().changeOrderDocumentItemQuantity(text);
    };
    quantity_ = new AppTextField(qty);
    quantity_->setObjectName(QStringLiteral("itemQuantity"));
    // A missing or zero quantity leaves the field empty instead of showing 0.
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
    // The same holds for cost, which is turned from hundredths into units first: 999 becomes 9.99.
    if (line && line->cost && *line->cost != 0)
        cost_->setText(numberText(*line->cost / 100.0));
    col->addWidget(cost_);
    col->addStretch(1);
    // Both streams lead to the same full refresh, so it does not matter whether the errors or the
    // line change first.
    bloc_->lineEditor().orderDocumentItemErrors().listen(this, [this](const std::optional<std::vector<OrderDocumentItemErrors>>&) { show(); });
    bloc_->lineEditor().selectedOrderDocumentItem().listen(this, [this](const OrderDocumentItemPtr&) { show(); });
    show();
}

// A purchase order line takes the vendor of the current order. Every other case, including no held
// line, looks at the current receipt. The result is null when that document is absent or has no
// vendor, and the picker's vendor choice is then left alone.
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

// The type of the held line decides this on each call, so it follows the bloc when the line is
// swapped. No held line gives false.
bool OrderItemEditor::isDistributorLine() const
{
    const auto line = bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
    return line && line->getType() == OrderDocumentItemType::DazevaReceiptItem;
}

// Redraws everything that depends on the held line and its errors, and can be called any number of
// times. The name hides QWidget::show(), so a bare show() in this class means this refresh and
// does not make the widget visible.
void OrderItemEditor::show()
{
    const auto line = bloc_->lineEditor().selectedOrderDocumentItem().valueOr(nullptr);
    const bool distributor = isDistributorLine();
    const bool hasProduct = line && line->product;
    product_->setText(QStringLiteral("Product:  + Select Product"));
    // The select button and the product card replace each other: exactly one of them is meant to
    // be visible at a time.
    product_->setVisible(!hasProduct);
    productCard_->setVisible(hasProduct);
    // Other line types get no remove icon, and once they have a product the select button is
    // hidden as well.
    removeProduct_->setVisible(distributor);
    if (hasProduct) {
        productTitle_->setText(line->product->title);
        // The package needs a SKU and is left out for distributor lines. A unit of "case" with a
        // factor of 12 reads "(case - 12)".
        productPackage_->setVisible(!distributor && line->sku);
        if (line->sku)
            productPackage_->setText(QStringLiteral("(") + QString::fromStdString(line->sku->unit_of_measure()) + QStringLiteral(" - ") +
                                     QString::number(line->sku->conversion_factor()) + QLatin1Char(')'));
        inventorycells::showProductThumbnail(productImage_, line->product.get());
    }
    // A distributor line's quantity and cost are the distributor's.
    quantity_->setEnabled(!distributor);
    cost_->setEnabled(!distributor);
    // No value and an empty optional both end up as no errors, which clears the messages below.
    const auto errors = bloc_->lineEditor().orderDocumentItemErrors().valueOr(std::nullopt);
    using E = OrderDocumentItemErrors;
    ordereditor::setError(productError_, orderItemHasError(errors, E::noProduct), vendorrules::lineErrorText(E::noProduct));
    quantity_->setErrorText(orderItemHasError(errors, E::noQuantity) ? std::optional<QString>(vendorrules::lineErrorText(E::noQuantity)) : std::nullopt);
    // The cost field has room for one message, so a missing cost takes precedence over a negative
    // one.
    if (orderItemHasError(errors, E::noCost))
        cost_->setErrorText(vendorrules::lineErrorText(E::noCost));
    else if (orderItemHasError(errors, E::negativeCost))
        cost_->setErrorText(vendorrules::lineErrorText(E::negativeCost));
    else
        cost_->setErrorText(std::nullopt);
}

// A null line means a new one of the given type. Without a bloc nothing opens.
void openOrderItemEditor(QWidget* from, std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, OrderDocumentType type,
                         const std::shared_ptr<OrderDocumentItem>& line)
{
    if (!bloc)
        return;
    // This has to come before the editor is constructed, as its constructor fills the fields from
    // the held line.
    if (line)
        bloc->lineEditor().selectOrderDocumentItemToEdit(*line);
    else
        bloc->lineEditor().startNewOrderDocumentItem(type);
    // The Done callback needs the handle before the dialog exists, so a shared, still empty handle
    // is captured and filled in when showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    options.titleText = line ? QStringLiteral("Edit Item") : QStringLiteral("Add Item");
    std::weak_ptr<VendorsBloc> weak = bloc;
    options.onDone = [weak, handle, type, line]() {
        auto b = weak.lock();
        if (!b)
            return;
        // Every check runs before the document changes; a refusal keeps the editor open.
        if (!b->lineEditor().validateOrderDocumentItem(type, line))
            return;
        // Reached only after validation accepted the line; the dialog closes last, once the
        // document has the change.
        b->lineEditor().editOrderDocumentItem(type);
        handle->close();
    };
    *handle = showEditDialog(new OrderItemEditor(bloc, std::move(products)), from, std::move(options));
}

} // namespace olp
