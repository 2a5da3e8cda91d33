// A refresh's answer set against the records already published: what did not change keeps
// its record, and an answer equal to the last one is known as such.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>

#include "blocs/visits/VisitListRules.h"
#include "clients/SameRecords.h"
#include "visits.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Each call makes a new object, so equal arguments give equal bytes at different addresses. The
// comparison by content depends on that difference.
Shared<visits::Visit> visit(int id, const char* notes = "")
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(id);
    v->set_notes(notes);
    return v;
}

} // namespace

TEST(SameRecords, UnchangedRecordsKeepTheHeldOnesAndAnEqualAnswerIsTheSame)
{
    const std::vector<Shared<visits::Visit>> held{visit(1), visit(2, "a"), visit(3)};
    // An answer is the same only if content, order and length all agree, while kept counts the
    // records taken over from the held list. Another order therefore keeps all 3 and is still not
    // the same, and one changed record out of three keeps 2.
    struct Case {
        const char* what;
        std::vector<Shared<visits::Visit>> fresh;
        bool same;
        std::size_t kept;
    };
    const Case cases[] = {
        {"the same bytes, parsed anew", {visit(1), visit(2, "a"), visit(3)}, true, 3},
        {"the very same records", held, true, 3},
        {"one record changed", {visit(1), visit(2, "b"), visit(3)}, false, 2},
        {"another order", {visit(3), visit(1), visit(2, "a")}, false, 3},
        {"one record more", {visit(1), visit(2, "a"), visit(3), visit(4)}, false, 3},
        {"one record less", {visit(1), visit(3)}, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto kept = keepUnchangedRecords<visits::Visit>(held, c.fresh);
        EXPECT_EQ(kept.same, c.same);
        EXPECT_EQ(kept.kept, c.kept);
        ASSERT_EQ(kept.list->size(), c.fresh.size());
        for (std::size_t i = 0; i < c.fresh.size(); ++i) {
            EXPECT_EQ((*kept.list)[i]->SerializeAsString(), c.fresh[i]->SerializeAsString()) << "the answer's content, in its order";
            // Comparing shared pointers compares addresses, so this tells a held record from a
            // fresh one with equal content.
            bool isHeld = false;
            for (const auto& h : held)
                isHeld = isHeld || h == (*kept.list)[i];
            // Worked out from the table: record 4 is new, and record 2 counts as changed when its
            // notes are not "a", as in visit(2, "b"). The other records must be the held objects.
            const bool unchanged = c.fresh[i]->id() != 4 && !(c.fresh[i]->id() == 2 && c.fresh[i]->notes() != "a");
            EXPECT_EQ(isHeld, unchanged) << "record " << c.fresh[i]->id();
        }
    }
}

TEST(SameRecords, ALargeListFreesItsRecordsOnAWorkerThread)
{
    auto list = std::make_shared<std::vector<Shared<visits::Visit>>>();
    for (int i = 0; i < 1200; ++i)
        list->push_back(visit(i));
    // A weak pointer watches the first record without keeping it alive.
    std::weak_ptr<const visits::Visit> first = list->front();
    auto shared = freedOffThreadWhenLarge<visits::Visit>(list);
    EXPECT_TRUE(list->empty()) << "the records moved into the shared list";
    shared.reset();
    // Dropping the last owner only hands the records to the pool. Without this wait the check
    // could run before the worker has freed them.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(first.expired());
}

TEST(DefaultVisitModels, ARecordBuiltBeforeUnderTheSameLookupsIsNotBuiltAgain)
{
    const VisitMessages first{visit(1), visit(2)};
    VisitLookups lookups;
    // The same cache goes into both calls below. It finds a model by its record, so handing on the
    // very same record object is what saves the second build.
    DefaultVisitModels built;
    const auto a = combineDefaultUIVisits(first, lookups, &built);
    ASSERT_EQ(a.size(), 2u);
    // A refresh hands record 1 on as it was and record 2 changed.
    const VisitMessages second{first[0], visit(2, "changed")};
    const auto b = combineDefaultUIVisits(second, lookups, &built);
    ASSERT_EQ(b.size(), 2u);
    // Looks the model up by visit id, so the test does not depend on the order of the built list.
    auto modelOf = [](const UIVisitList& list, int id) {
        for (const auto& v : list)
            if (v->id == id)
                return v;
        return std::shared_ptr<UIVisit>();
    };
    EXPECT_EQ(modelOf(a, 1), modelOf(b, 1)) << "the unchanged record keeps its view model";
    EXPECT_NE(modelOf(a, 2), modelOf(b, 2));
    // The first call left entries for records 1 and 2. The changed record 2 is a new object, so
    // its old entry must go or there would be three.
    EXPECT_EQ(built.byRecord.size(), 2u) << "only the current records are kept";
    EXPECT_EQ(combineDefaultUIVisits(second, lookups).size(), 2u) << "without a cache every record is built";
}

} // namespace OLP_TEST_FILE
