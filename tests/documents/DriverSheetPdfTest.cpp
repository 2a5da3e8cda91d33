// The driver check-in sheet and the bring-backs list.
#include <gtest/gtest.h>
#include <limits>

#include "customers.pb.h"
#include "documents/DriverSheetPdf.h"
#include "documents/WriterFixture.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Sets just the code and the driver's name. Two routes may share a code, and the tests use that to
// tell a section per route from a section per code.
std::shared_ptr<UIRoute> route(const QString& code, const QString& driver)
{
    auto r = std::make_shared<UIRoute>();
    r->code = code;
    r->driverName = driver;
    return r;
}

// The bag number is "B-" plus the code, so each visit has a text of its own to look for. Without a
// customer the pointer stays null, which is the case of an empty Customer/Location cell or a
// heading without an address.
std::shared_ptr<UIVisit> visit(const QString& code, double refunds, double change, int bringbacks, bool withCustomer = true)
{
    auto v = std::make_shared<UIVisit>();
    v->posCode = code;
    v->posTitle = QStringLiteral("Break room");
    v->cashBagNumber = QStringLiteral("B-") + code;
    v->refunds = refunds;
    v->change = change;
    v->estimatedBringbacks = bringbacks;
    // Eight in the morning in the machine's zone, so that the seconds turn back into 5 March
    // there. The date at the end of the file names comes from this value.
    v->plannedDate = QDateTime(QDate(2024, 3, 5), QTime(8, 0)).toSecsSinceEpoch();
    if (withCustomer) {
        auto c = std::make_shared<customers::Customer>();
        c->set_title("Acme");
        c->set_addr_1("1 Main St");
        v->customer = c;
    }
    return v;
}

// The title goes into a product made for this item, and the count into the item itself. The
// bring-backs list reads these items, while the check-in sheet adds up the visit's
// estimatedBringbacks.
UIVisitItem broughtBack(const QString& title, int count)
{
    UIVisitItem i;
    auto p = std::make_shared<products::Product>();
    p->set_title(title.toStdString());
    i.product = p;
    i.bringbacks = count;
    return i;
}

// Finds the first run that equals the text and counts on from there in the order of the page's
// texts. Past the end, value() gives an empty string. The text must be on the page, since a
// missing one has index -1 and the count would start from there.
QString cellAfter(const pdf::DisplayPage& page, const QString& text, int offset = 1)
{
    const QStringList t = page.texts();
    return t.value(t.indexOf(text) + offset);
}

} // namespace

class DriverSheetPdfTest : public WriterTest {};

TEST_F(DriverSheetPdfTest, OneSectionPerRouteWithTheTotalsOfItsVisits)
{
    // r1 and r2 share the code A-1 but have different drivers. They still get a page each, while
    // the file name holds their code once.
    auto r1 = route(QStringLiteral("A-1"), QStringLiteral("Dana"));
    auto r2 = route(QStringLiteral("A-1"), QStringLiteral("Eli"));
    auto r3 = route(QStringLiteral("B"), QStringLiteral("Fay"));
    DriverDayMap day{{QStringLiteral("03/05/2024"),
                      {{r1, {visit(QStringLiteral("P1"), 2.5, 10, 3), visit(QStringLiteral("P2"), 0, 0, 1, false)}}, {r2, {}}, {r3, {}}}}};
    // The answer to the save dialog has to be there before the writer starts. The returned path is
    // where the written file is read back at the end.
    const QString path = acceptSave(QStringLiteral("driver.pdf"));
    auto done = createDriverCheckInPdf(day, QStringLiteral("All Visits"));
    ASSERT_TRUE(waitFor(done));
    EXPECT_TRUE(done.value());
    ASSERT_EQ(saved.size(), 1u);
    // The codes come in route order with "-" turned into "_", then year, two-digit month and a day
    // without a leading zero: A-1, B and 5 March give A_1_B_2024_03_5.
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("driver_A_1_B_2024_03_5"));
    const auto& pages = lastSaved().pages.pages;
    // Two of the three routes have no visits and still take a page under "All Visits".
    ASSERT_EQ(pages.size(), 3u);
    const pdf::DisplayPage& p1 = pages[0];
    for (const char* t : {"Date: 03/05/2024", "Configuration: Driver", "Route Code: A-1", "Show: All Visits", "Driver: ", "Dana", "Page 1"})
        EXPECT_TRUE(p1.run(QString::fromLatin1(t))) << t;
    // The cells of a visit follow its title in the page's texts: the customer comes next, the
    // refund four on and the change five on.
    EXPECT_EQ(cellAfter(p1, QStringLiteral("P1 Break room")), QStringLiteral("Acme, 1 Main St"));
    EXPECT_EQ(cellAfter(p1, QStringLiteral("P1 Break room"), 4), QStringLiteral("2.50"));
    EXPECT_EQ(cellAfter(p1, QStringLiteral("P1 Break room"), 5), QStringLiteral("10.00"));
    // A visit without customer has an empty Customer/Location cell.
    EXPECT_EQ(cellAfter(p1, QStringLiteral("P2 Break room")), QStringLiteral("B-P2"));
    // Refunds and change of both visits together: 2.50 + 10.00 + 0 + 0 = 12.50.
    EXPECT_TRUE(p1.run(QStringLiteral("Total Disbursements: 12.50")));
    EXPECT_EQ(p1.runs(QStringLiteral("______")).size(), 3u);
    // The bring-backs of the route: 3 from P1 and 1 from P2.
    EXPECT_TRUE(p1.run(QStringLiteral("4")));
    // A route without visits: its header row and zero totals; numbers run on.
    const pdf::DisplayPage& p2 = pages[1];
    EXPECT_TRUE(p2.run(QStringLiteral("Driver: ")));
    EXPECT_TRUE(p2.run(QStringLiteral("Eli")));
    EXPECT_TRUE(p2.run(QStringLiteral("Refund")));
    // One zero total for the refunds and one for the change, each a cell that equals "0.00"
    // exactly; the disbursements line is a longer text and is checked by itself.
    EXPECT_EQ(p2.runs(QStringLiteral("0.00")).size(), 2u);
    EXPECT_TRUE(p2.run(QStringLiteral("Total Disbursements: 0.00")));
    EXPECT_TRUE(p2.run(QStringLiteral("Page 2")));
    // The driver's name is underlined, "Driver: " is not.
    const pdf::TextRun* name = p1.run(QStringLiteral("Dana"));
    int underlines = 0;
    // y grows down the page, so an underline is a rule that begins at the name's left edge and
    // lies less than 3 below its baseline. Table rules that start elsewhere are not counted.
    for (const auto* r : p1.rules())
        if (std::abs(r->from.x() - name->origin.x()) < 0.01 && r->from.y() > name->origin.y() && r->from.y() < name->origin.y() + 3)
            ++underlines;
    EXPECT_EQ(underlines, 1);

    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("driver-check-in"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.text.contains(QStringLiteral("Key checked in __________________")));
}

TEST_F(DriverSheetPdfTest, EmptyShowTextFileDateAndNothingToShow)
{
    // No planned date: the file name then takes its day from createdAt, here 4 March late in the
    // evening local time. The day the map gives the visit, 03/05, has no part in it.
    auto started = visit(QStringLiteral("P1"), 0, 0, 0);
    started->plannedDate = 0;
    started->createdAt = QDateTime(QDate(2024, 3, 4), QTime(23, 30)).toSecsSinceEpoch();
    // The route of the second day has no visits. Its code is still part of the file name, but the
    // document has a single page.
    DriverDayMap day{{QStringLiteral("03/05/2024"), {{route(QStringLiteral("R-1"), QStringLiteral("Dana")), {started}}}},
                     {QStringLiteral("03/06/2024"), {{route(QStringLiteral("R2"), QStringLiteral("Eli")), {}}}}};
    acceptSave(QStringLiteral("d.pdf"));
    ASSERT_TRUE(waitFor(createDriverCheckInPdf(day, QString())));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("driver_R_1_R2_2024_03_4"));
    EXPECT_EQ(lastSaved().pages.pages.size(), 1u);
    // An empty show text leaves out the whole line, its "Show:" label too.
    for (const QString& t : lastSaved().pages.pages[0].texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Show:")));

    // Nothing to show is no error: the future finishes with the value false and no document is
    // saved.
    auto none = createDriverCheckInPdf({}, QStringLiteral("All Visits"));
    ASSERT_TRUE(waitFor(none));
    EXPECT_FALSE(none.value());
    // A route without visits is printed under "All Visits", as the first test shows, but under
    // "Collect Visits" it counts as nothing to show.
    DriverDayMap noCollect{{QStringLiteral("03/05/2024"), {{route(QStringLiteral("R1"), QStringLiteral("Dana")), {}}}}};
    auto empty = createDriverCheckInPdf(noCollect, QStringLiteral("Collect Visits"));
    ASSERT_TRUE(waitFor(empty));
    EXPECT_FALSE(empty.value());
    // Still the one document from the start of the test, so neither of the two later calls saved
    // anything.
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(DriverSheetPdfTest, BringBacksOfTheFirstRoute)
{
    // The estimate is 0 on purpose: the numbers in this list can then come from nowhere but the
    // items.
    auto v1 = visit(QStringLiteral("P1"), 0, 0, 0);
    v1->items = {broughtBack(QStringLiteral("Cola"), 12), broughtBack(QStringLiteral("Chips"), 2), broughtBack(QStringLiteral("Gum"), 1)};
    // No items, so this visit must not appear in the list at all.
    auto v2 = visit(QStringLiteral("P2"), 0, 0, 0);
    auto v3 = visit(QStringLiteral("P3"), 0, 0, 0, false);
    v3->items = {broughtBack(QStringLiteral("Water"), 4)};
    const std::vector<std::shared_ptr<UIVisit>> list{v1, v2, v3};
    // Both routes hold the same visits, so the driver's name is what tells which of them was
    // printed.
    DriverDayMap day{{QStringLiteral("03/05/2024"), {{route(QStringLiteral("R-1"), QStringLiteral("Dana")), list},
                                                    {route(QStringLiteral("R2"), QStringLiteral("Eli")), list}}}};
    const QString path = acceptSave(QStringLiteral("bb.pdf"));
    auto done = createBringBacksPdf(day);
    ASSERT_TRUE(waitFor(done));
    EXPECT_TRUE(done.value());
    ASSERT_EQ(saved.size(), 1u);
    // The file name holds the codes of both routes, though the page shows the first route alone.
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("driver_R_1_R2_BringBacks_2024_03_5"));
    ASSERT_EQ(lastSaved().pages.pages.size(), 1u);
    const pdf::DisplayPage& page = lastSaved().pages.pages[0];
    const QStringList t = page.texts();
    const qsizetype start = t.indexOf(QStringLiteral("P1 Break room - Acme, 1 Main St"));
    ASSERT_GE(start, 0);
    // Two header cells and three rows of two make 8 texts. Comparing them as one slice also shows
    // that nothing stands between them and that no cell is missing.
    EXPECT_EQ(t.mid(start + 1, 8), (QStringList{QStringLiteral("Product"), QStringLiteral("Bring Backs"), QStringLiteral("Cola"), QStringLiteral("12"),
                                                QStringLiteral("Chips"), QStringLiteral("2"), QStringLiteral("Gum"), QStringLiteral("1")}));
    EXPECT_FALSE(page.run(QStringLiteral("P2 Break room - Acme, 1 Main St")));
    // Without a customer the heading is the visit's title alone, with no " - " and no address
    // after it.
    EXPECT_TRUE(page.run(QStringLiteral("P3 Break room")));
    EXPECT_TRUE(page.run(QStringLiteral("Show: Bring Backs")));
    EXPECT_FALSE(page.run(QStringLiteral("Eli")));
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("bring-backs"), 1);
    EXPECT_TRUE(check.qpdfOk);

    // Three ways to have nothing: no map at all, an empty map, and a route whose one visit brought
    // nothing back. Each finishes with false instead of an error.
    for (const std::optional<DriverDayMap>& nothing :
         {std::optional<DriverDayMap>(), std::optional<DriverDayMap>(DriverDayMap{}),
          std::optional<DriverDayMap>(DriverDayMap{{QStringLiteral("03/05/2024"), {{route(QStringLiteral("R1"), QString()), {v2}}}}})}) {
        auto f = createBringBacksPdf(nothing);
        ASSERT_TRUE(waitFor(f));
        EXPECT_FALSE(f.value());
    }
}

TEST_F(DriverSheetPdfTest, BringBacksAddUpIn64Bits)
{
    auto r1 = route(QStringLiteral("A"), QStringLiteral("Dana"));
    // Two visits of 2147483647 each add up to 4294967294, which no longer fits an int; the sum has
    // to be widened before the addition, not after it.
    const int most = std::numeric_limits<int>::max();
    DriverDayMap day{{QStringLiteral("03/05/2024"), {{r1, {visit(QStringLiteral("P1"), 0, 0, most), visit(QStringLiteral("P2"), 0, 0, most)}}}}};
    acceptSave(QStringLiteral("driver.pdf"));
    auto done = createDriverCheckInPdf(day, QStringLiteral("All Visits"));
    ASSERT_TRUE(waitFor(done));
    ASSERT_EQ(saved.size(), 1u);
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_TRUE(page.run(QStringLiteral("4294967294"))) << "never the wrapped -2";
    EXPECT_FALSE(page.run(QStringLiteral("-2")));
}

} // namespace OLP_TEST_FILE
