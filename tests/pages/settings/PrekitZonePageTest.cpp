// "Prekit Zones": a new zone starts without products, an empty name is refused, and the
// name field has the focus at once.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/products/PrekitZonesState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProduct.h"
#include "pages/settings/PrekitZoneNamePage.h"
#include "pages/settings/PrekitZonePage.h"
#include "pages/settings/PrekitZoneRules.h"
#include "support/SettingsFixtures.h"
#include "ui/EditDialog.h"
#include "ui/pickers/ProductsPicker.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Walks through adding a prekit zone: the Add button empties the chosen products and opens a
// products picker, and Done in the picker leads to the page that asks for the name. The chosen
// products are shared state in the products bloc, so the tests fill them there instead of clicking
// in the picker.
class PrekitZonePageTest : public SettingsHubTest {};

TEST_F(PrekitZonePageTest, PrekitZonesSortAndANewZoneStartsWithoutProducts)
{
    EXPECT_EQ(sortedPrekitZoneList({"b", "A", "c"}), (QStringList{"A", "b", "c"}));
    auto products = blocProvider().products();
    auto chosen = std::make_shared<UIProduct>(QStringLiteral("C1"), QStringLiteral("Cola"));
    // One product is put in beforehand so that the emptiness checked after the click is the
    // button's doing.
    products->prekitZones().addProductToEditKind({chosen});
    auto* hub = open(QStringLiteral("Prekit Zones"));
    auto* page = qobject_cast<PrekitZonePage*>(hub->currentPane());
    ASSERT_TRUE(page);
    page->addButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(products->prekitZones().kindProducts().value().empty()) << "Add Prekit Zone empties the chosen products";
    if (auto* top = nav.window()->findChild<ProductsPicker*>())
        EditDialogHandle::of(top).close();

    products->prekitZones().addProductToEditKind({chosen});
    // Built on the stack and outside the navigator. The heading counts the products in the bloc,
    // here the one added again after the button had emptied them.
    PrekitZoneNamePage naming(products, {});
    EXPECT_EQ(naming.heading(), QStringLiteral("Select 1 products"));
    naming.saveButton()->click();
    bool refused = false;
    // The refusal is looked for in every visible top-level window, because the alert is not a
    // child of the page under test.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* label : top->findChildren<QLabel*>())
            refused = refused || (top->isVisible() && label->text() == QStringLiteral("Prekit Zone cannot be empty"));
    EXPECT_TRUE(refused) << "an empty zone is refused";
    // The alert is closed here so that it does not stay visible for a later search through the
    // top-level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("olp::CupertinoAlert"))
            top->close();
}

TEST_F(PrekitZonePageTest, TheNewPrekitZonesNameFieldHasTheFocusAtOnce)
{
    auto products = blocProvider().products();
    auto* hub = open(QStringLiteral("Prekit Zones"));
    auto* page = qobject_cast<PrekitZonePage*>(hub->currentPane());
    ASSERT_TRUE(page);
    page->addButton()->click();
    QApplication::processEvents();
    auto* picker = nav.window()->findChild<ProductsPicker*>();
    ASSERT_TRUE(picker);
    // Added after the click on Add, which would have emptied the list again.
    products->prekitZones().addProductToEditKind({std::make_shared<UIProduct>(QStringLiteral("C1"), QStringLiteral("Cola"))});
    auto editor = EditDialogHandle::of(picker);
    ASSERT_TRUE(editor.doneButton());
    QTest::mouseClick(editor.doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    auto* naming = nav.window()->findChild<PrekitZoneNamePage*>();
    ASSERT_TRUE(naming);
    // The window's own focusWidget() is asked, which answers even when the window is not the
    // active one, as can happen offscreen.
    EXPECT_EQ(naming->window()->focusWidget(), naming->field());
    QTest::keyClicks(naming->window()->focusWidget(), QStringLiteral("Cooler"));
    EXPECT_EQ(naming->field()->text(), QStringLiteral("Cooler"));
    editor.close();
}

} // namespace OLP_TEST_FILE
