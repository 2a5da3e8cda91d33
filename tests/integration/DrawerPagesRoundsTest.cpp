// Every page of the drawer opened in turn, round after round, with the demo account through
// the real channel to the stand-in backend: a round leaves no page or widget behind it.
#include <QApplication>
#include <QTest>

#include "app/PageFamilies.h"
#include "blocs/BlocProvider.h"
#include "integration/support/FieldCallsSupport.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/ShellPage.h"
#include "ui/shell/SidebarPage.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// What lives in the application outside the page on screen (whose content depends on how
// far its answers have come).
struct Census {
    int widgets = 0;
    int topLevels = 0;
    int pages = 0;
    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& c)
{
    return out << "{widgets " << c.widgets << ", top-level " << c.topLevels << ", pages " << c.pages << "}";
}

} // namespace

class DrawerPagesRoundsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerPageFamilies();
        await(Ridozudo::instance().loadData(), 30000);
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
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // Lets the answers arrive and the pages taken out be deleted.
    static void settleAll()
    {
        settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    Census census() const
    {
        Census c;
        const QWidget* shown = nav.top();
        for (QWidget* w : QApplication::allWidgets()) {
            if (qobject_cast<ShellPage*>(w))
                ++c.pages;
            if (w != shown && !(shown && shown->isAncestorOf(w)))
                ++c.widgets;
        }
        c.topLevels = static_cast<int>(QApplication::topLevelWidgets().size());
        return c;
    }

    // Presses the entry in the drawer of the page on screen.
    bool press(const QString& label)
    {
        auto* page = qobject_cast<ShellPage*>(nav.top());
        if (!page)
            return false;
        page->openDrawer();
        auto* sidebar = qobject_cast<SidebarPage*>(page->drawer());
        return sidebar && sidebar->press(label);
    }

    Navigator nav;
};

TEST_F(DrawerPagesRoundsTest, OpeningEveryDrawerPageInTurnLeavesNothingBehind)
{
    nav.push(ShellPage::empty());
    QStringList labels;
    for (const auto& entry : SidebarPage::visibleEntries(sessionFeed().roles()))
        labels << entry.label;
    ASSERT_EQ(labels.size(), 14) << labels.join(u", ").toStdString();

    const auto round = [&](int number) {
        for (const QString& label : labels) {
            ASSERT_TRUE(press(label)) << "round " << number << ": " << label.toStdString();
            settleAll();
            ASSERT_EQ(nav.count(), 1) << label.toStdString();
            ASSERT_EQ(nav.modalCount(), 0) << label.toStdString();
        }
        settleAll();
    };
    // The first rounds make what the application makes once (caches, shared popups).
    ASSERT_NO_FATAL_FAILURE(round(1));
    ASSERT_NO_FATAL_FAILURE(round(2));
    const Census after = census();
    EXPECT_EQ(after.pages, 1) << "only the page on screen";
    for (int number = 3; number <= 5; ++number) {
        ASSERT_NO_FATAL_FAILURE(round(number));
        EXPECT_EQ(census(), after) << "after round " << number;
    }
}

TEST_F(DrawerPagesRoundsTest, APageLeftByTheDrawerIsGoneWithThePagesOverIt)
{
    nav.push(ShellPage::empty());
    ASSERT_TRUE(press(QStringLiteral("Actions Log")));
    settleAll();
    // A page opened from the log (its details) over it, then the drawer's "Schedule".
    nav.push(ShellPage::empty());
    settleAll();
    ASSERT_EQ(nav.count(), 2);
    ASSERT_TRUE(press(QStringLiteral("Schedule")));
    settleAll();
    EXPECT_EQ(nav.count(), 1) << "the log under the details went with them";
    EXPECT_FALSE(nav.goBack()) << "Escape leads to no stale page";
}

} // namespace OLP_TEST_FILE
