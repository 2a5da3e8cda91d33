// The equipment card's texts as a table: its title, the facts it lists and its photo.
#include <gtest/gtest.h>

#include "pages/pos/UIEquipmentCardRules.h"
#include "support/PosFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST(UIEquipmentCardRulesTest, TitleFactsAndPhoto)
{
    EXPECT_EQ(equipmentCardTitle(QString(), QStringLiteral("V-500")), QStringLiteral("V-500"));
    EXPECT_EQ(equipmentCardTitle(QStringLiteral("Crane"), QStringLiteral("V-500")), QStringLiteral("Crane V-500"));

    // In a warehouse: no location, no photo, the price always.
    auto stored = posEquipmentPiece(QString(), QStringLiteral("V-500"));
    stored.costPaid = 0;
    locations::Location warehouse;
    warehouse.set_kind("warehouse");
    warehouse.mutable_warehouse()->set_code("W1");
    stored.location = warehouse;
    ASSERT_EQ(equipmentCardFacts(stored).size(), 1u);
    EXPECT_EQ(equipmentCardFacts(stored)[0].label, QStringLiteral("Purchase Price"));
    EXPECT_EQ(equipmentCardFacts(stored)[0].value, QStringLiteral("0.00"));
    EXPECT_TRUE(equipmentCardPhotoUrl(stored).isEmpty());

    // At a point of sale: its title, its site's address, every fact that is not blank.
    auto placed = posEquipmentPiece(QStringLiteral("Crane"), QStringLiteral("V-500"));
    placed.costPaid = 1250;
    placed.keyCode = QStringLiteral("K12");
    placed.manufacturer = QStringLiteral("  ");
    placed.propertyTaxNumber = QStringLiteral("PT-9");
    locations::Location at;
    at.mutable_point_of_sale()->set_title("Lobby Drink");
    at.mutable_point_of_sale()->set_reference_image_url("https://img.example/static/front.jpeg");
    at.mutable_position()->set_address("1 Main St");
    placed.location = at;
    QStringList shown;
    for (const auto& f : equipmentCardFacts(placed))
        shown << f.label + QStringLiteral("=") + f.value;
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Location=Lobby Drink"), QStringLiteral("Address=1 Main St"), QStringLiteral("Key Code=K12"),
                                  QStringLiteral("Purchase Price=12.50"), QStringLiteral("Property Tax Number=PT-9")}));
    EXPECT_EQ(equipmentCardPhotoUrl(placed), QStringLiteral("https://img.example/static/front.jpeg"));
}

} // namespace OLP_TEST_FILE
