// The tax calls against the stand-in backend.
#include "integration/support/AdminCallsSupport.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kListTaxes = "/taxes.TaxesService/ListTaxes";
const std::string kUpsertTaxes = "/taxes.TaxesService/UpsertTaxes";
const std::string kArchiveTaxes = "/taxes.TaxesService/ArchiveTaxes";

// The code is derived from the id, so tax(3) has the code "T3". Two taxes made with the same id
// can differ in the active flag alone, which the table below uses.
taxes::Tax tax(int id, bool active = true)
{
    taxes::Tax t;
    t.set_id(id);
    t.set_code("T" + std::to_string(id));
    t.set_active(active);
    return t;
}

// Keeps the order and the repeats of the list, so comparing ids also checks both. The list must
// not be null.
std::vector<int> taxIds(const SharedList<taxes::Tax>& list)
{
    std::vector<int> out;
    for (const auto& t : *list)
        out.push_back(t->id());
    return out;
}
} // namespace

// Needs no server: the mapping is a static function from the flat list and the areas to the taxes
// no area lists.
TEST(UnassignedTaxes, ATaxIsAssignedWhenAnyAreaListsItsId)
{
    struct Case {
        const char* name;
        std::vector<std::vector<taxes::Tax>> areas; // the taxes each area lists
        std::vector<taxes::Tax> flat;
        // The expected ids, in the order of the flat list.
        std::vector<int> unassigned;
    };
    // In the third case the areas list 1 and 3 and the flat list holds 3, 1, 2. Tax 2 alone is
    // left, although the flags of 1 and 3 differ between the two places, so the id decides and not
    // the whole message.
    const std::vector<Case> cases = {
        {"no areas: every tax", {}, {tax(1), tax(2)}, {1, 2}},
        {"no taxes: none", {{tax(1)}}, {}, {}},
        {"by id, whatever the flags", {{tax(1, false)}, {tax(3)}}, {tax(3, false), tax(1), tax(2, false)}, {2}},
        {"a listed tax missing from the flat list is not added", {{tax(9)}}, {tax(4)}, {4}},
        {"a repeated unassigned tax stays twice, in list order", {{tax(1)}}, {tax(5), tax(1), tax(5)}, {5, 5}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        IdMap<taxes::TaxArea> areas;
        // Areas are numbered from 1 because the map is keyed by id; the expected result does not
        // depend on these numbers.
        int areaId = 0;
        for (const auto& listed : k.areas) {
            auto area = std::make_shared<taxes::TaxArea>();
            area->set_id(++areaId);
            for (const auto& t : listed)
                *area->add_taxes() = t;
            areas.insert(areaId, area);
        }
        google::protobuf::RepeatedPtrField<taxes::Tax> flat(k.flat.begin(), k.flat.end());
        EXPECT_EQ(taxIds(TaxCalls::mapUnassignedTaxes(flat, areas)), k.unassigned);
    }
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class TaxCallsTest : public AdminCallsFixture {};

TEST_F(TaxCallsTest, ALoadFillsTheAreasAndTheUnassignedTaxes)
{
    auto& r = Ridozudo::instance();
    await(r.loadTaxes());
    ASSERT_TRUE(r.taxAreas.hasValue());
    const auto keys = r.taxAreas.value()->keys();
    // Fatal, because the next line reads the first two keys.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(std::vector<int>(keys.begin(), keys.begin() + 2), (std::vector<int>{1, 2})) << "in answer order";
    std::vector<SharedList<taxes::Tax>> seen;
    // Declared after the list its listener writes to, so the bag is destroyed first.
    rx::SubscriptionBag bag;
    bag += r.unassignedTaxes().listen([&](const SharedList<taxes::Tax>& l) { seen.push_back(l); });
    ASSERT_EQ(seen.size(), 1u) << "a new listener gets the latest list";
    // Among the demo taxes, 3 is the one that no area lists.
    EXPECT_EQ(taxIds(seen[0]), std::vector<int>{3});
    // Both spaces before "in" belong to the expected text.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded list taxes  in ")));
}

TEST_F(TaxCallsTest, ASaveMergesTheAnswerAndLeavesTheUnassignedList)
{
    auto& r = Ridozudo::instance();
    await(r.loadTaxes());
    const auto before = r.taxAreas.value();
    const auto unassignedBefore = r.unassignedTaxes().value();
    // A copy of the message: changing the cached area itself would make the checks after the save
    // pass without any merge.
    auto area = *before->value(2);
    area.set_notes("Rate review due in March");

    server().clearCalls();
    const auto saved = await(r.upsertTaxes({area}));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    // The answer holds only the saved area: it is replaced in place and no area is removed.
    const auto after = r.taxAreas.value();
    EXPECT_EQ(after->keys(), before->keys());
    // Compares pointers: area 1 is still the same object, so it was neither reloaded nor rebuilt.
    EXPECT_EQ(after->value(1), before->value(1));
    EXPECT_EQ(after->value(2)->notes(), "Rate review due in March");
    EXPECT_EQ(r.unassignedTaxes().value(), unassignedBefore) << "the unassigned list waits for the next load";
    // No listing after the save, so the new notes came from the save's own answer.
    EXPECT_TRUE(callsOf(kListTaxes).empty());
    EXPECT_EQ(lastRequest<taxes::UpsertTaxesRequest>(kUpsertTaxes).areas_size(), 1);
    // One on and off pair, from the save; the load before it adds no flags.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // The log line contains the answer's status as text, so an equal status is built here and
    // printed in the same way.
    taxes::Status ok;
    ok.set_code(200);
    ok.set_msg("OK");
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded updating tax (") + proto::debugText(ok) + QStringLiteral(") in ")));
}

TEST_F(TaxCallsTest, ArchivingSendsBothListsAndChangesNoCache)
{
    auto& r = Ridozudo::instance();
    taxes::TaxArea area;
    area.set_name("Temporary area");
    area.set_state("IL");
    // Saved before any load: the cache starts with just the saved area.
    ASSERT_TRUE(await(r.upsertTaxes({area})).success);
    // Kept as a pointer to compare with after archiving.
    const auto withNew = r.taxAreas.value();
    ASSERT_EQ(withNew->size(), 1u);
    const int newId = withNew->keys().front();
    // The area was sent without an id, so the backend chose this one, beyond the demo's 1 and 2.
    EXPECT_GT(newId, 2);

    // The save above already left its own pair of flags.
    flags.clear();
    server().clearCalls();
    // The first list holds area ids, the second tax ids; the request is checked for both.
    const auto archived = await(r.archiveTaxes({newId}, {}));
    ASSERT_TRUE(archived.success) << archived.error.value_or(QString()).toStdString();
    const auto request = lastRequest<taxes::ArchiveTaxesRequest>(kArchiveTaxes);
    EXPECT_EQ(std::vector<int>(request.areas_ids().begin(), request.areas_ids().end()), std::vector<int>{newId});
    EXPECT_EQ(request.tax_ids_size(), 0);
    // The same object as before: the archived area stays in the cache until somebody loads the
    // taxes again.
    EXPECT_EQ(r.taxAreas.value(), withNew) << "the caller reloads";
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] taxes archive success")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // Both lists empty: the backend is still asked.
    server().clearCalls();
    // There is no shortcut for empty input, so one request is still counted.
    await(r.archiveTaxes({}, {}));
    EXPECT_EQ(callsOf(kArchiveTaxes).size(), 1u);
}

TEST_F(TaxCallsTest, FailuresLogAndPushExactlyWhereTheCallsSay)
{
    auto& r = Ridozudo::instance();
    // A successful load comes first, so that the checks at the end have filled caches to compare
    // with.
    await(r.loadTaxes());
    const auto areas = r.taxAreas.value();
    const auto unassigned = r.unassignedTaxes().value();
    // A row gives the method made to fail, the call with the error it returns, the start of that
    // error, the log text built from the failure, whether that log line carries a time, and the
    // flags pushed. The load has no error to return and pushes no flags, hence its empty entries.
    checkFailures({
        {kListTaxes, [&] { await(r.loadTaxes()); return std::optional<QString>(); }, std::nullopt,
         [](const QString& e, const QString&) { return QStringLiteral("[Network] Loaded list taxes (") + e + QStringLiteral(" in "); }, true,
         {}, false},
        {kUpsertTaxes, [&] { return failedWith(await(r.upsertTaxes({*areas->value(1)}))); }, QStringLiteral("Error updating tax: "),
         [](const QString&, const QString& w) { return QStringLiteral("[Network] Loaded updating tax (") + w + QStringLiteral(") in "); },
         true, {true, false}},
        {kArchiveTaxes, [&] { return failedWith(await(r.archiveTaxes({1}, {2}))); }, QStringLiteral("Error taxes archive: "),
         [](const QString&, const QString&) { return QStringLiteral("[Network] taxes archive failed"); }, false, {true, false}},
    });
    // Pointer comparison again: after three failed calls both caches hold the very objects from
    // before.
    EXPECT_EQ(r.taxAreas.value(), areas);
    EXPECT_EQ(r.unassignedTaxes().value(), unassigned);
}

} // namespace OLP_TEST_FILE
