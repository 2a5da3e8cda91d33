#include <gtest/gtest.h>

#include <algorithm>

#include "utils/TextUtils.h"

namespace OLP_TEST_FILE {

using namespace olp;

struct PositionCase {
    const char* text;
    const char* details;
    const char* productHistory;
};

TEST(PositionFormat, PadsShortNumbersPerTable)
{
    const PositionCase cases[] = {
        {"7", "07", "7"},
        {" 7 ", "07", " 7 "},
        {"A1", "A01", "A01"},
        {"A12", "A12", "A12"},
        {"Coke", "Coke", "Coke"},
        {"12", "12", "12"},
        {"100", "100", "100"},
        {"-3", "-3", "-3"},
        {"B", "0B", "B"},
        {"", "", ""},
        {"   ", "   ", "   "},
        {" A1", "A01", " A1"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(formattedPositionForDetails(text), QString::fromUtf8(c.details)) << c.text;
        EXPECT_EQ(formattedPositionForWarehouse(text), QString::fromUtf8(c.details)) << c.text;
        EXPECT_EQ(formattedPositionForProductHistory(text), QString::fromUtf8(c.productHistory)) << c.text;
    }
}

TEST(PositionFormat, WarehouseCodesSortInCharacterOrderOfTheirFormattedTexts)
{
    QStringList codes{QStringLiteral("A1"), QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("99"),
                      QStringLiteral("100")};
    std::sort(codes.begin(), codes.end(), [](const QString& a, const QString& b) {
        return formattedPositionForWarehouse(a) < formattedPositionForWarehouse(b);
    });
    EXPECT_EQ(codes, (QStringList{QStringLiteral("7"), QStringLiteral("100"), QStringLiteral("12"), QStringLiteral("99"),
                                  QStringLiteral("A1")}));
}

} // namespace OLP_TEST_FILE
