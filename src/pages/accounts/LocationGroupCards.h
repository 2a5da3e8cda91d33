#pragma once

// A customer location with its points of sale, as a card: the compact card of an accounts
// row (title, address and a row of point-of-sale cards), and the full card of the account
// page (title, address, contact facts, the menu with "Edit Location" and "Add POS", and a
// grid of point-of-sale cards).

#include <memory>
#include <vector>

#include <QWidget>

#include "models/UICustomer.h"
#include "pages/accounts/LocationPosCard.h"
#include "ui/Popover.h"

class QComboBox;
class QPushButton;

namespace olp {

class CustomersBloc;
class PointOfSalesBloc;

// The accounts row's card of one location: the marker, title and address over one row of
// point-of-sale cards (the filtered ones when a point-of-sale filter is set, else the
// active ones).
class CompactLocationGroupCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 4 + 50 + 4 + PosCard::kHeight + 4;

    CompactLocationGroupCard(const UICustomer& customer, const LocationGroup& group, const std::vector<int>& filterPosIds,
                             QWidget* parent = nullptr);
    // n cards of 200 with gaps of 24, plus the side margins.
    static int widthFor(int posCount);
    QStringList posCodes() const { return codes_; }
    QList<PosCard*> posCards() const { return cards_; }
    QString titleText() const { return title_; }
    QString addressText() const { return address_; }

private:
    QStringList codes_;
    QList<PosCard*> cards_;
    QString title_;
    QString address_;
};

// The account page's card of one location: the marker, title and address, the contact's
// facts, the menu ("Edit Location", "Add POS") and a picture card per point of sale.
class LocationGroupDetailsCard : public QWidget {
    Q_OBJECT
public:
    LocationGroupDetailsCard(std::shared_ptr<UICustomer> customer, const LocationGroup& group, int groupIndex,
                             QWidget* parent = nullptr);
    LocationGroupDetailsCard(std::shared_ptr<UICustomer> customer, const LocationGroup& group, int groupIndex,
                             std::shared_ptr<CustomersBloc> customers, std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent = nullptr);
    QList<PosCard*> posCards() const { return cards_; }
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
    QList<PosCard*> cards_;
    QPushButton* menu_ = nullptr;
    QStringList factLabels_;
    QList<QWidget*> factValues_;
    QComboBox* phones_ = nullptr;
    PopoverContext popover_;
    QWidget* menuPage_ = nullptr;
};

} // namespace olp
