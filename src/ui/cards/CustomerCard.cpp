/*
 * Turns one customer into a card of text labels and reacts to a click on it. Two free functions
 * format the balance and the address, and the constructor places their results with the other
 * texts and records each label in a list. The texts are set once, so a changed customer needs a
 * new card. On a click the callback comes first, and the page opener is used only when there is no
 * callback.
 */
#include "ui/cards/CustomerCard.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/Money.h"
#include "models/UICustomer.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

CustomerCardBalance customerCardBalance(double balance)
{
    if (balance >= 0)
        return {QStringLiteral("Credit ") + currencyText(balance), QColor(ZizidTheme::kGreen)};
    // The word "Owes" carries the sign, so the amount is shown as a positive number.
    return {QStringLiteral("Owes ") + currencyText(std::fabs(balance)), QColor(0xFFDB2800u)};
}

QString customerCardAddress(const UICustomer& c)
{
    QStringList parts;
    // Walks over pointers so that the strings aren't copied. With only address 1 "12 Main St" and
    // the city "Troy" filled, the result is "12 Main St, Troy".
    for (const QString* part : {&c.address1, &c.address2, &c.address3, &c.city, &c.zipCode})
        if (!part->isEmpty())
            parts << *part;
    return parts.join(QStringLiteral(", "));
}

CustomerCard::CustomerCard(std::shared_ptr<UICustomer> customer, OnTap onTap, QWidget* parent)
    : ZizidCard(nullptr, true, parent), customer_(std::move(customer)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("customerCard"));
    setCursor(Qt::PointingHandCursor);
    auto* body = new QWidget(this);
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    // Every text goes through this helper, so labels_ holds them in the order of the calls: the
    // code comes after the balance and the location count is last. Moving a call changes the order
    // shownTexts returns.
    auto add = [this, body](QBoxLayout* to, const QString& text, const TextStyle& style) {
        auto* l = ZizidTheme::label(text, style, body);
        to->addWidget(l);
        labels_ << l;
    };
    // Stands in for a null customer so the layout code needs no checks; it must outlive the
    // reference below, which may be bound to it.
    const UICustomer empty;
    const UICustomer& c = customer_ ? *customer_ : empty;
    const auto balance = customerCardBalance(c.balance);
    add(left, c.title, ZizidTheme::bodyText(16, 500, Qt::black));
    add(left, customerCardAddress(c), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    add(left, QStringLiteral("Sales 30d -"), ZizidTheme::bodyText(14, 400, Qt::black));
    add(left, balance.text, ZizidTheme::bodyText(14, 500, balance.color));
    // The left and right columns share the spare width 7 to 3.
    row->addLayout(left, 7);
    auto* right = new QVBoxLayout();
    add(right, c.code, ZizidTheme::bodyText(14, 500, Qt::black));
    // Pushes the code to the top, level with the title.
    right->addStretch();
    row->addLayout(right, 3);
    col->addLayout(row);
    add(col, QStringLiteral("Total locations: ") + QString::number(c.posGroups().size()), ZizidTheme::bodyText(14, 400, Qt::black));
    setChild(body);
}

QStringList CustomerCard::shownTexts() const
{
    QStringList out;
    for (auto* l : labels_)
        out << l->text();
    return out;
}

void CustomerCard::mouseReleaseEvent(QMouseEvent* event)
{
    ZizidCard::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !customer_)
        return;
    if (onTap_) {
        onTap_(customer_);
        return;
    }
    if (const auto& open = pageOpeners().openCustomer)
        open(this, customer_->id);
}

} // namespace olp
