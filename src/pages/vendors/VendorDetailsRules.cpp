/*
 * Gathers the vendor's set, non-empty contact texts in a list before joining them, so a missing
 * one leaves no doubled gap.
 */
#include "pages/vendors/VendorDetailsRules.h"

#include <QStringList>

#include "models/UIVendor.h"

namespace olp {

QString vendorContactText(const UIVendor& vendor)
{
    QStringList contact;
    for (const auto& text : {vendor.contactPersonName, vendor.phone, vendor.email})
        if (text && !text->isEmpty())
            contact << *text;
    return contact.join(QStringLiteral("   "));
}

} // namespace olp
