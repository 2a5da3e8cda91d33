#pragma once

// A customer location with its points of sale, as a card: the compact card of an accounts
// row, and the full card of the account page with a picture card per point of sale and
// "Edit Location".

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "models/UICustomer.h"

class QLabel;

namespace olp {

class UIPos;

// One point of sale: its picture (or "No Photo"), code, title and last activity. A tap
// opens its page.
class PosCard : public QWidget {
    Q_OBJECT
public:
    explicit PosCard(std::shared_ptr<UIPos> pos, QWidget* parent = nullptr);
    const std::shared_ptr<UIPos>& pos() const { return pos_; }
    QString activityText() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIPos> pos_;
    QLabel* activity_ = nullptr;
};

// The accounts row's card of one location: its title and the codes of its points of sale
// (those of the filter when one is set).
class CompactLocationGroupCard : public QWidget {
    Q_OBJECT
public:
    CompactLocationGroupCard(const LocationGroup& group, const std::vector<int>& filterPosIds, QWidget* parent = nullptr);
    QStringList posCodes() const { return codes_; }

private:
    QStringList codes_;
};

// The account page's card of one location: title, address and contact, "Edit Location"
// (for a stored customer) and a picture card per point of sale.
class LocationGroupDetailsCard : public QWidget {
    Q_OBJECT
public:
    LocationGroupDetailsCard(std::shared_ptr<UICustomer> customer, const LocationGroup& group, int groupIndex,
                             QWidget* parent = nullptr);
    QList<PosCard*> posCards() const { return cards_; }
    QWidget* editButton() const { return edit_; }

private:
    void editLocation();

    std::shared_ptr<UICustomer> customer_;
    LocationGroup group_;
    int groupIndex_ = 0;
    QList<PosCard*> cards_;
    QWidget* edit_ = nullptr;
};

} // namespace olp
