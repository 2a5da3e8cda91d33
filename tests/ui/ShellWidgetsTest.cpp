/*
 * Drives the shell's widgets mostly through clicks on shown windows and checks what they then
 * hold, show or report. The app bar tests follow the folded actions, which sit in the menu while
 * it is open and must be back with the bar when it is gone, however it went. Open alerts, the
 * session feed and the Ridozudo instance are shared by the whole process, so tests reset them
 * first or clean up behind them. Closing, deleting and layout can run through posted events, hence
 * the event processing before many checks.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "clients/Ridozudo.h"
#include "core/rx/Subject.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/ErrorHandler.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/UploadIndicator.h"
#include "ui/ZizidAppBar.h"
#include "ui/ZizidNotification.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The buttons belong to the owner until something else takes them as children. Their labels count
// from 1, so "Action 2" is the one at index 1, and n = 0 gives an empty list.
QList<QWidget*> makeActions(QWidget* owner, int n)
{
    QList<QWidget*> out;
    for (int i = 0; i < n; ++i)
        out.append(new QPushButton(QStringLiteral("Action %1").arg(i + 1), owner));
    return out;
}

// Hidden windows are left out because a closed one can exist for a while before it is deleted. Qt
// promises no order for its top-level widgets, so a caller with more than one result has to tell
// them apart by their content.
template <class W>
QList<W*> visibleTopLevels()
{
    QList<W*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<W*>(w); t && t->isVisible())
            out.append(t);
    return out;
}

// Searches the children at any depth and compares the whole text. As a null result means the
// button is not below this root, the menu tests use it to find out whether the bar or the menu
// holds an action now.
QPushButton* buttonWithText(QWidget* root, const QString& text)
{
    for (auto* b : root->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Alerts are windows of their own and may stay open after a test body ends; one left over would
// spoil the next test that counts them.
void closeAllAlerts()
{
    for (auto* a : visibleTopLevels<CupertinoAlert>())
        a->close();
    QApplication::processEvents();
}

} // namespace

TEST(ZizidAppBar, ActionsFoldIntoAMenuFromTwoOrWhenAsked)
{
    struct Case {
        const char* name;
        int combined; // -1: none given
        int notCombined;
        bool showMenu;
        bool pins;
        // Counts the pins button and the menu button too. In the last case the 3 combined actions
        // become one menu button, so with 2 separate actions and the pins there are 4 widgets.
        int expectedWidgets;
        bool expectMenu;
    };
    const std::vector<Case> cases = {
        {"one combined action shows directly", 1, 0, false, true, 2, false},
        {"two combined actions become the menu", 2, 0, false, true, 2, true},
        {"one action with showActionsMenu is the menu", 1, 0, true, true, 2, true},
        {"no pins, no actions: nothing", -1, 0, false, false, 0, false},
        {"pins, then not-combined, then the menu", 3, 2, false, true, 4, true},
    };
    for (const auto& c : cases) {
        // Declared before the bar, so the bar is destroyed first and the buttons' first parent is
        // still there at that time.
        QWidget host;
        AppBarOptions o;
        // With -1 the option stays unset, which is not the same as a list without entries.
        if (c.combined >= 0)
            o.combinedActions = makeActions(&host, c.combined);
        o.notCombinedActions = makeActions(&host, c.notCombined);
        o.showActionsMenu = c.showMenu;
        o.showPinsDashboard = c.pins;
        ZizidAppBar bar(o);
        EXPECT_EQ(bar.actionWidgets().size(), c.expectedWidgets) << c.name;
        EXPECT_EQ(bar.menuButton() != nullptr, c.expectMenu) << c.name;
        if (c.pins) {
            EXPECT_EQ(bar.actionWidgets().first(), bar.pinsButton()) << c.name;
        }
        if (c.expectMenu) {
            EXPECT_EQ(bar.actionWidgets().last(), bar.menuButton()) << c.name;
        }
        EXPECT_EQ(bar.height(), 56);
    }
}

// The largest difference of one colour channel between two pictures of one size.
int largestChannelDifference(const QImage& a, const QImage& b)
{
    // 256 lies above the largest difference a channel can have, 255, so images of different sizes
    // fail against any real tolerance.
    if (a.size() != b.size())
        return 256;
    // Both go to one format, so the channels are compared alike whatever format the pictures came
    // in.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            // Keeps the maximum over all channels and pixels, so one bad pixel is enough to show;
            // an average would hide it.
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                             std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

TEST(ZizidAppBar, ItsShadowBlurredOncePerPictureLooksAsTheQtShadowDoes)
{
    // Two windows alike, one bar keeping its own shadow, the other given Qt's with the same
    // settings; the title changes between pictures so that the kept shadow must follow.
    auto window = [](QLabel*& title, ZizidAppBar*& bar) {
        // The host owns the bar and the labels, and the caller owns the host through the returned
        // pointer. The title and the bar come back through the reference parameters and are valid
        // only as long as the host is.
        auto* host = new QWidget();
        host->setStyleSheet(QStringLiteral("background: white;"));
        host->resize(480, 120);
        auto* col = new QVBoxLayout(host);
        col->setContentsMargins(0, 0, 0, 0);
        AppBarOptions o = AppBarOptions::oldDesign();
        title = new QLabel(QStringLiteral("Accounts"));
        o.title = title;
        o.showPinsDashboard = false;
        bar = new ZizidAppBar(o, host);
        col->addWidget(bar);
        col->addWidget(new QLabel(QStringLiteral("Below the bar")), 1);
        host->show();
        return std::unique_ptr<QWidget>(host);
    };
    QLabel* keptTitle = nullptr;
    QLabel* plainTitle = nullptr;
    ZizidAppBar* keptBar = nullptr;
    ZizidAppBar* plainBar = nullptr;
    const auto kept = window(keptTitle, keptBar);
    const auto plain = window(plainTitle, plainBar);
    // The bar's own effect has to be a kind of Qt drop shadow, as the blur radius, offset and
    // colour for the other window are read from it.
    const auto* ownShadow = qobject_cast<QGraphicsDropShadowEffect*>(keptBar->graphicsEffect());
    ASSERT_TRUE(ownShadow);
    auto* qtShadow = new QGraphicsDropShadowEffect();
    qtShadow->setBlurRadius(ownShadow->blurRadius());
    qtShadow->setOffset(ownShadow->offset());
    qtShadow->setColor(ownShadow->color());
    // Replaces the bar's own shadow: Qt deletes the effect set before and takes ownership of this
    // one.
    plainBar->setGraphicsEffect(qtShadow);
    QApplication::processEvents();

    // The same title comes twice, so the second picture can be made from a kept shadow, and the
    // third title then shows whether a stale one is still used.
    for (const QString& text : {QStringLiteral("Accounts"), QStringLiteral("Accounts"), QStringLiteral("Receivables")}) {
        keptTitle->setText(text);
        plainTitle->setText(text);
        QApplication::processEvents();
        const QImage a = kept->grab().toImage();
        const QImage b = plain->grab().toImage();
        // A difference of up to 2 of 255 is allowed, so the two blurs may round in different ways.
        EXPECT_LE(largestChannelDifference(a, b), 2) << text.toStdString();
        // The shadow below the bar is there.
        EXPECT_NE(a.pixelColor(240, 57).rgb(), QColor(Qt::white).rgb()) << text.toStdString();
    }
}

TEST(ZizidAppBar, TheMenuPopoverHoldsTheFoldedActionsAndGivesThemBack)
{
    QWidget window;
    window.resize(1000, 700);
    AppBarOptions o = AppBarOptions::oldDesign();
    o.title = new QLabel(QStringLiteral("Products"));
    o.combinedActions = makeActions(&window, 3);
    o.titleForMultipleActionsMenu = QStringLiteral("Actions");
    auto* bar = new ZizidAppBar(o, &window);
    bar->setGeometry(0, 0, 1000, 56);
    window.show();
    // Opens the menu by a real click on its button; other tests call openActionsMenu() directly.
    QTest::mouseClick(static_cast<QAbstractButton*>(bar->menuButton()), Qt::LeftButton);
    ASSERT_NE(bar->openMenu(), nullptr);
    auto* panel = bar->openMenu()->findChild<QWidget*>(QStringLiteral("appBarMenuPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width(), 200);
    // Three rows of 50 and 62 more make 212. The titled menu with four actions is expected at 262,
    // so the 62 does not grow with the number of actions.
    EXPECT_EQ(panel->height(), 3 * 50 + 62);
    EXPECT_NE(buttonWithText(panel, QStringLiteral("Action 2")), nullptr);
    test::saveWidgetPng(&window, QStringLiteral("appbar_menu"));
    // A tap outside closes it; the actions stay with the bar for the next time.
    QTest::mouseClick(bar->openMenu(), Qt::LeftButton, {}, QPoint(5, 690));
    QApplication::processEvents();
    EXPECT_EQ(bar->openMenu(), nullptr);
    // Found below the bar again, which shows that the button was not deleted along with the menu.
    EXPECT_NE(buttonWithText(bar, QStringLiteral("Action 2")), nullptr);
}

// The icon comes from a function and not as a finished widget: a menu takes its header along when
// it is deleted, so the next opening needs a new icon.
TEST(ZizidAppBar, TheMenuMakesItsHeaderIconAtEachOpeningAndDropsItWhenItCloses)
{
    QWidget window;
    window.resize(1000, 700);
    AppBarOptions o = AppBarOptions::oldDesign();
    o.combinedActions = makeActions(&window, 2);
    o.titleForMultipleActionsMenu = QStringLiteral("Actions");
    // A QPointer turns null when its label is deleted, so the test can ask about an icon that may
    // be gone.
    std::vector<QPointer<QLabel>> made;
    o.iconForMultipleActionsMenu = [&made]() {
        auto* icon = new QLabel(QStringLiteral("Kind"));
        made.emplace_back(icon);
        return icon;
    };
    auto* bar = new ZizidAppBar(o, &window);
    bar->setGeometry(0, 0, 1000, 56);
    window.show();
    for (int round = 0; round < 3; ++round) {
        bar->openActionsMenu();
        ASSERT_NE(bar->openMenu(), nullptr);
        // One icon more per round: an opening calls the function exactly once and does not use an
        // old icon again.
        ASSERT_EQ(made.size(), static_cast<std::size_t>(round + 1));
        ASSERT_FALSE(made.back().isNull());
        EXPECT_TRUE(bar->openMenu()->isAncestorOf(made.back()));
        EXPECT_TRUE(made.back()->isVisible());
        QTest::mouseClick(bar->openMenu(), Qt::LeftButton, {}, QPoint(5, 690));
        QApplication::processEvents();
        // Deletions asked for with deleteLater are not reliably run by processEvents outside a
        // running event loop, so they are sent by hand before the icon is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(made.back().isNull()) << "the icon goes with its menu";
    }
    // A bar deleted while its menu is open takes the menu with it.
    bar->openActionsMenu();
    // Taken before the bar is deleted, as the bar cannot be asked afterwards.
    QPointer<QWidget> menu = bar->openMenu();
    delete bar;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
}

// Without a title the menu drops the whole header row and does not leave an empty one.
TEST(ZizidAppBar, AMenuWithoutATitleHasNoHeaderRow)
{
    QWidget window;
    window.resize(1000, 700);
    AppBarOptions o = AppBarOptions::oldDesign();
    o.title = new QLabel(QStringLiteral("Operations"));
    o.combinedActions = makeActions(&window, 4);
    auto* bar = new ZizidAppBar(o, &window);
    bar->setGeometry(0, 0, 1000, 56);
    window.show();
    bar->openActionsMenu();
    ASSERT_NE(bar->openMenu(), nullptr);
    auto* panel = bar->openMenu()->findChild<QWidget*>(QStringLiteral("appBarMenuPanel"));
    ASSERT_NE(panel, nullptr);
    QApplication::processEvents();
    test::saveWidgetPng(&window, QStringLiteral("appbar_menu_untitled"));
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("appBarMenuTitle")), nullptr);
    // The panel holds the actions alone (and the lines between them), the first at its top.
    EXPECT_EQ(panel->height(), 4 * 50 + 3);
    // Four rows of 50 and the three lines between them make up the 203 of the panel, so the first
    // button starts at 0 with the full 50.
    auto* first = buttonWithText(panel, QStringLiteral("Action 1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(first->height(), 50);
    auto* last = buttonWithText(panel, QStringLiteral("Action 4"));
    ASSERT_NE(last, nullptr);
    // QRect::bottom() is the last row inside the rect, so in a panel 203 high the last button ends
    // at 202, with nothing below it.
    EXPECT_EQ(last->geometry().bottom(), panel->height() - 1);
    bar->closeMenu();
    QApplication::processEvents();

    // With a title the header row stands above them again.
    AppBarOptions titled = AppBarOptions::oldDesign();
    // A second bar in the same window with new actions of its own; the first bar keeps the ones it
    // was given.
    titled.combinedActions = makeActions(&window, 4);
    titled.titleForMultipleActionsMenu = QStringLiteral("Actions");
    auto* other = new ZizidAppBar(titled, &window);
    other->openActionsMenu();
    auto* titledPanel = other->openMenu()->findChild<QWidget*>(QStringLiteral("appBarMenuPanel"));
    ASSERT_NE(titledPanel, nullptr);
    QApplication::processEvents();
    // 4 * 50 + 62 is 262, against 203 for the same number of actions without a title.
    EXPECT_EQ(titledPanel->height(), 4 * 50 + 62);
    EXPECT_NE(titledPanel->findChild<QLabel*>(QStringLiteral("appBarMenuTitle")), nullptr);
    EXPECT_GT(buttonWithText(titledPanel, QStringLiteral("Action 1"))->y(), 50) << "below the header row";
    other->closeMenu();
}

// The order matters because an action may not return for a long time: a dialog with its own event
// loop would run below a menu that is still open.
TEST(ZizidAppBar, AFoldedActionRunsOnlyAfterItsMenuHasClosed)
{
    // On a desktop popover and on a phone's bottom sheet: whatever the action opens (a
    // dialog with its own event loop) is never covered by the menu.
    for (const int width : {1000, 390}) {
        SCOPED_TRACE(width);
        QWidget window;
        window.resize(width, 700);
        AppBarOptions o = AppBarOptions::oldDesign();
        o.combinedActions = makeActions(&window, 2);
        auto* second = static_cast<QPushButton*>(o.combinedActions->at(1));
        auto* bar = new ZizidAppBar(o, &window);
        bar->setGeometry(0, 0, width, 56);
        window.show();
        int runs = 0;
        bool menuGone = false;
        // The handler looks at the menu at the very moment the action runs; a look after the click
        // could not tell which came first. The window as context ends the connection together with
        // the window.
        QObject::connect(second, &QPushButton::clicked, &window, [&]() {
            ++runs;
            // The bar may have let go of its menu while the widget is still on screen, so the
            // menus are also searched by name and none of them may be visible.
            const auto menus = window.findChildren<QWidget*>(QStringLiteral("appBarMenu"));
            menuGone = bar->openMenu() == nullptr
                       && std::none_of(menus.begin(), menus.end(), [](QWidget* m) { return m->isVisible(); });
        });
        bar->openActionsMenu();
        ASSERT_NE(bar->openMenu(), nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(second->isVisible());
        QTest::mouseClick(second, Qt::LeftButton);
        // Exactly once: putting the action off until the menu has closed must not lead to a second
        // run.
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(menuGone) << "the menu was still open while the action ran";
        QApplication::processEvents();
        // The actions are back with the bar and open again.
        bar->openActionsMenu();
        EXPECT_NE(bar->openMenu(), nullptr);
        bar->closeMenu();
    }
}

// The exception to closing first: an action marked with keepMenuOpenFor() leaves its menu open,
// but hidden as long as the dialog it opened is there.
TEST(ZizidAppBar, AMenuThatStaysOpenStepsAsideForWhatItsActionOpensAndComesBackAfter)
{
    // On a desktop popover and on a phone's bottom sheet.
    for (const int width : {1000, 390}) {
        SCOPED_TRACE(width);
        QWidget window;
        window.resize(width, 700);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* nav = new Navigator(&window);
        column->addWidget(nav);
        auto* page = new QWidget();
        AppBarOptions o = AppBarOptions::oldDesign();
        o.combinedActions = makeActions(page, 2);
        auto* keeps = static_cast<QPushButton*>(o.combinedActions->at(1));
        // Marks the button itself, before the bar is built from the options.
        ZizidAppBar::keepMenuOpenFor(keeps);
        auto* bar = new ZizidAppBar(o, page);
        bar->setGeometry(0, 0, width, 56);
        nav->push(page);
        window.show();
        QPointer<QWidget> opened;
        // The action opens its dialog from itself, as the archive button does.
        QObject::connect(keeps, &QPushButton::clicked, &window, [&]() {
            // The button sits in the menu while this runs, so the lookup has to lead from there to
            // the navigator of the page. Otherwise the dialog opened from it would have no right
            // place to go.
            EXPECT_EQ(Navigator::of(keeps), nav) << "what the menu holds belongs to the bar's navigator";
            opened = new QWidget();
            // The button is the context from which the navigator is found, and the dialog becomes
            // its top modal before the click returns.
            showModalRoute(opened, keeps);
        });
        bar->openActionsMenu();
        QApplication::processEvents();
        ASSERT_TRUE(keeps->isVisible());
        QTest::mouseClick(keeps, Qt::LeftButton);
        ASSERT_TRUE(opened);
        EXPECT_EQ(nav->topModal(), opened.data());
        // Open and visible are two different things here: the bar still has its menu, which is
        // hidden, and menuSteppedAside() reports that state.
        ASSERT_NE(bar->openMenu(), nullptr) << "the menu stays open";
        EXPECT_FALSE(bar->openMenu()->isVisible()) << "and does not cover the dialog";
        EXPECT_TRUE(bar->menuSteppedAside());
        // Takes the dialog off the navigator, which is the sign for the menu to show itself again.
        nav->pop();
        QApplication::processEvents();
        ASSERT_NE(bar->openMenu(), nullptr);
        EXPECT_TRUE(bar->openMenu()->isVisible()) << "back once the dialog has gone";
        // The focus has to return with the menu; being visible alone would leave the keyboard
        // elsewhere.
        EXPECT_EQ(window.focusWidget(), bar->openMenu());
        bar->closeMenu();
    }
}

TEST(ZizidAppBar, AMenuDeletedByAnotherHandGivesTheActionsBackToTheBar)
{
    QWidget window;
    window.resize(1000, 700);
    AppBarOptions o = AppBarOptions::oldDesign();
    o.combinedActions = makeActions(&window, 2);
    auto* bar = new ZizidAppBar(o, &window);
    window.show();
    bar->openActionsMenu();
    ASSERT_NE(bar->openMenu(), nullptr);
    // Deletes the menu without going through closeMenu(). The bar has to notice this, forget its
    // pointer and take the actions out before they are deleted as children of the menu.
    delete bar->openMenu();
    EXPECT_EQ(bar->openMenu(), nullptr);
    ASSERT_NE(buttonWithText(bar, QStringLiteral("Action 2")), nullptr) << "the actions did not go with the menu";
    bar->openActionsMenu();
    ASSERT_NE(bar->openMenu(), nullptr);
    // The rescued buttons are still usable: a new menu takes them in as the first one did.
    EXPECT_NE(buttonWithText(bar->openMenu(), QStringLiteral("Action 2")), nullptr);
    bar->closeMenu();
}

TEST(ZizidAppBar, TheBackendNoticeShowsUnderTheRowWhileTheBackendCannotBeReached)
{
    // The feed is shared by the whole process. The copy starts from the saved one, so nothing but
    // the backend state differs during the test, and the saved feed is set again at the end.
    const SessionFeed saved = sessionFeed();
    // Seeded with no time, which means the backend can be reached; a time means it cannot, and
    // tells how old the shown data is.
    auto reach = std::make_shared<rx::BehaviorSubject<std::optional<QDateTime>>>(
        rx::BehaviorSubject<std::optional<QDateTime>>::seeded(std::nullopt));
    SessionFeed feed = saved;
    feed.backendUnreachable = reach->stream();
    setSessionFeed(feed);
    {
        // Lives in a block of its own, so the bar is gone before the old feed is put back.
        ZizidAppBar bar(AppBarOptions::oldDesign());
        bar.resize(800, bar.height());
        bar.show();
        // Before the first outage the notice may be missing or just hidden; both are accepted.
        EXPECT_FALSE(bar.backendNotice() && bar.backendNotice()->isVisible());
        EXPECT_EQ(bar.height(), 56);

        // Built in local time, so the expected 14:05 does not depend on the time zone of the
        // machine.
        reach->add(QDateTime(QDate(2026, 12, 29), QTime(14, 5), Qt::LocalTime));
        ASSERT_TRUE(bar.backendNotice());
        EXPECT_TRUE(bar.backendNotice()->isVisible());
        EXPECT_EQ(bar.backendNotice()->text(), QStringLiteral("Cannot reach the server. Showing the data of 14:05."));
        // The row of 56 and the notice of 24 make 80.
        EXPECT_EQ(bar.height(), 80) << "the page below moves down, the bar's row keeps its room";
        EXPECT_EQ(bar.backendNotice()->geometry(), QRect(0, 56, 800, 24));

        // Taking the time away hides the notice and gives its 24 back, without deleting it.
        reach->add(std::nullopt);
        EXPECT_FALSE(bar.backendNotice()->isVisible());
        EXPECT_EQ(bar.height(), 56);
    }
    setSessionFeed(saved);
}

TEST(UploadIndicator, FollowsOnlyLaterUploadStates)
{
    // The client is one instance for the whole process, so an upload state left by another test is
    // cleared first.
    Ridozudo::instance().resetForTests();
    auto& client = Ridozudo::instance();
    client.setUploadingStatus(true); // before the indicator exists: not replayed
    UploadIndicator indicator;
    // The target is what the last state asks for and changes at once, while the opacity moves
    // there over time. That is why the opacity is waited for below and the target is compared
    // directly.
    EXPECT_EQ(indicator.targetOpacity(), 0.0);
    EXPECT_EQ(indicator.opacity(), 0.0);
    client.setUploadingStatus(true);
    EXPECT_EQ(indicator.targetOpacity(), 1.0);
    QTRY_COMPARE_WITH_TIMEOUT(indicator.opacity(), 1.0, 2000);
    client.setUploadingStatus(false);
    EXPECT_EQ(indicator.targetOpacity(), 0.0);
}

TEST(ZizidNotification, OneAtATimeAndRemovedAfterWholeSecondsPlusOne)
{
    // The delay is the seconds without their fraction, plus one, in milliseconds: 2.5 becomes 2,
    // then 3, so 3000, and 0.4 becomes 0, then 1, so 1000.
    EXPECT_EQ(ZizidNotification::removalDelayMs(3), 4000);
    EXPECT_EQ(ZizidNotification::removalDelayMs(2.5), 3000);
    EXPECT_EQ(ZizidNotification::removalDelayMs(0.4), 1000);

    QWidget window;
    window.resize(800, 600);
    window.show();
    ZizidNotification first, second;
    // Returns a function that builds the content when it is called, with the text copied into it;
    // the widget it is given is not used.
    auto make = [](const QString& text) { return [text](QWidget*) { return new QLabel(text); }; };
    bool removed = false;
    // 0.2 seconds are removed after 1000 ms by the rule above, well within the 3000 ms waited for
    // further down.
    first.show(make(QStringLiteral("Saved")), &window, 0.2).then([&](const rx::Unit&) { removed = true; });
    ASSERT_TRUE(first.isShowing());
    auto* shown = first.current();
    // A second call while one is showing gives back a future that is ready at once, so a caller
    // waiting for it does not hang.
    EXPECT_TRUE(first.show(make(QStringLiteral("ignored")), &window, 0.2).isReady()); // ignored
    EXPECT_EQ(first.current(), shown);
    // The limit of one holds per object, not per window, so two notifications now stand in the
    // same window.
    second.show(make(QStringLiteral("Another")), &window, 0.2); // another object shows over it
    EXPECT_EQ(window.findChildren<ZizidNotificationWidget*>().size(), 2);
    // 800 less 200 on each side leaves 400.
    EXPECT_EQ(shown->width(), 400); // a quarter of the width free on each side
    QTRY_VERIFY_WITH_TIMEOUT(removed, 3000);
    EXPECT_FALSE(first.isShowing());
}

TEST(Alerts, TwoMessagesOpenTwoAlertsThatCloseOnTheirOwn)
{
    QWidget window;
    window.show();
    showErrorDialog(QStringLiteral("First"), &window);
    bool secondClosed = false;
    showErrorDialog(QStringLiteral("Second"), &window).then([&](const rx::Unit&) { secondClosed = true; });
    auto alerts = visibleTopLevels<CupertinoAlert>();
    ASSERT_EQ(alerts.size(), 2);
    CupertinoAlert* second = nullptr;
    // The list has no promised order, so the second alert is found by its message.
    for (auto* a : alerts)
        if (a->findChild<QLabel*>(QStringLiteral("alertMessage"))->text() == QStringLiteral("Second"))
            second = a;
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(buttonWithText(second, QStringLiteral("OK")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(secondClosed, 2000);
    // The click closed one alert only; the first still stands and is closed by the cleanup.
    EXPECT_EQ(visibleTopLevels<CupertinoAlert>().size(), 1);
    closeAllAlerts();
}

TEST(Alerts, CancelAndContinueCloseFirstThenRunTheirAction)
{
    QWidget window;
    window.show();
    std::vector<std::string> calls;
    showErrorDialogWithActions(QStringLiteral("Error. Please check typed data"), &window,
                               [&]() { calls.push_back("cancel"); }, [&]() { calls.push_back("continue"); },
                               QStringLiteral("Continue Order"));
    auto alerts = visibleTopLevels<CupertinoAlert>();
    // Asserted, because the lines below use the first entry.
    ASSERT_EQ(alerts.size(), 1);
    auto buttons = alerts[0]->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("Continue Order"));
    test::saveWidgetPng(alerts[0], QStringLiteral("alert_with_actions"));
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    // Compared as a whole list: the action ran once and the cancel action did not run. No events
    // are processed in between, so the action has run and the alert is hidden by the time the
    // click returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"continue"}));
    EXPECT_FALSE(alerts[0]->isVisible());
    closeAllAlerts();
}

TEST(Alerts, RoundedWhereTheWindowSystemCanShowItSquareElsewhere)
{
    using Shape = RoundedWindowShape;
    struct Case {
        const char* platform;
        bool compositor;
        Shape shape;
    };
    // On xcb the compositor decides between blending and masking. The offscreen case is square
    // even with a compositor, and wayland, windows and cocoa are translucent without one being
    // reported.
    for (const Case c : {Case{"xcb", true, Shape::translucent}, Case{"xcb", false, Shape::masked}, Case{"offscreen", true, Shape::square},
                         Case{"minimal", false, Shape::square}, Case{"linuxfb", false, Shape::square}, Case{"vnc", false, Shape::square},
                         Case{"wayland", false, Shape::translucent}, Case{"windows", false, Shape::translucent},
                         Case{"cocoa", false, Shape::translucent}}) {
        EXPECT_EQ(roundedWindowShapeFor(QString::fromLatin1(c.platform), c.compositor), c.shape) << c.platform << " " << c.compositor;
    }
}

TEST(Alerts, WithoutACompositorTheCornersAreSquareAndThreeActionsKeepTheirRoom)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // The alert of a new pick order on a vending visit.
    auto* alert = new CupertinoAlert(&window);
    alert->setMessage(QStringLiteral("Create Pick Order from:"));
    alert->addAction(QStringLiteral("Cancel"));
    alert->addOpenAction(QStringLiteral("Previous Order"), []() {});
    alert->addOpenAction(QStringLiteral("Standing Order"), []() {});
    alert->present();
    QApplication::processEvents();
    // The picture is loaded from what was saved, so the corner checks look at the pixels really
    // painted.
    const QImage image = QImage(test::saveWidgetPng(alert, QStringLiteral("alert_three_actions")));

    // The offscreen platform neither blends nor masks a window: the corners are square and
    // painted in the alert's own colour, not left transparent (black on such a screen).
    EXPECT_EQ(alert->shape(), RoundedWindowShape::square);
    EXPECT_FALSE(alert->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(alert->mask().isEmpty());
    ASSERT_FALSE(image.isNull());
    // Two pixels inside each corner: near enough to the edge to lie where rounding would cut the
    // window away.
    for (const QPoint corner : {QPoint(2, 2), QPoint(image.width() - 3, 2), QPoint(2, image.height() - 3),
                                QPoint(image.width() - 3, image.height() - 3)})
        EXPECT_EQ(image.pixelColor(corner).rgba(), QColor(0xFFF8F8F8).rgba()) << corner.x() << "," << corner.y();

    // Side by side, each text keeps its room from the hairlines.
    const auto buttons = alert->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (auto* b : buttons) {
        // One common y means that the buttons stand in a single row.
        EXPECT_EQ(b->y(), buttons[0]->y()) << b->text().toStdString();
        const int text = b->fontMetrics().horizontalAdvance(b->text());
        // What the text leaves free must be enough for the padding on both sides, measured in the
        // button's own font.
        EXPECT_GE(b->width() - text, 2 * CupertinoAlert::kActionPadding) << b->text().toStdString();
    }
    alert->close();

    // Actions that cannot stand side by side in the widest alert stand one above the other.
    auto* tall = new CupertinoAlert(&window);
    tall->setMessage(QStringLiteral("Create Pick Order from:"));
    // The two long labels are what makes a single row too wide.
    for (const char* label : {"Cancel", "The Order of the Previous Visit", "The Standing Order of the Machine"})
        tall->addAction(QString::fromLatin1(label));
    tall->present();
    QApplication::processEvents();
    test::saveWidgetPng(tall, QStringLiteral("alert_stacked_actions"));
    const auto stacked = tall->findChildren<QPushButton*>();
    ASSERT_EQ(stacked.size(), 3);
    for (int i = 1; i < 3; ++i) {
        // y + height - 1 is the last row of the button above, so the next one starts below it and
        // they do not overlap.
        EXPECT_GT(stacked[i]->y(), stacked[i - 1]->y() + stacked[i - 1]->height() - 1) << i;
        // Stacked buttons share one width, however long their texts are.
        EXPECT_EQ(stacked[i]->width(), stacked[0]->width()) << i;
    }
    for (auto* b : stacked)
        EXPECT_GE(b->width() - b->fontMetrics().horizontalAdvance(b->text()), 2 * CupertinoAlert::kActionPadding)
            << b->text().toStdString();
    EXPECT_LE(tall->width(), tall->maximumWidth());
    tall->close();
    QApplication::processEvents();
}

TEST(ErrorHandler, CollapsedErrorExpandsAndCopies)
{
    // Provides the clipboard that the copy is checked on, in place of the system's.
    test::TestPlatformScope scope;
    QWidget window;
    window.show();
    ErrorHandler handler(&window);
    const GrpcError error(14, QStringLiteral("Connection refused"));
    handler.showCollapsedError(error);
    auto alerts = visibleTopLevels<CupertinoAlert>();
    ASSERT_EQ(alerts.size(), 1);
    auto* dialog = alerts[0];
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("alertTitle"))->text(), QStringLiteral("Uploading Error"));
    // The dialog shows the message alone; the copied text further down is the whole error as
    // toString() writes it.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("alertMessage"))->text(), QStringLiteral("Connection refused"));
    auto* message = dialog->findChild<CollapsedMessage*>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isCollapsed());
    EXPECT_FALSE(message->textCard()->isVisible());

    // The long text is hidden at first, and the click on the info button both expands it and
    // brings up the hint about copying.
    QTest::mouseClick(message->infoButton(), Qt::LeftButton);
    EXPECT_FALSE(message->isCollapsed());
    EXPECT_TRUE(message->textCard()->isVisible());
    EXPECT_EQ(message->hint()->text(), QStringLiteral("Press on message to copy it to clipboard"));
    test::saveWidgetPng(dialog, QStringLiteral("uploading_error_expanded"));

    QTest::mouseClick(message->textCard(), Qt::LeftButton);
    EXPECT_EQ(scope.clipboard->text(), error.toString());
    EXPECT_EQ(message->hint()->text(), QStringLiteral("Copied!"));
    // A second click leaves the hint at "Copied!" and does not switch it back.
    QTest::mouseClick(message->textCard(), Qt::LeftButton);
    EXPECT_EQ(message->hint()->text(), QStringLiteral("Copied!"));
    closeAllAlerts();
}

} // namespace OLP_TEST_FILE
