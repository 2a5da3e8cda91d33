#pragma once

// One account: its code badge, title and address, the tabs "Account Info" (its locations
// with their points of sale) and "Commissions" (the rules of its points of sale), and the
// facts strip. Its app bar edits the account, edits its locations, archives and pins it.
// The page waits until the selected customer's balance data has arrived.

#include <memory>

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace olp {

class CustomersBloc;
class EditDialogHandle;
class EquipmentBloc;
class PointOfSalesBloc;
class UICustomer;
class ZizidAppBar;

// An account's code badge: a square in the code's colour holding a white ring and a dot.
QWidget* accountCodeBadge(const QString& code, QWidget* parent);

class AccountDetailsPage : public QWidget {
    Q_OBJECT
public:
    // The points of sale bloc serves the location cards' "Add POS".
    AccountDetailsPage(std::shared_ptr<UICustomer> customer, std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment,
                       QWidget* parent = nullptr);

    const std::shared_ptr<UICustomer>& customer() const { return customer_; }
    ZizidAppBar* bar() const { return bar_; }
    int selectedTab() const { return tab_; }
    void selectTab(int tab);
    bool isWaiting() const { return waiting_; }
    // The labels of the facts strip and of the tab chips as shown.
    QStringList factLabels() const;
    QStringList tabLabels() const;
    QWidget* body() const { return body_; }

    void editAccount();
    void editLocations();
    // The customer's editing copy (selected before form is made) in a dialog around form;
    // Done saves it and closes the dialog once the upload succeeds.
    void editCustomerIn(QWidget* form, const QString& title, std::shared_ptr<EditDialogHandle> handle = nullptr);
    void archive();

private:
    void rebuild();
    QWidget* header(QWidget* parent);
    QWidget* facts(QWidget* parent);
    QWidget* content(QWidget* parent);

    std::shared_ptr<UICustomer> customer_;
    std::shared_ptr<CustomersBloc> bloc_;
    std::shared_ptr<PointOfSalesBloc> poses_;
    std::shared_ptr<EquipmentBloc> equipment_;
    QVBoxLayout* layout_ = nullptr;
    ZizidAppBar* bar_ = nullptr;
    QWidget* body_ = nullptr;
    int tab_ = 0;
    bool waiting_ = true;
    QList<QPushButton*> tabs_;
    QStringList facts_;
};

} // namespace olp
