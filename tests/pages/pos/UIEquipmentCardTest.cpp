// The equipment card offscreen: edit or archived, and no photo away from a point of sale.
#include <gtest/gtest.h>

#include <QLabel>

#include "pages/pos/UIEquipmentCard.h"
#include "support/PosFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Builds two cards on the fixture's equipment bloc, from an active piece and from a piece whose
// active flag is cleared, and reads back their buttons and texts. The cards take the piece through
// a shared pointer at construction, so the flag is cleared before the second card exists.
TEST_F(PosEquipmentPagesTest, TheCardShowsEditOrArchivedAndNoPhotoAwayFromAPointOfSale)
{
    auto active = std::make_shared<UIEquipment>(posEquipmentPiece(QString(), QStringLiteral("V-500")));
    UIEquipmentCard shown(blocProvider().equipment(), active);
    shown.resize(400, 220);
    ASSERT_TRUE(shown.editAction());
    EXPECT_EQ(shown.photo()->text(), QStringLiteral("No photo"));
    EXPECT_TRUE(shown.shownTexts().contains(QStringLiteral("V-500")));
    EXPECT_TRUE(shown.shownTexts().contains(QStringLiteral("VEQ: VEQ-7")));
    EXPECT_FALSE(shown.historyAction()) << "the bloc does not know the piece";
    olp::test::saveWidgetPng(&shown, QStringLiteral("pos_equipment_card"));

    auto archived = std::make_shared<UIEquipment>(posEquipmentPiece(QStringLiteral("Crane"), QStringLiteral("V-500")));
    archived->active = false;
    UIEquipmentCard old(blocProvider().equipment(), archived);
    // The second card is checked through its button and through its texts, so a leftover "Edit"
    // label would fail the test even with the action gone.
    EXPECT_FALSE(old.editAction());
    EXPECT_TRUE(old.shownTexts().contains(QStringLiteral("Archived")));
    EXPECT_FALSE(old.shownTexts().contains(QStringLiteral("Edit")));
}

} // namespace OLP_TEST_FILE
