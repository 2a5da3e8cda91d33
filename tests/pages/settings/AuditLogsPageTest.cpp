// The actions log offscreen: the month bar from December into January and back, the entries
// grouped by local day with the newest day first, the event colours, the search, and
// entries that open their details page or nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "blocs/settings/AuditLogsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIAuditLog.h"
#include "pages/settings/AuditLogDetailDetailPage.h"
#include "pages/settings/AuditLogsCard.h"
#include "pages/settings/AuditLogsList.h"
#include "pages/settings/AuditLogsPage.h"
#include "pages/settings/SettingsPages.h"
#include "support/EventWaits.h"
#include "support/SettingsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Builds backend log records, puts them into the client's cache and checks what the actions log
// page makes of them. The fixture fixes the clock in December 2024, registers the settings pages
// and keeps the backend offline, so entries reach the page through the cache. A test first opens
// the page, then gives it a log and runs the event loop so the blocs can pass it on. The month and
// the request belong to the shared bloc, not to a page, which is why they outlast one and must be
// reset between tests.
Shared<accounts::AuditLog> entryOf(int id, const char* kind, accounts::AuditLogEvent event, const QDateTime& at, const char* data)
{
    auto log = std::make_shared<accounts::AuditLog>();
    log->set_id(id);
    log->set_uuid("uuid-" + std::to_string(id));
    log->set_kind(kind);
    log->set_event(event);
    log->set_user_id(1);
    log->set_data(data);
    log->mutable_created_at()->set_seconds(at.toSecsSinceEpoch());
    return log;
}

// Sets up process-wide state, such as the bloc provider, the client caches, the registrations and
// the signed-in user, and puts it back afterwards, so that one test's month or log does not reach
// the next.
class AuditLogsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // The page opens on the clock's month, and the expected "December 2024" in the tests rests
        // on this date.
        platform.clock->set(QDateTime(QDate(2024, 12, 15), QTime(10, 0), Qt::LocalTime));
        BlocProviderDependencies deps;
        // The lambda reads the fixture through this, so the provider must not keep it beyond the
        // test; TearDown resets the provider without these dependencies.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        // Registrations are emptied before the settings pages register, so those left by an
        // earlier test do not add up.
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerSettingsPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
        auto users = std::make_shared<IdMap<users::User>>();
        auto u = std::make_shared<users::User>();
        // Id 1 is the user id that entryOf writes into its records, so their author can be found
        // by name.
        u->set_id(1);
        u->set_name("Morgan Ashford");
        users->insert(1, u);
        Ridozudo::instance().cachesForTests().users.add(users);
    }
    void TearDown() override
    {
        // The pages go first, while the blocs they listen to still exist. Removing a widget from
        // the navigator does not delete it, so it is deleted by hand, and the count shrinks until
        // none is left.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // The caches belong to a single shared client, so a log left here would already be there
        // when the next test opens its page.
        Ridozudo::instance().cachesForTests().auditLogs.forget();
        Ridozudo::instance().cachesForTests().users.forget();
        BlocProvider::resetForTests();
        clearSettingsPanesForTests();
        resetPageRegistrationsForTests();
        VevazizArar::instance().setUser(RedizavUser::placeholder());
        setConsoleEnabled(true);
    }

    // Pushes a new page over the registered blocs and lets it lay out. The page stays in the
    // navigator until TearDown deletes it, so a second call puts another page over the same blocs.
    AuditLogsPage* open()
    {
        auto* page = new AuditLogsPage(registryAuditLogsBlocs());
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }
    // Gives the cache three records on two local days, oldest first, and runs the event loop so
    // that an open page shows them before the call returns.
    static void giveLog()
    {
        // The two times are twenty minutes apart but on either side of local midnight; grouping by
        // elapsed time or by another zone's day could put them together.
        const QDateTime lateDec7(QDate(2024, 12, 7), QTime(23, 50), Qt::LocalTime);
        const QDateTime earlyDec8(QDate(2024, 12, 8), QTime(0, 10), Qt::LocalTime);
        Ridozudo::instance().cachesForTests().auditLogs.add(std::make_shared<const std::vector<Shared<accounts::AuditLog>>>(std::vector<Shared<accounts::AuditLog>>{
            entryOf(1, "UPDATE_ROUTE", accounts::UPDATE, lateDec7, R"({"route_title":"North","changed":{"code":["N","N1"]}})"),
            entryOf(2, "DELETE_ABANDONED_COUNT_OPERATIONS", accounts::DELETE, earlyDec8,
                    R"({"cash_bag_number":"B17","deleted":{"bills":1250}})"),
            entryOf(3, "CREATE_RECEIPTS", accounts::CREATE, earlyDec8.addSecs(60), R"({"inserted":{"vendor_id":4}})"),
        }));
        QApplication::processEvents();
    }
    // Clicks the middle of the widget and handles what follows, so the caller can check the result
    // at once.
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        QApplication::processEvents();
    }
    // The card of the entry of that uuid, in view.
    static AuditLogsCard* cardOf(AuditLogsPage* page, const QString& uuid)
    {
        // Hidden cards are skipped, and so are headings, which have no entry. An entry outside the
        // drawn part of the list may have no card, so callers check for null.
        for (auto* card : page->list()->viewport()->findChildren<AuditLogsCard*>())
            if (card->isVisible() && card->entry() && card->entry()->uuid == uuid)
                return card;
        return nullptr;
    }

    // Members are destroyed in reverse order: the navigator goes first, and the platform and the
    // offline backend outlast it.
    TestPlatformScope platform{TargetPlatform::Linux};
    OfflineBackend offline;
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    Navigator nav;
};

TEST_F(AuditLogsPageTest, TheMonthBarMovesFromDecemberIntoJanuaryAndBack)
{
    auto* page = open();
    const auto& bloc = blocProvider().auditLogs();
    EXPECT_EQ(page->monthLabel()->text(), QStringLiteral("December 2024"));
    EXPECT_EQ(bloc->requestParams().value().from, QDateTime(QDate(2024, 12, 1), QTime(0, 0), Qt::UTC)) << "the first month is in UTC";

    click(page->nextMonthButton());
    EXPECT_EQ(page->monthLabel()->text(), QStringLiteral("January 2025"));
    // Months reached with the arrows are in local time, unlike the first one. The range runs from
    // the first midnight to the last second of the month, here January 31 23:59:59, and the step
    // from December also moves the year on.
    EXPECT_EQ(bloc->requestParams().value().from, QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(bloc->requestParams().value().to, QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59), Qt::LocalTime));

    // Two steps back from January pass December and end in November, so the refresh below has a
    // month to return from.
    click(page->previousMonthButton());
    click(page->previousMonthButton());
    EXPECT_EQ(page->monthLabel()->text(), QStringLiteral("November 2024"));
    // Refresh goes back to the clock's month and does not stay on the one shown.
    click(page->refreshButton());
    EXPECT_EQ(page->monthLabel()->text(), QStringLiteral("December 2024"));

    // The month stays with the bloc when the page is opened again.
    click(page->nextMonthButton());
    // The first page is still in the navigator; the new one reads January from the bloc they
    // share.
    auto* again = open();
    EXPECT_EQ(again->monthLabel()->text(), QStringLiteral("January 2025"));
}

TEST_F(AuditLogsPageTest, EntriesAreGroupedByLocalDayAndTheCashBagOpensItsDetails)
{
    auto* page = open();
    giveLog();
    // With the log in, the wait must be over before the list is worth checking.
    ASSERT_FALSE(page->search()->isLoadingShown());
    const auto& days = page->list()->days();
    ASSERT_EQ(days.size(), 2u) << "23:50 and 00:10 are two days";
    EXPECT_EQ(days[0].day, QDate(2024, 12, 8));
    // Records 2 and 3, at 00:10 and 00:11, share December 8, and record 1 is alone on the day
    // before.
    EXPECT_EQ(days[0].entries.size(), 2u);
    EXPECT_EQ(days[1].day, QDate(2024, 12, 7));
    saveWidgetPng(&nav, QStringLiteral("audit-logs-page"));

    // A receipt opens nothing; the cash bag opens "Actions Log Details" with its notice.
    auto* receipt = cardOf(page, QStringLiteral("uuid-3"));
    ASSERT_NE(receipt, nullptr);
    click(receipt);
    EXPECT_EQ(nav.currentWidget(), page);
    auto* bag = cardOf(page, QStringLiteral("uuid-2"));
    ASSERT_NE(bag, nullptr);
    // The amounts are stored in hundredths: 1250 is shown as 12.5, and coins, absent from the
    // record, as 0.0.
    EXPECT_EQ(bag->toolTip(), QStringLiteral("bills: 12.5, coins: 0.0"));
    click(bag);
    auto* details = qobject_cast<AuditLogDetailDetailPage*>(nav.currentWidget());
    ASSERT_NE(details, nullptr);
    auto* chip = details->findChild<QLabel*>(QStringLiteral("auditNoticeChip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->text(), QStringLiteral("DELETE"));
    // The chip's corners are rounded: the corner shows the bar, the side the chip's blue.
    const QImage drawn = chip->grab().toImage();
    // Makes sure the chip has a real height before single pixels are read from it.
    ASSERT_GT(drawn.height(), 8);
    EXPECT_NE(drawn.pixelColor(0, 0).rgb(), QColor(0x2196F3).rgb()) << "no square corner";
    // Halfway down the left side the rounding of the corners no longer reaches, so the pixel has
    // the plain fill.
    EXPECT_EQ(drawn.pixelColor(4, drawn.height() / 2).rgb(), QColor(0x2196F3).rgb());
    EXPECT_EQ(details->findChild<QLabel*>(QStringLiteral("auditNoticeText"))->text(), QStringLiteral("bills: 12.5, coins: 0.0"));
    saveWidgetPng(&nav, QStringLiteral("audit-log-details"));
}

// Types into the page's search field and waits for the list to follow, since the result does not
// come within the key presses themselves.
TEST_F(AuditLogsPageTest, TheSearchNarrowsTheEntriesAndNothingLeftSaysSo)
{
    auto* page = open();
    giveLog();
    QLineEdit* input = page->search()->searchField()->textInput();
    QTest::keyClicks(input, QStringLiteral("north"));
    // "north" in small letters finds the route titled "North", the one record of December 7, so
    // one of the two days is left.
    ASSERT_TRUE(olp::test::waitUntil([&] { return page->list()->days().size() == 1; }, 2000));
    EXPECT_EQ(page->list()->days()[0].entries[0]->entityTitle, QStringLiteral("North"));
    // Without clearing, the new letters would be added to the old word.
    input->clear();
    QTest::keyClicks(input, QStringLiteral("zzzz"));
    ASSERT_TRUE(olp::test::waitUntil([&] { return page->isNoDataShown(); }, 2000));
    ASSERT_NE(page->findChild<QLabel*>(QStringLiteral("auditNoData")), nullptr);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("auditNoData"))->text(), QStringLiteral("There is no data"));
}

TEST_F(AuditLogsPageTest, AFailedLoadSaysSoWithAWayToTryAgain)
{
    // The backend is out of reach: the month's load fails.
    auto* page = open();
    // The failure arrives through the event loop, so the test waits for it, up to ten seconds,
    // rather than expecting it right after opening.
    ASSERT_TRUE(olp::test::waitUntil([&] { return page->isLoadFailedShown(); }, 10000));
    auto* text = page->findChild<QLabel*>(QStringLiteral("auditLoadFailedText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("The actions log could not be loaded."));
    EXPECT_FALSE(page->search()->isLoadingShown());
    EXPECT_FALSE(page->isNoDataShown()) << "a failure is not an empty month";
    saveWidgetPng(&nav, QStringLiteral("audit-logs-load-failed"));

    // "Try Again" loads the month again, and shows the wait meanwhile.
    const auto& bloc = blocProvider().auditLogs();
    int asked = 0;
    const auto counting = bloc->requestParams().listen([&](const AuditLogRequestParams&) { ++asked; });
    // Zeroed after subscribing, so a value handed over on subscription is not taken for a request.
    asked = 0;
    ASSERT_NE(page->tryAgainButton(), nullptr);
    // Pressed without running the event loop: the unreachable backend's next failure cannot
    // come in before the wait is checked.
    page->tryAgainButton()->click();
    // The month is the same as before, yet the retry must send its parameters out again, exactly
    // once.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(page->monthLabel()->text(), QStringLiteral("December 2024"));
    EXPECT_FALSE(page->isLoadFailedShown());
    EXPECT_TRUE(page->search()->isLoadingShown());

    // Entries that arrive end the failure and show.
    ASSERT_TRUE(olp::test::waitUntil([&] { return page->isLoadFailedShown(); }, 10000));
    giveLog();
    EXPECT_FALSE(page->isLoadFailedShown());
    EXPECT_EQ(page->list()->days().size(), 2u);
    auto* gone = page->findChild<QLabel*>(QStringLiteral("auditLoadFailedText"));
    // The label may be deleted or just hidden; either way the message is off the screen.
    EXPECT_TRUE(!gone || !gone->isVisible());
}

TEST_F(AuditLogsPageTest, ASearchThroughALongLogEndsWithEveryMatchingEntryInItsDay)
{
    // A long log is searched a screenful first and the rest in later turns: the list
    // grows until it holds what one whole search finds, grouped by day.
    auto* page = open();
    auto logs = std::make_shared<std::vector<Shared<accounts::AuditLog>>>();
    const QDateTime last(QDate(2024, 12, 14), QTime(18, 0), Qt::LocalTime);
    // The records are 397 seconds apart, newest first. 3000 of them cover 2999 x 397 = 1190603
    // seconds, nearly 14 days, so the matches spread over many day groups.
    for (int i = 0; i < 3000; ++i) {
        // Numbers divisible by three, from 0 to 2997, get a "North" title, which makes 1000
        // matches.
        const std::string title = i % 3 == 0 ? "North " + std::to_string(i) : "South " + std::to_string(i);
        const std::string data = R"({"route_title":")" + title + R"(","changed":{"code":["N","N1"]}})";
        logs->push_back(entryOf(i + 1, "UPDATE_ROUTE", accounts::UPDATE, last.addSecs(-397 * i), data.c_str()));
    }
    Ridozudo::instance().cachesForTests().auditLogs.add(logs);
    QApplication::processEvents();
    // The whole log must be shown before typing, otherwise the search would start on a part of it.
    ASSERT_EQ(page->search()->search().shownCount(), 3000u);
    QTest::keyClicks(page->search()->searchField()->textInput(), QStringLiteral("north"));
    ASSERT_TRUE(olp::test::waitUntil([&] { return !page->search()->bloc()->isSearching(); }, 5000));
    std::vector<UIAuditLogPtr> expected;
    // The expected entries are picked straight from the full data in its own order, without the
    // search being tested.
    for (const auto& e : page->search()->search().data())
        if (e->entityTitle.startsWith(QStringLiteral("North")))
            expected.push_back(e);
    ASSERT_EQ(expected.size(), 1000u);
    // Grouping the expected entries in one go gives what the list must have reached after growing
    // in steps.
    const auto days = groupAuditLogsByDay(expected);
    ASSERT_EQ(page->list()->days().size(), days.size());
    for (std::size_t d = 0; d < days.size(); ++d) {
        EXPECT_EQ(page->list()->days()[d].day, days[d].day);
        // The entries compare as pointers, so the list must hold the same objects in the same
        // order, not equal copies.
        EXPECT_EQ(page->list()->days()[d].entries, days[d].entries);
    }
    EXPECT_FALSE(page->isNoDataShown());
}

} // namespace OLP_TEST_FILE
