// "Manage Schedule" offscreen: the routes listed, a route chosen, and the editor of a new range.
#include <gtest/gtest.h>

#include <QPushButton>

#include "blocs/routes/SchedulesBloc.h"
#include "pages/routes/AddToRoutePage.h"
#include "pages/routes/EditSchedulePage.h"
#include "pages/routes/ScheduleEditorPage.h"
#include "support/RoutesFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST_F(RoutesPagesTest, ManageScheduleListsTheRoutesAndOpensTheEditorOfANewRange)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    pos->code = QStringLiteral("V10");
    pos->title = QStringLiteral("Lobby");
    blocProvider().schedules()->inPoses({pos});
    auto* page = push(new AddToRoutePage(routePageBlocs(), pos, {}));
    ASSERT_EQ(page->shown().size(), 3u);
    saveWidgetPng(&nav, QStringLiteral("add-to-route"));
    page->chooseRoute(page->shown()[1]);
    QApplication::processEvents();
    auto* add = nav.currentWidget()->findChild<QPushButton*>(QStringLiteral("addSchedule"));
    ASSERT_TRUE(add);
    add->click();
    QApplication::processEvents();
    auto* editor = qobject_cast<ScheduleEditorPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    auto* sunday = editor->editor()->dayCell(0);
    ASSERT_TRUE(sunday);
    EXPECT_EQ(sunday->text(), QStringLiteral("N"));
    EXPECT_EQ(editor->editor()->endDateLink()->text(), QStringLiteral("Infinite"));
    auto* collect = editor->findChild<QPushButton*>(QStringLiteral("scheduleTypeCollect"));
    ASSERT_TRUE(collect);
    collect->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->editor()->dayCell(0)->text(), QStringLiteral("C"));
    saveWidgetPng(&nav, QStringLiteral("schedule-editor"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("schedule-editor-phone"));
}

} // namespace OLP_TEST_FILE
