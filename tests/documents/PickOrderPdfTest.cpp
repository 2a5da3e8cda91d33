// The pick order and the pick orders report.
#include <gtest/gtest.h>

#include "documents/PickOrderPdf.h"
#include "documents/WriterFixture.h"
#include "models/UIPickOrder.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The amount also makes the position, so a test can find a line by it: amount 5 gives "A5". The
// other figures are fixed and mostly differ from each other, so a value printed in the wrong
// column shows up.
std::shared_ptr<UIPickOrderItem> line(const QString& title, int amount, const QString& imagePath = {})
{
    auto i = std::make_shared<UIPickOrderItem>();
    i->amount = amount;
    i->position = QStringLiteral("A") + QString::number(amount);
    auto p = std::make_shared<UIProduct>(QStringLiteral("P"), title);
    auto sku = std::make_shared<products::ProductSku>();
    // The same id is set as productsSkuId below, which ties the line to this SKU and so to its
    // "Case - 24" text.
    sku->set_id(3);
    sku->set_unit_of_measure("Case");
    sku->set_conversion_factor(24);
    p->skus = {sku};
    // Without a path the product has no image at all, so no download is expected for the line.
    if (!imagePath.isEmpty()) {
        products::ProductImage img;
        img.set_url("https://images.example/products");
        img.set_path(imagePath.toStdString());
        p->image = img;
    }
    i->product = p;
    i->productsSkuId = 3;
    i->ads = 2;
    // Printed without decimals and rounded up, as "13%".
    i->adjustment = 12.5;
    i->estimatedBalance = 7;
    i->telemetrySales = 4;
    i->originalAmount = 9;
    i->price = 0.5;
    return i;
}

std::shared_ptr<UIPickOrder> order(const QString& code, std::optional<PosType> type, std::vector<std::shared_ptr<UIPickOrderItem>> items)
{
    auto o = std::make_shared<UIPickOrder>();
    o->pos = std::make_shared<UIPos>();
    o->pos->code = code;
    o->pos->title = QStringLiteral("Cooler ") + code;
    o->pos->posType = type;
    customers::Customer c;
    c.set_title("Acme");
    o->pos->customer = c;
    customers::Location l;
    l.set_title("Plant 2");
    o->pos->customerLocation = l;
    o->route = std::make_shared<UIRoute>();
    o->route->code = QStringLiteral("R7");
    o->status = QStringLiteral("Picked");
    // The two times are two hours apart but on either side of midnight in UTC, so the printed day
    // tells which of them was used: the 4th for createdAt, the 5th for orderDate.
    o->createdAt = QDateTime(QDate(2024, 3, 4), QTime(23, 0), Qt::UTC);
    o->orderDate = QDateTime(QDate(2024, 3, 5), QTime(1, 0), Qt::UTC);
    o->items = std::move(items);
    return o;
}

// Takes count texts from the first one equal to first, which follows a table row because the texts
// come in paint order. If first is missing, indexOf() gives -1 and the slice is taken from the
// start of the page, so the comparison in the test fails.
QStringList rowAfter(const pdf::DisplayPage& page, const QString& first, int count)
{
    const QStringList t = page.texts();
    return t.mid(t.indexOf(first), count);
}

} // namespace

class PickOrderPdfTest : public WriterTest {};

TEST_F(PickOrderPdfTest, LinesToPickWithTheirPicturesInOrder)
{
    // The only picture with an answer. The download for "missing.png" therefore fails, and the
    // document must be made all the same.
    images->answers[QStringLiteral("https://images.example/products/small-cola.png")] = pngBytes(40, 20, Qt::red);
    // Answers are held back until release(), which makes it possible to see how many requests are
    // open at one time.
    images->hold = true;
    auto o = order(QStringLiteral("A-12"), std::nullopt,
                   {line(QStringLiteral("Cola"), 5, QStringLiteral("cola.png")), line(QStringLiteral("Skipped"), 0, QStringLiteral("x.png")),
                    line(QStringLiteral("Returned"), -2), line(QStringLiteral("Chips"), 3, QStringLiteral("missing.png"))});
    // The answer to the save dialog has to be set up before the document is created, and the
    // returned path is read again at the end.
    const QString path = acceptSave(QStringLiteral("pick.pdf"));
    auto done = createPickOrderPdf(*o, std::nullopt);
    // One download at a time, for every line (also those not printed).
    EXPECT_EQ(images->requests.size(), 1);
    // Three lines have a picture, so three rounds are enough. Each release() answers the open
    // request, and the flush lets the work go on to the next one.
    for (int i = 0; i < 3 && !done.isReady(); ++i) {
        images->release();
        rx::Scheduler::flush();
    }
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done.hasError());
    EXPECT_EQ(images->requests, (QStringList{QStringLiteral("https://images.example/products/small-cola.png"),
                                             QStringLiteral("https://images.example/products/small-x.png"),
                                             QStringLiteral("https://images.example/products/small-missing.png")}));
    ASSERT_EQ(saved.size(), 1u);
    // The hyphen of "A-12" becomes an underscore, and the date is the order date, with two digits
    // for the month and no leading zero for the day.
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("pick_order_A_12_2024_03_5"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_EQ(page.size, QSizeF(841.89, 595.28));
    for (const char* t : {"Acme", "Plant 2", "A-12", "Cooler A-12", "March 05 2024", "Picked", "Route R7"})
        EXPECT_TRUE(page.run(QString::fromLatin1(t))) << t;
    // Eleven texts are ten cells of the first line and the position of the next printed one. "A3"
    // right after "$0.50" shows that the lines with the amounts 0 and -2 left no cells in between.
    EXPECT_EQ(rowAfter(page, QStringLiteral("A5"), 11),
              (QStringList{QStringLiteral("A5"), QStringLiteral("Cola"), QStringLiteral("7"), QStringLiteral("Case - 24"), QStringLiteral("9"),
                           QStringLiteral("4"), QStringLiteral("2.00"), QStringLiteral("13%"), QStringLiteral("5"), QStringLiteral("$0.50"),
                           QStringLiteral("A3")}));
    EXPECT_FALSE(page.run(QStringLiteral("Skipped")));
    EXPECT_FALSE(page.run(QStringLiteral("Returned")));
    // The picture: 20 pt high, the sides cut to its 20 pt box.
    ASSERT_EQ(page.images().size(), 1u);
    // At 20 pt high the 40 x 20 picture would be 40 wide, so half of its width is cut. The line
    // whose download failed has no image on the page, not even a placeholder.
    EXPECT_NEAR(page.images()[0]->rect.height(), 20, 0.01);
    EXPECT_NEAR(page.images()[0]->rect.width(), 20, 0.01);
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("pick-order"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.text.contains(QStringLiteral("Telemetry")));
}

TEST_F(PickOrderPdfTest, DeliveryLeavesTheSalesColumnsEmptyAndAnEmptyOrderKeepsItsHeader)
{
    auto o = order(QStringLiteral("D1"), PosType::delivery, {line(QStringLiteral("Cola"), 5)});
    // Without an order date, the creation date is used both in the file name and on the page.
    o->orderDate.reset();
    acceptSave(QStringLiteral("d.pdf"));
    ASSERT_TRUE(waitFor(createPickOrderPdf(*o, PosType::delivery)));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("pick_order_D1_2024_03_4"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_TRUE(page.run(QStringLiteral("March 04 2024")));
    // Empty cells add no text, so the row shrinks to six. The balance 7, the original amount 9,
    // the telemetry 4 and the ads "2.00" are the four that are gone.
    EXPECT_EQ(rowAfter(page, QStringLiteral("A5"), 6),
              (QStringList{QStringLiteral("A5"), QStringLiteral("Cola"), QStringLiteral("Case - 24"), QStringLiteral("13%"), QStringLiteral("5"),
                           QStringLiteral("$0.50")}));

    // Cleared so that the size check below counts only the second document.
    saved.clear();
    // The only line has the amount 0 and is left out, so the table has its heading and no rows.
    auto empty = order(QStringLiteral("E1"), std::nullopt, {line(QStringLiteral("Zero"), 0)});
    acceptSave(QStringLiteral("e.pdf"));
    ASSERT_TRUE(waitFor(createPickOrderPdf(*empty, std::nullopt)));
    ASSERT_EQ(saved.size(), 1u);
    const QStringList t = lastSaved().pages.pages.at(0).texts();
    EXPECT_EQ(t.last(), QStringLiteral("Page 1"));
    // The last column heading stands directly before the footer, so nothing was printed between
    // them.
    EXPECT_EQ(t.at(t.size() - 2), QStringLiteral("Price"));
    EXPECT_TRUE(t.contains(QStringLiteral("Route R7")));
}

TEST_F(PickOrderPdfTest, NoPageHoldsOnlyItsNumber)
{
    // From a few lines to more than a page: the space closing the table never spills onto
    // a page of its own.
    for (int lines = 1; lines <= 24; ++lines) {
        SCOPED_TRACE(lines);
        std::vector<std::shared_ptr<UIPickOrderItem>> items;
        // Amounts start at 1, because a line with 0 would be left out of the document and the page
        // would be less full than the trace says.
        for (int i = 1; i <= lines; ++i)
            items.push_back(line(QStringLiteral("Item ") + QString::number(i), i));
        auto o = order(QStringLiteral("N1"), std::nullopt, std::move(items));
        saved.clear();
        acceptSave(QStringLiteral("n.pdf"));
        ASSERT_TRUE(waitFor(createPickOrderPdf(*o, std::nullopt)));
        ASSERT_EQ(saved.size(), 1u);
        const auto& pages = lastSaved().pages.pages;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const QStringList t = pages[p].texts();
            // The page number is a text of its own, so a page with just one text would hold
            // nothing else.
            EXPECT_GT(t.size(), 1) << "page " << p + 1 << " holds " << t.join(QLatin1Char(' ')).toStdString();
        }
        // This also rules out a last page that only repeats headings, which the count of texts
        // above would let through.
        EXPECT_TRUE(pages.back().run(QStringLiteral("Item ") + QString::number(lines))) << "the last line is on the last page";
    }
}

TEST_F(PickOrderPdfTest, ReportHasASectionPerOrderAndFiltersByType)
{
    // One order of each type, and a line with the amount 0 in two of them: the micromarket order
    // drops it, while the vending order prints it.
    auto market = order(QStringLiteral("M1"), PosType::micromarket, {line(QStringLiteral("Kept"), 2), line(QStringLiteral("Dropped"), 0)});
    auto vending = order(QStringLiteral("V1"), PosType::vending, {line(QStringLiteral("Zero kept"), 0)});
    auto delivery = order(QStringLiteral("D1"), PosType::delivery, {line(QStringLiteral("Delivered"), 4)});
    const QString path = acceptSave(QStringLiteral("report.pdf"));
    ASSERT_TRUE(waitFor(createPickOrdersPdf({market, vending, delivery})));
    ASSERT_EQ(saved.size(), 1u);
    // The three orders share one order date, and the report name holds that date and no order
    // code.
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("pick_orders_report_2024_03_5"));
    const auto& pages = lastSaved().pages.pages;
    // Each order is short enough for one page, so the index of a page is also that of its order.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0].run(QStringLiteral("Kept")));
    EXPECT_FALSE(pages[0].run(QStringLiteral("Dropped")));
    // Unlike the single pick order, the report prints neither the route nor the unit of measure.
    EXPECT_FALSE(pages[0].run(QStringLiteral("Route R7")));
    EXPECT_FALSE(pages[0].run(QStringLiteral("UOM")));
    // mid(1) drops the position that was used to find the row. The eight cells left are those of
    // the single document without "Case - 24", and the amount is printed as 0.
    EXPECT_EQ(rowAfter(pages[1], QStringLiteral("A0"), 9).mid(1),
              (QStringList{QStringLiteral("Zero kept"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("4"), QStringLiteral("2.00"),
                           QStringLiteral("13%"), QStringLiteral("0"), QStringLiteral("$0.50")}));
    // A delivery order leaves the sales figures empty here too, so only the title, adjustment,
    // amount and price follow the position.
    EXPECT_EQ(rowAfter(pages[2], QStringLiteral("A4"), 5).mid(1),
              (QStringList{QStringLiteral("Delivered"), QStringLiteral("13%"), QStringLiteral("4"), QStringLiteral("$0.50")}));
    // The page numbers run on through the orders and do not restart with each one.
    EXPECT_TRUE(pages[2].run(QStringLiteral("Page 3")));
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("pick-orders-report"), 3);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_EQ(check.pages, 3);

    const auto nothing = createPickOrdersPdf({});
    ASSERT_TRUE(waitFor(nothing));
    // An empty list ends in an error and not in an empty document. waitFor() also succeeds for a
    // result that failed, so hasError() has to be asked separately.
    ASSERT_TRUE(nothing.hasError());
    EXPECT_EQ(rx::errorMessage(nothing.error()), QStringLiteral("There is nothing to print"));
}

} // namespace OLP_TEST_FILE
