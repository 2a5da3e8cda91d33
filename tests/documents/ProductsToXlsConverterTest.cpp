// The catalogue export: its rows, its file name and the workbook read back.
#include <gtest/gtest.h>

#include "documents/DocumentTestSupport.h"
#include "documents/ProductsToXlsConverter.h"
#include "support/ProductFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

UIProductPtr exportProduct(const char* code, const char* title, bool active, std::vector<products::ProductSku> skus, bool family = true)
{
    auto p = std::make_shared<UIProduct>(QString::fromUtf8(code), QString::fromUtf8(title));
    p->active = active;
    for (auto& s : skus)
        p->skus.push_back(std::make_shared<products::ProductSku>(s));
    if (family)
        p->family = familyMessage(5, "Snacks", "SN");
    return p;
}

} // namespace

TEST(ProductsExport, RowsOfActiveProductsAndActiveSkus)
{
    const std::vector<UIProductPtr> products{
        exportProduct("C-1", "Cola", true, {skuMessage(1, "Each", 1, {"0123", "4567"}), skuMessage(2, "Case", 12), skuMessage(3, "Old", 6, {}, false)}),
        exportProduct("X-1", "Gone", false, {skuMessage(4, "Each", 1)}),
        exportProduct("N-1", "Bare", true, {}, false),
        exportProduct("A-1", "All archived", true, {skuMessage(5, "Each", 1, {}, false)}),
    };
    const auto rows = ProductsToXlsConverter::rows(products);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"C-1", "Cola", "Snacks", "Each", "1", "0123, 4567"}));
    EXPECT_EQ(rows[1], (QStringList{"C-1", "Cola", "Snacks", "Case", "12", ""})) << "an SKU without barcodes";
    EXPECT_EQ(rows[2], (QStringList{"N-1", "Bare", "", "", "", ""})) << "no SKU, no family";
    EXPECT_EQ(ProductsToXlsConverter::fileName(QDate(2025, 3, 9)), QStringLiteral("report_list_products_2025_03_9"));
}

TEST(ProductsExport, TheWorkbookReadsBack)
{
    const auto rows = ProductsToXlsConverter::rows({exportProduct("C-1", "Cola", true, {skuMessage(1, "Each", 1, {"0123"})})});
    const XlsxRead x = readXlsx(writeOutput(QStringLiteral("products.xlsx"), ProductsToXlsConverter::workbook(rows)));
    ASSERT_TRUE(x.ok) << x.error.toStdString();
    EXPECT_EQ(x.at(1, 1), nullptr) << "the first row is blank";
    EXPECT_EQ(x.at(2, 1)->value, QStringLiteral("Product Code"));
    EXPECT_EQ(x.at(2, 6)->value, QStringLiteral("UPC Code"));
    EXPECT_EQ(x.at(3, 5)->value, QStringLiteral("1"));
    EXPECT_NE(x.at(3, 5)->type, QStringLiteral("n")) << "every cell is text";
    EXPECT_EQ(x.at(3, 6)->value, QStringLiteral("0123"));
}

} // namespace OLP_TEST_FILE
