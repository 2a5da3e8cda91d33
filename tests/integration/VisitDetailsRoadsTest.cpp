// The roads of the visit page through the visits and pick-orders blocs, the page itself where
// it holds the action, and the real channel to the stand-in backend: opening a visit with its
// invoice, DEX record and neighbours; each update editor and the route change; completing a
// visit and resending its invoice; the pick-order note; a hand-made visit; failures, stale
// answers and double presses.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/VisitsBloc.h"
#include "blocs/pick_orders/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/ModelConventions.h"
#include "models/Receivables.h"
#include "models/UIRoute.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitHeaderInfoRow.h"
#include "pages/visits/VisitItemDetailsPage.h"
#include "pages/visits/VisitItemsList.h"
#include "ui/PaginatedZizidDataTable.h"
#include "pages/visits/VisitUpdateEditors.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "utils/DatePicking.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kGetVisit = "/visits.VisitsService/GetVisit";
const std::string kUpdateVisit = "/visits.VisitsService/UpdateVisit";
const std::string kUpdateItems = "/visits.VisitsService/UpdateVisitItems";
const std::string kCompleteVisit = "/visits.VisitsService/CompleteVisit";
const std::string kSendInvoice = "/visits.VisitsService/SendInvoice";
const std::string kPushVisit = "/visits.VisitsService/PushVisit";
const std::string kListVisits = "/visits.VisitsService/ListVisits";
const std::string kGetInvoices = "/delivery.DeliveryService/GetInvoices";
const std::string kGetDex = "/dex.DexService/GetDex";
const std::string kUpsertPickOrder = "/pick_orders.PickOrdersService/UpsertPickOrder";

using VisitTest = std::function<bool(const visits::Visit&)>;

bool isCompleted(const visits::Visit& v)
{
    return QString::fromStdString(v.status()).compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0;
}
} // namespace

class VisitDetailsRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        await(Ridozudo::instance().loadData(), 30000);
        bloc = std::make_unique<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
        orders = std::make_unique<PickOrdersBloc>();
        ASSERT_TRUE(waitUntil([&] { return bloc->productsBySkuId.valueOr(nullptr) && bloc->productImages.valueOr(nullptr); }));
        server().clearCalls();
    }
    void TearDown() override
    {
        page.reset();
        orders.reset();
        bloc.reset();
        // The route picker's feed comes from the registry; the next test gets a fresh one.
        BlocProvider::resetForTests();
        FieldCallsFixture::TearDown();
    }

    // A recorded visit of the last month that passes the test, as the operations page lists it.
    std::shared_ptr<UIVisit> findVisit(const VisitTest& test, int skip = 0)
    {
        const QDateTime today = QDateTime::currentDateTime();
        const auto list = await(Ridozudo::instance().loadVisitsOnDate({today.addDays(-40), today}));
        if (!list)
            return nullptr;
        for (const auto& v : *list)
            if (test(*v) && skip-- == 0)
                return bloc->uiVisitFromVisit(v);
        return nullptr;
    }
    std::shared_ptr<UIVisit> completedVending()
    {
        return findVisit([this](const visits::Visit& v) {
            if (!isCompleted(v) || v.items_size() == 0)
                return false;
            auto ui = bloc->uiVisitFromVisit(std::make_shared<visits::Visit>(v));
            return ui && ui->posType == PosType::vending;
        });
    }

    // Chooses the visit and waits until the page's shown visit is a new one for it.
    std::shared_ptr<UIVisit> choose(const std::shared_ptr<UIVisit>& entry)
    {
        const auto before = bloc->details().currentCachedUIVisit();
        bloc->inCurrentUIVisit(entry);
        EXPECT_TRUE(waitUntil([&] {
            auto shown = bloc->details().currentCachedUIVisit();
            return shown && shown != before && shown->id == entry->id && bloc->isFullVisitLoading.hasValue() &&
                   !bloc->isFullVisitLoading.value();
        })) << "visit " << entry->id << " is shown";
        return bloc->details().currentCachedUIVisit();
    }

    // The page as an opener opens it: choose, load the pick order, push.
    VisitDetailsPage& openPage(const std::shared_ptr<UIVisit>& entry)
    {
        bloc->inCurrentUIVisit(entry);
        orders->getPickOrderForVisit(*entry);
        VisitDetailsPage::Options options;
        options.onClose = [this]() { ++closes; };
        page = std::make_unique<VisitDetailsPage>(*bloc, *orders, entry, options);
        page->resize(1200, 800);
        page->show();
        EXPECT_TRUE(waitUntil([&] {
            auto shown = bloc->details().currentCachedUIVisit();
            return shown && shown->id == entry->id && page->shownVisit() && page->shownVisit()->id == entry->id &&
                   bloc->isFullVisitLoading.hasValue() && !bloc->isFullVisitLoading.value();
        }));
        return *page;
    }

    // The visits list of a day, once its load has ended.
    SharedUIVisits listedOn(const QDateTime& day)
    {
        bloc->selectDates({day});
        EXPECT_TRUE(waitUntil([&] { return !bloc->loading.value() && bloc->visitsOnDateRangeResult.valueOr(nullptr); }));
        return bloc->visitsOnDateRangeResult.valueOr(nullptr);
    }

    std::unique_ptr<VisitsBloc> bloc;
    std::unique_ptr<PickOrdersBloc> orders;
    std::unique_ptr<VisitDetailsPage> page;
    int closes = 0;
};

TEST_F(VisitDetailsRoadsTest, OpeningADeliveryVisitShowsItsInvoice)
{
    auto entry = findVisit([](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; });
    ASSERT_TRUE(entry) << "the demo data has a delivery visit with an invoice";
    auto shown = choose(entry);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(waitUntil([&] {
        auto now = bloc->details().currentCachedUIVisit();
        return now && now->invoice && now->invoice->id != 0;
    })) << "the fetched invoice joins the shown visit";
    shown = bloc->details().currentCachedUIVisit();
    const auto full = bloc->details().currentFullVisitNow();
    ASSERT_TRUE(full);
    EXPECT_EQ(shown->invoice->id, full->invoice().id());
    EXPECT_EQ(lastRequest<delivery::GetInvoicesRequest>(kGetInvoices).ids_size(), 1);
}

TEST_F(VisitDetailsRoadsTest, OpeningAVisitWithADexRecordLoadsIt)
{
    auto entry = findVisit([](const visits::Visit& v) { return isCompleted(v) && v.dex_file_id() != 0; });
    ASSERT_TRUE(entry) << "the demo data has a visit with a DEX record";
    ASSERT_TRUE(choose(entry));
    ASSERT_TRUE(waitUntil([&] {
        auto dex = bloc->visitDex.valueOr(nullptr);
        return dex && dex->id() == entry->dexFileId;
    })) << "DEX record " << entry->dexFileId;
    EXPECT_EQ(lastRequest<dex::GetDexRequest>(kGetDex).id(), entry->dexFileId);

    // A visit without a DEX record asks for none.
    auto plain = findVisit([](const visits::Visit& v) { return v.dex_file_id() == 0 && v.has_started_at(); });
    ASSERT_TRUE(plain);
    server().clearCalls();
    ASSERT_TRUE(choose(plain));
    settle();
    EXPECT_TRUE(callsOf(kGetDex).empty());
}

TEST_F(VisitDetailsRoadsTest, TheNeighboursAreTheVisitsBeforeAndAfterAtTheSameLocation)
{
    // Two recorded visits in a row at one location.
    const QDateTime today = QDateTime::currentDateTime();
    const auto list = await(Ridozudo::instance().loadVisitsOnDate({today.addDays(-40), today}));
    ASSERT_TRUE(list);
    std::map<int, std::vector<Shared<visits::Visit>>> byLocation;
    for (const auto& v : *list)
        if (v->has_started_at() && v->started_at().seconds() > 0)
            byLocation[v->sku_location_id()].push_back(v);
    std::shared_ptr<UIVisit> earlier, later;
    for (auto& [location, visitsThere] : byLocation) {
        if (visitsThere.size() < 2)
            continue;
        std::sort(visitsThere.begin(), visitsThere.end(),
                  [](const auto& a, const auto& b) { return a->started_at().seconds() < b->started_at().seconds(); });
        if (visitsThere[0]->started_at().seconds() == visitsThere[1]->started_at().seconds())
            continue;
        earlier = bloc->uiVisitFromVisit(visitsThere[visitsThere.size() - 2]);
        later = bloc->uiVisitFromVisit(visitsThere.back());
        break;
    }
    ASSERT_TRUE(earlier && later) << "the demo data has a location with two visits";

    ASSERT_TRUE(choose(later));
    ASSERT_TRUE(waitUntil([&] {
        auto prev = bloc->details().currentPrevVisit();
        return prev && prev->id == earlier->id;
    })) << "the visit before the latest";
    EXPECT_EQ(bloc->details().currentNextVisit(), nullptr) << "none after the latest";

    // Stepping back: the visit left is now the next one.
    ASSERT_TRUE(choose(earlier));
    ASSERT_TRUE(waitUntil([&] {
        auto next = bloc->details().currentNextVisit();
        return next && next->id == later->id;
    }));
    if (auto prev = bloc->details().currentPrevVisit()) {
        EXPECT_EQ(prev->skuLocationId, earlier->skuLocationId);
        EXPECT_LT(prev->startedAt.value_or(0), earlier->startedAt.value_or(0));
    }
}

TEST_F(VisitDetailsRoadsTest, EachEditorSendsItsValueAndTheReloadShowsIt)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    ASSERT_TRUE(waitUntil([&] { return bloc->routes.valueOr(nullptr) != nullptr; }));
    int otherRoute = 0;
    for (const auto& [id, route] : *bloc->routes.value())
        if (id != entry->routeId)
            otherRoute = id;
    ASSERT_NE(otherRoute, 0);

    struct Case {
        const char* name;
        std::function<void(VisitsBloc&)> edit;
        std::function<bool(const visits::UpdateVisit&)> sent;
        std::function<bool(const UIVisit&)> shown;
    };
    const std::vector<Case> cases = {
        {"change", [](VisitsBloc& b) { b.editVisitChange(QStringLiteral("2.50")); },
         [](const visits::UpdateVisit& u) { return u.change().value() == 250; },
         [](const UIVisit& v) { return v.change == 2.5; }},
        {"refunds", [](VisitsBloc& b) { b.editVisitRefunds(QStringLiteral("3.25")); },
         [](const visits::UpdateVisit& u) { return u.refunds().value() == 325; },
         [](const UIVisit& v) { return v.refunds == 3.25; }},
        {"cashless", [](VisitsBloc& b) { b.editVisitCashless(QStringLiteral("7.10")); },
         [](const visits::UpdateVisit& u) { return u.cashless().value() == 710; },
         [](const UIVisit& v) { return v.totalCashlessSales == 7.1; }},
        {"meter", [](VisitsBloc& b) { b.editedMeter.add(123456); },
         [](const visits::UpdateVisit& u) { return u.cum_vended_cash().value() == 123456; },
         [](const UIVisit& v) { return v.meters && v.meters->cumVendedCash == std::optional<int>(123456); }},
        {"type and bag",
         [](VisitsBloc& b) {
             b.editedTypeOfWork.add(QStringLiteral("collect"));
             b.editedCashBagNumber.add(QStringLiteral("4411"));
         },
         [](const visits::UpdateVisit& u) { return u.type_of_work_actual() == "collect" && u.cash_bag_number() == "4411"; },
         [](const UIVisit& v) { return v.typeOfWorkActual == QLatin1String("collect") && v.cashBagNumber == QLatin1String("4411"); }},
        {"route",
         [otherRoute](VisitsBloc& b) {
             auto route = std::make_shared<UIRoute>();
             route->id = otherRoute;
             b.editedRoute.add(route);
         },
         [otherRoute](const visits::UpdateVisit& u) { return u.route_id().value() == otherRoute; },
         [otherRoute](const UIVisit& v) { return v.routeId == otherRoute; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = choose(entry);
        ASSERT_TRUE(shown);
        c.edit(*bloc);
        ASSERT_TRUE(await(bloc->updateVisit(*shown)));
        const auto sent = lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit();
        EXPECT_EQ(QString::fromStdString(sent.uuid()).toLower(), entry->uuid.toLower());
        EXPECT_TRUE(c.sent(sent)) << sent.ShortDebugString();
        EXPECT_TRUE(c.shown(*shown)) << "the answer is shown at once";
        EXPECT_FALSE(bloc->editedChange.hasValue() || bloc->editedRoute.hasValue() || bloc->editedMeter.hasValue())
            << "the edits are cleared";
        // The editor's opener chooses the visit again: the reload carries the value.
        auto reloaded = choose(entry);
        ASSERT_TRUE(reloaded);
        EXPECT_TRUE(c.shown(*reloaded)) << "the backend stored it";
    }
}

TEST_F(VisitDetailsRoadsTest, UnderAFailureEachEditorStaysOpenWithItsValues)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    VisitDetailsPage& shownPage = openPage(entry);

    struct Case {
        const char* name;
        std::function<const EditDialogHandle&()> open;
        std::function<void(const EditDialogHandle&)> type;
        std::function<bool()> kept;
        std::function<bool(const visits::UpdateVisit&)> sent;
    };
    const std::vector<Case> cases = {
        {"amounts",
         [&]() -> const EditDialogHandle& {
             shownPage.openAmountsEditor();
             return shownPage.amountsDialogHandle();
         },
         [](const EditDialogHandle& h) {
             auto* editor = h.navigator()->findChild<EditVisitChangeRefundCashlessPage*>();
             ASSERT_TRUE(editor);
             editor->refundsField()->lineEdit()->clear();
             QTest::keyClicks(editor->refundsField()->lineEdit(), QStringLiteral("4.75"));
         },
         [&]() { return bloc->editedRefunds.valueOrNull() == std::optional<int>(475); },
         [](const visits::UpdateVisit& u) { return u.refunds().value() == 475; }},
        {"visit type",
         [&]() -> const EditDialogHandle& {
             shownPage.infoRow()->openVisitType();
             return shownPage.infoRow()->dialogHandle();
         },
         [](const EditDialogHandle& h) {
             auto* editor = h.navigator()->findChild<EditVisitTypePage*>();
             ASSERT_TRUE(editor);
             QTest::mouseClick(editor->collectButton(), Qt::LeftButton);
             editor->bagField()->lineEdit()->clear();
             QTest::keyClicks(editor->bagField()->lineEdit(), QStringLiteral("5120"));
         },
         [&]() { return bloc->editedCashBagNumber.valueOrNull() == std::optional<QString>(QStringLiteral("5120")); },
         [](const visits::UpdateVisit& u) { return u.type_of_work_actual() == "collect" && u.cash_bag_number() == "5120"; }},
        {"meter reading",
         [&]() -> const EditDialogHandle& {
             shownPage.infoRow()->openMeterOverride();
             return shownPage.infoRow()->dialogHandle();
         },
         [](const EditDialogHandle& h) {
             auto* editor = h.navigator()->findChild<EditVisitMeterReadingPage*>();
             ASSERT_TRUE(editor);
             editor->meterField()->lineEdit()->clear();
             QTest::keyClicks(editor->meterField()->lineEdit(), QStringLiteral("98765"));
         },
         [&]() { return bloc->editedMeter.valueOrNull() == std::optional<int>(98765); },
         [](const visits::UpdateVisit& u) { return u.cum_vended_cash().value() == 98765; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reload after the previous editor's save has settled.
        settle(300);
        ASSERT_TRUE(waitUntil([&] { return shownPage.infoRow() != nullptr && !bloc->isFullVisitLoading.valueOr(true); }))
            << "the header is shown";
        const EditDialogHandle& handle = c.open();
        ASSERT_TRUE(handle.isOpen());
        c.type(handle);
        server().failMethod(kUpdateVisit, grpc::StatusCode::UNAVAILABLE, "down", 1);
        const std::size_t before = callsOf(kUpdateVisit).size();
        QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateVisit).size() == before + 1; }));
        settle();
        EXPECT_TRUE(handle.isOpen()) << "the editor stays open after the failure";
        EXPECT_TRUE(c.kept()) << "the bloc keeps the edit";
        EXPECT_FALSE(errors.isEmpty());

        // Done again sends the same values and closes the editor.
        QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); })) << "the editor closes after the save";
        EXPECT_TRUE(c.sent(lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit()));
        errors.clear();
    }
}

TEST_F(VisitDetailsRoadsTest, ARefusedCorrectionOrUpdateChangesNothing)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    auto& r = Ridozudo::instance();
    const auto before = await(r.loadFullVisitByUUid(entry->uuid));
    ASSERT_TRUE(before && before->items_size() > 0);

    // One known line and one the visit does not have.
    visits::UpdateVisitItemsRequest items;
    items.set_visit_id(before->id());
    auto* known = items.add_visit_items();
    known->set_uuid(uuidTextOf(before->items(0).uuid()).value_or(QString()).toStdString());
    known->set_removed(before->items(0).removed() + 5);
    items.add_visit_items()->set_uuid(newUuid().toStdString());
    EXPECT_FALSE(await(r.updateVisitItems(items)).success);

    // Refunds with a route that does not exist.
    visits::UpdateVisit update;
    update.set_uuid(entry->uuid.toStdString());
    update.mutable_refunds()->set_value(before->refunds() + 111);
    update.mutable_route_id()->set_value(987654);
    EXPECT_FALSE(await(r.updateVisit(update)).success);

    const auto after = await(r.loadFullVisitByUUid(entry->uuid));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->items(0).removed(), before->items(0).removed());
    EXPECT_EQ(after->refunds(), before->refunds());
    EXPECT_EQ(after->route_id(), before->route_id());
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(VisitDetailsRoadsTest, AFailedRouteChangeKeepsTheRouteForTheNextTry)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    auto shown = choose(entry);
    const int before = shown->routeId;
    ASSERT_TRUE(waitUntil([&] { return bloc->routes.valueOr(nullptr) != nullptr; }));
    int otherRoute = 0;
    for (const auto& [id, route] : *bloc->routes.value())
        if (id != before)
            otherRoute = id;
    auto route = std::make_shared<UIRoute>();
    route->id = otherRoute;
    bloc->editedRoute.add(route);
    server().failMethod(kUpdateVisit, grpc::StatusCode::INTERNAL, "down", 1);
    EXPECT_FALSE(await(bloc->updateVisit(*shown)));
    EXPECT_EQ(shown->routeId, before);
    EXPECT_EQ(bloc->editedRoute.valueOr(nullptr), route);
    ASSERT_TRUE(await(bloc->updateVisit(*shown)));
    EXPECT_EQ(lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit().route_id().value(), otherRoute);
    EXPECT_EQ(shown->routeId, otherRoute);
}

TEST_F(VisitDetailsRoadsTest, ChangeRouteOnThePageKeepsItsDialogOpenUntilTheSaveGoesThrough)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    VisitDetailsPage& shownPage = openPage(entry);
    ASSERT_TRUE(waitUntil([&] { return shownPage.action(QStringLiteral("Change Route")) != nullptr; }));
    QTest::mouseClick(shownPage.action(QStringLiteral("Change Route")), Qt::LeftButton);
    const EditDialogHandle& handle = shownPage.routeDialogHandle();
    ASSERT_TRUE(handle.isOpen());
    auto* picker = handle.navigator()->findChild<RoutesPicker*>();
    ASSERT_TRUE(picker);
    // The card of a route other than the visit's.
    RoutePickerCard* card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (int i = 0; picker->items() && i < picker->items()->itemCount() && !card; ++i)
            if (auto* c = dynamic_cast<RoutePickerCard*>(picker->items()->widgetAt(i)); c && c->route() && c->route()->id &&
                                                                                          *c->route()->id != entry->routeId)
                card = c;
        return card != nullptr;
    })) << "the picker lists the account's routes";
    const int chosen = *card->route()->id;

    server().failMethod(kUpdateVisit, grpc::StatusCode::UNAVAILABLE, "down", 1);
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateVisit).size() == 1u; }));
    settle();
    EXPECT_TRUE(handle.isOpen()) << "the route dialog stays open";
    ASSERT_TRUE(bloc->editedRoute.valueOr(nullptr));
    EXPECT_EQ(bloc->editedRoute.value()->id, std::optional<int>(chosen));

    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); })) << "the dialog closes after the save";
    EXPECT_EQ(lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit().route_id().value(), chosen);
    // The visit is chosen again and reloads with its new route.
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc->details().currentCachedUIVisit();
        return shown && shown->id == entry->id && shown->routeId == chosen && !bloc->isFullVisitLoading.valueOr(true);
    }));
}

TEST_F(VisitDetailsRoadsTest, TheLineEditorOnThePageStaysOpenWithItsValuesAfterAFailedSave)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    VisitDetailsPage& shownPage = openPage(entry);
    ASSERT_TRUE(waitUntil([&] { return shownPage.itemsList() && bloc->isVisitItemEditable.valueOr(false); }));
    const UIVisitItem line = page->shownVisit()->items.front();
    shownPage.itemsList()->tableData().getRows()[0].onSelectChanged(true);
    const EditDialogHandle& handle = shownPage.itemEditorHandle();
    ASSERT_TRUE(handle.isOpen());
    auto* editor = handle.navigator()->findChild<VisitItemDetailsPage*>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(waitUntil([&] { return editor->editButton()->isVisible(); }));
    QTest::mouseClick(editor->editButton(), Qt::LeftButton);
    ASSERT_TRUE(editor->isEditing());
    AppTextField* removed = editor->field(QStringLiteral("Removed"));
    ASSERT_TRUE(removed);
    const QString typed = QString::number(line.removed + 3);
    removed->lineEdit()->clear();
    QTest::keyClicks(removed->lineEdit(), typed);

    server().failMethod(kUpdateItems, grpc::StatusCode::UNAVAILABLE, "down", 1);
    QTest::mouseClick(editor->editButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpdateItems).size() == 1u; }));
    settle();
    ASSERT_TRUE(handle.isOpen()) << "the editor stays open";
    EXPECT_TRUE(editor->isEditing());
    EXPECT_EQ(editor->field(QStringLiteral("Removed"))->lineEdit()->text(), typed);

    QTest::mouseClick(editor->editButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); })) << "the editor closes after the save";
    EXPECT_EQ(lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems).visit_items(0).removed(), line.removed + 3);
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc->details().currentCachedUIVisit();
        if (!shown || bloc->isFullVisitLoading.valueOr(true))
            return false;
        for (const auto& item : shown->items)
            if (item.uuid == line.uuid)
                return item.removed == line.removed + 3;
        return false;
    })) << "the page's visit reloads with the correction";
}

TEST_F(VisitDetailsRoadsTest, ALineCorrectionSendsOnlyTheShownFieldsAndSurvivesAFailure)
{
    struct Case {
        const char* name;
        std::optional<PosType> type;
        bool soldAndPrice;
    };
    const Case cases[] = {
        {"vending", PosType::vending, true},
        {"micromarket", PosType::micromarket, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entry = findVisit([this, &c](const visits::Visit& v) {
            if (!isCompleted(v) || v.items_size() == 0)
                return false;
            auto ui = bloc->uiVisitFromVisit(std::make_shared<visits::Visit>(v));
            return ui && ui->posType == c.type;
        });
        ASSERT_TRUE(entry) << "the demo data has a completed " << c.name << " visit";
        auto shown = choose(entry);
        ASSERT_TRUE(shown && !shown->items.empty());
        ASSERT_TRUE(waitUntil([&] { return bloc->isVisitItemEditable.valueOr(false); }));
        const UIVisitItem line = shown->items.front();

        VisitItemEditor& editor = bloc->itemEditor();
        editor.setUIVisitItemToEdit(line, shown->posType);
        editor.changeVisitItemToEditRemoved(QString::number(line.removed + 1));
        if (c.soldAndPrice)
            editor.changeVisitItemToEditPrice(QStringLiteral("2.05"));

        // A failed save keeps the working copy; the retry sends the same line.
        server().failMethod(kUpdateItems, grpc::StatusCode::UNAVAILABLE, "down", 1);
        EXPECT_FALSE(await(editor.upsertEditedVisit()));
        ASSERT_TRUE(editor.currentItem());
        EXPECT_FALSE(errors.isEmpty());
        ASSERT_TRUE(await(editor.upsertEditedVisit()));
        const auto request = lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems);
        EXPECT_EQ(request.visit_id(), entry->id);
        ASSERT_EQ(request.visit_items_size(), 1);
        const auto& sent = request.visit_items(0);
        EXPECT_EQ(QString::fromStdString(sent.uuid()).toLower(), line.uuid.value_or(QString()).toLower());
        EXPECT_EQ(sent.removed(), line.removed + 1);
        EXPECT_EQ(sent.has_qty_sold(), c.soldAndPrice);
        EXPECT_EQ(sent.has_price(), c.soldAndPrice);
        if (c.soldAndPrice) {
            EXPECT_EQ(sent.price().value(), 205);
        }

        auto reloaded = choose(entry);
        ASSERT_TRUE(reloaded);
        bool shownAgain = false;
        for (const auto& item : reloaded->items)
            if (item.uuid == line.uuid)
                shownAgain = item.removed == line.removed + 1 && (!c.soldAndPrice || item.price == 205);
        EXPECT_TRUE(shownAgain) << "the reload shows the correction";
        errors.clear();
    }
}

TEST_F(VisitDetailsRoadsTest, CompletingAndResendingCloseThePageAndTheListsRecompute)
{
    struct Case {
        const char* name;
        VisitTest pick;
        QString action;
        std::string method;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"complete", [](const visits::Visit& v) { return !isCompleted(v) && v.has_started_at() && v.items_size() > 0 && v.status() != "skipped"; },
         QStringLiteral("Complete Visit"), kCompleteVisit, false},
        {"complete, failed", [](const visits::Visit& v) { return !isCompleted(v) && v.has_started_at() && v.status() != "skipped"; },
         QStringLiteral("Complete Visit"), kCompleteVisit, true},
        {"resend", [](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; },
         QStringLiteral("Resend Invoice"), kSendInvoice, false},
        {"resend, failed", [](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; },
         QStringLiteral("Resend Invoice"), kSendInvoice, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entry = findVisit(c.pick);
        ASSERT_TRUE(entry) << "the demo data has a visit for " << c.name;
        const QDateTime day = dates::dayValue(QDateTime::fromSecsSinceEpoch(entry->startedAt.value_or(0)).date());
        ASSERT_TRUE(listedOn(day));
        VisitDetailsPage& shownPage = openPage(entry);
        ASSERT_TRUE(waitUntil([&] { return shownPage.action(c.action) != nullptr; })) << c.action.toStdString();
        if (c.fails)
            server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "down", 1);
        server().clearCalls();
        errors.clear();
        closes = 0;
        QTest::mouseClick(shownPage.action(c.action), Qt::LeftButton);
        EXPECT_EQ(closes, 1) << "the page closes at once";
        ASSERT_TRUE(waitUntil([&] { return !callsOf(c.method).empty(); }));
        // Either way the lists recompute: the day's visits are asked for again.
        const bool recomputed = waitUntil([&] { return !callsOf(kListVisits).empty() && !bloc->loading.value(); });
        ASSERT_TRUE(recomputed);
        settle();
        if (c.method == kCompleteVisit) {
            EXPECT_EQ(lastRequest<visits::CompleteVisitRequest>(c.method).visit_id(), entry->id);
            const auto listed = bloc->visitsOnDateRangeResult.valueOr(nullptr);
            ASSERT_TRUE(listed);
            bool found = false;
            for (const auto& v : *listed)
                if (v->id == entry->id) {
                    found = true;
                    EXPECT_EQ(v->status.toLower() == QLatin1String("completed"), !c.fails) << v->status.toStdString();
                }
            EXPECT_TRUE(found);
        } else {
            EXPECT_EQ(lastRequest<visits::SendInvoiceRequest>(c.method).invoice_id(), entry->invoice ? entry->invoice->id
                                                                                                    : page->shownVisit()->invoice->id);
        }
        EXPECT_EQ(errors.size(), c.fails ? 1 : 0);
        page.reset();
    }
}

TEST_F(VisitDetailsRoadsTest, ThePickOrderNoteIsSavedAndReloaded)
{
    // A visit not started yet gets a new pick order of its point of sale; its note is saved with it.
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    auto planned = std::make_shared<UIVisit>(*entry);
    planned->pickOrderId = 0;
    planned->plannedDate = dates::today().addDays(3).toSecsSinceEpoch();
    await(orders->getPickOrderForVisit(*planned));
    ASSERT_TRUE(orders->currentEditingPickOrder());
    EXPECT_TRUE(orders->currentEditingPickOrder()->isNew);

    orders->changePickOrderNotes(QStringLiteral("Leave at the back door"));
    server().failMethod(kUpsertPickOrder, grpc::StatusCode::UNAVAILABLE, "down", 1);
    EXPECT_EQ(await(orders->uploadPickOrder()), std::optional<bool>(false));
    EXPECT_EQ(orders->currentEditingPickOrder()->note.value_or(QString()), QStringLiteral("Leave at the back door"))
        << "the note is kept for another try";
    ASSERT_EQ(await(orders->uploadPickOrder()), std::optional<bool>(true));
    const auto sent = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrder);
    ASSERT_EQ(sent.pick_orders_size(), 1);
    EXPECT_EQ(sent.pick_orders(0).note(), "Leave at the back door");
    const int id = orders->currentEditingPickOrder()->id;
    ASSERT_NE(id, 0) << "the answer's id is taken";

    // The stored order carries the note when it is loaded again.
    planned->pickOrderId = id;
    orders->changePickOrderNotes(QString());
    await(orders->getPickOrderForVisit(*planned));
    ASSERT_TRUE(orders->currentEditingPickOrder());
    EXPECT_EQ(orders->currentEditingPickOrder()->id, id);
    EXPECT_EQ(orders->currentEditingPickOrder()->note.value_or(QString()), QStringLiteral("Leave at the back door"));
}

TEST_F(VisitDetailsRoadsTest, TheNoteEditorOfANotStartedVisitStaysOpenUntilTheNoteIsSaved)
{
    // A stop of today that has not started, as the operations page lists it.
    const auto today = listedOn(dates::today());
    ASSERT_TRUE(today);
    std::shared_ptr<UIVisit> stop;
    for (const auto& v : *today)
        if (v->startedAt.value_or(0) == 0 && v->posType && v->posId.value_or(0) != 0 && v->pickOrderId == 0)
            stop = v;
    ASSERT_TRUE(stop) << "today has a stop without a pick order";
    VisitDetailsPage& shownPage = openPage(stop);
    ASSERT_TRUE(waitUntil([&] { return shownPage.infoRow() && orders->currentEditingPickOrder(); }));
    ASSERT_TRUE(shownPage.infoRow()->entryLabels().contains(QStringLiteral("Note")));
    shownPage.infoRow()->openNote();
    // The header's editor, read afresh: the header may be built again meanwhile.
    auto noteEditor = [&]() -> const EditDialogHandle* {
        return shownPage.infoRow() ? &shownPage.infoRow()->dialogHandle() : nullptr;
    };
    auto noteOpen = [&]() { return noteEditor() && noteEditor()->isOpen(); };
    ASSERT_TRUE(noteOpen());
    QPointer<AppTextField> field = noteEditor()->navigator()->findChild<AppTextField*>(QStringLiteral("pickOrderNote"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->textEdit()) << "the note takes several lines";
    QTest::keyClicks(field->textEdit(), QStringLiteral("Call ahead"));
    settle();
    ASSERT_TRUE(noteOpen() && field) << "typing keeps the editor open";
    EXPECT_EQ(field->textEdit()->toPlainText(), QStringLiteral("Call ahead"));

    server().failMethod(kUpsertPickOrder, grpc::StatusCode::UNAVAILABLE, "down", 1);
    QTest::mouseClick(static_cast<QPushButton*>(noteEditor()->doneButton()), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return callsOf(kUpsertPickOrder).size() == 1u; }));
    settle();
    ASSERT_TRUE(noteOpen() && field) << "the note editor stays open";
    EXPECT_EQ(field->textEdit()->toPlainText(), QStringLiteral("Call ahead"));

    server().clearCalls();
    QTest::mouseClick(static_cast<QPushButton*>(noteEditor()->doneButton()), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !noteOpen(); })) << "the editor closes after the save";
    const auto sent = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrder);
    ASSERT_EQ(sent.pick_orders_size(), 1);
    EXPECT_EQ(sent.pick_orders(0).note(), "Call ahead");
    EXPECT_EQ(sent.pick_orders(0).point_of_sale_id(), stop->posId.value_or(0));
    // The header follows once the editor has closed.
    ASSERT_TRUE(waitUntil([&] { return shownPage.infoRow() && shownPage.infoRow()->entryValue(QStringLiteral("Call ahead")); }))
        << "the header shows the saved note";
    // The day's lists are worked out again.
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kListVisits).empty(); }));
}

TEST_F(VisitDetailsRoadsTest, ACreatedVisitIsPushedOnceAndListedOnItsDay)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    await(bloc->createVisit(entry->skuLocationId));
    auto created = bloc->editedNewUIVisit.valueOr(nullptr);
    ASSERT_TRUE(created);
    EXPECT_TRUE(bloc->newVisitError.valueOr(QString()).isEmpty());
    created->routeId = entry->routeId;
    bloc->changeVisitType(UIVisitType::collect);
    bloc->changeVisitCashbagNumber(QStringLiteral("7788"));

    // A refused push keeps the new visit for another try.
    server().failMethod(kPushVisit, grpc::StatusCode::UNAVAILABLE, "down", 1);
    EXPECT_FALSE(await(bloc->save()));
    EXPECT_EQ(bloc->editedNewUIVisit.valueOr(nullptr), created);

    // A double press while the push runs sends one visit.
    server().clearCalls();
    server().holdMethod(kPushVisit);
    auto first = bloc->save();
    auto second = bloc->save();
    ASSERT_TRUE(waitForHeld(1, kPushVisit));
    EXPECT_FALSE(await(second)) << "the second press is refused";
    server().holdMethod(kPushVisit, false);
    server().releaseAll(kPushVisit);
    ASSERT_TRUE(await(first));
    EXPECT_EQ(callsOf(kPushVisit).size(), 1u);
    const auto push = lastRequest<visits::PushVisitRequest>(kPushVisit);
    ASSERT_EQ(push.visits_size(), 1);
    EXPECT_EQ(push.visits(0).sku_location_id(), entry->skuLocationId);
    EXPECT_EQ(push.visits(0).cash_bag_number(), "7788");
    const auto pushed = bloc->pushedVisit.valueOr(nullptr);
    ASSERT_TRUE(pushed);

    // Listed on its day.
    const auto today = listedOn(dates::today());
    ASSERT_TRUE(today);
    bool listed = false;
    for (const auto& v : *today)
        if (v->id == pushed->id())
            listed = v->skuLocationId == entry->skuLocationId && v->routeId == entry->routeId;
    EXPECT_TRUE(listed) << "visit " << pushed->id() << " is listed today";
}

TEST_F(VisitDetailsRoadsTest, AnAnswerForAnEarlierChoiceIsDropped)
{
    auto first = completedVending();
    auto second = findVisit([](const visits::Visit& v) { return isCompleted(v) && v.items_size() > 0; }, 3);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->id, second->id);

    server().holdMethod(kGetVisit);
    bloc->inCurrentUIVisit(first);
    ASSERT_TRUE(waitForHeld(1, kGetVisit));
    const int firstCall = server().heldCalls(kGetVisit).front();
    bloc->inCurrentUIVisit(second);
    ASSERT_TRUE(waitForHeld(2, kGetVisit));
    server().holdMethod(kGetVisit, false);
    // The newer answer arrives first, then the older one.
    for (int id : server().heldCalls(kGetVisit))
        if (id != firstCall)
            server().releaseCall(id);
    ASSERT_TRUE(waitUntil([&] {
        auto shown = bloc->details().currentCachedUIVisit();
        return shown && shown->id == second->id;
    }));
    server().releaseCall(firstCall);
    settle(300);
    EXPECT_EQ(bloc->details().currentCachedUIVisit()->id, second->id);
    ASSERT_TRUE(bloc->details().currentFullVisitNow());
    EXPECT_EQ(bloc->details().currentFullVisitNow()->id(), second->id);

    // A correction now goes to the shown visit, never to the earlier one.
    auto shown = bloc->details().currentCachedUIVisit();
    ASSERT_TRUE(waitUntil([&] { return bloc->isVisitItemEditable.valueOr(false); }));
    VisitItemEditor& editor = bloc->itemEditor();
    editor.setUIVisitItemToEdit(shown->items.front(), shown->posType);
    editor.changeVisitItemToEditSpoiled(QString::number(shown->items.front().spoiled + 1));
    ASSERT_TRUE(await(editor.upsertEditedVisit()));
    EXPECT_EQ(lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems).visit_id(), second->id);
}

TEST_F(VisitDetailsRoadsTest, LateInvoiceDexAndLocationAnswersOfAnEarlierChoiceAreDropped)
{
    const VisitTest withInvoice = [](const visits::Visit& v) { return isCompleted(v) && v.has_invoice() && v.invoice().id() != 0; };
    const VisitTest withDex = [](const visits::Visit& v) { return isCompleted(v) && v.dex_file_id() != 0; };
    const VisitTest withItems = [](const visits::Visit& v) { return isCompleted(v) && v.items_size() > 0; };
    struct Case {
        const char* name;
        std::string method;
        VisitTest pick;
        // Whether what the bloc shows belongs to the visit.
        std::function<bool(VisitsBloc&, const UIVisit&)> showsOf;
    };
    const std::vector<Case> cases = {
        {"invoice", kGetInvoices, withInvoice,
         [](VisitsBloc& b, const UIVisit& v) {
             auto shown = b.details().currentCachedUIVisit();
             auto full = b.details().currentFullVisitNow();
             return shown && shown->id == v.id && shown->invoice && full && shown->invoice->id == full->invoice().id();
         }},
        {"DEX record", kGetDex, withDex,
         [](VisitsBloc& b, const UIVisit& v) {
             auto dex = b.visitDex.valueOr(nullptr);
             return dex && dex->id() == v.dexFileId;
         }},
        {"visits of the location", "/visits.VisitsService/VisitsBySkuLocation", withItems,
         [](VisitsBloc& b, const UIVisit& v) {
             auto shown = b.details().currentCachedUIVisit();
             const auto list = b.currentUiVisitsBySkuId.valueOr(nullptr);
             if (!shown || shown->id != v.id || !list)
                 return false;
             for (const auto& listed : *list)
                 if (listed->skuLocationId != v.skuLocationId)
                     return false;
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = findVisit(c.pick);
        std::shared_ptr<UIVisit> second;
        for (int skip = 1; !second; ++skip) {
            auto candidate = findVisit(c.pick, skip);
            if (!candidate)
                break;
            if (candidate->id != first->id && candidate->skuLocationId != first->skuLocationId &&
                (candidate->dexFileId == 0 || candidate->dexFileId != first->dexFileId))
                second = candidate;
        }
        ASSERT_TRUE(first && second) << "two such visits at different locations";

        server().clearCalls();
        server().holdMethod(c.method);
        bloc->inCurrentUIVisit(first);
        ASSERT_TRUE(waitForHeld(1, c.method));
        const int firstCall = server().heldCalls(c.method).front();
        bloc->inCurrentUIVisit(second);
        ASSERT_TRUE(waitForHeld(2, c.method));
        server().holdMethod(c.method, false);
        for (int id : server().heldCalls(c.method))
            if (id != firstCall)
                server().releaseCall(id);
        ASSERT_TRUE(waitUntil([&] { return c.showsOf(*bloc, *second); })) << "the newer choice's answer is shown";
        server().releaseCall(firstCall);
        settle(300);
        EXPECT_TRUE(c.showsOf(*bloc, *second)) << "the older answer is dropped";
        EXPECT_EQ(bloc->details().currentCachedUIVisit()->id, second->id);
    }
}

TEST_F(VisitDetailsRoadsTest, ADoublePressSendsOneCall)
{
    auto entry = completedVending();
    ASSERT_TRUE(entry);
    auto shown = choose(entry);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(waitUntil([&] { return bloc->isVisitItemEditable.valueOr(false); }));

    // The figures editor's Done twice.
    bloc->editVisitChange(QStringLiteral("1.00"));
    server().holdMethod(kUpdateVisit);
    auto first = bloc->updateVisit(*shown);
    auto second = bloc->updateVisit(*shown);
    ASSERT_TRUE(waitForHeld(1, kUpdateVisit));
    EXPECT_FALSE(await(second));
    server().holdMethod(kUpdateVisit, false);
    server().releaseAll(kUpdateVisit);
    EXPECT_TRUE(await(first));
    EXPECT_EQ(callsOf(kUpdateVisit).size(), 1u);

    // The line editor's save twice.
    VisitItemEditor& editor = bloc->itemEditor();
    editor.setUIVisitItemToEdit(shown->items.front(), shown->posType);
    editor.changeVisitItemToEditRemoved(QString::number(shown->items.front().removed + 1));
    server().holdMethod(kUpdateItems);
    auto save = editor.upsertEditedVisit();
    auto again = editor.upsertEditedVisit();
    ASSERT_TRUE(waitForHeld(1, kUpdateItems));
    EXPECT_FALSE(await(again));
    server().holdMethod(kUpdateItems, false);
    server().releaseAll(kUpdateItems);
    EXPECT_TRUE(await(save));
    EXPECT_EQ(callsOf(kUpdateItems).size(), 1u);
}

} // namespace OLP_TEST_FILE
