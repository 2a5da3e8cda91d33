// The preset the reports bloc edits, on a stand-in backend: the checks and answers of a
// save and a delete, the write error, the preset a pin is made of, and the saved tables.
#include <gtest/gtest.h>

#include <memory>

#include "blocs/reports/ReportPresetState.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Each part differs in what it leaves out: one column has a colour and the other none, one cell
// has a font size of 18.7 and the other no style, and the row has its own colour. The snapshot
// test below traces how each gap is filled.
ZizidTableData shownTable()
{
    std::vector<ZizidDataColumn> columns{ZizidDataColumn::plain(QStringLiteral("Route Code"), 0xFF102030u),
                                         ZizidDataColumn::plain(QStringLiteral("Visit Total"))};
    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    ZizidDataRow row;
    row.cells.push_back(ZizidDataCell::plain(QStringLiteral("R1"), ZizidCellStyle{18.7, false, std::nullopt}));
    row.cells.push_back(ZizidDataCell::plain(QStringLiteral("1.00")));
    row.color = 0xFFEEEEEEu;
    rows->push_back(std::move(row));
    return ZizidTableData{columns, std::make_shared<ZizidDataTableSource>(rows)};
}

// Runs the preset state on recorded calls: the backend callbacks note their arguments in the
// members here, and the tests read those. The callbacks capture this fixture, and preset is
// declared last, so it is destroyed before the members they write to.
struct ReportPresetStateTest : ::testing::Test {
    FakeReports fake;
    FakeReportStreams query;
    // One entry for each showErrors call, including the calls with an empty list that take earlier
    // errors away.
    std::vector<std::vector<ReportErrors>> errorsShown;
    // The preset id and the number of rows of each saveResults call.
    std::vector<std::pair<int, std::size_t>> kept;
    struct SnapshotSave {
        int presetId;
        QString data;
        std::optional<QString> description;
    };
    std::vector<SnapshotSave> snapshotSaves;
    // Read when a snapshot is saved, so a test can change the answer between two saves without
    // building the state again.
    UpsertResponse<NoData> snapshotAnswer = UpsertResponse<NoData>::ok();
    std::vector<int> snapshotLoads;
    // One unresolved promise for each load, in the order of the calls. A test decides when each is
    // answered, and so can let an older load answer late.
    std::vector<rx::Promise<UpsertResponse<std::vector<reports::ReportSnapshot>>>> snapshotAnswers;
    std::unique_ptr<ReportPresetState> preset;

    void SetUp() override
    {
        // A save is refused without columns, so each test starts with some; the test of the checks
        // replaces them itself.
        query.view.add(salesPreset().views);
        preset = std::make_unique<ReportPresetState>(backend());
    }

    // Returns a fresh set of callbacks each time, so a test can swap a single one and build
    // another state on the result.
    ReportPresetBackend backend()
    {
        const ReportsBackend all = fake.backend();
        ReportPresetBackend b;
        b.savePreset = all.savePreset;
        b.deletePreset = all.deletePreset;
        b.reloadPresets = all.reloadPresets;
        b.userId = all.userId;
        b.saveSnapshot = [this](int id, const QString& data, const std::optional<QString>& description) {
            snapshotSaves.push_back({id, data, description});
            return rx::Future<UpsertResponse<NoData>>::ready(snapshotAnswer);
        };
        b.loadSnapshots = [this](int id) {
            snapshotLoads.push_back(id);
            snapshotAnswers.emplace_back();
            return snapshotAnswers.back().future();
        };
        b.view = query.view;
        b.filters = query.filters;
        b.dateRange = query.dateRange;
        b.dateRangeType = query.dateRangeType;
        // Stands in for the query part of a preset. The views are read at the time of the call, so
        // they follow what a test added last; the limit of 8 is found again in the message that
        // was sent.
        b.describeQuery = [this](ReportPreset& p) {
            p.reportType = QStringLiteral("sales");
            p.views = query.view.valueOr({});
            p.dateRangeType = DateRangeType::current_week;
            p.limit = 8;
        };
        b.result = query.result;
        b.saveResults = [this](int id, const ReportRows& rows) { kept.emplace_back(id, rows->size()); };
        b.showErrors = [this](const std::vector<ReportErrors>& errors) { errorsShown.push_back(errors); };
        return b;
    }

    // Gives the answer of the save, or nothing if none came by the end of the flush. Comparing
    // with false therefore tells a refused save from one that never answered.
    std::optional<bool> save()
    {
        std::optional<bool> saved;
        preset->saveReportQuery().then([&](bool ok) { saved = ok; });
        rx::Scheduler::flush();
        return saved;
    }

    // Folds "never set" and "set to none" into one empty result, so the tests need not care which
    // of the two the state holds.
    std::optional<QString> writeError() const { return preset->writeErrorText().valueOr(std::nullopt); }

    // The messages are left at their defaults, since the tests tell the lists apart by their
    // length.
    static UpsertResponse<std::vector<reports::ReportSnapshot>> snapshots(int count)
    {
        std::vector<reports::ReportSnapshot> list(static_cast<std::size_t>(count));
        return UpsertResponse<std::vector<reports::ReportSnapshot>>::ok(list);
    }
};

} // namespace

TEST_F(ReportPresetStateTest, ASaveNeedsANameAndAColumnBeforeItIsSent)
{
    struct Case {
        const char* name;
        bool columns;
        std::vector<ReportErrors> errors;
    } cases[] = {
        {"", true, {ReportErrors::no_name}},
        {"Sales", false, {ReportErrors::no_view}},
        {"", false, {ReportErrors::no_name, ReportErrors::no_view}},
    };
    for (const Case& c : cases) {
        preset->changePresetName(QString::fromUtf8(c.name));
        // An empty list is added, not left out, because the stream already holds the columns from
        // SetUp and would keep them.
        query.view.add(c.columns ? salesPreset().views : std::vector<UIReportView>{});
        errorsShown.clear();
        EXPECT_EQ(save(), false) << c.name;
        // The errors are cleared first, then the query's own are shown.
        ASSERT_EQ(errorsShown.size(), 2u);
        EXPECT_TRUE(errorsShown[0].empty());
        EXPECT_EQ(errorsShown[1], c.errors);
    }
    // None of the three refused saves reached the backend.
    EXPECT_TRUE(fake.saved.empty());
}

TEST_F(ReportPresetStateTest, ASavedPresetTakesItsIdAndKeepsTheResult)
{
    preset->setPreset(3, true, QStringLiteral("Sales"), QStringLiteral("Weekly"));
    // With a result present, a successful save also hands its rows to saveResults, under the id
    // the backend answered with.
    query.result.add(salesRows(4));
    EXPECT_EQ(save(), true);
    ASSERT_EQ(fake.saved.size(), 1u);
    const reports::FilterPreset& sent = fake.saved[0];
    // The message goes out with the id 3 the preset had; the state then takes over 41 from the
    // answer, and the rows are kept under 41 too.
    EXPECT_EQ(sent.id(), 3);
    EXPECT_EQ(sent.name(), "Sales");
    EXPECT_EQ(sent.description(), "Weekly");
    EXPECT_TRUE(sent.global());
    QString why;
    // The message is read back through the preset's own parser, so this also checks that what is
    // sent can be loaded again.
    const auto back = ReportPreset::fromGrpc(sent, &why);
    ASSERT_TRUE(back.has_value()) << why.toStdString();
    // Neither setPreset nor describeQuery gives a creator; the id comes from the backend's user.
    EXPECT_EQ(back->createdById, 9);
    EXPECT_EQ(back->limit, 8);
    EXPECT_EQ(back->views.size(), 2u);
    EXPECT_EQ(preset->currentPresetId(), 41);
    EXPECT_EQ(kept, (std::vector<std::pair<int, std::size_t>>{{41, 4u}}));
    EXPECT_EQ(fake.reloads, 1);
    EXPECT_FALSE(writeError().has_value());
    // The same query gives the same text; another name another.
    const QByteArray edited = preset->editedQuery();
    EXPECT_EQ(preset->editedQuery(), edited);
    preset->changePresetName(QStringLiteral("Sales again"));
    EXPECT_NE(preset->editedQuery(), edited);
}

TEST_F(ReportPresetStateTest, AFailedSaveKeepsTheEditAndSaysWhy)
{
    preset->setPreset(3, false, QStringLiteral("Sales"), QString());
    // No answer means the save failed, while an empty list of ids means it was stored but cannot
    // be identified. Both count as failed: the id stays 3 and the presets are not loaded again,
    // but the texts differ.
    struct Case {
        std::optional<std::vector<int>> answer;
        const char* text;
    } cases[] = {
        {std::nullopt, "The report could not be saved. Please try again."},
        {std::vector<int>{}, "The backend saved the report but gave no id for it."},
    };
    for (const Case& c : cases) {
        fake.saveAnswer = c.answer;
        EXPECT_EQ(save(), false) << c.text;
        EXPECT_EQ(preset->currentPresetId(), 3);
        EXPECT_EQ(writeError(), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(fake.reloads, 0);

    // A rejected call says what the backend said.
    auto b = backend();
    // The future itself fails here, unlike the empty answers above. The text of the exception is
    // appended to the fixed beginning of the message.
    b.savePreset = [](const reports::FilterPreset&) {
        return rx::Future<std::optional<std::vector<int>>>::failed(rx::makeError(std::runtime_error("UNAVAILABLE: down")));
    };
    preset = std::make_unique<ReportPresetState>(b);
    preset->changePresetName(QStringLiteral("Sales"));
    EXPECT_EQ(save(), false);
    EXPECT_EQ(writeError(), QStringLiteral("The report could not be saved: UNAVAILABLE: down"));
    // Acting again takes the text away.
    preset->clearWriteError();
    EXPECT_FALSE(writeError().has_value());
}

TEST_F(ReportPresetStateTest, DeletingTheShownPresetLeavesANewOne)
{
    preset->setPreset(3, false, QStringLiteral("Sales"), QString());
    // Both the id and the selected preset are set, because deleting the shown preset has to clear
    // both.
    preset->setSelectedPreset(std::make_shared<const ReportPreset>(salesPreset()));
    std::optional<bool> removed;
    // Id 4 is not the shown 3, so the delete succeeds and the presets are loaded again, but the
    // edit stays.
    preset->deleteReportQuery(4).then([&](bool ok) { removed = ok; });
    rx::Scheduler::flush();
    // Another preset's delete leaves the shown one.
    EXPECT_EQ(removed, true);
    EXPECT_EQ(preset->currentPresetId(), 3);
    EXPECT_TRUE(preset->currentSelectedPreset());

    preset->deleteReportQuery(3).then([&](bool ok) { removed = ok; });
    rx::Scheduler::flush();
    EXPECT_EQ(removed, true);
    // 0 is the id of a preset that has not been saved yet.
    EXPECT_EQ(preset->currentPresetId(), 0);
    EXPECT_FALSE(preset->currentSelectedPreset());
    EXPECT_FALSE(preset->currentPrevTables().has_value());
    // One reload for each of the two successful deletes. The refused one below leaves the count at
    // 2.
    EXPECT_EQ(fake.reloads, 2);

    fake.deleteAnswer = false;
    preset->deleteReportQuery(5).then([&](bool ok) { removed = ok; });
    rx::Scheduler::flush();
    EXPECT_EQ(removed, false);
    EXPECT_EQ(writeError(), QStringLiteral("The report could not be deleted. Please try again."));
    EXPECT_EQ(fake.reloads, 2);
}

TEST_F(ReportPresetStateTest, TheSelectedPresetCarriesTheQuerysFiltersAndRange)
{
    preset->setSelectedPreset(std::make_shared<const ReportPreset>(salesPreset()));
    UIReportFilter filter;
    filter.grpcName = QStringLiteral("routes.code");
    filter.value = QStringLiteral("R1");
    // A fixed day is a range with a start and no end.
    const UIDateRange range{QDateTime(QDate(2026, 11, 2), QTime(0, 0)), std::nullopt};
    query.filters.add({filter});
    query.dateRangeType.add(DateRangeType::fixedDay);
    // Nothing until every part has a value.
    EXPECT_EQ(preset->currentSelectedPreset()->filters.size(), 0u);
    query.dateRange.add(range);
    const auto selected = preset->currentSelectedPreset();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->filters, (std::vector<UIReportFilter>{filter}));
    EXPECT_EQ(selected->dateRange, range);
    EXPECT_EQ(selected->dateRangeType, DateRangeType::fixedDay);
    EXPECT_TRUE(selected->parameters().contains(QStringLiteral("date_range")));
    // Without a range the preset stays as it was.
    query.dateRange.add(std::nullopt);
    // This compares the pointers: the very same preset object is still selected, so it was not
    // rebuilt with an empty range.
    EXPECT_EQ(preset->currentSelectedPreset(), selected);
}

TEST_F(ReportPresetStateTest, AnEditedTableIsSavedWithTheRowsAndTheListIsLoadedAgain)
{
    preset->setPreset(3, false, QStringLiteral("Sales"), QString());
    const ZizidTableData table = shownTable();
    // Starting an edit already loads the saved tables of preset 3. The table is passed by address
    // and stays in scope for both saves below.
    preset->editReport(&table);
    ASSERT_EQ(snapshotLoads, (std::vector<int>{3}));
    // The rows are saved along with the table, so a result has to be there before the save.
    query.result.add(salesRows(2));

    std::optional<bool> saved;
    preset->saveEditedReport().then([&](bool ok) { saved = ok; });
    rx::Scheduler::flush();
    EXPECT_EQ(saved, true);
    ASSERT_EQ(snapshotSaves.size(), 1u);
    EXPECT_EQ(snapshotSaves[0].presetId, 3);
    // The text is parsed back and compared cell by cell, which keeps the test free of the exact
    // CSV layout.
    const auto cells = UIReportSnapshot::csvToUISnapshotData(snapshotSaves[0].data);
    ASSERT_TRUE(cells.has_value());
    ASSERT_EQ(cells->size(), 2u);
    // The header is the first row, and its cells have size 16. They take the column's colour, or
    // white where the column has none.
    EXPECT_EQ((*cells)[0][0], (UISnapshotData{QStringLiteral("Route Code"), 16, 0xFF102030u}));
    EXPECT_EQ((*cells)[0][1], (UISnapshotData{QStringLiteral("Visit Total"), 16, 0xFFFFFFFFu}));
    // The size 18.7 is cut to 18, not rounded to 19. The next cell has no style and gets 14. Both
    // take the colour of their row.
    EXPECT_EQ((*cells)[1][0], (UISnapshotData{QStringLiteral("R1"), 18, 0xFFEEEEEEu}));
    EXPECT_EQ((*cells)[1][1], (UISnapshotData{QStringLiteral("1.00"), 14, 0xFFEEEEEEu}));
    // The rows go along as the description, for the table to be shown again.
    ASSERT_TRUE(snapshotSaves[0].description.has_value());
    const auto rows = Json::parse(*snapshotSaves[0].description);
    ASSERT_TRUE(rows && rows->isArray());
    EXPECT_EQ(rows->toArray().size(), 2u);
    // After the successful save the list for preset 3 is requested a second time, so that it can
    // include the new table.
    EXPECT_EQ(snapshotLoads, (std::vector<int>{3, 3}));

    snapshotAnswer = UpsertResponse<NoData>::failed(QStringLiteral("down"));
    preset->saveEditedReport().then([&](bool ok) { saved = ok; });
    rx::Scheduler::flush();
    EXPECT_EQ(saved, false);
    EXPECT_EQ(writeError(), QStringLiteral("The edited report could not be saved: down"));
}

TEST_F(ReportPresetStateTest, NothingIsSavedOfANewPresetOrWithoutAnEditedTable)
{
    std::optional<bool> saved;
    preset->setPreset(3, false, QStringLiteral("Sales"), QString());
    preset->saveEditedReport().then([&](bool ok) { saved = ok; });
    // Both refusals in this test are read without a flush: there is nothing to wait for, so the
    // answer is there at once.
    EXPECT_EQ(saved, false);
    const ZizidTableData table = shownTable();
    // Id 0 marks a preset the backend does not know yet, so there is nothing to save a table
    // under, even with an edited table at hand.
    preset->setPreset(0, false, QString(), QString());
    preset->editReport(&table);
    preset->saveEditedReport().then([&](bool ok) { saved = ok; });
    EXPECT_EQ(saved, false);
    EXPECT_TRUE(snapshotSaves.empty());
    // A new preset has no saved tables to load.
    EXPECT_TRUE(snapshotLoads.empty());
}

TEST_F(ReportPresetStateTest, TheSavedTablesOfAPresetNoLongerShownAreDropped)
{
    preset->setPreset(3, false, QStringLiteral("Sales"), QString());
    // The first load is still unanswered when the preset changes, so two loads are open: index 0
    // for preset 3 and index 1 for preset 4.
    preset->reloadReportTables();
    preset->setPreset(4, false, QStringLiteral("Other"), QString());
    preset->reloadReportTables();
    ASSERT_EQ(snapshotAnswers.size(), 2u);
    // The lists have different lengths, 5 and 2, so the size shows whose answer was taken. The one
    // for preset 3 comes when 4 is shown and must not appear.
    snapshotAnswers[0].resolve(snapshots(5));
    rx::Scheduler::flush();
    EXPECT_FALSE(preset->currentPrevTables().has_value());
    snapshotAnswers[1].resolve(snapshots(2));
    rx::Scheduler::flush();
    ASSERT_TRUE(preset->currentPrevTables().has_value());
    EXPECT_EQ(preset->currentPrevTables()->size(), 2u);
    preset->inPrevTableData();
    EXPECT_FALSE(preset->currentPrevTables().has_value());

    // An answer after the state is gone reaches nothing.
    preset->reloadReportTables();
    // The promise lives in the fixture and outlasts the state. Nothing can be asserted afterwards;
    // the test passes if resolving it does not touch the destroyed object.
    preset.reset();
    snapshotAnswers.back().resolve(snapshots(1));
    rx::Scheduler::flush();
}

} // namespace OLP_TEST_FILE
