/*
 * Takes the remote DEX page from waiting to a filled table, using a backend whose loaders answer
 * at once. The rows come from the backend and the points of sale through posesByIdSink; the page
 * keeps waiting until the latter arrive. It then narrows the table to the row without a point of
 * sale.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include "blocs/money_room/RemoteDexBloc.h"
#include "models/UIPos.h"
#include "pages/money_room/RemoteDexPage.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(DexPages, TheRemoteDexPageWaitsThenListsTheDay)
{
    test::TestPlatformScope scope;
    RemoteDexBackend backend;
    // Captures the local scope by reference, which works because scope is declared before the
    // backend, bloc and page and so outlives them.
    backend.now = [&]() { return scope.clock->now(); };
    backend.loadRemoteDexProviders = []() {
        dex::Provider p;
        p.set_id(1);
        p.set_title("MarketLink Remote");
        return rx::Future<std::optional<std::vector<dex::Provider>>>::ready(std::vector<dex::Provider>{p});
    };
    backend.loadRemoteDex = [&](const QString&) {
        dex::ListRemoteDexResponse_Item known;
        known.mutable_point_of_sale_id()->set_value(1);
        known.mutable_dex()->set_serial_number("SN880000");
        // One hour before the test clock, so the entry falls on the clock's recent past whatever
        // the real date is.
        known.mutable_dex()->mutable_created_at()->set_seconds(scope.clock->now().toSecsSinceEpoch() - 3600);
        known.mutable_dex()->mutable_provider_id()->set_value(1);
        // A copy of the known entry, without its point of sale and with a serial number of its own
        // to tell the two rows apart.
        dex::ListRemoteDexResponse_Item orphan = known;
        orphan.clear_point_of_sale_id();
        orphan.mutable_dex()->set_serial_number("SN990001");
        return rx::Future<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>>::ready(
            std::vector<dex::ListRemoteDexResponse_Item>{known, orphan});
    };
    auto bloc = std::make_shared<RemoteDexBloc>(backend);
    RemoteDexPage page(bloc);
    page.resize(1280, 800);
    EXPECT_TRUE(page.isWaiting()) << "no points of sale yet";
    auto pos = std::make_shared<UIPos>();
    pos->id = 1;
    pos->title = QStringLiteral("Maple Ridge Clinic Drink");
    pos->code = QStringLiteral("P2001");
    UIRemoteDex::PosesById poses;
    // The key matches the point of sale id in the known entry, which is how that row finds its
    // title.
    poses.insert(1, pos);
    bloc->posesByIdSink(poses);
    QApplication::processEvents();
    ASSERT_FALSE(page.isWaiting());
    EXPECT_EQ(page.rowCount(), 2);
    // "All" comes first, followed by the titles the provider loader returned.
    EXPECT_EQ(page.providerSegments(), (QStringList{QStringLiteral("All"), QStringLiteral("MarketLink Remote")}));
    test::saveWidgetPng(&page, QStringLiteral("remote_dex_page"));
    // After this choice row 0 is the orphaned entry, so the cell checks below read that row.
    page.chooseType(2);
    EXPECT_EQ(page.rowCount(), 1) << "Orphaned";
    EXPECT_EQ(page.cellText(0, 1), QStringLiteral("Attention\nNo POS Attached"));
    EXPECT_EQ(page.cellText(0, 3), QStringLiteral("SN990001"));
    EXPECT_EQ(page.cellText(0, 5), QString()) << "no arrow without a point of sale";
    page.openRow(0); // no point of sale: inert
}

} // namespace OLP_TEST_FILE
