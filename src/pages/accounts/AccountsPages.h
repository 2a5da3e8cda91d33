#pragma once

namespace olp {

// The accounts family's pages: "Accounts" in the drawer, an account's page for every
// customer link (the openCustomer slot) and for customer pins. Called once at start-up.
void registerAccountsPages();

} // namespace olp
