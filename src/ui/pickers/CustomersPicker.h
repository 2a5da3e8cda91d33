#pragma once

// CustomersPicker: several customers (or one, without `multiple`) with their balances;
// CustomerPicker (CustomerPicker.h): exactly one customer.

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "models/UICustomer.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/PickerSelection.h"

class QLabel;

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// The customers a CustomersPicker offers: the active ones by title in lower case (stable).
UICustomerList customersPickerOffered(const UICustomerList& customers);

// The address line: address1, address2, address3, city and zip code, empty ones left
// out, joined by ", ".
QString customerAddressLine(const UICustomer& customer);

// The balance line: "Credit" for zero or more, else "Owes"; then the absolute amount in
// the currency format ("$1,234.50").
struct CustomerBalanceLine {
    QString label;
    QString amount;
    bool owes = false;
};
CustomerBalanceLine customerBalanceLine(double balance);

// What the multiple picker keeps: the picked customers, by title in lower case.
using CustomersSelection = TitleSortedSelection<UICustomer>;

// A customer with its address, balance, code and number of locations, and the mark.
class CustomersPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit CustomersPickerCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UICustomer>& customer, bool picked);
    const std::shared_ptr<UICustomer>& customer() const { return customer_; }
    bool isPicked() const { return picked_; }

private:
    std::shared_ptr<UICustomer> customer_;
    bool picked_ = false;
    ShrinkToFitLabel* title_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* balance_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* locations_ = nullptr;
    PickerCheckMark* mark_ = nullptr;
};

struct CustomersPickerOptions {
    // The header bar (with "Done" when also multiple).
    bool showAppBar = false;
    bool multiple = true;
    std::optional<CustomersPickerFeed> feed;
};

// Several customers, or one: with `multiple` the list callback gets the picked list on every
// tap (or on "Done" with the header bar); without it a tap hands over a one-customer list
// and closes the picker.
class CustomersPicker : public QWidget {
    Q_OBJECT
public:
    using OnPickedList = std::function<void(const UICustomerList&)>;
    CustomersPicker(UICustomerList preselected, OnPickedList onPickedList, CustomersPickerOptions options = {}, QWidget* parent = nullptr);

    const UICustomerList& selected() const { return selection_.selected(); }
    const UICustomerList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    PickerCheckRow* onlySelectedRow() const { return onlySelected_; }
    QPushButton* doneButton() const { return done_; }

private:
    void redraw();
    void tap(const std::shared_ptr<UICustomer>& customer, bool picked);

    OnPickedList onPickedList_;
    CustomersPickerOptions options_;
    CustomersSelection selection_;
    UICustomerList offered_;
    UICustomerList shown_;
    bool showOnlySelected_ = false;
    PickerCheckRow* onlySelected_ = nullptr;
    QPushButton* done_ = nullptr;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UICustomer>* search_ = nullptr;
};

} // namespace olp
