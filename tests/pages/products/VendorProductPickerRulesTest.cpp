// The vendor product picker's chips, kept lines and cards per row.
#include <gtest/gtest.h>

#include "models/UIVendor.h"
#include "pages/products/VendorProductPickerRules.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Passing std::nullopt makes a line that belongs to no vendor, a case keptLines has to drop
// whatever vendors are allowed.
std::shared_ptr<VendorProduct> line(const char* title, std::optional<vendors::Vendor> vendor)
{
    auto l = std::make_shared<VendorProduct>();
    l->title = QString::fromUtf8(title);
    l->vendor = std::move(vendor);
    return l;
}

TEST(VendorProductPickerRules, ChipsAreTheAllowedVendorsByTitle)
{
    // "Acme" and "acme" differ in case alone. Titles are compared by character code, so "Pepsi"
    // comes between them and the ids read 2, 1, 4; ignoring case would put 4 beside 2.
    const std::vector<vendors::Vendor> all{vendorMessage(1, "Pepsi"), vendorMessage(2, "Acme"), vendorMessage(3, "Zeta"),
                                           vendorMessage(4, "acme")};
    struct Case {
        const char* name;
        std::vector<int> allowed;
        std::vector<int> ids;
    } cases[] = {
        {"none allowed", {}, {}},
        {"upper case before lower case", {1, 2, 4}, {2, 1, 4}},
        {"an allowed id without a vendor", {3, 9}, {3}},
    };
    // An allowed id that matches no vendor, like 9, is skipped without an error or an empty chip.
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const auto& v : vendorpicker::chipVendors(all, c.allowed))
            ids.push_back(v.id());
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST(VendorProductPickerRules, KeptLinesAreThoseOfAnAllowedVendorInTheirOrder)
{
    const std::vector<std::shared_ptr<VendorProduct>> lines{line("Cola 12", vendorMessage(1, "Pepsi")), line("Loose", std::nullopt),
                                                            line("Gum", vendorMessage(2, "Acme")), line("Cola 24", vendorMessage(1, "Pepsi"))};
    auto titles = [](const std::vector<std::shared_ptr<VendorProduct>>& kept) {
        QStringList out;
        for (const auto& l : kept)
            out << l->title;
        return out;
    };
    EXPECT_EQ(titles(vendorpicker::keptLines(lines, {1})), (QStringList{"Cola 12", "Cola 24"}));
    // The allowed ids act as a set: listing 2 before 1 does not bring "Gum" to the front.
    EXPECT_EQ(titles(vendorpicker::keptLines(lines, {2, 1})), (QStringList{"Cola 12", "Gum", "Cola 24"}));
    EXPECT_TRUE(vendorpicker::keptLines(lines, {}).empty());
    EXPECT_TRUE(vendorpicker::keptLines(std::nullopt, {1}).empty()) << "no lines yet";
}

TEST(VendorProductPickerRules, ColumnsCountAPartlyShownCard)
{
    // A further column starts every 304 units of width, at 317 and at 621, and so on at 925 and
    // 1229, which gives 1280 its 5. The pairs 316/317 and 620/621 pin both sides of a step, and
    // narrow widths down to 0 still give one column.
    const std::pair<int, int> cases[] = {{0, 1}, {12, 1}, {316, 1}, {317, 2}, {620, 2}, {621, 3}, {1280, 5}};
    for (const auto& [width, columns] : cases)
        EXPECT_EQ(vendorpicker::columnsFor(width), columns) << width;
}

} // namespace OLP_TEST_FILE
