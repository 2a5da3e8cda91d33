/*
 * Feeds a log stream into the raw data page and checks that its placeholder gives way to the
 * logged text.
 */
#include <gtest/gtest.h>

#include "pages/money_room/RawDataPage.h"
#include "support/MoneyRoomFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;

class RawDataPageTest : public test::MoneyRoomPagesFixture {};

TEST_F(RawDataPageTest, TheLogPage)
{
    // Has no value at first, so the page starts with its placeholder; the text added later must
    // reach the already open page.
    rx::BehaviorSubject<QString> log;
    RawDataPage raw(log.stream());
    EXPECT_EQ(raw.shownText(), QStringLiteral("No Data"));
    log.add(QStringLiteral("Start Scanning\nDiscovered AB-12\n"));
    EXPECT_TRUE(raw.shownText().contains(QStringLiteral("AB-12")));
    raw.resize(600, 400);
    test::saveWidgetPng(&raw, QStringLiteral("money_room_log_data"));
}

} // namespace OLP_TEST_FILE
