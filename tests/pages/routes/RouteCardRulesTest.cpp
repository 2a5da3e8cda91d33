// The route editor's error texts without a screen.
#include <gtest/gtest.h>

#include "blocs/routes/RouteRules.h"
#include "pages/routes/RouteCardRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks which text each field gets when several errors arrive together: an existing code wins
// over an empty one, and a field without an error of its own gets an empty text.
TEST(RouteCardRules, ErrorTextsPreferTheExistingCode)
{
    using E = EditRouteError;
    auto texts = routecard::editorErrorTexts({E::existingCode, E::emptyCode, E::emptyTruck});
    EXPECT_EQ(texts.code, QStringLiteral("Code already exist"));
    EXPECT_EQ(texts.truck, QStringLiteral("Select Truck "));
    EXPECT_TRUE(texts.warehouse.isEmpty());
    EXPECT_EQ(routecard::editorErrorTexts({E::emptyCode, E::emptyWarehouse}).code, QStringLiteral("Fill in Route Code"));
}

} // namespace OLP_TEST_FILE
