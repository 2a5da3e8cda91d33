#pragma once

// A customer location with its points of sale, as the full card of the account page (title,
// address, contact facts, the menu with "Edit Location" and "Add POS", and a grid of
// point-of-sale cards).

#include <memory>
#include <vector>

#include <QWidget>

#include "models/UICustomer.h"
#include "pages/accounts/PosCard.h"
#include "ui/Popover.h"

class QComboBox;
class QPushButton;

namespace olp {

class CustomersBloc;
class EquipmentBloc;
class PointOfSalesBloc;

// The account page's card of one location: the marker, title and address, the contact's
// facts, the menu ("Edit Location", "Add POS") and a picture card per point of sale.
class LocationGroupDetailsCard : public QWidget {
    Q_OBJECT
public:
    LocationGroupDetailsCard(std::shared_ptr<UICustomer> customer, const LocationGroup& group, int groupIndex,
                             std::shared_ptr<CustomersBloc> customers, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment, QWidget* parent = nullptr);
    QList<PosCard*> posCards() const { return cards_; }
    // The location's title as the card shows it.
    QString titleText() const;
    QPushButton* menuButton() const { return menu_; }
    // The labels of the contact facts shown ("Email", "Phone Number", "Contact Name") and
    // their values (the phone drop-down's shown entry).
    QStringList factLabels() const { return factLabels_; }
    QStringList factValues() const;
    QComboBox* phones() const { return phones_; }

    // Opens the menu; its entries, for tests.
    void openMenu();
    QStringList menuEntries() const;
    bool menuOpen() const { return popover_.isOpen(); }
    // The menu's entries.
    void editLocation();
    void addPos();

private:
    std::shared_ptr<UICustomer> customer_;
    LocationGroup group_;
    int groupIndex_ = 0;
    std::shared_ptr<CustomersBloc> customers_;
    std::shared_ptr<PointOfSalesBloc> poses_;
    std::shared_ptr<EquipmentBloc> equipment_;
    QList<PosCard*> cards_;
    QPushButton* menu_ = nullptr;
    QStringList factLabels_;
    QList<QWidget*> factValues_;
    QComboBox* phones_ = nullptr;
    PopoverContext popover_;
    QWidget* menuPage_ = nullptr;
};

} // namespace olp
