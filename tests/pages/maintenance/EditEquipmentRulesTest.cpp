// The texts of the equipment editor: what each field shows of the edit copy, prices in
// cents, and the rows of the confirmation step.
#include <gtest/gtest.h>

#include "pages/maintenance/EditEquipmentRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;
using Field = EquipmentBloc::TextField;

// A piece with a distinct value in each text field, so a mix-up of two fields shows in the
// comparison. The location stays unset; the confirmation test adds it.
UIEquipment filledPiece()
{
    UIEquipment e;
    e.code = QStringLiteral("EQ-7");
    e.description = QStringLiteral("Snack machine");
    e.keyCode = QStringLiteral("K12");
    e.make = QStringLiteral("Crane");
    e.model = QStringLiteral("167");
    e.manufacturer = QStringLiteral("Crane Co");
    e.serialNumber = QStringLiteral("SN-1");
    e.purchaseDateNote = QStringLiteral("2024/03/01");
    e.propertyTaxNumber = QStringLiteral("PT-9");
    e.assetNumber = QStringLiteral("A-3");
    // In cents: 125050 is shown as 1250.50.
    e.costPaid = 125050;
    e.tags = QStringList{QStringLiteral("snack"), QStringLiteral("glass")};
    return e;
}

} // namespace

TEST(EditEquipmentRulesTest, EachFieldShowsItsValue)
{
    const UIEquipment e = filledPiece();
    // Pairs each field with the text filledPiece() gave it. The price and the tags are not among
    // them; the confirmation rows cover those.
    const std::pair<Field, const char*> cases[] = {
        {Field::code, "EQ-7"},           {Field::description, "Snack machine"}, {Field::keyCode, "K12"},
        {Field::make, "Crane"},          {Field::model, "167"},                 {Field::manufacturer, "Crane Co"},
        {Field::serialNumber, "SN-1"},   {Field::purchaseDateNote, "2024/03/01"}, {Field::propertyTaxNumber, "PT-9"},
        {Field::assetNumber, "A-3"},
    };
    for (const auto& [field, expected] : cases)
        EXPECT_EQ(equipmentFieldText(e, field), QString::fromUtf8(expected)) << expected;
    EXPECT_EQ(equipmentFieldText(UIEquipment(), Field::code), QString()) << "a new piece has no code yet";
}

TEST(EditEquipmentRulesTest, CentsShowWithTwoDecimals)
{
    // The cents are padded to two digits and the whole part is at least one: 29 gives 0.29, and
    // 1250 gives 12.50. There is no thousands separator in 1250.50.
    const std::pair<int, const char*> cases[] = {{0, "0.00"}, {29, "0.29"}, {1250, "12.50"}, {125050, "1250.50"}};
    for (const auto& [cents, expected] : cases)
        EXPECT_EQ(equipmentCentsText(cents), QString::fromUtf8(expected)) << cents;
}

TEST(EditEquipmentRulesTest, TheConfirmationListsTheCopyAsItWillBeSaved)
{
    UIEquipment e = filledPiece();
    // An empty location is enough to bring in the Location row; its text comes from the title
    // passed as the second argument.
    e.location = locations::Location();
    // Vectors compare element by element, so this fixes the order of the rows as well as their
    // texts.
    const Rows full{{"Location", "Main Warehouse"},   {"Description", "Snack machine"}, {"VEQ Code", "EQ-7"},
                    {"Key Code", "K12"},              {"Make", "Crane"},                {"Model", "167"},
                    {"Manufacturer", "Crane Co"},     {"Purchase Price", "1250.50"},    {"Purchase Date", "2024/03/01"},
                    {"Property Tax Number", "PT-9"},  {"Asset Number", "A-3"},          {"Tags", "snack, glass"}};
    EXPECT_EQ(equipmentConfirmationRows(e, QStringLiteral("Main Warehouse")), full);

    // A new piece without a place, a code or a purchase date: those rows go, the rest stay.
    UIEquipment bare;
    // Two spaces count as no date, so the Purchase Date row goes just as it would for an empty
    // note.
    bare.purchaseDateNote = QStringLiteral("  ");
    const Rows few{{"Description", ""},         {"Key Code", ""},     {"Make", ""},         {"Model", ""},
                   {"Manufacturer", ""},        {"Purchase Price", "0.00"}, {"Property Tax Number", ""}, {"Asset Number", ""},
                   {"Tags", ""}};
    // The title is passed although the piece has no location, to show that the location decides
    // about the row and not the title. Empty make, model or tags keep their rows, and an unset
    // price reads 0.00.
    EXPECT_EQ(equipmentConfirmationRows(bare, QStringLiteral("ignored")), few);
}

} // namespace OLP_TEST_FILE
