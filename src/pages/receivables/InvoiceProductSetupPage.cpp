#include "pages/receivables/InvoiceProductSetupPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/receivables/InvoiceBloc.h"
#include "models/Money.h"
#include "pages/receivables/InvoiceEditorPanel.h"
#include "pages/receivables/InvoiceKeypadFields.h"
#include "pages/receivables/InvoicePageRules.h"
#include "pages/receivables/InvoiceProductCard.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NumberPad.h"

namespace olp {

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
    connect(cancel, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->removeRoute(this);
    });
    connect(add, &QPushButton::clicked, this, [onAdd]() {
        if (onAdd)
            onAdd();
    });
    auto* panel = invoiceEditorPanel(this);
    outer->addWidget(panel);
    auto* col = new QVBoxLayout(panel);
    if (item && item->product)
        col->addWidget(new InvoiceProductCard(*item->product, item->productsSkuId, panel));
    auto b = bloc_;
    fields_ = new InvoiceKeypadFields(
        [b](int field, const QString& key) {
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

void InvoiceProductSetupPage::show(const UIPickOrderItem& item)
{
    fields_->setValues(invoicepage::countText(item.amount), currencyText(item.price));
}

} // namespace olp
