#pragma once

// CustomerCard: one account in a card (title, address, its balance as credit or debt, code
// and number of locations). A tap gives the customer to the callback, or without one opens
// the account's page.

#include <functional>
#include <memory>

#include <QColor>
#include <QString>

#include "ui/widgets/ZizidCard.h"

class QLabel;

namespace olp {

class UICustomer;

// "Credit $12.00" in green from 0 up, "Owes $45.50" in red below.
struct CustomerCardBalance {
    QString text;
    QColor color;
};
CustomerCardBalance customerCardBalance(double balance);
// Address 1 to 3, city and zip code, the empty ones left out, joined by ", ".
QString customerCardAddress(const UICustomer& customer);

class CustomerCard : public ZizidCard {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UICustomer>&)>;
    explicit CustomerCard(std::shared_ptr<UICustomer> customer, OnTap onTap = {}, QWidget* parent = nullptr);

    QStringList shownTexts() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UICustomer> customer_;
    OnTap onTap_;
    QList<QLabel*> labels_;
};

} // namespace olp
