#include "blocs/BlocPipes.h"
#include "blocs/BlocProvider.h"
#include "blocs/settings/AuditLogsBloc.h"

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
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductFamilyEditingState.h"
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
#include "blocs/settings/SettingsBloc.h"
#include "blocs/settings/UsersBloc.h"
#include "blocs/shell/BleBloc.h"
#include "blocs/shell/CountOperationUploadBloc.h"
#include "blocs/shell/HelpBloc.h"
#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "blocs/trucks/TrucksBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"
#include "utils/Logger.h"


namespace olp {

// The pipes, in their order of connection. Each passes every value of its source into its
// target for the life of the registry; an error on its source is logged, except where the
// target takes errors too (the session into the backend client, the products into the
// pins).
void BlocProvider::connectPipes()
{
    // The current points of sale into the visits.
    pipes_ += pipe(poses_->uiPoses(), visits_,
                   [](VisitsBloc& v, const UIPosList& list) { v.caches().inPoses(std::make_shared<const UIPosList>(list)); });
    // The default visits into the routes (absent counts as empty).
    pipes_ += pipe(visits_->days().defaultUIVisits(), routes_, &RoutesBloc::inVisits);
    // The trucks into the routes (a list of their own, made anew from the caches).
    pipes_ += pipe(trucks_->freshTrucks(), routes_, &RoutesBloc::inTrucks);
    // The route list into the money room.
    pipes_ += pipe(routes_->uiRoutes(), moneyRoom_,
                   [](MoneyRoomBloc& m, const UIRouteList& routes) { m.routeSummaries().inUiRoutes(routes); });
    // The route list into the schedules.
    pipes_ += pipe(routes_->uiRoutes(), schedules_, &SchedulesBloc::inRoutes);
    // The points of sale into the schedules.
    pipes_ += pipe(poses_->uiPoses(), schedules_, &SchedulesBloc::inPoses);
    // The warehouses into the routes, the products and the product history.
    pipes_ += pipe(warehouses_->uiWarehouses(), routes_, &RoutesBloc::inWarehouses);
    pipes_ += pipe(warehouses_->uiWarehouses(), products_, [](ProductsBloc& p, const UIWarehouseList& list) { p.placements().inWarehouses(list); });
    pipes_ += pipe(warehouses_->uiWarehouses(), productHistory_, &ProductHistoryBloc::inHistoryWarehouses);

    // The session into the backend client, which starts its loads from it.
    {
        auto* client = &Ridozudo::instance();
        pipes_ += login_->currentUser().listen([client](const CurrentUser& u) { client->inCurrentUser(u); },
                                               [client](const rx::Error& e) { client->inCurrentUserError(e); });
    }

    // The route list into the users (each user's route).
    pipes_ += pipe(routes_->uiRoutes(), users_, &UsersBloc::inRoutes);

    // The points of sale into the settings; the customers (their tags are cleaned when a
    // tags save removes values they use).
    pipes_ += pipe(poses_->uiPoses(), settings_, [](SettingsBloc& s, const UIPosList& poses) { s.tagEditor().inPoses(poses); });
    pipes_ += pipe(customers_->customerList(), settings_, [](SettingsBloc& s, const UICustomerList& customers) { s.tagEditor().inCustomers(customers); });

    // The settings' tag categories by record kind into the reports.
    pipes_ += pipe(settings_->tagCategories().tagsByModel(), reports_, [](ReportsBloc& r, const modeltags::TagsByModel& tags) { r.catalog().setModelTags(tags); });

    // The counter link's status, report and log into the money room.
    pipes_ += pipe(ble_->status(), moneyRoom_, [](MoneyRoomBloc& m, BleStatus status) { m.bags().inBleStatusFromBLE(status); });
    pipes_ += pipe(ble_->report(), moneyRoom_,
                   [](MoneyRoomBloc& m, const DiruvurReport& report) { m.bags().intReportFromBLE(report); });
    pipes_ += pipe(ble_->log(), moneyRoom_, [](MoneyRoomBloc& m, const QString& log) { m.bags().inBleLog(log); });
    // The points of sale by id into the remote DEX.
    pipes_ += pipe(poses_->uiPoses(), remoteDex_, [](RemoteDexBloc& r, const UIPosList& poses) {
        UIRemoteDex::PosesById byId;
        for (const auto& pos : poses)
            if (pos)
                byId.insert(pos->id, pos);
        r.posesByIdSink(byId);
    });

    // The points of sale by id into the routes.
    pipes_ += pipe(poses_->posesById(), routes_, &RoutesBloc::inPosesById);
    // The account's "Routes" tag categories into the routes.
    pipes_ += pipe(settings_->tagCategories().routeTags(), routes_, &RoutesBloc::inRouteTags);
    // The route list into the pick orders.
    pipes_ += pipe(routes_->uiRoutes(), pickOrders_, &PickOrdersBloc::inUiRoutes);

    // The points of sale by id into the calendar; the schedules bloc's edited items; the
    // customers bloc's list; the route list by id.
    pipes_ += pipe(poses_->posesById(), calendarSchedule_, &CalendarScheduleBloc::inPosesById);
    pipes_ += pipe(schedules_->editingSchedules(), calendarSchedule_, &CalendarScheduleBloc::inScheduleItems);
    pipes_ += pipe(customers_->customerList(), calendarSchedule_, &CalendarScheduleBloc::inCustomers);
    pipes_ += pipe(routes_->uiRoutesById(), calendarSchedule_, &CalendarScheduleBloc::inUiRoutesById);
    // The calendar's stops into the manual schedule; the route list.
    pipes_ += pipe(calendarSchedule_->currentMonthScheduleStops(), manualSchedule_, &ManualScheduleBloc::inScheduleStops);
    pipes_ += pipe(routes_->uiRoutes(), manualSchedule_, &ManualScheduleBloc::inRouteList);

    // Products, families and points of sale into the taxes bloc; its tax areas into the
    // points of sale.
    pipes_ += pipe(products_->catalogue().uiProductsById(), taxes_, &TaxesBloc::inProductsById);
    pipes_ += pipe(products_->catalogue().productFamiliesById(), taxes_, &TaxesBloc::inProductFamilies);
    pipes_ += pipe(poses_->uiPoses(), taxes_, &TaxesBloc::inPoses);
    pipes_ += pipe(taxes_->uiTaxAreas(), poses_, &PointOfSalesBloc::inTaxAreas);
    // The points of sale, the products by id and the assembled customers (for the pay-to
    // statements) into the commission rules; the rules by id into the points of sale, and
    // the point-of-sale tags.
    pipes_ += pipe(poses_->uiPoses(), commissionsSubsidies_, &CommissionSubsidyBloc::inPoses);
    pipes_ += pipe(products_->catalogue().uiProductsById(), commissionsSubsidies_, &CommissionSubsidyBloc::inProductsById);
    pipes_ += pipe(customers_->customerList(), commissionsSubsidies_, &CommissionSubsidyBloc::inCustomers);
    pipes_ += pipe(commissionsSubsidies_->uiCommissionsSubsidies(), poses_, [](PointOfSalesBloc& p, const SharedCommissionRules& rules) {
        if (rules)
            p.inCommissionsSubsidies(*rules);
    });
    pipes_ += pipe(settings_->tagCategories().pointOfSaleTags(), poses_, &PointOfSalesBloc::inPosTags);
    // The account's customer tags and the points of sale by sku location id into the
    // customers; the commission rules.
    pipes_ += pipe(settings_->tagCategories().customerTags(), customers_, &CustomersBloc::inCustomerTagCategories);
    pipes_ += pipe(poses_->posesBySkuLocationId(), customers_, &CustomersBloc::inPosesBySkuLocationId);
    pipes_ += pipe(commissionsSubsidies_->uiCommissionsSubsidies(), customers_, &CustomersBloc::inCommissionsSubsidiesById);
    // The points of sale and the customers into the recalculations, paired in order of
    // arrival.
    pipes_ += pipe(poses_->uiPoses(), recalculate_, &RecalculateBloc::inPoses);
    pipes_ += pipe(customers_->customerList(), recalculate_, &RecalculateBloc::inCustomers);
    // The points of sale into the pick orders.
    pipes_ += pipe(poses_->uiPoses(), pickOrders_, &PickOrdersBloc::inUiPoses);
    // Into the products: the points of sale by SKU location id, and the settings' tag
    // categories of products and of families.
    pipes_ += pipe(poses_->uiPoses(), products_, [](ProductsBloc& p, const UIPosList& poses) {
        auto bySkuLocation = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        for (const auto& pos : poses)
            bySkuLocation->insert(pos->skuLocationId, pos);
        p.inPosesBySkuLocationId(bySkuLocation);
    });
    pipes_ += pipe(settings_->tagCategories().productTags(), products_, [](ProductsBloc& p, const TagMessageList& tags) { p.productEditing().inProductTags(tags); });
    pipes_ += pipe(settings_->tagCategories().productFamilyTags(), products_,
                   [](ProductsBloc& p, const TagMessageList& tags) { p.familyEditing().inProductFamilyTags(tags); });
    // The selected point of sale into the planogram; the shown location into the
    // planogram, the inventory and the visits; the copy sources into the planogram and the
    // inventory.
    pipes_ += pipe(poses_->selectedPos(), planogram_, &PlanogramBloc::inCurrentPos);
    pipes_ += pipe(locationInfo_->locationInfo(), planogram_, &PlanogramBloc::inLocationInfo);
    pipes_ += pipe(locationInfo_->locationInfo(), inventory_, &InventoryBloc::inLocationInfo);
    pipes_ += pipe(locationInfo_->locationInfo(), visits_,
                   [](VisitsBloc& v, const LocationInfo& info) { v.details().inLocationInfo(info); });
    pipes_ += pipe(locationInfo_->locationPlanogramCopyInfo(), planogram_, &PlanogramBloc::inCopyLocationInfo);
    pipes_ += pipe(locationInfo_->locationInventoryCopyInfo(), inventory_, &InventoryBloc::inCopyLocationInfo);
    // A shown visit (also one opened from a product's history) makes its own stock
    // location the location info's, so that what is read of it is that machine's.
    pipes_ += pipe(visits_->opening().detailsUIVisit(), locationInfo_, [](LocationInfoBloc& l, const std::shared_ptr<UIVisit>& visit) {
        if (!visit || visit->skuLocationId == 0)
            return;
        if (l.currentLocationId().valueOr(std::nullopt) != visit->skuLocationId)
            l.setCurrentLocationId(visit->skuLocationId);
    });
    // The products by SKU id into the visits, the planogram, the location info and the
    // pick orders.
    pipes_ += pipe(products_->catalogue().uiProductsBySkuId(), visits_,
                   [](VisitsBloc& v, const UIProductsBySkuIdMap& products) { v.caches().inUiProductsBySkuId(products); });
    pipes_ += pipe(products_->catalogue().uiProductsBySkuId(), planogram_, &PlanogramBloc::inProductsBySkuId);
    pipes_ += pipe(products_->catalogue().uiProductsBySkuId(), locationInfo_, &LocationInfoBloc::inUiProductsBySkuId);
    pipes_ += pipe(products_->catalogue().uiProductsBySkuId(), pickOrders_, &PickOrdersBloc::inUiProductsBySkuId);
    // The selected invoice's visit into the invoice bloc.
    pipes_ += pipe(customers_->invoiceSelection().uiVisit(), invoice_, &InvoiceBloc::inLoadedVisit);
    // The equipment list, the service calls of the chosen category and that category into
    // the maintenance bloc.
    pipes_ += pipe(equipment_->outUiEquipmentList(), maintenance_, &MaintenanceBloc::inUiEquipment);
    pipes_ += pipe(serviceCalls_->filteredUiServiceCalls(), maintenance_, &MaintenanceBloc::inServiceCalls);
    pipes_ += pipe(serviceCalls_->outTypeOfServiceCall(), maintenance_, &MaintenanceBloc::inFilterCategory);
    // The point of sale a page opens selects its first service call.
    pipes_ += pipe(poses_->selectedPos(), serviceCalls_, [](ServiceCallsBloc& c, const UIPosPtr& pos) {
        if (pos)
            c.selectServiceCallByPosId(pos->id);
    });
    // The product list and the products by SKU id (with the products by id, for the
    // distributor lines) into the vendors.
    pipes_ += pipe(products_->catalogue().uiProducts(), vendors_, [](VendorsBloc& v, const UIProductPtrList& list) { v.productStock().inProducts(list); });
    pipes_ += pipe(products_->catalogue().uiProductsBySkuId(), vendors_, [](VendorsBloc& v, const ProductsBySku& map) { v.documents().inProductsBySkuId(map); });
    pipes_ += pipe(products_->catalogue().uiProductsById(), vendors_, [](VendorsBloc& v, const ProductsBySku& map) { v.documents().inProductsById(map); });
    // The chosen warehouse into the vendors; another warehouse clears the chosen product.
    {
        auto lastWarehouseId = std::make_shared<std::optional<int>>();
        pipes_ += pipe(warehouses_->selectedWarehouse(), vendors_,
                       [lastWarehouseId](VendorsBloc& v, const std::shared_ptr<UIWarehouse>& warehouse) {
                           v.receiptCosts().inCurrentWarehouse(warehouse);
                           const std::optional<int> id = warehouse ? std::optional<int>(warehouse->id) : std::nullopt;
                           if (id && *lastWarehouseId && **lastWarehouseId != *id)
                               v.productStock().setSelectedProductId(std::nullopt);
                           if (id)
                               *lastWarehouseId = id;
                       });
    }
    // The vendors into the warehouses (their stock is grouped once the vendors are in).
    pipes_ += pipe(vendors_->vendorList().vendors(), warehouses_,
                   [](WarehousesBloc& w, const std::optional<WarehouseVendorList>& vendors) { w.stock().inVendors(vendors); });
    // The points of sale by SKU location id, the products, all service calls, the
    // receipts and the users into the actions log.
    pipes_ += pipe(poses_->posesBySkuLocationId(), auditLogs_, &AuditLogsBloc::inPosesBySkuLocationId);
    pipes_ += pipe(products_->catalogue().uiProducts(), auditLogs_, &AuditLogsBloc::inProducts);
    pipes_ += pipe(serviceCalls_->uiServiceCalls(), auditLogs_, &AuditLogsBloc::inServiceCalls);
    pipes_ += pipe(vendors_->documentLists().uiReceipts(), auditLogs_, &AuditLogsBloc::inReceipts);
    pipes_ += pipe(users_->uiUsers(), auditLogs_, &AuditLogsBloc::inUsers);
    // The warehouses' transfers into the vendors.
    pipes_ += pipe(warehouses_->transfers().uiWarehouseTransfers(), vendors_,
                   [](VendorsBloc& v, const UITransferPtrList& transfers) { v.productStock().inWarehouseTransfers(transfers); });
    // The users into the warehouses (the count lines' users). The warehouses read the
    // signed-in user's id from the session.
    pipes_ += pipe(users_->uiUsers(), warehouses_, &WarehousesBloc::inUsers);
    // The points of sale by id, the routes and the vendors' receipts into the product
    // history; the families, points of sale, customers and products into the price
    // adjustment.
    pipes_ += pipe(poses_->posesById(), productHistory_, &ProductHistoryBloc::inHistoryPosesById);
    pipes_ += pipe(routes_->uiRoutes(), productHistory_, &ProductHistoryBloc::inHistoryRoutes);
    pipes_ += pipe(vendors_->documentLists().uiReceipts(), productHistory_, &ProductHistoryBloc::inHistoryReceipts);
    pipes_ += pipe(products_->catalogue().uiProductFamiliesList(), productPriceAdjustment_, &ProductPriceAdjustmentBloc::inProductFamilies);
    pipes_ += pipe(poses_->uiPoses(), productPriceAdjustment_, &ProductPriceAdjustmentBloc::inPoses);
    pipes_ += pipe(customers_->customerList(), productPriceAdjustment_, &ProductPriceAdjustmentBloc::inCustomers);
    pipes_ += pipe(products_->catalogue().uiProducts(), productPriceAdjustment_, &ProductPriceAdjustmentBloc::inProducts);
    // The points of sale, customers, report presets, products and warehouses by id into
    // the pins. A preset is keyed by its id, by its name when the id is 0.
    pipes_ += pipe(poses_->posesById(), pins_, [](PinsBloc& p, const UIPosesById& byId) { p.posesSink().add(byId); });
    pipes_ += pipe(customers_->customerList(), pins_, [](PinsBloc& p, const UICustomerList& list) {
        auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UICustomer>>>();
        for (const auto& c : list)
            if (!byId->contains(c->id))
                byId->insert(c->id, c);
        p.customersSink().add(byId);
    });
    pipes_ += pipe(reports_->catalog().presets(), pins_, [](PinsBloc& p, const ReportPresetList& presets) {
        std::vector<std::shared_ptr<Pinable>> pinables(presets.begin(), presets.end());
        p.reportsSink().add(std::make_shared<const ReportPresetsByKey>(ReportPresetsByKey::fromList(pinables)));
    });
    {
        auto sink = pins_->productsSink();
        pipes_ += products_->catalogue().uiProductsById().listen([sink](const UIProductsById& byId) mutable { sink.add(byId); },
                                                    [sink](const rx::Error& e) mutable { sink.addError(e); });
    }
    pipes_ += pipe(warehouses_->uiWarehouses(), pins_, [](PinsBloc& p, const UIWarehouseList& list) {
        auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIWarehouse>>>();
        for (const auto& w : list)
            if (!byId->contains(w->id))
                byId->insert(w->id, w);
        p.warehousesSink().add(byId);
    });
    // The products bloc's maps into the warehouses (the stock rows and counts read them).
    pipes_ += pipe(products_->catalogue().uiProductsById(), warehouses_, &WarehousesBloc::inProductsById);
    pipes_ += pipe(products_->catalogue().uiProductsBySkuId(), warehouses_, &WarehousesBloc::inProductsBySkuId);
    // The location the location view shows into the warehouses (their par editing): the
    // whole location, not only the lines its search shows, so a save keeps every line.
    pipes_ += pipe(locationInfo_->locationInfoWithProducts(), warehouses_,
                   [](WarehousesBloc& w, const LocationInfoWithProducts& info) { w.parEditing().inLocationInfoWithProducts(info); });

    // The pins follow the session's account: when another account signs in, its own pins
    // are loaded, and pins are never saved under another account's key.
    {
        std::weak_ptr<LoginBloc> login = login_;
        pipes_ += pipe(login_->currentUser(), pins_, [login](PinsBloc& p, const CurrentUser& u) {
            auto l = login.lock();
            if (l && u.state() == UserLoginState::loggedIn)
                p.setSessionAccount(l->currentAccountCode());
        });
    }

    // The blocs that load for the session start their loads when it opens: before it (at
    // start-up, after a sign-out) the backend client sends nothing, so what they asked for
    // then is asked again here.
    {
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        std::weak_ptr<CommissionSubsidyBloc> commissions = commissionsSubsidies_;
        auto open = std::make_shared<bool>(false);
        pipes_ += pipe(login_->currentUser(), login_, [moneyRoom, commissions, open](LoginBloc&, const CurrentUser& u) {
            const bool nowOpen = u.state() == UserLoginState::loggedIn && u.isValid();
            const bool opened = nowOpen && !*open;
            *open = nowOpen;
            if (!opened)
                return;
            if (auto m = moneyRoom.lock())
                m->resyncData();
            if (auto c = commissions.lock())
                c->payTo().reloadPayToData();
        });
    }
}

} // namespace olp
