// The reason codes list's row texts and type labels.
#include <gtest/gtest.h>

#include "pages/settings/ReasonCodesRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Checks the texts of a reason code's row and type label on plain UIReasonCode values. This helper
// builds them; leaving out the POS type gives a code without one, which is a case of its own in
// the label rules.
UIReasonCode codeOf(const QString& name, const QString& kind, std::optional<LocationType> location, std::optional<PosType> pos = std::nullopt)
{
    UIReasonCode code;
    code.name = name;
    code.kind = kind;
    code.locationType = location;
    code.posType = pos;
    return code;
}

} // namespace

TEST(ReasonCodesRulesTest, ARowReadsTheCodeAndItsKind)
{
    // Two spaces stand between the name and the bracketed kind. The location plays no part in the
    // row: one code has none, the other a truck.
    EXPECT_EQ(reasonCodeRowText(codeOf(QStringLiteral("EXPIRED"), QStringLiteral("Remove"), std::nullopt)), QStringLiteral("EXPIRED  (Remove)"));
    EXPECT_EQ(reasonCodeRowText(codeOf(QStringLiteral("FOUND"), QStringLiteral("Add"), LocationType::truck)), QStringLiteral("FOUND  (Add)"));
}

TEST(ReasonCodesRulesTest, APointOfSaleShowsItsPosTypeAndAnyOtherCodeItsLocationType)
{
    // The location decides first. Without one the label is "None", a warehouse or truck shows its
    // own name, and a point of sale gives way to its POS type, which leaves the label empty when
    // that is missing.
    const struct {
        std::optional<LocationType> location;
        std::optional<PosType> pos;
        QString label;
    } cases[] = {
        {std::nullopt, std::nullopt, QStringLiteral("None")},
        {LocationType::warehouse, std::nullopt, QStringLiteral("Warehouse")},
        {LocationType::truck, PosType::food, QStringLiteral("Truck")}, // a POS type of another location is not shown
        {LocationType::pointOfSale, std::nullopt, QString()},
        {LocationType::pointOfSale, PosType::micromarket, QStringLiteral("Micromarket")},
        {LocationType::pointOfSale, PosType::nonRevenue, QStringLiteral("Non Revenue")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reasonCodeTypeLabel(codeOf(QStringLiteral("X"), QStringLiteral("Add"), c.location, c.pos)), c.label) << c.label.toStdString();
    EXPECT_EQ(reasonCodeLocationTypeText(LocationType::pointOfSale), QStringLiteral("Point of Sale"));
}

} // namespace OLP_TEST_FILE
