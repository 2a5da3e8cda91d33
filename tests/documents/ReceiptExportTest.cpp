// The receipt workbook: the header (purchase and invoice numbers only when not blank, the
// total over every line, the quantities by unit), the eight cells of a line with its vendor's
// own code, the file name, the workbook read back with every cell as text, and the PDF.
#include <gtest/gtest.h>

#include "documents/DocumentTestSupport.h"
#include "documents/ReceiptExport.h"
#include "documents/Workbook.h"
#include "documents/pdf/DisplayList.h"
#include "documents/pdf/Document.h"
#include "models/OrderDocument.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Makes one receipt line with its own product and SKU; receipt() puts two of them together and the
// PDF test adds many more. The cost is in cents, so 1500 prints as $15.00, and the sequence number
// is fixed at 4, which is the first cell expected of a line. A vendorId of 0 leaves the product
// without vendor products; another id adds one whose code is VC- and the product code.
std::shared_ptr<OrderDocumentItem> line(const char* code, const char* uom, int factor, int qty, int cost, int vendorId = 0)
{
    auto l = std::make_shared<UIReceiptItem>();
    l->product = std::make_shared<UIProduct>(QString::fromUtf8(code), QStringLiteral("Title ") + QString::fromUtf8(code));
    products::ProductSku sku;
    sku.set_unit_of_measure(uom);
    sku.set_conversion_factor(factor);
    l->sku = sku;
    l->qty = qty;
    l->cost = cost;
    l->sequenceNumber = 4;
    if (vendorId) {
        VendorProduct vp;
        vendors::Vendor v;
        v.set_id(vendorId);
        vp.vendor = v;
        vp.vendorCode = QStringLiteral("VC-") + QString::fromUtf8(code);
        l->product->vendorProducts.push_back(vp);
    }
    return l;
}

// The receipt belongs to vendor 3. Its first line has a vendor product of that vendor and its
// second one of vendor 9, so only the first can show a vendor code. The vendor's own number holds
// just blanks, which has to count as not given.
UIReceipt receipt()
{
    UIReceipt r;
    r.vendor = std::make_shared<UIVendor>();
    r.vendor->id = 3;
    r.poNumber = QStringLiteral("1201-7");
    r.vendorPoNumber = QStringLiteral("  ");
    r.items = {line("A1", "Case", 24, 2, 1500, 3), line("B2", "each", 1, 5, 125, 9)};
    return r;
}

} // namespace

TEST(ReceiptExport, HeaderCellsAndFileName)
{
    const UIReceipt r = receipt();
    // The total is 2 x 1500 + 5 x 125 = 3625 cents. The units are printed in capitals, so "each"
    // becomes EACH, and the blank vendor number adds no line.
    EXPECT_EQ(receiptexport::headerText(QStringLiteral("Receipt\nVendor: Prairie"), r),
              QStringLiteral("Receipt\nVendor: Prairie\nPurchase #: 1201-7\nTotal: $36.25\nQuantity: CASE: 2, EACH: 5"));
    const auto& first = *r.items[0];
    const auto* vp = receiptexport::vendorProductOf(first, r);
    // The cells below are made from this pointer, so the test stops here when it is null.
    ASSERT_TRUE(vp);
    const QStringList cells{receiptexport::cellText(first, vp, 0), receiptexport::cellText(first, vp, 1), receiptexport::cellText(first, vp, 2),
                            receiptexport::cellText(first, vp, 3), receiptexport::cellText(first, vp, 4), receiptexport::cellText(first, vp, 5),
                            receiptexport::cellText(first, vp, 6), receiptexport::cellText(first, vp, 7)};
    EXPECT_EQ(cells, (QStringList{"4", "A1", "VC-A1", "Title A1", "2", "Case-24", "$15.00", "$30.00"}));
    EXPECT_EQ(receiptexport::vendorProductOf(*r.items[1], r), nullptr) << "another vendor's line does not count";
    // The columns run from 0 to 7; an index past them gives an empty text.
    EXPECT_EQ(receiptexport::cellText(first, vp, 8), QString());
    // A blank or a bracket becomes one underscore each, so " (2)" turns into __2_ and the
    // underscore before the date makes the second one after the 2.
    EXPECT_EQ(receiptexport::fileName(QStringLiteral("Receipt Main (2)"), QDateTime(QDate(2024, 3, 7), QTime(9, 0))),
              QStringLiteral("report_Receipt_Main__2__2024_03_7"));
}

TEST(ReceiptExport, TheWorkbookReadsBackAsText)
{
    const UIReceipt r = receipt();
    // The header text fills one cell in row 1, the column titles follow in row 2 and the receipt
    // lines start in row 3.
    const QByteArray bytes =
        writeSummaryWorkbook(receiptexport::headerText(QStringLiteral("Receipt"), r), receiptexport::columnTitles(), receiptexport::rows(r.items, r));
    const XlsxRead x = readXlsx(writeOutput(QStringLiteral("receipt.xlsx"), bytes));
    ASSERT_TRUE(x.ok) << x.error.toStdString();
    ASSERT_TRUE(x.at(1, 1));
    EXPECT_TRUE(x.at(1, 1)->value.startsWith(QStringLiteral("Receipt\nPurchase #: 1201-7")));
    EXPECT_EQ(x.at(2, 6)->value, QStringLiteral("Unit Of Measure"));
    EXPECT_EQ(x.at(3, 5)->value, QStringLiteral("2"));
    EXPECT_NE(x.at(3, 5)->type, QStringLiteral("n")) << "every cell is text";
    // Sheet row 4 is the second line: 5 x 125 = 625 cents.
    EXPECT_EQ(x.at(4, 8)->value, QStringLiteral("$6.25"));
    EXPECT_EQ(x.at(4, 3), nullptr) << "no vendor product: an empty cell";
}

TEST(ReceiptExport, ThePdfHasTheDeliveryDateTheHeaderAndEveryLine)
{
    UIReceipt r = receipt();
    const QDateTime now(QDate(2024, 3, 7), QTime(9, 0));
    auto pages = receiptexport::receiptDocument(r.items, QStringLiteral("Receipt"), r, now).layout();
    ASSERT_FALSE(pages.pages.empty());
    const auto& page = pages.pages.at(0);
    EXPECT_TRUE(page.run(QStringLiteral("Delivery Date: 2024_03_7"))) << "no delivery date: the day of the export";
    EXPECT_TRUE(page.run(QStringLiteral("Subtotal")));
    const QStringList t = page.texts();
    // Subtotal is the last column title, so the eight texts after it are the cells of the first
    // line.
    const auto first = t.indexOf(QStringLiteral("Subtotal")) + 1;
    EXPECT_EQ(t.mid(first, 8), (QStringList{"4", "A1", "VC-A1", "Title A1", "2", "Case-24", "$15.00", "$30.00"}));
    EXPECT_TRUE(t.join(QLatin1Char(' ')).contains(QStringLiteral("Page"))) << "the page number below";

    // A given date is printed just as it stands, while the fallback above is written with
    // underscores.
    r.orderDate = QStringLiteral("2024-03-05");
    // 2,000 lines run on over pages.
    for (int i = 0; i < 2000; ++i)
        r.items.push_back(line("C", "Each", 1, 1, 100));
    // The earlier pages were laid out before these changes, so the document is built and laid out
    // again.
    pages = receiptexport::receiptDocument(r.items, QStringLiteral("Receipt"), r, now).layout();
    ASSERT_GT(pages.pages.size(), 10u);
    EXPECT_TRUE(pages.pages.at(0).run(QStringLiteral("Delivery Date: 2024-03-05")));
}

} // namespace OLP_TEST_FILE
