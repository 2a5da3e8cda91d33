#include "pages/products/ProductCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

ProductCard::ProductCard(OnTap onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("productCard"));
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);

    auto* top = new QHBoxLayout();
    code_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    dot_ = new QWidget();
    dot_->setFixedSize(15, 15);
    top->addWidget(code_);
    top->addSpacing(10);
    top->addWidget(dot_);
    top->addStretch(1);
    col->addLayout(top);

    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 500, Qt::black));
    title_->setWordWrap(true);
    title_->setMaximumHeight(title_->fontMetrics().lineSpacing() * 2 + 2);
    col->addWidget(title_);
    family_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)));
    col->addWidget(family_);
    col->addSpacing(8);
    picture_ = new QLabel();
    picture_->setFixedSize(140, 187); // 0.75 as wide as tall
    picture_->setScaledContents(true);
    col->addWidget(picture_, 0, Qt::AlignHCenter);
    col->addSpacing(8);
    skus_ = new QWidget();
    skuRows_ = new QVBoxLayout(skus_);
    skuRows_->setContentsMargins(0, 0, 0, 0);
    skuRows_->setSpacing(4);
    col->addWidget(skus_);
    col->addStretch(1);

    auto* card = new ZizidCard(content, true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

void ProductCard::setProduct(const std::shared_ptr<UIProduct>& product)
{
    product_ = product;
    if (!product)
        return;
    code_->setText(product->code);
    dot_->setStyleSheet(ZizidTheme::themed(product->active ? QStringLiteral("background: $green; border-radius: 7px;")
                                                           : QStringLiteral("background: $brand; border-radius: 7px;")));
    dot_->setProperty("active", product->active);
    title_->setText(product->title);
    title_->setToolTip(product->title);
    family_->setText(productcard::familyLine(*product));
    networkimage::showOn(picture_, product->image ? productcard::thumbnailAddress(*product->image) : QString());

    while (auto* item = skuRows_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    for (const auto& line : productcard::skuLines(*product)) {
        auto* row = new QWidget();
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, line.barcodes.size() > 1 ? 4 : 0);
        h->addWidget(ZizidTheme::label(line.unit, ZizidTheme::bodyText(13, 500, Qt::black)), 0, Qt::AlignTop);
        h->addStretch(1);
        auto* codes = ZizidTheme::label(line.barcodes.join(QLatin1Char('\n')), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)));
        codes->setAlignment(Qt::AlignRight | Qt::AlignTop);
        h->addWidget(codes);
        skuRows_->addWidget(row);
    }
}

QStringList ProductCard::texts() const
{
    QStringList out{code_->text(), title_->text(), family_->text()};
    for (auto* label : skus_->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            out << label->text();
    return out;
}

void ProductCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_ && product_)
        onTap_(product_);
}

} // namespace olp
