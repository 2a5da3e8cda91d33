#pragma once

#include <memory>

class QWidget;

namespace olp {

class UIVendor;

// The vendors family: the settings hub's "Vendors" entry (the list, "Add Vendor"), the
// vendor details page and the vendor editor.
void registerVendorsPages();

// The vendor editor in a dialog: a new vendor ("Add Vendor") or a copy of the given one
// ("Edit Vendor"). Done checks and saves; the dialog closes only after a save that
// succeeded.
void openVendorEditor(QWidget* from, const std::shared_ptr<UIVendor>& vendor);

// Selects the vendor and pushes its details page on the navigator of `from`.
void openVendorDetails(QWidget* from, const std::shared_ptr<UIVendor>& vendor);

} // namespace olp
