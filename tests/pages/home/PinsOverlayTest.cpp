/*
 * Shows pins in an overlay above a page with an app bar and follows what clicks and typed text do
 * to the bloc, the overlay and the navigator. A pin is added to the bloc, the entity maps are fed
 * into its sinks, and the overlay then draws the pins in groups of chips; a click on a chip goes
 * through the page opener of its group to the navigator. Openers, page registrations and the app
 * bar's handler are shared by the whole process, so the tests put them back. Closing may delete
 * the overlay, so it is watched through a QPointer.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "app/BlocFeeds.h"
#include "blocs/BlocProvider.h"
#include "blocs/shell/HelpFakes.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/StorageClient.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/home/HomePages.h"
#include "pages/home/PinChip.h"
#include "pages/home/PinsOverlay.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/PinButton.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The id is the key under which the fed maps hold the entity; title and code make the chip text,
// as in "Lobby (L8)".
std::shared_ptr<UIPos> pos(int id, const QString& title, const QString& code)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->title = title;
    p->code = code;
    return p;
}

std::shared_ptr<UICustomer> customer(int id, const QString& title, const QString& code)
{
    auto c = std::make_shared<UICustomer>();
    c->id = id;
    c->title = title;
    c->code = code;
    return c;
}

// The map shares the given pointers instead of copying the entities, so a test can tell by address
// that a pin carries the fed object.
template <class M>
PinEntityMap<M> mapOf(std::vector<std::shared_ptr<M>> items)
{
    auto m = std::make_shared<OrderedMap<int, std::shared_ptr<M>>>();
    for (auto& i : items)
        m->insert(i->id, i);
    return m;
}

// Reads the chips across all groups, in the order the overlay holds them.
QStringList chipTitles(const PinsOverlay& overlay)
{
    QStringList out;
    for (auto* chip : overlay.chips())
        out.append(chip->pin().pinTitle);
    return out;
}

} // namespace

class PinsOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The account code is part of the key the pins are stored under: "ACME" gives "ACME_pins",
        // which is read back below.
        StorageClient().setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
        bloc = std::make_shared<PinsBloc>(std::make_shared<StorageClient>());
        // A fixed size leaves room around the overlay's panel for a click that misses it.
        window.resize(1000, 700);
        auto* col = new QVBoxLayout(&window);
        col->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(&window);
        col->addWidget(nav);
        page = new QWidget();
        auto* pageCol = new QVBoxLayout(page);
        bar = new ZizidAppBar(AppBarOptions::oldDesign());
        pageCol->addWidget(bar);
        pageCol->addStretch(1);
        nav->push(page);
        window.show();
        // Lets the window be shown and laid out before a test clicks at positions in it.
        QApplication::processEvents();
    }
    // Openers set by a test capture its local variables by reference, so they must not stay
    // registered after it.
    void TearDown() override { resetPageRegistrationsForTests(); }
    // Gives each of the five sinks a value, an empty one for reports, products and warehouses, so
    // none is left without a first value. Tests that need the pins on screen add them and call
    // this before opening the overlay.
    void feed()
    {
        bloc->posesSink().add(mapOf<UIPos>({deliPos, lobby}));
        bloc->customersSink().add(mapOf<UICustomer>({deli}));
        bloc->reportsSink().add(std::make_shared<const ReportPresetsByKey>());
        bloc->productsSink().add(mapOf<UIProduct>({}));
        bloc->warehousesSink().add(mapOf<UIWarehouse>({}));
    }

    // Declared first, so the test platform stands before the bloc and the widgets are made and is
    // taken down after them.
    test::TestPlatformScope scope;
    std::shared_ptr<PinsBloc> bloc;
    // Parent of the navigator, which in turn holds the page and its bar. The raw pointers below
    // own nothing and must not be deleted.
    QWidget window;
    Navigator* nav = nullptr;
    QWidget* page = nullptr;
    ZizidAppBar* bar = nullptr;
    // "Deli" is both in this customer's title and in that of the first point of sale, while
    // "Lobby" is in one title only; the search test builds on that.
    std::shared_ptr<UICustomer> deli = customer(3, QStringLiteral("Main Street Deli"), QStringLiteral("MSD"));
    std::shared_ptr<UIPos> deliPos = pos(7, QStringLiteral("Deli Cooler"), QStringLiteral("C7"));
    std::shared_ptr<UIPos> lobby = pos(8, QStringLiteral("Lobby"), QStringLiteral("L8"));
};

TEST_F(PinsOverlayTest, WithoutPinsItSaysSo)
{
    feed();
    auto* overlay = PinsOverlay::showPinsDashboardOverlay(bar, bloc);
    EXPECT_TRUE(overlay->showsNoPins());
    EXPECT_EQ(overlay->searchField()->placeholderText(), QStringLiteral("Search"));
    EXPECT_EQ(overlay->clearButton()->text(), QStringLiteral("Clear"));
}

// The search decides about whole groups, not about single chips.
TEST_F(PinsOverlayTest, GroupsAreShownByKindAndFilteredBySearch)
{
    // Added through the bloc by value; the overlay gets their entities from the maps fed
    // afterwards.
    bloc->addPin(*deli);
    bloc->addPin(*deliPos);
    bloc->addPin(*lobby);
    bloc->setPinsSearchTerm(QStringLiteral("stale text")); // opening starts with an empty search
    feed();
    auto* overlay = PinsOverlay::showPinsDashboardOverlay(bar, bloc);
    // Only kinds with pins get a group: products, warehouses and reports are absent.
    EXPECT_EQ(overlay->shownGroupTitles(), (QStringList{QStringLiteral("Customers"), QStringLiteral("Point Of Sales")}));
    EXPECT_EQ(chipTitles(*overlay),
              (QStringList{QStringLiteral("Main Street Deli (MSD)"), QStringLiteral("Deli Cooler (C7)"), QStringLiteral("Lobby (L8)")}));
    test::saveWidgetPng(&window, QStringLiteral("pins_overlay"));

    // Typed in capitals to show that case does not matter. Only a point of sale matches, so the
    // customers' group goes.
    QTest::keyClicks(overlay->searchField(), QStringLiteral("LOBBY"));
    EXPECT_EQ(overlay->shownGroupTitles(), QStringList{QStringLiteral("Point Of Sales")});
    // Deli Cooler does not match "LOBBY" but stays, as its group is kept for the sake of Lobby:
    // two chips, not one.
    EXPECT_EQ(chipTitles(*overlay).size(), 2) << "a kept group shows all its pins";

    // The clear mark is an action of the line edit and not a button of its own, so it is taken as
    // the last one in the list.
    overlay->searchField()->actions().last()->trigger(); // the clear mark
    EXPECT_EQ(overlay->searchField()->text(), QString());
    EXPECT_EQ(overlay->shownGroupTitles().size(), 2);
}

TEST_F(PinsOverlayTest, ChipsRemoveAndOpenTheirPins)
{
    bloc->addPin(*deli);
    bloc->addPin(*lobby);
    feed();
    int opened = 0;
    pageOpeners().pins.pointOfSales = [&](const Pin& pin) -> QWidget* {
        ++opened;
        // Compared by address: the pin was added from a reference, so this pointer can only come
        // from the map fed above.
        EXPECT_EQ(pin.entity.get(), lobby.get());
        return new QLabel(QStringLiteral("details of ") + pin.pinTitle);
    };
    auto* overlay = PinsOverlay::showPinsDashboardOverlay(bar, bloc);
    // Turns null if closing deletes the overlay, which a plain pointer could not show. Deleted and
    // merely hidden both count as closed.
    QPointer<PinsOverlay> alive(overlay);

    // The first chip is the customer's, as its group comes first. Removing it takes effect in the
    // overlay and in the bloc, with no question asked.
    QTest::mouseClick(overlay->chips().first()->deleteButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(chipTitles(*overlay), QStringList{QStringLiteral("Lobby (L8)")});
    EXPECT_FALSE(bloc->isPinExisting(*deli));

    // The chips are read again, since the list has changed and Lobby is now first. The click goes
    // near the corner of the chip rather than to its centre, the default.
    QTest::mouseClick(overlay->chips().first(), Qt::LeftButton, {}, QPoint(8, 8));
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(nav->depth(), 2);
    EXPECT_EQ(qobject_cast<QLabel*>(nav->top())->text(), QStringLiteral("details of Lobby (L8)"));
    EXPECT_TRUE(alive.isNull() || !alive->isVisible()) << "the overlay closes first";
}

// Checks the lookup from group name to opener first, then what the overlay does when the opener is
// empty.
TEST_F(PinsOverlayTest, EachPinGroupOpensThroughItsOwnSlotAndAnEmptySlotOpensNothing)
{
    auto& pins = pageOpeners().pins;
    // Makes an opener whose widget shows the slot's name, so the text tells which slot was run. It
    // ignores the pin, so an empty Pin will do below.
    const auto naming = [](const char* slot) {
        return [slot](const Pin&) -> QWidget* { return new QLabel(QString::fromLatin1(slot)); };
    };
    pins.pointOfSales = naming("pointOfSales");
    pins.customers = naming("customers");
    pins.products = naming("products");
    pins.warehouses = naming("warehouses");
    pins.reports = naming("reports");
    struct Case {
        const char* group;
        const char* slot; // none: the group has no slot
    };
    // Case is ignored, as "Customers" and "PRODUCTS" show, but the spelling is not: "point of
    // sales" with spaces finds nothing, while "point_of_sales" does.
    const Case cases[] = {{"point_of_sales", "pointOfSales"}, {"Customers", "customers"}, {"PRODUCTS", "products"},
                          {"warehouses", "warehouses"},       {"reports", "reports"},      {"visits", nullptr},
                          {"point of sales", nullptr}};
    for (const Case& c : cases) {
        const PageOpeners::OpenPin* open = pins.forGroup(QString::fromLatin1(c.group));
        // An unknown group gives a null pointer, which has to be checked before the opener is
        // called.
        if (!c.slot) {
            EXPECT_EQ(open, nullptr) << c.group;
            continue;
        }
        ASSERT_NE(open, nullptr) << c.group;
        // The widget has no parent here, so the test owns it and deletes it at the end of each
        // turn.
        std::unique_ptr<QWidget> page((*open)(Pin{}));
        EXPECT_EQ(qobject_cast<QLabel*>(page.get())->text(), QString::fromLatin1(c.slot)) << c.group;
    }

    // A customer pin while the customers' slot is empty: the overlay closes, nothing opens.
    pins.customers = {};
    bloc->addPin(*deli);
    feed();
    auto* overlay = PinsOverlay::showPinsDashboardOverlay(bar, bloc);
    QPointer<PinsOverlay> alive(overlay);
    QTest::mouseClick(overlay->chips().first(), Qt::LeftButton, {}, QPoint(8, 8));
    QApplication::processEvents();
    // Still only the page from SetUp().
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

TEST_F(PinsOverlayTest, ClearEmptiesThePinsAndClosesTheOverlay)
{
    bloc->addPin(*lobby);
    feed();
    auto* overlay = PinsOverlay::showPinsDashboardOverlay(bar, bloc);
    QPointer<PinsOverlay> alive(overlay);
    // Presses a button of the confirmation by its text and gives false when no such alert is
    // visible, so the ASSERT_TRUE calls also prove that it was shown. The alert is a window of its
    // own and is therefore sought among the top-level widgets. It returns straight after the
    // click, because the alert and its buttons may be gone once the events are processed.
    const auto answer = [](const QString& text) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("clearPinsAlert"))
                for (auto* b : top->findChildren<QPushButton*>())
                    if (b->text() == text) {
                        b->click();
                        QApplication::processEvents();
                        return true;
                    }
        return false;
    };
    // "Clear" asks first; "Cancel" keeps every pin.
    QTest::mouseClick(overlay->clearButton(), Qt::LeftButton);
    ASSERT_TRUE(answer(QStringLiteral("Cancel")));
    EXPECT_FALSE(bloc->heldPins().empty());
    // Cancelling leaves the overlay open as well, so the same button can be clicked again.
    ASSERT_TRUE(alive && alive->isVisible());
    QTest::mouseClick(overlay->clearButton(), Qt::LeftButton);
    ASSERT_TRUE(answer(QStringLiteral("Clear")));
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    EXPECT_TRUE(bloc->heldPins().empty());
    // Clearing also reaches the storage: the key is still there, with an empty text.
    EXPECT_EQ(StorageClient().getKey(QStringLiteral("ACME_pins")).value(), QString());

    // A tap beside the panel closes it as well.
    auto* again = PinsOverlay::showPinsDashboardOverlay(bar, bloc);
    QPointer<PinsOverlay> second(again);
    // The overlay reaches beyond its panel, so a point in its corner is a click on the overlay
    // itself.
    QTest::mouseClick(again, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(second.isNull() || !second->isVisible());

    // And so does Escape, from its search field.
    auto* third = PinsOverlay::showPinsDashboardOverlay(bar, bloc);
    QPointer<PinsOverlay> last(third);
    // Sent to the field and not to the overlay: the key has to work while the user is typing a
    // search.
    QTest::keyClick(third->searchField(), Qt::Key_Escape);
    EXPECT_TRUE(last.isNull() || !last->isVisible());
}

// Goes through the real registration instead of opening the overlay directly as the other tests
// do.
TEST_F(PinsOverlayTest, EveryAppBarOpensTheRegistrysPins)
{
    BlocProviderDependencies deps;
    auto signIn = std::make_shared<test::FakeSignIn>();
    deps.signIn = [signIn]() { return signIn; };
    test::FakeHelpBackend help;
    // Captures a local by reference, so the registry has to be reset before help goes out of
    // scope, as the last line does.
    deps.helpBackend = [&help]() { return help.backend(); };
    BlocProvider::resetForTests(deps);
    // The bar was built earlier, in SetUp(), and still opens the overlay: the handler is looked up
    // on the click, not when a bar is made.
    registerHomePages();
    QTest::mouseClick(qobject_cast<QAbstractButton*>(bar->pinsButton()), Qt::LeftButton);
    auto* overlay = window.findChild<PinsOverlay*>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    overlay->closeOverlay();
    // The handler is static and would otherwise serve every bar of the tests that follow.
    ZizidAppBar::setPinsDashboardHandler({});
    resetPageRegistrationsForTests();
    BlocProvider::resetForTests();
}

TEST_F(PinsOverlayTest, PinButtonPinsUnpinsAndClosesItsMenu)
{
    // No feed() is needed here: pinning and the button's text go by the bloc's pins, not by the
    // entity maps.
    auto* pinButton = new PinButton(lobby, pinsFeedOf(bloc));
    auto options = AppBarOptions::oldDesign();
    // Two actions make the bar put them into a menu; the single one at the end of the test stands
    // in the bar itself.
    options.combinedActions = QList<QWidget*>{pinButton, new QPushButton(QStringLiteral("Edit"))};
    auto* withMenu = new ZizidAppBar(options);
    page->layout()->addWidget(withMenu);
    EXPECT_EQ(pinButton->text(), QStringLiteral("Pin Item"));

    withMenu->openActionsMenu();
    ASSERT_NE(withMenu->openMenu(), nullptr);
    // The click has to do two things, pin the item and close the menu, without also closing the
    // page beneath it.
    QTest::mouseClick(pinButton, Qt::LeftButton);
    EXPECT_TRUE(bloc->isPinExisting(*lobby));
    EXPECT_EQ(withMenu->openMenu(), nullptr) << "the menu closes";
    EXPECT_EQ(nav->depth(), 1) << "and the page stays";
    EXPECT_EQ(pinButton->text(), QStringLiteral("Unpin Item"));

    // Opened again, since the first click closed it. The same button now does the reverse, as its
    // text has followed the pin.
    withMenu->openActionsMenu();
    QTest::mouseClick(pinButton, Qt::LeftButton);
    EXPECT_FALSE(bloc->isPinExisting(*lobby));
    EXPECT_EQ(pinButton->text(), QStringLiteral("Pin Item"));

    // Alone in the bar it pins without closing anything.
    auto* single = new PinButton(deli, pinsFeedOf(bloc));
    auto one = AppBarOptions::oldDesign();
    one.combinedActions = QList<QWidget*>{single};
    page->layout()->addWidget(new ZizidAppBar(one));
    QTest::mouseClick(single, Qt::LeftButton);
    EXPECT_TRUE(bloc->isPinExisting(*deli));
    // With no menu to close, the button must not close the page in its place.
    EXPECT_EQ(nav->depth(), 1);
}

} // namespace OLP_TEST_FILE
