/*
 * Owns the blocs of a session, creates them in a fixed order, links them and takes them down
 * again. instance() makes the registry on first use from the pending dependencies, and the
 * constructor runs build(). A sign-out runs destroyBlocs() and build() on the same registry
 * object, so references to the registry stay good while the blocs behind it are replaced. Blocs
 * reach one another through callbacks given at creation and through pipes; the callbacks set up
 * here hold weak pointers or look at the registry's members when called, and cope with a bloc that
 * is gone.
 */
#include "blocs/BlocProvider.h"

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "blocs/maintenance/ServiceCallDetailsBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "blocs/money_room/MoneyRoomBloc.h"
#include "blocs/money_room/RemoteDexBloc.h"
#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/receivables/InvoiceBloc.h"
#include "blocs/reports/ReportsBloc.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/SchedulesBloc.h"
#include "blocs/settings/AuditLogsBloc.h"
#include "blocs/settings/SettingsBloc.h"
#include "blocs/settings/UsersBloc.h"
#include "blocs/shell/BleBloc.h"
#include "blocs/shell/CountOperationUploadBloc.h"
#include "blocs/shell/HelpBloc.h"
#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/shell/SignOut.h"
#include "blocs/taxes/TaxesBloc.h"
#include "blocs/trucks/TrucksBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Empty until instance() fills it, and empty again after shutDown() or resetForTests(). Being a
// local static, it is made on first use and does not hang on the start-up order of other globals.
std::unique_ptr<BlocProvider>& registry()
{
    static std::unique_ptr<BlocProvider> r;
    return r;
}

// What the next registry will be built from. A registry that already runs has its own copy in
// deps_ and does not see changes made here.
BlocProviderDependencies& pendingDependencies()
{
    static BlocProviderDependencies d;
    return d;
}

// Kept outside the registry, so one listener hears of the blocs of each build, over sign-outs and
// resets alike.
BlocProvider::BlocsListener& blocsListener()
{
    static BlocProvider::BlocsListener l;
    return l;
}

// Fills only the factories left empty, so a test can replace helpBackend alone and keep the
// standard rest. These are functions and not ready objects: build() calls them again for each new
// set of blocs.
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
    if (!d.uploadQueueTimers)
        d.uploadQueueTimers = []() { return BlocTimeSources::standard(); };
    return d;
}

} // namespace

// The pending dependencies are copied, so they still serve when a registry is built again after
// shutDown(). The pointer is stored only once the constructor, and with it the first build(), has
// returned. Code that runs during that build must therefore use the reference it is handed:
// instance() would find the pointer still empty and start a second registry.
BlocProvider& BlocProvider::instance()
{
    auto& r = registry();
    if (!r)
        r.reset(new BlocProvider(withDefaults(pendingDependencies())));
    return *r;
}

// A listener set while a registry exists is not told of the blocs already there; its first created
// call comes with the next build().
void BlocProvider::setBlocsListener(BlocsListener listener)
{
    blocsListener() = std::move(listener);
}

// The old registry goes at once, but the new one is not built here: the next instance() call does
// that with the dependencies stored now.
void BlocProvider::resetForTests(BlocProviderDependencies dependencies)
{
    registry().reset();
    pendingDependencies() = std::move(dependencies);
}

// unique_ptr empties itself before it deletes, so during the teardown instance() already finds no
// registry and would build a new one. Nothing that runs in a bloc's destructor may call it.
void BlocProvider::shutDown()
{
    registry().reset();
}

BlocProvider::BlocProvider(BlocProviderDependencies dependencies) : deps_(std::move(dependencies))
{
    // build() calls the factories in deps_, so deps_ has to be set by then; the initialiser above
    // sees to that. It is kept as a member because a sign-out builds from it again.
    build();
}

BlocProvider::~BlocProvider()
{
    // Explicit, because leaving the work to the member destructors would neither tell the listener
    // nor fix that the pipes go first.
    destroyBlocs();
}

// The client is a singleton and no part of the registry. It stays when the blocs are rebuilt,
// which is why signOut() has to end its session by a call of its own.
Ridozudo& BlocProvider::ridozudo() const
{
    return Ridozudo::instance();
}

// The fields, in their order of creation; each bloc is created at its place in this list:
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
// pipes in connectPipes() (BlocProviderPipes.cpp) at their places, and nothing else (sign-out rebuilds it too).
void BlocProvider::build()
{
    // Without the clear, a sign-out would append all names a second time. generation_ grows by one
    // per build, so a number kept from before a sign-out no longer matches.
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
    // 6
    users_ = std::make_shared<UsersBloc>(UsersBackend::ridozudo());
    creationOrder_ << QStringLiteral("users");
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
        // Held weakly, so that this step does not keep the service calls bloc alive after the
        // registry has let go of it; the step then does nothing.
        std::weak_ptr<ServiceCallsBloc> calls = serviceCalls_;
        steps.setCurrentEquipmentId = [calls](std::optional<int> id) {
            if (auto c = calls.lock())
                c->setCurrentEquipmentId(id);
        };
        // Equipment comes at place 23 and maintenance at 27, so at place 10 there is no pointer to
        // capture yet. The steps capture the registry instead and look at the member when they
        // run. The null checks cover the time before those places are reached and the teardown,
        // where both go before this bloc.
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
        // Gives a null visit once the visits bloc is gone, so the caller has to expect one.
        steps.uiVisitFromVisit = [visits](const Shared<visits::Visit>& visit) {
            auto v = visits.lock();
            return v ? v->opening().uiVisitFromVisit(visit) : std::shared_ptr<UIVisit>();
        };
        steps.clearVisitMedia = [visits]() {
            if (auto v = visits.lock())
                v->details().inMediaFromUIVisit({});
        };
        std::weak_ptr<CustomersBloc> customers = customers_;
        steps.selectCurrentCustomerId = [customers](int customerId) {
            if (auto c = customers.lock())
                c->balance().selectCurrentCustomerId(customerId);
        };
        poses_ = std::make_shared<PointOfSalesBloc>(PointOfSalesBackend::ridozudo(), std::move(steps));
    }
    creationOrder_ << QStringLiteral("poses");
    // 14
    vendors_ = std::make_shared<VendorsBloc>(VendorsBackend::ridozudo());
    creationOrder_ << QStringLiteral("vendors");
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
        // Added to the client's backend here, because the location is held by another bloc and not
        // by the client.
        backend.reloadLocation = [locationInfo](int skuLocationId) {
            if (auto l = locationInfo.lock()) {
                // Emptying the id first makes the next line a change even when that location is
                // already the current one: 7 goes to nullopt and then to 7, where setting 7 over 7
                // would change nothing.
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
            // Location id and stock list may each be absent, and then there is no row to address
            // or nothing to write. The test is for presence, not content: a list that is there but
            // empty is passed on, so a location emptied of stock reaches the product rows too.
            auto p = products.lock();
            if (p && sent.skuLocationId && sent.inventory)
                p->placements().changeProductInventory(*sent.skuLocationId, *sent.inventory);
        };
        inventory_ = std::make_shared<InventoryBloc>(InventoryBackend::ridozudo(), std::move(steps));
    }
    creationOrder_ << QStringLiteral("inventory");
    // 21
    moneyRoom_ = std::make_shared<MoneyRoomBloc>(MoneyRoomBackend::ridozudo());
    creationOrder_ << QStringLiteral("moneyRoom");
    // 22
    settings_ = std::make_shared<SettingsBloc>(SettingsBackend::ridozudo());
    creationOrder_ << QStringLiteral("settings");
    // 23
    equipment_ = std::make_shared<EquipmentBloc>(EquipmentBackend::ridozudo());
    creationOrder_ << QStringLiteral("equipment");
    // 24
    commissionsSubsidies_ = std::make_shared<CommissionSubsidyBloc>(CommissionSubsidyBackend::ridozudo());
    creationOrder_ << QStringLiteral("commissionsSubsidies");
    // 25
    {
        // The backend comes from the client, and three of its calls are then answered by other
        // blocs, created earlier in this list.
        WarehousesBackend backend = WarehousesBackend::ridozudo();
        std::weak_ptr<PickOrdersBloc> pickOrders = pickOrders_;
        // A caller waits on the returned future, so without the bloc it gets one that is already
        // resolved, with an empty list.
        backend.fullPickOrders = [pickOrders](const std::vector<int>& ids) {
            auto p = pickOrders.lock();
            return p ? p->getListFullPickOrdersByIds(ids) : rx::Future<std::vector<UIPickOrderPtr>>::ready({});
        };
        std::weak_ptr<CustomersBloc> customers = customers_;
        // Here the fallback is nullopt and not an empty list, which keeps "no answer" apart from
        // "no visits found".
        backend.visitsByIds = [customers](const std::vector<int>& ids) {
            auto c = customers.lock();
            return c ? c->visits().getVisitsByIds(ids) : rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>>::ready(std::nullopt);
        };
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        backend.reloadLocation = [locationInfo]() {
            if (auto l = locationInfo.lock())
                l->reloadSkuLocation();
        };
        warehouses_ = std::make_shared<WarehousesBloc>(std::move(backend));
    }
    creationOrder_ << QStringLiteral("warehouses");
    // 26
    calendarSchedule_ = std::make_shared<CalendarScheduleBloc>(CalendarScheduleBackend::ridozudo());
    creationOrder_ << QStringLiteral("calendarSchedule");
    // 27
    maintenance_ = std::make_shared<MaintenanceBloc>();
    creationOrder_ << QStringLiteral("maintenance");
    // 28
    auditLogs_ = std::make_shared<AuditLogsBloc>(AuditLogsBackend::ridozudo());
    creationOrder_ << QStringLiteral("auditLogs");
    // 29
    invoice_ = std::make_shared<InvoiceBloc>(InvoiceBackend::ridozudo(), customers_->invoiceSelection().selectedInvoice());
    creationOrder_ << QStringLiteral("invoice");
    // 30
    help_ = std::make_shared<HelpBloc>(deps_.helpBackend());
    creationOrder_ << QStringLiteral("help");
    // 31
    manualSchedule_ = std::make_shared<ManualScheduleBloc>(ManualScheduleBackend::ridozudo(), calendarSchedule_);
    creationOrder_ << QStringLiteral("manualSchedule");
    // 32
    remoteDex_ = std::make_shared<RemoteDexBloc>(RemoteDexBackend::ridozudo());
    creationOrder_ << QStringLiteral("remoteDex");
    // 33: next to the products bloc, whose catalogue it reads.
    productHistory_ = std::make_shared<ProductHistoryBloc>(ProductHistoryBackend::ridozudo(), products_);
    creationOrder_ << QStringLiteral("productHistory");
    // 34
    recalculate_ = std::make_shared<RecalculateBloc>(RecalculateBackend::ridozudo());
    creationOrder_ << QStringLiteral("recalculateBloc");
    // 35
    productPriceAdjustment_ = std::make_shared<ProductPriceAdjustmentBloc>(ProductPriceAdjustmentBackend::ridozudo());
    creationOrder_ << QStringLiteral("productPriceAdjustmentBloc");
    // 36
    pins_ = std::make_shared<PinsBloc>(std::make_shared<StorageClient>());
    creationOrder_ << QStringLiteral("pinsBloc");

    // What the layers above make of the blocs, once every bloc exists.
    if (const auto& created = blocsListener().created)
        created(*this);

    // A pipe takes the blocs at both of its ends, so all of those have to exist by now. A source
    // that holds a value may deliver it as soon as it is connected; the listener above has had its
    // turn by then.
    connectPipes();

    // 37, after all pipes: the upload queue of the counted bags.
    {
        // The queue is given the login bloc as a plain reference, which keeps nothing alive.
        // destroyBlocs() therefore releases the queue first and login_ near the end.
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        std::weak_ptr<LoginBloc> login = login_;
        countOperationUpload_ = std::make_shared<CountOperationUploadBloc>(
            *login_, CountOperationUploadBackend::ridozudo(),
            [login]() -> std::optional<QString> {
                // Looked up at each call, so the queue sees the account code of that moment and
                // not the one from its creation.
                auto l = login.lock();
                return l ? l->currentAccountCode() : std::nullopt;
            },
            [moneyRoom]() {
                if (auto m = moneyRoom.lock())
                    m->resyncData();
            },
            deps_.uploadQueueTimers());
        creationOrder_ << QStringLiteral("countOperationUpload");
        // The link runs both ways: the bags hand reports to the queue, and the queue's pending
        // list comes back to the bags. Both sides hold the other weakly; with strong pointers the
        // two blocs would keep each other alive after a sign-out.
        std::weak_ptr<CountOperationUploadBloc> queue = countOperationUpload_;
        moneyRoom_->bags().setUploadSink([queue](const UIDiruvurReport& report) {
            if (auto q = queue.lock())
                q->inReport(report);
        });
        // Kept in pipes_ like the other links, so destroyBlocs() cuts it before either bloc is
        // released.
        pipes_ += countOperationUpload_->pendingReports().listen([moneyRoom](const std::vector<UIDiruvurReport>& pending) {
            if (auto m = moneyRoom.lock())
                m->bags().inPendingUploads(pending);
        });
    }
}

void BlocProvider::applicationResumed()
{
    // Both members are null while a sign-out is between destroyBlocs() and the matching step of
    // build(), hence the checks.
    if (countOperationUpload_)
        countOperationUpload_->restoreReports();
    if (ble_) {
        // Stopping first ends a scan left from before the pause, so the start below begins a new
        // one.
        ble_->stopScan();
        ble_->startScan();
    }
}

void BlocProvider::destroyBlocs()
{
    // Pipes go first, so no value travels into a set of blocs that is half gone. The listener
    // comes next, while the blocs are still in place for whatever it has to undo.
    pipes_.clear();
    if (const auto& destroyed = blocsListener().destroyed)
        destroyed();
    // In reverse order of creation.
    countOperationUpload_.reset();
    // Each reset() gives up only the registry's own hold. A bloc that something else still holds
    // lives on, but no pipe feeds it any more.
    pins_.reset();
    productPriceAdjustment_.reset();
    recalculate_.reset();
    // This bloc was given products_ when it was created, so it goes before it. The same holds
    // below for manualSchedule_ and calendarSchedule_, and for invoice_ and customers_; keep such
    // pairs in this order when adding a bloc.
    productHistory_.reset();
    remoteDex_.reset();
    manualSchedule_.reset();
    help_.reset();
    invoice_.reset();
    auditLogs_.reset();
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
    vendors_.reset();
    poses_.reset();
    products_.reset();
    serviceCallDetails_.reset();
    serviceCalls_.reset();
    customers_.reset();
    locationInfo_.reset();
    users_.reset();
    routes_.reset();
    trucks_.reset();
    visits_.reset();
    login_.reset();
    ble_.reset();
}

rx::Stream<rx::Unit> BlocProvider::sessionRefused() const
{
    // Taken from the sign-in service and not from login_, which a sign-out replaces: the root
    // window subscribes once, in its constructor, and does not subscribe again after a rebuild.
    return deps_.signIn()->sessionRefused();
}

// Signs out and then fills the new sign-in form with the account code and e-mail of the refused
// session. If the stored e-mail can't be read, the sign-out still runs and the future still
// resolves, but neither field is filled.
rx::Future<rx::Unit> BlocProvider::endRefusedSession()
{
    rx::Promise<rx::Unit> done;
    // Read before the sign-out, because afterwards login_ is a new bloc that does not know the old
    // session.
    const QString code = login_->sessionAccountCode();
    auto login = login_;
    login->storedEmail().then(
        [this, done, code, login](const QString& email) {
            signOut().then([this, done, code, email](const rx::Unit&) {
                // login_ is read through the registry and is the rebuilt bloc by now. signOut()
                // has already sent it an empty e-mail, so the values set here come last and stay;
                // the password remains empty.
                login_->changeAccountCode(code);
                login_->changeEmail(email);
                done.resolve(rx::Unit{});
            });
        },
        [this, done](const rx::Error&) { signOut().then([done](const rx::Unit&) { done.resolve(rx::Unit{}); }); });
    return done.future();
}

rx::Future<rx::Unit> signOutOfSession()
{
    return blocProvider().signOut();
}

rx::Future<rx::Unit> BlocProvider::signOut()
{
    rx::Promise<rx::Unit> done;
    // A call made while a sign-out runs starts no second teardown. Its future is resolved at once,
    // so it does not tell when the new blocs are there; the first caller's future does.
    if (signingOut_) {
        done.resolve(rx::Unit{});
        return done.future();
    }
    signingOut_ = true;
    // No call of the ending session may go out or land after this point.
    VevazizArar::instance().signOut();
    Ridozudo::instance().signOut();

    // Shared by the success and the failure path below. The order matters: the old blocs go before
    // build() assigns new ones, and login_ is touched only after that, so the empty fields reach
    // the new form.
    auto finish = [this, done]() {
        destroyBlocs();
        build();
        // The form opens as after a sign-out: empty e-mail and password, with their messages.
        login_->changeEmail(QString());
        login_->changePassword(QString());
        // Cleared before the future resolves, so a continuation that signs out again is not turned
        // away as a repeat.
        signingOut_ = false;
        done.resolve(rx::Unit{});
    };
    auto login = login_;
    // The old bloc is kept alive until its sign-out has run to its end.
    login->signOut().then([finish, login](bool) { finish(); },
                          [finish, login](const rx::Error& e) {
                              // A failed sign-out is only printed. The local session ends all the
                              // same, so the user is not left with the blocs of a session whose
                              // clients have already been signed out.
                              consolePrint(rx::errorMessage(e));
                              finish();
                          });
    return done.future();
}

} // namespace olp
