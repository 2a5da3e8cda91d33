// The vendor details page's contact row.
#include <gtest/gtest.h>

#include "models/UIVendor.h"
#include "pages/vendors/VendorDetailsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Runs vendorContactText over vendors with all, some or none of the three contact texts and
// expects the present ones in the order person, phone, email, with three spaces between neighbours
// only.
TEST(VendorDetailsRulesTest, TheContactRowJoinsTheTextsThatAreNotEmpty)
{
    // A text can be absent in two ways, as nullopt or as an empty string, and neither may leave a
    // stray separator. In the second case the empty phone vanishes and the name and email stand
    // three spaces apart.
    const struct {
        std::optional<QString> person;
        std::optional<QString> phone;
        std::optional<QString> email;
        QString text;
    } cases[] = {
        {QStringLiteral("Dana Reyes"), QStringLiteral("(555) 020-1100"), QStringLiteral("dana@example.com"),
         QStringLiteral("Dana Reyes   (555) 020-1100   dana@example.com")},
        {QStringLiteral("Dana Reyes"), QString(), QStringLiteral("dana@example.com"), QStringLiteral("Dana Reyes   dana@example.com")},
        {std::nullopt, QStringLiteral("(555) 020-1100"), std::nullopt, QStringLiteral("(555) 020-1100")},
        {std::nullopt, std::nullopt, std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        UIVendor v;
        v.contactPersonName = c.person;
        v.phone = c.phone;
        v.email = c.email;
        EXPECT_EQ(vendorContactText(v), c.text);
    }
}

} // namespace OLP_TEST_FILE
