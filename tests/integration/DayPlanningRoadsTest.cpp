// The day's pick orders and the day's pick order under a delivery, against the stand-in
// backend through the real blocs: the generation dialog with and without its document, and
// scheduling a delivery over today's pick order of a point of sale with and without a visit.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "documents/PickOrderPdf.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPickOrder.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"
#include "pages/visits/CreatePickOrdersDialog.h"
#include "ui/Alerts.h"
#include "ui/widgets/BarrierDialog.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// Used both to make a call fail and to count it. Several checks below expect no calls to a path,
// so each must be spelled exactly as the client calls it.
const std::string kGenerateRoutes = "/pick_orders.PickOrdersService/GenerateRoutePickOrders";
const std::string kListPickOrders = "/pick_orders.PickOrdersService/ListPickOrders";
const std::string kGetPickOrder = "/pick_orders.PickOrdersService/GetPickOrder";
const std::string kUpsertPickOrder = "/pick_orders.PickOrdersService/UpsertPickOrder";
const std::string kCreateDelivery = "/visits.VisitsService/CreateDelivery";
const std::string kFind = "/pick_orders.PickOrdersService/FindPickOrder";
} // namespace

// The blocs are wired by hand: the product catalogue feeds the pick orders, and the visits bloc
// plans deliveries. One test clicks through the generation dialog, the other plans deliveries over
// existing pick orders. Both follow a failed call with a retry, and both run once for each instant
// given at the end.
class DayPlanningRoadsTest : public AtInstants<FieldCallsFixture> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        await(Ridozudo::instance().loadData(), 30000);
        orders = std::make_unique<PickOrdersBloc>();
        // The pick orders' lines take their products from the catalogue, as the registry pipes it.
        products = std::make_shared<ProductsBloc>(ProductsBackend::ridozudo());
        {
            // The listener holds a bare pointer to the pick-orders bloc, so the subscription must
            // end before that bloc is destroyed. TearDown keeps that order.
            PickOrdersBloc* target = orders.get();
            catalogue = products->catalogue().uiProductsBySkuId().listen(
                [target](const UIProductsBySkuIdMap& bySku) { target->inUiProductsBySkuId(bySku); });
        }
        visits = std::make_unique<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
        // The delivery planning relies on these caches, which fill after the bloc is made. valueOr
        // covers the time before a stream has its first value.
        ASSERT_TRUE(waitUntil([&] {
            return visits->caches().productsBySkuId().valueOr(nullptr) && visits->caches().productImages().valueOr(nullptr);
        }));
        window.resize(900, 700);
        // The window is shown because the dialog opens over it and is worked with real mouse
        // clicks.
        window.show();
        server().clearCalls();
    }
    void TearDown() override
    {
        // An open dialog goes first, since its steps point into the pick-orders bloc. The events
        // are then processed so that the closing is done before the blocs go.
        if (BarrierDialog* open = BarrierDialog::openOver(&window))
            open->reject();
        QApplication::processEvents();
        visits.reset();
        // Assigning an empty subscription stops the listening while its target still exists.
        catalogue = rx::Subscription();
        orders.reset();
        products.reset();
        FieldCallsFixture::TearDown();
    }

    // The dialog as the operations page opens it, over the real pick-orders bloc and writer.
    CreatePickOrdersDialog* openDialog(const QDateTime& day, const std::vector<int>& routeIds, const std::vector<int>& posIds)
    {
        // The steps are the dialog's only way to the backend and to the document writer. Each of
        // the first three calls the bloc through a bare pointer, so the dialog must not outlive
        // it.
        CreatePickOrdersSteps steps;
        PickOrdersBloc* bloc = orders.get();
        steps.generate = [bloc](const std::vector<int>& ids, const QDateTime& date) { return bloc->generateRoutePickOrders(ids, date); };
        steps.dayOrders = [bloc](const QDateTime& date) { return bloc->getListPickOrders(date); };
        steps.fullOrders = [bloc](const std::vector<int>& ids) { return bloc->getListFullPickOrdersByIds(ids); };
        steps.writePdf = [](const std::vector<UIPickOrderPtr>& list) { return createPickOrdersPdf(list); };
        UIRouteList routes;
        for (int id : routeIds) {
            // Only the id is filled in, as the generation request names its routes by id.
            auto route = std::make_shared<UIRoute>();
            route->id = id;
            routes.push_back(route);
        }
        BarrierDialog* barrier = CreatePickOrdersDialog::open(&window, day, routes, posIds, steps);
        QApplication::processEvents();
        // The barrier is the frame and the dialog is its content. The cast gives null for content
        // of another type, which is why the callers check the result first.
        return qobject_cast<CreatePickOrdersDialog*>(barrier->content());
    }
    bool dialogOpen() { return BarrierDialog::openOver(&window) != nullptr; }

    // Today's pick order of the point of sale with the code, as the stand-in lists it.
    pick_orders::PickOrder todaysOrderOf(const QString& code)
    {
        // A pick order knows its point of sale only by id, so the code is looked up through the
        // locations. Orders whose location is missing or null are skipped.
        const auto list = await(Ridozudo::instance().loadPickOrders(dayValue(0)));
        EXPECT_TRUE(list);
        const auto byPos = Ridozudo::instance().locationsByPosId.value();
        if (list && byPos)
            for (const auto& order : *list)
                if (const auto* location = byPos->find(order.point_of_sale_id()); location && *location)
                    if (QString::fromStdString((*location)->point_of_sale().code()) == code)
                        return order;
        // A function that returns a value cannot use a fatal assertion. It records the failure and
        // returns an empty order, whose id 0 stops the caller at its own check.
        ADD_FAILURE() << "no pick order today for " << code.toStdString();
        return {};
    }

    QWidget window;
    std::unique_ptr<PickOrdersBloc> orders;
    std::shared_ptr<ProductsBloc> products;
    rx::Subscription catalogue;
    std::unique_ptr<VisitsBloc> visits;
};

TEST_P(DayPlanningRoadsTest, TheDaysGenerationWithAndWithoutItsDocument)
{
    const QDateTime day = dayValue(3);
    const auto routes = *Ridozudo::instance().routes.value();
    ASSERT_FALSE(routes.empty());
    // The first route is enough; the points of sale on its schedule become the ones the dialog is
    // opened with.
    const int routeId = routes.begin()->first;
    std::vector<int> posIds;
    for (const auto& stop : routes.begin()->second->schedule())
        posIds.push_back(stop.point_of_sale_id());
    ASSERT_FALSE(posIds.empty());

    // Without the document: the generation alone, then the dialog closes.
    auto* dialog = openDialog(day, {routeId}, posIds);
    ASSERT_TRUE(dialog);
    // The box starts checked, as the second half shows, so it has to be cleared here.
    dialog->createPdfBox()->setChecked(false);
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }));
    ASSERT_EQ(callsOf(kGenerateRoutes).size(), 1u);
    const auto sent = lastRequest<pick_orders::GenerateRoutePickOrdersRequest>(kGenerateRoutes);
    EXPECT_EQ(QString::fromStdString(sent.order_date()), day.date().toString(Qt::ISODate));
    EXPECT_EQ(std::vector<int>(sent.route_ids().begin(), sent.route_ids().end()), std::vector<int>{routeId});
    // Nothing of the document's road: no list of that day, no full orders.
    for (const auto& call : callsOf(kListPickOrders)) {
        // Requests are recorded under a general message type and need the cast before the date can
        // be read. Lists of other days are allowed; only the generated day must not have been
        // asked for.
        const auto* listed = dynamic_cast<const pick_orders::ListPickOrdersRequest*>(call.request.get());
        ASSERT_TRUE(listed);
        EXPECT_NE(QString::fromStdString(listed->date()), day.date().toString(Qt::ISODate));
    }
    EXPECT_TRUE(callsOf(kGetPickOrder).empty());
    // Read straight from the backend, not through the dialog. The second half uses this list to
    // find the point of sale of each asked order.
    const auto generated = await(Ridozudo::instance().loadPickOrders(day));
    ASSERT_TRUE(generated && !generated->empty()) << "the route's orders of the day exist";

    // With the document: generation, the day's list, the listed points of sale's full orders
    // and one PDF of them. A failed generation first keeps the dialog open for another try.
    server().clearCalls();
    const QString path = scope_->documents->path() + QStringLiteral("/day.pdf");
    // The answer is queued before the dialog opens, so the save question gets this path and no
    // real file window is needed.
    scope_->saveChooser->answers.push_back(path);
    dialog = openDialog(day, {routeId}, posIds);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->createPdf());
    // Only the first generation fails; the second click goes through.
    server().failMethod(kGenerateRoutes, grpc::StatusCode::UNAVAILABLE, "down", 1);
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    // The count alone would be met while the call is still running. The enabled button shows that
    // the failure has been dealt with and another try is possible.
    ASSERT_TRUE(waitUntil([&] { return callsOf(kGenerateRoutes).size() == 1u && dialog->createButton()->isEnabled(); }));
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(QFile::exists(path));
    // The failure's box is read and closed; the window under it takes no click while it is up.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(top); alert && alert->isVisible())
            alert->close();
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }, 15000));
    // One failed and one successful generation.
    EXPECT_EQ(callsOf(kGenerateRoutes).size(), 2u);
    // The calls were cleared after the test's own load of this day, so the count covers only the
    // dialog. One list is expected although the button was clicked twice, because the failed try
    // stopped before it.
    int dayLists = 0;
    for (const auto& call : callsOf(kListPickOrders))
        if (const auto* listed = dynamic_cast<const pick_orders::ListPickOrdersRequest*>(call.request.get()))
            dayLists += QString::fromStdString(listed->date()) == day.date().toString(Qt::ISODate) ? 1 : 0;
    EXPECT_EQ(dayLists, 1);
    ASSERT_FALSE(callsOf(kGetPickOrder).empty());
    const auto asked = lastRequest<pick_orders::GetPickOrderRequest>(kGetPickOrder);
    for (int id : asked.ids()) {
        // Stays false for an id that is not in the generated list, so an unknown order fails the
        // check as well as one of a foreign point of sale.
        bool listedPos = false;
        for (const auto& order : *generated)
            if (order.id() == id)
                listedPos = std::find(posIds.begin(), posIds.end(), order.point_of_sale_id()) != posIds.end();
        EXPECT_TRUE(listedPos) << "order " << id << " belongs to a listed point of sale";
    }
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF begins with these characters, so this tells a real document from an empty or partial
    // file.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    // The failed try must not have asked for a file name, so there is one question in all.
    ASSERT_EQ(scope_->saveChooser->requests.size(), 1u);
    EXPECT_TRUE(scope_->saveChooser->requests[0].suggestedFileName.startsWith(QStringLiteral("pick_orders_report_")));
}

TEST_P(DayPlanningRoadsTest, SchedulingOverTodaysPickOrderWithAndWithoutItsVisit)
{
    // The state expected for an order decides the rest of the case: without a visit the existing
    // pick order is edited, with one a new delivery is created.
    struct Case {
        const char* code;
        DeliveryPickOrderState state;
    };
    const Case cases[] = {
        {"P2050", DeliveryPickOrderState::withoutVisitYet},
        {"P2028", DeliveryPickOrderState::alreadyHasVisit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto order = todaysOrderOf(QString::fromLatin1(c.code));
        ASSERT_GT(order.id(), 0);
        // The test keeps its own pointer to the planning it hands over. The bloc fills in that
        // same object, so the uuid and items can be read here later.
        auto planned = std::make_shared<PlannedDelivery>();
        visits->deliveryPlanning().beginPlannedDelivery(planned);
        // Date, route and point of sale are all chosen before the validation, because together
        // they say which pick order to look for.
        visits->deliveryPlanning().selectDeliveryDate(QDateTime(today(), QTime(9, 0), Qt::LocalTime));
        auto route = std::make_shared<UIRoute>();
        route->id = order.route_id();
        visits->deliveryPlanning().selectDeliveryRoute(route);
        auto pos = std::make_shared<UIPos>();
        pos->id = order.point_of_sale_id();
        visits->deliveryPlanning().selectDeliveryPos(pos);
        ASSERT_TRUE(visits->deliveryPlanning().validatePlannedDeliveryPickOrderInfo());
        server().clearCalls();

        // This call looks up the day's order once, copies its uuid and lines into the planning and
        // sets the mode checked below.
        ASSERT_EQ(await(visits->deliveryPlanning().hasDeliveryOrderData()), c.state);
        EXPECT_EQ(callsOf(kFind).size(), 1u);
        EXPECT_EQ(planned->uuid, uuidTextOf(order.uuid()).value_or(QString()));
        ASSERT_FALSE(planned->items.empty()) << "the order's lines are planned";
        // Remembered so that the failed save, the sent request and the stored order can be
        // compared with the same count.
        const std::size_t lines = planned->items.size();
        const bool edit = c.state == DeliveryPickOrderState::withoutVisitYet;
        EXPECT_EQ(visits->deliveryPlanning().planDeliveryMode(), edit ? PlanDeliveryMode::edit : PlanDeliveryMode::create);

        // A failed save keeps the planning; the retry sends it once.
        const std::string method = edit ? kUpsertPickOrder : kCreateDelivery;
        // The failure is set on the method that the mode will use, and for one call only, so the
        // retry succeeds with no further setup.
        server().failMethod(method, grpc::StatusCode::UNAVAILABLE, "down", 1);
        EXPECT_FALSE(await(visits->deliveryPlanning().upsertPlannedDelivery()));
        EXPECT_EQ(planned->items.size(), lines);
        ASSERT_TRUE(await(visits->deliveryPlanning().upsertPlannedDelivery()));
        // Two calls are the failed one and its retry. The other mode's method must not have been
        // used at all.
        EXPECT_EQ(callsOf(method).size(), 2u);
        EXPECT_TRUE(callsOf(edit ? kCreateDelivery : kUpsertPickOrder).empty());
        if (edit) {
            const auto sent = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrder);
            ASSERT_EQ(sent.pick_orders_size(), 1);
            // The same uuid makes this an update of the day's order and not a second order beside
            // it; its status is sent back unchanged.
            EXPECT_EQ(QString::fromStdString(sent.pick_orders(0).uuid()), planned->uuid);
            EXPECT_EQ(sent.pick_orders(0).status(), order.status());
            EXPECT_EQ(sent.pick_orders(0).items_size(), static_cast<int>(lines));
            // The stored order is still the one of the day, with its lines pinned.
            const auto stored = await(Ridozudo::instance().loadFullPickOrders({order.id()}));
            ASSERT_TRUE(stored && stored->size() == 1u);
            // Counts the pinned lines of the order read back from the backend. With three lines
            // planned, three must be pinned, so one unpinned line fails the check.
            int pinned = 0;
            for (const auto& item : stored->front().items())
                pinned += item.pinned() ? 1 : 0;
            EXPECT_EQ(pinned, static_cast<int>(lines));
        } else {
            const auto sent = lastRequest<visits::CreateDeliveryRequest>(kCreateDelivery);
            EXPECT_EQ(sent.point_of_sale_id(), order.point_of_sale_id());
            // Scheduling only plans the delivery; the visit must not be completed by it.
            EXPECT_FALSE(sent.complete_visit());
            EXPECT_EQ(sent.items_size(), static_cast<int>(lines));
        }
        // The failure made on purpose may have pushed its text, so the list is emptied before the
        // next case.
        errors.clear();
    }
}

// Runs the tests above for each instant. They take a parameter, and without this line there would
// be no values to run them with.
OLP_AT_INSTANTS(DayPlanningRoadsTest);

} // namespace OLP_TEST_FILE
