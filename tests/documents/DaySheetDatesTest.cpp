// The date that names a day's sheets: the planned day by its calendar date in every zone,
// a creation or start time by its local date.
#include <gtest/gtest.h>

#include "documents/DriverSheetPdf.h"
#include "documents/VisitsReportPdf.h"
#include "documents/WriterFixture.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

std::shared_ptr<UIVisit> sheetVisit()
{
    auto v = std::make_shared<UIVisit>();
    v->posId = 5;
    v->posCode = QStringLiteral("P1");
    v->posTitle = QStringLiteral("Lobby");
    v->posType = PosType::vending;
    UIVisitItem broughtBack;
    auto product = std::make_shared<products::Product>();
    product->set_title("Cola");
    broughtBack.product = product;
    broughtBack.bringbacks = 2;
    v->items = {broughtBack};
    return v;
}

DriverDayMap dayOf(const std::shared_ptr<UIVisit>& v)
{
    auto route = std::make_shared<UIRoute>();
    route->code = QStringLiteral("R1");
    route->driverName = QStringLiteral("Dana");
    return {{QStringLiteral("12/15/2026"), {{route, {v}}}}};
}

std::vector<UIVisitStop> stopsOf(const std::shared_ptr<UIVisit>& v)
{
    UIVisitStop s;
    s.routeTitle = QStringLiteral("R1");
    s.customerTitle = QStringLiteral("Acme");
    s.title = QStringLiteral("Lobby");
    s.visits = {v};
    return {s};
}

qint64 localSeconds(QDate day, QTime time)
{
    return QDateTime(day, time, Qt::LocalTime).toSecsSinceEpoch();
}

} // namespace

class DaySheetDatesTest : public WriterTest {
protected:
    // The names the three sheets of the visit are saved under, in this order: the check-in
    // sheet, the bring-backs and the visits on day report.
    QStringList sheetNames(const std::shared_ptr<UIVisit>& v)
    {
        saved.clear();
        acceptSave(QStringLiteral("check-in.pdf"));
        EXPECT_TRUE(waitFor(createDriverCheckInPdf(dayOf(v), QStringLiteral("All Visits"))));
        acceptSave(QStringLiteral("bring-backs.pdf"));
        EXPECT_TRUE(waitFor(createBringBacksPdf(dayOf(v))));
        acceptSave(QStringLiteral("report.pdf"));
        auto report = createVisitsOnDayReport(stopsOf(v));
        EXPECT_TRUE(report.isReady() && !report.hasError());
        EXPECT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
        QStringList names;
        for (const Saved& s : saved)
            names << s.fileName;
        return names;
    }
};

TEST_F(DaySheetDatesTest, APlannedDayNamesTheSheetsByItsCalendarDateInEveryZone)
{
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        ScopedTimeZone inZone(zone);
        auto v = sheetVisit();
        // A day value: midnight UTC of 15 December.
        v->plannedDate = QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        // The moments stand on other local days: only the planned day counts.
        v->createdAt = localSeconds(QDate(2026, 12, 13), QTime(12, 0));
        v->startedAt = localSeconds(QDate(2026, 12, 16), QTime(12, 0));
        EXPECT_EQ(sheetNames(v), (QStringList{QStringLiteral("driver_R1_2026_12_15"), QStringLiteral("driver_R1_BringBacks_2026_12_15"),
                                              QStringLiteral("visits_report_R1_2026_12_15")}));
        ASSERT_EQ(saved.size(), 3u);
        EXPECT_TRUE(saved[2].pages.pages.at(0).run(QStringLiteral("December 15, 2026")));
    }
}

TEST_F(DaySheetDatesTest, WithoutAPlannedDayTheSheetsTakeTheLocalDateOfTheVisitsMoments)
{
    struct Moment {
        QDate day;
        QTime time;
        const char* date;
    };
    // Late in the evening and just after midnight of the local calendar: west of UTC the
    // first is already the next day in UTC, east of it the second is still the day before.
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        for (const Moment m : {Moment{QDate(2026, 12, 14), QTime(23, 30), "2026_12_14"},
                               Moment{QDate(2026, 12, 15), QTime(0, 15), "2026_12_15"}}) {
            SCOPED_TRACE(std::string(zone) + " " + m.date);
            ScopedTimeZone inZone(zone);
            auto v = sheetVisit();
            v->plannedDate = 0;
            // The driver sheets read the creation, the report the start.
            v->createdAt = localSeconds(m.day, m.time);
            v->startedAt = localSeconds(m.day, m.time);
            const QString date = QString::fromLatin1(m.date);
            EXPECT_EQ(sheetNames(v), (QStringList{QStringLiteral("driver_R1_") + date, QStringLiteral("driver_R1_BringBacks_") + date,
                                                  QStringLiteral("visits_report_R1_") + date}));
        }
    }
}

} // namespace OLP_TEST_FILE
