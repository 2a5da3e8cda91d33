// The hub's build text that opens the log page, which follows each new line and is copied.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "pages/settings/LogPage.h"
#include "support/SettingsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Follows the log from the hub's build text to the clipboard: a line logged before the page opens,
// another while it is open, then the copy.
class LogPageTest : public SettingsHubTest {};

TEST_F(LogPageTest, TheBuildTextOpensTheLogWhichIsCopied)
{
    logger().addToLog(QStringLiteral("first line"));
    auto* hub = open();
    EXPECT_EQ(hub->buildText()->text(), QStringLiteral("2.4.1b118")) << "the Linux desktop shows the build";
    // A double click opens the page, which then lies on top of the navigator.
    QTest::mouseDClick(hub->buildText(), Qt::LeftButton);
    QApplication::processEvents();
    auto* log = qobject_cast<LogPage*>(nav.top());
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->shownText().contains(QStringLiteral("first line")));
    logger().addToLog(QStringLiteral("while open"));
    // No events are processed between logging and this check, so the page has to take the new line
    // within addToLog() itself.
    EXPECT_TRUE(log->shownText().endsWith(QStringLiteral("while open"))) << "a new line shows at once";
    log->copyButton()->click();
    EXPECT_EQ(platform.clipboard->text(), logger().getLog());
    EXPECT_TRUE(log->notice()->isVisible());
    EXPECT_EQ(log->notice()->text(), QStringLiteral("Log is copied"));
}

} // namespace OLP_TEST_FILE
