/*
 * Shows one pick-order line, with the texts in labels and the thumbnail painted by hand. setLine()
 * fills the labels and keeps a copy of the line, and paintEvent() takes the picture's address from
 * that copy.
 */
#include "pages/visits/PickOrderLineCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

constexpr int kPickOrderLineThumbnail = 80;

} // namespace

PickOrderLineCard::PickOrderLineCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickOrderLineCard"));
    setMinimumHeight(kPickOrderLineThumbnail + 8);
    auto* row = new QHBoxLayout(this);
    // The layout leaves the left side free for the painted thumbnail: the margin is 80 + 12 = 92,
    // the picture ends at 4 + 80 = 84, and 8 pixels remain before the text.
    row->setContentsMargins(kPickOrderLineThumbnail + 12, 4, 4, 4);
    auto* column = new QVBoxLayout;
    title_ = new QLabel(this);
    title_->setWordWrap(true);
    title_->setMaximumHeight(44);
    ZizidTheme::appText(16, Qt::black, 600).applyTo(title_);
    code_ = new QLabel(this);
    ZizidTheme::appText(14, QColor(ZizidTheme::kGrey700), 400).applyTo(code_);
    sku_ = new QLabel(this);
    ZizidTheme::appText(14, QColor(ZizidTheme::kGrey700), 400).applyTo(sku_);
    column->addWidget(title_);
    column->addWidget(code_);
    column->addWidget(sku_);
    column->addStretch(1);
    row->addLayout(column, 1);
}

void PickOrderLineCard::setLine(const UIPickOrderItem& line)
{
    // Kept because painting happens later, when the caller's line may be gone.
    line_ = line;
    title_->setText(line.product ? line.product->title : QString());
    code_->setText(line.product ? line.product->code : QString());
    QString sku;
    // Finds the SKU that the line names by its id; a unit "CS" with factor 12 reads "CS - 12".
    // Without a product or a match the label is empty, so nothing of the previous line remains.
    if (line.product)
        for (const auto& s : line.product->skus)
            if (s && s->id() == line.productsSkuId)
                sku = qs(s->unit_of_measure()) + QStringLiteral(" - ") + QString::number(s->conversion_factor());
    sku_->setText(sku);
    update();
}

QString PickOrderLineCard::titleText() const
{
    return title_->text();
}
QString PickOrderLineCard::codeText() const
{
    return code_->text();
}
QString PickOrderLineCard::skuText() const
{
    return sku_->text();
}

void PickOrderLineCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect square(4, 4, kPickOrderLineThumbnail, kPickOrderLineThumbnail);
    const QString address = productThumbnailUrl(line_.product.get());
    // The placeholder stays for a line without an address and while the picture loads; the
    // callback then repaints the card.
    QPixmap picture = networkimage::placeholder();
    if (!address.isEmpty())
        if (auto loaded = networkimage::pixmap(address, this, [this] { update(); }))
            picture = *loaded;
    p.drawPixmap(square, picture.scaled(square.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace olp
