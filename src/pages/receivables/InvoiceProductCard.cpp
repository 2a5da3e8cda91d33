#include "pages/receivables/InvoiceProductCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/receivables/InvoicePageRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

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
    t->setMaximumHeight(t->fontMetrics().lineSpacing() * 2 + 2);
    col->addWidget(t);
    col->addWidget(ZizidTheme::label(code, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), card));
    auto* s = ZizidTheme::label(sku, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), card);
    s->setObjectName(QStringLiteral("productSku"));
    col->addWidget(s);
    row->addLayout(col, 1);
}

} // namespace

InvoiceProductCard::InvoiceProductCard(const UIVisitItem& item, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceProductCard"));
    const auto* product = item.product.get();
    buildInvoiceCard(this, item.productImage ? invoicepage::productImageAddress(*item.productImage) : QString(), false,
              product ? QString::fromStdString(product->title()) : QString(), product ? QString::fromStdString(product->code()) : QString(),
              invoicepage::skuLine(product, item.skuId.value_or(0)));
}

InvoiceProductCard::InvoiceProductCard(const UIProduct& product, int skuId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceProductCard"));
    buildInvoiceCard(this, product.image ? invoicepage::productImageAddress(*product.image) : QString(), true, product.title, product.code,
              invoicepage::skuLine(product, skuId));
}

} // namespace olp
