#pragma once

// "Accounts": the customers with their locations and points of sale, five filter chips
// (accounts, routes, points of sale, point-of-sale types, balance) above a searchable list
// of rows, and the actions "Create Account", "Create Location" and "Create POS".

#include <memory>
#include <vector>

#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "models/UIEnums.h"
#include "ui/shell/ShellPage.h"

class QPushButton;

namespace olp {

class CustomersBloc;
class LazyListView;
class EquipmentBloc;
class PointOfSalesBloc;
class UICustomer;
template <class T>
class CategorySearchBuilder;

class AccountsPage : public ShellPage {
    Q_OBJECT
public:
    // The points of sale bloc is handed to the account pages and their location cards.
    AccountsPage(std::shared_ptr<CustomersBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment, QWidget* parent = nullptr);
    ~AccountsPage() override;

    enum Chip { accountsChip, routesChip, posChip, posTypesChip, balanceChip };
    QPushButton* chip(Chip which) const { return chips_[which]; }
    QPushButton* chipDelete(Chip which) const { return deletes_[which]; }
    CategorySearchBuilder<UICustomer>* search() const { return search_; }
    LazyListView* list() const { return list_; }
    // The titles of the rows, in their order (after the search).
    QStringList rowTitles() const;

    void openChip(Chip which);
    void clearChip(Chip which);
    void createAccount();
    void createLocation();
    void createPos();
    // The statements of all accounts (through the receivables family's slot).
    void emailStatement();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showChips();

    std::shared_ptr<CustomersBloc> bloc_;
    std::shared_ptr<PointOfSalesBloc> poses_;
    std::shared_ptr<EquipmentBloc> equipment_;
    QPushButton* chips_[5] = {};
    QPushButton* deletes_[5] = {};
    CategorySearchBuilder<UICustomer>* search_ = nullptr;
    LazyListView* list_ = nullptr;
    // The pickers' working copies while they are open.
    UICustomerList keptCustomers_;
    UIRouteList keptRoutes_;
    QStringList keptRouteTags_;
    UIPosList keptPoses_;
    std::vector<PosType> keptTypes_;
    rx::Subscription openAfterCreate_;
    // The rows' layout follows the window's size class.
    bool mobileRows_ = false;
};

} // namespace olp
