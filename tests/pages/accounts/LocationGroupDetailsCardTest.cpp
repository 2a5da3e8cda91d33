// The account page's location card offscreen: its contact's facts, its menu with "Edit
// Location" and "Add POS", and the editors the menu opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/CompactLocationGroupCard.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LevelBar.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/accounts/PosCard.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/CodeColors.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The card is pushed onto the fixture's navigator, its menu is opened and its actions are called
// directly, while the results are read from the blocs, the fake backend and the number of open
// modals. Editors stack above the menu: a refused input leaves both open, and a successful save
// closes both. LocationCardsFixture supplies the customer, the customers bloc and the teardown.
class LocationGroupDetailsCardTest : public ::testing::Test, public LocationCardsFixture {
protected:
    void SetUp() override { setUpCards(); }
    void TearDown() override { tearDownCards(); }
};

TEST_F(LocationGroupDetailsCardTest, FullCardShowsTheContactsFactsAndNothingWithoutOne)
{
    // A local copy, so the contact added here doesn't reach the card without contacts at the end
    // of the test.
    customers::Location withContact = dockLocation();
    withContact.mutable_contacts()->set_email("dock@harbor.example");
    withContact.mutable_contacts()->add_phones("555-0100");
    withContact.mutable_contacts()->add_phones("555-0101");
    // The same number as the first, so that three entries shrink to two.
    withContact.mutable_contacts()->add_phones("555-0100");
    withContact.mutable_contacts()->set_name("Pat Dock");
    auto* card = push(new LocationGroupDetailsCard(customer, LocationGroup(withContact, {locationMachine(1, "A"), locationMachine(2, "B", false)}), 0, bloc,
                                                   blocProvider().poses(), blocProvider().equipment()));
    // Labels and values are compared as two lists in the same order, so entry 1 of both is the
    // phone number.
    EXPECT_EQ(card->factLabels(), (QStringList{"Email", "Phone Number", "Contact Name"}));
    EXPECT_EQ(card->factValues(), (QStringList{"dock@harbor.example", "555-0100", "Pat Dock"}));
    ASSERT_TRUE(card->phones());
    EXPECT_EQ(card->phones()->count(), 2) << "each number once";
    card->phones()->setCurrentIndex(1);
    // Setting the index from code doesn't emit activated, so the test emits it to stand for a
    // user's choice of "555-0101"; the card must return to "555-0100".
    Q_EMIT card->phones()->activated(1);
    EXPECT_EQ(card->phones()->currentText(), QStringLiteral("555-0100")) << "the first number stays shown";
    EXPECT_EQ(card->posCards().size(), 2) << "inactive points of sale are shown too";
    saveWidgetPng(&nav, QStringLiteral("location-details-card"));

    // Built on the stack and never shown. With no contact set, the labels must be missing
    // altogether, not present with empty values.
    LocationGroupDetailsCard bare(customer, LocationGroup(dockLocation(), {}), 0, bloc, blocProvider().poses(), blocProvider().equipment());
    EXPECT_TRUE(bare.factLabels().isEmpty()) << "no contact record, no facts";
    EXPECT_TRUE(bare.posCards().isEmpty());
}

TEST_F(LocationGroupDetailsCardTest, TheMenuOffersEditLocationAndAddPos)
{
    auto* card = push(new LocationGroupDetailsCard(customer, LocationGroup(dockLocation(), {}), 0, bloc, blocProvider().poses(), blocProvider().equipment()));
    // The first card is opened through its button and the second through openMenu(), so both ways
    // to the menu are used.
    card->menuButton()->click();
    QApplication::processEvents();
    ASSERT_TRUE(card->menuOpen());
    EXPECT_EQ(card->menuEntries(), (QStringList{"Edit Location", "Add POS"}));

    auto none = bloc->getUICustomerById(0);
    ASSERT_TRUE(none);
    // front() needs at least one group, so the customer returned for id 0 must have one. Its menu
    // loses "Edit Location" but keeps "Add POS".
    auto* noCustomer = push(new LocationGroupDetailsCard(none, none->posGroups().front(), 0, bloc, blocProvider().poses(), blocProvider().equipment()));
    noCustomer->openMenu();
    QApplication::processEvents();
    EXPECT_EQ(noCustomer->menuEntries(), (QStringList{"Add POS"})) << "the synthetic location cannot be edited";
}

TEST_F(LocationGroupDetailsCardTest, AddPosStartsANewPointOfSaleAtTheLocationAndKeepsAnInvalidOne)
{
    // Kept in a variable because the card and the checks must look at the same bloc: addPos() puts
    // the new point of sale there.
    auto poses = blocProvider().poses();
    auto* card = push(new LocationGroupDetailsCard(customer, LocationGroup(dockLocation(), {}), 0, bloc, poses, blocProvider().equipment()));
    card->openMenu();
    QApplication::processEvents();
    // Taken after the menu has opened, so the menu is already part of the count.
    const int before = nav.modalCount();
    card->addPos();
    QApplication::processEvents();
    const auto editing = poses->editingPos().valueOr(nullptr);
    ASSERT_TRUE(editing);
    EXPECT_EQ(editing->id, 0) << "a new point of sale";
    ASSERT_TRUE(editing->customerLocation);
    EXPECT_EQ(editing->customerLocation->id(), 10) << "it stands at the card's location";
    EXPECT_EQ(nav.modalCount(), before + 1) << "the editor opens over the menu";
    QPushButton* done = nullptr;
    // Restricted to the top modal, here the point-of-sale editor, so that a button of the same
    // text further down isn't clicked.
    for (auto* b : nav.topModal()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Done"))
            done = b;
    ASSERT_TRUE(done);
    // The editor is left as it opened. Had the input been accepted, the count below would have
    // dropped.
    done->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.modalCount(), before + 1) << "an invalid point of sale stays in the editor";
    EXPECT_TRUE(card->menuOpen());
}

TEST_F(LocationGroupDetailsCardTest, EditLocationWithoutTitleSendsNothingAndStaysOpen)
{
    // The bloc's own customer 1 with its own location group, since the second half of the test
    // expects a save to reach the backend.
    const auto harbor = bloc->getUICustomerById(1);
    ASSERT_TRUE(harbor);
    auto* card = push(new LocationGroupDetailsCard(harbor, harbor->posGroups().front(), 0, bloc, blocProvider().poses(), blocProvider().equipment()));
    card->openMenu();
    QApplication::processEvents();
    const int before = nav.modalCount();
    card->editLocation();
    QApplication::processEvents();
    // Asserted before the editor is looked up, because topModal() would otherwise be the menu.
    ASSERT_EQ(nav.modalCount(), before + 1);
    auto* editor = nav.topModal()->findChild<EditLocationPage*>();
    ASSERT_TRUE(editor);
    QLineEdit* title = editor->field(QStringLiteral("Title"))->lineEdit();
    title->selectAll();
    // Leaves the title empty by way of a key event, so the editor learns of the change as it does
    // from a user.
    QTest::keyClick(title, Qt::Key_Backspace);
    QPushButton* done = nullptr;
    for (auto* b : nav.topModal()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Done"))
            done = b;
    ASSERT_TRUE(done);
    done->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->field(QStringLiteral("Title"))->errorText(), std::optional<QString>(QStringLiteral("Input location title")));
    // The error text alone wouldn't prove that the save stopped; the backend's counter does.
    EXPECT_EQ(fake.upserts, 0);
    EXPECT_EQ(nav.modalCount(), before + 1);

    QTest::keyClicks(title, QStringLiteral("Dock B"));
    done->click();
    QApplication::processEvents();
    EXPECT_EQ(fake.upserts, 1) << "the corrected location is sent";
    // One less than with only the menu open: a count of 1 before rises to 2 with the editor and
    // ends at 0.
    EXPECT_EQ(nav.modalCount(), before - 1) << "the editor and the menu close";
    EXPECT_FALSE(card->menuOpen());
}

} // namespace OLP_TEST_FILE
