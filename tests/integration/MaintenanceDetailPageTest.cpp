// A maintenance entry's page with the demo account: assigning, closing and the texts sent
// on leaving, each also refused by the backend.
#include <gtest/gtest.h>

#include "integration/support/MaintenancePagesFixture.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Takes one call through assign, unassign, close and leave in a single test, so each step starts
// from the state the step before it left. The bloc's awaited result shows whether a write
// succeeded, the last recorded request shows what was sent, and the page's texts show what came
// back. A refusal set with failMethod stays in force until clearControls, so that call has to
// stand between a refused step and its successful repeat.
class MaintenanceDetailPageTest : public MaintenancePagesFixture {};

TEST_F(MaintenanceDetailPageTest, TheDetailPageAssignsClosesAndSendsTextsOnLeaving)
{
    // The call has to be open and unassigned: the button is expected to read "Assign", and both
    // the assign and the close must be real changes.
    const auto open = call([](const UIServiceCall& c) { return !c.closedAt && !c.dispatchedTo; });
    ASSERT_TRUE(open);
    // This plain widget lies under the detail page, so the pop at the end has a page to return to.
    auto* from = new QWidget;
    nav.push(from);
    openMaintenanceEntry(from, blocs(), std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(open)));
    auto* page = qobject_cast<MaintenanceDetailPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->serviceCallPart());
    EXPECT_EQ(page->serviceCallPart()->assignButton()->text(), QStringLiteral("Assign"));
    settlePast(300);
    saveWidgetPng(&nav, QStringLiteral("maintenance_detail"));

    auto details = blocProvider().serviceCallDetails();
    const auto tech = technician();
    ASSERT_TRUE(tech);
    server().failMethod(kUpdateCalls, grpc::StatusCode::INTERNAL, "refused");
    EXPECT_FALSE(await(details->assignUser(tech->toGrpc())));
    EXPECT_FALSE(open->dispatchedTo) << "a refused assign puts the call back";
    server().clearControls();
    EXPECT_TRUE(await(details->assignUser(tech->toGrpc()), 15000));
    EXPECT_EQ(lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls).service_calls(0).dispatched_to(), tech->id);
    // The part is fetched again on each poll and checked for null, so the wait also holds while
    // the page has no part to show.
    ASSERT_TRUE(waitUntil([&] { return page->serviceCallPart() && page->serviceCallPart()->assignButton()->text() == QStringLiteral("Unassign"); }));
    EXPECT_TRUE(await(details->unassignServiceCall(page->serviceCallPart()->serviceCall()), 15000));
    EXPECT_EQ(lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls).service_calls(0).dispatched_to(), 0);

    server().failMethod(kUpdateCalls, grpc::StatusCode::INTERNAL, "refused");
    EXPECT_FALSE(await(details->closeServiceCall(page->serviceCallPart()->serviceCall())));
    EXPECT_FALSE(page->serviceCallPart()->serviceCall()->closedAt);
    server().clearControls();
    EXPECT_TRUE(await(details->closeServiceCall(page->serviceCallPart()->serviceCall()), 15000));
    ASSERT_TRUE(waitUntil([&] { return page->serviceCallPart()->closeButton()->text() == QStringLiteral("Update"); }));
    EXPECT_EQ(page->serviceCallPart()->statusLabel()->text(), QStringLiteral("Closed"));

    // Typing a resolution on a call that had none, then leaving, sends both texts.
    server().clearCalls();
    // The recorded calls were emptied just before, so the wait after the pop can't be met by the
    // earlier close request.
    page->serviceCallPart()->resolutionField()->setPlainText(QStringLiteral("Replaced the fan"));
    nav.pop();
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpdateCalls).empty(); }));
    const auto sent = lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls).service_calls(0);
    EXPECT_EQ(sent.resolution(), "Replaced the fan");
    // A call without a problem compares as an empty string, which is also what an unset protobuf
    // string field reads as.
    EXPECT_EQ(sent.problem(), open->problem.value_or(QString()).toStdString());
}

} // namespace OLP_TEST_FILE
