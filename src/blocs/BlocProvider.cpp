#include "blocs/BlocProvider.h"

#include "blocs/BleBloc.h"
#include "blocs/CountOperationUploadBloc.h"
#include "blocs/HelpBloc.h"
#include "blocs/InterimPickerFeeds.h"
#include "blocs/trucks/TrucksBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "blocs/LoginBloc.h"
#include "blocs/MoneyRoomBloc.h"
#include "blocs/PinsBloc.h"
#include "blocs/ProductsBloc.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "blocs/RemoteDexBloc.h"
#include "blocs/ReportsBloc.h"
#include "blocs/SessionFeed.h"
#include "blocs/VisitsBloc.h"
#include "blocs/equipment/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "blocs/service_calls/ServiceCallDetailsBloc.h"
#include "blocs/service_calls/ServiceCallsBloc.h"
#include "blocs/inventory/InventoryBloc.h"
#include "blocs/pick_orders/PickOrdersBloc.h"
#include "blocs/planogram/PlanogramBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/SchedulesBloc.h"
#include "blocs/settings/SettingsBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/customers/CustomersBloc.h"
#include "clients/DeploymentSettings.h"
#include "models/UIVisit.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIWarehouse.h"
#include "utils/Logger.h"

namespace olp {

namespace {

std::unique_ptr<BlocProvider>& registry()
{
    static std::unique_ptr<BlocProvider> r;
    return r;
}

BlocProviderDependencies& pendingDependencies()
{
    static BlocProviderDependencies d;
    return d;
}

BlocProviderDependencies withDefaults(BlocProviderDependencies d)
{
    if (!d.signIn)
        d.signIn = []() { return SignInService::vevazizArar(); };
    if (!d.helpBackend)
        d.helpBackend = []() { return HelpBackend::ridozudo(); };
    if (!d.pickOrdersBackend)
        d.pickOrdersBackend = []() { return PickOrdersBackend::ridozudo(); };
    if (!d.productsBackend)
        d.productsBackend = []() { return ProductsBackend::ridozudo(); };
    if (!d.reportsBackend)
        d.reportsBackend = []() { return ReportsBackend::ridozudo(); };
    return d;
}

} // namespace

BlocProvider& BlocProvider::instance()
{
    auto& r = registry();
    if (!r)
        r.reset(new BlocProvider(withDefaults(pendingDependencies())));
    return *r;
}

const SessionFeed& BlocProvider::session()
{
    static const SessionFeed feed = []() {
        SessionFeed f;
        f.roles = []() { return VevazizArar::instance().user().roles; };
        f.isUploadingNow = []() { return Ridozudo::instance().isUploadingNow(); };
        // Each listener subscribes to the client's flag as it is then (tests replace it).
        f.isUploading = rx::Stream<bool>([](const rx::Stream<bool>::Sink& sink) { Ridozudo::instance().isUploading().subscribe(sink); });
        f.imageStorageBaseUrl = []() { return DeploymentSettings::current().imageStorageBaseUrl; };
        return f;
    }();
    return feed;
}

void BlocProvider::resetForTests(BlocProviderDependencies dependencies)
{
    registry().reset();
    pendingDependencies() = std::move(dependencies);
}

BlocProvider::BlocProvider(BlocProviderDependencies dependencies) : deps_(std::move(dependencies))
{
    build();
}

BlocProvider::~BlocProvider()
{
    destroyBlocs();
}

Ridozudo& BlocProvider::ridozudo() const
{
    return Ridozudo::instance();
}

// The fields, in their order of creation. A bloc that exists is created at its place in
// this list; the others are still to come (each with its own subsystem):
//    1 ble (BleBloc)                       20 inventory (InventoryBloc)
//    2 ridozudo (Ridozudo::instance())     21 moneyRoom (MoneyRoomBloc)
//    3 login (LoginBloc)                   22 settings (SettingsBloc)
//    4 visits (VisitsBloc)                 23 equipment (EquipmentBloc)
//    5 routes (RoutesBloc)                 24 commissionsSubsidies (CommissionSubsidyBloc)
//    6 users (UsersBloc)                   25 warehouses (WarehousesBloc)
//    7 locationInfo (LocationInfoBloc)     26 calendarSchedule (CalendarScheduleBloc)
//    8 customers (CustomersBloc)           27 maintenance (MaintenanceBloc)
//    9 serviceCalls (ServiceCallsBloc)     28 auditLogs (AuditLogsBloc)
//   10 serviceCallDetails                  29 invoice (InvoiceBloc)
//   11 trucks (TrucksBloc)                 30 help (HelpBloc)
//   12 products (ProductsBloc)             31 manualSchedule (ManualScheduleBloc)
//   13 poses (PointOfSalesBloc)            32 remoteDex (RemoteDexBloc)
//   14 vendors (VendorsBloc)               33 productHistory (ProductHistoryBloc)
//   15 taxes (TaxesBloc)                   34 recalculateBloc (RecalculateBloc)
//   16 schedules (SchedulesBloc)           35 productPriceAdjustmentBloc
//   17 planogram (PlanogramBloc)           36 pinsBloc (PinsBloc)
//   18 pickOrders (PickOrdersBloc)         37 countOperationUpload (CountOperationUploadBloc,
//   19 reports (ReportsBloc)                  given the LoginBloc; created after all pipes)
// Adding a bloc: a member and accessor in the header, its line here at its place, its
// pipes in connectPipes() at their places, and nothing else (sign-out rebuilds it too).
void BlocProvider::build()
{
    creationOrder_.clear();
    ++generation_;

    // 1
    ble_ = std::make_shared<BleBloc>(std::make_shared<StorageClient>());
    creationOrder_ << QStringLiteral("ble");
    // 2
    Ridozudo::instance();
    creationOrder_ << QStringLiteral("ridozudo");
    // 3
    login_ = std::make_shared<LoginBloc>(std::make_shared<StorageClient>(), deps_.signIn());
    creationOrder_ << QStringLiteral("login");
    // 4
    visits_ = std::make_shared<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
    creationOrder_ << QStringLiteral("visits");
    // 5
    routes_ = std::make_shared<RoutesBloc>(RoutesBackend::ridozudo());
    creationOrder_ << QStringLiteral("routes");
    // 7
    locationInfo_ = std::make_shared<LocationInfoBloc>(LocationInfoBackend::ridozudo());
    creationOrder_ << QStringLiteral("locationInfo");
    // 8
    customers_ = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
    creationOrder_ << QStringLiteral("customers");
    // 9
    serviceCalls_ = std::make_shared<ServiceCallsBloc>(ServiceCallsBackend::ridozudo());
    creationOrder_ << QStringLiteral("serviceCalls");
    // 10: the equipment and maintenance blocs are reached when a change succeeds.
    {
        ServiceCallDetailsSteps steps;
        steps.upsertServiceCall = [](const service_calls::ServiceCall& call) { return Ridozudo::instance().upsertServiceCall(call); };
        steps.loadServiceCalls = []() { return Ridozudo::instance().loadServiceCalls(); };
        std::weak_ptr<ServiceCallsBloc> calls = serviceCalls_;
        steps.setCurrentEquipmentId = [calls](std::optional<int> id) {
            if (auto c = calls.lock())
                c->setCurrentEquipmentId(id);
        };
        steps.uiEquipmentById = [this](int id) { return equipment_ ? equipment_->uiEquipmentById(id) : UIEquipmentPtr(); };
        steps.inCurrentUiMaintenance = [this](const std::shared_ptr<UIMaintenance>& entry) {
            if (maintenance_)
                maintenance_->inCurrentUiMaintenance(entry);
        };
        serviceCallDetails_ = std::make_shared<ServiceCallDetailsBloc>(rx::BehaviorSubject<UIServiceCallPtr>(), std::move(steps));
    }
    creationOrder_ << QStringLiteral("serviceCallDetails");
    // 11
    trucks_ = std::make_shared<TrucksBloc>(TrucksBackend::ridozudo());
    creationOrder_ << QStringLiteral("trucks");
    // 12
    products_ = std::make_shared<ProductsBloc>(deps_.productsBackend());
    creationOrder_ << QStringLiteral("products");
    // 13
    {
        PointOfSalesSteps steps;
        std::weak_ptr<VisitsBloc> visits = visits_;
        steps.uiVisitFromVisit = [visits](const Shared<visits::Visit>& visit) {
            auto v = visits.lock();
            return v ? v->uiVisitFromVisit(visit) : std::shared_ptr<UIVisit>();
        };
        steps.clearVisitMedia = [visits]() {
            if (auto v = visits.lock())
                v->inMediaFromUIVisit({});
        };
        std::weak_ptr<CustomersBloc> customers = customers_;
        steps.selectCurrentCustomerId = [customers](int customerId) {
            if (auto c = customers.lock())
                c->selectCurrentCustomerId(customerId);
        };
        poses_ = std::make_shared<PointOfSalesBloc>(PointOfSalesBackend::ridozudo(), std::move(steps));
    }
    creationOrder_ << QStringLiteral("poses");
    // 15
    taxes_ = std::make_shared<TaxesBloc>(TaxesBackend::ridozudo());
    creationOrder_ << QStringLiteral("taxes");
    // 16
    schedules_ = std::make_shared<SchedulesBloc>(SchedulesBackend::ridozudo());
    creationOrder_ << QStringLiteral("schedules");
    // 17
    {
        PlanogramBackend backend = PlanogramBackend::ridozudo();
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        backend.reloadLocation = [locationInfo](int skuLocationId) {
            if (auto l = locationInfo.lock()) {
                l->setCurrentLocationId(std::nullopt);
                l->setCurrentLocationId(skuLocationId);
            }
        };
        planogram_ = std::make_shared<PlanogramBloc>(std::move(backend));
    }
    creationOrder_ << QStringLiteral("planogram");
    // 18
    pickOrders_ = std::make_shared<PickOrdersBloc>(deps_.pickOrdersBackend());
    creationOrder_ << QStringLiteral("pickOrders");
    // 19
    reports_ = std::make_shared<ReportsBloc>(deps_.reportsBackend());
    creationOrder_ << QStringLiteral("reports");
    // 20
    {
        InventorySteps steps;
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        steps.reloadLocation = [locationInfo]() {
            if (auto l = locationInfo.lock())
                l->reloadSkuLocation();
        };
        // A saved stock list also changes the product rows of that location.
        std::weak_ptr<ProductsBloc> products = products_;
        steps.changeProductInventory = [products](const InventoryData& sent) {
            auto p = products.lock();
            if (p && sent.skuLocationId && sent.inventory)
                p->changeProductInventory(*sent.skuLocationId, *sent.inventory);
        };
        inventory_ = std::make_shared<InventoryBloc>(InventoryBackend::ridozudo(), std::move(steps));
    }
    creationOrder_ << QStringLiteral("inventory");
    // 21
    moneyRoom_ = std::make_shared<MoneyRoomBloc>(MoneyRoomBackend::ridozudo());
    creationOrder_ << QStringLiteral("moneyRoom");
    // 22
    settings_ = std::make_shared<SettingsBloc>(Ridozudo::instance().account.stream());
    creationOrder_ << QStringLiteral("settings");
    // 23
    equipment_ = std::make_shared<EquipmentBloc>(EquipmentBackend::ridozudo());
    creationOrder_ << QStringLiteral("equipment");
    // 24
    commissionsSubsidies_ = std::make_shared<CommissionSubsidyBloc>(CommissionSubsidyBackend::ridozudo());
    creationOrder_ << QStringLiteral("commissionsSubsidies");
    // 25
    warehouses_ = std::make_shared<WarehousesBloc>(WarehousesBackend::ridozudo());
    creationOrder_ << QStringLiteral("warehouses");
    // 26
    calendarSchedule_ = std::make_shared<CalendarScheduleBloc>(CalendarScheduleBackend::ridozudo());
    creationOrder_ << QStringLiteral("calendarSchedule");
    // 27
    maintenance_ = std::make_shared<MaintenanceBloc>();
    creationOrder_ << QStringLiteral("maintenance");
    // 30
    help_ = std::make_shared<HelpBloc>(deps_.helpBackend());
    creationOrder_ << QStringLiteral("help");
    // 31
    manualSchedule_ = std::make_shared<ManualScheduleBloc>(ManualScheduleBackend::ridozudo(), calendarSchedule_);
    creationOrder_ << QStringLiteral("manualSchedule");
    // 32
    remoteDex_ = std::make_shared<RemoteDexBloc>(RemoteDexBackend::ridozudo());
    creationOrder_ << QStringLiteral("remoteDex");
    // 34
    recalculate_ = std::make_shared<RecalculateBloc>(RecalculateBackend::ridozudo());
    creationOrder_ << QStringLiteral("recalculateBloc");
    // 35
    productPriceAdjustment_ = std::make_shared<ProductPriceAdjustmentBloc>(ProductPriceAdjustmentBackend::ridozudo());
    creationOrder_ << QStringLiteral("productPriceAdjustmentBloc");
    // 36
    pins_ = std::make_shared<PinsBloc>(std::make_shared<StorageClient>());
    creationOrder_ << QStringLiteral("pinsBloc");

    // The pickers' feeds, once every bloc exists.
    pickerFeeds_ = interim::pickerFeeds(Ridozudo::instance(), poses_->uiPoses());
    pickerFeeds_.routes.routes = routes_->uiRoutes();
    pickerFeeds_.trucks = trucks_->pickerFeed();
    pickerFeeds_.equipment.locations = equipment_->locations();
    pickerFeeds_.equipment.equipmentAtWarehouses = equipment_->equipmentAtWarehouses();
    {
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        pickerFeeds_.locationInfo.allAvailableTags = locationInfo_->allAvailableTags();
        pickerFeeds_.locationInfo.changeTagSearchTerm = [locationInfo](const QString& text) {
            if (auto l = locationInfo.lock())
                l->changeTagSearchTerm(text);
        };
    }
    pickerFeeds_.products = products_->pickerFeed();
    pickerFeeds_.taxes = taxes_->pickerFeed();
    pickerFeeds_.customers.customers = customers_->customerList();
    pickerFeeds_.customers.customerLocations = customers_->customerLocations();
    pickerFeeds_.poses.uiSkuLocations = poses_->uiSkuLocations();
    pickerFeeds_.visits.visits = visits_->defaultUIVisits();
    // The invoice picker offers the selected customer's invoices (none without balance data).
    pickerFeeds_.customers.customerBalanceInvoices = customers_->customerBalanceData().map([](const SharedBalanceData& data) {
        return data ? std::optional<UIInvoiceList>(data->invoices) : std::nullopt;
    });
    pickerFeeds_.moneyRoom.uiReportsForPicker = moneyRoom_->uiReportsForPicker();
    pickerFeeds_.priceEntities = productPriceAdjustment_->pickerFeed();

    connectPipes();

    // 37, after all pipes: the upload queue of the counted bags.
    {
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        std::weak_ptr<LoginBloc> login = login_;
        countOperationUpload_ = std::make_shared<CountOperationUploadBloc>(
            *login_, CountOperationUploadBackend::ridozudo(),
            [login]() -> std::optional<QString> {
                auto l = login.lock();
                return l ? l->currentAccountCode() : std::nullopt;
            },
            [moneyRoom]() {
                if (auto m = moneyRoom.lock())
                    m->resyncData();
            });
        creationOrder_ << QStringLiteral("countOperationUpload");
        std::weak_ptr<CountOperationUploadBloc> queue = countOperationUpload_;
        moneyRoom_->setUploadSink([queue](const UIDiruvurReport& report) {
            if (auto q = queue.lock())
                q->inReport(report);
        });
    }
}

void BlocProvider::applicationResumed() const
{
    if (countOperationUpload_)
        countOperationUpload_->restoreReports();
    if (ble_) {
        ble_->stopScan();
        ble_->startScan();
    }
}

// The pipes, in their order of connection. Each listens for the life of its blocs and
// passes every value and error event of its source into its target.
void BlocProvider::connectPipes()
{
    // 1: the current points of sale into the visits.
    {
        std::weak_ptr<VisitsBloc> visits = visits_;
        pipes_ += poses_->uiPoses().listen(
            [visits](const UIPosList& list) {
                if (auto v = visits.lock())
                    v->inPoses(std::make_shared<const UIPosList>(list));
            },
            [](const rx::Error&) {});
    }
    // 1: the default visits into the routes (absent counts as empty).
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += visits_->defaultUIVisits().listen(
            [routes](const SharedUIVisits& visits) {
                if (auto r = routes.lock())
                    r->inVisits(visits);
            },
            [](const rx::Error&) {});
    }
    // 2: the trucks into the routes (a list of their own, made anew from the caches).
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += trucks_->freshTrucks().listen(
            [routes](const UITruckList& trucks) {
                if (auto r = routes.lock())
                    r->inTrucks(trucks);
            },
            [](const rx::Error&) {});
    }
    // 3: the route list into the money room.
    {
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        pipes_ += pickerFeeds_.routes.routes.listen(
            [moneyRoom](const UIRouteList& routes) {
                if (auto m = moneyRoom.lock())
                    m->inUiRoutes(routes);
            },
            [](const rx::Error&) {});
    }
    // 8: the route list into the schedules.
    {
        std::weak_ptr<SchedulesBloc> schedules = schedules_;
        pipes_ += routes_->uiRoutes().listen(
            [schedules](const UIRouteList& routes) {
                if (auto s = schedules.lock())
                    s->inRoutes(routes);
            },
            [](const rx::Error&) {});
    }
    // 10: the points of sale into the schedules.
    {
        std::weak_ptr<SchedulesBloc> schedules = schedules_;
        pipes_ += poses_->uiPoses().listen(
            [schedules](const UIPosList& poses) {
                if (auto s = schedules.lock())
                    s->inPoses(poses);
            },
            [](const rx::Error&) {});
    }
    // 4-7: the warehouses bloc's list into routes and products (the others to come with those blocs).
    {
        std::weak_ptr<ProductsBloc> products = products_;
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += warehouses_->uiWarehouses().listen(
            [products, routes](const UIWarehouseList& warehouses) {
                if (auto r = routes.lock())
                    r->inWarehouses(warehouses);
                if (auto p = products.lock())
                    p->inWarehouses(warehouses);
            },
            [](const rx::Error&) {});
    }

    // 9: the session into the backend client, which starts its loads from it.
    {
        auto target = &Ridozudo::instance().currentUser;
        pipes_ += login_->currentUser().listen([target](const CurrentUser& u) { target->add(u); },
                                               [target](const rx::Error& e) { target->addError(e); });
    }

    // 21: the account's tag categories by record kind into the reports (from the account
    //     until the settings bloc publishes its tagsByModel).
    {
        std::weak_ptr<ReportsBloc> reports = reports_;
        pipes_ += Ridozudo::instance().account.listen(
            [reports](const Shared<accounts::Account>& account) {
                auto r = reports.lock();
                if (r && account)
                    r->setModelTags(modeltags::tagsByModel(*account));
            },
            [](const rx::Error&) {});
    }

    // 44-46: the counter link's status, report and log into the money room.
    {
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        pipes_ += ble_->status().listen([moneyRoom](BleStatus s) {
            if (auto m = moneyRoom.lock())
                m->inBleStatusFromBLE(s);
        });
        pipes_ += ble_->report().listen([moneyRoom](const DiruvurReport& r) {
            if (auto m = moneyRoom.lock())
                m->intReportFromBLE(r);
        });
        pipes_ += ble_->log().listen([moneyRoom](const QString& log) {
            if (auto m = moneyRoom.lock())
                m->inBleLog(log);
        });
    }
    // 74: the points of sale by id into the remote DEX.
    {
        std::weak_ptr<RemoteDexBloc> remoteDex = remoteDex_;
        pipes_ += pickerFeeds_.poses.uiPoses.listen(
            [remoteDex](const UIPosList& poses) {
                auto r = remoteDex.lock();
                if (!r)
                    return;
                UIRemoteDex::PosesById byId;
                for (const auto& pos : poses)
                    if (pos)
                        byId.insert(pos->id, pos);
                r->posesByIdSink(byId);
            },
            [](const rx::Error&) {});
    }

    // 20: the points of sale by id into the routes.
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += poses_->posesById().listen([routes](const UIPosesById& byId) {
            if (auto r = routes.lock())
                r->inPosesById(byId);
        });
    }
    // 24: the account's "Routes" tag categories into the routes.
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += settings_->routeTags().listen([routes](const std::vector<accounts::Tag>& tags) {
            if (auto r = routes.lock())
                r->inRouteTags(tags);
        });
    }
    // 43: the route list into the pick orders.
    {
        std::weak_ptr<PickOrdersBloc> pickOrders = pickOrders_;
        pipes_ += routes_->uiRoutes().listen(
            [pickOrders](const UIRouteList& routes) {
                if (auto p = pickOrders.lock())
                    p->inUiRoutes(routes);
            },
            [](const rx::Error&) {});
    }

    // 51: the points of sale by id into the calendar; 52: the schedules bloc's edited
    //     items; 53: the customers bloc's list; 72: the route list by id.
    {
        std::weak_ptr<CalendarScheduleBloc> calendar = calendarSchedule_;
        pipes_ += poses_->posesById().listen([calendar](const UIPosesById& byId) {
            if (auto c = calendar.lock())
                c->inPosesById(byId);
        });
        pipes_ += schedules_->editingSchedules().listen([calendar](const UIScheduleItemList& items) {
            if (auto c = calendar.lock())
                c->inScheduleItems(items);
        });
        pipes_ += customers_->customerList().listen([calendar](const UICustomerList& customers) {
            if (auto c = calendar.lock())
                c->inCustomers(customers);
        });
        pipes_ += routes_->uiRoutesById().listen([calendar](const UIRoutesById& byId) {
            if (auto c = calendar.lock())
                c->inUiRoutesById(byId);
        });
    }
    // 71: the calendar's stops into the manual schedule; 73: the route list.
    {
        std::weak_ptr<ManualScheduleBloc> manual = manualSchedule_;
        pipes_ += calendarSchedule_->currentMonthScheduleStops().listen([manual](const ScheduleStopList& stops) {
            if (auto m = manual.lock())
                m->inScheduleStops(stops);
        });
        pipes_ += routes_->uiRoutes().listen(
            [manual](const UIRouteList& routes) {
                if (auto m = manual.lock())
                    m->inRouteList(routes);
            },
            [](const rx::Error&) {});
    }

    // 10-67: the feature blocs' pipes (the others come with their blocs).
    //   34, 35, 39: products, families and points of sale into the taxes bloc; 38: its tax
    //   areas into the points of sale. Rule sets and point-of-sale tags into the points of
    //   sale; until the commissions bloc exists the rules come from the interim feed.
    {
        std::weak_ptr<TaxesBloc> taxes = taxes_;
        pipes_ += products_->uiProductsById().listen([taxes](const UIProductsById& products) {
            if (auto t = taxes.lock())
                t->inProductsById(products);
        });
        pipes_ += products_->productFamiliesById().listen([taxes](const SharedIdMap<products::ProductFamily>& families) {
            if (auto t = taxes.lock())
                t->inProductFamilies(families);
        });
        pipes_ += poses_->uiPoses().listen([taxes](const UIPosList& list) {
            if (auto t = taxes.lock())
                t->inPoses(list);
        });
        std::weak_ptr<PointOfSalesBloc> poses = poses_;
        pipes_ += taxes_->uiTaxAreas().listen([poses](const UITaxAreaList& areas) {
            if (auto p = poses.lock())
                p->inTaxAreas(areas);
        });
        // 47, 48 in, 49 out: the rules by id into the points of sale.
        std::weak_ptr<CommissionSubsidyBloc> commissions = commissionsSubsidies_;
        pipes_ += poses_->uiPoses().listen([commissions](const UIPosList& list) {
            if (auto c = commissions.lock())
                c->inPoses(list);
        });
        pipes_ += products_->uiProductsById().listen([commissions](const UIProductsById& products) {
            if (auto c = commissions.lock())
                c->inProductsById(products);
        });
        pipes_ += commissionsSubsidies_->uiCommissionsSubsidies().listen([poses](const SharedCommissionRules& rules) {
            if (auto p = poses.lock(); p && rules)
                p->inCommissionsSubsidies(*rules);
        });
        pipes_ += settings_->pointOfSaleTags().listen([poses](const PosTagList& tags) {
            if (auto p = poses.lock())
                p->inPosTags(tags);
        });
    }
    //   26, 27: the account's customer tags and the points of sale by sku location id into
    //   the customers; 50: the commission rules.
    {
        std::weak_ptr<CustomersBloc> customers = customers_;
        pipes_ += settings_->customerTags().listen([customers](const std::vector<accounts::Tag>& tags) {
            if (auto c = customers.lock())
                c->inCustomerTagCategories(tags);
        });
        pipes_ += poses_->posesBySkuLocationId().listen([customers](const UIPosesBySkuLocationId& poses) {
            if (auto c = customers.lock())
                c->inPosesBySkuLocationId(poses);
        });
        pipes_ += commissionsSubsidies_->uiCommissionsSubsidies().listen([customers](const SharedCommissionRules& rules) {
            if (auto c = customers.lock())
                c->inCommissionsSubsidiesById(rules);
        });
    }
    //   77, 78: the points of sale and the customers into the recalculations, paired in
    //   order of arrival.
    {
        std::weak_ptr<RecalculateBloc> recalculate = recalculate_;
        pipes_ += poses_->uiPoses().listen([recalculate](const UIPosList& list) {
            if (auto r = recalculate.lock())
                r->inPoses(list);
        });
        pipes_ += customers_->customerList().listen([recalculate](const UICustomerList& list) {
            if (auto r = recalculate.lock())
                r->inCustomers(list);
        });
    }
    //   The points of sale into the pick orders.
    {
        std::weak_ptr<PickOrdersBloc> pickOrders = pickOrders_;
        pipes_ += poses_->uiPoses().listen(
            [pickOrders](const UIPosList& poses) {
                if (auto p = pickOrders.lock())
                    p->inUiPoses(poses);
            },
            [](const rx::Error&) {});
    }
    // Into the products: the points of sale by SKU location id, and the settings' tag
    //      categories of products and of families.
    {
        std::weak_ptr<ProductsBloc> products = products_;
        pipes_ += pickerFeeds_.poses.uiPoses.listen(
            [products](const UIPosList& poses) {
                auto p = products.lock();
                if (!p)
                    return;
                auto bySkuLocation = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
                for (const auto& pos : poses)
                    bySkuLocation->insert(pos->skuLocationId, pos);
                p->inPosesBySkuLocationId(bySkuLocation);
            },
            [](const rx::Error&) {});
        pipes_ += settings_->productTags().listen([products](const std::vector<accounts::Tag>& tags) {
            if (auto p = products.lock())
                p->inProductTags(tags);
        });
        pipes_ += settings_->productFamilyTags().listen([products](const std::vector<accounts::Tag>& tags) {
            if (auto p = products.lock())
                p->inProductFamilyTags(tags);
        });
    }
    //   The selected point of sale into the planogram; the shown location into the
    //   planogram, the inventory and the visits; the copy sources into the planogram and
    //   the inventory.
    {
        std::weak_ptr<PlanogramBloc> planogram = planogram_;
        std::weak_ptr<InventoryBloc> inventory = inventory_;
        std::weak_ptr<VisitsBloc> visits = visits_;
        pipes_ += poses_->selectedPos().listen([planogram](const UIPosPtr& pos) {
            if (auto p = planogram.lock())
                p->inCurrentPos(pos);
        });
        pipes_ += locationInfo_->locationInfo().listen([planogram, inventory, visits](const LocationInfo& info) {
            if (auto p = planogram.lock())
                p->inLocationInfo(info);
            if (auto i = inventory.lock())
                i->inLocationInfo(info);
            if (auto v = visits.lock())
                v->inLocationInfo(info);
        });
        pipes_ += locationInfo_->locationPlanogramCopyInfo().listen([planogram](const std::optional<LocationInfo>& info) {
            if (auto p = planogram.lock())
                p->inCopyLocationInfo(info);
        });
        pipes_ += locationInfo_->locationInventoryCopyInfo().listen([inventory](const std::optional<LocationInfo>& info) {
            if (auto i = inventory.lock())
                i->inCopyLocationInfo(info);
        });
    }
    //   A shown visit (also one opened from a product's history) makes its own stock
    //   location the location info's, so that what is read of it is that machine's.
    {
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        pipes_ += visits_->detailsUIVisit().listen([locationInfo](const std::shared_ptr<UIVisit>& visit) {
            auto l = locationInfo.lock();
            if (!l || !visit || visit->skuLocationId == 0)
                return;
            if (l->currentLocationId().valueOr(std::nullopt) != visit->skuLocationId)
                l->setCurrentLocationId(visit->skuLocationId);
        });
    }
    //   The products by SKU id into the visits, the planogram, the location info and the
    //   pick orders.
    {
        std::weak_ptr<PlanogramBloc> planogram = planogram_;
        std::weak_ptr<VisitsBloc> visits = visits_;
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        std::weak_ptr<PickOrdersBloc> pickOrders = pickOrders_;
        pipes_ += products_->uiProductsBySkuId().listen([planogram, visits, locationInfo, pickOrders](const UIProductsBySkuId& products) {
                          if (auto v = visits.lock())
                              v->inUiProductsBySkuId(products);
                          if (auto p = planogram.lock())
                              p->inProductsBySkuId(products);
                          if (auto l = locationInfo.lock())
                              l->inUiProductsBySkuId(products);
                          if (auto o = pickOrders.lock())
                              o->inUiProductsBySkuId(products);
                      });
    }
    // 57-59: the equipment list, the service calls of the chosen category and that category
    // into the maintenance bloc.
    {
        std::weak_ptr<MaintenanceBloc> maintenance = maintenance_;
        pipes_ += equipment_->outUiEquipmentList().listen([maintenance](const UIEquipmentList& list) {
            if (auto m = maintenance.lock())
                m->inUiEquipment(list);
        });
        pipes_ += serviceCalls_->filteredUiServiceCalls().listen([maintenance](const UIServiceCallList& list) {
            if (auto m = maintenance.lock())
                m->inServiceCalls(list);
        });
        pipes_ += serviceCalls_->outTypeOfServiceCall().listen([maintenance](ServiceCallFilterCategory category) {
            if (auto m = maintenance.lock())
                m->inFilterCategory(category);
        });
    }
    //     The point of sale a page opens selects its first service call.
    {
        std::weak_ptr<ServiceCallsBloc> calls = serviceCalls_;
        pipes_ += poses_->selectedPos().listen([calls](const UIPosPtr& pos) {
            if (auto c = calls.lock(); c && pos)
                c->selectServiceCallByPosId(pos->id);
        });
    }
    // 60: ServiceCallsBloc.uiServiceCalls into AuditLogsBloc (comes with the audit-log bloc).
    // 68: LoginBloc.currentUser into WarehousesBloc (to come).
    // 69-83: (to come), but 79-82: the families, points of sale, customers and products
    //        into the price adjustment.
    {
        std::weak_ptr<ProductPriceAdjustmentBloc> adjustment = productPriceAdjustment_;
        pipes_ += products_->uiProductFamiliesList().listen([adjustment](const UIProductFamilyList& list) {
            if (auto a = adjustment.lock())
                a->inProductFamilies(list);
        });
        pipes_ += poses_->uiPoses().listen([adjustment](const UIPosList& list) {
            if (auto a = adjustment.lock())
                a->inPoses(list);
        });
        pipes_ += customers_->customerList().listen([adjustment](const UICustomerList& list) {
            if (auto a = adjustment.lock())
                a->inCustomers(list);
        });
        pipes_ += products_->uiProducts().listen([adjustment](const UIProductList& list) {
            if (auto a = adjustment.lock())
                a->inProducts(list);
        });
    }
    // 84: the points of sale by id into the pins.
    {
        std::weak_ptr<PinsBloc> pins = pins_;
        pipes_ += poses_->posesById().listen([pins](const UIPosesById& byId) {
            if (auto p = pins.lock())
                p->posesSink().add(byId);
        });
    }
    // 85: customers by id into the pins.
    {
        auto sink = pins_->customersSink();
        pipes_ += customers_->customerList().listen([sink](const UICustomerList& list) {
            auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UICustomer>>>();
            for (const auto& c : list)
                if (!byId->contains(c->id))
                    byId->insert(c->id, c);
            sink.add(byId);
        });
    }
    // Between 85 and 86: the report presets of ReportsBloc, each keyed by its id (by its
    //      name when the id is 0), into pinsBloc->reportsSink() (ReportPresetsByKey).
    {
        auto sink = pins_->reportsSink();
        pipes_ += reports_->presets().listen(
            [sink](const ReportPresetList& presets) {
                std::vector<std::shared_ptr<Pinable>> pinables(presets.begin(), presets.end());
                sink.add(std::make_shared<const ReportPresetsByKey>(ReportPresetsByKey::fromList(pinables)));
            },
            [](const rx::Error&) {});
    }
    // 86: the products by id into the pins.
    {
        const auto& sink = pins_->productsSink();
        pipes_ += products_->uiProductsById().listen([sink](const UIProductsById& byId) { sink.add(byId); },
                                                    [sink](const rx::Error& e) { sink.addError(e); });
    }
    // 87: warehouses by id into the pins.
    {
        auto sink = pins_->warehousesSink();
        pipes_ += warehouses_->uiWarehouses().listen([sink](const UIWarehouseList& list) {
            auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIWarehouse>>>();
            for (const auto& w : list)
                if (!byId->contains(w->id))
                    byId->insert(w->id, w);
            sink.add(byId);
        });
    }
    // The products bloc's maps into the warehouses (the stock rows read them).
    {
        std::weak_ptr<WarehousesBloc> warehouses = warehouses_;
        pipes_ += products_->uiProductsById().listen([warehouses](const UIProductsById& byId) {
            if (auto w = warehouses.lock())
                w->inProductsById(byId);
        });
        pipes_ += products_->uiProductsBySkuId().listen([warehouses](const UIProductsBySkuIdMap& bySku) {
            if (auto w = warehouses.lock())
                w->inProductsBySkuId(bySku);
        });
    }

    // The pins follow the session's account: when another account signs in, its own pins
    // are loaded, and pins are never saved under another account's key.
    {
        std::weak_ptr<PinsBloc> pins = pins_;
        std::weak_ptr<LoginBloc> login = login_;
        pipes_ += login_->currentUser().listen(
            [pins, login](const CurrentUser& u) {
                auto p = pins.lock();
                auto l = login.lock();
                if (p && l && u.state() == UserLoginState::loggedIn)
                    p->setSessionAccount(l->currentAccountCode());
            },
            [](const rx::Error&) {});
    }
}

void BlocProvider::destroyBlocs()
{
    pipes_.clear();
    pickerFeeds_ = PickerFeeds();
    // In reverse order of creation.
    countOperationUpload_.reset();
    pins_.reset();
    productPriceAdjustment_.reset();
    recalculate_.reset();
    remoteDex_.reset();
    manualSchedule_.reset();
    help_.reset();
    maintenance_.reset();
    commissionsSubsidies_.reset();
    equipment_.reset();
    warehouses_.reset();
    calendarSchedule_.reset();
    settings_.reset();
    moneyRoom_.reset();
    inventory_.reset();
    reports_.reset();
    pickOrders_.reset();
    planogram_.reset();
    schedules_.reset();
    taxes_.reset();
    poses_.reset();
    products_.reset();
    serviceCallDetails_.reset();
    serviceCalls_.reset();
    customers_.reset();
    locationInfo_.reset();
    routes_.reset();
    trucks_.reset();
    visits_.reset();
    login_.reset();
    ble_.reset();
}

rx::Future<rx::Unit> BlocProvider::signOut()
{
    rx::Promise<rx::Unit> done;
    if (signingOut_) {
        done.resolve(rx::Unit{});
        return done.future();
    }
    signingOut_ = true;
    // No call of the ending session may go out or land after this point.
    VevazizArar::instance().signOut();
    Ridozudo::instance().signOut();

    auto finish = [this, done]() {
        destroyBlocs();
        build();
        // The form opens as after a sign-out: empty e-mail and password, with their messages.
        login_->changeEmail(QString());
        login_->changePassword(QString());
        signingOut_ = false;
        done.resolve(rx::Unit{});
    };
    auto login = login_;
    // The old bloc is kept alive until its sign-out has run to its end.
    login->signOut().then([finish, login](bool) { finish(); },
                          [finish, login](const rx::Error& e) {
                              consolePrint(rx::errorMessage(e));
                              finish();
                          });
    return done.future();
}

} // namespace olp
