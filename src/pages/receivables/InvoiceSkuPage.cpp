#include "pages/receivables/InvoiceSkuPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Navigator.h"
#include "ui/pickers/MarketsSkuPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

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

} // namespace olp
