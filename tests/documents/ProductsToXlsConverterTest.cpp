// The catalogue export: its rows, its file name and the workbook read back.
#include <gtest/gtest.h>

#include "documents/DocumentTestSupport.h"
#include "documents/ProductsToXlsConverter.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Makes one catalogue product for the export tests, which pass lists of these to rows() and to the
// workbook writers and compare what comes out. Each SKU is copied into its own shared pointer in
// the order given, because the expected rows follow that order. With family false the field stays
// as UIProduct leaves it, and the family cell is then expected to be empty.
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
    // C-1 gives two rows because its archived SKU is left out, X-1 none and N-1 one, while A-1
    // gives none: a product without SKUs is still listed, one whose SKUs are all archived is not.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"C-1", "Cola", "Snacks", "Each", "1", "0123, 4567"}));
    EXPECT_EQ(rows[1], (QStringList{"C-1", "Cola", "Snacks", "Case", "12", ""})) << "an SKU without barcodes";
    EXPECT_EQ(rows[2], (QStringList{"N-1", "Bare", "", "", "", ""})) << "no SKU, no family";
    // The month is padded to two digits but the day is not, so 9 March ends in 03_9.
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
    // The leading zero survives because the barcode is stored as text.
    EXPECT_EQ(x.at(3, 6)->value, QStringLiteral("0123"));
}

TEST(ProductsExport, TheCatalogueWorkbookHoldsTheRowsCellForCell)
{
    auto accented = exportProduct("CR-1", "Café Crème 8oz", true, {skuMessage(1, "Étui", 6, {"111", "222"}), skuMessage(2, "Each", 1)});
    accented->family = familyMessage(7, "Boissons chaudes ☕", "BC");
    // The two bytes after 12 are not valid UTF-8, so this barcode checks that both ways of export
    // turn bad bytes into the same text.
    auto broken = exportProduct("B-1", "Odd barcode", true, {skuMessage(3, "Each", 1, {std::string("12\xff\xfe"), "9"})});
    const std::vector<UIProductPtr> products{
        accented,
        exportProduct("X-1", "Gone", false, {skuMessage(4, "Each", 1)}),
        exportProduct("N-1", "Bare", true, {}, false),
        broken,
        exportProduct("A-1", "All archived", true, {skuMessage(5, "Each", 1, {}, false)}),
    };
    const auto rows = ProductsToXlsConverter::rows(products);
    ASSERT_EQ(rows.size(), 4u);
    // This writer takes the products themselves, so rows() serves as the reference for its cells.
    const XlsxRead x = readXlsx(writeOutput(QStringLiteral("catalogue.xlsx"), ProductsToXlsConverter::catalogueWorkbook(products)));
    ASSERT_TRUE(x.ok) << x.error.toStdString();
    EXPECT_EQ(x.at(2, 1)->value, QStringLiteral("Product Code"));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 6; ++c) {
            // Sheet rows and columns count from 1, and the blank row and the titles come first: r
            // = 0 is sheet row 3.
            const auto* cell = x.at(static_cast<int>(r) + 3, c + 1);
            const QString expected = rows[r][c];
            // An empty text must leave no cell behind, as for the four blank columns of N-1.
            if (expected.isEmpty()) {
                EXPECT_EQ(cell, nullptr) << r << "," << c;
                continue;
            }
            ASSERT_NE(cell, nullptr) << r << "," << c;
            EXPECT_EQ(cell->value, expected) << r << "," << c;
            EXPECT_NE(cell->type, QStringLiteral("n")) << "every cell is text";
        }
    // Four rows fill sheet rows 3 to 6.
    EXPECT_EQ(x.at(7, 1), nullptr) << "nothing after the last row";
}

} // namespace OLP_TEST_FILE
