// The tax area's details page offscreen: its title, taxes and points of sale, and the
// archive that closes it.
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
#include "pages/taxes/TaxNavigation.h"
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

// Opens one tax area's details over an empty page, checks what it shows, then archives the area
// and checks that the page is no longer current. The area is looked up by id in the bloc's list,
// and the page is opened through openTaxAreaDetails, so the navigation is tested along with the
// page.
class TaxAreaDetailsPageTest : public ::testing::Test, public TaxesPagesFixture {
protected:
    void SetUp() override { setUpTaxes(); }
    void TearDown() override { tearDownTaxes(); }
};

TEST_F(TaxAreaDetailsPageTest, TheDetailsPageShowsTheAreaAndArchiveClosesIt)
{
    const auto a = taxrules::areaById(bloc()->uiTaxAreas().value(), 2);
    // The empty page is the widget that openTaxAreaDetails starts from, and it stays underneath
    // for the navigator to show once the details close.
    push(new QWidget());
    openTaxAreaDetails(nav.currentWidget(), bloc(), a);
    QApplication::processEvents();
    auto* details = qobject_cast<TaxAreaDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->title()->text(), "Tax Area: A2");
    ASSERT_TRUE(details->assignButton());
    // Widgets replaced while the page was being filled remain its children until their deferred
    // delete runs, and the exact counts below would include them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(details->findChildren<TaxInfoWidget*>().size(), 1);
    EXPECT_EQ(details->findChildren<QWidget*>(QStringLiteral("taxAreaPos")).size(), 1);
    saveWidgetPng(&nav, QStringLiteral("taxes-area-details"));
    details->archive();
    QApplication::processEvents();
    // Only the pointer's value is compared. The page may already be deleted at this point, so
    // details must not be dereferenced after the archive.
    EXPECT_NE(nav.currentWidget(), details);
}

} // namespace OLP_TEST_FILE
