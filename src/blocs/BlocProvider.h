#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "blocs/BlocTimers.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"

namespace olp {

class AuditLogsBloc;
class BleBloc;
class CalendarScheduleBloc;
class ManualScheduleBloc;
class CommissionSubsidyBloc;
class CountOperationUploadBloc;
class CustomersBloc;
class EquipmentBloc;
class HelpBloc;
class InvoiceBloc;
class InventoryBloc;
class LocationInfoBloc;
struct HelpBackend;
class LoginBloc;
class MaintenanceBloc;
class MoneyRoomBloc;
class PickOrdersBloc;
struct PickOrdersBackend;
class PinsBloc;
class PlanogramBloc;
class PointOfSalesBloc;
class ProductsBloc;
class ProductPriceAdjustmentBloc;
class ProductHistoryBloc;
class RemoteDexBloc;
class RoutesBloc;
class SchedulesBloc;
class ServiceCallDetailsBloc;
class ServiceCallsBloc;
struct ProductsBackend;
class Ridozudo;
class RecalculateBloc;
class ReportsBloc;
struct ReportsBackend;
class SettingsBloc;
class UsersBloc;
class SignInService;
class TaxesBloc;
class TrucksBloc;
class VisitsBloc;
class WarehousesBloc;
class VendorsBloc;

// What the registry gives the blocs it creates. The defaults are the application's own;
// tests replace them.
struct BlocProviderDependencies {
    std::function<std::shared_ptr<SignInService>()> signIn;
    std::function<HelpBackend()> helpBackend;
    std::function<PickOrdersBackend()> pickOrdersBackend;
    std::function<ProductsBackend()> productsBackend;
    std::function<ReportsBackend()> reportsBackend;
    // The timers of the counted bags' upload queue (its passes and retries); the event
    // loop's by default.
    std::function<BlocTimeSources()> uploadQueueTimers;
};

// The registry of the feature blocs: it creates one of each, in a fixed order, the first
// time it is used, and connects the pipes that carry one bloc's data into another's inputs.
// Pages reach their blocs only through it (blocProvider().login(), ...) and include the
// headers of the blocs they use.
//
// Signing out ends the session for every bloc: the registry destroys its blocs and pipes
// and creates them anew, so nothing of the previous account survives into the next one.
// Widgets that still hold an old bloc keep it alive until they go, disconnected.
class BlocProvider {
public:
    static BlocProvider& instance();

    const std::shared_ptr<BleBloc>& ble() const { return ble_; }
    Ridozudo& ridozudo() const;
    const std::shared_ptr<LoginBloc>& login() const { return login_; }
    const std::shared_ptr<VisitsBloc>& visits() const { return visits_; }
    const std::shared_ptr<RoutesBloc>& routes() const { return routes_; }
    const std::shared_ptr<UsersBloc>& users() const { return users_; }
    const std::shared_ptr<TrucksBloc>& trucks() const { return trucks_; }
    const std::shared_ptr<LocationInfoBloc>& locationInfo() const { return locationInfo_; }
    const std::shared_ptr<CustomersBloc>& customers() const { return customers_; }
    const std::shared_ptr<ServiceCallsBloc>& serviceCalls() const { return serviceCalls_; }
    const std::shared_ptr<ServiceCallDetailsBloc>& serviceCallDetails() const { return serviceCallDetails_; }
    const std::shared_ptr<ProductsBloc>& products() const { return products_; }
    const std::shared_ptr<PointOfSalesBloc>& poses() const { return poses_; }
    const std::shared_ptr<TaxesBloc>& taxes() const { return taxes_; }
    const std::shared_ptr<SchedulesBloc>& schedules() const { return schedules_; }
    const std::shared_ptr<CalendarScheduleBloc>& calendarSchedule() const { return calendarSchedule_; }
    const std::shared_ptr<ManualScheduleBloc>& manualSchedule() const { return manualSchedule_; }
    const std::shared_ptr<PlanogramBloc>& planogram() const { return planogram_; }
    const std::shared_ptr<PickOrdersBloc>& pickOrders() const { return pickOrders_; }
    const std::shared_ptr<ReportsBloc>& reports() const { return reports_; }
    const std::shared_ptr<InventoryBloc>& inventory() const { return inventory_; }
    const std::shared_ptr<SettingsBloc>& settings() const { return settings_; }
    const std::shared_ptr<EquipmentBloc>& equipment() const { return equipment_; }
    const std::shared_ptr<MaintenanceBloc>& maintenance() const { return maintenance_; }
    const std::shared_ptr<AuditLogsBloc>& auditLogs() const { return auditLogs_; }
    const std::shared_ptr<CommissionSubsidyBloc>& commissionsSubsidies() const { return commissionsSubsidies_; }
    const std::shared_ptr<WarehousesBloc>& warehouses() const { return warehouses_; }
    const std::shared_ptr<InvoiceBloc>& invoice() const { return invoice_; }
    const std::shared_ptr<VendorsBloc>& vendors() const { return vendors_; }
    const std::shared_ptr<HelpBloc>& help() const { return help_; }
    const std::shared_ptr<PinsBloc>& pinsBloc() const { return pins_; }
    const std::shared_ptr<RecalculateBloc>& recalculateBloc() const { return recalculate_; }
    const std::shared_ptr<MoneyRoomBloc>& moneyRoom() const { return moneyRoom_; }
    const std::shared_ptr<RemoteDexBloc>& remoteDex() const { return remoteDex_; }
    const std::shared_ptr<ProductHistoryBloc>& productHistory() const { return productHistory_; }
    const std::shared_ptr<ProductPriceAdjustmentBloc>& productPriceAdjustmentBloc() const { return productPriceAdjustment_; }
    const std::shared_ptr<CountOperationUploadBloc>& countOperationUpload() const { return countOperationUpload_; }
    // What the layers above make of the blocs (the pickers' feeds) is made when the blocs
    // are created, once every bloc exists and before their pipes, and dropped when they are
    // destroyed. One listener for the process, kept over resetForTests().
    struct BlocsListener {
        std::function<void(const BlocProvider&)> created;
        std::function<void()> destroyed;
    };
    static void setBlocsListener(BlocsListener listener);

    // Ends the session: the sign-in service drops the session user and its token, the
    // backend client stops its timer, drops answers still on their way and empties its
    // caches, the sign-in bloc removes the stored session keys, and then every bloc is
    // created anew with its pipes. Completes when the new blocs are in place.
    rx::Future<rx::Unit> signOut();
    bool isSigningOut() const { return signingOut_; }

    // One event each time the backend refused the session that was open: no call goes out
    // any more, and the pages keep what they show until the user was told.
    rx::Stream<rx::Unit> sessionRefused() const;
    // Ends a session the backend refused, as signOut() does, and fills the sign-in form
    // with the account code and e-mail of that session.
    rx::Future<rx::Unit> endRefusedSession();

    // The application came back to the foreground: the saved count reports are restored
    // and the counter link's scan restarts.
    void applicationResumed();

    // The fields in the order they were created (for checks of the order).
    const QStringList& creationOrder() const { return creationOrder_; }
    // How many times the blocs were created (1 at start, one more per sign-out).
    int generation() const { return generation_; }

    // Tests only: forget the registry; the next instance() builds one with these
    // dependencies (the application's own where a member is empty).
    static void resetForTests(BlocProviderDependencies dependencies = {});

    // Destroys the registry's blocs, in reverse order of creation, while the application
    // object still lives: called once the event loop has ended and the windows are gone, so
    // that no bloc outlives the toolkit or meets a static of another file already destroyed.
    static void shutDown();

    ~BlocProvider();
    BlocProvider(const BlocProvider&) = delete;
    BlocProvider& operator=(const BlocProvider&) = delete;

private:
    explicit BlocProvider(BlocProviderDependencies dependencies);
    void build();
    void connectPipes();
    void destroyBlocs();

    BlocProviderDependencies deps_;
    std::shared_ptr<BleBloc> ble_;
    std::shared_ptr<LoginBloc> login_;
    std::shared_ptr<VisitsBloc> visits_;
    std::shared_ptr<RoutesBloc> routes_;
    std::shared_ptr<UsersBloc> users_;
    std::shared_ptr<TrucksBloc> trucks_;
    std::shared_ptr<LocationInfoBloc> locationInfo_;
    std::shared_ptr<CustomersBloc> customers_;
    std::shared_ptr<ServiceCallsBloc> serviceCalls_;
    std::shared_ptr<ServiceCallDetailsBloc> serviceCallDetails_;
    std::shared_ptr<ProductsBloc> products_;
    std::shared_ptr<PointOfSalesBloc> poses_;
    std::shared_ptr<TaxesBloc> taxes_;
    std::shared_ptr<SchedulesBloc> schedules_;
    std::shared_ptr<CalendarScheduleBloc> calendarSchedule_;
    std::shared_ptr<ManualScheduleBloc> manualSchedule_;
    std::shared_ptr<PlanogramBloc> planogram_;
    std::shared_ptr<PickOrdersBloc> pickOrders_;
    std::shared_ptr<ReportsBloc> reports_;
    std::shared_ptr<InventoryBloc> inventory_;
    std::shared_ptr<SettingsBloc> settings_;
    std::shared_ptr<EquipmentBloc> equipment_;
    std::shared_ptr<MaintenanceBloc> maintenance_;
    std::shared_ptr<AuditLogsBloc> auditLogs_;
    std::shared_ptr<CommissionSubsidyBloc> commissionsSubsidies_;
    std::shared_ptr<WarehousesBloc> warehouses_;
    std::shared_ptr<InvoiceBloc> invoice_;
    std::shared_ptr<VendorsBloc> vendors_;
    std::shared_ptr<HelpBloc> help_;
    std::shared_ptr<PinsBloc> pins_;
    std::shared_ptr<RecalculateBloc> recalculate_;
    std::shared_ptr<MoneyRoomBloc> moneyRoom_;
    std::shared_ptr<RemoteDexBloc> remoteDex_;
    std::shared_ptr<ProductHistoryBloc> productHistory_;
    std::shared_ptr<ProductPriceAdjustmentBloc> productPriceAdjustment_;
    std::shared_ptr<CountOperationUploadBloc> countOperationUpload_;
    rx::SubscriptionBag pipes_;
    QStringList creationOrder_;
    int generation_ = 0;
    bool signingOut_ = false;
};

// The registry, created at its first use (the first build of the home page).
inline BlocProvider& blocProvider()
{
    return BlocProvider::instance();
}

} // namespace olp
