// The customer editors: the edited copy leaves the listed customer alone, the tags follow
// the edited customer, a location is saved into its own group, and the upload and the
// archive select the customer again afterwards, whatever the backend answered.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/accounts/CustomerEditorState.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Stands in for the backend and writes each call into one list, so that a test can check the order
// across different calls. The functions it hands out point back to this object, which must stay in
// place while an editor uses them.
struct FakeEditorBackend {
    rx::BehaviorSubject<std::vector<accounts::Tag>> tags;
    std::vector<std::string> calls;
    std::vector<customers::Customer> sent;
    bool failUpsert = false;
    bool failArchive = false;

    CustomerEditorBackend backend()
    {
        CustomerEditorBackend b;
        b.upsertCustomers = [this](const std::vector<customers::Customer>& list) {
            calls.push_back("upsert");
            sent = list;
            using R = UpsertResponse<std::vector<customers::Customer>>;
            // A refused upsert is still an answer, with success false. The archive below fails the
            // other way, with an exception in its future, so the editor is tried against both
            // kinds of failure.
            return rx::Future<R>::ready(failUpsert ? R::failed(QStringLiteral("refused")) : R::ok(list));
        };
        b.archiveCustomers = [this](const std::vector<int>& ids) {
            calls.push_back("archive " + std::to_string(ids.at(0)));
            using R = UpsertResponse<NoData>;
            if (failArchive)
                return rx::Future<R>::failed(std::make_exception_ptr(std::runtime_error("down")));
            return rx::Future<R>::ready(R::ok(NoData{}));
        };
        b.loadSkuLocations = [this]() {
            calls.push_back("sku locations");
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.loadCustomers = [this]() {
            calls.push_back("customers");
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        // The editor listens to this same subject, so a test can send the tags before or after a
        // customer is chosen.
        b.customerTagCategories = tags;
        b.selectCustomer = [this](int id) { calls.push_back("select " + std::to_string(id)); };
        return b;
    }
};

std::shared_ptr<UICustomer> listedCustomer()
{
    const auto message = test::customerMessage(5, "Summit Depot", 0, 2);
    std::vector<std::shared_ptr<LocationGroup>> groups;
    // Each location of the message becomes a group of its own without points of sale, so a group's
    // index is also the index of its location in the message.
    for (const auto& l : message.locations())
        groups.push_back(std::make_shared<LocationGroup>(l, std::vector<std::shared_ptr<UIPos>>{}));
    return std::make_shared<UICustomer>(UICustomer::fromGrpc(message, groups));
}

class CustomerEditorStateTest : public ::testing::Test {
protected:
    // The failures provoked here would otherwise be logged to the console. The switch is global,
    // so TearDown turns it on again.
    void SetUp() override { setConsoleEnabled(false); }
    void TearDown() override { setConsoleEnabled(true); }

    test::TestPlatformScope scope;
    FakeEditorBackend fake;
    // Declared after the fake because it is built from it. Members are destroyed in reverse order,
    // so the editor also goes before the object its functions point to.
    CustomerEditorState editor{fake.backend()};
};

} // namespace

TEST_F(CustomerEditorStateTest, TheEditedCopyLeavesTheListedCustomerAlone)
{
    const auto listed = listedCustomer();
    editor.selectCustomerToEdit(listed);
    editor.changeCustomerTitle(QStringLiteral("Summit Depot West"));
    // The customer has no email yet, so index 0 is one past the end and the address is appended.
    // The next call adds an empty entry, which gives "a@x" and "".
    editor.changeCustomerEmail(QStringLiteral("a@x"), 0);
    editor.addCustomerEmail();
    EXPECT_EQ(listed->title, QStringLiteral("Summit Depot"));
    EXPECT_TRUE(listed->emails.isEmpty());
    const auto edited = editor.customerToEdit().value();
    EXPECT_NE(edited, listed);
    EXPECT_EQ(edited->title, QStringLiteral("Summit Depot West"));
    EXPECT_EQ(edited->emails, (QStringList{"a@x", ""}));
    ASSERT_EQ(edited->locationGroups.size(), 2u);
    // Comparing the outer pointers alone would miss a shallow copy, where an edited location would
    // change the listed customer through a shared group.
    EXPECT_NE(edited->locationGroups[0], listed->locationGroups[0]) << "each group is a copy";

    // Null is a valid choice and ends the editing. Later changes then have to leave the value null
    // and not create a customer.
    editor.selectCustomerToEdit(nullptr);
    EXPECT_EQ(editor.customerToEdit().value(), nullptr);
    editor.changeCustomerCity(QStringLiteral("Springfield"));
    EXPECT_EQ(editor.customerToEdit().value(), nullptr) << "a change without a customer does nothing";
}

TEST_F(CustomerEditorStateTest, TheTagsFollowTheEditedCustomer)
{
    accounts::Tag kind;
    kind.set_name("Kind");
    kind.add_values("School");
    kind.add_values("Office");
    std::vector<CustomerTagsByCategory> shown;
    auto sub = editor.allTags().listen([&shown](const CustomerTagsByCategory& t) { shown.push_back(t); });
    fake.tags.add({kind});
    EXPECT_TRUE(shown.empty()) << "nothing before a customer is edited";
    // The tags sent earlier were held back until now. The new customer completes the pair, and the
    // list is shown once.
    editor.createCustomerToEdit();
    ASSERT_EQ(shown.size(), 1u);
    // Values keep the order of the category, so index 1 is Office. It is unselected because a new
    // customer has no tags.
    EXPECT_FALSE((*shown.back().find(QStringLiteral("Kind")))[1].selected);
    TagMap tags;
    tags.insert(QStringLiteral("Kind"), QStringList{"Office"});
    // No new tag list is sent: the change of the customer alone makes the selection be worked out
    // again, and Office turns selected.
    editor.changeCustomerTags(tags);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE((*shown.back().find(QStringLiteral("Kind")))[1].selected);
}

TEST_F(CustomerEditorStateTest, ALocationIsSavedIntoItsGroupAndUploadedWithTheCustomer)
{
    editor.selectCustomerToEdit(listedCustomer());
    const auto edited = editor.customerToEdit().value();
    // The index names the group that the location is saved back into; here it is the second.
    editor.selectLocationToEdit(*edited->locationGroups[1]->location, 1);
    editor.changeLocationTitle(QString());
    // An empty title stops the save, and the reason is published in locationErrors. The edited
    // location stays selected, so the title can be corrected.
    EXPECT_FALSE(editor.saveLocation(false));
    EXPECT_EQ(*editor.locationErrors().value(), std::vector<LocationErrors>{LocationErrors::wrongTitle});
    editor.changeLocationTitle(QStringLiteral("Annex West"));
    EXPECT_FALSE(editor.locationErrors().value()) << "a change clears the errors";
    // There are no phones yet, so index 4 does not leave a gap of empty entries: the number lands
    // at position 0, where the next call replaces it.
    editor.changeLocationContactPhone(QStringLiteral("555-0100"), 4);
    editor.changeLocationContactPhone(QStringLiteral("555-0199"), 0);
    EXPECT_EQ(editor.selectedLocation().value()->contacts().phones_size(), 1) << "past the end appends, then 0 replaces";
    EXPECT_EQ(editor.selectedLocation().value()->contacts().phones(0), "555-0199");

    std::optional<bool> uploaded;
    // This saves the location into its group and then sends the whole customer. The first location
    // is checked too, because a wrong index would overwrite it.
    editor.uploadLocation().then([&uploaded](bool ok) { uploaded = ok; });
    EXPECT_EQ(uploaded, std::optional(true));
    ASSERT_EQ(fake.sent.size(), 1u);
    ASSERT_EQ(fake.sent[0].locations_size(), 2);
    EXPECT_EQ(fake.sent[0].locations(0).title(), "Main building");
    EXPECT_EQ(fake.sent[0].locations(1).title(), "Annex West");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"upsert", "select 5"}));
}

TEST_F(CustomerEditorStateTest, AnUploadSelectsTheCustomerWhateverTheAnswer)
{
    using Response = UpsertResponse<std::vector<customers::Customer>>;
    // Empty until the future answers, so a missing answer is told apart from a failed one.
    std::optional<Response> answer;
    editor.uploadCustomer().then([&answer](const Response& r) { answer = r; });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    EXPECT_TRUE(fake.calls.empty()) << "nothing to save, nothing sent";

    editor.createCustomerToEdit();
    editor.changeCustomerCode(QStringLiteral("C9"));
    fake.failUpsert = true;
    editor.uploadCustomer().then([&answer](const Response& r) { answer = r; });
    EXPECT_FALSE(answer->success);
    // A customer that was never saved has id 0, and that id is selected even though the upsert was
    // refused.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"upsert", "select 0"}));
    EXPECT_EQ(fake.sent[0].code(), "C9");
    EXPECT_EQ(editor.customerToEdit().value()->code, QStringLiteral("C9")) << "the edit stays for another try";
}

TEST_F(CustomerEditorStateTest, AnArchiveReloadsInOrderWhateverItsAnswer)
{
    fake.failArchive = true;
    bool done = false;
    (void)editor.archiveCustomer(*listedCustomer()).then([&done](const rx::Unit&) { done = true; });
    // The failed archive does not reach the caller as an error: the future completes, and both
    // reloads come before the selection, which thus finds the new lists.
    EXPECT_TRUE(done);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"archive 5", "sku locations", "customers", "select 5"}));

    fake.calls.clear();
    editor.createCustomerToEdit();
    // The id is still 0 here, which is how an unsaved customer is recognised.
    editor.archiveEditedCustomer();
    EXPECT_TRUE(fake.calls.empty()) << "a customer never saved has nothing to archive";
    editor.selectCustomerToEdit(listedCustomer());
    // The archive still fails at this point, and the exception stays inside the editor. Unlike
    // archiveCustomer, this call leaves reloading and selecting to its caller.
    editor.archiveEditedCustomer();
    EXPECT_EQ(fake.calls, std::vector<std::string>{"archive 5"}) << "no reload, no selection";
}

} // namespace OLP_TEST_FILE
