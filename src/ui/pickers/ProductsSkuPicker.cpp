/*
 * Lets the user choose a SKU in two steps: ProductsSkuPicker embeds the single-product picker, and
 * a picked product opens a SkuChoicePage on the navigator found from the picker. The page computes
 * its choices once, through skuChoices, and builds one SkuChoiceCell for each. A tap goes from the
 * cell to the page's lambda, which adds the product, and on to the caller's callback. The skip
 * list and useMinConversionFactor act twice: on the products offered, then on the SKUs of the
 * chosen one.
 */
#include "ui/pickers/ProductsSkuPicker.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// Filters first and looks for the lowest factor second, so an inactive or skipped SKU is never the
// one kept: with factors 1 (inactive), 6 and 12 the result is the SKU with 6. When nothing passes
// the filter the result is empty. The pointers in product.skus are dereferenced unchecked, so none
// may be null.
std::vector<ProductSkuPtr> skuChoices(const UIProduct& product, const std::vector<int>& skipSkuIds, bool useMinConversionFactor)
{
    std::vector<ProductSkuPtr> out;
    for (const auto& s : product.skus) {
        if (!s->active())
            continue;
        if (std::find(skipSkuIds.begin(), skipSkuIds.end(), s->id()) != skipSkuIds.end())
            continue;
        out.push_back(s);
    }
    if (useMinConversionFactor && !out.empty()) {
        ProductSkuPtr lowest;
        // The test is "less or equal" so that a later SKU replaces an equal one: for 6, 1, 1 the
        // third is kept.
        for (const auto& s : out)
            if (!lowest || s->conversion_factor() <= lowest->conversion_factor())
                lowest = s;
        out = {lowest};
    }
    // The comparison has to stay strict, as std::stable_sort requires. Factors 12, 1, 6 come out
    // as 1, 6, 12.
    std::stable_sort(out.begin(), out.end(),
                     [](const ProductSkuPtr& a, const ProductSkuPtr& b) { return a->conversion_factor() < b->conversion_factor(); });
    return out;
}

QString skuBarcodesText(const products::ProductSku& sku)
{
    return toStringList(sku.barcodes()).join(QStringLiteral(", "));
}

QString skuBarcodesTooltip(const products::ProductSku& sku)
{
    return sku.barcodes_size() >= 2 ? skuBarcodesText(sku) : QString();
}

std::optional<QString> skuPriceText(const products::ProductSku& sku)
{
    // Asks whether a price is set, not how much it is, so a price of 0 cents still gives a text.
    if (!sku.has_price())
        return std::nullopt;
    return currencyTextFromCents(sku.price().value());
}

int skuChoiceCellHeight(const products::ProductSku& sku)
{
    // Uses the same test as skuPriceText, so the taller cell goes with the extra price line. After
    // the cell's margins and spacing, 70 leaves (70 - 12 - 4) / 3 = 18 pixels a line and 100
    // leaves (100 - 12 - 6) / 4 = 20.5.
    return sku.has_price() ? 100 : 70;
}

// ---- the picker ------------------------------------------------------------------------

namespace {

QLabel* skuChoiceLine(QWidget* parent, const QString& label, const QString& value, bool elide = false)
{
    auto* line = new QLabel(parent);
    line->setTextFormat(Qt::RichText);
    // A rich label would take the press for its links; the cell takes the tap.
    line->setTextInteractionFlags(Qt::NoTextInteraction);
    // Both parts are escaped because the label reads its text as HTML; a unit containing "<" would
    // otherwise be taken for markup.
    line->setText(QStringLiteral("<span style=\"color:#9E9E9E\">") + label.toHtmlEscaped() +
                  QStringLiteral("</span><span style=\"color:black\">") + value.toHtmlEscaped() + QStringLiteral("</span>"));
    ZizidTheme::appText(15, Qt::black, 500).applyTo(line);
    if (elide)
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return line;
}

} // namespace

SkuChoiceCell::SkuChoiceCell(ProductSkuPtr sku, std::function<void(const ProductSkuPtr&)> onPicked, QWidget* parent)
    : QWidget(parent), sku_(std::move(sku)), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("skuChoiceCell"));
    setCursor(Qt::PointingHandCursor);
    // Reads sku_, since the sku argument has already been moved from. It must not be null.
    setFixedHeight(skuChoiceCellHeight(*sku_));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 6, 16, 6);
    column->setSpacing(2);
    column->addWidget(skuChoiceLine(this, QStringLiteral("Unit of Measure: "), qs(sku_->unit_of_measure())));
    column->addWidget(skuChoiceLine(this, QStringLiteral("Conversion Factor: "), QString::number(sku_->conversion_factor())));
    if (auto price = skuPriceText(*sku_))
        column->addWidget(skuChoiceLine(this, QStringLiteral("Price: "), *price));
    // One line: the layout elides nothing of a rich label, so the text is cut to the width
    // by the plain barcode label.
    auto* barcodeRow = new QWidget(this);
    auto* row = new QHBoxLayout(barcodeRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* label = new QLabel(QStringLiteral("Barcode: "), barcodeRow);
    ZizidTheme::appText(15, QColor(ZizidTheme::kGrey), 500).applyTo(label);
    row->addWidget(label);
    auto* barcodes = new QLabel(barcodeRow);
    barcodes->setObjectName(QStringLiteral("skuBarcodes"));
    ZizidTheme::appText(15, Qt::black, 500).applyTo(barcodes);
    // Ignoring the text's own width keeps a long barcode list from widening the cell; the stretch
    // of 1 below gives the label what "Barcode: " leaves over.
    barcodes->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const QString text = skuBarcodesText(*sku_);
    barcodes->setText(text);
    barcodes->setToolTip(skuBarcodesTooltip(*sku_));
    // Set on the row as well, so hovering over the "Barcode: " caption shows the same tooltip.
    barcodeRow->setToolTip(barcodes->toolTip());
    row->addWidget(barcodes, 1);
    column->addWidget(barcodeRow);
}

void SkuChoiceCell::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A press dragged off the cell and released outside it picks nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onPicked_)
        onPicked_(sku_);
}

SkuChoicePage::SkuChoicePage(UIProductPtr product, OnSkuPicked onPicked, std::vector<int> skipSkuIds, bool useMinConversionFactor,
                             QWidget* parent)
    : QWidget(parent), product_(std::move(product))
{
    setObjectName(QStringLiteral("skuChoicePage"));
    choices_ = skuChoices(*product_, skipSkuIds, useMinConversionFactor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PickerHeaderBar(product_->title, {}, true, this));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget;
    list->setAutoFillBackground(true);
    QPalette p = list->palette();
    p.setColor(QPalette::Window, Qt::white);
    list->setPalette(p);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Each cell's lambda holds its own copies of the callback and the product pointer, so it does
    // not reach back into the page.
    const auto shared = product_;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (i > 0) {
            auto* divider = new QFrame(list);
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
            rows->addWidget(divider);
        }
        rows->addWidget(new SkuChoiceCell(choices_[i], [onPicked, shared](const ProductSkuPtr& sku) {
            if (onPicked)
                onPicked(shared, sku);
        }, list));
    }
    // Takes up the spare height so that the fixed-height cells stay together at the top.
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
}

// The options are needed twice: options_ keeps a copy for the SKU pages, and only then is the
// argument moved into the products picker.
ProductsSkuPicker::ProductsSkuPicker(OnSkuPicked onPicked, ProductsPickerOptions options, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), options_(options)
{
    setObjectName(QStringLiteral("productsSkuPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    products_ = ProductsPicker::single(
        [this](const UIProductPtr& product) {
            // Looked up at each pick, not in the constructor, when the picker may not yet be on a
            // navigator. Without one the pick has no effect.
            Navigator* navigator = Navigator::of(this);
            if (!navigator)
                return;
            navigator->push(new SkuChoicePage(product, onPicked_, options_.skipSkuIds, options_.useMinConversionFactor));
        },
        std::move(options), this);
    column->addWidget(products_);
}

} // namespace olp
