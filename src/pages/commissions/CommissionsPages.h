#pragma once

namespace olp {

// The commissions family: the drawer page "Commissions", the rule picker of the
// point-of-sale editor and the rule details of a point of sale.
void registerCommissionsPages();

} // namespace olp
