#pragma once

#include <functional>

#include <QStringList>

#include "customers.pb.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

// The address lines of the location cards: each non-empty part on its own line, followed
// by ", " except the zip.
QStringList locationCardAddressLines(const UILocation& location);
QStringList skuLocationCardAddressLines(const UISkuLocation& location);
// The one address line of a customer location: address, ", ", city, ", ", zip, whatever
// they hold (an empty part keeps its separator).
QString customerLocationAddressLine(const customers::Location& location);

// A customer location as a card: the title, then the address lines. A tap hands the
// location to onTap (nothing happens without it).
class LocationCard : public ZizidCard {
    Q_OBJECT
public:
    LocationCard(UILocation location, std::function<void(const UILocation&)> onTap = {}, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UILocation location_;
    std::function<void(const UILocation&)> onTap_;
};

// A customer location message as a card: the title and one address line.
class CustomerLocationCard : public ZizidCard {
    Q_OBJECT
public:
    CustomerLocationCard(customers::Location location, std::function<void(const customers::Location&)> onTap = {},
                         QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    customers::Location location_;
    std::function<void(const customers::Location&)> onTap_;
};

// A point of sale, warehouse or truck as a card: the title and its kind, then the address lines.
class SkuLocationCard : public ZizidCard {
    Q_OBJECT
public:
    SkuLocationCard(UISkuLocation location, std::function<void(const UISkuLocation&)> onTap = {}, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UISkuLocation location_;
    std::function<void(const UISkuLocation&)> onTap_;
};

} // namespace olp
