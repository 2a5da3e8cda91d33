#pragma once

namespace olp {

// The taxes family: the drawer page "Taxes" and the tax-area openers of the points of
// sale and the report links.
void registerTaxesPages();

} // namespace olp
