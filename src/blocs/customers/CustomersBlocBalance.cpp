/*
 * Joins the customer's balance with the date range, type and search term into one filtered stream,
 * and reloads the balance by publishing the customer id again.
 */
#include "blocs/customers/BalanceFilter.h"
#include "blocs/customers/CustomersBloc.h"

namespace olp {

rx::Stream<SharedBalanceData> CustomersBloc::filteredCustomerBalanceData() const
{
    return rx::combineLatest(customerBalanceData_.stream(), balanceDataDateRange_.stream(), balanceDataType_.stream(),
                             balanceDataSearchTerm_.stream(),
                             [](const SharedBalanceData& data, const std::vector<QDateTime>& range, BalanceDataType type, const QString& search) {
                                 return balancefilter::filtered(data, range, type, search);
                             });
}

void CustomersBloc::reloadBalanceData() const
{
    const auto id = currentCustomerId_.valueOr(std::nullopt);
    // Null goes out before the id, so the old figures are gone before anything reacts to the id.
    customerBalanceData_.add(nullptr);
    currentCustomerId_.add(id);
}

} // namespace olp
