/*
 * Builds the frame the payment pickers fill: a white page with a back arrow on top, choice rows
 * below it and a stretch that keeps them at the top. Subclasses call addRow from their
 * constructors. A tapped row runs its report first and then pops the page from the Navigator found
 * around it, and without a Navigator closing does nothing.
 */
#include "pages/accounts/PaymentChoicePage.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Navigator.h"

namespace olp {

PaymentChoicePage::PaymentChoicePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("choiceListPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#choiceListPage { background: white; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(0);
    back_ = new QPushButton(QStringLiteral("\u2190"), this);
    back_->setObjectName(QStringLiteral("back"));
    back_->setCursor(Qt::PointingHandCursor);
    back_->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 22px; padding: 6px; text-align: left; }"));
    connect(back_, &QPushButton::clicked, this, [this]() { close(); });
    col->addWidget(back_, 0, Qt::AlignLeft);
    col->addStretch();
}

void PaymentChoicePage::addRow(const QString& text, bool current, std::function<void()> report)
{
    auto* row = new QPushButton(text + (current ? QStringLiteral("   \u2714") : QString()), this);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; border-bottom: 1px solid #E0E0E0; padding: 12px; text-align: left; "
                                      "font-size: 16px; background: white; }"));
    // The report may destroy this page, so the guarded pointer is checked before closing.
    QPointer<PaymentChoicePage> self(this);
    connect(row, &QPushButton::clicked, this, [self, report]() {
        report();
        if (self)
            self->close();
    });
    auto* col = static_cast<QVBoxLayout*>(layout());
    // The stretch stays last: with arrow and stretch (count 2) the first row goes in at index 1,
    // the next at 2.
    col->insertWidget(col->count() - 1, row);
    rows_ << row;
}

void PaymentChoicePage::close()
{
    if (Navigator* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
