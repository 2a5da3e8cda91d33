// What the account offers to report on: the backend's presets (unreadable ones left out),
// its report models, and the presets again whenever a preset's results are remembered.
#include <gtest/gtest.h>

#include "blocs/reports/ReportCatalogState.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Cuts the fake's full backend down to the two sources the catalog takes, so a test drives the
// state by adding to fake.presets and fake.models.
ReportCatalogBackend catalogBackend(FakeReports& fake)
{
    const ReportsBackend all = fake.backend();
    return ReportCatalogBackend{all.presets, all.reportModels};
}

reports::FilterPreset presetMessage(int id, const char* name, const char* query)
{
    reports::FilterPreset p;
    p.set_id(id);
    p.set_name(name);
    p.set_query(query);
    return p;
}

} // namespace

TEST(ReportCatalogStateTest, UnreadablePresetsAreLeftOut)
{
    FakeReports fake;
    ReportCatalogState catalog(catalogBackend(fake));
    // The message's own name is empty and the JSON query says "Good". The name check below
    // therefore shows that the listed name is read out of the query text.
    const auto good = presetMessage(1, "", R"({"name":"Good","filters":[],"views":[]})");
    // Here the message has an id and a name, but its JSON lacks the "filters" and "views" that the
    // readable one has. The whole preset is dropped, with no fallback to the message's own name.
    const auto bad = presetMessage(2, "Bad", "{\"name\":\"Bad\"}");
    fake.presets.add(std::make_shared<const std::vector<Shared<reports::FilterPreset>>>(std::vector<Shared<reports::FilterPreset>>{
        std::make_shared<reports::FilterPreset>(good), std::make_shared<reports::FilterPreset>(bad)}));
    ReportPresetList list;
    auto sub = catalog.presets().listen([&](const ReportPresetList& l) { list = l; });
    // Lets the pending values reach the listener before the list is read.
    rx::Scheduler::flush();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->name, QStringLiteral("Good"));
    // No list at all reads as none.
    fake.presets.add(nullptr);
    rx::Scheduler::flush();
    EXPECT_TRUE(list.empty());
}

TEST(ReportCatalogStateTest, TheModelsAreKeptAsSentAndAsViewModels)
{
    FakeReports fake;
    ReportCatalogState catalog(catalogBackend(fake));
    rx::Scheduler::flush();
    // Before the first answer there is no value at all. That is a different state from the empty
    // list a failed load gives at the end of this test, so a reader can tell "not loaded yet" from
    // "nothing there".
    EXPECT_FALSE(catalog.uiReportModels().hasValue());
    fake.models.add(salesModels());
    rx::Scheduler::flush();
    ASSERT_TRUE(catalog.uiReportModels().hasValue());
    ASSERT_EQ(catalog.uiReportModels().value().size(), 1u);
    const UIReportModel& model = catalog.uiReportModels().value()[0];
    EXPECT_EQ(model.reportData.reportType, QStringLiteral("sales"));
    ASSERT_EQ(model.tables.size(), 1u);
    EXPECT_EQ(model.tables[0].fields.size(), 2u);
    // Two levels are unwrapped here: the stream has a value, and that value is an optional which
    // holds the shared list when the load gave models.
    ASSERT_TRUE(catalog.reportModels().value().has_value());
    EXPECT_EQ((*catalog.reportModels().value())->size(), 1u);
    // A failed load (no models) empties the list.
    fake.models.add(std::nullopt);
    rx::Scheduler::flush();
    EXPECT_TRUE(catalog.uiReportModels().value().empty());
}

TEST(ReportCatalogStateTest, ThePresetsComeAgainWhenAResultIsRemembered)
{
    FakeReports fake;
    ReportCatalogState catalog(catalogBackend(fake));
    fake.presets.add(std::make_shared<const std::vector<Shared<reports::FilterPreset>>>(std::vector<Shared<reports::FilterPreset>>{
        std::make_shared<reports::FilterPreset>(presetMessage(1, "", R"({"name":"Good","filters":[],"views":[]})"))}));
    int emitted = 0;
    // The size check runs on each emission, so the repeated one has to carry the same single
    // preset and not an empty list.
    auto sub = catalog.presetsWithResults().listen([&](const ReportPresetList& list) {
        ++emitted;
        EXPECT_EQ(list.size(), 1u);
    });
    rx::Scheduler::flush();
    EXPECT_EQ(emitted, 1);
    // Id 1 is the id of the preset added above. No new preset list is added, so the count can go
    // from 1 to 2 only because the results were saved.
    catalog.saveResults(1, salesRows(3));
    rx::Scheduler::flush();
    EXPECT_EQ(emitted, 2);
}

TEST(ReportCatalogStateTest, WithoutCachesNothingIsShown)
{
    // With a default-built backend neither stream is given, and the state still has to be
    // constructed and flushed without a value appearing.
    ReportCatalogState catalog(ReportCatalogBackend{});
    modeltags::TagsByModel tags;
    // The tags are handed in directly, so they work without the backend. A model with an empty tag
    // entry still counts, hence the size of 1.
    tags.insert(QStringLiteral("Routes"), {});
    catalog.setModelTags(tags);
    rx::Scheduler::flush();
    EXPECT_FALSE(catalog.presets().hasValue());
    EXPECT_FALSE(catalog.uiReportModels().hasValue());
    ASSERT_TRUE(catalog.modelTags().hasValue());
    EXPECT_EQ(catalog.modelTags().value().size(), 1u);
}

} // namespace OLP_TEST_FILE
