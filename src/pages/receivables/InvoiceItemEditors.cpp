/*
 * Holds the editors for an invoice line, an existing one or a new one. A key press goes from the
 * keypad, with the selected field, to the invoice bloc; the bloc's stream brings the changed item
 * back, and show() writes it into the fields, so the widgets never compute a value themselves. A
 * new line passes through three steps, product, SKU and setup, each pushed on the navigator by the
 * choice before it. Deleting and adding are left to callbacks from the owner, which also closes
 * the dialog.
 */
#include "pages/receivables/InvoiceItemEditors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/invoice/InvoiceBloc.h"
#include "blocs/invoice/InvoiceTotals.h"
#include "models/Money.h"
#include "pages/receivables/InvoicePageRules.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/pickers/MarketsSkuPicker.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/UnderlinedInput.h"

namespace olp {

namespace {

// Puts the small variant's prefix in front of the file name: url "img" and path "a.png" give
// "img/small-a.png".
QString invoiceImageAddress(const products::ProductImage& image)
{
    return QString::fromStdString(image.url()) + QStringLiteral("/small-") + QString::fromStdString(image.path());
}

// The unit and factor of the SKU of that id: "Unit - factor"; a SKU the product lacks
// shows its id.
QString invoiceSkuLine(const google::protobuf::RepeatedPtrField<products::ProductSku>* skus, const std::vector<ProductSkuPtr>* uiSkus, int skuId)
{
    // A unit "Case" with factor 12 reads "Case - 12". For a SKU id of 7 that neither list
    // contains, the function ends with "SKU 7".
    auto text = [](const products::ProductSku& sku) {
        return QString::fromStdString(sku.unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku.conversion_factor());
    };
    // The same lookup over two kinds of list: a visit item's product has plain messages, a picked
    // product has shared pointers that may be null. Each card passes one list and null for the
    // other.
    if (skus)
        for (const auto& sku : *skus)
            if (sku.id() == skuId)
                return text(sku);
    if (uiSkus)
        for (const auto& sku : *uiSkus)
            if (sku && sku->id() == skuId)
                return text(*sku);
    return QStringLiteral("SKU ") + QString::number(skuId);
}

// Sets the card's layout, so it can run only once for a card. The picture is stretched to a 64
// pixel square whatever its proportions are.
void buildInvoiceCard(QWidget* card, const QString& imageUrl, bool onWhite, const QString& title, const QString& code, const QString& sku)
{
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(8, 8, 8, 8);
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("productPicture"));
    picture->setFixedSize(64, 64);
    picture->setScaledContents(true);
    if (onWhite)
        picture->setStyleSheet(QStringLiteral("background: white;"));
    networkimage::showOn(picture, imageUrl);
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* col = new QVBoxLayout();
    auto* t = ZizidTheme::label(title, ZizidTheme::bodyText(16, 700, Qt::black), card);
    t->setObjectName(QStringLiteral("productTitle"));
    t->setWordWrap(true);
    // Limits a wrapped title to two lines: with a line spacing of 20 that is 20 * 2 + 2 = 42
    // pixels.
    t->setMaximumHeight(t->fontMetrics().lineSpacing() * 2 + 2);
    col->addWidget(t);
    col->addWidget(ZizidTheme::label(code, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), card));
    auto* s = ZizidTheme::label(sku, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), card);
    s->setObjectName(QStringLiteral("productSku"));
    col->addWidget(s);
    row->addLayout(col, 1);
}

QWidget* invoiceGreyPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("invoiceEditorPanel"));
    // Makes Qt paint the background from the style sheet. The rule names the panel's own id, so
    // the card and the keypad on it are not coloured as well.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#invoiceEditorPanel { background: #EEEEEE; border-radius: 12px; }"));
    return panel;
}

// Keeps "no count yet" apart from a count of zero: the first shows "-", the second "0".
QString invoiceCountText(std::optional<int> count)
{
    return count ? QString::number(*count) : QStringLiteral("-");
}

} // namespace

// Works without a product too: title and code stay empty and the SKU line falls back to the id. A
// missing SKU id is looked up as 0.
InvoiceProductCard::InvoiceProductCard(const UIVisitItem& item, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceProductCard"));
    const auto* product = item.product.get();
    buildInvoiceCard(this, item.productImage ? invoiceImageAddress(*item.productImage) : QString(), false,
              product ? QString::fromStdString(product->title()) : QString(), product ? QString::fromStdString(product->code()) : QString(),
              invoiceSkuLine(product ? &product->skus() : nullptr, nullptr, item.skuId.value_or(0)));
}

InvoiceProductCard::InvoiceProductCard(const UIProduct& product, int skuId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceProductCard"));
    buildInvoiceCard(this, product.image ? invoiceImageAddress(*product.image) : QString(), true, product.title, product.code,
              invoiceSkuLine(nullptr, &product.skus, skuId));
}

// onKey must be a callable function, since it is called without a check and an empty one would
// throw at the first key.
InvoiceKeypadFields::InvoiceKeypadFields(OnKey onKey, QWidget* parent) : QWidget(parent), onKey_(std::move(onKey))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    // Label and input both select their field, 0 for the count and 1 for the price. select()
    // touches both inputs, so it must not run before count_ and price_ are set; clicks arrive only
    // after the constructor.
    auto field = [this, row](const QString& label, int index) {
        auto* box = new QVBoxLayout();
        auto* l = new QPushButton(label, this);
        l->setObjectName(index == 0 ? QStringLiteral("countLabel") : QStringLiteral("priceLabel"));
        l->setFlat(true);
        l->setStyleSheet(QStringLiteral("QPushButton { border: none; font-weight: 700; font-size: 16px; color: black; }"));
        connect(l, &QPushButton::clicked, this, [this, index]() { select(index); });
        box->addWidget(l, 0, Qt::AlignHCenter);
        auto* input = new UnderlinedInput(Qt::black, [this, index]() { select(index); }, index == selected_, QString(), 60, this);
        input->setObjectName(index == 0 ? QStringLiteral("countInput") : QStringLiteral("priceInput"));
        box->addWidget(input, 0, Qt::AlignHCenter);
        row->addLayout(box);
        return input;
    };
    count_ = field(QStringLiteral("Count"), 0);
    price_ = field(QStringLiteral("Price"), 1);
    col->addLayout(row);
    // selected_ is read when the key is pressed, not when the pad is built, so one pad serves both
    // fields.
    auto* pad = new NumberPad([this](const QString& key) { onKey_(selected_, key); }, 260, 300, QMargins(10, 10, 10, 10), false, this);
    pad->setObjectName(QStringLiteral("invoiceKeypad"));
    col->addWidget(pad, 0, Qt::AlignHCenter);
}

// Moves only the marking and the target of the next key; the values in the fields stay as they
// are. field is 0 or 1.
void InvoiceKeypadFields::select(int field)
{
    selected_ = field;
    count_->setSelected(field == 0);
    price_->setSelected(field == 1);
}

// The only way the shown texts change. A key press alone alters nothing on screen until the owner
// comes back with the new values.
void InvoiceKeypadFields::setValues(const QString& count, const QString& price)
{
    count_->setValue(count);
    price_->setValue(price);
}

// The text as shown, which may be "-", and not a number to calculate with.
QString InvoiceKeypadFields::countText() const
{
    return count_->value();
}

QString InvoiceKeypadFields::priceText() const
{
    return price_->value();
}

// item is read only while the constructor runs and no reference to it is kept. Everything shown
// later comes from the bloc's visitItemToEdit stream, so the caller selects the item in the bloc
// beforehand.
InvoiceItemSetup::InvoiceItemSetup(std::shared_ptr<InvoiceBloc> bloc, const UIVisitItem& item, std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), onDelete_(std::move(onDelete))
{
    setObjectName(QStringLiteral("invoiceItemSetup"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = invoiceGreyPanel(this);
    outer->addWidget(panel);
    auto* col = new QVBoxLayout(panel);
    auto* top = new QHBoxLayout();
    top->addWidget(new InvoiceProductCard(item, panel), 1);
    auto* remove = new QPushButton(QStringLiteral("\u2296"), panel);
    remove->setObjectName(QStringLiteral("removeLine"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 28px; }")));
    connect(remove, &QPushButton::clicked, this, [this]() { askDelete(); });
    top->addWidget(remove, 0, Qt::AlignTop);
    col->addLayout(top);
    // The keypad callback takes its own share of the bloc and does not depend on this widget.
    auto b = bloc_;
    fields_ = new InvoiceKeypadFields(
        [b](int field, const QString& key) {
            // Backspace arrives as a key like the digits, so it is told apart here and sent to the
            // removing calls; all other keys are passed on as typed.
            const bool back = key == NumberPad::kBackspace;
            if (field == 0) {
                if (back)
                    b->removeStringToVisitItemAmount();
                else
                    b->addStringVisitItemAmount(key);
            } else if (back) {
                b->removeStringToVisitItemPrice();
            } else {
                b->addStringToVisitItemPrice(key);
            }
        },
        panel);
    col->addWidget(fields_);
    // Fills the fields at once from the given item. The stream then overrides them, and a null
    // from it is ignored, so the last values stay visible.
    show(item);
    bloc_->visitItemToEdit().listen(this, [this](const std::shared_ptr<UIVisitItem>& edited) {
        if (edited)
            show(*edited);
    });
}

// The actual count wins when it is set and not negative: addActual 3 with add 5 shows 3, and 0
// shows 0, but -1 falls back to 5. The price is in cents, so 1999 is formatted from 19.99.
void InvoiceItemSetup::show(const UIVisitItem& item)
{
    std::optional<int> count;
    if (item.addActual && *item.addActual >= 0)
        count = *item.addActual;
    else
        count = item.add;
    fields_->setValues(invoiceCountText(count), currencyText(item.price / 100.0));
}

void InvoiceItemSetup::askDelete()
{
    // The alert belongs to the window and not to this editor, so it can still be open when the
    // editor is gone. Hence the weak pointer in "Confirm", which only calls the owner's callback;
    // the line is removed there.
    auto* alert = new CupertinoAlert(window());
    alert->setObjectName(QStringLiteral("deleteLineAlert"));
    alert->setMessage(QStringLiteral("Delete Pick Order Item"));
    QPointer<InvoiceItemSetup> self(this);
    alert->addAction(QStringLiteral("Confirm"), [self]() {
        if (self && self->onDelete_)
            self->onDelete_();
    },
                     QColor(ZizidTheme::kBrand));
    alert->addAction(QStringLiteral("Cancel"));
    alert->present();
}

// item may be null, because the caller passes whatever the bloc holds. The page then has no
// product card, and its fields stay unfilled until the stream delivers an item.
InvoiceProductSetupPage::InvoiceProductSetupPage(std::shared_ptr<InvoiceBloc> bloc, std::shared_ptr<UIPickOrderItem> item,
                                                 std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("invoiceProductSetupPage"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelNewLine"));
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    add->setObjectName(QStringLiteral("addNewLine"));
    for (auto* b : {cancel, add}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 6px; }")));
    }
    bar->addWidget(cancel);
    bar->addStretch();
    bar->addWidget(ZizidTheme::label(QStringLiteral("Product Setup"), ZizidTheme::appText(18, Qt::black, 500), this));
    bar->addStretch();
    bar->addWidget(add);
    outer->addLayout(bar);
    // Takes only this page off the navigator, which leads back to the page it was pushed over. The
    // bloc is not told, so the item it started remains there until another is started.
    connect(cancel, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->removeRoute(this);
    });
    // The button closes nothing itself: onAdd adds the line and closes the dialog around all the
    // steps. It is captured by value, as the page has no member for it.
    connect(add, &QPushButton::clicked, this, [onAdd]() {
        if (onAdd)
            onAdd();
    });
    auto* panel = invoiceGreyPanel(this);
    outer->addWidget(panel);
    auto* col = new QVBoxLayout(panel);
    if (item && item->product)
        col->addWidget(new InvoiceProductCard(*item->product, item->productsSkuId, panel));
    auto b = bloc_;
    fields_ = new InvoiceKeypadFields(
        [b](int field, const QString& key) {
            // The same split as in InvoiceItemSetup, but sent to the calls for the new item
            // instead of the visit's item.
            const bool back = key == NumberPad::kBackspace;
            if (field == 0) {
                if (back)
                    b->removeStringToPickOrderItemAmount();
                else
                    b->addStringToPickOrderItemAmount(key);
            } else if (back) {
                b->removeStringToPickOrderItemPrice();
            } else {
                b->addStringToPickOrderItemPrice(key);
            }
        },
        panel);
    col->addWidget(fields_);
    outer->addStretch();
    if (item)
        show(*item);
    bloc_->newPickOrderItem().listen(this, [this](const std::shared_ptr<UIPickOrderItem>& latest) {
        if (latest)
            show(*latest);
    });
}

// The price of a new item is already in currency units and is not divided by 100: 19.99 here
// corresponds to 1999 in a visit item.
void InvoiceProductSetupPage::show(const UIPickOrderItem& item)
{
    fields_->setValues(invoiceCountText(item.amount), currencyText(item.price));
}

// A null product gives an empty title and is handed to the picker as it is. The page does not
// leave after a pick; onPicked decides what follows, and the arrow removes this page.
InvoiceSkuPage::InvoiceSkuPage(UIProductPtr product, std::function<void(const ProductSkuPtr&)> onPicked, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceSkuPage"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto* back = new QPushButton(QStringLiteral("\u2190"), this);
    back->setObjectName(QStringLiteral("skuBack"));
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 20px; }"));
    connect(back, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->removeRoute(this);
    });
    bar->addWidget(back);
    bar->addWidget(ZizidTheme::label(product ? product->title : QString(), ZizidTheme::appText(17, Qt::black, 600), this), 1);
    outer->addLayout(bar);
    auto* list = new MarketsSkuPicker(product, std::move(onPicked), this);
    list->setObjectName(QStringLiteral("invoiceSkuList"));
    outer->addWidget(list);
    outer->addStretch();
}

InvoiceAddNewItem::InvoiceAddNewItem(std::shared_ptr<InvoiceBloc> bloc, std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), onAdd_(std::move(onAdd))
{
    setObjectName(QStringLiteral("invoiceAddNewItem"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    ProductsPickerOptions options;
    // The picker is the first of the steps and sits inside the dialog, so it gets no back button.
    options.backButton = false;
    QPointer<InvoiceAddNewItem> self(this);
    col->addWidget(ProductsPicker::single(
        [self](const UIProductPtr& product) {
            if (self)
                self->pickProduct(product);
        },
        options, this));
}

void InvoiceAddNewItem::pickProduct(const UIProductPtr& product)
{
    // Without a navigator above the widget, or with a null product, the pick is ignored.
    Navigator* nav = Navigator::of(this);
    if (!nav || !product)
        return;
    QPointer<InvoiceAddNewItem> self(this);
    // The product is captured along with the weak pointer because the SKU page reports only the
    // SKU, while pickSku needs both.
    nav->push(new InvoiceSkuPage(product, [self, product](const ProductSkuPtr& sku) {
        if (self && sku)
            self->pickSku(product, sku);
    }));
}

void InvoiceAddNewItem::pickSku(const UIProductPtr& product, const ProductSkuPtr& sku)
{
    // Must come before newPickOrderItem() is read below, or the setup page would be built from
    // whatever the bloc held before this pick. sku is used unchecked, so callers pass a real one.
    bloc_->startNewPickOrderItem(product, sku->id());
    if (Navigator* nav = Navigator::of(this))
        nav->push(new InvoiceProductSetupPage(bloc_, bloc_->newPickOrderItem().valueOr(nullptr), onAdd_));
}

} // namespace olp
