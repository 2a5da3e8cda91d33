/*
 * Feeds a link status stream into the pill and checks that its text follows the status, and that a
 * tap reaches the given callback once connected but not while the stream has yet to carry a
 * status.
 */
#include <gtest/gtest.h>

#include "pages/money_room/BluetoothStatusWidget.h"
#include "support/MoneyRoomFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

class BluetoothStatusWidgetTest : public test::MoneyRoomPagesFixture {};

TEST_F(BluetoothStatusWidgetTest, TheLinkPill)
{
    rx::BehaviorSubject<BleStatus> status;
    int taps = 0;
    BluetoothStatusWidget pill(status.stream(), [&]() { ++taps; });
    pill.tap();
    EXPECT_EQ(taps, 0) << "without a key the settings slot is asked (empty here)";
    status.add(BleStatus::disconnected);
    EXPECT_EQ(pill.text(), QStringLiteral("Connecting"));
    status.add(BleStatus::connected);
    EXPECT_TRUE(pill.text().startsWith(QStringLiteral("Connected")));
    pill.tap();
    EXPECT_EQ(taps, 1);
}

} // namespace OLP_TEST_FILE
