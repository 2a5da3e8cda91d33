// The saved reports page offscreen: the drawer's page with the presets in two sections and
// its search, a card opening its report and "Add Report" a new one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "pages/reports/PresetsGridWidget.h"
#include "pages/reports/ReportPresetsPage.h"
#include "pages/reports/ReportsPage.h"
#include "support/ReportsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Pushes the saved reports page onto the fixture's navigator and checks it through its widgets:
// grids, search field, cards and button. The fixture's setUp and tearDown are forwarded from the
// gtest hooks, so each test starts with its own pages. After a push, click, resize or typed text
// the tests call settle() before they read the widgets or the current page.
class ReportPresetsPageTest : public ::testing::Test, public ReportPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ReportPresetsPageTest, TheDrawerOpensThePresetsInTwoSections)
{
    const auto factory = drawerPage(DrawerPage::reports);
    ASSERT_TRUE(factory);
    auto* page = qobject_cast<ReportPresetsPage*>(factory());
    ASSERT_NE(page, nullptr);
    nav.push(page);
    nav.show();
    settle();
    EXPECT_EQ(names(page->globalGrid()), (QStringList{"Alpha", "alpha2", "beta"}));
    // One custom preset is listed, which makes the first "presetCard" found in this grid the card
    // of "Mine" in the next test.
    EXPECT_EQ(names(page->customGrid()), (QStringList{"Mine"}));
    // The count shows only for a report used before; a blank description is no description.
    EXPECT_EQ(page->customGrid()->findChildren<QLabel*>(QStringLiteral("presetUseCount")).size(), 1);
    EXPECT_TRUE(page->customGrid()->findChildren<QLabel*>(QStringLiteral("presetDescription")).isEmpty());
    EXPECT_EQ(page->globalGrid()->findChildren<QLabel*>(QStringLiteral("presetUseCount")).size(), 1);
    saveWidgetPng(&nav, QStringLiteral("reports_presets_page"));
    nav.resize(390, 844);
    settle();
    saveWidgetPng(&nav, QStringLiteral("reports_presets_page_phone"));

    // The match ignores case: "ALPHA" keeps "Alpha" and "alpha2" and drops "beta". "Mine" does not
    // match, so its section is hidden, not shown empty.
    page->searchField()->setText(QStringLiteral("ALPHA"));
    settle();
    EXPECT_EQ(names(page->globalGrid()), (QStringList{"Alpha", "alpha2"}));
    EXPECT_FALSE(page->customGrid()->isVisibleTo(page));
}

TEST_F(ReportPresetsPageTest, ACardOpensItsReportAndAddReportANewOne)
{
    auto* page = new ReportPresetsPage(reportPageBlocs());
    nav.push(page);
    nav.show();
    settle();
    auto* card = page->customGrid()->findChild<QWidget*>(QStringLiteral("presetCard"));
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    settle();
    auto* report = qobject_cast<ReportsPage*>(nav.currentWidget());
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->isQueryEdit());
    EXPECT_EQ(blocProvider().reports()->preset().currentPresetName(), QStringLiteral("Mine"));
    // Back on the presets page, whose widget must outlive the pop because the button is looked up
    // in it.
    nav.pop();
    settle();
    page->findChild<QPushButton*>(QStringLiteral("addReport"))->click();
    settle();
    report = qobject_cast<ReportsPage*>(nav.currentWidget());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isQueryEdit());
    EXPECT_EQ(report->menuLabels(), (QStringList{"Edit", "Save to CSV", "Save to XLS", "Create PDF"}));
    // "Mine" was opened just before, so an id of 0 shows that the new report did not keep the
    // earlier preset.
    EXPECT_EQ(blocProvider().reports()->preset().currentPresetId(), 0);
    saveWidgetPng(&nav, QStringLiteral("reports_new_report_form"));
}

} // namespace OLP_TEST_FILE
