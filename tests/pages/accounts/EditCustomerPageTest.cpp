// The customer editor offscreen: its error texts and keystrokes, its tags row, its payment
// choices and the archive of a stored account.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountListItem.h"
#include "pages/accounts/AccountsPage.h"
#include "pages/accounts/BalanceTypePicker.h"
#include "pages/accounts/CompactLocationGroupCard.h"
#include "pages/accounts/EditCustomerPage.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/accounts/PaymentPeriodPicker.h"
#include "pages/accounts/PaymentTypePicker.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The customer editor page and the test share one CustomersBloc: the test changes or validates the
// edited customer through bloc->editor(), and the page must show the result, while typing in the
// page must reach the bloc. The customer to edit is therefore chosen in the bloc before a page is
// built. AccountsPagesFixture supplies the bloc, the fake backend and the navigator.
class EditCustomerPageTest : public ::testing::Test, public AccountsPagesFixture {
protected:
    void SetUp() override { setUpAccounts(); }
    void TearDown() override { tearDownAccounts(); }
};

TEST_F(EditCustomerPageTest, CustomerEditorShowsItsErrorTexts)
{
    bloc->editor().createCustomerToEdit();
    auto* editor = push(new EditCustomerPage(bloc));
    // Validation is called on the bloc, not through a button of the page, so the texts checked
    // next reach the fields by way of the shared state.
    EXPECT_FALSE(bloc->editor().validateCustomer());
    EXPECT_EQ(editor->field(QStringLiteral("Title"))->errorText(), std::optional<QString>(QStringLiteral("Input customer title")));
    EXPECT_EQ(editor->field(QStringLiteral("Code"))->errorText(), std::optional<QString>(QStringLiteral("Input customer code")));
    saveWidgetPng(&nav, QStringLiteral("edit-customer"));
    // Typing does two things at once: it updates the customer in the bloc and removes the error
    // that the failed validation left on this field.
    QTest::keyClicks(editor->field(QStringLiteral("Title"))->lineEdit(), QStringLiteral("Harbor"));
    EXPECT_EQ(bloc->editor().customerToEdit().value()->title, QStringLiteral("Harbor")) << "every keystroke reaches the bloc";
    EXPECT_FALSE(editor->field(QStringLiteral("Title"))->errorText());
}

TEST_F(EditCustomerPageTest, CustomerEditorShowsTagsAndArchivesOnlyAnExistingAccount)
{
    accounts::Tag kind;
    kind.set_name("Segment");
    kind.add_values("School");
    kind.add_values("Office");
    bloc->inCustomerTagCategories({kind});

    bloc->editor().createCustomerToEdit();
    auto* created = push(new EditCustomerPage(bloc));
    // The button is looked up by its object name, so renaming it would make this check pass for
    // the wrong reason; the lookup for the stored account below guards against that.
    EXPECT_FALSE(created->findChild<QPushButton*>(QStringLiteral("archiveAccount"))) << "a new account has nothing to archive";
    EXPECT_EQ(created->choiceValue(QStringLiteral("Payment Period")), QString()) << "a new account's period is the empty text";
    EXPECT_EQ(created->choiceValue(QStringLiteral("Payment Type")), QStringLiteral("None"));
    // Changed in the bloc while the page is open, and expected on the page at once, without
    // running the event loop.
    bloc->editor().changeCustomerPaymentPeriod(QStringLiteral("Quarterly"));
    EXPECT_EQ(created->choiceValue(QStringLiteral("Payment Period")), QStringLiteral("Quarterly"));
    auto* tags = created->tagsEditor();
    ASSERT_TRUE(tags);
    EXPECT_TRUE(tags->chipTexts().isEmpty());

    TagMap chosen;
    // Category and value are joined for the chip: "Segment" with "School" gives "Segment: School".
    // "Office" is offered but not chosen, so it must not appear.
    chosen.insert(QStringLiteral("Segment"), QStringList{QStringLiteral("School")});
    bloc->editor().changeCustomerTags(chosen);
    QApplication::processEvents();
    // Fetched again after the events have run, so the check doesn't depend on the earlier widget
    // surviving the change.
    tags = created->tagsEditor();
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->chipTexts(), (QStringList{"Segment: School"})) << "the row shows the edited customer's tags";

    // Switches the bloc from the new customer to stored account 1; the page built next must take
    // its values from that one.
    bloc->editor().selectCustomerToEdit(bloc->getUICustomerById(1));
    bool archived = false;
    auto* editor = push(new EditCustomerPage(bloc, [&archived]() { archived = true; }));
    // The two kinds of account differ here: a missing period reads "None" for a stored one and is
    // empty text for a new one.
    EXPECT_EQ(editor->choiceValue(QStringLiteral("Payment Period")), QStringLiteral("None")) << "a stored account without a period";
    EXPECT_EQ(editor->choiceValue(QStringLiteral("Payment Type")), QStringLiteral("None"));
    auto* archive = editor->findChild<QPushButton*>(QStringLiteral("archiveAccount"));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->text(), QStringLiteral("Archive Account"));
    saveWidgetPng(editor, QStringLiteral("edit-customer-existing"));
    archive->click();
    EXPECT_TRUE(archived);
    // Comparing the whole list shows that account 1 was archived exactly once and nothing else
    // was.
    EXPECT_EQ(fake.archivedIds, (std::vector<int>{1}));
}

} // namespace OLP_TEST_FILE
