// The purchase order and transfer documents of a warehouse, as PDF and as workbook.
#include <gtest/gtest.h>

#include "documents/WarehouseReports.h"
#include "documents/WriterFixture.h"
#include "models/OrderDocument.h"
#include "models/UIProduct.h"
#include "models/UIVendor.h"
#include "models/UIWarehouse.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Checks the purchase order and transfer documents of a warehouse, each made as a PDF and as a
// workbook from the same model, together with the quantity summary and the status texts they
// print. The helpers build small models whose numbers can be followed by hand into the output.
// Every document needs an answer from acceptSave before it is made. PDF checks then wait for the
// save queue and read the recorded display list, while workbook checks wait for the call's own
// future and read the file back. The two formats treat blank values differently, so their
// expectations are not interchangeable.
std::shared_ptr<UIPurchaseOrderItem> poLine(const QString& unit, int qty, int cost, const QString& title = QStringLiteral("Cola"))
{
    auto l = std::make_shared<UIPurchaseOrderItem>();
    products::ProductSku sku;
    sku.set_unit_of_measure(unit.toStdString());
    sku.set_conversion_factor(24);
    l->sku = sku;
    l->qty = qty;
    l->cost = cost;
    auto p = std::make_shared<UIProduct>(QStringLiteral("C-1"), title);
    VendorProduct vp;
    vendors::Vendor v;
    v.set_id(5);
    vp.vendor = v;
    vp.vendorCode = QStringLiteral("VX-9");
    p->vendorProducts = {vp};
    l->product = p;
    l->sequenceNumber = 4;
    return l;
}

// The vendor id 5 is the same one poLine gives its vendor product. That match lets the report
// print the vendor's own code, VX-9, in the line. The printed order number joins the month and day
// of orderDate with the id, so 2024-03-05 and 42 give 0305-42.
UIPurchaseOrder purchaseOrder(OrderDocumentItems items)
{
    UIPurchaseOrder o;
    o.id = 42;
    o.orderDate = QStringLiteral("2024-03-05");
    o.status = QStringLiteral("InProgress");
    o.vendor = std::make_shared<UIVendor>();
    o.vendor->id = 5;
    o.vendor->title = QStringLiteral("Big Supply");
    o.vendorPoNumber = QStringLiteral("VP-1");
    o.notes = QStringLiteral("Dock 3");
    o.items = std::move(items);
    return o;
}

std::shared_ptr<UIWarehouse> warehouse(const QString& code, const QString& description)
{
    auto w = std::make_shared<UIWarehouse>();
    w->code = code;
    w->description = description;
    return w;
}

// Gives the units the quantities 1, 2, 3 and so on by position, so a merged sum shows which lines
// went into it.
QStringList entries(const QStringList& units)
{
    OrderDocumentItems items;
    for (int i = 0; i < units.size(); ++i)
        items.push_back(poLine(units[i], i + 1, 100));
    return quantityEntries(purchaseOrder(items));
}

} // namespace

class WarehouseReportsTest : public WriterTest {};

TEST_F(WarehouseReportsTest, QuantityEntriesBreakAfterTheSecondAndEveryFifteenthThen)
{
    // Units are trimmed and put in upper case before they are added up, so "case" with 1 and "Case
    // " with 2 become CASE: 3. The last entry gets no separator, even when it is the second.
    EXPECT_EQ(entries({QStringLiteral("case"), QStringLiteral("Case "), QStringLiteral("Each")}),
              (QStringList{QStringLiteral("CASE: 3, "), QStringLiteral("EACH: 3")}));
    // After the second entry a line break takes the place of the comma and space.
    EXPECT_EQ(entries({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
              (QStringList{QStringLiteral("A: 1, "), QStringLiteral("B: 2\n"), QStringLiteral("C: 3")}));
    // Holds eighteen units, U0 to U17. The shorter list below is its first seventeen, which puts
    // the second possible break right at the end of the list.
    QStringList seventeen;
    for (int i = 0; i < 18; ++i)
        seventeen.append(QStringLiteral("U") + QString::number(i));
    const QStringList e18 = entries(seventeen);
    const QStringList e17 = entries(seventeen.mid(0, 17));
    // Collects the positions, counted from 0, of the entries that end in a line break.
    auto breaks = [](const QStringList& e) {
        std::vector<int> out;
        for (int i = 0; i < e.size(); ++i)
            if (e[i].endsWith(QLatin1Char('\n')))
                out.push_back(i);
        return out;
    };
    // Breaks fall due at position 1 and then fifteen further on, at 16. With seventeen entries
    // position 16 is the last and stays bare; with eighteen another entry follows, so the break
    // appears.
    EXPECT_EQ(breaks(e17), std::vector<int>{1});
    EXPECT_FALSE(e17.last().endsWith(QLatin1Char(',')) || e17.last().endsWith(QLatin1Char(' ')));
    EXPECT_EQ(breaks(e18), (std::vector<int>{1, 16}));
    // The lookup ignores case, since the orders in the other tests use "InProgress" for the same
    // text. A null status reads as Draft.
    EXPECT_EQ(purchaseOrderStatusText(QStringLiteral("INPROGRESS")), QStringLiteral("In Progress"));
    EXPECT_EQ(purchaseOrderStatusText(QString()), QStringLiteral("Draft"));
    EXPECT_EQ(transferStatusText(QStringLiteral("ReadyToTransfer")), QStringLiteral("Ready To Transfer"));
    // A status that the transfer lookup does not know also falls back to Draft.
    EXPECT_EQ(transferStatusText(QStringLiteral("shipped")), QStringLiteral("Draft"));
}

TEST_F(WarehouseReportsTest, PurchaseOrderPdfAndWorkbook)
{
    // Costs are in cents. The order holds both lines but only this one is passed as a row, so the
    // totals come from the order, 3 x 1.50 + 2 x 10.00 = 24.50, and the table from the rows.
    auto shown = poLine(QStringLiteral("Case"), 3, 150);
    auto hidden = poLine(QStringLiteral("Each"), 2, 1000);
    const UIPurchaseOrder o = purchaseOrder({shown, hidden});
    const QString pdfPath = acceptSave(QStringLiteral("po.pdf"));
    auto pdfDone = createWarehousePurchaseOrderReportPdf(o, {shown});
    ASSERT_TRUE(waitFor(pdfDone)) << "made on a worker, then queued";
    ASSERT_FALSE(pdfDone.hasError());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(platformScope.saveChooser->requests.back().suggestedFileName, QStringLiteral("warehouse_purchase_order_2024_03_05.pdf"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    // The labels end in a space because they are runs of their own, apart from the values after
    // them.
    for (const char* t : {"Purchase Order", "2024-03-05", "In Progress", "Purchase #: ", "0305-42", "Vendor: ", "Big Supply", "Vendor PO: ",
                          "Notes: ", "Dock 3", "Totals: ", "$24.50", "Quantity: ", "CASE: 3, ", "EACH: 2"})
        EXPECT_TRUE(page.run(QString::fromLatin1(t))) << t;
    const QStringList t = page.texts();
    // The row shown: the hidden line is not printed but still counts in the totals.
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Subtotal")) + 1, 8),
              (QStringList{QStringLiteral("4"), QStringLiteral("C-1"), QStringLiteral("VX-9"), QStringLiteral("Cola"), QStringLiteral("Case - 24"),
                           QStringLiteral("3"), QStringLiteral("$1.50"), QStringLiteral("$4.50")}));
    const PdfCheck check = checkPdf(readFile(pdfPath), QStringLiteral("warehouse-purchase-order"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.text.contains(QStringLiteral("Big Supply")));

    const QString xlsxPath = acceptSave(QStringLiteral("po.xlsx"));
    ASSERT_TRUE(waitFor(createWarehousePurchaseOrderReportXls(o, {shown})));
    EXPECT_EQ(platformScope.saveChooser->requests.back().filterText, QStringLiteral("Excel Workbook (*.xlsx)"));
    const XlsxRead x = readXlsx(xlsxPath);
    ASSERT_TRUE(x.ok) << x.error.toStdString();
    EXPECT_EQ(x.sheets, QStringList{QStringLiteral("Sheet1")});
    // Stops here when the cell is absent, as the next lines read through the result.
    ASSERT_TRUE(x.at(1, 1));
    // The whole header sits in one cell as lines of text. Row 2 holds the column headings and the
    // data starts at row 3.
    EXPECT_EQ(x.at(1, 1)->value, QStringLiteral("Purchase Order 0305-42 on 2024-03-05, In Progress\nVendor: Big Supply\nVendor PO: VP-1\n"
                                                 "Notes: Dock 3\nTotals: $24.50\nQuantity: CASE: 3, EACH: 2"));
    EXPECT_EQ(x.at(2, 5)->value, QStringLiteral("Unit of Measure"));
    EXPECT_EQ(x.at(3, 7)->value, QStringLiteral("$1.50"));
    EXPECT_EQ(x.at(3, 8)->value, QStringLiteral("$4.50"));
    // Every value is text, numbers included.
    for (const auto& c : x.cells)
        EXPECT_EQ(c.type, QStringLiteral("s")) << c.row << "," << c.column;
    EXPECT_EQ(x.at(3, 6)->value, QStringLiteral("3"));
    // No fourth row: the hidden line is left out of the workbook too, though its cost is in the
    // totals above.
    EXPECT_FALSE(x.at(4, 1));
}

TEST_F(WarehouseReportsTest, PurchaseOrderWithoutLinesVendorOrDate)
{
    UIPurchaseOrder o = purchaseOrder({});
    o.vendor = nullptr;
    // A blank number, not an empty one: the PDF drops the whole line for it, while the workbook
    // keeps the line with the three spaces as given.
    o.vendorPoNumber = QStringLiteral("   ");
    o.orderDate = QStringLiteral("2024-12-31");
    o.id = 7;
    acceptSave(QStringLiteral("e.pdf"));
    ASSERT_FALSE(createWarehousePurchaseOrderReportPdf(o, {}).hasError());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_TRUE(page.run(QStringLiteral("1231-7")));
    EXPECT_TRUE(page.run(QStringLiteral("$0.00")));
    EXPECT_FALSE(page.run(QStringLiteral("Vendor PO: ")));
    // With no rows, only the page number follows the last heading.
    EXPECT_EQ(page.texts().mid(page.texts().indexOf(QStringLiteral("Subtotal")) + 1), QStringList{QStringLiteral("Page 1")});
    const QString path = acceptSave(QStringLiteral("e.xlsx"));
    ASSERT_TRUE(waitFor(createWarehousePurchaseOrderReportXls(o, {})));
    const XlsxRead x = readXlsx(path);
    ASSERT_TRUE(x.ok);
    EXPECT_TRUE(x.at(1, 1)->value.endsWith(QStringLiteral("\nVendor PO:    \nNotes: Dock 3\nTotals: $0.00\nQuantity: ")));
    EXPECT_TRUE(x.at(1, 1)->value.contains(QStringLiteral("\nVendor: \n")));
    EXPECT_EQ(x.at(2, 1)->value, QStringLiteral("#"));
    // One header cell and eight column headings, 1 + 8 = 9, and no data cells.
    EXPECT_EQ(x.cells.size(), 9u);

    // Without an order date both documents fail, and the error is already there when the call
    // returns.
    o.orderDate = QString();
    EXPECT_TRUE(createWarehousePurchaseOrderReportPdf(o, {}).hasError());
    EXPECT_TRUE(createWarehousePurchaseOrderReportXls(o, {}).hasError());
}

TEST_F(WarehouseReportsTest, TransferPdfAndWorkbook)
{
    UIInventoryTransfer tr;
    tr.status = QStringLiteral("READYTOTRANSFER");
    // The two dates differ so that the page shows which one was used: creation on the 1st while
    // the transfer is open, completion on the 5th once its status is Completed.
    tr.createdAt = QDateTime(QDate(2024, 3, 1), QTime(15, 0), Qt::UTC);
    tr.completedAt = QDateTime(QDate(2024, 3, 5), QTime(15, 0), Qt::UTC);
    tr.totalCost = 12.5;
    tr.srcWarehouse = warehouse(QStringLiteral("WH-1"), QStringLiteral("Main Store"));
    // A description of two spaces counts as blank on the PDF, which prints the code without
    // brackets. The workbook prints the spaces as they are, followed by the code in brackets.
    tr.dstWarehouse = warehouse(QStringLiteral("WH 2"), QStringLiteral("  "));
    UIInventoryTransferItem withSku;
    withSku.product = std::make_shared<UIProduct>(QStringLiteral("C-7"), QStringLiteral("Chips"));
    withSku.sku = std::make_shared<products::ProductSku>();
    withSku.sku->set_unit_of_measure("Case");
    withSku.sku->set_conversion_factor(12);
    withSku.amount = 5;
    // Transfer costs are in dollars, not in cents as on purchase order lines: 5 x 2.5 prints as
    // $12.50.
    withSku.cost = 2.5;
    // Without a sku there is no unit to print, and the amount reads N/A even though 2 is set.
    UIInventoryTransferItem noSku;
    noSku.product = std::make_shared<UIProduct>(QStringLiteral("C-8"), QStringLiteral("Gum"));
    noSku.amount = 2;
    const std::vector<UIInventoryTransferItem> rows{withSku, noSku};

    const QString pdfPath = acceptSave(QStringLiteral("t.pdf"));
    ASSERT_FALSE(createWarehouseTransfersReportPdf(tr, rows).hasError());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    // The dash and the space in the warehouse codes both become underscores. The date matches
    // completedAt even though the transfer is not completed yet and the page shows createdAt.
    EXPECT_EQ(platformScope.saveChooser->requests.back().suggestedFileName, QStringLiteral("warehouse_transfer_WH_1_WH_2_03_5_2024.pdf"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    for (const char* t : {"Warehouse Transfer", "March 1, 2024", "Ready To Transfer", "WH-1 (Main Store)", "WH 2 ", "$12.50"})
        EXPECT_TRUE(page.run(QString::fromLatin1(t))) << t;
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("C-7")), 5),
              (QStringList{QStringLiteral("C-7"), QStringLiteral("Chips"), QStringLiteral("Case - 12"), QStringLiteral("5cs"), QStringLiteral("$12.50")}));
    // Four texts where the row above has five, because the empty unit cell prints nothing.
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("C-8")), 4),
              (QStringList{QStringLiteral("C-8"), QStringLiteral("Gum"), QStringLiteral("N/A"), QStringLiteral("$0.00")}));
    const PdfCheck check = checkPdf(readFile(pdfPath), QStringLiteral("warehouse-transfer"), 1);
    EXPECT_TRUE(check.qpdfOk);

    const QString xlsxPath = acceptSave(QStringLiteral("t.xlsx"));
    ASSERT_TRUE(waitFor(createWarehouseTransfersReportXls(tr, rows)));
    const XlsxRead x = readXlsx(xlsxPath);
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.at(1, 1)->value, QStringLiteral("Warehouse Transfer on March 1, 2024, Ready To Transfer\nFrom: Main Store(WH-1)\nTo:   (WH 2)\nTotals: $12.50"));
    EXPECT_EQ(x.at(3, 4)->value, QStringLiteral("Case - 12"));
    // The unit cell is absent, not an empty text, so the N/A stands in column 5 just as the amount
    // does in the row above.
    EXPECT_FALSE(x.at(4, 4));
    EXPECT_EQ(x.at(4, 5)->value, QStringLiteral("N/A"));

    // Completed: the completion date is shown.
    saved.clear();
    tr.status = QStringLiteral("Completed");
    // The earlier answers belong to earlier dialogs, so this third document needs one of its own.
    acceptSave(QStringLiteral("c.pdf"));
    ASSERT_FALSE(createWarehouseTransfersReportPdf(tr, {}).hasError());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    EXPECT_TRUE(lastSaved().pages.pages.at(0).run(QStringLiteral("March 5, 2024")));
    EXPECT_TRUE(lastSaved().pages.pages.at(0).run(QStringLiteral("Completed")));
}

} // namespace OLP_TEST_FILE
