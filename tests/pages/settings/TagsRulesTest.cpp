// The tags pages' titles, the save of each model and the question before a save that takes
// values in use.
#include <gtest/gtest.h>

#include "pages/settings/TagsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Runs the tags pages' free functions on literal model names and compares exact strings and enum
// values, with no widget or bloc involved. The first test walks a table of models through
// tagsPageTitle and tagsSaveFor; the second gives tagsRemovalQuestion one value, then two.
TEST(TagsRulesTest, EachModelHasItsTitleAndItsSave)
{
    // The title is not simply the model with "Tags" after it: "Product families" becomes "Product
    // Families Tags". The last row pins the fallback, where an unknown model gets the Products
    // title and the account save.
    const struct {
        QString model;
        QString title;
        TagsSave save;
    } cases[] = {
        {QStringLiteral("Products"), QStringLiteral("Products Tags"), TagsSave::account},
        {QStringLiteral("Product families"), QStringLiteral("Product Families Tags"), TagsSave::account},
        {QStringLiteral("Points of sale"), QStringLiteral("Points of Sale Tags"), TagsSave::pointsOfSale},
        {QStringLiteral("Customers"), QStringLiteral("Customers Tags"), TagsSave::customers},
        {QStringLiteral("Routes"), QStringLiteral("Routes Tags"), TagsSave::account},
        {QStringLiteral("Something else"), QStringLiteral("Products Tags"), TagsSave::account},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tagsPageTitle(c.model), c.title) << c.model.toStdString();
        EXPECT_EQ(tagsSaveFor(c.model), c.save) << c.model.toStdString();
    }
}

TEST(TagsRulesTest, TheQuestionNamesTheRecordsAndTheValuesOneALine)
{
    EXPECT_EQ(tagsRemovalQuestion(QStringLiteral("Customers"), {QStringLiteral("Segment: Healthcare")}),
              QStringLiteral("Saving removes these tags from the customers that use them:\nSegment: Healthcare"));
    // Two values are joined by one newline with none at the end, and the model's name is
    // lower-cased inside the sentence.
    EXPECT_EQ(tagsRemovalQuestion(QStringLiteral("Points of sale"), {QStringLiteral("Zone: A"), QStringLiteral("Zone: B")}),
              QStringLiteral("Saving removes these tags from the points of sale that use them:\nZone: A\nZone: B"));
}

} // namespace OLP_TEST_FILE
