// The planogram pages of a point of sale and the planogram of a visit.
#include <gtest/gtest.h>

#include "documents/PosPlanogramPdf.h"
#include "documents/VisitPlanogramPdf.h"
#include "documents/WriterFixture.h"
#include "documents/pdf/Document.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The price is in cents, so 125 prints as "$1.25". Par 8 and capacity 10 print together as "8/10",
// and the ads get two decimals.
locations::InventoryV2 item(const QString& position, int sku, int price = 125, double ads = 0.5)
{
    locations::InventoryV2 i;
    i.set_position(position.toStdString());
    i.set_sku_id(sku);
    i.set_par(8);
    i.set_capacity(10);
    i.set_price(price);
    i.set_ads(ads);
    return i;
}

// Without a path the product has no image, so nothing is requested for it and the placeholder is
// expected in its slot.
std::shared_ptr<UIProduct> product(const QString& title, const QString& path = {})
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("P"), title);
    if (!path.isEmpty()) {
        products::ProductImage img;
        img.set_url("https://images.example/static");
        img.set_path(path.toStdString());
        p->image = img;
    }
    return p;
}

UIPos pointOfSale()
{
    UIPos pos;
    pos.code = QStringLiteral("VM-7");
    pos.title = QStringLiteral("Snack machine");
    customers::Customer c;
    c.set_title("Acme");
    c.set_addr_1("1 Main St");
    pos.customer = c;
    customers::Location l;
    l.set_title("Lobby");
    pos.customerLocation = l;
    return pos;
}

} // namespace

class PlanogramPdfTest : public WriterTest {};

TEST_F(PlanogramPdfTest, CustomerTitleOfAPointOfSale)
{
    UIPos pos = pointOfSale();
    EXPECT_EQ(getCustomerTitle(pos), QStringLiteral("Acme, Lobby"));
    // With no customer title, the location stands alone, without a leading comma.
    pos.customer->clear_title();
    EXPECT_EQ(getCustomerTitle(pos), QStringLiteral("Lobby"));
    pos.customerLocation.reset();
    // The customer is still set but has no title, so with the location gone the result is empty.
    EXPECT_EQ(getCustomerTitle(pos), QString());
    // 5 / 40 is 0.125, shown as a percentage with two decimals.
    EXPECT_EQ(planogramShareText(5, 40), QStringLiteral("12.50% (5 of 40)"));
    // A total of 0 must give 0.00 %, as dividing by it would have no usable result.
    EXPECT_EQ(planogramShareText(0, 0), QStringLiteral("0.00% (0 of 0)"));
}

TEST_F(PlanogramPdfTest, PosPagesDownloadEveryPictureAtOnceAndFallBackToThePlaceholder)
{
    // The file name takes its date from the clock, so a fixed day is needed to compare the name
    // below.
    platformScope.clock->set(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    images->answers[QStringLiteral("https://images.example/static/small-cola.png")] = pngBytes(50, 100, Qt::red);
    images->hold = true;
    PlanogramData p;
    QStringList eight, nine;
    for (int i = 1; i <= 8; ++i)
        eight.append(QStringLiteral("A") + QString::number(i));
    for (int i = 1; i <= 9; ++i)
        nine.append(QStringLiteral("B") + QString::number(i));
    // Three rows of 3, 8 and 9 slots, as the size of the pictures depends on the number of slots
    // in a row. "A1,A2" is one slot whose label holds a comma. "-" and "Z9" have no inventory
    // item.
    p.planogram = PlanogramRows{{QStringLiteral("A1,A2"), QStringLiteral("-"), QStringLiteral("Z9")}, eight, nine};
    // "A1,A2" and "A1" are separate positions with different SKUs, so the labels have to be
    // matched whole and not by their first part.
    std::vector<locations::InventoryV2> items{item(QStringLiteral("A1,A2"), 1), item(QStringLiteral("A1"), 2, 300, 2)};
    // mid(1) skips "A1", which already has its item. The other 16 slots all share SKU 3.
    for (const QString& l : eight.mid(1) + nine)
        items.push_back(item(l, 3));
    p.inventory = items;
    std::map<int, std::shared_ptr<UIProduct>> products{{1, product(QStringLiteral("Cola"), QStringLiteral("cola.png"))},
                                                       {2, product(QStringLiteral("Chips"), QStringLiteral("gone.png"))},
                                                       {3, product(QStringLiteral("Gum"))}};
    const QString path = acceptSave(QStringLiteral("pog.pdf"));
    auto done = createPOGPages(products, p, nullptr, pointOfSale());
    // Every download started before any answer.
    EXPECT_EQ(images->requests, (QStringList{QStringLiteral("https://images.example/static/small-cola.png"),
                                             QStringLiteral("https://images.example/static/small-gone.png")}));
    // Both requests are open but unanswered, so the document cannot be finished yet.
    EXPECT_FALSE(done.isReady());
    // One call answers both requests, as they were made together. A document that asks for one
    // picture after another would need a release for each.
    images->release();
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done.hasError()) << rx::errorMessage(done.error()).toStdString();
    // The save goes through a queue, so what was saved may only be looked at once the queue is
    // idle.
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("pog_VM_7_2024_03_5"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    // The list includes "-" and "Z9": a slot without an item still prints its label.
    for (const char* t : {"Acme, Lobby", "Snack machine - VM-7", "1 Main St", "A1,A2", "8/10", "Cola", "$1.25", "ADS:0.50", "-", "Z9", "$3.00",
                          "ADS:2.00", "Page 1"})
        EXPECT_TRUE(page.run(QString::fromLatin1(t))) << t;
    // Eight slots a row: pictures 37.5 pt boxes; nine: 90 / 3.4; inset 2 pt all round.
    std::vector<double> heights;
    for (const auto* im : page.images())
        heights.push_back(im->rect.height());
    // The first row adds a single picture, because "-" and "Z9" have none. Indexes 1 to 8 are then
    // the row of eight and 9 to 17 the row of nine.
    ASSERT_EQ(heights.size(), 1u + 8u + 9u);
    EXPECT_NEAR(heights[1], 37.5 - 4, 0.01);
    // 90 / 3.4 is 26.47, less 2 pt at the top and 2 at the bottom gives 22.47. With eight slots
    // the same inset turns 37.5 into 33.5.
    EXPECT_NEAR(heights[10], 90 / 3.4 - 4, 0.01);
    // No picture and a failed download both show the placeholder.
    EXPECT_EQ(page.images()[1]->image, placeholderImage());
    // Index 1 is "A1" with the Chips, whose download fails. Index 2 is "A2" with the Gum, which
    // has no picture path.
    EXPECT_EQ(page.images()[2]->image, placeholderImage());
    EXPECT_NE(page.images()[0]->image, placeholderImage());
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("pos-planogram"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.notEmbedded.isEmpty());

    // An item whose SKU has no product fails; no rows print the notice.
    images->hold = false;
    // The items still name SKU 3. The error is there as soon as the call returns, so nothing is
    // waited for.
    products.erase(3);
    EXPECT_TRUE(createPOGPages(products, p, nullptr, pointOfSale()).hasError());
    saved.clear();
    acceptSave(QStringLiteral("none.pdf"));
    // A planogram without rows is not an error: a document is still saved, with the notice on its
    // page.
    ASSERT_FALSE(createPOGPages(products, PlanogramData{}, nullptr, pointOfSale()).hasError());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(lastSaved().pages.pages.at(0).run(QStringLiteral("No inventory for this POS")));
}

TEST_F(PlanogramPdfTest, VisitPlanogramColoursAndCountsTheRecordedSlots)
{
    images->answers[QStringLiteral("https://images.example/static/small-cola.png")] = pngBytes(60, 60, Qt::blue);
    UIVisit v;
    v.title = QStringLiteral("Visit 12");
    v.posTitle = QStringLiteral("Snack machine");
    // Built from local time and printed as local time, so the expected 14:07 holds in any time
    // zone.
    v.createdAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7)).toSecsSinceEpoch();
    QStringList labels;
    // Labels 0 to 4 are stockouts, 5 and 6 mismatches, and the other 33 carry no mark: 5 of 40 is
    // 12.50 % and 2 of 40 is 5.00 %. The spelling differs from the lower-case marks used below, so
    // the case of a mark must not matter.
    for (int i = 0; i < 40; ++i)
        labels.append(QStringLiteral("C") + QString::number(i) + (i < 5 ? QStringLiteral(":Stockout") : (i < 7 ? QStringLiteral(":MISMATCH") : QString())));
    // The labels are split into two rows of 20, so the shares have to be counted over all rows.
    v.actualPlanogram = {labels.mid(0, 20), labels.mid(20)};
    PlanogramData p;
    // The part after the colon is the mark of the slot. These five slots set the colours, while
    // the printed shares come from the 40 recorded labels above.
    p.planogram = PlanogramRows{{QStringLiteral("A1:stockout"), QStringLiteral("B2:mismatch"), QStringLiteral("B3:stockout-mismatch"),
                                 QStringLiteral("A4"), QStringLiteral("-:stockout")}};
    // The positions have no mark, so it has to be cut from the label before the two are matched.
    p.inventory = std::vector<locations::InventoryV2>{item(QStringLiteral("A1"), 1), item(QStringLiteral("B2"), 1), item(QStringLiteral("B3"), 1),
                                                      item(QStringLiteral("A4"), 2)};
    // Gum's picture cannot be had: the placeholder stands in.
    const std::map<int, std::shared_ptr<UIProduct>> products{{1, product(QStringLiteral("Gum"), QStringLiteral("gone.png"))},
                                                             {2, product(QStringLiteral("Cola"), QStringLiteral("cola.png"))}};
    auto done = createPlanogramPdf(v, p, products, true, true);
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done.hasError());
    // This function hands back the document instead of saving it. done holds it, so done has to
    // outlive this reference.
    const pdf::PdfDocument& doc = *done.value();
    const pdf::DisplayDocument d = doc.layout();
    ASSERT_EQ(d.pages.size(), 1u);
    const pdf::DisplayPage& page = d.pages[0];
    EXPECT_TRUE(page.quarterTurn);
    EXPECT_TRUE(page.run(QStringLiteral("Stockout: 12.50% (5 of 40)")));
    EXPECT_TRUE(page.run(QStringLiteral("Mismatch: 5.00% (2 of 40)")));
    EXPECT_TRUE(page.run(QStringLiteral("March  05, 2024 14:07")));
    EXPECT_EQ(page.run(QStringLiteral("Visit 12"))->face, pdf::FontFace::helvetica);
    std::vector<QColor> fills;
    for (const auto* b : page.boxes())
        fills.push_back(b->fill);
    // One box for each slot, in the order of the row.
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[0], QColor(244, 67, 54));
    EXPECT_EQ(fills[1], QColor(255, 152, 0));
    // The combined mark "stockout-mismatch" equals neither single mark, so the slot stays white.
    EXPECT_EQ(fills[2], QColor(Qt::white));
    EXPECT_EQ(fills[3], QColor(Qt::white));
    // The slot "-" has no item, yet its mark still colours it.
    EXPECT_EQ(fills[4], QColor(244, 67, 54));
    EXPECT_TRUE(page.run(QStringLiteral("-")));
    // The slot "-" has no picture. The first three show the placeholder in place of the Gum, and
    // the fourth is the downloaded Cola.
    ASSERT_EQ(page.images().size(), 4u);
    EXPECT_EQ(page.images()[0]->image, placeholderImage());
    EXPECT_NE(page.images()[3]->image, placeholderImage());
    EXPECT_NEAR(page.images()[3]->rect.height(), 40, 0.01);
    EXPECT_TRUE(images->requests.contains(QStringLiteral("https://images.example/static/small-gone.png")));

    const PdfCheck check = checkPdf(doc.save(), QStringLiteral("visit-planogram"), 1);
    EXPECT_TRUE(check.qpdfOk);
    // The whole page uses the helvetica face, which is backed by Liberation Sans, so no other font
    // may appear in the file.
    EXPECT_EQ(check.fonts, QStringList{QStringLiteral("LiberationSans")});
    EXPECT_TRUE(check.notEmbedded.isEmpty());

    // Flags cleared: all white; no recorded labels: nothing to divide.
    v.actualPlanogram.clear();
    auto plain = createPlanogramPdf(v, p, products, false, false);
    ASSERT_TRUE(waitFor(plain));
    const pdf::DisplayPage p2 = plain.value()->layout().pages.at(0);
    // The planogram still carries its marks, so the white boxes come from the cleared flags alone.
    for (const auto* b : p2.boxes())
        EXPECT_EQ(b->fill, QColor(Qt::white));
    EXPECT_TRUE(p2.run(QStringLiteral("Stockout: 0.00% (0 of 0)")));
}

} // namespace OLP_TEST_FILE
