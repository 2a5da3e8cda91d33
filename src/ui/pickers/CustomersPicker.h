#pragma once

// CustomersPicker: several customers (or one, without `multiple`) with their balances;
// CustomerPicker (CustomerPicker.h): exactly one customer.

#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/UICustomer.h"
#include "ui/pickers/PickerSelection.h"

namespace olp {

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

} // namespace olp
