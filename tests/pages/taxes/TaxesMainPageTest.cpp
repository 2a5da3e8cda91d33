// The taxes main page offscreen: its two tabs swapping their colours, the area cards by
// code with their counts, and the unassigned taxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/taxes/TaxesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "pages/taxes/EditTaxAreaPage.h"
#include "pages/taxes/EditTaxItemPage.h"
#include "pages/taxes/EditTaxPage.h"
#include "pages/taxes/LocationPickerWidget.h"
#include "pages/taxes/TaxAreaCard.h"
#include "pages/taxes/TaxAreaDetailsPage.h"
#include "pages/taxes/TaxAreasGrid.h"
#include "pages/taxes/TaxDetailsPage.h"
#include "pages/taxes/TaxInfoWidget.h"
#include "pages/taxes/TaxRuleMatrixRules.h"
#include "pages/taxes/TaxesMainPage.h"
#include "pages/taxes/TaxesPages.h"
#include "pages/taxes/UnassignedTaxesPage.h"
#include "support/TaxesFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Each test starts from the areas and the unassigned tax that TaxesPagesFixture loads, and from an
// empty navigator. The page is pushed with the bloc and the points of sale, then checked through
// its accessors and by searching its child widgets. Tab 0 holds the area cards and tab 1 the
// unassigned taxes, so the second half of the test depends on the click that changes tab.
class TaxesMainPageTest : public ::testing::Test, public TaxesPagesFixture {
protected:
    void SetUp() override { setUpTaxes(); }
    void TearDown() override { tearDownTaxes(); }
};

TEST_F(TaxesMainPageTest, TheTabsSwapTheirColoursAndTheAreasShowByCode)
{
    auto* page = push(new TaxesMainPage(bloc(), blocProvider().poses()));
    EXPECT_TRUE(page->tab(0)->styleSheet().contains(QStringLiteral("#000000")));
    EXPECT_TRUE(page->tab(1)->styleSheet().contains(QStringLiteral("#607d8b")));
    QStringList codes;
    for (const auto& a : page->areas()->shown())
        codes << a->code;
    // The order ignores case: a plain character comparison would put "A2" ahead of "a1".
    EXPECT_EQ(codes, (QStringList{"a1", "A2", "b1"}));
    QApplication::processEvents();
    // A widget handed to deleteLater() stays a child of the page until its DeferredDelete event is
    // delivered. Sending those events here keeps outdated cards out of the search below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList cards;
    for (auto* card : page->findChildren<TaxAreaCard*>())
        if (card->area())
            cards << card->texts();
    // The parts are code, description, place, level and count. A county makes b1 a County area,
    // while A2 has just a state and is a State area.
    EXPECT_TRUE(cards.contains(QStringLiteral("b1|Area b1|WA, King|County|0 POS"))) << cards.join(' ').toStdString();
    EXPECT_TRUE(cards.contains(QStringLiteral("A2|Area A2|CA|State|0 POS"))) << "no points of sale arrived";
    saveWidgetPng(&nav, QStringLiteral("taxes-areas"));
    // The chips and the search field keep off the window's edges.
    auto* field = page->areas()->findChild<CategorySearchTextField*>();
    ASSERT_NE(field, nullptr);
    // The box is nested inside the search field, so its position is mapped into page coordinates
    // before it is compared with the page's width.
    const QRect box(field->box()->mapTo(page, QPoint(0, 0)), field->box()->size());
    // QRect::right() is the last pixel inside the box. On a page 1280 wide it may be at most 1272,
    // which leaves pixels 1273 to 1279 free.
    EXPECT_LE(box.right(), page->width() - 8) << "the search field touches the right edge";
    EXPECT_GE(page->areas()->stateChip()->mapTo(page, QPoint(0, 0)).x(), 8) << "the chips touch the left edge";

    QTest::mouseClick(page->tab(1), Qt::LeftButton);
    EXPECT_EQ(page->selectedTab(), 1);
    // The black style has moved from tab 0 to tab 1, so it marks the selected tab.
    EXPECT_TRUE(page->tab(1)->styleSheet().contains(QStringLiteral("#000000")));
    // The size is asserted because the next line indexes the first entry.
    ASSERT_EQ(page->unassigned()->shown().size(), 1u);
    EXPECT_EQ(page->unassigned()->shown()[0]->code, "DEPOSIT");
    EXPECT_FALSE(page->unassigned()->progress()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("taxes-unassigned"));
}

} // namespace OLP_TEST_FILE
