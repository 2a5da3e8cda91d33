/*
 * Hooks the accounts pages into the shell: a drawer entry, an opener for customer links and an
 * opener for customer pins. Each lambda asks blocProvider() anew when it runs and captures
 * nothing. Both openers select the customer in the balance bloc before they build the details
 * page.
 */
#include "pages/accounts/AccountsPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/accounts/CustomersBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "models/UICustomer.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountsPage.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void registerAccountsPages()
{
    setDrawerPage(DrawerPage::accounts, []() -> QWidget* { return new AccountsPage(blocProvider().customers(), blocProvider().poses(), blocProvider().equipment()); });
    auto& o = pageOpeners();
    // A customer not (yet) in the list opens nothing.
    o.openCustomer = [](QWidget* from, int id) {
        const auto customers = blocProvider().customers();
        const auto customer = customers->getUICustomerById(id);
        // Customer and navigator are both checked before anything is selected, so a link that
        // cannot open leaves the current balance customer as it was.
        Navigator* nav = Navigator::of(from);
        if (!customer || !nav)
            return;
        customers->balance().selectCurrentCustomerId(id);
        nav->push(new AccountDetailsPage(customer, customers, blocProvider().poses(), blocProvider().equipment()));
    };
    o.pins.customers = [](const Pin& pin) -> QWidget* {
        const auto customers = blocProvider().customers();
        // The cast gives null for an absent entity or one of another type; the lookup by pin.id
        // then takes over.
        auto customer = std::dynamic_pointer_cast<UICustomer>(pin.entity);
        if (!customer)
            customer = customers->getUICustomerById(pin.id);
        if (!customer)
            return nullptr;
        customers->balance().selectCurrentCustomerId(customer->id);
        return new AccountDetailsPage(customer, customers, blocProvider().poses(), blocProvider().equipment());
    };
}

} // namespace olp
