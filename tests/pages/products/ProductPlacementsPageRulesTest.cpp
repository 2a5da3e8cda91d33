// What the placements page's "New Price" editor makes of the typed text.
#include <gtest/gtest.h>

#include "pages/products/ProductPlacementsPageRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Feeds typed texts to readNewPrice and checks its value and its error separately. Text that is
// not yet a number gives neither, so a lone "-" stays silent while "-0.5" is an error. Zero is a
// valid price and must not be confused with no value.
TEST(ProductPlacementsPageRules, ATypedPriceIsAValueAnErrorOrNothing)
{
    struct Case {
        const char* text;
        std::optional<double> value;
        const char* error;
    } cases[] = {
        {"", std::nullopt, ""},
        {"-", std::nullopt, ""},
        {"abc", std::nullopt, ""},
        {"2.5", 2.5, ""},
        {" 1.75 ", 1.75, ""},
        {"0", 0.0, ""},
        {"-0.5", std::nullopt, "The price cannot be negative"},
    };
    for (const auto& c : cases) {
        const auto entry = placementspage::readNewPrice(QString::fromUtf8(c.text));
        EXPECT_EQ(entry.value, c.value) << c.text;
        EXPECT_EQ(entry.error, QString::fromUtf8(c.error)) << c.text;
    }
}

} // namespace OLP_TEST_FILE
