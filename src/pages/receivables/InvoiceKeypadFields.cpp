#include "pages/receivables/InvoiceKeypadFields.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/NumberPad.h"
#include "ui/widgets/UnderlinedInput.h"

namespace olp {

InvoiceKeypadFields::InvoiceKeypadFields(OnKey onKey, QWidget* parent) : QWidget(parent), onKey_(std::move(onKey))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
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
    auto* pad = new NumberPad([this](const QString& key) { onKey_(selected_, key); }, 260, 300, QMargins(10, 10, 10, 10), false, this);
    pad->setObjectName(QStringLiteral("invoiceKeypad"));
    col->addWidget(pad, 0, Qt::AlignHCenter);
}

void InvoiceKeypadFields::select(int field)
{
    selected_ = field;
    count_->setSelected(field == 0);
    price_->setSelected(field == 1);
}

void InvoiceKeypadFields::setValues(const QString& count, const QString& price)
{
    count_->setValue(count);
    price_->setValue(price);
}

QString InvoiceKeypadFields::countText() const
{
    return count_->value();
}

QString InvoiceKeypadFields::priceText() const
{
    return price_->value();
}

} // namespace olp
