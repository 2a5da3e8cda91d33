// Creating a service call with the demo account: the upload it waits for, what the dialog
// says is missing, and the input kept when the backend refuses.
#include <gtest/gtest.h>

#include "integration/support/MaintenancePagesFixture.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Adds only a suite name to the fixture. The first test drives the service call bloc alone, the
// second goes through the dialog that edits the same draft.
class EditServiceCallPageTest : public MaintenancePagesFixture {};

TEST_F(EditServiceCallPageTest, CreatingACallWaitsForTheUploadAndKeepsTheInputWhenRefused)
{
    auto calls = blocProvider().serviceCalls();
    calls->createServiceCall();
    calls->changeDescription(QStringLiteral("Glass cracked"));
    // The first POS of the demo account is enough; its id is compared with the request below.
    const auto pos = blocProvider().poses()->uiPoses().value().front();
    calls->changePos(*pos);
    server().failMethod(kUpdateCalls, grpc::StatusCode::INTERNAL, "refused");
    EXPECT_FALSE(await(calls->submitServiceCall()));
    // The draft has to survive the refusal, because the second submit sends it again without any
    // field being set anew.
    EXPECT_EQ(calls->editingServiceCall().value()->problem, QStringLiteral("Glass cracked"));
    server().clearControls();
    // Counted after the refused attempt, so the expected growth of one belongs to the accepted
    // call alone.
    const auto before = calls->uiServiceCalls().value().size();
    EXPECT_TRUE(await(calls->submitServiceCall()));
    const auto sent = lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls);
    ASSERT_EQ(sent.service_calls_size(), 1);
    EXPECT_EQ(sent.service_calls(0).problem(), "Glass cracked");
    EXPECT_EQ(sent.service_calls(0).point_of_sale_id(), pos->id);
    ASSERT_TRUE(waitUntil([&] { return calls->uiServiceCalls().value().size() == before + 1; }, 15000)) << "the calls reload";
}

TEST_F(EditServiceCallPageTest, TheCreateDialogSaysWhatIsMissingAndClosesOnlyAfterTheUpload)
{
    auto* page = new MaintenancePage(blocs());
    nav.push(page);
    settlePast(100);
    page->addServiceCall();
    settlePast(200);
    auto handle = EditDialogHandle::of(nav.findChild<EditServiceCallPage*>());
    ASSERT_TRUE(handle.navigator());
    auto* editor = handle.navigator()->findChild<EditServiceCallPage*>();
    ASSERT_TRUE(editor);
    auto* done = static_cast<QPushButton*>(handle.doneButton());
    // Unlike a list of all errors, this dialog names one missing thing at a time: with both absent
    // it asks for the description, and for the POS only once the description is there.
    QTest::mouseClick(done, Qt::LeftButton);
    settlePast(50);
    EXPECT_EQ(editor->errorText(), QStringLiteral("Describe the issue"));
    QTest::keyClicks(editor->issueField(), QStringLiteral("Lights out"));
    EXPECT_EQ(editor->errorText(), QString()) << "typing clears the error";
    QTest::mouseClick(done, Qt::LeftButton);
    settlePast(50);
    EXPECT_EQ(editor->errorText(), QStringLiteral("Pick a POS"));
    // Hands the POS straight to the editor, without opening a picker.
    editor->pickPos(blocProvider().poses()->uiPoses().value().front());
    QTest::mouseClick(editor->prioritySwitch(), Qt::LeftButton);
    // The switch writes to the bloc's draft at once, before anything is uploaded.
    EXPECT_EQ(blocProvider().serviceCalls()->editingServiceCall().value()->priority, QStringLiteral("High"));
    saveWidgetPng(handle.navigator(), QStringLiteral("service_call_editor"));
    server().failMethod(kUpdateCalls, grpc::StatusCode::INTERNAL, "refused");
    QTest::mouseClick(done, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpdateCalls).empty(); }));
    settle(); // the refusal is in
    // Must be an ASSERT: if the dialog had closed, the editor pointer used on the next line could
    // point to a deleted page.
    ASSERT_TRUE(nav.findChild<EditServiceCallPage*>()) << "a refused upload keeps the dialog and the input";
    EXPECT_EQ(editor->issueField()->toPlainText(), QStringLiteral("Lights out"));
    server().clearControls();
    QTest::mouseClick(done, Qt::LeftButton);
    // The refused upload is recorded too, so the accepted one is the second call.
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateCalls).size() >= 2; }));
    // A closed dialog may be deleted already or just hidden, and either counts as closed.
    EXPECT_TRUE(waitUntil([&] { return !handle.navigator() || !handle.navigator()->isVisible(); })) << "closes on success";
}

} // namespace OLP_TEST_FILE
