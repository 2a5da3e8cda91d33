// The route editor offscreen: the validation texts, and a change that clears them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "models/UIRoute.h"
#include "pages/routes/EditRoutePage.h"
#include "pages/routes/RoutesPage.h"
#include "support/RoutesFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the route editor and its bloc as a pair: the bloc validates, the page shows the texts,
// and typing in the page writes back into the bloc's route. The route is created before the editor
// is built on the same bloc, and events are processed after each action and before the labels are
// read.
TEST_F(RoutesPagesTest, TheEditorShowsTheValidationTextsAndAnyChangeClearsThem)
{
    push(new RoutesPage(routePageBlocs()));
    auto bloc = blocProvider().routes();
    bloc->createRoute();
    auto* editor = push(new EditRoutePage(blocProvider().routes()));
    EXPECT_FALSE(bloc->validateRoute(false));
    QApplication::processEvents();
    // isVisibleTo asks whether the label would show if the editor did, so the check does not
    // depend on a window being on screen.
    EXPECT_TRUE(editor->codeError()->isVisibleTo(editor));
    EXPECT_EQ(editor->codeError()->text(), QStringLiteral("Fill in Route Code"));
    EXPECT_EQ(editor->truckError()->text(), QStringLiteral("Select Truck "));
    EXPECT_EQ(editor->warehouseError()->text(), QStringLiteral("Set Warehouse"));
    saveWidgetPng(&nav, QStringLiteral("route-editor-errors"));

    QTest::keyClicks(editor->codeField(), QStringLiteral("North"));
    QApplication::processEvents();
    EXPECT_EQ(bloc->editingRoute().value()->code, QStringLiteral("North"));
    EXPECT_FALSE(editor->codeError()->isVisibleTo(editor)) << "a change clears the texts";
    EXPECT_FALSE(editor->warehouseError()->isVisibleTo(editor));
    // The code is filled in now, so validation fails on a duplicate and the code label returns
    // with different wording.
    EXPECT_FALSE(bloc->validateRoute(true));
    QApplication::processEvents();
    EXPECT_EQ(editor->codeError()->text(), QStringLiteral("Code already exist"));
    EXPECT_FALSE(editor->truckError()->isVisibleTo(editor)) << "the truck is optional here";
}

} // namespace OLP_TEST_FILE
