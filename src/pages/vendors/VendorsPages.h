#pragma once

namespace olp {

// The vendors family: the settings hub's "Vendors" entry (the list, "Add Vendor"), the
// vendor details page and the vendor editor.
void registerVendorsPages();

} // namespace olp
