#pragma once

namespace olp {

// The receivables family: the account page's "Balance" tab, "Add Payment" and "Apply
// Credit", the payment and invoice links and the statements of all accounts. Called once at
// start-up.
void registerReceivablesPages();

} // namespace olp
