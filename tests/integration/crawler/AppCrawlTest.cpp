// The whole application in its root window against the stand-in backend, walked as a
// curious user walks it: signed in as the demo admin through the sign-in page, every drawer
// entry and every settings hub entry opened, and on each what it shows pressed, opened and
// left (integration/crawler/AppCrawler.h). A second round with every write failing saves in
// each editor. The run prints what it visited, so a page it cannot reach stands out.
//
// Its own ctest entry (olp_crawl): the plain integration run leaves it out.
#include <atomic>
#include <malloc.h>
#include <mutex>
#include <cstdio>
#include <set>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

#include "app/VarnelApp.h"
#include "blocs/BlocProvider.h"
#include "integration/crawler/AppCrawler.h"
#include "integration/crawler/KnownFindings.h"
#include "core/rx/Subscription.h"
#include "integration/support/ClientFixture.h"
#include "integration/support/SignInThroughPage.h"
#include "proto/MethodPaths.h"
#include "support/FakeUiTimers.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::test::crawl;

// The methods that change what the backend holds.
bool isWriteMethod(const std::string& path)
{
    static const QRegularExpression writes(
        QStringLiteral(R"(/(Upsert|Update|Create|Delete|Archive|Push|Assign|Replace|MergeProducts|Remove|Save|Set|Send|Complete|Void)\w*$)"));
    return writes.match(QString::fromStdString(path)).hasMatch() && path.find("Token") == std::string::npos;
}

// A bloc timer that never fires by itself.
class HeldBlocTimer : public BlocTimer {
public:
    void start(qint64, bool, std::function<void()>) override { active_ = true; }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

private:
    bool active_ = false;
};

class AppCrawl : public ClientFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientFixture::SetUp());
        setConsoleEnabled(false);
        // The counted bags' upload queue retries a failed upload on its own timer: held here,
        // so that no retry's write lands inside a save the crawler watches and is taken for
        // the editor's.
        BlocProviderDependencies deps;
        deps.uploadQueueTimers = []() {
            BlocTimeSources held;
            held.makeTimer = []() -> std::unique_ptr<BlocTimer> { return std::make_unique<HeldBlocTimer>(); };
            return held;
        };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        server().controls().setListener([this](const sim::CallRecord& c) {
            if (isWriteMethod(c.method)) {
                const std::lock_guard<std::mutex> lock(writesMutex_);
                writeMethods_.push_back(c.method);
                ++writes_;
            }
            ++calls_;
        });
        timers_ = std::make_unique<FakeUiTimeSources>();
        // The crawl closes its window and opens a new one: the last one closed ends nothing.
        QApplication::setQuitOnLastWindowClosed(false);
        root_ = std::make_unique<VarnelApp>();
        root_->show();
        QApplication::setActiveWindow(root_.get());
        ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    }
    void TearDown() override
    {
        subscriptions_.clear();
        root_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        timers_.reset();
        server().controls().setListener({});
        ClientFixture::TearDown();
    }

    std::size_t callCount() const { return calls_.load(); }
    std::size_t writeCount() const { return writes_.load(); }
    QStringList writesFrom(std::size_t from)
    {
        const std::lock_guard<std::mutex> lock(writesMutex_);
        QStringList out;
        for (std::size_t i = from; i < writeMethods_.size(); ++i)
            out << QString::fromStdString(writeMethods_[i]);
        return out;
    }
    void quiet() { crawl::settle([this] { return callCount(); }, 3000, 16); }

    CrawlHooks hooks()
    {
        CrawlHooks h;
        h.window = root_.get();
        h.calls = [this] { return callCount(); };
        h.writes = [this] { return writeCount(); };
        h.writesFrom = [this](std::size_t from) { return writesFrom(from); };
        h.drainCalls = [] { settle(); };
        h.uploadErrors = [this] { return uploadErrors_; };
        h.replaceWindow = [this] { return freshWindow(); };
        return h;
    }

    // The closed window goes with what it still shows (its pages deleted in place, as when the
    // application quits), and a new one opens on the signed-in session.
    QWidget* freshWindow()
    {
        root_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetPageRegistrationsForTests();
        root_ = std::make_unique<VarnelApp>();
        root_->show();
        QApplication::setActiveWindow(root_.get());
        EXPECT_TRUE(waitUntil([&] { return usable(menuButton()); }, 30000)) << "a fresh window opens on the signed-in session";
        quiet();
        return root_.get();
    }

    // Types the demo admin's sign-in into the sign-in page and presses "Login".
    void signInAsAdmin()
    {
        ASSERT_NO_FATAL_FAILURE(typeDemoSignIn(root_.get(), "admin"));
        ASSERT_TRUE(waitUntil([&] { return usable(menuButton()); }, 30000)) << "the first page with its drawer button shows";
        subscriptions_ += Ridozudo::instance().uploadingError().listen([this](const QString&) { ++uploadErrors_; });
        quiet();
    }

    QWidget* menuButton() const
    {
        for (QWidget* w : root_->findChildren<QWidget*>(QStringLiteral("sideBarMenu")))
            if (usable(w))
                return w;
        return nullptr;
    }
    // The drawer's entries as it shows them.
    QStringList drawerLabels()
    {
        click(menuButton());
        quiet();
        QStringList out;
        for (auto* b : root_->findChildren<QPushButton*>(QStringLiteral("sidebarEntry")))
            if (usable(b))
                out << b->text();
        if (auto* close = root_->findChild<QWidget*>(QStringLiteral("drawerLayer")))
            click(close, QPoint(close->width() - 4, close->height() / 2));
        quiet();
        return out;
    }
    // Opens the drawer and presses the entry; the page it shows.
    QWidget* openDrawerEntry(const QString& label)
    {
        Navigator* nav = root_->nav();
        nav->popToFirst();
        quiet();
        QWidget* button = menuButton();
        if (!button)
            return nullptr;
        click(button);
        quiet();
        for (auto* b : root_->findChildren<QPushButton*>(QStringLiteral("sidebarEntry"))) {
            if (usable(b) && b->text() == label) {
                click(b);
                quiet();
                return nav->top();
            }
        }
        return nullptr;
    }
    // The settings hub's entries as it lists them.
    QStringList hubEntries(QWidget* settings)
    {
        QStringList out;
        for (auto* b : settings->findChildren<QPushButton*>(QStringLiteral("settingsEntry")))
            if (usable(b))
                out << b->text();
        return out;
    }
    // Shows the hub's entry; the pane area that shows it.
    QWidget* openHubEntry(const QString& title)
    {
        QWidget* settings = openDrawerEntry(QStringLiteral("Settings"));
        if (!settings)
            return nullptr;
        for (auto* b : settings->findChildren<QPushButton*>(QStringLiteral("settingsEntry")))
            if (usable(b) && b->text() == title) {
                click(b);
                quiet();
                return settings->findChild<QWidget*>(QStringLiteral("settingsPaneArea"));
            }
        return nullptr;
    }

    // Every drawer and hub entry, crawled.
    // `share` of `shares` crawls every shares-th entry of the drawer and the hub, counted
    // together in their order from the share's own on: the walk in parts that run side by side.
    // The entries of the share are counted into `entries`.
    void crawlEverything(AppCrawler& crawler, CrawlReport& report, int share = 0, int shares = 1, int* entries = nullptr)
    {
        const QStringList labels = drawerLabels();
        EXPECT_GE(labels.size(), 10) << "the admin's drawer: " << labels.join(", ").toStdString();
        // OLP_CRAWL_ONLY (a drawer or hub entry) crawls that one alone, to look into a finding.
        const QString only = qEnvironmentVariable("OLP_CRAWL_ONLY");
        int index = -1;
        const auto ours = [&](const QString& entry) {
            ++index;
            if (index % shares != share || (!only.isEmpty() && entry != only))
                return false;
            if (entries)
                ++*entries;
            return true;
        };
        for (const QString& label : labels) {
            if (!ours(label))
                continue;
            QWidget* page = openDrawerEntry(label);
            if (!page) {
                report.add({finding::unreachable, label, QStringLiteral("the drawer entry shows no page")});
                continue;
            }
            crawler.crawlScope(page, classNameOf(page), [this, label] { return openDrawerEntry(label); });
        }
        QWidget* settings = openDrawerEntry(QStringLiteral("Settings"));
        ASSERT_TRUE(settings);
        const QStringList hub = hubEntries(settings);
        EXPECT_GE(hub.size(), 5) << "the hub's entries: " << hub.join(", ").toStdString();
        EXPECT_GE(labels.size() + hub.size(), 20) << "the drawer's and the hub's entries";
        for (const QString& title : hub) {
            if (!ours(title))
                continue;
            QWidget* pane = openHubEntry(title);
            auto* panes = pane ? pane->findChild<QStackedWidget*>(QStringLiteral("settingsPanes")) : nullptr;
            if (!panes || !panes->currentWidget()) {
                report.add({finding::unreachable, QStringLiteral("Settings: ") + title, QStringLiteral("the hub entry shows no pane")});
                continue;
            }
            const QString name = QStringLiteral("Settings: %1 (%2)").arg(title, classNameOf(panes->currentWidget()));
            crawler.crawlScope(pane, name, [this, title] { return openHubEntry(title); });
        }
    }

    // What stays of the app on a quiet page: its windows, its live pages, and the methods its
    // refresh timers call when they all fire.
    struct Footprint {
        std::map<QString, int> windows;
        std::map<QString, int> pages;
        std::set<std::string> timerCalls;
    };
    Footprint footprintOnSettings()
    {
        openDrawerEntry(QStringLiteral("Settings"));
        quiet();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Footprint f;
        for (QWidget* w : QApplication::topLevelWidgets())
        {
            QString name = classNameOf(w) + (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName());
            if (auto* label = qobject_cast<QLabel*>(w))
                name += QStringLiteral(" \"%1\"").arg(label->text());
            ++f.windows[name + (w->isVisible() ? QStringLiteral(" (shown)") : QString())];
        }
        for (QWidget* w : QApplication::allWidgets())
            if (const QString name = classNameOf(w); name.endsWith(QLatin1String("Page")))
                ++f.pages[name];
        server().clearCalls();
        const std::vector<FakeUiTimeSources::Timer*> timers = timers_->timers;
        for (auto* t : timers)
            if (std::find(timers_->timers.begin(), timers_->timers.end(), t) != timers_->timers.end())
                t->fire();
        quiet();
        for (const auto& c : server().calls())
            f.timerCalls.insert(c.method);
        return f;
    }
    static void compareFootprints(const Footprint& before, const Footprint& after, CrawlReport& report)
    {
        const auto grown = [&report](const std::map<QString, int>& then, const std::map<QString, int>& now, const QString& what) {
            for (const auto& [name, n] : now) {
                const auto it = then.find(name);
                const int was = it == then.end() ? 0 : it->second;
                if (n > was)
                    report.add({finding::leftAlive, name, QStringLiteral("%1: %2 before the round, %3 after").arg(what).arg(was).arg(n)});
            }
        };
        grown(before.windows, after.windows, QStringLiteral("top-level widgets"));
        grown(before.pages, after.pages, QStringLiteral("live pages"));
        for (const auto& method : after.timerCalls)
            if (!before.timerCalls.count(method))
                report.add({finding::callForHiddenPage, QString::fromStdString(method),
                            QStringLiteral("called by a refresh with only the settings hub shown")});
    }

    static void print(const QString& heading, const CrawlReport& report)
    {
        const QString text = heading + QLatin1Char('\n') + report.summary();
        std::printf("%s", text.toUtf8().constData());
        std::fflush(stdout);
    }
    static std::string findingsText(const CrawlReport& report)
    {
        QStringList lines;
        for (const Finding& f : report.findings())
            lines << f.text();
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    std::unique_ptr<FakeUiTimeSources> timers_;
    std::unique_ptr<VarnelApp> root_;
    rx::SubscriptionBag subscriptions_;
    int uploadErrors_ = 0;
    // Counted on the backend's threads as each call is answered.
    std::atomic<std::size_t> calls_{0};
    std::atomic<std::size_t> writes_{0};
    std::mutex writesMutex_;
    std::vector<std::string> writeMethods_;
};

// The pages walked in two halves, each its own test so that they run side by side: every
// other entry of the drawer and the hub, counted together.
class AppCrawlHalf : public AppCrawl, public ::testing::WithParamInterface<int> {};

TEST_P(AppCrawlHalf, EveryPageOpensAndEveryDialogLetsTheUserOut)
{
    CrawlReport report;
    const Footprint before = footprintOnSettings();
    AppCrawler crawler(hooks(), report);
    crawler.setClosingInPlace(true);
    int entries = 0;
    ASSERT_NO_FATAL_FAILURE(crawlEverything(crawler, report, GetParam(), 2, &entries));
    compareFootprints(before, footprintOnSettings(), report);
    print(QStringLiteral("== the crawl, half %1").arg(GetParam() + 1), report);
    EXPECT_GE(entries, 10) << "half of the drawer's and the hub's entries";
    EXPECT_GE(report.pages().size(), static_cast<std::size_t>(entries)) << "every drawer page and hub pane of the half is reached";
    EXPECT_GE(report.dialogs().size(), 10u) << "dialogs and pushed pages are reached";
    EXPECT_GE(report.closedInPlace, static_cast<int>(report.pages().size())) << "the window was closed over every page";
    EXPECT_TRUE(report.findings().isEmpty()) << findingsText(report);
}

INSTANTIATE_TEST_SUITE_P(AppCrawlPages, AppCrawlHalf, ::testing::Values(0, 1));

TEST_F(AppCrawl, EveryEditorKeepsWhatWasTypedWhenItsSaveFails)
{
    for (const std::string& method : proto::apiMethodPaths())
        if (isWriteMethod(method))
            server().failMethod(method, grpc::StatusCode::UNAVAILABLE, "down");
    CrawlReport report;
    AppCrawler crawler(hooks(), report);
    crawler.setFailingWrites(true);
    ASSERT_NO_FATAL_FAILURE(crawlEverything(crawler, report));
    print(QStringLiteral("== the crawl with every write failing"), report);
    EXPECT_GT(report.failedSaves, 0) << "editors were saved with the writes failing";
    EXPECT_TRUE(report.findings().isEmpty()) << findingsText(report);
}

// What a page shows of its load: whether it says it could not load, says "No Data" or
// still spins.
struct LoadLook {
    bool failed = false;
    bool noData = false;
    bool spinning = false;
};
LoadLook loadLookOf(QWidget* scope)
{
    LoadLook look;
    for (const QString& text : shownTexts(scope)) {
        look.failed = look.failed || text.startsWith(QLatin1String("Could not load"));
        look.noData = look.noData || text.startsWith(QLatin1String("No Data"));
    }
    for (auto* spinner : scope->findChildren<CircularProgressIndicator*>())
        look.spinning = look.spinning || (spinner->isVisible() && spinner->isSpinning());
    return look;
}

// Where the spinner shown in the scope sits, to find it in the code.
QString spinnerPlace(QWidget* scope)
{
    for (auto* spinner : scope->findChildren<CircularProgressIndicator*>())
        if (spinner->isVisible() && spinner->isSpinning())
            return describe(spinner);
    return {};
}

TEST_F(AppCrawl, EveryPageWhoseLoadFailsSaysSoOrKeepsItsData)
{
    // Signed in with the start-up load answered; from here on the backend refuses every read,
    // so that each page opened for the first time meets a failed load.
    const auto failReads = [](bool on) {
        for (const std::string& method : proto::apiMethodPaths()) {
            if (isWriteMethod(method) || method.find("Token") != std::string::npos || method.find("Login") != std::string::npos)
                continue;
            if (on)
                server().failMethod(method, grpc::StatusCode::UNAVAILABLE, "down");
        }
        if (!on)
            server().clearControls();
    };
    failReads(true);
    // Each drawer page, each hub pane, and what the first item of each of their lists opens.
    struct Seen {
        QString name;
        std::function<QWidget*()> reach;
    };
    QList<Seen> places;
    for (const QString& label : drawerLabels())
        if (label != QLatin1String("Settings"))
            places.push_back({label, [this, label] { return openDrawerEntry(label); }});
    if (QWidget* settings = openDrawerEntry(QStringLiteral("Settings")))
        for (const QString& title : hubEntries(settings))
            places.push_back({QStringLiteral("Settings: ") + title, [this, title] { return openHubEntry(title); }});

    const auto settleLoad = [this](QWidget* scope) {
        quiet();
        waitUntil([&] { return !loadLookOf(scope).spinning; }, 3000);
        return loadLookOf(scope);
    };
    // The places that looked wrong, with what they showed.
    std::map<QString, QString> suspects;
    const auto look = [&](const QString& name, QWidget* scope) {
        const LoadLook l = settleLoad(scope);
        std::printf("looked at %s (%s)\n", name.toUtf8().constData(), classNameOf(scope).toUtf8().constData());
        if (l.spinning)
            suspects[name] = QStringLiteral("still spins after its load failed (%1)").arg(spinnerPlace(scope));
        else if (l.noData && !l.failed)
            suspects[name] = QStringLiteral("says \"No Data\" after its load failed");
    };
    int looked = 0;
    for (const Seen& place : places) {
        QWidget* scope = place.reach();
        if (!scope)
            continue;
        ++looked;
        look(place.name, scope);
        const auto skipNothing = [](const QWidget*) { return false; };
        for (const Pressable& p : pressablesIn(scope, skipNothing)) {
            if (!p.label.startsWith(QLatin1String("first item of")))
                continue;
            const int before = root_->nav()->count();
            click(p.widget, p.at);
            quiet();
            if (root_->nav()->count() > before && root_->nav()->top())
                look(place.name + QStringLiteral(" → ") + p.label, root_->nav()->top());
            break;
        }
        for (QWidget* w : shownWindows(root_.get()))
            answerWindow(w, {QStringLiteral("OK"), QStringLiteral("Leave"), QStringLiteral("Discard")});
    }
    EXPECT_GE(looked, 15) << "the drawer's pages and the hub's panes were looked at";

    // A place that shows "No Data" with every read answered is empty, not failed.
    failReads(false);
    CrawlReport report;
    for (const auto& [name, what] : suspects) {
        const QString placeName = name.section(QStringLiteral(" → "), 0, 0);
        const auto it = std::find_if(places.begin(), places.end(), [&](const Seen& s) { return s.name == placeName; });
        QWidget* scope = it == places.end() ? nullptr : it->reach();
        bool emptyAnyway = false;
        if (scope && !name.contains(QStringLiteral(" → "))) {
            const LoadLook l = settleLoad(scope);
            emptyAnyway = l.noData && !l.spinning && what.contains(QLatin1String("No Data"));
        }
        if (!emptyAnyway)
            report.add({finding::failedLoadHidden, name, what});
    }
    print(QStringLiteral("== the pages with every read failing"), report);
    EXPECT_TRUE(report.findings().isEmpty()) << findingsText(report);
}

// The bytes the heap hands out now, after what is free went back. The application's log
// keeps every line for the life of the process, by design: it is emptied first, so that what
// is measured is everything else.
std::size_t heapInUse()
{
    logger().resetForTests();
    malloc_trim(0);
    return mallinfo2().uordblks;
}

constexpr bool kSanitizerFreeHeap =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    false;
#else
    true;
#endif
#else
    true;
#endif

// Whether those figures are the bytes the program holds: not under the sanitizers, whose
// allocators keep the heap to themselves, and only without the threads' malloc caches (the
// test's own entry turns them off), whose chunks count as in use.
bool heapIsMeasurable()
{
    return kSanitizerFreeHeap && qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("tcache_count=0"));
}

TEST_F(AppCrawl, WalkingTheDrawerAgainAndAgainLeavesNoWidgetsBehind)
{
    const QStringList labels = drawerLabels();
    ASSERT_GE(labels.size(), 10);
    // Live widgets by class after a walk over every drawer page.
    const auto walk = [&]() {
        for (const QString& label : labels)
            openDrawerEntry(label);
        openDrawerEntry(labels.first());
        quiet();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::map<QString, int> live;
        for (QWidget* w : QApplication::allWidgets())
            ++live[classNameOf(w)];
        return live;
    };
    // What the stand-in records of the calls is the test's, not the application's.
    server().controls().setRecording(false);
    const std::shared_ptr<void> recordAgain(nullptr, [](void*) { server().controls().setRecording(true); });
    walk();
    const auto second = walk();
    const std::size_t heapAfterSecond = heapInUse();
    std::map<QString, int> last;
    std::vector<long long> heap;
    // Twenty walks in all; OLP_WALK_ROUNDS walks more often, to look into what grows.
    const int rounds = std::max(18, qEnvironmentVariableIntValue("OLP_WALK_ROUNDS"));
    for (int round = 0; round < rounds; ++round) {
        last = walk();
        heap.push_back(static_cast<long long>(heapInUse()) - static_cast<long long>(heapAfterSecond));
    }
    std::printf("heap in use after each walk, against the second:");
    for (const long long bytes : heap)
        std::printf(" %lld", bytes);
    std::printf(" bytes\n");
    QStringList grown;
    for (const auto& [name, n] : last) {
        const auto it = second.find(name);
        const int was = it == second.end() ? 0 : it->second;
        if (n > was)
            grown << QStringLiteral("%1: %2 after the second walk, %3 after the last").arg(name).arg(was).arg(n);
    }
    EXPECT_TRUE(grown.isEmpty()) << grown.join(QLatin1Char('\n')).toStdString();
    // Pages built and closed again and again leave nothing behind that grows with them
    // (every page's own copies of the same icons did, a quarter of a megabyte a walk).
    if (heapIsMeasurable()) {
        EXPECT_LT(heap.back(), 1LL << 20) << "bytes the heap grew by from the second walk to the last";
    }
}

TEST(AppCrawlRules, ActionsThatLeaveTheAppAreLeftOut)
{
    struct Case {
        const char* label;
        bool leaves;
    };
    const Case cases[] = {{"button \"Print\"", true},       {"button \"Send Invoice\"", true}, {"button \"E-mail Statement\"", true},
                          {"button \"Sign Out\"", true},    {"button \"Edit POS\"", false},     {"button \"Printer Settings…\"", false},
                          {"button \"Sending Days\"", false}, {"first item of VisitsList", false},
                          {"button \"Email Balance Statement\"", true}, {"button \"Add Email\"", false},
                          {"button \"Account Emails\"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(AppCrawler::leavesTheApp(QString::fromUtf8(c.label)), c.leaves) << c.label;
}

TEST(AppCrawlRules, WriteMethodsAreTheOnesThatChangeData)
{
    EXPECT_TRUE(isWriteMethod("/locations.LocationsService/UpsertInventory"));
    EXPECT_TRUE(isWriteMethod("/visits.VisitsService/PushCountOperation"));
    EXPECT_TRUE(isWriteMethod("/products.ProductsService/ArchiveProduct"));
    EXPECT_FALSE(isWriteMethod("/visits.VisitsService/ListVisits"));
    EXPECT_FALSE(isWriteMethod("/users.UsersService/RefreshToken"));
    EXPECT_FALSE(isWriteMethod("/products.ProductsService/MergeCandidates"));
    int writes = 0;
    for (const std::string& method : proto::apiMethodPaths())
        writes += isWriteMethod(method) ? 1 : 0;
    EXPECT_GT(writes, 40);
}

} // namespace OLP_TEST_FILE
