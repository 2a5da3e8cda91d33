// The account editor on a stand-in backend: the editor changes a copy, a save sends the
// edited fields on the account as it is now, and the account is loaded again either way.
#include <gtest/gtest.h>

#include "blocs/settings/AccountEditorState.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The editor is declared last because its initializer calls backend(), whose lambdas use the
// members above; those are then already built, and they outlive the editor. GoogleTest makes a new
// object for each test, so the counters start from zero.
struct AccountEditorStateTest : ::testing::Test {
    std::vector<accounts::Account> saved;
    int reloads = 0;
    std::vector<bool> saving;
    // Three outcomes in one value: true is an accepted save, false a rejected one, and empty a
    // future that fails with an error.
    std::optional<bool> answer = true;
    AccountEditorState editor{backend()};

    AccountEditorBackend backend()
    {
        AccountEditorBackend b;
        b.upsertAccount = [this](const accounts::Account& a) {
            saved.push_back(a);
            if (!answer)
                return rx::Future<bool>::failed(rx::makeError(std::runtime_error("UNAVAILABLE: down")));
            return rx::Future<bool>::ready(*answer);
        };
        b.getAccount = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.setSaving = [this](bool on) { saving.push_back(on); };
        return b;
    }

    // Stands for the account arriving from the cache. Each call hands over a new object, so a
    // second call during an edit acts as a change made elsewhere.
    void publish(const char* title, const char* logo)
    {
        accounts::Account a;
        a.set_title(title);
        a.mutable_contacts()->set_logo(logo);
        editor.inAccount(std::make_shared<const accounts::Account>(a));
    }
};

} // namespace

TEST_F(AccountEditorStateTest, NothingIsEditedBeforeTheAccount)
{
    EXPECT_FALSE(editor.hasAccount());
    EXPECT_FALSE(editor.editAccount());
    editor.changeTitle(QStringLiteral("Ignored"));
    EXPECT_FALSE(editor.editingAccount().hasValue());
    EXPECT_FALSE(editor.completeEditAccount().value());
    editor.inAccount(nullptr);
    EXPECT_FALSE(editor.hasAccount()) << "no account is none";
    EXPECT_TRUE(saved.empty());
}

TEST_F(AccountEditorStateTest, TheEditedFieldsGoOnTheAccountAsItIsNow)
{
    publish("Demo Vending", "static/logo.jpeg");
    ASSERT_TRUE(editor.editAccount());
    editor.changeTitle(QStringLiteral("North Vending"));
    editor.changeEmail(QStringLiteral("office@example.com"));
    editor.changeStatementNote(QStringLiteral("Your statement"));
    // The edit works on its own copy, so the published account keeps its title until a save.
    EXPECT_EQ(editor.account().value()->title(), "Demo Vending");
    // The logo changes while the edit is open. The save must take the title from the edit and the
    // logo from this newer account; sending the copy made at editAccount would bring back the old
    // logo.
    publish("Demo Vending", "static/new.jpeg");
    EXPECT_TRUE(editor.completeEditAccount().value());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].title(), "North Vending");
    EXPECT_EQ(saved[0].contacts().email(), "office@example.com");
    EXPECT_EQ(saved[0].statement_email_body(), "Your statement");
    EXPECT_EQ(saved[0].contacts().logo(), "static/new.jpeg");
    EXPECT_EQ(reloads, 1);
    // The flag goes up once and comes down once, so the page cannot stay in its saving state.
    EXPECT_EQ(saving, (std::vector<bool>{true, false}));
}

TEST_F(AccountEditorStateTest, AFailedOrRejectedSaveReloadsAndKeepsTheEdit)
{
    publish("Demo Vending", "");
    ASSERT_TRUE(editor.editAccount());
    editor.changePhone(QStringLiteral("555-0100"));
    // The second round saves without calling editAccount again, which works only because the first
    // failure left the edit open.
    for (const std::optional<bool>& a : {std::optional<bool>(false), std::optional<bool>()}) {
        answer = a;
        EXPECT_FALSE(editor.completeEditAccount().value());
        EXPECT_EQ(editor.editingAccount().value()->contacts().phone(), "555-0100");
    }
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(saving, (std::vector<bool>{true, false, true, false}));
}

} // namespace OLP_TEST_FILE
