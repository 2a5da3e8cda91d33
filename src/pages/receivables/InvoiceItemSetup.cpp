#include "pages/receivables/InvoiceItemSetup.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/receivables/InvoiceBloc.h"
#include "models/Money.h"
#include "pages/receivables/InvoiceEditorPanel.h"
#include "pages/receivables/InvoiceKeypadFields.h"
#include "pages/receivables/InvoicePageRules.h"
#include "pages/receivables/InvoiceProductCard.h"
#include "ui/Alerts.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NumberPad.h"

namespace olp {

InvoiceItemSetup::InvoiceItemSetup(std::shared_ptr<InvoiceBloc> bloc, const UIVisitItem& item, std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), onDelete_(std::move(onDelete))
{
    setObjectName(QStringLiteral("invoiceItemSetup"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = invoiceEditorPanel(this);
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
    auto b = bloc_;
    fields_ = new InvoiceKeypadFields(
        [b](int field, const QString& key) {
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
    show(item);
    bloc_->visitItemToEdit().listen(this, [this](const std::shared_ptr<UIVisitItem>& edited) {
        if (edited)
            show(*edited);
    });
}

void InvoiceItemSetup::show(const UIVisitItem& item)
{
    std::optional<int> count;
    if (item.addActual && *item.addActual >= 0)
        count = *item.addActual;
    else
        count = item.add;
    fields_->setValues(invoicepage::countText(count), currencyText(item.price / 100.0));
}

void InvoiceItemSetup::askDelete()
{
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

} // namespace olp
