// The visits on day report.
#include <gtest/gtest.h>

#include "documents/VisitsReportPdf.h"
#include "documents/WriterFixture.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Builds four visits in three stops, makes the day report from them and checks the result twice:
// first as the display list recorded by the fixture's observer, then as the PDF bytes in the saved
// file. The helpers fill the same base visit each time, and the test then changes single fields to
// reach the special cases. The report's own future is ready before the save dialog is asked, so
// the saved document can be checked only once the save queue is idle.
std::shared_ptr<UIVisit> visit(const QString& code, PosType type, double sales, int taxes)
{
    auto v = std::make_shared<UIVisit>();
    v->posId = 5;
    v->posCode = code;
    v->posTitle = QStringLiteral("Front");
    v->posType = type;
    v->totalProductSales = sales;
    v->totalSalTaxes = taxes;
    v->totalActualSales = 50;
    v->totalCashlessSales = 20;
    v->meterOverShort = -1.5;
    v->filledToParStart = 0.856;
    v->filledToParEnd = 1.0;
    v->typeOfWorkActual = QStringLiteral("collect");
    v->plannedDate = QDateTime(QDate(2024, 3, 5), QTime(9, 0)).toSecsSinceEpoch();
    return v;
}

UIVisitStop stop(const QString& route, const QString& customer, const QString& location, std::vector<std::shared_ptr<UIVisit>> visits)
{
    UIVisitStop s;
    s.routeTitle = route;
    s.customerTitle = customer;
    s.title = location;
    s.visits = std::move(visits);
    return s;
}

} // namespace

class VisitsReportPdfTest : public WriterTest {};

TEST_F(VisitsReportPdfTest, RowsTotalsAndTheHeader)
{
    auto d1 = visit(QStringLiteral("D1"), PosType::delivery, 100, 800);
    auto d2 = visit(QStringLiteral("D2"), PosType::delivery, 100, 800);
    d2->numberOfStockoutExceptions = 3;
    auto v1 = visit(QStringLiteral("V1"), PosType::vending, 40, 0);
    v1->meterOverShort.reset();
    v1->dexFileId = 17;
    auto wh = visit(QStringLiteral("W1"), PosType::vending, 0, 0);
    // With posId 0 the type of work prints as Inventory, although typeOfWorkActual still says
    // collect.
    wh->posId = 0;
    // R1 stands in two stops that are not neighbours, so the header and the file name must drop
    // the repeat: R1, R2 and not R1, R2, R1.
    const std::vector<UIVisitStop> stops{stop(QStringLiteral("R1"), QStringLiteral("Acme"), QStringLiteral("Acme"), {d1, d2}),
                                         stop(QStringLiteral("R2"), QStringLiteral("Zeta"), QStringLiteral("Lobby"), {v1}),
                                         stop(QStringLiteral("R1"), QStringLiteral("Unknown"), QStringLiteral("Warehouse"), {wh})};
    const QString path = acceptSave(QStringLiteral("visits.pdf"));
    auto done = createVisitsOnDayReport(stops);
    ASSERT_TRUE(done.isReady());
    ASSERT_FALSE(done.hasError());
    // Queued: the dialog comes after the writer has completed.
    EXPECT_TRUE(platformScope.saveChooser->requests.empty());
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    // The month keeps its leading zero and the day does not, 03_5, while the page header prints
    // the same day as 05.
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("visits_report_R1_R2_2024_03_5"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_EQ(page.size, QSizeF(841.89, 595.28));
    EXPECT_TRUE(page.run(QStringLiteral("March 05, 2024")));
    EXPECT_TRUE(page.run(QStringLiteral("Routes: R1, R2")));
    const QStringList t = page.texts();
    // Cuts a row out of the flat list of texts, starting at the first match of the code. An empty
    // cell leaves no text, so in V1's row the cells after the missing over/short move up by one.
    auto rowOf = [&](const QString& code) { return t.mid(t.indexOf(code), 13); };
    // Sales are in dollars and taxes in cents: 100 + 800 / 100 gives $108.00. The fill levels are
    // fractions printed as whole percents, 0.856 as 86 and 1.0 as 100.
    EXPECT_EQ(rowOf(QStringLiteral("D1")),
              (QStringList{QStringLiteral("D1"), QStringLiteral("Front"), QStringLiteral("-"), QStringLiteral("86"), QStringLiteral("100"),
                           QStringLiteral("0"), QStringLiteral("Collect"), QStringLiteral("$108.00"), QStringLiteral("$50.00"),
                           QStringLiteral("-$1.50"), QStringLiteral("$20.00"), QStringLiteral("NO"), d1->uiStatus()}));
    // Vending without meter over/short: an empty cell; the warehouse visit reads Inventory.
    EXPECT_EQ(rowOf(QStringLiteral("V1")).mid(7, 4),
              (QStringList{QStringLiteral("$40.00"), QStringLiteral("$50.00"), QStringLiteral("$20.00"), QStringLiteral("YES")}));
    EXPECT_EQ(rowOf(QStringLiteral("W1")).at(6), QStringLiteral("Inventory"));
    // A location titled as its customer is shown once.
    EXPECT_TRUE(page.run(QStringLiteral("Acme")));
    EXPECT_FALSE(page.run(QStringLiteral("Acme Acme")));
    EXPECT_TRUE(page.run(QStringLiteral("Zeta Lobby")));
    const qsizetype totals = t.indexOf(QStringLiteral("Totals:"));
    // Without this stop a missing label would give -1, and the next check would compare the first
    // texts of the page.
    ASSERT_GE(totals, 0);
    // Sales add up as 108 + 108 + 40 + 0 = 256. Over/short sums the three visits that have a
    // value, 3 x -1.50, while the other two amounts count all four visits: 4 x 50 and 4 x 20.
    EXPECT_EQ(t.mid(totals + 1, 5), (QStringList{QStringLiteral("3"), QStringLiteral("$256.00"), QStringLiteral("$200.00"),
                                                 QStringLiteral("-$4.50"), QStringLiteral("$80.00")}));
    EXPECT_TRUE(page.run(QStringLiteral("Page 1")));
    EXPECT_NEAR(page.run(QStringLiteral("Page 1"))->origin.x(), pdf::cm(2), 0.01);
    // The inputs are not changed.
    EXPECT_FALSE(d1->numberOfStockoutExceptions.has_value());

    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("visits-on-day"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.text.contains(QStringLiteral("Inventory")));

    // A report without stops fails at once, with no wait for a worker or for the queue.
    const auto empty = createVisitsOnDayReport({});
    ASSERT_TRUE(empty.isReady());
    EXPECT_TRUE(empty.hasError());
}

} // namespace OLP_TEST_FILE
