// The vendor editor: a copy of the vendor, the texts and methods changed on it, the errors
// published only by the check, a refused save keeping the edit, and the archive reloading
// the vendors whatever it gave.
#include <gtest/gtest.h>

#include "blocs/vendors/VendorEditorState.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

struct FakeVendorEditorBackend {
    std::vector<vendors::Vendor> saved;
    QStringList calls;
    bool writeOk = true;

    VendorEditorBackend backend()
    {
        VendorEditorBackend b;
        b.loadVendors = [this]() {
            calls << QStringLiteral("load");
            return rx::Future<rx::Unit>::ready({});
        };
        b.upsertVendor = [this](const vendors::Vendor& v) {
            saved.push_back(v);
            return rx::Future<bool>::ready(writeOk);
        };
        b.archiveVendor = [this](int id) {
            calls << QStringLiteral("archive %1").arg(id);
            return rx::Future<bool>::ready(writeOk);
        };
        return b;
    }
};

} // namespace

TEST(VendorEditorState, TheEditWorksOnACopyAndEveryTextReachesTheSavedRecord)
{
    FakeVendorEditorBackend fake;
    VendorEditorState editor(fake.backend());
    // Starts as true so that the false below must come from the callback.
    bool ok = true;
    editor.uploadVendor().then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok) << "nothing edited, nothing saved";
    EXPECT_TRUE(fake.saved.empty());

    UIVendor original;
    original.id = 3;
    original.title = QStringLiteral("Pepsi");
    editor.editVendor(original);
    // Pairs each setter with the field it has to write, as member pointers, so one loop covers all
    // the text fields.
    struct Case {
        void (VendorEditorState::*change)(const QString&);
        std::optional<QString> UIVendor::*field;
    };
    const std::vector<Case> cases = {
        {&VendorEditorState::changeVendorTitle, &UIVendor::title},
        {&VendorEditorState::changeVendorCode, &UIVendor::code},
        {&VendorEditorState::changeVendorAddress, &UIVendor::address},
        {&VendorEditorState::changeVendorPhone, &UIVendor::phone},
        {&VendorEditorState::changeVendorEmail, &UIVendor::email},
        {&VendorEditorState::changeVendorContactPerson, &UIVendor::contactPersonName},
        {&VendorEditorState::changeVendorAccountNumber, &UIVendor::accountNumber},
        {&VendorEditorState::changeVendorCustomerNumber, &UIVendor::customerNumber},
        {&VendorEditorState::changeVendorOrderFrequency, &UIVendor::orderFrequency},
        {&VendorEditorState::changeVendorDelivery, &UIVendor::delivery},
        {&VendorEditorState::changeVendorNotes, &UIVendor::notes},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each setter gets its own text, so one that wrote to the wrong field would show up. The
        // numbers follow the table: the title gets "text 1", the code "text 2".
        const QString text = QStringLiteral("text %1").arg(++n);
        (editor.*c.change)(text);
        EXPECT_EQ((*editor.editingVendor().value()).*c.field, std::optional<QString>(text)) << n;
    }
    // The edits went to a copy; the vendor passed in is unchanged.
    EXPECT_EQ(original.title, QStringLiteral("Pepsi"));
    // The method is turned over and not set: Fax goes in, Email joins it, and the second Fax takes
    // the first out again, leaving Email.
    editor.changeVendorMethod(QStringLiteral("Fax"));
    editor.changeVendorMethod(QStringLiteral("Email"));
    editor.changeVendorMethod(QStringLiteral("Fax"));
    EXPECT_EQ(editor.editingVendor().value()->method, QStringList{QStringLiteral("Email")});

    fake.writeOk = false;
    editor.uploadVendor().then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    // The record reached the backend even though the write was then refused, so its texts can be
    // checked.
    ASSERT_EQ(fake.saved.size(), 1u);
    EXPECT_EQ(fake.saved[0].title(), "text 1");
    EXPECT_EQ(*editor.editingVendor().value()->code, QStringLiteral("text 2")) << "a refused save keeps the edit";
}

TEST(VendorEditorState, TheErrorsShowOnTheCheckAndANewEditorStartsWithoutThem)
{
    FakeVendorEditorBackend fake;
    VendorEditorState editor(fake.backend());
    EXPECT_FALSE(editor.validateVendor()) << "no vendor being edited";
    editor.createVendor();
    EXPECT_TRUE(editor.editingVendor().value()->active);
    EXPECT_FALSE(editor.validateVendor());
    // The check reports all errors at once, the code before the title.
    EXPECT_EQ(editor.editingVendorErrors().value(), (std::vector<EditingVendorError>{EditingVendorError::emptyCode, EditingVendorError::emptyTitle}));
    editor.changeVendorCode(QStringLiteral("N1"));
    // The code is filled in by now, but its error stays published because a change does not run
    // the check.
    EXPECT_EQ(editor.editingVendorErrors().value().size(), 2u) << "a change keeps the errors until the next check";
    editor.changeVendorTitle(QStringLiteral("New"));
    EXPECT_TRUE(editor.validateVendor());
    // The vendor handed in is the one the editor already holds; opening it again starts with an
    // empty error list.
    editor.editVendor(*editor.editingVendor().value());
    EXPECT_TRUE(editor.editingVendorErrors().value().empty());
}

TEST(VendorEditorState, TheVendorsReloadAfterAnArchiveWhateverItGave)
{
    FakeVendorEditorBackend fake;
    VendorEditorState editor(fake.backend());
    fake.writeOk = false;
    bool done = false;
    editor.archiveVendor(3).then([&done](const rx::Unit&) { done = true; });
    EXPECT_TRUE(done);
    fake.writeOk = true;
    // The returned future is dropped, and the reload still has to run.
    editor.archiveVendor(4);
    // Each reload comes after its archive. The first pair belongs to the refused write, so a
    // failure does not skip the reload.
    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("archive 3"), QStringLiteral("load"), QStringLiteral("archive 4"), QStringLiteral("load")}));
}

} // namespace OLP_TEST_FILE
