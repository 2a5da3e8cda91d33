// The truck pages offscreen: the settings hub's "Trucks" after "Routes", the list with its
// header, "Not assigned" drivers and archived trucks left out, the editor's number error
// that keeps it open, and the truck page's fields at desktop and phone widths.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "blocs/trucks/TrucksBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UITruck.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/InventoryParEditor.h"
#include "pages/pos/InventoryView.h"
#include "pages/pos/PosPages.h"
#include "pages/routes/RoutesPages.h"
#include "pages/trucks/EditTruckPage.h"
#include "pages/trucks/TruckDetailsPage.h"
#include "pages/trucks/TrucksGrid.h"
#include "pages/trucks/TrucksPage.h"
#include "pages/trucks/TrucksPages.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/TrucksPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

locations::Location truckLocation(int skuLocationId, int id, const char* code, int routeId, bool active)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    auto* t = l.mutable_truck();
    t->set_id(id);
    t->set_code(code);
    t->set_name(std::string("Truck ") + code);
    t->set_license_plate("IL 12" + std::to_string(id));
    t->set_route_id(routeId);
    t->set_active(active);
    return l;
}

// The child of that name the page shows now (replaced layouts are hidden until deleted).
template <class W>
W* shownChild(QWidget* page, const QString& name)
{
    for (auto* w : page->findChildren<W*>(name))
        if (w->isVisibleTo(page))
            return w;
    return nullptr;
}

} // namespace

class TrucksPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerRoutesPages();
        registerTrucksPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        client.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        auto routes = std::make_shared<IdMap<routes::Route>>();
        routes::Route r;
        r.set_id(5);
        r.set_code("North");
        routes->insert(5, std::make_shared<routes::Route>(r));
        client.cachesForTests().routes.add(routes);
        auto map = std::make_shared<IdMap<locations::Location>>();
        for (const auto& l : {truckLocation(3, 1, "T101", 5, true), truckLocation(4, 2, "T102", 0, true), truckLocation(5, 3, "T103", 0, false)})
            map->insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
        client.cachesForTests().locationsBySkuLocationId.add(map);
    }
    void TearDown() override
    {
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

TEST_F(TrucksPagesTest, TheHubListsTrucksAfterRoutesAndTheListLeavesArchivedOnesOut)
{
    const auto& panes = settingsPanes();
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0].title, QStringLiteral("Routes"));
    EXPECT_EQ(panes[1].title, QStringLiteral("Trucks"));
    EXPECT_EQ(panes[1].actionText, QStringLiteral("Add Truck"));
    auto* page = push(new TrucksPage());
    const auto& shown = page->grid()->shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->routeName, QStringLiteral("North"));
    EXPECT_EQ(shown[0]->driverName, QStringLiteral("No Driver"));
    EXPECT_TRUE(shown[1]->routeName.isEmpty());
    saveWidgetPng(&nav, QStringLiteral("trucks-page"));
    EXPECT_TRUE(pickerFeeds().trucks.editTruckPage) << "the picker offers \"Add Truck\"";
}

TEST_F(TrucksPagesTest, ALongTextWrapsInItsColumnAndItsRowGrowsToHoldIt)
{
    auto map = std::make_shared<IdMap<locations::Location>>();
    auto longOne = truckLocation(3, 1, "T101", 5, true);
    longOne.mutable_truck()->set_license_plate("Temporary plate issued by the county office, awaiting the permanent one");
    for (const auto& l : {longOne, truckLocation(4, 2, "T102", 0, true)})
        map->insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
    Ridozudo::instance().cachesForTests().locationsBySkuLocationId.add(map);
    nav.resize(900, 700);
    auto* page = push(new TrucksPage());
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("trucks-long-texts"));
    QLabel* plate = nullptr;
    QLabel* below = nullptr;
    for (auto* l : page->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(page))
            continue;
        if (l->text() == QString::fromStdString(longOne.truck().license_plate()))
            plate = l;
        if (l->text() == QStringLiteral("T102"))
            below = l;
    }
    ASSERT_TRUE(plate && below);
    const QRect needed = QFontMetrics(plate->font()).boundingRect(QRect(0, 0, plate->width(), 1 << 20), Qt::TextWordWrap, plate->text());
    EXPECT_GT(needed.height(), QFontMetrics(plate->font()).height()) << "more than one line at that width";
    EXPECT_LE(needed.height(), plate->height()) << "the whole plate shows, wrapped";
    EXPECT_GE(below->mapTo(page, QPoint(0, 0)).y(), plate->mapTo(page, QPoint(0, plate->height())).y()) << "the next row starts below it";
}

TEST_F(TrucksPagesTest, CreateTruckKeepsTheEditorOpenOnATakenNumber)
{
    auto* page = push(new TrucksPage());
    openTruckEditor(page, nullptr);
    QApplication::processEvents();
    EditTruckPage* editor = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<EditTruckPage*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    const auto handle = EditDialogHandle::of(editor);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    QTest::keyClicks(editor->numberField()->lineEdit(), QStringLiteral("T101"));
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->numberField()->errorText(), QStringLiteral("Truck number cannot be empty or duplicate existing"));
    saveWidgetPng(&nav, QStringLiteral("truck-editor-taken-number"));
    QTest::keyClicks(editor->numberField()->lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(editor->numberField()->errorText(), std::nullopt) << "a keystroke clears the error";
}

TEST_F(TrucksPagesTest, TheTruckPageShowsItsFieldsAtBothSizes)
{
    push(new TrucksPage());
    const auto truck = blocProvider().trucks()->allTrucks().value()[0];
    openTruckDetails(nav.currentWidget(), truck);
    QApplication::processEvents();
    auto* page = qobject_cast<TruckDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("truckTitle"))->text(), QStringLiteral("Truck Truck T101"));
    EXPECT_TRUE(shownChild<QWidget>(page, QStringLiteral("truckDetailsTablet")));
    EXPECT_FALSE(shownChild<QLabel>(page, QStringLiteral("truckFieldGVWR"))) << "empty fields are left out on large screens";
    saveWidgetPng(&nav, QStringLiteral("truck-details"));
    nav.resize(390, 800);
    QApplication::processEvents();
    EXPECT_TRUE(shownChild<QWidget>(page, QStringLiteral("truckDetailsMobile")));
    EXPECT_TRUE(shownChild<QLabel>(page, QStringLiteral("truckFieldGVWR"))) << "phones show every row";
    saveWidgetPng(&nav, QStringLiteral("truck-details-phone"));
}

TEST_F(TrucksPagesTest, TheTruckPageShowsItsStockAndAFailedParSaveKeepsChangePAROpen)
{
    registerPosPages();
    // The truck's stock as the location view loaded it: one line sold out (not shown).
    LocationInfoWithProducts info;
    auto location = std::make_shared<locations::Location>(truckLocation(3, 1, "T101", 5, true));
    info.location = location;
    for (const auto& [sku, amount] : std::vector<std::pair<int, int>>{{7, 5}, {8, 0}}) {
        UIInventoryCellItem cell;
        cell.inventory.set_sku_id(sku);
        cell.inventory.set_position("T-" + std::to_string(sku));
        cell.inventory.set_amount(amount);
        cell.inventory.set_par(12);
        cell.product = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(sku), QStringLiteral("Product %1").arg(sku));
        info.items.push_back(cell);
    }
    info.isLoading = false;
    push(new TrucksPage());
    openTruckDetails(nav.currentWidget(), blocProvider().trucks()->allTrucks().value()[0]);
    QTest::qWait(100);
    blocProvider().warehouses()->parEditing().inLocationInfoWithProducts(info);
    QApplication::processEvents();
    auto* page = qobject_cast<TruckDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    auto* view = shownChild<InventoryView>(page, QStringLiteral("inventoryView"));
    ASSERT_TRUE(view) << "the truck's stock is shown on large screens";
    EXPECT_EQ(view->shownCount(), 1) << "a line with no stock is not shown";
    saveWidgetPng(&nav, QStringLiteral("truck-details-stock"));

    view->openParEditor(info.items[0]);
    QApplication::processEvents();
    InventoryParEditor* editor = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<InventoryParEditor*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    editor->parField()->lineEdit()->selectAll();
    QTest::keyClicks(editor->parField()->lineEdit(), QStringLiteral("30"));
    EXPECT_EQ(blocProvider().warehouses()->parEditing().editingInventoryItem().value()->inventory.par(), 30);
    const auto handle = view->itemEditorHandle();
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    done->click();
    // The backend is out of reach: the dialog stays open with the edit and says so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->saveError()->isVisible(); }, 5000));
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->parField()->lineEdit()->text(), QStringLiteral("30"));
    saveWidgetPng(&nav, QStringLiteral("truck-change-par-failed"));
}

TEST_F(TrucksPagesTest, ThePickersTruckEditorHasAWayBackThatAsksBeforeDroppingTypedText)
{
    push(new QLabel(QStringLiteral("form")));
    auto* picker = push(new TrucksPicker(TrucksPicker::sync([](const std::shared_ptr<UITruck>&) {})));
    ASSERT_TRUE(picker->addTruckButton());
    // Typed or not, then the back arrow, then (when asked) the answer.
    struct Case {
        const char* typed;
        const char* answer;
        bool staysOpen;
    };
    const Case cases[] = {{"", nullptr, false}, {"T900", "Keep Editing", true}, {"T900", "Discard", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        picker->addTruckButton()->click();
        QApplication::processEvents();
        QPointer<EditTruckPage> editor = qobject_cast<EditTruckPage*>(picker->truckEditor());
        ASSERT_TRUE(editor);
        ASSERT_EQ(nav.currentWidget(), editor.data());
        QTest::keyClicks(editor->numberField()->lineEdit(), QString::fromUtf8(c.typed));
        auto* back = editor->findChild<QAbstractButton*>(QStringLiteral("appBarBack"));
        ASSERT_TRUE(back && back->isVisible()) << "a back arrow beside \"Done\"";
        QTest::mouseClick(back, Qt::LeftButton);
        QApplication::processEvents();
        CupertinoAlert* alert = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible() && a->objectName() == QLatin1String(kLeaveAlertName))
                alert = a;
        EXPECT_EQ(alert != nullptr, c.answer != nullptr);
        if (alert)
            for (QAbstractButton* b : alert->findChildren<QAbstractButton*>())
                if (b->text() == QLatin1String(c.answer)) {
                    b->click();
                    break;
                }
        QApplication::processEvents();
        EXPECT_EQ(nav.holds(editor), c.staysOpen);
        EXPECT_TRUE(nav.holds(picker)) << "the picker stays";
        if (nav.holds(editor))
            nav.removeRoute(editor);
    }
}

} // namespace OLP_TEST_FILE
