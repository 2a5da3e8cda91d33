/*
 * Drives a ReportsBloc against a fake backend through whole user flows: a preset is selected, a
 * run is started, polled and answered, and the results are edited or the preset is saved. The fake
 * records each request in order, and the tests answer a request by its index in that record, so
 * the order of the calls is part of what is checked. Selections and future callbacks arrive
 * through the rx scheduler, which is why tests flush it before reading state that depends on them.
 * Time passes only when a test fires the fake's tick.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include <QTimeZone>

#include "blocs/reports/ReportsBloc.h"
#include "core/rx/Scheduler.h"
#include "support/ReportsFixtures.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The bloc is declared after the fake, so it is destroyed first and the fake still exists while
// the bloc shuts down.
struct ReportsBlocTest : ::testing::Test {
    FakeReports fake;
    std::unique_ptr<ReportsBloc> bloc;

    void SetUp() override
    {
        // The "range" date type is what later makes a sales run send two date filters, a start and
        // an end. A model with "single" takes one day instead.
        reports::ReportModel model;
        model.set_name("Sales by Point of Sale");
        model.set_report_type("sales");
        model.set_date_type("range");
        // The models are in the stream before the bloc is built, so the flush below leaves it with
        // a known report source when a test selects its first preset.
        fake.models.add(std::make_shared<const std::vector<Shared<reports::ReportModel>>>(
            std::vector<Shared<reports::ReportModel>>{std::make_shared<reports::ReportModel>(model)}));
        bloc = std::make_unique<ReportsBloc>(fake.backend());
        rx::Scheduler::flush();
    }
};

} // namespace

// Follows one job from start to finish. The preset's limit is 5 and the job delivers 6 rows, so 5
// rows must remain. The call count tells the steps apart: 1 after the start, 2 after the first
// poll, 3 after the second.
TEST_F(ReportsBlocTest, ARunIsPolledToDoneAndCutToTheLimit)
{
    bloc->selectReportPreset(salesPreset(5));
    rx::Scheduler::flush();
    bloc->run().analyze();
    rx::Scheduler::flush();
    EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::inProgress);
    ASSERT_EQ(fake.calls.size(), 1u);
    const auto& start = *fake.calls[0].data;
    EXPECT_EQ(start.type, QStringLiteral("sales"));
    ASSERT_EQ(start.views.size(), 2u);
    EXPECT_EQ(start.views[1].operator_(), report_generator::SUM);
    // A range source gets the week's two date filters.
    ASSERT_EQ(start.filters.size(), 2u);
    // The date goes out as text without a zone. It is midnight of the Monday that begins the week.
    EXPECT_EQ(start.filters[0].value(), "Mon, 7 Dec 2026 00:00:00");
    // 3 is the id of the selected preset, the same one the save and delete tests use.
    EXPECT_EQ(start.id, 3);

    fake.answer(0, inProgress("job-1"));
    // No poll before the tick; one poll per tick while it is on its way.
    EXPECT_EQ(fake.calls.size(), 1u);
    // The second tick comes while the first poll is still unanswered and must not send another, so
    // the count goes from 1 to 2 and not to 3.
    fake.tick();
    fake.tick();
    ASSERT_EQ(fake.calls.size(), 2u);
    // A poll names the job by the id from the start's answer and carries no query data, while the
    // start carried the whole query.
    EXPECT_EQ(fake.calls[1].jobId, QStringLiteral("job-1"));
    EXPECT_FALSE(fake.calls[1].data.has_value());
    fake.answer(1, inProgress("job-1"));
    fake.tick();
    ASSERT_EQ(fake.calls.size(), 3u);
    fake.answer(2, done(6));
    EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::done);
    ASSERT_TRUE(bloc->results().currentResult());
    EXPECT_EQ(bloc->results().currentResult()->size(), 5u);
    EXPECT_EQ(bloc->results().currentResult()->at(1).fields.find(QStringLiteral("visits.total"))->text(), QStringLiteral("1.00"));
    // Once the job is done, both the timer callback and the generator handler are gone, so no
    // further poll can go out.
    EXPECT_FALSE(fake.tick);
    EXPECT_FALSE(bloc->run().generatorHandler());
}

// The week starts on Monday in each zone, and only its end depends on the local day. At 03:00 UTC
// it is 21:00 on Tuesday in Chicago and 16:00 on Tuesday in Pago Pago, so the end is 8 December.
// In Tokyo it is 12:00 and in Kiritimati 17:00 on Wednesday, so the end is 9 December.
TEST_F(ReportsBlocTest, TheWeekEndsOnTheLocalDayWestAndEastOfUtc)
{
    // 03:00 UTC on Wednesday 9 December 2026: still Tuesday in Chicago, noon in Tokyo.
    struct Case {
        const char* zone;
        const char* start;
        const char* end;
    } cases[] = {
        {"America/Chicago", "Mon, 7 Dec 2026 00:00:00", "Tue, 8 Dec 2026 00:00:00"},
        {"Asia/Tokyo", "Mon, 7 Dec 2026 00:00:00", "Wed, 9 Dec 2026 00:00:00"},
        {"Pacific/Kiritimati", "Mon, 7 Dec 2026 00:00:00", "Wed, 9 Dec 2026 00:00:00"},
        {"Pacific/Pago_Pago", "Mon, 7 Dec 2026 00:00:00", "Tue, 8 Dec 2026 00:00:00"},
    };
    for (const auto& c : cases) {
        // The zone is set before the bloc exists and, being declared first, is restored after the
        // bloc is gone, so the bloc sees one zone for its whole life.
        ScopedTimeZone zone(c.zone);
        auto backend = fake.backend();
        // The clock is given in UTC on purpose: the bloc has to convert it to the local day
        // itself, and a date taken straight from it would be the 9th in all four zones.
        backend.now = []() { return QDateTime(QDate(2026, 12, 9), QTime(3, 0), QTimeZone::utc()); };
        ReportsBloc local(backend);
        rx::Scheduler::flush();
        local.selectReportPreset(salesPreset());
        rx::Scheduler::flush();
        local.run().analyze();
        rx::Scheduler::flush();
        // The four cases share one fake and their calls pile up, so the newest call is the one to
        // read.
        ASSERT_FALSE(fake.calls.empty());
        const auto& filters = fake.calls.back().data->filters;
        ASSERT_EQ(filters.size(), 2u) << c.zone;
        EXPECT_EQ(filters[0].value(), c.start) << c.zone;
        EXPECT_EQ(filters[1].value(), c.end) << c.zone;
        // The start is never answered, so the run is ended by hand before its bloc goes out of
        // scope.
        local.run().cancelGenerateReport();
    }
}

// An error reaches the bloc in two ways: as an answer with the status ERROR, or as a rejected
// call. A rejected call alone does not make a grpcError: UNAVAILABLE gives one, while INTERNAL is
// shown as a reportError like a failure of the job itself.
TEST_F(ReportsBlocTest, ErrorsOfTheJobAndOfTheStart)
{
    struct Case {
        bool rejected;
        const char* text;
        ReportGenerateState state;
    } cases[] = {
        {false, "Unknown column", ReportGenerateState::reportError},
        {true, "UNAVAILABLE: 502 Bad Gateway", ReportGenerateState::grpcError},
        {true, "INTERNAL: broken", ReportGenerateState::reportError},
    };
    bloc->selectReportPreset(salesPreset());
    rx::Scheduler::flush();
    for (const auto& c : cases) {
        // The index the coming start will get. The cases run on one bloc, so it is 0, 1 and 2 in
        // turn, and a failed run must not block the next.
        const std::size_t at = fake.calls.size();
        bloc->run().analyze();
        if (c.rejected) {
            // Rejecting only settles the future. The bloc's handler runs in the flush.
            fake.calls.at(at).answer.reject(rx::makeError(std::runtime_error(c.text)));
            rx::Scheduler::flush();
        } else {
            report_generator::GenerateResponse r;
            r.set_status(report_generator::ERROR);
            r.set_error(c.text);
            fake.answer(at, r);
        }
        EXPECT_EQ(bloc->run().currentGenerateState(), c.state) << c.text;
        EXPECT_EQ(bloc->run().currentErrorText(), QString::fromUtf8(c.text));
        // No retry of a failed start.
        EXPECT_EQ(fake.calls.size(), at + 1) << c.text;
    }
    bloc->run().clearErrors();
    rx::Scheduler::flush();
    EXPECT_FALSE(bloc->run().currentErrorText().has_value());
}

// Answers belong to the job that asked. A poll still open when its job is replaced or cancelled
// may be answered later, and neither its state nor its rows may reach the bloc.
TEST_F(ReportsBlocTest, ASecondRunOrACancelDropsTheFirstJobsAnswers)
{
    bloc->selectReportPreset(salesPreset());
    rx::Scheduler::flush();
    bloc->run().analyze();
    fake.answer(0, inProgress("job-1"));
    fake.tick();
    ASSERT_EQ(fake.calls.size(), 2u);
    // The new start is the third call, after the first job's start and poll. It is checked without
    // a flush, so analyze() has to send it before it returns.
    bloc->run().analyze();
    ASSERT_EQ(fake.calls.size(), 3u);
    // The first job's poll answers after it was replaced: nothing happens.
    fake.answer(1, done(3));
    EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::inProgress);
    // The result is an empty list and not null here, which is why it can be dereferenced without a
    // check.
    EXPECT_TRUE(bloc->results().currentResult()->empty());
    fake.answer(2, inProgress("job-2"));
    fake.tick();
    ASSERT_EQ(fake.calls.size(), 4u);
    EXPECT_EQ(fake.calls[3].jobId, QStringLiteral("job-2"));

    // Cancelling removes the timer callback at once, but the poll at index 3 is already on its
    // way. Its two rows, answered below, must be dropped too.
    bloc->run().cancelGenerateReport();
    EXPECT_FALSE(fake.tick);
    fake.answer(3, done(2));
    EXPECT_TRUE(bloc->results().currentResult()->empty());
}

// Notes columns hold text typed by the user and are not requested from the server, so a view with
// nothing else counts as having no column. The run then ends in grpcError although no request was
// made, and the view is left empty.
TEST_F(ReportsBlocTest, NoColumnGivesNoViewWithoutARequest)
{
    auto preset = salesPreset();
    preset.views.clear();
    bloc->selectReportPreset(preset);
    rx::Scheduler::flush();
    bloc->results().addColumn();
    // A notes column built by hand, with the type and name of a first notes column, so that
    // addViewItem() is covered as well as addColumn().
    UIReportView notes;
    notes.type = QStringLiteral("temp");
    notes.grpcName = QStringLiteral("notes.1");
    bloc->query().addViewItem(notes);
    bloc->run().analyze();
    rx::Scheduler::flush();
    EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::grpcError);
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_TRUE(bloc->query().currentView().empty());
}

// The date type of the source decides the range: "single" gives one day with no end. A range
// passed along with the preset takes precedence over that.
TEST_F(ReportsBlocTest, SingleDateSourceTakesTheDayUnlessAPinGivesTheRange)
{
    reports::ReportModel model;
    model.set_report_type("stock");
    model.set_date_type("single");
    // The new list replaces the one from SetUp, so the bloc has to pick up sources that change
    // while it runs.
    fake.models.add(std::make_shared<const std::vector<Shared<reports::ReportModel>>>(
        std::vector<Shared<reports::ReportModel>>{std::make_shared<reports::ReportModel>(model)}));
    rx::Scheduler::flush();
    auto preset = salesPreset();
    // The model has the type in lower case, so finding the source must not depend on case.
    preset.reportType = QStringLiteral("Stock");
    bloc->selectReportPreset(preset);
    rx::Scheduler::flush();
    EXPECT_EQ(bloc->query().currentDateRangeType(), DateRangeType::fixedDay);
    EXPECT_FALSE(bloc->query().currentDateRange()->end.has_value());

    // A pinned single day: a start at local midnight and no end, the same shape the source would
    // give, but on a date of its own.
    const UIDateRange pinned{QDateTime(QDate(2026, 11, 2), QTime(0, 0)), std::nullopt};
    bloc->selectReportPreset(preset, pinned, DateRangeType::fixedDay);
    rx::Scheduler::flush();
    EXPECT_EQ(bloc->query().currentDateRange(), pinned);
    // The selected preset carries the range for a pin.
    EXPECT_EQ(bloc->preset().currentSelectedPreset()->dateRange, pinned);
    // The range is also among the parameters, so the pin is part of what the preset stores and not
    // just of the current view.
    EXPECT_TRUE(bloc->preset().currentSelectedPreset()->parameters().contains(QStringLiteral("date_range")));
}

// Three saves with different ends: a new preset without name and column is refused before any
// request, a save answered without an id fails after the request, and a save answered with an id
// succeeds.
TEST_F(ReportsBlocTest, SavingNeedsANameAColumnAndAnId)
{
    bloc->createNewPreset();
    rx::Scheduler::flush();
    // Empty means not answered yet, so comparing with false also fails the test if the future
    // never completes. It is reset before each later save for the same reason.
    std::optional<bool> saved;
    bloc->preset().saveReportQuery().then([&](bool ok) { saved = ok; });
    rx::Scheduler::flush();
    EXPECT_EQ(saved, false);
    EXPECT_TRUE(fake.saved.empty());

    bloc->selectReportPreset(salesPreset());
    bloc->preset().changePresetName(QStringLiteral("Sales again"));
    rx::Scheduler::flush();
    fake.saveAnswer = std::vector<int>{};
    saved.reset();
    bloc->preset().saveReportQuery().then([&](bool ok) { saved = ok; });
    rx::Scheduler::flush();
    // A save answered without an id fails and keeps the edit.
    EXPECT_EQ(saved, false);
    EXPECT_EQ(bloc->preset().currentPresetId(), 3);
    EXPECT_EQ(bloc->preset().currentPresetName(), QStringLiteral("Sales again"));

    fake.saveAnswer = std::vector<int>{41};
    saved.reset();
    bloc->preset().saveReportQuery().then([&](bool ok) { saved = ok; });
    rx::Scheduler::flush();
    EXPECT_EQ(saved, true);
    // The preset takes the id from the answer, 41, while the request still carried the old id 3.
    EXPECT_EQ(bloc->preset().currentPresetId(), 41);
    // Two and not three: the refused save of the new preset never reached the backend.
    ASSERT_EQ(fake.saved.size(), 2u);
    EXPECT_EQ(fake.saved.back().id(), 3);
    // Reading the sent message back shows that the creator and both columns survive the conversion
    // in both directions.
    const auto back = ReportPreset::fromGrpc(fake.saved.back());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->createdById, 9);
    EXPECT_EQ(back->views.size(), 2u);
    // Only the successful save reloads the reports.
    EXPECT_EQ(fake.reloads, 1);
}

TEST_F(ReportsBlocTest, AReportIsSavedWithItsOwnDescription)
{
    // The description typed on one report stays with it: the next report selected, or a
    // new one, is saved with its own.
    ReportPreset weekly = salesPreset();
    weekly.description = QStringLiteral("Weekly sales per route");
    ReportPreset daily = salesPreset();
    daily.id = 4;
    daily.description = QStringLiteral("Daily totals");
    struct Step {
        std::function<void()> select;
        const char* saved;
    };
    // The steps run in order on one bloc and build on each other: the third types on the report
    // that the second left selected.
    const Step steps[] = {
        {[&] { bloc->selectReportPreset(weekly); }, "Weekly sales per route"},
        {[&] {
             // The text typed on the weekly report is never saved, so it has to vanish when the
             // daily report is selected and not travel along.
             bloc->selectReportPreset(weekly);
             bloc->preset().changePresetDescription(QStringLiteral("Typed on weekly"));
             bloc->selectReportPreset(daily);
         },
         "Daily totals"},
        {[&] {
             bloc->preset().changePresetDescription(QStringLiteral("Typed on daily"));
             bloc->createNewPreset();
             // Without a name and a column the save would be refused, and the empty description
             // could not be seen in a request.
             bloc->preset().changePresetName(QStringLiteral("New"));
             bloc->query().addViewItem(salesPreset().views.front());
         },
         ""},
    };
    fake.saveAnswer = std::vector<int>{41};
    for (const Step& step : steps) {
        step.select();
        rx::Scheduler::flush();
        std::optional<bool> saved;
        bloc->preset().saveReportQuery().then([&](bool ok) { saved = ok; });
        rx::Scheduler::flush();
        ASSERT_EQ(saved, true) << step.saved;
        EXPECT_EQ(fake.saved.back().description(), step.saved);
    }
}

// Deleting the selected report leaves no selection, and id 0 marks the report as one not saved
// yet.
TEST_F(ReportsBlocTest, AfterDeleteTheReportIsNew)
{
    bloc->selectReportPreset(salesPreset());
    rx::Scheduler::flush();
    std::optional<bool> removed;
    bloc->preset().deleteReportQuery(3).then([&](bool ok) { removed = ok; });
    rx::Scheduler::flush();
    EXPECT_EQ(removed, true);
    EXPECT_EQ(bloc->preset().currentPresetId(), 0);
    EXPECT_FALSE(bloc->preset().currentSelectedPreset());
}

// The search narrows only the grouped view. The result keeps its 4 rows, and a cell position
// counts in that full result, so row 3 is edited correctly although the view shows just two rows.
TEST_F(ReportsBlocTest, ACellEditChangesThatCellAndKeepsEveryRow)
{
    bloc->selectReportPreset(salesPreset(10));
    rx::Scheduler::flush();
    bloc->layout().addColumnGroupTitle(QStringLiteral("routes.code"));
    bloc->layout().changeColumnSearchTitle(QStringLiteral("routes.code"));
    bloc->layout().changeColumnSearchTerm(QStringLiteral("r2"));
    bloc->run().analyze();
    fake.answer(0, done(4));
    ASSERT_EQ(bloc->results().currentResult()->size(), 4u);

    TablePosition at;
    at.resultRow = 3;
    at.column = QStringLiteral("visits.total");
    bloc->results().inTablePosition(at);
    rx::Scheduler::flush();
    // Text that is not a number is refused for a numeric column and leaves the cell as it was. The
    // number typed next is shown as typed, 12.5, without padding to two decimals.
    EXPECT_FALSE(bloc->results().changeCellData(QStringLiteral("lots")));
    EXPECT_TRUE(bloc->results().changeCellData(QStringLiteral("12.5")));
    rx::Scheduler::flush();
    const auto rows = bloc->results().currentResult();
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ(rows->at(3).fields.find(QStringLiteral("visits.total"))->text(), QStringLiteral("12.5"));
    EXPECT_EQ(rows->at(1).fields.find(QStringLiteral("visits.total"))->text(), QStringLiteral("1.00"));

    std::optional<GroupedReport> grouped;
    // The subscription has to be kept in a variable, and it is destroyed before the variable its
    // callback writes to.
    auto sub = bloc->results().groupedResult().listen([&](const GroupedReport& g) { grouped = g; });
    rx::Scheduler::flush();
    ASSERT_TRUE(grouped.has_value());
    // Rows 1 and 3 match "r2". The group holds indexes into the full result and not copies counted
    // from zero.
    EXPECT_EQ(reportrules::groupedRowIndexes(*grouped->groups), (std::vector<int>{1, 3}));
}

// A notes column is numbered by its place in the view: added after two report columns it is the
// third, so it gets the title "Notes 3" and the key "notes.3", also in rows already loaded.
TEST_F(ReportsBlocTest, NotesColumnsAndSnapshotsReshapeTheView)
{
    bloc->selectReportPreset(salesPreset(10));
    rx::Scheduler::flush();
    bloc->run().analyze();
    fake.answer(0, done(2));
    bloc->results().addColumn();
    rx::Scheduler::flush();
    ASSERT_EQ(bloc->query().currentView().size(), 3u);
    EXPECT_EQ(bloc->query().currentView()[2].fieldName, QStringLiteral("Notes 3"));
    EXPECT_TRUE(bloc->results().currentResult()->at(0).fields.contains(QStringLiteral("notes.3")));

    UIReportSnapshot snapshot;
    // One row with four values against a view of three columns. The view has to grow by one, and
    // the extra column becomes "Notes 4".
    snapshot.description = QStringLiteral(R"([{"a":{"value":"1","type":"string"},"b":{"value":"2","type":"string"},)"
                                          R"("c":{"value":"3","type":"string"},"d":{"value":"4","type":"string"}}])");
    bloc->results().showPrevReportData(snapshot);
    rx::Scheduler::flush();
    ASSERT_EQ(bloc->query().currentView().size(), 4u);
    EXPECT_EQ(bloc->query().currentView()[3].fieldName, QStringLiteral("Notes 4"));
    EXPECT_EQ(bloc->results().currentResult()->size(), 1u);

    UIReportSnapshot broken;
    // Text that cannot be parsed is ignored, so the one row of the snapshot before it stays on
    // show.
    broken.description = QStringLiteral("not json");
    bloc->results().showPrevReportData(broken);
    rx::Scheduler::flush();
    EXPECT_EQ(bloc->results().currentResult()->size(), 1u);
}

} // namespace OLP_TEST_FILE
