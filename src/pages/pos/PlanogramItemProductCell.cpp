/*
 * Builds the line that shows a product with its price and SKU, and picks which price and SKU those
 * are. The static helpers hold the choice, so callers can resolve a SKU with skuOf() and pass it
 * to the constructor. The texts are set once during construction; a different product or SKU needs
 * a new cell.
 */
#include "pages/pos/PlanogramItemProductCell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

// Asks has_price() and not the amount, so a SKU price set to 0 is shown as 0 and does not fall
// back to the product's.
int PlanogramItemProductCell::shownPrice(const UIProduct& product, const products::ProductSku* sku, bool skuPrice)
{
    if (skuPrice && sku && sku->has_price())
        return sku->price().value();
    return product.price;
}

// Null entries are skipped in the search. The result is null for a product without SKUs, so
// callers must allow for that.
ProductSkuPtr PlanogramItemProductCell::skuOf(const UIProduct& product, int skuId)
{
    for (const auto& s : product.skus)
        if (s && s->id() == skuId)
            return s;
    return product.skus.empty() ? nullptr : product.skus.front();
}

PlanogramItemProductCell::PlanogramItemProductCell(std::shared_ptr<UIProduct> product, ProductSkuPtr sku, bool removable,
                                                   std::function<void()> onRemove, bool skuPrice, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("planogramItemProductCell"));
    setFixedHeight(90);
    auto* row = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setFixedSize(60, 60);
    picture->setScaledContents(true);
    networkimage::showOn(picture, productThumbnailUrl(product.get()));
    row->addWidget(picture);
    auto* texts = new QVBoxLayout;
    // A null product is accepted: the title stays blank and the price is shown for 0.
    auto* title = ZizidTheme::label(product ? product->title : QString(), ZizidTheme::bodyText(16, 600), this);
    title->setObjectName(QStringLiteral("productCellTitle"));
    texts->addWidget(title);
    priceText_ = QStringLiteral("Price: ") + simpleCurrencyText(product ? shownPrice(*product, sku.get(), skuPrice) : 0);
    texts->addWidget(ZizidTheme::label(priceText_, ZizidTheme::bodyText(14), this));
    // A unit "case" with factor 24 reads "(case - 24)"; without a SKU the text stays empty.
    if (sku)
        skuText_ = QStringLiteral("(") + QString::fromStdString(sku->unit_of_measure()) + QStringLiteral(" - ") +
                   QString::number(sku->conversion_factor()) + QStringLiteral(")");
    texts->addWidget(ZizidTheme::label(skuText_, ZizidTheme::bodyText(14), this));
    row->addLayout(texts, 1);
    if (removable) {
        auto* remove = new QPushButton(this);
        remove->setObjectName(QStringLiteral("removeProduct"));
        remove->setFlat(true);
        remove->setIcon(icons::icon(QStringLiteral("remove_circle_outline"), QColor(ZizidTheme::kBrand)));
        connect(remove, &QPushButton::clicked, this, [onRemove]() {
            if (onRemove)
                onRemove();
        });
        row->addWidget(remove);
    }
}

void PlanogramItemProductCell::setOnTap(std::function<void()> onTap)
{
    onTap_ = std::move(onTap);
    // Tests the member, as the parameter has been moved from. An empty function brings the arrow
    // cursor back.
    setCursor(onTap_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PlanogramItemProductCell::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the cell does not count as a tap.
    if (onTap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Runs a copy, so the handler may replace onTap_ or delete the cell while it runs; nothing
        // of the cell is used afterwards.
        auto tap = onTap_;
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
