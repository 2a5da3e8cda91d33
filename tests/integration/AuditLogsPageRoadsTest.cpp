// The actions log page with the demo account through the real channel to the stand-in
// backend: pages left under a record's page, and under the actions log opened again from that
// page's drawer, do not load the months the page on top moves to.
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "blocs/settings/AuditLogsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIAuditLog.h"
#include "pages/settings/AuditLogDetailDetailPage.h"
#include "pages/settings/AuditLogsPage.h"
#include "pages/settings/SettingsPages.h"
#include "support/SettingsFixtures.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "ui/shell/SidebarPage.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kAuditLog = "/accounts.AccountsService/ListAuditLog";
} // namespace

class AuditLogsPageRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerSettingsPages();
        await(Ridozudo::instance().loadUsers());
        await(Ridozudo::instance().loadVendors());
        nav.resize(1280, 900);
        nav.show();
    }
    void TearDown() override
    {
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        clearSettingsPanesForTests();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // Waits until the latest load is in and what else was sent has arrived.
    static bool loaded()
    {
        const bool done = waitUntil([] { return !blocProvider().auditLogs()->isLoading().value(); }, 15000);
        settle();
        return done;
    }

    // From the page: a cash bag's details (as its card opens them), then "Actions Log" from
    // the drawer of the details page.
    AuditLogsPage* reopenFromDetails(AuditLogsPage* page)
    {
        auto bag = std::make_shared<UIAuditLog>();
        bag->uuid = QStringLiteral("bag");
        bag->entityKind = QStringLiteral("AuditLogDetail");
        bag->entityTitle = QStringLiteral("Cash Bag Number B17");
        openAuditLogEntry(page, registryAuditLogsBlocs(), bag);
        QApplication::processEvents();
        auto* details = qobject_cast<AuditLogDetailDetailPage*>(nav.top());
        if (!details)
            return nullptr;
        details->openDrawer();
        auto* sidebar = qobject_cast<SidebarPage*>(details->drawer());
        if (!sidebar || !sidebar->press(QStringLiteral("Actions Log")))
            return nullptr;
        QApplication::processEvents();
        return qobject_cast<AuditLogsPage*>(nav.top());
    }

    Navigator nav;
};

TEST_F(AuditLogsPageRoadsTest, PagesLeftUnderARecordDoNotLoadTheMonthsAgain)
{
    auto* page = new AuditLogsPage(registryAuditLogsBlocs());
    nav.push(page);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(callsOf(kAuditLog).size(), 1u) << "the page loads its month";

    // Each round opens a record's details, then a new actions log from their drawer, which
    // takes the place of every page.
    for (int round = 1; round <= 3; ++round) {
        server().clearCalls();
        page = reopenFromDetails(page);
        ASSERT_NE(page, nullptr) << "round " << round;
        ASSERT_TRUE(loaded());
        EXPECT_EQ(callsOf(kAuditLog).size(), 1u) << "round " << round << ": the new page loads its month once";
        EXPECT_EQ(nav.count(), 1) << "the log and the details left by the drawer are gone";

        for (QToolButton* arrow : {page->previousMonthButton(), page->nextMonthButton()}) {
            server().clearCalls();
            QTest::mouseClick(arrow, Qt::LeftButton);
            ASSERT_TRUE(loaded());
            EXPECT_EQ(callsOf(kAuditLog).size(), 1u) << "round " << round << ": one load for the month shown, none for the pages under it";
        }
    }
}

} // namespace OLP_TEST_FILE
