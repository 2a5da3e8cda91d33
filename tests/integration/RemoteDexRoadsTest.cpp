// The remote DEX list through the stand-in at a fixed morning: today's files of both
// providers with their freshness, the file of a machine that no point of sale names, the
// day before and a record opened by its id.
#include <QTimeZone>

#include "blocs/money_room/RemoteDexBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "utils/DexParser.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class RemoteDexRoadsTest : public FieldCallsFixture {
protected:
    // 9:00 in the account's zone: today's files were read at 1:00, 6:00 and 6:30.
    std::optional<TestInstant> instant() const override
    {
        return TestInstant{"Morning", QByteArray("America/Chicago"),
                           QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone("America/Chicago"))};
    }
    static UIRemoteDex::PosesById posesOfTheAccount()
    {
        auto& r = Ridozudo::instance();
        await(r.loadSkuLocations());
        UIRemoteDex::PosesById poses;
        if (const auto locations = r.locationsBySkuLocationId.valueOr(nullptr))
            for (const auto& l : locations->values())
                if (l && l->has_point_of_sale()) {
                    auto pos = std::make_shared<UIPos>(UIPos::fromGrpc(*l));
                    poses.insert(pos->id, pos);
                }
        return poses;
    }
};

TEST_F(RemoteDexRoadsTest, TodaysFilesOfBothProvidersWithTheirFreshnessAndTheOrphan)
{
    RemoteDexBloc bloc(RemoteDexBackend::ridozudo());
    bloc.setDefault();
    bloc.posesByIdSink(posesOfTheAccount());
    ASSERT_TRUE(waitUntil([&]() { return bloc.lastRemoteDexList().valueOr(nullptr) != nullptr; }));
    const auto state = bloc.lastRemoteDexList().value();
    ASSERT_EQ(state->items.size(), 3u);
    int orphans = 0;
    for (const auto& item : state->items) {
        ASSERT_TRUE(item.createdAt);
        EXPECT_EQ(item.createdAt->toLocalTime().date(), today());
        if (item.type == UIRemoteDexType::noPos) {
            ++orphans;
            EXPECT_EQ(item.serialNumber, QStringLiteral("SN990001"));
            EXPECT_FALSE(item.pos);
        } else {
            ASSERT_TRUE(item.pos) << "a known machine comes with its point of sale";
            EXPECT_FALSE(item.pos->code.isEmpty());
        }
    }
    EXPECT_EQ(orphans, 1);
    ASSERT_EQ(state->providers.size(), 2u);
    // The provider whose only file is 8 hours old, and the one whose newest is 2.5 hours old.
    std::vector<int> freshness;
    for (const auto& p : state->providers)
        freshness.push_back(p.freshness);
    std::sort(freshness.begin(), freshness.end());
    EXPECT_EQ(freshness, (std::vector<int>{1, 2}));

    // A record by its id: its text parses into a document.
    const int id = state->items.front().id.value_or(0);
    ASSERT_GT(id, 0);
    std::optional<dex::Dex> record;
    auto sub = bloc.dexById(id).listen([&](const dex::Dex& d) { record = d; });
    ASSERT_TRUE(waitUntil([&]() { return record.has_value(); }));
    EXPECT_FALSE(DexParser().parseDex(QString::fromStdString(record->data())).isEmpty());

    // The day before holds none of today's files; the freshness is only today's.
    bloc.selectPreviousDate();
    ASSERT_TRUE(waitUntil([&]() { return bloc.lastRemoteDexList().valueOr(nullptr) != nullptr; }));
    for (const auto& item : bloc.lastRemoteDexList().value()->items)
        EXPECT_EQ(item.createdAt->toLocalTime().date(), today().addDays(-1));
    for (const auto& p : bloc.lastRemoteDexList().value()->providers)
        EXPECT_EQ(p.freshness, 0);
}

} // namespace OLP_TEST_FILE
