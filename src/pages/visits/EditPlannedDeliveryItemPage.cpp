/*
 * Edits the draft of one planned delivery line held by planning_, which belongs to the visits bloc
 * and must outlive the page. Typing and picking are passed to planning_, and its draft and error
 * streams both lead back to refresh(), which switches between the add button and the product card
 * and sets the error lines. The quantity and price texts are not touched by refresh(), so a stream
 * update cannot overwrite what the user is typing. done() leaves the page only when planning_
 * accepts the line.
 */
#include "pages/visits/EditPlannedDeliveryItemPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "pages/visits/PlannedDeliveryProductCard.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QString plannedEditorMoneyText(int cents)
{
    // Dividing by 100.0 keeps the cents: 1250 gives "12.50" and 5 gives "0.05". The currency sign
    // is a separate label beside the field.
    return QString::number(static_cast<double>(cents) / 100.0, 'f', 2);
}

QLabel* plannedEditorErrorLine(QWidget* parent)
{
    auto* label = new QLabel(parent);
    ZizidTheme::textStyle(13, ZizidTheme::brand(), 400).applyTo(label);
    // Hidden from the start, so the line takes no room in the column until there is an error to
    // show.
    label->hide();
    return label;
}

void plannedEditorShowError(QLabel* label, const QString& text)
{
    label->setText(text);
    // An empty text means no error and hides the line again.
    label->setVisible(!text.isEmpty());
}

} // namespace

EditPlannedDeliveryItemPage::EditPlannedDeliveryItemPage(VisitsBloc& visits, const std::optional<UIVisitItem>& item, QWidget* parent)
    : QWidget(parent), visits_(visits), planning_(visits.deliveryPlanning())
{
    setObjectName(QStringLiteral("editPlannedDeliveryItem"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the grey panel would not appear.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#editPlannedDeliveryItem { background: $grey100; border-radius: 12px; }")));
    // The line carries only the SKU's id, while the card is given the whole SKU, so it is looked
    // up among the product's SKUs. If none matches, sku_ stays empty and the card is bound with a
    // null SKU.
    if (item && item->product && item->skuId)
        for (const auto& sku : item->product->skus())
            if (sku.id() == *item->skuId) {
                sku_ = sku;
                break;
            }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    back_ = new QPushButton(this);
    back_->setFlat(true);
    back_->setIcon(icons::icon(QStringLiteral("arrow_back")));
    back_->setIconSize(QSize(24, 24));
    back_->setFixedSize(40, 40);
    outer->addWidget(back_, 0, Qt::AlignLeft);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll, 1);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("editPlannedDeliveryItemContent"));
    // The selector names this one widget, so the background does not spread to the fields and
    // labels inside it.
    content->setStyleSheet(ZizidTheme::themed(QStringLiteral("#editPlannedDeliveryItemContent { background: $grey100; }")));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 4, 12, 12);
    column->setSpacing(10);

    auto* heading = new QLabel(QStringLiteral("Product:"), content);
    ZizidTheme::textStyle(16, QColor(ZizidTheme::kGrey800), 700).applyTo(heading);
    column->addWidget(heading);
    addProduct_ = new QPushButton(QStringLiteral("+  Add "), content);
    addProduct_->setCursor(Qt::PointingHandCursor);
    addProduct_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $grey300; border: none; border-radius: 10px; padding: 14px;"
                       " font-size: 16px; font-weight: 700; color: $grey800; }")));
    column->addWidget(addProduct_);
    productCard_ = new PlannedDeliveryProductCard(content);
    column->addWidget(productCard_);
    productError_ = plannedEditorErrorLine(content);
    column->addWidget(productError_);

    auto* quantityLabel = new QLabel(QStringLiteral("Quantity"), content);
    column->addWidget(quantityLabel);
    quantity_ = new QLineEdit(content);
    quantity_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    column->addWidget(quantity_);
    quantityError_ = plannedEditorErrorLine(content);
    column->addWidget(quantityError_);

    auto* priceLabel = new QLabel(QStringLiteral("Price"), content);
    column->addWidget(priceLabel);
    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(new QLabel(QStringLiteral("$"), content));
    price_ = new QLineEdit(content);
    price_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    priceRow->addWidget(price_, 1);
    column->addLayout(priceRow);
    priceError_ = plannedEditorErrorLine(content);
    column->addWidget(priceError_);
    for (auto* field : {quantity_, price_})
        field->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QLineEdit { background: white; border: 1px solid $grey; border-radius: 4px; padding: 8px; }")));

    done_ = new QPushButton(icons::icon(QStringLiteral("check"), ZizidTheme::brand()), QStringLiteral("Done "), content);
    done_->setCursor(Qt::PointingHandCursor);
    done_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $grey300; border: none; border-radius: 10px; padding: 14px;"
                       " font-size: 16px; font-weight: 700; color: $grey800; }")));
    column->addWidget(done_);
    column->addStretch(1);
    // The content widget was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(content);

    // The fields start from the line once; filling them is no change of the line.
    if (item && item->addActual)
        quantity_->setText(QString::number(*item->addActual));
    // A new line leaves the price blank and does not show "0.00", so an untouched price can be
    // told from a typed zero.
    if (item)
        price_->setText(plannedEditorMoneyText(item->price));

    connect(back_, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    // The picker is asked to show the vendor when a product is first added, but not when the
    // product on the card is being replaced.
    connect(addProduct_, &QPushButton::clicked, this, [this]() { openPicker(true); });
    connect(productCard_, &PlannedDeliveryProductCard::tapped, this, [this]() { openPicker(false); });
    // textEdited fires for the user's typing only, not for setText(). The starting values and the
    // price set by applyPicked() are therefore not sent back through these two handlers.
    connect(quantity_, &QLineEdit::textEdited, this, [this](const QString& text) { planning_.changeItemQuantity(text); });
    connect(price_, &QLineEdit::textEdited, this, [this](const QString& text) { planning_.changeItemPrice(text); });
    connect(done_, &QPushButton::clicked, this, &EditPlannedDeliveryItemPage::done);

    QPointer<EditPlannedDeliveryItemPage> self(this);
    planning_.selectedItem().listen(this, [self](const std::shared_ptr<PlannedLineDraft>&) {
        if (self)
            self->refresh();
    });
    planning_.plannedDeliveryErrors().listen(this, [self](const DeliveryErrorList&) {
        if (self)
            self->refresh();
    });
    // Sets the first visible state without relying on the streams to deliver a value on
    // subscription.
    refresh();
}

EditPlannedDeliveryItemPage::~EditPlannedDeliveryItemPage() = default;

void EditPlannedDeliveryItemPage::refresh()
{
    // A stream that has no draft yet is treated like a draft without a product, so the add button
    // is shown.
    const auto draft = planning_.selectedItem().valueOr(nullptr);
    const bool hasProduct = draft && draft->line.product;
    addProduct_->setVisible(!hasProduct);
    productCard_->setVisible(hasProduct);
    if (hasProduct)
        productCard_->bind(*draft->line.product, draft->line.productImage.get(), sku_ ? &*sku_ : nullptr);
    const auto errors = planning_.plannedDeliveryErrors().valueOr({});
    plannedEditorShowError(productError_, hasDeliveryError(errors, DeliveryErrors::noProduct) ? QStringLiteral("Select Product ") : QString());
    plannedEditorShowError(quantityError_, hasDeliveryError(errors, DeliveryErrors::noQuantity) ? QStringLiteral("Input Quantity") : QString());
    QString priceError;
    // There is one line for price errors, so a clash with the same product at another price wins
    // over a missing price.
    if (hasDeliveryError(errors, DeliveryErrors::alreadyHasItem))
        priceError = QStringLiteral("Same product has different prices");
    else if (hasDeliveryError(errors, DeliveryErrors::noPrice))
        priceError = QStringLiteral("Input Price");
    plannedEditorShowError(priceError_, priceError);
}

void EditPlannedDeliveryItemPage::applyPicked(const UIProduct& product, const products::ProductSku& sku)
{
    // Replaces whatever price was typed before, since that belonged to the earlier choice.
    price_->setText(plannedEditorMoneyText(plannedSkuPrice(sku, product.price)));
    // Must be stored before planning_ is told: if the change publishes the draft at once,
    // refresh() binds the card with sku_, and the card would pair the new product with the old
    // SKU.
    sku_ = sku;
    planning_.changeItemProduct(product, sku);
}

void EditPlannedDeliveryItemPage::openPicker(bool showVendor)
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    ProductsPickerOptions options;
    options.backButton = true;
    options.showVendor = showVendor;
    QPointer<EditPlannedDeliveryItemPage> self(this);
    // Held weakly, like the page, because the picker's callback runs later, when either may be
    // gone.
    QPointer<Navigator> navigator(nav);
    nav->push(new ProductsSkuPicker(
        [self, navigator](const UIProductPtr& product, const ProductSkuPtr& sku) {
            // Back from the SKU page and the product page to the editor.
            if (navigator) {
                navigator->pop();
                navigator->pop();
            }
            // The pages are popped whatever was picked, but the line changes only when both a
            // product and a SKU came back.
            if (self && product && sku)
                self->applyPicked(*product, *sku);
        },
        options));
}

void EditPlannedDeliveryItemPage::done()
{
    // A refused line keeps the page open with its fields as they are, so the user can correct them
    // and press again.
    if (!planning_.addItem())
        return;
    if (Navigator* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
