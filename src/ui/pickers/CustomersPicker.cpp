#include "ui/pickers/CustomersPicker.h"

#include <cmath>


namespace olp {

UICustomerList customersPickerOffered(const UICustomerList& customers)
{
    UICustomerList out;
    for (const auto& c : customers)
        if (c && c->active)
            out.push_back(c);
    sortByLowerText(out, [](const auto& c) { return c->title; });
    return out;
}

QString customerAddressLine(const UICustomer& customer)
{
    QStringList parts;
    for (const QString& p : {customer.address1, customer.address2, customer.address3, customer.city, customer.zipCode})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}

CustomerBalanceLine customerBalanceLine(double balance)
{
    CustomerBalanceLine line;
    line.owes = balance < 0;
    line.label = line.owes ? QStringLiteral("Owes") : QStringLiteral("Credit");
    line.amount = currencyText(std::fabs(balance));
    return line;
}

} // namespace olp
