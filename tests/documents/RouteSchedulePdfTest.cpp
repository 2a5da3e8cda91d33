// The route schedule of a day.
#include <gtest/gtest.h>

#include "documents/RouteSchedulePdf.h"
#include "documents/WriterFixture.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Makes a route that has a stop sequence for one weekday, or none when weekday is 0. The ids keep
// the order given, which is the order the schedule is expected to visit them in.
std::shared_ptr<UIRoute> route(const QString& code, int weekday = 0, std::vector<int> ids = {})
{
    auto r = std::make_shared<UIRoute>();
    r->code = code;
    if (weekday) {
        routes::LocationSequence seq;
        seq.set_day_of_week(weekday);
        for (int id : ids)
            seq.add_location_ids(id);
        r->locationSequences.push_back(seq);
    }
    return r;
}

// Makes a stop with posCount rows. A row is titled by stop id and index and has a route named
// after the stop id, so the second row of stop 2 is "POS 2.1" on R2.
std::shared_ptr<UIScheduleItemStop> stop(int id, const QString& code, const QString& title, const QString& address, int posCount = 1)
{
    customers::Customer c;
    c.set_code(code.toStdString());
    c.set_title(title.toStdString());
    customers::Location l;
    l.set_address(address.toStdString());
    std::vector<std::shared_ptr<SchedulePos1>> rows;
    for (int i = 0; i < posCount; ++i) {
        auto pos = std::make_shared<UIPos>();
        pos->title = QStringLiteral("POS ") + QString::number(id) + QLatin1Char('.') + QString::number(i);
        pos->address = QStringLiteral("Hall ") + QString::number(i);
        auto row = std::make_shared<SchedulePos1>(pos);
        row->route = route(QStringLiteral("R") + QString::number(id));
        rows.push_back(row);
    }
    return std::make_shared<UIScheduleItemStop>(id, c, l, 0, QString(), rows, std::vector<routes::ScheduleRange>{});
}

// The customer texts in printed order.
QStringList customersOf(const pdf::DisplayPage& page, const QStringList& known)
{
    // Keeps the order of the page and any repeats, so a customer printed twice would fail the
    // comparison.
    QStringList out;
    for (const QString& t : page.texts())
        if (known.contains(t))
            out.append(t);
    return out;
}

} // namespace

class RouteSchedulePdfTest : public WriterTest {};

TEST_F(RouteSchedulePdfTest, StopsFollowTheWeekdaySequenceThenTheirIds)
{
    const QDateTime wednesday(QDate(2024, 3, 6), QTime(10, 0));
    auto hidden = stop(9, QStringLiteral("C9"), QStringLiteral("Nine"), QStringLiteral("9 Road"));
    hidden->posRows.front()->filteredOut = true;
    // 6 March 2024 is a Wednesday, day 3, so the sequence of R2 applies and that of R1, for day 1,
    // does not. Id 42 has no stop in the data and must be passed over.
    std::vector<std::shared_ptr<UIRoute>> given{route(QStringLiteral("R2"), 3, {7, 42, 5}), route(QStringLiteral("R1"), 1, {1})};
    // The stops come in as 5, 9, 7, 2. Stops 7 and 5 are printed first, as the sequence has them,
    // then 2 and 9 by id.
    SchedulePDFData data(wednesday, given,
                         std::vector<std::shared_ptr<UIScheduleItemStop>>{
                             stop(5, QStringLiteral("C12"), QStringLiteral("Acme Foods"), QStringLiteral("12 Dock St\n, Springfield")),
                             hidden, stop(7, QStringLiteral("ACME"), QStringLiteral("ACME"), QStringLiteral("7 Elm")),
                             stop(2, QStringLiteral("C2"), QStringLiteral("Two"), QStringLiteral("2 Elm"), 2)});
    const QString path = acceptSave(QStringLiteral("schedule.pdf"));
    ASSERT_TRUE(waitFor(createRouteSchedulePdf(data)));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("route_schedule_R2_R1_2024_03_6"));
    // The page lists the route codes sorted, while the file name and the caller's own list keep
    // the order given.
    EXPECT_EQ((*data.routes)[0]->code, QStringLiteral("R2"));
    const pdf::DisplayPage& page = lastSaved().pages.pages.at(0);
    EXPECT_TRUE(page.run(QStringLiteral("Date: March 06, 2024")));
    EXPECT_TRUE(page.run(QStringLiteral("Routes: R1, R2")));
    // A customer is printed as code and title, but just once when the two are the same, as for
    // ACME.
    const QStringList names{QStringLiteral("ACME"), QStringLiteral("C12, Acme Foods"), QStringLiteral("C2, Two"), QStringLiteral("C9, Nine")};
    EXPECT_EQ(customersOf(page, names), (QStringList{QStringLiteral("ACME"), QStringLiteral("C12, Acme Foods"), QStringLiteral("C2, Two"),
                                                     QStringLiteral("C9, Nine")}));
    // The line break in the address is gone, and two blanks are left after the comma.
    EXPECT_TRUE(page.run(QStringLiteral("12 Dock St,  Springfield")));
    // A stop whose rows are all hidden prints its stop row alone.
    EXPECT_TRUE(page.run(QStringLiteral("C9, Nine")));
    EXPECT_FALSE(page.run(QStringLiteral("POS 9.0")));
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("POS 2.1")), 3), (QStringList{QStringLiteral("POS 2.1"), QStringLiteral("Hall 1"), QStringLiteral("R2")}));
    // run() is given the whole text, so this finds the route cell and not the "Routes: R1, R2"
    // line.
    EXPECT_EQ(page.run(QStringLiteral("R2"))->size, 12);
    EXPECT_EQ(page.run(QStringLiteral("POS Location"))->size, 14);
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("route-schedule"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.text.contains(QStringLiteral("Customer Location")));

    // No sequence for the weekday: every stop by its id.
    saved.clear();
    acceptSave(QStringLiteral("s2.pdf"));
    // Thursday is day 4, for which neither route has a sequence. The stops of the first export are
    // used again, and they now come out as 2, 5, 7, 9.
    SchedulePDFData thursday(QDateTime(QDate(2024, 3, 7), QTime(10, 0)), given, data.stops);
    ASSERT_TRUE(waitFor(createRouteSchedulePdf(thursday)));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(customersOf(lastSaved().pages.pages.at(0), names),
              (QStringList{QStringLiteral("C2, Two"), QStringLiteral("C12, Acme Foods"), QStringLiteral("ACME"), QStringLiteral("C9, Nine")}));
}

} // namespace OLP_TEST_FILE
