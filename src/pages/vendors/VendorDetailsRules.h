#pragma once

// The vendor details page's texts, free of widgets.

#include <QString>

namespace olp {

class UIVendor;

// The contact row: the contact person, the phone and the e-mail that are not empty, three
// blanks apart.
QString vendorContactText(const UIVendor& vendor);

} // namespace olp
