// The history pages with the demo account: a piece's placements, a point of sale's service
// calls, and one call's page with its assign page and "View History".
#include <gtest/gtest.h>

#include "integration/support/MaintenancePagesFixture.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// One test walks a single navigation stack, `nav`: a placement page, two history pages and a call
// page open in turn, then the call's own history. The open service call found at the start links
// them: its equipment feeds the placement page and the first point of sale, and the call itself
// feeds the detail page. The recorded server calls are cleared just before the assignment, so the
// update request checked near the end comes from the pick.
class ServiceCallsHistoryPageTest : public MaintenancePagesFixture {};

TEST_F(ServiceCallsHistoryPageTest, HistoryPagesShowPlacementsAndAPointOfSalesCalls)
{
    const auto open = call([](const UIServiceCall& c) { return c.problem == QStringLiteral("Cooler too warm again"); });
    ASSERT_TRUE(open);
    auto equipment = blocProvider().equipment();
    // The lookup gives null until the equipment list holds this id; without the wait the next line
    // could pass null as the current equipment.
    ASSERT_TRUE(waitUntil([&] { return equipment->uiEquipmentById(open->equipment->id()) != nullptr; }));
    equipment->inCurrentUiEquipment(equipment->uiEquipmentById(open->equipment->id()));
    auto* placements = new PlacementHistoryPage(equipment);
    nav.push(placements);
    EXPECT_GE(placements->table()->rowCount(), 1);
    EXPECT_TRUE(placements->titleText().endsWith(QStringLiteral(" Placement History")));

    ASSERT_TRUE(pageOpeners().openServiceHistory) << "the family fills the points-of-sale slot";
    auto pos = std::make_shared<UIPos>();
    pos->equipment = std::vector<locations::Equipment>{*open->equipment};
    pageOpeners().openServiceHistory(placements, pos);
    auto* history = qobject_cast<ServiceCallsHistoryPage*>(nav.currentWidget());
    ASSERT_TRUE(history);
    // Two cards are the least that can show an order; a single card would be first whatever the
    // sorting.
    ASSERT_TRUE(waitUntil([&] { return history->cardTexts().size() >= 2; }));
    EXPECT_TRUE(history->cardTexts().front().startsWith(QStringLiteral("Service Call #") + QString::number(*open->id)))
        << "newest first";
    saveWidgetPng(&nav, QStringLiteral("service_calls_history"));

    pageOpeners().openServiceHistory(history, std::make_shared<UIPos>());
    auto* empty = qobject_cast<ServiceCallsHistoryPage*>(nav.currentWidget());
    ASSERT_TRUE(waitUntil([&] { return !empty->emptyText().isEmpty(); }));
    EXPECT_EQ(empty->emptyText(), QStringLiteral("POS Service Call's History is Empty"));

    // The actions log's page of one call.
    ASSERT_TRUE(pageOpeners().openServiceCall);
    blocProvider().serviceCallDetails()->currentServiceCall(open);
    pageOpeners().openServiceCall(empty, open);
    auto* detail = qobject_cast<ServiceCallDetailPage*>(nav.currentWidget());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->statusLabel()->text(), QStringLiteral("Unassigned"));

    // "Assign" offers every user, technicians or not; a pick assigns the call and closes the page.
    server().clearCalls();
    QTest::mouseClick(detail->assignButton(), Qt::LeftButton);
    AssignUserPage* assign = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The assign page is looked up under the window, not as `nav`'s current widget. The wait
        // also needs a filled picker, since the page can exist before its users do.
        assign = nav.window()->findChild<AssignUserPage*>();
        return assign && !assign->picker()->shown().empty();
    }));
    const auto offered = assign->picker()->shown();
    // One offered user without the service role is enough: a list filtered by that role would hold
    // none.
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](const std::shared_ptr<UIUser>& u) {
        return std::find(u->roles.begin(), u->roles.end(), UserRoles::service) == u->roles.end();
    })) << "no role filter";
    saveWidgetPng(nav.window(), QStringLiteral("service_call_assign"));
    UserPickerCard* first = nullptr;
    // `findChildren` follows the object tree, not the screen, so the topmost visible card is
    // picked by its y in the assign page's coordinates: of cards at 120, 60 and 180 the one at 60
    // wins.
    for (auto* card : assign->findChildren<UserPickerCard*>())
        if (card->isVisible() && (!first || card->mapTo(assign, QPoint()).y() < first->mapTo(assign, QPoint()).y()))
            first = card;
    ASSERT_TRUE(first);
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpdateCalls).empty(); }));
    // An unset protobuf number reads as 0, so any other value shows that a user was written into
    // the request.
    EXPECT_NE(lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls).service_calls(0).dispatched_to(), 0);
    // The QPointer becomes null if the page is deleted, so the wait can cope with a page that is
    // hidden as well as one that is gone.
    const QPointer<AssignUserPage> shownAssign(assign);
    EXPECT_TRUE(waitUntil([&] { return !shownAssign || !shownAssign->isVisible(); })) << "the dialog closes";
    detail->viewHistory();
    EXPECT_TRUE(qobject_cast<ServiceCallsHistoryPage*>(nav.currentWidget()));
}

} // namespace OLP_TEST_FILE
