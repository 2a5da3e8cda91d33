// The location cards offscreen: the point-of-sale card's texts, the compact card of an
// accounts row and the account page's card with its contact facts and its menu.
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
#include "pages/accounts/LocationGroupCards.h"
#include "pages/accounts/LocationPosCard.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/CodeColors.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/inputs/AppTextField.h"
#include "pages/accounts/EditLocationPage.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks the location cards against a customers bloc that runs on a fake backend. Two free
// functions build the machines and the location, the fixture holds the bloc, a customer and a
// navigator, and push() shows a page there and runs the event loop before the test reads it. The
// menu and editor tests note the number of open modals first and then compare it after each
// action, so they depend on the menu being open already when the count is taken.
std::shared_ptr<UIPos> machine(int id, const QString& code, bool active = true, double level = 0.5, const QString& photo = {})
{
    auto pos = std::make_shared<UIPos>();
    pos->id = id;
    // Ten times the id, so the two numbers differ for the ids used here: machine 2 has 20. A
    // filter of {2, 4} therefore matches ids and not sku location ids.
    pos->skuLocationId = id * 10;
    pos->code = code;
    pos->title = QStringLiteral("Machine ") + code;
    pos->active = active;
    pos->productLevel = level;
    pos->referenceImageUrl = photo;
    return pos;
}

// The contacts stay unset, which is what the card without facts relies on. Street, city and zip
// are joined to "1 Dock Road, Springfield, 62701" on the compact card, and id 10 is how the "Add
// POS" test recognises this location.
customers::Location dock()
{
    customers::Location l;
    l.set_id(10);
    l.set_title("Dock");
    l.set_code("D1");
    l.set_address("1 Dock Road");
    l.set_city("Springfield");
    l.set_zip("62701");
    return l;
}

// Fixture with its own backend, bloc and navigator for a test. SetUp and TearDown both reset the
// BlocProvider, so the shared blocs that a test obtains from blocProvider() don't carry state into
// the next one.
class CustomerLocationCardsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        nav.resize(1280, 800);
        bloc = std::make_shared<CustomersBloc>(fake.backend());
        // Customer 1 is the record that the edit test fetches with getUICustomerById(1) and
        // changes through its first location group.
        fake.give({customerMessage(1, "Harbor", 0, 1)});
        bloc->inPosesBySkuLocationId(std::make_shared<PosesBySkuLocationId>());
        // A separate object from the bloc's customer 1, although id and title agree. Tests that
        // only read a card use this one; the test that saves fetches the bloc's own.
        customer = std::make_shared<UICustomer>();
        customer->id = 1;
        customer->code = QStringLiteral("C1");
        customer->title = QStringLiteral("Harbor");
    }
    void TearDown() override
    {
        // Modals go first, one per pass, and only when none is left are the pages beneath taken
        // out. The loop ends because each pass is meant to lower one of the two counts.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            // Taken out of the navigator before the delete, so that it no longer holds the page
            // when the page is destroyed.
            nav.removeWidget(w);
            delete w;
        }
        // Events posted while the pages closed are delivered here, before the blocs are reset.
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    // Returns the page under its own type, so a test can go on calling the card's methods. Showing
    // the navigator and running the events once lets the pending layout work happen before the
    // first check. Pages arrive from new and are deleted in TearDown, so a test must not delete
    // them itself.
    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Members are destroyed in reverse order: the navigator goes first, the bloc before the fake
    // backend it was built on, and the platform scope last. Keep this order when adding a member.
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    std::shared_ptr<CustomersBloc> bloc;
    std::shared_ptr<UICustomer> customer;
    Navigator nav;
};

TEST_F(CustomerLocationCardsTest, PosCardShowsCodeFillLevelOrInactiveMark)
{
    struct Case {
        bool active;
        double level;
        const char* photo;
        const char* shown;
        QColor overlay;
    };
    // The level is rounded, not cut off: 0.856 is 85.6 percent and shows "86 %". An active machine
    // at 0.0 still shows "0 %" and a bar, while an inactive one hides its 0.9 behind "Inactive".
    // The overlay colour follows the photo alone: white over a photo, black without one.
    const Case cases[] = {
        {true, 0.856, "", "86 %", Qt::black},
        {true, 0.0, "https://img.example/v.jpg", "0 %", Qt::white},
        {false, 0.9, "", "Inactive", Qt::black},
        {false, 0.9, "https://img.example/v.jpg", "Inactive", Qt::white},
    };
    for (const Case& c : cases) {
        PosCard card(machine(7, QStringLiteral("V-101"), c.active, c.level, QString::fromLatin1(c.photo)));
        EXPECT_EQ(card.width(), 200);
        EXPECT_EQ(card.codeText(), QStringLiteral("V-101"));
        EXPECT_EQ(card.titleText(), QStringLiteral("Machine V-101"));
        EXPECT_EQ(card.levelText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(card.levelBar() != nullptr, c.active) << "the bar for an active point of sale";
        EXPECT_EQ(card.inactiveDot() != nullptr, !c.active) << "the red dot for an inactive one";
        // The bar is null for the inactive cases, so its level is read only when it exists. It
        // keeps the exact 0.856, not the rounded 86 of the text.
        if (card.levelBar()) {
            EXPECT_DOUBLE_EQ(card.levelBar()->level(), c.level);
        }
        EXPECT_EQ(card.showsPhoto(), *c.photo != '\0');
        EXPECT_EQ(card.overlayColor(), c.overlay) << c.shown << " " << c.photo;
    }
    PosCard noPhoto(machine(7, QStringLiteral("V-101"), true, 0.856));
    saveWidgetPng(&noPhoto, QStringLiteral("pos-card-no-photo"));
    std::optional<int> opened;
    // The opener is registered globally and captures a local variable by reference, so the reset
    // at the end of the test has to run before that variable goes away.
    pageOpeners().openPointOfSale = [&opened](QWidget*, int id) { opened = id; };
    QTest::mouseClick(&noPhoto, Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_EQ(opened, std::optional<int>(7)) << "a tap opens the point of sale's page";
    resetPageRegistrationsForTests();
}

TEST_F(CustomerLocationCardsTest, CompactCardShowsTitleAddressAndOneRowOfPosCards)
{
    // Machine 2 is the only inactive one, placed in the middle so that its absence shows in the
    // list of codes.
    LocationGroup group(dock(), {machine(1, "A"), machine(2, "B", false), machine(3, "C"), machine(4, "D")});
    CompactLocationGroupCard unfiltered(*customer, group, {});
    EXPECT_EQ(unfiltered.titleText(), QStringLiteral("Dock"));
    EXPECT_EQ(unfiltered.addressText(), QStringLiteral("1 Dock Road, Springfield, 62701"));
    EXPECT_EQ(unfiltered.posCodes(), (QStringList{"A", "C", "D"})) << "without a filter, the active ones";
    // 600 for the cards, 48 for the two gaps and 16 more make 664.
    EXPECT_EQ(unfiltered.width(), 3 * 200 + 2 * 24 + 16);
    ASSERT_EQ(unfiltered.posCards().size(), 3);
    EXPECT_EQ(unfiltered.posCards()[0]->y(), unfiltered.posCards()[2]->y()) << "one row";

    // Id 2 names the inactive machine, which an explicit filter still brings in; A and C are
    // active but not listed, so they drop out.
    CompactLocationGroupCard filtered(*customer, group, {2, 4});
    EXPECT_EQ(filtered.posCodes(), (QStringList{"B", "D"})) << "with a filter, the filtered ones, inactive included";
    EXPECT_EQ(filtered.width(), 2 * 200 + 24 + 16);
    saveWidgetPng(&unfiltered, QStringLiteral("compact-location-card"));
}

TEST_F(CustomerLocationCardsTest, FullCardShowsTheContactsFactsAndNothingWithoutOne)
{
    customers::Location withContact = dock();
    withContact.mutable_contacts()->set_email("dock@harbor.example");
    withContact.mutable_contacts()->add_phones("555-0100");
    withContact.mutable_contacts()->add_phones("555-0101");
    // Repeats the first number on purpose: three entries must become two in the phone list.
    withContact.mutable_contacts()->add_phones("555-0100");
    withContact.mutable_contacts()->set_name("Pat Dock");
    auto* card = push(new LocationGroupDetailsCard(customer, LocationGroup(withContact, {machine(1, "A"), machine(2, "B", false)}), 0, bloc,
                                                   blocProvider().poses()));
    EXPECT_EQ(card->factLabels(), (QStringList{"Email", "Phone Number", "Contact Name"}));
    // The phone fact gives one value, the first number, even though the list beside it holds two.
    EXPECT_EQ(card->factValues(), (QStringList{"dock@harbor.example", "555-0100", "Pat Dock"}));
    ASSERT_TRUE(card->phones());
    EXPECT_EQ(card->phones()->count(), 2) << "each number once";
    card->phones()->setCurrentIndex(1);
    // QComboBox emits activated only when a user chooses an entry, not on setCurrentIndex, so the
    // signal is sent by hand to act out the choice. The card must then go back to entry 0.
    Q_EMIT card->phones()->activated(1);
    EXPECT_EQ(card->phones()->currentText(), QStringLiteral("555-0100")) << "the first number stays shown";
    EXPECT_EQ(card->posCards().size(), 2) << "inactive points of sale are shown too";
    saveWidgetPng(&nav, QStringLiteral("location-details-card"));

    // Never pushed or shown; its facts and point-of-sale cards can be read straight after
    // construction.
    LocationGroupDetailsCard bare(customer, LocationGroup(dock(), {}), 0, bloc, blocProvider().poses());
    EXPECT_TRUE(bare.factLabels().isEmpty()) << "no contact record, no facts";
    EXPECT_TRUE(bare.posCards().isEmpty());
}

TEST_F(CustomerLocationCardsTest, TheMenuOffersEditLocationAndAddPos)
{
    auto* card = push(new LocationGroupDetailsCard(customer, LocationGroup(dock(), {}), 0, bloc, blocProvider().poses()));
    card->menuButton()->click();
    QApplication::processEvents();
    ASSERT_TRUE(card->menuOpen());
    EXPECT_EQ(card->menuEntries(), (QStringList{"Edit Location", "Add POS"}));

    // Id 0 yields a customer object rather than null, with at least one location group, as front()
    // below needs.
    auto none = bloc->getUICustomerById(0);
    ASSERT_TRUE(none);
    auto* noCustomer = push(new LocationGroupDetailsCard(none, none->posGroups().front(), 0, bloc, blocProvider().poses()));
    noCustomer->openMenu();
    QApplication::processEvents();
    EXPECT_EQ(noCustomer->menuEntries(), (QStringList{"Add POS"})) << "the synthetic location cannot be edited";
}

TEST_F(CustomerLocationCardsTest, AddPosStartsANewPointOfSaleAtTheLocationAndKeepsAnInvalidOne)
{
    // The same bloc goes to the card, so what the card starts editing can be read back from it
    // here.
    auto poses = blocProvider().poses();
    auto* card = push(new LocationGroupDetailsCard(customer, LocationGroup(dock(), {}), 0, bloc, poses));
    card->openMenu();
    QApplication::processEvents();
    // Counted with the menu already open, so one more modal means that the editor was added and
    // the menu kept.
    const int before = nav.modalCount();
    card->addPos();
    QApplication::processEvents();
    // No value and a null pointer both end up as nullptr, so one assertion covers the two.
    const auto editing = poses->editingPos().valueOr(nullptr);
    ASSERT_TRUE(editing);
    EXPECT_EQ(editing->id, 0) << "a new point of sale";
    ASSERT_TRUE(editing->customerLocation);
    EXPECT_EQ(editing->customerLocation->id(), 10) << "it stands at the card's location";
    EXPECT_EQ(nav.modalCount(), before + 1) << "the editor opens over the menu";
    QPushButton* done = nullptr;
    // Only the top modal is searched, which keeps buttons of the menu and the page beneath out of
    // the result.
    for (auto* b : nav.topModal()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Done"))
            done = b;
    ASSERT_TRUE(done);
    // Pressed without filling anything in, so the new point of sale is still incomplete and must
    // be refused.
    done->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.modalCount(), before + 1) << "an invalid point of sale stays in the editor";
    EXPECT_TRUE(card->menuOpen());
}

TEST_F(CustomerLocationCardsTest, EditLocationWithoutTitleSendsNothingAndStaysOpen)
{
    // Taken from the bloc and not from the fixture's own customer, because this test goes on to
    // save the location through the bloc.
    const auto harbor = bloc->getUICustomerById(1);
    ASSERT_TRUE(harbor);
    auto* card = push(new LocationGroupDetailsCard(harbor, harbor->posGroups().front(), 0, bloc, blocProvider().poses()));
    card->openMenu();
    QApplication::processEvents();
    // Includes the open menu, which matters for the last count: if this is 1, the editor makes it
    // 2 and a successful save brings it to 0.
    const int before = nav.modalCount();
    card->editLocation();
    QApplication::processEvents();
    ASSERT_EQ(nav.modalCount(), before + 1);
    auto* editor = nav.topModal()->findChild<EditLocationPage*>();
    ASSERT_TRUE(editor);
    QLineEdit* title = editor->field(QStringLiteral("Title"))->lineEdit();
    title->selectAll();
    // Selecting all and pressing Backspace empties the field as a user would, by way of key
    // events, instead of setting the text from code.
    QTest::keyClick(title, Qt::Key_Backspace);
    QPushButton* done = nullptr;
    for (auto* b : nav.topModal()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Done"))
            done = b;
    ASSERT_TRUE(done);
    done->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->field(QStringLiteral("Title"))->errorText(), std::optional<QString>(QStringLiteral("Input location title")));
    EXPECT_EQ(fake.upserts, 0);
    EXPECT_EQ(nav.modalCount(), before + 1);

    // The same editor and line edit are still in use, since the refused save left them open.
    QTest::keyClicks(title, QStringLiteral("Dock B"));
    done->click();
    QApplication::processEvents();
    EXPECT_EQ(fake.upserts, 1) << "the corrected location is sent";
    EXPECT_EQ(nav.modalCount(), before - 1) << "the editor and the menu close";
    EXPECT_FALSE(card->menuOpen());
}

} // namespace OLP_TEST_FILE
