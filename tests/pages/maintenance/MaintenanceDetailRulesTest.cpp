// What the page of one maintenance entry shows in its title and equipment panel: the
// piece's own facts where the entry has a piece, else the call's, pictures in their sizes,
// and blank cells left out but the price.
#include <gtest/gtest.h>

#include "pages/maintenance/MaintenanceDetailRules.h"
#include "support/MaintenanceFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::maintenancerules;
using namespace olp::test;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// The stored address, without a size. A test expects either this text itself or the same address
// with a size put before the file name.
const char* kPicture = "https://h/static/p.jpeg";

// Builds a call whose point of sale and machine may each be absent. The customer and location
// titles are set in either case, so they can show up even for a call with neither.
UIServiceCallPtr callAt(std::optional<locations::PointOfSale> pos, std::optional<locations::Equipment> machine)
{
    auto c = std::make_shared<UIServiceCall>();
    c->pos = std::move(pos);
    c->equipment = std::move(machine);
    c->customerTitle = QStringLiteral("Acme");
    c->locationTitle = QStringLiteral("HQ");
    return c;
}

} // namespace

TEST(MaintenanceDetailRulesTest, TheTitleNamesACodedPiece)
{
    const auto coded = UIMaintenance::ofEquipment(maintenancePiece(7, "EQ-7"));
    auto uncodedPiece = maintenancePiece(8, "");
    // Removes the code altogether, so this piece has no value there instead of an empty text.
    uncodedPiece->code.reset();
    const auto uncoded = UIMaintenance::ofEquipment(uncodedPiece);
    // The machine has the same code as the coded piece above, so the differing titles can only
    // come from the kind of entry.
    const auto call = UIMaintenance::ofServiceCall(callAt(std::nullopt, maintenanceMachine(7, "EQ-7")));
    EXPECT_EQ(maintenanceDetailTitle(&coded), QStringLiteral("Equipment EQ-7"));
    EXPECT_EQ(maintenanceDetailTitle(&uncoded), QStringLiteral("Maintenance Details"));
    EXPECT_EQ(maintenanceDetailTitle(&call), QStringLiteral("Maintenance Details")) << "a call's machine does not name the page";
    // A null entry is allowed and gets the general title.
    EXPECT_EQ(maintenanceDetailTitle(nullptr), QStringLiteral("Maintenance Details"));
}

TEST(MaintenanceDetailRulesTest, APieceShowsItsOwnFactsAndItsPointOfSalesMediumPicture)
{
    // The call below gets other ids, codes and names than this piece, so each expected value shows
    // which of the two it was taken from.
    auto piece = maintenancePiece(7, "EQ-7", maintenancePos(40, "Lobby", "P-40", kPicture));
    piece->make = QStringLiteral("Crane");
    piece->model = QStringLiteral("167");
    piece->manufacturer = QStringLiteral("Crane Co");
    piece->costPaid = 1250;
    // The call's machine is another one: the piece wins.
    const auto entry = UIMaintenance::ofServiceCall(callAt(maintenancePos(41, "Other", "P-41"), maintenanceMachine(9, "EQ-9", "Vendo", "721", "K9")),
                                                    piece);
    const auto facts = equipmentPanelFacts(entry);
    ASSERT_TRUE(facts.pos);
    // 40 is the piece's point of sale; the call's is 41.
    EXPECT_EQ(facts.pos->id(), 40);
    // The size goes in front of the file name: p.jpeg becomes medium-p.jpeg, with the path before
    // it unchanged.
    EXPECT_EQ(facts.photoAddress, QStringLiteral("https://h/static/medium-p.jpeg"));
    EXPECT_EQ(facts.heading, QStringLiteral("Crane 167"));
    EXPECT_EQ(facts.code, QStringLiteral("EQ-7"));
    EXPECT_EQ(facts.equipmentId, 7);
    EXPECT_EQ(facts.firstLine, (Rows{{"Location", "Lobby"}, {"Address", "1 Main St"}}));
    // 1250 cents read as 12.50. The piece was given no key code, so that row is missing.
    EXPECT_EQ(facts.secondLine, (Rows{{"Manufacturer", "Crane Co"}, {"Purchase Price", "12.50"}})) << "blank cells go, the price stays";
}

TEST(MaintenanceDetailRulesTest, APieceAwayFromAPointOfSaleHasNoPhoto)
{
    struct Case {
        const char* name;
        UIEquipmentPtr piece;
        Rows firstLine;
    };
    auto inStock = maintenancePiece(7, "EQ-7");
    // An id of 0 counts as no point of sale: the panel reports none and shows no photo, although a
    // picture address is set. The title row goes too, but the address row remains.
    auto atPosWithoutId = maintenancePiece(8, "EQ-8", maintenancePos(0, "Nowhere", "P-0", kPicture));
    const Case cases[] = {
        {"in stock", inStock, {}},
        {"at a point of sale without an id", atPosWithoutId, {{"Address", "1 Main St"}}},
    };
    for (const Case& c : cases) {
        const auto facts = equipmentPanelFacts(UIMaintenance::ofEquipment(c.piece));
        EXPECT_FALSE(facts.pos) << c.name;
        EXPECT_EQ(facts.photoAddress, QString()) << c.name;
        EXPECT_EQ(facts.noPhotoText, QStringLiteral("No Photo")) << c.name;
        EXPECT_EQ(facts.firstLine, c.firstLine) << c.name;
        // Both pieces have no price set, and the row still appears with 0.00.
        EXPECT_EQ(facts.secondLine, (Rows{{"Purchase Price", "0.00"}})) << c.name;
    }
}

TEST(MaintenanceDetailRulesTest, ACallWithoutAPieceShowsWhatItCarriesOfItsMachine)
{
    // No piece is passed, so the panel falls back to the call's point of sale and machine. The
    // make is empty to test the heading without it.
    const auto entry = UIMaintenance::ofServiceCall(callAt(maintenancePos(41, "Lobby", "P-41", kPicture), maintenanceMachine(9, "EQ-9", "", "721", "K9")));
    const auto facts = equipmentPanelFacts(entry);
    ASSERT_TRUE(facts.pos);
    EXPECT_EQ(facts.pos->id(), 41);
    EXPECT_EQ(facts.photoAddress, QString::fromUtf8(kPicture)) << "the stored picture itself";
    EXPECT_EQ(facts.heading, QStringLiteral("721")) << "no make: the model alone";
    EXPECT_EQ(facts.code, QStringLiteral("EQ-9"));
    EXPECT_EQ(facts.equipmentId, 9);
    // The location is the call's own title, HQ, and not Lobby, the title of the point of sale.
    EXPECT_EQ(facts.firstLine, (Rows{{"Customer", "Acme"}, {"Location", "HQ"}})) << "the blank address goes";
    // There is no price row here, unlike for a piece, where it appears even at zero.
    EXPECT_EQ(facts.secondLine, (Rows{{"Key Code", "K9"}}));

    // With neither a point of sale nor a machine, the heading is empty, the id has no value and
    // the second line has no rows. The text for the missing photo is spelled with a small p here,
    // while a piece has "No Photo".
    const auto bare = equipmentPanelFacts(UIMaintenance::ofServiceCall(callAt(std::nullopt, std::nullopt)));
    EXPECT_FALSE(bare.pos);
    EXPECT_EQ(bare.noPhotoText, QStringLiteral("No photo"));
    EXPECT_EQ(bare.heading, QString());
    EXPECT_EQ(bare.equipmentId, std::nullopt);
    EXPECT_TRUE(bare.secondLine.empty());
}

} // namespace OLP_TEST_FILE
