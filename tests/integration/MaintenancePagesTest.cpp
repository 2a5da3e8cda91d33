// The maintenance family with the demo account, through the real channel to the stand-in
// backend: the blocs' loads, the maintenance page (cards, table, chips, also at phone
// width), a call's detail page, the equipment editor and the history pages, and every write
// they make, each also refused by the backend.
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/equipment/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/service_calls/ServiceCallDetailsBloc.h"
#include "blocs/service_calls/ServiceCallsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIUser.h"
#include "pages/equipment/EditEquipmentDialog.h"
#include "pages/equipment/PlacementHistoryPage.h"
#include "pages/maintenance/MaintenanceCard.h"
#include "pages/maintenance/MaintenanceDetailPage.h"
#include "pages/maintenance/MaintenanceInfoBar.h"
#include "pages/maintenance/MaintenancePage.h"
#include "pages/maintenance/MaintenancePages.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "pages/serviceCalls/AssignUserPage.h"
#include "pages/serviceCalls/EditServiceCallPage.h"
#include "pages/serviceCalls/ServiceCallPages.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/pickers/UserPicker.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class MaintenancePagesTest : public FieldCallsFixture {
protected:
    static inline const std::string kUpdateCalls = "/service_calls.ServiceCallsService/UpdateServiceCalls";
    static inline const std::string kUpsertEquipment = "/equipment.EquipmentService/UpsertEquipment";
    static inline const std::string kArchive = "/equipment.EquipmentService/ArchiveEquipments";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerMaintenancePages();
        await(Ridozudo::instance().loadData(), 30000);
        await(Ridozudo::instance().loadServiceCalls(), 15000);
        await(Ridozudo::instance().loadEquipment(), 15000);
        auto& r = blocProvider();
        ASSERT_TRUE(waitUntil([&] { return !r.serviceCalls()->uiServiceCalls().valueOr({}).empty(); }, 15000));
        ASSERT_TRUE(waitUntil([&] { return !r.maintenance()->outUIMaintenance().valueOr({}).empty(); }, 15000));
        nav.resize(1280, 900);
        nav.show();
    }
    void TearDown() override
    {
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    UIServiceCallPtr call(const std::function<bool(const UIServiceCall&)>& match) const
    {
        for (const auto& c : blocProvider().serviceCalls()->uiServiceCalls().value())
            if (match(*c))
                return c;
        return nullptr;
    }

    std::shared_ptr<UIUser> technician() const
    {
        for (const auto& [id, u] : *Ridozudo::instance().users.value())
            if (std::find(u->roles().begin(), u->roles().end(), "service") != u->roles().end())
                return std::make_shared<UIUser>(UIUser::fromGrpc(*u));
        return nullptr;
    }

    Navigator nav;
};

TEST_F(MaintenancePagesTest, TheDemoCallsLoadWithTheirTechniciansMachinesAndPhotos)
{
    const auto& calls = blocProvider().serviceCalls()->uiServiceCalls().value();
    ASSERT_GE(calls.size(), 9u);
    int assigned = 0;
    for (const auto& c : calls) {
        ASSERT_TRUE(c->pos) << "every demo call is at a point of sale";
        ASSERT_TRUE(c->equipment) << "on the machine at its point of sale";
        EXPECT_FALSE(c->customerTitle.isEmpty());
        // At the customer's location the point of sale stands at, as the table shows it.
        EXPECT_EQ(c->locationId.value_or(0), c->pos->location_id());
        EXPECT_FALSE(c->locationTitle.isEmpty());
        EXPECT_NE(c->locationTitle, QStringLiteral("unknown"));
        if (c->dispatchedTo) {
            ++assigned;
            EXPECT_TRUE(std::find(c->dispatchedTo->roles().begin(), c->dispatchedTo->roles().end(), "service") != c->dispatchedTo->roles().end());
        }
    }
    EXPECT_GE(assigned, 2);
    const auto photographed = call([](const UIServiceCall& c) { return !c.images.isEmpty(); });
    ASSERT_TRUE(photographed);
    EXPECT_TRUE(photographed->images.front().startsWith(QStringLiteral("https://"))) << photographed->images.front().toStdString();
    // An open and a closed call on one machine: one entry, the newest call.
    const auto open = call([](const UIServiceCall& c) { return c.problem == QStringLiteral("Cooler too warm again"); });
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->closedAt);
    int entries = 0;
    for (const auto& e : blocProvider().maintenance()->outUIMaintenance().value())
        if (e->serviceCall && e->serviceCall->equipment && e->serviceCall->equipment->id() == open->equipment->id()) {
            ++entries;
            EXPECT_EQ(e->serviceCall, open);
        }
    EXPECT_EQ(entries, 1);
    // The piece on a truck stands in stock.
    bool onTruck = false;
    for (const auto& e : blocProvider().equipment()->equipmentAtWarehouses().value())
        onTruck = onTruck || (e->code && *e->code == QStringLiteral("EQ-TRUCK"));
    EXPECT_TRUE(onTruck);
    // One machine's history comes from the backend.
    blocProvider().serviceCalls()->setCurrentEquipmentId(open->equipment->id());
    ASSERT_TRUE(waitUntil([&] { return blocProvider().serviceCalls()->equipmentServiceCalls().valueOr(std::nullopt).has_value(); }));
    EXPECT_GE(blocProvider().serviceCalls()->equipmentServiceCalls().value()->size(), 2u);
}

TEST_F(MaintenancePagesTest, ThePageCountsCallsFiltersByTileAndChipAndShowsCardsOrTable)
{
    ASSERT_TRUE(drawerPage(DrawerPage::maintenance)) << "the drawer offers the page";
    auto* page = static_cast<MaintenancePage*>(drawerPage(DrawerPage::maintenance)());
    nav.push(page);
    QTest::qWait(300);
    const auto& calls = blocProvider().serviceCalls()->uiServiceCalls().value();
    const auto counts = MaintenanceInfoBar::counts(calls);
    EXPECT_EQ(counts[0], static_cast<int>(calls.size()));
    EXPECT_TRUE(page->infoBar()->tile(ServiceCallFilterCategory::ALL)->text().endsWith(QString::number(calls.size())));
    EXPECT_FALSE(page->shownEntries().empty());
    EXPECT_GT(page->grid()->itemCount(), 0);
    saveWidgetPng(&nav, QStringLiteral("maintenance_grid"));

    // "Closed": only closed calls, no equipment entries.
    QTest::mouseClick(page->infoBar()->tile(ServiceCallFilterCategory::CLOSED), Qt::LeftButton);
    QTest::qWait(100);
    ASSERT_FALSE(page->shownEntries().empty());
    for (const auto& e : page->shownEntries())
        ASSERT_TRUE(e->serviceCall && e->serviceCall->closedAt);
    QTest::mouseClick(page->infoBar()->tile(ServiceCallFilterCategory::ALL), Qt::LeftButton);
    QTest::qWait(100);

    // A technician keeps only the calls assigned to them.
    const auto tech = technician();
    ASSERT_TRUE(tech);
    page->setSelectedUser(tech);
    EXPECT_EQ(page->userChip()->text(), QStringLiteral("Assigned To: ") + tech->name.value_or(QString()));
    ASSERT_FALSE(page->shownEntries().empty());
    for (const auto& e : page->shownEntries())
        EXPECT_EQ(e->serviceCall->dispatchedTo->id(), tech->id);
    page->setSelectedUser(nullptr);
    page->setSelectedPosTypes({PosType::micromarket});
    EXPECT_EQ(page->posTypeChip()->text(), QStringLiteral("Pos Types: Micromarket"));
    EXPECT_TRUE(page->shownEntries().empty()) << "the demo calls are all at machines";
    EXPECT_FALSE(page->isNoDataShown()) << "chips that remove every entry show no \"No Data\"";
    page->setSelectedPosTypes({});

    // The table, sorted by VEQ code ascending after the first tap.
    page->setViewIndex(1);
    page->sortBy(0);
    QTest::qWait(200);
    auto* table = page->findChild<AppTable*>(QStringLiteral("maintenanceTable"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows().size(), page->shownEntries().size());
    for (const auto& e : page->shownEntries()) {
        if (e->serviceCall) {
            EXPECT_FALSE(maintenancerules::tableCell(*e, 8).value_or(QString()).isEmpty()) << "the \"Location\" column";
        }
    }
    saveWidgetPng(&nav, QStringLiteral("maintenance_table"));
    nav.resize(400, 800);
    page->setViewIndex(0);
    QTest::qWait(300);
    saveWidgetPng(&nav, QStringLiteral("maintenance_phone"));
}

TEST_F(MaintenancePagesTest, CreatingACallWaitsForTheUploadAndKeepsTheInputWhenRefused)
{
    auto calls = blocProvider().serviceCalls();
    calls->createServiceCall();
    calls->changeDescription(QStringLiteral("Glass cracked"));
    const auto pos = blocProvider().poses()->uiPoses().value().front();
    calls->changePos(*pos);
    server().failMethod(kUpdateCalls, grpc::StatusCode::INTERNAL, "refused");
    EXPECT_FALSE(await(calls->submitServiceCall()));
    EXPECT_EQ(calls->editingServiceCall().value()->problem, QStringLiteral("Glass cracked"));
    server().clearControls();
    const auto before = calls->uiServiceCalls().value().size();
    EXPECT_TRUE(await(calls->submitServiceCall()));
    const auto sent = lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls);
    ASSERT_EQ(sent.service_calls_size(), 1);
    EXPECT_EQ(sent.service_calls(0).problem(), "Glass cracked");
    EXPECT_EQ(sent.service_calls(0).point_of_sale_id(), pos->id);
    ASSERT_TRUE(waitUntil([&] { return calls->uiServiceCalls().value().size() == before + 1; }, 15000)) << "the calls reload";
}

TEST_F(MaintenancePagesTest, TheCreateDialogSaysWhatIsMissingAndClosesOnlyAfterTheUpload)
{
    auto* page = new MaintenancePage();
    nav.push(page);
    QTest::qWait(100);
    page->addServiceCall();
    QTest::qWait(200);
    auto handle = EditDialogHandle::of(nav.findChild<EditServiceCallPage*>());
    ASSERT_TRUE(handle.navigator());
    auto* editor = handle.navigator()->findChild<EditServiceCallPage*>();
    ASSERT_TRUE(editor);
    auto* done = static_cast<QPushButton*>(handle.doneButton());
    QTest::mouseClick(done, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(editor->errorText(), QStringLiteral("Describe the issue"));
    QTest::keyClicks(editor->issueField(), QStringLiteral("Lights out"));
    EXPECT_EQ(editor->errorText(), QString()) << "typing clears the error";
    QTest::mouseClick(done, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(editor->errorText(), QStringLiteral("Pick a POS"));
    editor->pickPos(blocProvider().poses()->uiPoses().value().front());
    QTest::mouseClick(editor->prioritySwitch(), Qt::LeftButton);
    EXPECT_EQ(blocProvider().serviceCalls()->editingServiceCall().value()->priority, QStringLiteral("High"));
    saveWidgetPng(handle.navigator(), QStringLiteral("service_call_editor"));
    server().failMethod(kUpdateCalls, grpc::StatusCode::INTERNAL, "refused");
    QTest::mouseClick(done, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpdateCalls).empty(); }));
    QTest::qWait(200);
    ASSERT_TRUE(nav.findChild<EditServiceCallPage*>()) << "a refused upload keeps the dialog and the input";
    EXPECT_EQ(editor->issueField()->toPlainText(), QStringLiteral("Lights out"));
    server().clearControls();
    QTest::mouseClick(done, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateCalls).size() >= 2; }));
    EXPECT_TRUE(waitUntil([&] { return !handle.navigator() || !handle.navigator()->isVisible(); })) << "closes on success";
}

TEST_F(MaintenancePagesTest, TheDetailPageAssignsClosesAndSendsTextsOnLeaving)
{
    const auto open = call([](const UIServiceCall& c) { return !c.closedAt && !c.dispatchedTo; });
    ASSERT_TRUE(open);
    auto* from = new QWidget;
    nav.push(from);
    openMaintenanceEntry(from, std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(open)));
    auto* page = qobject_cast<MaintenanceDetailPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->serviceCallPart());
    EXPECT_EQ(page->serviceCallPart()->assignButton()->text(), QStringLiteral("Assign"));
    QTest::qWait(300);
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
    page->serviceCallPart()->resolutionField()->setPlainText(QStringLiteral("Replaced the fan"));
    nav.pop();
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpdateCalls).empty(); }));
    const auto sent = lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls).service_calls(0);
    EXPECT_EQ(sent.resolution(), "Replaced the fan");
    EXPECT_EQ(sent.problem(), open->problem.value_or(QString()).toStdString());
}

TEST_F(MaintenancePagesTest, TheEditorRefusesMissingFieldsThenCreatesEditsMovesAndArchives)
{
    auto* host = new QWidget;
    nav.push(host);
    auto equipment = blocProvider().equipment();
    equipment->createEquipment();
    auto handle = showEditEquipmentDialog(host, QStringLiteral("Create Equipment"));
    QTest::qWait(200);
    auto* form = handle.navigator()->findChild<EditEquipmentPage*>();
    ASSERT_TRUE(form);
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(form->errorTexts(), (QStringList{QStringLiteral("Pick POS location "), QStringLiteral("Description is empty"),
                                               QStringLiteral("VEQ Code is empty")}));
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("12.5x"));
    EXPECT_EQ(form->errorTexts(), QStringList{QStringLiteral("Price is not valid")});
    form->field(QStringLiteral("Purchase Price"))->clear();
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("0.29"));
    QTest::keyClicks(form->field(QStringLiteral("Description")), QStringLiteral("Spare coffee brewer"));
    QTest::keyClicks(form->field(QStringLiteral("VEQ Code")), QStringLiteral("EQ-NEW-1"));
    const auto warehouse = Ridozudo::instance().locationsBySkuLocationId.value()->value(1);
    ASSERT_TRUE(warehouse);
    equipment->changeLocation(*warehouse);
    saveWidgetPng(handle.navigator(), QStringLiteral("equipment_editor"));
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    QTest::qWait(200);
    auto* confirmation = handle.navigator()->findChild<EquipmentConfirmationPage*>();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(confirmation->rowTexts().contains(QStringLiteral("Purchase Price: 0.29")));
    saveWidgetPng(handle.navigator()->window(), QStringLiteral("equipment_confirmation"));
    auto* apply = handle.navigator()->findChild<QPushButton*>(QStringLiteral("applyEquipment"));
    ASSERT_TRUE(apply);
    server().failMethod(kUpsertEquipment, grpc::StatusCode::INTERNAL, "refused");
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpsertEquipment).empty(); }));
    QTest::qWait(200);
    EXPECT_TRUE(handle.navigator() && handle.navigator()->findChild<EquipmentConfirmationPage*>()) << "a refused save stays on the step";
    server().clearControls();
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& e : equipment->outUiEquipmentList().valueOr({}))
            if (e->code && *e->code == QStringLiteral("EQ-NEW-1"))
                return true;
        return false;
    }, 15000));
    UIEquipmentPtr created;
    for (const auto& e : equipment->outUiEquipmentList().value())
        if (e->code && *e->code == QStringLiteral("EQ-NEW-1"))
            created = e;
    EXPECT_EQ(created->costPaid, 29);

    // Moved to the second warehouse, then archived.
    equipment->editEquipment(*created);
    const auto north = Ridozudo::instance().locationsBySkuLocationId.value()->value(2);
    server().failMethod(kUpsertEquipment, grpc::StatusCode::INTERNAL, "refused");
    EXPECT_FALSE(await(equipment->moveEquipmentToWarehouse(*north)));
    EXPECT_EQ(equipment->returnCurrentEquipment()->skuLocationId, 1) << "a refused move keeps the piece where it was";
    server().clearControls();
    EXPECT_TRUE(await(equipment->moveEquipmentToWarehouse(*north)));
    EXPECT_EQ(lastRequest<equipment::UpsertEquipmentRequest>(kUpsertEquipment).equipment(0).sku_location_id(), 2);
    EXPECT_TRUE(await(equipment->archiveEquipment(*created->id), 15000));
    EXPECT_EQ(lastRequest<equipment::ArchiveEquipmentsRequest>(kArchive).ids(0), *created->id);
}

TEST_F(MaintenancePagesTest, AnUnreadablePriceKeepsTheEditorOnTheFormAndSendsNothing)
{
    auto* host = new QWidget;
    nav.push(host);
    auto equipment = blocProvider().equipment();
    equipment->createEquipment();
    auto handle = showEditEquipmentDialog(host, QStringLiteral("Create Equipment"));
    QTest::qWait(100);
    auto* form = handle.navigator()->findChild<EditEquipmentPage*>();
    ASSERT_TRUE(form);
    const auto warehouse = Ridozudo::instance().locationsBySkuLocationId.value()->value(1);
    ASSERT_TRUE(warehouse);
    equipment->changeLocation(*warehouse);
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("12,50"));
    EXPECT_EQ(form->errorTexts(), QStringList{QStringLiteral("Price is not valid")});
    QTest::keyClicks(form->field(QStringLiteral("Description")), QStringLiteral("Spare coffee brewer"));
    QTest::keyClicks(form->field(QStringLiteral("VEQ Code")), QStringLiteral("EQ-COMMA-1"));
    EXPECT_TRUE(form->errorTexts().isEmpty()) << "typing elsewhere clears the errors shown";
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_FALSE(handle.navigator()->findChild<EquipmentConfirmationPage*>()) << "Next stays on the form";
    EXPECT_EQ(form->errorTexts(), QStringList{QStringLiteral("Price is not valid")});
    EXPECT_FALSE(await(equipment->uploadEquipment())) << "the copy holding 0.00 is not saved";
    EXPECT_TRUE(callsOf(kUpsertEquipment).empty());

    // The price mended, Next and Apply go through with it.
    form->field(QStringLiteral("Purchase Price"))->clear();
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("12.50"));
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    QTest::qWait(100);
    auto* apply = handle.navigator()->findChild<QPushButton*>(QStringLiteral("applyEquipment"));
    ASSERT_TRUE(apply);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpsertEquipment).empty(); }));
    EXPECT_EQ(lastRequest<equipment::UpsertEquipmentRequest>(kUpsertEquipment).equipment(0).cost_paid(), 1250);
}

TEST_F(MaintenancePagesTest, HistoryPagesShowPlacementsAndAPointOfSalesCalls)
{
    const auto open = call([](const UIServiceCall& c) { return c.problem == QStringLiteral("Cooler too warm again"); });
    ASSERT_TRUE(open);
    auto equipment = blocProvider().equipment();
    ASSERT_TRUE(waitUntil([&] { return equipment->uiEquipmentById(open->equipment->id()) != nullptr; }));
    equipment->inCurrentUiEquipment(equipment->uiEquipmentById(open->equipment->id()));
    auto* placements = new PlacementHistoryPage();
    nav.push(placements);
    EXPECT_GE(placements->table()->rowCount(), 1);
    EXPECT_TRUE(placements->titleText().endsWith(QStringLiteral(" Placement History")));

    ASSERT_TRUE(pageOpeners().openServiceHistory) << "the family fills the points-of-sale slot";
    auto pos = std::make_shared<UIPos>();
    pos->equipment = std::vector<locations::Equipment>{*open->equipment};
    pageOpeners().openServiceHistory(placements, pos);
    auto* history = qobject_cast<ServiceCallsHistoryPage*>(nav.currentWidget());
    ASSERT_TRUE(history);
    ASSERT_TRUE(waitUntil([&] { return history->cardTexts().size() >= 2; }));
    EXPECT_TRUE(history->cardTexts().front().startsWith(QStringLiteral("Service Call #") + QString::number(*open->id)))
        << "newest first";
    saveWidgetPng(&nav, QStringLiteral("service_calls_history"));

    pageOpeners().openServiceHistory(history, std::make_shared<UIPos>());
    auto* empty = qobject_cast<ServiceCallsHistoryPage*>(nav.currentWidget());
    ASSERT_TRUE(waitUntil([&] { return !empty->emptyText().isEmpty(); }));
    EXPECT_EQ(empty->emptyText(), QStringLiteral("POS Service Call's History is Empty"));

    // The actions log's page of one call.
    ASSERT_TRUE(pageOpeners().openServiceCall);
    blocProvider().serviceCallDetails()->currentServiceCall(open);
    pageOpeners().openServiceCall(empty, open);
    auto* detail = qobject_cast<ServiceCallDetailPage*>(nav.currentWidget());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->statusLabel()->text(), QStringLiteral("Unassigned"));

    // "Assign" offers every user, technicians or not; a pick assigns the call and closes the page.
    server().clearCalls();
    QTest::mouseClick(detail->assignButton(), Qt::LeftButton);
    AssignUserPage* assign = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        assign = nav.window()->findChild<AssignUserPage*>();
        return assign && !assign->picker()->shown().empty();
    }));
    const auto offered = assign->picker()->shown();
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](const std::shared_ptr<UIUser>& u) {
        return std::find(u->roles.begin(), u->roles.end(), UserRoles::service) == u->roles.end();
    })) << "no role filter";
    saveWidgetPng(nav.window(), QStringLiteral("service_call_assign"));
    UserPickerCard* first = nullptr;
    for (auto* card : assign->findChildren<UserPickerCard*>())
        if (card->isVisible() && (!first || card->mapTo(assign, QPoint()).y() < first->mapTo(assign, QPoint()).y()))
            first = card;
    ASSERT_TRUE(first);
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpdateCalls).empty(); }));
    EXPECT_NE(lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateCalls).service_calls(0).dispatched_to(), 0);
    const QPointer<AssignUserPage> shownAssign(assign);
    EXPECT_TRUE(waitUntil([&] { return !shownAssign || !shownAssign->isVisible(); })) << "the dialog closes";
    detail->viewHistory();
    EXPECT_TRUE(qobject_cast<ServiceCallsHistoryPage*>(nav.currentWidget()));
}

} // namespace OLP_TEST_FILE
