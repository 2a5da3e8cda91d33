#include "blocs/customers/CustomersBloc.h"

namespace olp {

void CustomersBloc::archiveEditedCustomer() const
{
    const auto edited = customerToEdit().valueOr(nullptr);
    // A customer never saved (id 0) has nothing to archive.
    if (!edited || edited->id == 0)
        return;
    (void)backend_.archiveCustomers({edited->id});
}

} // namespace olp
